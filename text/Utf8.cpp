// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Utf8.h"

namespace {
// A continuation byte has the bit pattern 10xxxxxx: masking keeps the top two bits, so 0xA9 & 0xC0
// = 0x80 counts, while 0xC3 & 0xC0 = 0xC0 does not.
bool IsContinuation(char C) { return (static_cast<uint8_t>(C) & 0xC0) == 0x80; }
}  // namespace

std::string_view CutText(std::string_view Text, size_t MaxLen) {
  if (Text.size() <= MaxLen) return Text;
  // Text[cut] is the first byte left out, and the size check above guarantees it exists. For "aé"
  // (0x61 0xC3 0xA9) with MaxLen 2, it is 0xA9, so cut steps back to 1 and "a" is returned.
  size_t cut = MaxLen;
  // Step back over continuation bytes, at most the three a character can have.
  for (int i = 0; i < 3 && cut > 0 && IsContinuation(Text[cut]); ++i) --cut;
  // Still on a continuation byte after three steps, or at the very start: no single UTF-8
  // character leads up to here, so the bytes are cut at MaxLen.
  if (IsContinuation(Text[cut])) cut = MaxLen;
  return Text.substr(0, cut);
}

void AppendUtf8(std::string& Out, uint32_t C) {
  if (C < 0x80) {
    Out += static_cast<char>(C);
  } else if (C < 0x800) {
    Out += static_cast<char>(0xC0 | (C >> 6));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    Out += static_cast<char>(0xE0 | (C >> 12));
    Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (C >> 18));
    Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  }
}

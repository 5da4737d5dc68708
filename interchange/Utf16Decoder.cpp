// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/Utf16Decoder.h"

#include "text/Utf8.h"

namespace {
constexpr uint32_t Replacement = 0xFFFD;
}

void TUtf16Decoder::Unit(uint32_t U, std::string& Out) {
  if (FHigh) {
    if (U >= 0xDC00 && U < 0xE000) {
      // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(Out, 0x10000 + ((FHigh - 0xD800) << 10) + (U - 0xDC00));
      FHigh = 0;
      return;
    }
    // A high surrogate with no low one becomes U+FFFD, and U is then decoded on its own below.
    AppendUtf8(Out, Replacement);
    FHigh = 0;
  }
  if (U >= 0xD800 && U < 0xDC00)
    FHigh = U;
  else if (U >= 0xDC00 && U < 0xE000)
    AppendUtf8(Out, Replacement);
  else
    AppendUtf8(Out, U);
}

void TUtf16Decoder::Decode(const char* Bytes, size_t N, std::string& Out) {
  for (size_t i = 0; i < N; ++i) {
    const auto b = static_cast<uint8_t>(Bytes[i]);
    // The first byte of a unit is held across Decode calls, so a unit split between pieces still
    // decodes whole.
    if (FOddByte < 0) {
      FOddByte = b;
      continue;
    }
    const auto first = static_cast<uint32_t>(FOddByte);
    FOddByte = -1;
    Unit(FBigEndian ? (first << 8 | b) : (static_cast<uint32_t>(b) << 8 | first), Out);
  }
}

void TUtf16Decoder::Finish(std::string& Out) {
  if (FHigh) AppendUtf8(Out, Replacement);
  if (FOddByte >= 0) AppendUtf8(Out, Replacement);
  // Clearing the state lets the decoder start a new text.
  FHigh = 0;
  FOddByte = -1;
}

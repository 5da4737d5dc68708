// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TCutCase {
  std::string Text;
  size_t MaxLen;
  std::string Cut;
};

// A text that is no UTF-8 where it is cut is cut at the limit: stepping back
// to its last non-continuation byte instead could lose all of it.
TEST(Utf8, CutNeverSplitsACharacterAndLosesNoMoreThanOne) {
  const TCutCase cases[] = {
      {"abc", 5, "abc"},
      {"abcdef", 3, "abc"},
      {"abc", 0, ""},
      {"a\xC3\xA9", 2, "a"},          // é split after its lead byte
      {"\xC3\xA9x", 2, "\xC3\xA9"},   // é whole at the end
      {"a\xE2\x82\xAC", 3, "a"},      // € split after two of three bytes
      {"a\xE2\x82\xAC", 2, "a"},      // € split after its lead byte
      {"a\xF0\x9F\x98\x80", 4, "a"},  // a four-byte character split after three
      {"a\xF0\x9F\x98\x80", 5, "a\xF0\x9F\x98\x80"},
      {"ab\xC3", 3, "ab\xC3"},                                    // a lead byte at the end is left alone
      {"a\x80\x80\x80\x80\x80", 5, "a\x80\x80\x80\x80"},          // no UTF-8 where it is cut
      {"\x80\x80\x80", 2, "\x80\x80"},                            // no UTF-8 from the start
      {std::string(300, '\xA0'), 255, std::string(255, '\xA0')},  // Latin-1 blanks
  };
  for (const TCutCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Text) + " to " + std::to_string(c.MaxLen));
    EXPECT_EQ(CutText(c.Text, c.MaxLen), c.Cut);
  }
  EXPECT_EQ(CutText(std::string(254, 'x') + "\xC3\xA9"), std::string(254, 'x'));  // 255 bytes by default
}

TEST(Utf8, EncodesEveryLengthAtItsBounds) {
  const std::pair<uint32_t, std::string> cases[] = {
      {0x41, "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xFFFD, "\xEF\xBF\xBD"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& [c, bytes] : cases) {
    std::string out = "x";
    AppendUtf8(out, c);
    EXPECT_EQ(out, "x" + bytes) << std::hex << c;
  }
}

}  // namespace

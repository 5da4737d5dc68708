// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/DictionaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "DictFixture.h"

namespace {

// Each case pairs a description with what is shown for it. Only the text before the first line
// break stays, with " ... " after it when more lines follow. Both "\r\n" and "\n" end a line, so a
// description that starts with a break shows " ... " alone.
TEST(DictionaryFolder, FirstDescriptionLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"one line", "one line"},
      {"first\r\nsecond", "first ... "},
      {"first\nsecond\nthird", "first ... "},
      {"\r\nafter an empty line", " ... "},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(FirstDescriptionLine(text), shown) << text;
}

TEST(DictionaryFolder, NamesCompareInAsciiUpperCaseByteByByte) {
  EXPECT_TRUE(NameLessUpper("A.lxd", "b.lxd"));
  EXPECT_TRUE(NameLessUpper("b.lxd", "C.lxd"));
  EXPECT_FALSE(NameLessUpper("a.lxd", "A.lxd"));
  EXPECT_FALSE(NameLessUpper("A.lxd", "a.lxd"));
  EXPECT_TRUE(NameLessUpper("z.lxd", "_.lxd"));  // 'Z' 0x5A before '_' 0x5F, though 'z' is after it
  EXPECT_TRUE(NameLessUpper("ab", "abc"));
  EXPECT_TRUE(NameLessUpper("z", "\xc3\xa9"));  // bytes above 0x7F stay as they are
}

class DictionaryFolderScan : public DictTest {};

// The list comes out in upper-case byte order, and each entry carries the words count from the
// file's block. ".hidden.lxd" comes first because '.' (0x2E) is below 'A'. "broken.lxd" holds no
// valid block but is still listed, with 0 words. The directory, the fifo and the ".bak" name are
// left out, but hidden names are kept.
TEST_F(DictionaryFolderScan, ListsDictionaryFilesOnlyWithTheirBlocks) {
  MakeDict("b.lxd", 3);
  MakeDict("A.LXD", 17);
  MakeDict(".hidden.lxd", 1);
  MakeDict("a.lxd.bak", 2);
  WriteFile(Path("broken.lxd"), "nothing");
  std::filesystem::create_directory(Path("dir.lxd"));
  ASSERT_EQ(::mkfifo(Path("fifo.lxd").c_str(), 0600), 0);  // would block a plain open
  const std::vector<TDictFileEntry> found = ScanDictionaryFolder(Dir.string() + "/");
  std::vector<std::pair<std::string, int32_t>> listed;
  for (const auto& e : found) listed.emplace_back(e.Name, e.WordsCount);
  EXPECT_EQ(listed, (std::vector<std::pair<std::string, int32_t>>{
                        {".hidden.lxd", 1}, {"A.LXD", 17}, {"b.lxd", 3}, {"broken.lxd", 0}}));
  // A folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(ScanDictionaryFolder(Dir.string() + "/missing/").empty());
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "SettingsFixture.h"
#include "settings/Folders.h"

namespace {

// Existence check over a fixed set of names, so parsing needs no real files.
bool In(const std::set<std::string>& Files, const std::string& Name) { return Files.count(Name) > 0; }

TEST(ParseArgumentsTest, FirstExistingLxdWins) {
  const std::set<std::string> files = {"Words.LxD", "other.lxd", "x.txt"};
  auto exists = [&](const std::string& n) { return In(files, n); };
  // missing.lxd has the extension but no file, and x.txt exists but is not .lxd. The first
  // existing .lxd is therefore Words.LxD, matched without regard to case.
  auto r = ParseArguments({"x.txt", "missing.lxd", "Words.LxD", "other.lxd"}, exists);
  EXPECT_EQ(r.Dict, "Words.LxD");
  EXPECT_FALSE(r.SilentMode);
}

// The switch matches in any case but only as the exact word: with ":1" appended or a '-' prefix it
// is not the switch. The extension must belong to the file name, not to a folder.
TEST(ParseArgumentsTest, Cases) {
  const std::set<std::string> files = {"a.lxd", "dir.lxd/b", "/p.q/a.LXD", "noext"};
  auto exists = [&](const std::string& n) { return In(files, n); };
  struct TCase {
    std::vector<std::string> Args;
    bool Silent;
    std::string Dict;
  } cases[] = {
      {{"/orbisk"}, true, ""},
      {{"a.lxd", "/OrBiSk", "/ORBISK"}, true, "a.lxd"},
      {{"/ORBISK:1"}, false, ""},
      {{"-ORBISK"}, false, ""},
      {{"dir.lxd/b"}, false, ""},  // the extension is the file name's
      {{"/p.q/a.LXD"}, false, "/p.q/a.LXD"},
      {{"noext", "a.lxd"}, false, "a.lxd"},
      {{}, false, ""},
  };
  for (const auto& c : cases) {
    auto r = ParseArguments(c.Args, exists);
    // The argument count identifies a failing case.
    EXPECT_EQ(r.SilentMode, c.Silent) << c.Args.size();
    EXPECT_EQ(r.Dict, c.Dict);
  }
}

TEST_F(SettingsTest, CommandLineIsParsedOnceAndNamesAnExistingFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("lexidrill-cl-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "Mine.LXD").string();
  std::ofstream(file) << "x";
  // nothere.lxd does not exist, so the existing second argument names the dictionary.
  SetCommandLineArguments({(dir / "nothere.lxd").string(), file, "/orbisk"});
  EXPECT_TRUE(IsSilentMode());
  EXPECT_EQ(CommandLineDict(), file);
  SetCommandLineArguments({});
  ParseCommandLine();  // already parsed: nothing changes
  EXPECT_TRUE(IsSilentMode());
  // LoadSettings takes the command-line dictionary as the start-up dictionary.
  LoadSettings(Store);
  EXPECT_EQ(Settings.StartUpDict, file);
  std::filesystem::remove_all(dir);
}

TEST_F(SettingsTest, FolderTags) {
  Settings.InstallDir = "/Program Files/Lexidrill/";
  // The install folder matches without regard to case and is replaced by the tag.
  EXPECT_EQ(PathToFolderTag("/program files/lexidrill/Sound/a.wav"), "<Lexidrill folder>Sound/a.wav");
  EXPECT_EQ(FolderTagToPath("<Lexidrill folder>Sound/a.wav"), "/Program Files/Lexidrill/Sound/a.wav");
  // Only the first tag, matched in any case, is expanded; the second stays as written.
  EXPECT_EQ(FolderTagToPath("x<LEXIDRILL FOLDER>y<Lexidrill folder>"), "x/Program Files/Lexidrill/y<Lexidrill folder>");
  EXPECT_EQ(PathToFolderTag("/other/a.wav"), "/other/a.wav");
  // The folder can match mid-path: it is found after "/mnt" and replaced there.
  EXPECT_EQ(PathToFolderTag("/mnt/Program Files/Lexidrill/a"), "/mnt<Lexidrill folder>a");
  SetDefaultSettings();
  EXPECT_EQ(PathToFolderTag(Settings.Sounds[0].FileName), "<Lexidrill folder>Sound/lexidrillsnd0.wav");
}

TEST(FoldersTest, TrailingSlashAndFolderPart) {
  // An empty folder becomes "/", and an existing trailing slash is not doubled.
  EXPECT_EQ(AddTrailingBackslash(""), "/");
  EXPECT_EQ(AddTrailingBackslash("/a"), "/a/");
  EXPECT_EQ(AddTrailingBackslash("/a/"), "/a/");
  EXPECT_EQ(ExtractFilePath("/a/b/c.lxd"), "/a/b/");
  // A name with no folder part gives an empty string.
  EXPECT_EQ(ExtractFilePath("c.lxd"), "");
}

}  // namespace

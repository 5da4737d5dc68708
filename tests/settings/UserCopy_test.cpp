// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/UserCopy.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/FakePrompt.h"

namespace fs = std::filesystem;

namespace {

// Reads the file's bytes whole; a missing file gives an empty string.
std::string Contents(const fs::path& P) {
  std::ifstream In(P, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file and writes the bytes unchanged.
void Write(const fs::path& P, const std::string& Bytes) { std::ofstream(P, std::ios::binary) << Bytes; }

class UserCopy : public ::testing::Test {
 protected:
  // A root per process id keeps concurrent runs apart. XDG_DATA_HOME is pointed inside it so every
  // copy lands under Root/data, and the former value is saved for TearDown.
  void SetUp() override {
    Root = fs::temp_directory_path() / ("lexidrill_usercopy_" + std::to_string(::getpid()));
    fs::create_directories(Root / "install" / "Dicts");
    Original = Root / "install" / "Dicts" / "lexidrill.lxd";
    Write(Original, "statistics of the shipped file");
    const char* Old = std::getenv("XDG_DATA_HOME");
    if (Old) FormerData = Old;
    HadData = Old != nullptr;
    setenv("XDG_DATA_HOME", (Root / "data").c_str(), 1);
  }
  // Puts XDG_DATA_HOME back as it was, unsetting it if it was absent, then removes everything the
  // test made.
  void TearDown() override {
    if (HadData)
      setenv("XDG_DATA_HOME", FormerData.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    fs::remove_all(Root);
  }
  // Every folder can be written but the install folder.
  static bool AllButInstallWritable(const std::string& Folder) { return Folder.find("/install/") == std::string::npos; }

  fs::path Root, Original;
  std::string FormerData;
  bool HadData = false;
  TFakePrompt Prompt;
};

// A writable file, or a file that does not exist, is opened in place: nothing is created under the
// data folder and no box is shown.
TEST_F(UserCopy, AWritableOrMissingDictionaryOpensWhereItIs) {
  EXPECT_EQ(DictionaryToOpen(Original.string(), [](const std::string&) { return true; }), Original.string());
  const std::string Missing = (Root / "install" / "Dicts" / "none.lxd").string();
  EXPECT_EQ(DictionaryToOpen(Missing, AllButInstallWritable), Missing);
  EXPECT_FALSE(fs::exists(Root / "data"));
  EXPECT_TRUE(Prompt.Shown.empty());
}

// The copy sits under the program's folder in XDG_DATA_HOME, at the original's full path without
// its root. It is announced once, and no .part file is left behind.
TEST_F(UserCopy, AReadOnlyDictionaryIsCopiedOnceAndTheCopyOpensAfterwards) {
  const fs::path Copy = Root / "data" / "Kelvane" / "Lexidrill" / Original.relative_path();
  EXPECT_EQ(DictionaryToOpen(Original.string(), AllButInstallWritable), Copy.string());
  EXPECT_EQ(Contents(Copy), "statistics of the shipped file");
  ASSERT_EQ(Prompt.Shown.size(), 1u);
  EXPECT_EQ(Prompt.Shown[0].Kind, dkInformation);
  EXPECT_NE(Prompt.Shown[0].Text.find(Copy.string()), std::string::npos);
  EXPECT_FALSE(fs::exists(Copy.string() + ".part"));
  // The copy now holds the user's statistics: a later start keeps it.
  Write(Copy, "the user's statistics");
  // An existing copy is reused as it is: it is not copied over again and no second box appears.
  EXPECT_EQ(DictionaryToOpen(Original.string(), AllButInstallWritable), Copy.string());
  EXPECT_EQ(Contents(Copy), "the user's statistics");
  EXPECT_EQ(Prompt.Shown.size(), 1u);
}

// Without a writability check, the file's mode decides. A read-only file is copied although its
// folder is writable, while an owner-writable file stays where it is.
TEST_F(UserCopy, AReadOnlyFileInAWritableFolderIsCopiedToo) {
  // By the file's own mode, whoever runs the program (root included).
  struct TCase {
    fs::perms Mode;
    bool Copied;
  };
  const fs::path Copy = Root / "data" / "Kelvane" / "Lexidrill" / Original.relative_path();
  for (const TCase& C : {TCase{fs::perms::owner_read | fs::perms::group_read, true},
                         TCase{fs::perms::owner_read | fs::perms::owner_write, false}}) {
    fs::remove_all(Root / "data");
    Prompt.Shown.clear();
    fs::permissions(Original, C.Mode);
    EXPECT_EQ(DictionaryToOpen(Original.string()), C.Copied ? Copy.string() : Original.string());
    EXPECT_EQ(fs::exists(Copy), C.Copied);
    ASSERT_EQ(Prompt.Shown.size(), C.Copied ? 1u : 0u);
    if (C.Copied) {
      EXPECT_EQ(Prompt.Shown[0].Text.rfind("The dictionary \"" + Original.string() + "\" cannot be written", 0), 0u);
      // The copy is left writable by its owner, so later saves can go into it.
      EXPECT_TRUE((fs::status(Copy).permissions() & fs::perms::owner_write) != fs::perms::none);
    }
  }
}

// The copy keeps the original's folder path, so two files of one name in different folders do not
// share a copy.
TEST_F(UserCopy, DictionariesOfOneNameInTwoFoldersKeepTwoCopies) {
  fs::create_directories(Root / "install" / "Other");
  const fs::path Second = Root / "install" / "Other" / "lexidrill.lxd";
  Write(Second, "another dictionary");
  const std::string A = DictionaryToOpen(Original.string(), AllButInstallWritable);
  const std::string B = DictionaryToOpen(Second.string(), AllButInstallWritable);
  EXPECT_NE(A, B);
  EXPECT_EQ(Contents(A), "statistics of the shipped file");
  EXPECT_EQ(Contents(B), "another dictionary");
}

// With a plain file where the data folder should be, no copy can be made, so the original opens
// and no box is shown.
TEST_F(UserCopy, NoCopyPossibleOpensTheOriginal) {
  Write(Root / "data", "a plain file where the data folder should be");
  EXPECT_EQ(DictionaryToOpen(Original.string(), AllButInstallWritable), Original.string());
  EXPECT_TRUE(Prompt.Shown.empty());
}

}  // namespace

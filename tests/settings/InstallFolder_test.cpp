// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/InstallFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "LexidrillBuild.h"

namespace fs = std::filesystem;

namespace {

class InstallFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    Root = fs::temp_directory_path() / ("lexidrill_installfolder_" + std::to_string(::getpid()));
    fs::remove_all(Root);
    fs::create_directories(Root / "usr" / "bin");
    fs::create_directories(Root / "usr" / "share" / "lexidrill" / "Dicts");
    fs::create_directories(Root / "build" / "Dicts");
    fs::create_directories(Root / "bare");
  }
  void TearDown() override { fs::remove_all(Root); }
  std::string At(const std::string& Relative) const { return (Root / Relative).string(); }
  fs::path Root;
};

TEST_F(InstallFolder, BuildTreeOffersItselfAndAnInstalledProgramItsDataFolder) {
  struct TCase {
    std::string ProgramFolder, DataFromPrograms, Offered;
  };
  const TCase cases[] = {
      // Installed: /usr/bin finds /usr/share/lexidrill, normalised and ending in '/'.
      {At("usr/bin"), "../share/lexidrill", At("usr/share/lexidrill/")},
      {At("usr/bin/"), "../share/lexidrill", At("usr/share/lexidrill/")},
      // A build tree holds its files beside the programs, whatever lies around it.
      {At("build"), "../usr/share/lexidrill", At("build")},
      // Neither: the program's folder, as before.
      {At("bare"), "../share/lexidrill", At("bare")},
      {At("usr/bin"), "", At("usr/bin")},
      {"", "../share/lexidrill", ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(OfferedInstallFolder(c.ProgramFolder, c.DataFromPrograms), c.Offered)
        << c.ProgramFolder << " + " << c.DataFromPrograms;
}

// The path this build installs with (../share/lexidrill unless the packager chose other folders).
TEST_F(InstallFolder, TheBuildsOwnLayoutIsFoundFromItsProgramFolder) {
  const fs::path Programs = Root / "prefix" / "bin";
  const fs::path Data = (Programs / LexidrillDataFromPrograms).lexically_normal();
  fs::create_directories(Programs);
  fs::create_directories(Data);
  EXPECT_EQ(OfferedInstallFolder(Programs.string(), LexidrillDataFromPrograms), Data.string() + "/")
      << LexidrillDataFromPrograms;
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StartUp.h"

#include "SettingsFixture.h"
#include "platform/SingleInstance.h"
#include "tests/support/FakePrompt.h"

namespace {

// Set to the running StartUpTest's Events in SetUp and cleared in TearDown, so the fake instance
// can log its calls.
std::vector<std::string>* Log = nullptr;

// Logs each call. TryLock answers Free and ActivateRunningCopy answers Found, so a test can play a
// second copy whose first copy's window is or is not found.
class TFakeInstance final : public TSingleInstance {
 public:
  bool TryLock() override {
    Log->push_back("lock");
    return Free;
  }
  void Unlock() override { Log->push_back("unlock"); }
  bool ActivateRunningCopy(const std::string& Title) override {
    Log->push_back("activate " + Title);
    return Found;
  }
  bool Free = true;
  bool Found = false;
};

// The key the start-up opens: the fixture's store, so that the test can look
// at it after FinishProcess has let go of it.
class TForwardStore final : public TSettingsStore {
 public:
  // Forwards every call to the fixture's store, which must outlive the start-up's hold on this
  // object.
  explicit TForwardStore(TMemorySettingsStore& Target) : Target(Target) {}
  std::optional<std::string> ReadString(const std::string& Name) override { return Target.ReadString(Name); }
  void WriteString(const std::string& Name, const std::string& Value) override { Target.WriteString(Name, Value); }
  std::vector<std::string> SubKeys() override { return Target.SubKeys(); }
  void DeleteKey() override { Target.DeleteKey(); }
  bool Flush() override { return Target.Flush(); }

 private:
  TMemorySettingsStore& Target;
};

class StartUpTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Log = &Events;
  }
  // FinishProcess runs first, while Log is still set, so the store is released and the unlock is
  // logged before the fixture resets everything.
  void TearDown() override {
    FinishProcess();
    Log = nullptr;
    SettingsTest::TearDown();
  }
  // OpenSettings logs open and sets Opened, so tests see whether and when the key was opened.
  // ProgramFolder is the folder offered when no InstallDir is stored.
  TStartUpServices Services() {
    TStartUpServices s;
    s.Instance = &Instance;
    s.OpenSettings = [this] {
      Events.push_back("open");
      Opened = true;
      return std::make_unique<TForwardStore>(Store);
    };
    s.ProgramFolder = "/usr/lib/lexidrill";
    return s;
  }
  std::vector<std::string> Events;
  TFakeInstance Instance;
  bool Opened = false;
  TFakePrompt Prompt;
};

// The lock fails and no running window is found, so start-up tries to activate it, shows the tray
// message, and stops before opening the store or parsing /ORBISK. FinishProcess still unlocks.
TEST_F(StartUpTest, SecondCopyEndsWithTheMessageAndTouchesNothing) {
  Instance.Free = false;
  SetCommandLineArguments({"/ORBISK"});
  Store.Values["InstallDir"] = "/opt/lexidrill/";
  EXPECT_FALSE(RunStartUp(Services()));
  EXPECT_TRUE(IsSecondCopy());
  EXPECT_EQ(Events, (std::vector<std::string>{"lock", "activate Lexidrill by Kelv"}));
  EXPECT_EQ(Prompt.Texts(), std::vector<std::string>{"To run program click on its icon in system tray"});
  EXPECT_EQ(SettingsStore(), nullptr);
  SetCommandLineArguments({});
  EXPECT_FALSE(IsSilentMode());  // the command line was never read
  EXPECT_TRUE(FinishProcess());
  EXPECT_EQ(Events.back(), "unlock");
  EXPECT_FALSE(Opened);
}

// Finding the running window is enough, and no message follows.
TEST_F(StartUpTest, SecondCopyFindingTheWindowShowsNoMessage) {
  Instance.Free = false;
  Instance.Found = true;
  EXPECT_FALSE(RunStartUp(Services()));
  EXPECT_TRUE(Prompt.Shown.empty());
}

// A stored folder gets its slash and feeds the defaults, and the store is opened only after the
// lock succeeds.
TEST_F(StartUpTest, StoredInstallDirIsUsedWithoutAsking) {
  Store.Values["InstallDir"] = "/opt/lx";
  Store.Values["MaxQCount"] = "50";
  ASSERT_TRUE(RunStartUp(Services()));
  EXPECT_EQ(Events, (std::vector<std::string>{"lock", "open"}));
  EXPECT_TRUE(Prompt.Shown.empty());
  EXPECT_EQ(Settings.InstallDir, "/opt/lx/");
  EXPECT_EQ(Settings.StartUpDict, "/opt/lx/Dicts/lexidrill.lxd");
  EXPECT_FALSE(MustChooseDictionary);
}

// Yes stores ProgramFolder with a slash added and flushes it during start-up, not at the end.
TEST_F(StartUpTest, MissingInstallDirAnsweredYesIsWrittenAtOnce) {
  Prompt.Answers = {dbYes};
  ASSERT_TRUE(RunStartUp(Services()));
  ASSERT_EQ(Prompt.Shown.size(), 1u);
  EXPECT_EQ(Prompt.Shown[0].Text,
            "Incorrect value of initializing path parameter. \r\nChange value to \"/usr/lib/lexidrill\"");
  EXPECT_EQ(Prompt.Shown[0].Kind, dkConfirmation);
  EXPECT_EQ(Prompt.Shown[0].Buttons, unsigned(dbYes | dbNo));
  EXPECT_EQ(Settings.InstallDir, "/usr/lib/lexidrill/");
  EXPECT_EQ(Store.Values.at("InstallDir"), "/usr/lib/lexidrill/");
  EXPECT_GE(Store.FlushCount, 1);
}

// No keeps nothing in the store and falls back to the root, so every default path starts at /.
TEST_F(StartUpTest, MissingInstallDirAnsweredNoUsesTheRoot) {
  Prompt.Answers = {dbNo};
  ASSERT_TRUE(RunStartUp(Services()));
  EXPECT_EQ(Settings.InstallDir, "/");
  EXPECT_EQ(Store.Values.count("InstallDir"), 0u);
  EXPECT_EQ(Settings.StartUpDict, "/Dicts/lexidrill.lxd");
  EXPECT_EQ(Settings.Sounds[0].FileName, "/Sound/lexidrillsnd0.wav");
}

// A root folder is not given a second slash, either in the question or in InstallDir.
TEST_F(StartUpTest, RootProgramFolderIsShownWithItsSlash) {
  auto s = Services();
  s.ProgramFolder = "/";
  Prompt.Answers = {dbYes};
  ASSERT_TRUE(RunStartUp(std::move(s)));
  EXPECT_EQ(Prompt.Shown[0].Text, InstallDirQuestion("/"));
  EXPECT_EQ(Settings.InstallDir, "/");
}

// A sub-key in the store marks the old layout: everything but InstallDir is deleted, defaults are
// used, and the user must pick a dictionary.
TEST_F(StartUpTest, OldLayoutIsWipedKeepingInstallDir) {
  Store.Values["InstallDir"] = "/opt/lexidrill/";
  Store.Values["MaxQCount"] = "50";
  Store.Values["ExecCount"] = "9";
  Store.Keys = {"Options"};
  ASSERT_TRUE(RunStartUp(Services()));
  EXPECT_TRUE(MustChooseDictionary);
  EXPECT_EQ(Store.Values, (std::map<std::string, std::string>{{"InstallDir", "/opt/lexidrill/"}}));
  EXPECT_TRUE(Store.Keys.empty());
  EXPECT_EQ(Settings.MaxQCount, 30);
  EXPECT_EQ(Settings.ExecCount, 0);  // behaves as a first run
}

// FinishProcess saves, counting this run (0 becomes 1), releases the store and unlocks. A second
// call has no store left, so it saves nothing and leaves the count at 1.
TEST_F(StartUpTest, EndOfProcessSavesOnce) {
  Store.Values["InstallDir"] = "/opt/lexidrill/";
  ASSERT_TRUE(RunStartUp(Services()));
  Settings.MainFormX = 120;
  EXPECT_TRUE(FinishProcess());
  EXPECT_EQ(Events.back(), "unlock");
  EXPECT_EQ(Store.Values.at("MainFormX"), "120");
  EXPECT_EQ(Store.Values.at("ExecCount"), "1");
  EXPECT_EQ(Store.Values.at("InstallDir"), "/opt/lexidrill/");
  EXPECT_EQ(SettingsStore(), nullptr);
  EXPECT_TRUE(FinishProcess());  // nothing left to do
  EXPECT_EQ(Settings.ExecCount, 1);
}

// A failed flush makes FinishProcess return false, yet the lock is still released.
TEST_F(StartUpTest, UnwritableSettingsStillEndTheProcess) {
  Store.Values["InstallDir"] = "/opt/lexidrill/";
  ASSERT_TRUE(RunStartUp(Services()));
  Store.FailFlush = true;
  EXPECT_FALSE(FinishProcess());
  EXPECT_EQ(Events.back(), "unlock");
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/About.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>

#include "OptionsTestSupport.h"
#include "settings/CommandLine.h"

namespace {

// Each test starts from reset settings and a non-silent command line. Sounds records the file name
// of every sound played, in order, in Played, and the tests below compare against that list.
class AboutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSettings();
    SetSilent(false);
  }
  // Clears silent mode again so that a test which turned it on cannot change the About box chosen
  // by later tests.
  void TearDown() override { SetSilent(false); }
  // Replaces the command-line arguments and then calls ResetCommandLine, so the new list is read
  // again. Setting the arguments without the reset would leave the earlier parse in force.
  static void SetSilent(bool Silent) {
    SetCommandLineArguments(Silent ? std::vector<std::string>{"/ORBISK"} : std::vector<std::string>{});
    ResetCommandLine();
  }
  // Turns sound-event indices into the file names Settings holds for them. For example, {3, 6, 6}
  // becomes three entries: the file of Sounds[3], then the file of Sounds[6] twice. This way the
  // expectations follow whatever ResetSettings configured.
  std::vector<std::string> Files(std::initializer_list<int> Events) {
    std::vector<std::string> files;
    for (int e : Events) files.push_back(Settings.Sounds[e].FileName);
    return files;
  }

  TFakeSoundPlayer Sounds;
};

// true builds the program's box (TLexidrillAbout) and false builds the maker's box
// (TFormKelvaneAbout). Both come back through the TAboutBox base so the tests can treat them
// alike.
std::unique_ptr<TAboutBox> Make(bool Program) {
  if (Program) return std::make_unique<TLexidrillAbout>(nullptr);
  return std::make_unique<TFormKelvaneAbout>(nullptr);
}

// One clickable label: which box it is in, its object name, and the index in Settings.Sounds that
// a left click on it should play.
struct TLine {
  bool ProgramBox;
  const char* Name;
  int Sound;
};

// The maker box has only lbContact, while the program box adds the two credit lines, which play
// sounds of their own.
const TLine Lines[] = {
    {false, "lbContact", 6},
    {true, "lbContact", 6},
    {true, "lbCredit1", 8},
    {true, "lbCredit2", 9},
};

// For every row, building the box plays nothing and the first show plays event 3 once. Two left
// clicks then add the row's sound twice. Anything after that must leave the count at 3.
TEST_F(AboutTest, OpeningPlaysAboutOnceAndEachClickableLinePlaysItsSound) {
  for (const TLine& line : Lines) {
    SCOPED_TRACE(testing::Message() << (line.ProgramBox ? "program box " : "maker box ") << line.Name);
    Sounds.Played.clear();
    auto box = Make(line.ProgramBox);
    EXPECT_TRUE(Sounds.Played.empty());
    box->show();
    EXPECT_EQ(Sounds.Played, Files({3}));
    auto* label = box->findChild<QLabel*>(line.Name);
    ASSERT_NE(label, nullptr);
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(Sounds.Played, Files({3, line.Sound, line.Sound}));
    // A right click and the plain lines play nothing.
    QTest::mouseClick(label, Qt::RightButton);
    QTest::mouseClick(box->findChild<QLabel*>("lbVersion"), Qt::LeftButton);
    QTest::mouseClick(box->findChild<QLabel*>("lbProgram"), Qt::LeftButton);
    EXPECT_EQ(Sounds.Played.size(), 3u);
    // Hiding and showing the same box again plays no second opening sound.
    box->hide();
    box->show();
    EXPECT_EQ(Sounds.Played.size(), 3u);
  }
}

TEST_F(AboutTest, OnlyTheProgramBoxHasCreditLines) {
  TFormKelvaneAbout maker(nullptr);
  EXPECT_EQ(maker.findChild<QLabel*>("lbCredit1"), nullptr);
  EXPECT_EQ(maker.findChild<QLabel*>("lbCredit2"), nullptr);
  TLexidrillAbout program(nullptr);
  EXPECT_NE(program.findChild<QLabel*>("lbCredit1"), nullptr);
}

// The version must be three dot-separated numbers such as "1.2.3". Both boxes then show it after
// "Version ", and clicking OK hides the box with the Accepted result.
TEST_F(AboutTest, BothNameTheProgramItsVersionAndItsLicence) {
  EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(ProgramVersion()).hasMatch())
      << ProgramVersion().toStdString();
  for (bool program : {false, true}) {
    auto box = Make(program);
    EXPECT_EQ(box->findChild<QLabel*>("lbProgram")->text(), "Lexidrill");
    EXPECT_EQ(box->findChild<QLabel*>("lbVersion")->text(), "Version " + ProgramVersion());
    EXPECT_TRUE(
        box->findChild<QLabel*>("lbLicence")->text().contains("GNU General Public License, version 3 or later"));
    box->show();
    QTest::mouseClick(box->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->result(), QDialog::Accepted);
  }
}

// NewAboutBox picks the type from the command line: the silent arguments give TLexidrillAbout, and
// no arguments give TFormKelvaneAbout.
TEST_F(AboutTest, SilentModeChoosesTheProgramBox) {
  for (bool silent : {false, true}) {
    SCOPED_TRACE(silent);
    SetSilent(silent);
    std::unique_ptr<TAboutBox> box(NewAboutBox(nullptr));
    EXPECT_EQ(dynamic_cast<TLexidrillAbout*>(box.get()) != nullptr, silent);
    EXPECT_EQ(dynamic_cast<TFormKelvaneAbout*>(box.get()) != nullptr, !silent);
  }
}

// ShowAboutBox blocks inside the dialog's own event loop. The check is therefore queued with a
// zero-delay timer, so it runs inside that loop, records the modal widget's name and clicks OK to
// end it. Once the call returns, no top-level widget of that name is left, which shows the box was
// freed.
TEST_F(AboutTest, ShowAboutBoxRunsItModallyAndFreesIt) {
  QString shown;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    shown = modal->objectName();
    QTest::mouseClick(modal->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  });
  ShowAboutBox(nullptr);
  EXPECT_EQ(shown, "FormKelvaneAbout");
  EXPECT_EQ(Sounds.Played, Files({3}));
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "FormKelvaneAbout");
}

}  // namespace

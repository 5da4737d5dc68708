// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramEnd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <csignal>

#include "dictionary/ProgressProcs.h"
#include "platform/qt/EndSignals.h"
#include "tests/support/FakePrompt.h"
#include "ui/LexidrillVisualLittle.h"
#include "ui/MultiPartVisual.h"

namespace {

// A modal window as the program runs one (with no loop of its own here).
void OpenModal(QDialog& D) {
  // Modality is set before show() because Qt ignores a modality change on a window that is already
  // visible until it is hidden and shown again.
  D.setWindowModality(Qt::ApplicationModal);
  D.show();
  // ASSERT_TRUE in a void helper returns only from the helper, so a window that never gets exposed
  // fails the test but does not stop its caller.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&D));
}

// A dialog that will not close until it is told to, as one whose question
// the user answered with Cancel.
class TStubbornDialog final : public QDialog {
 public:
  // While true, each close event is ignored and the dialog stays open; the tests set it false to
  // let the next close through.
  bool Refuse = true;
  // Counts every close event that reached the dialog, refused or not.
  int Asked = 0;

 protected:
  void closeEvent(QCloseEvent* Event) override {
    ++Asked;
    if (Refuse)
      Event->ignore();
    else
      QDialog::closeEvent(Event);
  }
};

// ProgramEnd() is reached as one shared object, so it is reset both before and after each test;
// otherwise a request left from one test would make Requested() true at once in the next.
class ProgramEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramEnd().Reset();
    InstallVisualProgress();
  }
  void TearDown() override {
    ProgramEnd().Reset();
    // Puts back the default progress procedures, so later tests do not drive a progress window.
    SetDefaultProgressProcs();
  }
  // A signal as the process gets it, handled once the events are processed.
  static void Signal(int Number) {
    // std::raise delivers the signal to this process before it returns, and then up to 2000 ms of
    // events are processed until the end is seen as requested.
    ASSERT_EQ(std::raise(Number), 0);
    ASSERT_TRUE(QTest::qWaitFor([] { return ProgramEnd().Requested(); }, 2000));
  }
  void WaitForFinish() {
    // EXPECT rather than ASSERT, so the counts checked after it are still reported when the finish
    // never ran.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Finished > 0; }, 1000));
  }

  // Lives as long as each test; its callback files the request as eaOutside, which these tests
  // check is asked again and again, unlike eaUser.
  TEndSignals Signals{[] { ProgramEnd().Request(TProgramEnd::eaOutside); }};
  int Finished = 0;
  TFakePrompt Prompts;
};

TEST_F(ProgramEndTest, ASignalClosesEveryModalWindowAsItsCloseBoxWouldAndThenEnds) {
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(number);
    // The previous signal left an end requested, so without this reset Signal() would return
    // before the new signal was handled.
    ProgramEnd().Reset();
    Finished = 0;
    ProgramEnd().SetFinish([&] { ++Finished; });
    QDialog about;
    OpenModal(about);
    QMessageBox question(QMessageBox::Question, "Confirmation", "Would you like to apply changes?",
                         QMessageBox::Yes | QMessageBox::No);
    // With No as the escape button, closing the box as its close box would reads as No, which is
    // checked below.
    question.setEscapeButton(QMessageBox::No);
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    Signal(number);
    WaitForFinish();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Rejected);
    EXPECT_FALSE(question.isVisible());
    EXPECT_EQ(question.standardButton(question.clickedButton()), QMessageBox::No);
    EXPECT_EQ(Finished, 1);
    // Another 120 ms of events shows that the finish is not run a second time.
    QTest::qWait(120);
    EXPECT_EQ(Finished, 1);  // once
  }
}

TEST_F(ProgramEndTest, TheOperationUnderWayRunsToItsEndAndABoxItAsksIsClosed) {
  ProgramEnd().SetFinish([&] { ++Finished; });
  QDialog options;
  OpenModal(options);
  TProgressProcs& p = ProgressProcs();
  // The operation keeps the other windows shown, and a 0..0 step puts the gauge into its
  // unknown-progress mode, so options stays visible beneath it.
  p.BeginProgressKeepForms("Import", 1);
  p.ProgressStep("Importing", 0, 0, 0);
  QMessageBox error(QMessageBox::Critical, "Error", "Can't import", QMessageBox::Ok);
  error.setWindowModality(Qt::ApplicationModal);
  error.show();
  Signal(SIGTERM);
  QTest::qWait(200);
  EXPECT_FALSE(error.isVisible());
  EXPECT_TRUE(ProgressWindow()->isVisible());
  EXPECT_TRUE(p.ProgressText("still going"));  // not broken off
  EXPECT_TRUE(options.isVisible());            // the operation's owner waits for its end
  EXPECT_EQ(Finished, 0);
  // Only once the operation ends does the pending end close its owner and run the finish.
  p.EndProgress();
  WaitForFinish();
  EXPECT_FALSE(options.isVisible());
  EXPECT_EQ(Finished, 1);
}

TEST_F(ProgramEndTest, BeforeTheLoopRunsWindowsCloseButNothingEndsUntilTheFinishIsKnown) {
  QDialog chooser;
  OpenModal(chooser);
  Signal(SIGINT);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !chooser.isVisible(); }, 1000));
  // No finish was set when the signal came; setting it now lets the ending that was held back
  // complete.
  ProgramEnd().SetFinish([&] { ++Finished; });
  WaitForFinish();
  EXPECT_EQ(Finished, 1);
}

TEST_F(ProgramEndTest, AskedByTheUserEachWindowIsAskedOnceAndTheUserAnswers) {
  ProgramEnd().SetFinish([&] { ++Finished; });
  TStubbornDialog options;
  OpenModal(options);
  ProgramEnd().Request(TProgramEnd::eaUser);
  QTest::qWait(200);
  EXPECT_EQ(options.Asked, 1);
  EXPECT_TRUE(options.isVisible());
  EXPECT_EQ(Finished, 0);
  // close() sends a second close event, so Asked becomes 2; the end asked only once before that.
  options.Refuse = false;
  options.close();  // the user closes it
  WaitForFinish();
  EXPECT_EQ(Finished, 1);
  EXPECT_EQ(options.Asked, 2);
}

TEST_F(ProgramEndTest, FromOutsideARefusingWindowIsAskedAgainUntilItCloses) {
  ProgramEnd().SetFinish([&] { ++Finished; });
  TStubbornDialog options;
  OpenModal(options);
  Signal(SIGTERM);
  QTest::qWait(200);
  EXPECT_GT(options.Asked, 1);
  EXPECT_EQ(Finished, 0);
  // Nothing calls close() here: the next repeated ask, now accepted, is what closes the window.
  options.Refuse = false;
  WaitForFinish();
  EXPECT_FALSE(options.isVisible());
  EXPECT_EQ(Finished, 1);
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <vector>

#include "dictionary/ProgressProcs.h"
#include "tests/support/FakePrompt.h"
#include "ui/LexidrillVisualLittle.h"
#include "ui/MultiPartVisual.h"

namespace {

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallVisualProgress(); }
  void TearDown() override { SetDefaultProgressProcs(); }
  TProgressProcs& P = ProgressProcs();
};

TEST_F(ProgressTest, StepsNeverPassTheCount) {
  P.BeginProgress("Opening dictionary", 1);
  TFormMultiPartVisual* w = ProgressWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Opening dictionary");
  EXPECT_EQ(w->lbStep->text(), "Step 0 of 1");
  P.ProgressStep("Loading dictionary.", 0, 9, 0);
  EXPECT_EQ(w->lbStep->text(), "Step 1 of 1");
  EXPECT_EQ(w->lbSubTitle->text(), "Please wait... Loading dictionary.");
  EXPECT_EQ(w->GU->maximum(), 9);
  QTest::qWait(TFormMultiPartVisual::GaugeFrameMs);  // the gauge is redrawn so often at most
  EXPECT_TRUE(P.ProgressTick());
  EXPECT_EQ(w->GU->value(), 1);
  P.ProgressStep("Saving dictionary.", 0, 9, 0);
  EXPECT_EQ(w->lbStep->text(), "Step 1 of 1");
  EXPECT_EQ(w->Interval(), 2000);
  P.EndProgress();
  EXPECT_EQ(ProgressWindow(), nullptr);
  EXPECT_FALSE(P.ProgressTick());
  EXPECT_FALSE(P.ProgressText("x"));
}

TEST_F(ProgressTest, IndeterminateModeAndBreak) {
  TFakePrompt prompt;
  P.BeginProgressKeepForms("Import", 1);
  TFormMultiPartVisual* w = ProgressWindow();
  P.ProgressStep("Importing", 5, 2, 3);  // min > max counts as 0..0
  EXPECT_TRUE(w->GU->isHidden());
  EXPECT_FALSE(w->btCancel->isHidden());
  EXPECT_FALSE(w->lbUnKnownProgress->isHidden());
  EXPECT_EQ(w->btCancel->text(), "Break!");
  EXPECT_EQ(w->Interval(), 200);
  EXPECT_TRUE(P.ProgressText("first"));
  EXPECT_EQ(w->lbUnKnownProgress->text(), "first");

  prompt.Answers = {dbNo, dbYes};
  QTest::mouseClick(w->btCancel, Qt::LeftButton);
  EXPECT_TRUE(P.ProgressText("second"));
  QTest::mouseClick(w->btCancel, Qt::LeftButton);
  EXPECT_FALSE(P.ProgressText("third"));
  EXPECT_FALSE(w->btCancel->isEnabled());
  w->btCancelClick();  // asked once only
  ASSERT_EQ(prompt.Shown.size(), 2u);
  EXPECT_EQ(prompt.Shown[0].Text, "Break operation");
  EXPECT_EQ(prompt.Shown[0].Kind, dkConfirmation);
  EXPECT_EQ(prompt.Shown[0].Buttons, unsigned(dbYes | dbNo));

  P.ProgressStep("Known again", 0, 10, 0);
  EXPECT_FALSE(w->GU->isHidden());
  EXPECT_TRUE(w->btCancel->isHidden());
  P.EndProgress();
}

TEST_F(ProgressTest, HidesAndRestoresWindowsLevelByLevel) {
  QWidget a, b;
  a.show();
  b.show();
  P.BeginProgress("Outer", 2);
  EXPECT_FALSE(a.isVisible());
  EXPECT_FALSE(b.isVisible());
  EXPECT_TRUE(ProgressWindow()->isVisible());

  QWidget c;
  c.show();
  P.BeginProgressKeepForms("Inner", 1);  // keeps c
  EXPECT_TRUE(c.isVisible());
  P.EndProgress();
  EXPECT_TRUE(c.isVisible());
  EXPECT_FALSE(a.isVisible());

  P.EndProgress();
  EXPECT_TRUE(a.isVisible());
  EXPECT_TRUE(b.isVisible());
  P.EndProgress();  // unpaired end: nothing to show, no crash
}

TEST_F(ProgressTest, WindowFreedWhileHiddenIsNotShownAgain) {
  QWidget stays;
  stays.show();
  auto* gone = new QWidget;
  gone->show();
  P.BeginProgress("Closing dictionary", 2);
  delete gone;
  P.EndProgress();
  EXPECT_TRUE(stays.isVisible());
}

// The help window is freed when it closes, later, from the event loop; a
// window without that attribute is only hidden. Closed while the progress
// window hid them, both stay closed, at every level.
TEST_F(ProgressTest, WindowClosedWhileHiddenIsNotTouchedAgain) {
  QWidget stays, closed, closedInside;
  QPointer<QWidget> help = new QWidget;
  help->setAttribute(Qt::WA_DeleteOnClose);
  for (QWidget* w : {&stays, &closed, help.data()}) w->show();
  P.BeginProgress("Changing dictionary", 3);
  ASSERT_FALSE(help->isVisible());
  closedInside.show();
  P.BeginProgress("Importing", 1);
  EXPECT_FALSE(closedInside.isVisible());
  EXPECT_TRUE(help->close());
  EXPECT_TRUE(closed.close());
  EXPECT_TRUE(closedInside.close());
  P.EndProgress();
  EXPECT_FALSE(closedInside.isVisible());
  P.EndProgress();
  EXPECT_TRUE(stays.isVisible());
  EXPECT_FALSE(closed.isVisible());
  ASSERT_TRUE(help);  // freed only once the event loop runs
  EXPECT_FALSE(help->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(help);
  // Shown again by its owner, it is a window like any other.
  closed.show();
  P.BeginProgress("Opening dictionary", 1);
  EXPECT_FALSE(closed.isVisible());
  P.EndProgress();
  EXPECT_TRUE(closed.isVisible());
}

TEST_F(ProgressTest, TheGaugeIsRedrawnOnlyWhenWhatItShowsChangesAndAFewDozenTimesASecondAtMost) {
  P.BeginProgress("Opening dictionary", 1);
  TFormMultiPartVisual* w = ProgressWindow();
  const int records = 1'000'000;
  P.ProgressStep("Loading dictionary.", 0, records - 1, 0);
  std::vector<qint64> redrawn;  // milliseconds since the start
  QElapsedTimer clock;
  clock.start();
  QObject::connect(w->GU, &QProgressBar::valueChanged, [&] { redrawn.push_back(clock.elapsed()); });
  int shown = 0;  // what the bar and the percentage showed at the last redraw
  auto seen = [&] { return std::make_pair(w->GU->value() * w->GU->width() / (records - 1), w->GU->text()); };
  auto last = seen();
  for (int i = 1; i < records; ++i) {
    ASSERT_TRUE(P.ProgressTick());
    if (redrawn.size() != size_t(shown)) {
      shown = int(redrawn.size());
      EXPECT_NE(seen(), last) << "redrawn with nothing new at " << i;
      last = seen();
    }
  }
  EXPECT_EQ(w->GU->value(), records - 1);  // the end is always shown
  ASSERT_FALSE(redrawn.empty());
  EXPECT_LE(redrawn.size(), size_t(std::max(100, w->GU->width())) + 1);
  for (size_t i = 1; i + 1 < redrawn.size(); ++i)
    EXPECT_GE(redrawn[i] - redrawn[i - 1], TFormMultiPartVisual::GaugeFrameMs) << i;
  P.EndProgress();
}

TEST_F(ProgressTest, OverAModalDialogTheWindowStaysAboveItAndTakesInput) {
  TFakePrompt prompt;
  prompt.Answers = {dbYes};
  QDialog options;
  options.setWindowModality(Qt::ApplicationModal);
  options.show();  // as the dictionary options dialog runs, without a loop of its own here
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
  ASSERT_EQ(QApplication::activeModalWidget(), &options);
  P.BeginProgressKeepForms("Import", 1);
  P.ProgressStep("Importing", 0, 0, 0);
  TFormMultiPartVisual* w = ProgressWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_TRUE(options.isVisible());
  EXPECT_EQ(w->parentWidget(), &options);  // the window manager keeps it above its owner
  EXPECT_EQ(QApplication::activeModalWidget(), w);
  // A click as the window system delivers it, which a blocked window never gets.
  QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, w->btCancel->geometry().center());
  EXPECT_EQ(prompt.Shown.size(), 1u);
  EXPECT_FALSE(P.ProgressText("next"));
  P.EndProgress();
  EXPECT_EQ(QApplication::activeModalWidget(), &options);
}

TEST(ProgressDefaults, QuietFlag) {
  SetDefaultProgressProcs();
  TProgressProcs& p = ProgressProcs();
  p.QuietBegin(0, "", "");
  EXPECT_TRUE(p.QuietTick());
  p.QuietEnd();
  EXPECT_FALSE(p.QuietTick());
}

}  // namespace

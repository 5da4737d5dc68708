// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The examination from the keyboard: digits choose, H takes a hint, Up and
// Down move between the open variants; each as a click on that panel does.
#include "FormMainFixture.h"
#include "exam/ExamKeys.h"
#include "settings/Sounds.h"
#include "ui/WinColors.h"

namespace {

// Sent where the user's key goes: to the widget with the focus.
void Press(QWidget* Window, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
  QWidget* to = QApplication::focusWidget();
  QTest::keyClick(to ? to : Window, Key, Modifiers);
}

Qt::Key DigitKey(int Variant) { return Qt::Key(Qt::Key_0 + (VariantKey(Variant) - '0')); }

TEST_F(FormMainTest, EachDigitChoosesItsVariantAsAClickDoes) {
  Settings.CurAnswersCount = 10;
  Settings.MaxQCount = 40;
  Settings.EftIncorrACount = 2;
  Settings.EftCorrACount = 1;
  Settings.EftCorrACountPlus = 0;
  TFormMain& w = MakeShown();
  for (int i = 0; i < 10; ++i) {
    for (const Qt::KeyboardModifiers pad :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
      SCOPED_TRACE(testing::Message() << "variant " << i << (pad ? " on the keypad" : ""));
      const int attempts = Exam().Counters().Attempts, left = Exam().Counters().Left;
      const int right = Played(seRightAnswer), wrong = Played(seWrongAnswer);
      const bool isRight = i == Correct();
      Press(&w, DigitKey(i), pad);
      ASSERT_TRUE(Busy());
      EXPECT_EQ(Exam().Counters().Attempts, attempts + 1);
      EXPECT_EQ(Exam().Counters().Left, left - (isRight ? 1 : 0));
      EXPECT_EQ(Played(seRightAnswer), right + (isRight ? 1 : 0));
      EXPECT_EQ(Played(seWrongAnswer), wrong + (isRight ? 0 : 1));
      EXPECT_TRUE(Exam().Card().Variants[static_cast<size_t>(i)].Tried);
      // Blinking as after a click: the effect colours on the panel, its steps counting down.
      EXPECT_EQ(w.EffectSteps(), isRight ? 1 : 3);
      EXPECT_EQ(AnswerPanel(i)->Background(), WinColor(isRight ? Settings.CurECABColor : Settings.CurEWABColor));
      EXPECT_EQ(AnswerPanel(i)->isEnabled(), isRight);
      FinishEffect();
      if (!isRight) {
        // The key of a chosen, disabled variant does nothing, as a click on it does.
        Press(&w, DigitKey(i), pad);
        EXPECT_FALSE(Busy());
        EXPECT_EQ(Exam().Counters().Attempts, attempts + 1);
        Press(&w, DigitKey(Correct()));
        FinishEffect();
      }
    }
  }
}

TEST_F(FormMainTest, KeysDuringAnEffectAreDroppedAndDigitsBeyondTheVariantsDoNothing) {
  Settings.CurAnswersCount = 4;
  TFormMain& w = MakeShown();
  Press(&w, Qt::Key_5);
  Press(&w, Qt::Key_0);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Exam().Counters().Attempts, 0);
  const int wrong = Wrong();
  Press(&w, DigitKey(wrong));
  ASSERT_TRUE(Busy());
  const TExamCounters during = Exam().Counters();
  const int sounds = static_cast<int>(Sounds.Played.size());
  Press(&w, DigitKey(Correct()));
  Press(&w, DigitKey(Correct()), Qt::KeypadModifier);
  Press(&w, Qt::Key_H);
  EXPECT_EQ(Exam().Counters().Attempts, during.Attempts);
  EXPECT_EQ(Exam().Counters().Hints, during.Hints);
  EXPECT_EQ(static_cast<int>(Sounds.Played.size()), sounds);
  EXPECT_FALSE(Exam().Card().Variants[static_cast<size_t>(Correct())].Tried);
  FinishEffect();
}

TEST_F(FormMainTest, HTakesAHintAsAClickOnTheQuestionDoes) {
  TFormMain& w = MakeShown();
  const int correct = Correct();
  Press(&w, Qt::Key_H);
  ASSERT_TRUE(Busy());
  EXPECT_EQ(Exam().Counters().Hints, 1);
  EXPECT_EQ(Played(seHint), 1);
  EXPECT_TRUE(Exam().Card().Variants[static_cast<size_t>(correct)].Hinted);
  EXPECT_EQ(QuestionPanel()->Background(), WinColor(Settings.CurEHABColor));
  FinishEffect();
  EXPECT_EQ(Exam().Counters().Questions, 2);
  // With Ctrl, Alt or Meta a key is no examination key.
  Press(&w, Qt::Key_H, Qt::AltModifier);
  Press(&w, DigitKey(Correct()), Qt::ControlModifier);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Exam().Counters().Hints, 1);
  EXPECT_EQ(Exam().Counters().Attempts, 0);
}

TEST_F(FormMainTest, UpAndDownMoveTheFocusOverTheOpenVariantsWithTheHighlight) {
  Settings.CurAnswersCount = 5;
  Settings.CurAHLBGColor = 0x00FF00;
  TFormMain& w = MakeShown();
  w.setFocus();
  Press(&w, Qt::Key_Down);
  ASSERT_TRUE(AnswerPanel(0)->hasFocus());
  EXPECT_EQ(AnswerPanel(0)->Background(), WinColor(Settings.CurAHLBGColor));
  Press(&w, Qt::Key_Up);  // wraps to the last
  EXPECT_TRUE(AnswerPanel(4)->hasFocus());
  EXPECT_EQ(AnswerPanel(0)->Background(), WinColor(Settings.CurABGColor));
  // A chosen variant is passed over.
  const int wrong = Correct() == 3 ? 2 : 3;
  Press(&w, DigitKey(wrong));
  FinishEffect();
  AnswerPanel(wrong - 1)->setFocus();
  Press(&w, Qt::Key_Down);
  EXPECT_TRUE(AnswerPanel(wrong + 1)->hasFocus());
  Press(&w, Qt::Key_Up);
  EXPECT_TRUE(AnswerPanel(wrong - 1)->hasFocus());
  // Space on the focused panel still chooses it; Ctrl+Down is still the size key.
  const int step = Settings.CurSizeY;
  Press(&w, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Settings.CurSizeY, step + 1);
  EXPECT_TRUE(AnswerPanel(wrong - 1)->hasFocus());
}

}  // namespace

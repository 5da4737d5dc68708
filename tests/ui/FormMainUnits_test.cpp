// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormMainFixture.h"
#include "ui/FormMain.h"

namespace {

class FormMainUnits : public FormMainTest {
 protected:
  // Every test here starts with units switched on: five right answers make a unit, and the pause
  // after it lasts 0 min 40 s, which the timer receives as 40000 ms.
  void SetUp() override {
    FormMainTest::SetUp();
    Settings.IntervalPresent = true;
    Settings.IntervalQCount = 5;
    Settings.IntervalMin = 0;
    Settings.IntervalSec = 40;
  }

  // Finishing the effect after the click lets the blink run out, so the next question is on the
  // panels before the following action.
  void Right() {
    Click(Correct());
    FinishEffect();
  }
  void WrongThenRight() {
    Click(Wrong(0));
    FinishEffect();
    Right();
  }
  // A hint ends the question but is no right answer, so it does not add to the unit.
  void Hint() {
    ClickQuestion();
    FinishEffect();
  }

  // A unit of five right answers, with a wrong choice and a hint between.
  void CompleteAUnit() {
    WrongThenRight();
    Hint();
    Right();
    Right();
    Right();
    // After four right answers and a hint the unit is still one short, so the window must still be
    // up here; the next right answer is the fifth.
    ASSERT_TRUE(Shown());
    Right();
  }
};

// The fifth right answer starts the pause: the window hides, one timer start of 40000 ms is made
// and the unit count goes back to 0. No question is drawn yet, and no popup sound is played
// because the window has not come back.
TEST_F(FormMainUnits, AUnitHidesTheWindowAndStartsThePauseWithoutANewQuestion) {
  TFormMain& w = MakeShown();
  CompleteAUnit();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(w.Tray().PauseRunning());
  ASSERT_EQ(Timer->Starts.size(), 1u);
  EXPECT_EQ(Timer->Starts[0], 40000);
  EXPECT_EQ(Exam().Counters().Questions, 6);  // the answered question stays
  EXPECT_EQ(Exam().UnitCount(), 0);
  EXPECT_EQ(Played(seProgramPopup), 0);
}

// One way of ending the pause. Name gives the instance its test name and End performs the action
// on the running test.
struct TEndCase {
  const char* Name;
  std::function<void(FormMainUnits&)> End;
};

class FormMainPauseEnd : public FormMainUnits, public ::testing::WithParamInterface<TEndCase> {};

// Whichever way ends the pause, it stops the timer, shows the window, draws exactly one new
// question (6 becomes 7) and plays the popup sound once.
TEST_P(FormMainPauseEnd, EndsThePauseOnceWithOneNextQuestion) {
  TFormMain& w = MakeShown();
  CompleteAUnit();
  const std::string answered = Exam().Card().Question;
  ASSERT_TRUE(w.Tray().PauseRunning());
  GetParam().End(*this);
  EXPECT_FALSE(w.Tray().PauseRunning());
  EXPECT_FALSE(Timer->Running);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Exam().Counters().Questions, 7);
  EXPECT_EQ(Played(seProgramPopup), 1);
  // Every other way in finds no pause: no second question.
  Timer->Fire();
  Tray->LeftPress();
  Key->Press();
  w.Tray().Activate();
  EXPECT_EQ(Exam().Counters().Questions, 7);
  EXPECT_TRUE(Results.empty());
}

// Five instances, one per way in, named after TEndCase::Name.
INSTANTIATE_TEST_SUITE_P(
    Ways, FormMainPauseEnd,
    ::testing::Values(TEndCase{"PauseTimer", [](FormMainUnits& T) { T.Timer->Fire(); }},
                      TEndCase{"TrayLeftPress", [](FormMainUnits& T) { T.Tray->LeftPress(); }},
                      TEndCase{"HotKey", [](FormMainUnits& T) { T.Key->Press(); }},
                      TEndCase{"Restore", [](FormMainUnits& T) { ASSERT_TRUE(T.Tray->Choose("Restore")); }},
                      TEndCase{"Activation", [](FormMainUnits& T) { T.Window->Tray().Activate(); }}),
    [](const auto& I) { return std::string(I.param.Name); });

// Esc sends the window to the tray with no pause running, so the tray click only shows the window
// again: question 2 stays and no new one is drawn.
TEST_F(FormMainUnits, OutsideAPauseATrayClickOnlyBringsTheWindowForward) {
  TFormMain& w = MakeShown();
  Right();
  Trigger("Test1");  // Esc: to the tray, no pause
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.Tray().PauseRunning());
  Tray->LeftPress();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Exam().Counters().Questions, 2);
  EXPECT_EQ(Played(seProgramPopup), 1);
}

TEST_F(FormMainUnits, TheLastQuestionCompletingAUnitShowsTheResultsBeforeTheWindow) {
  TFormMain& w = MakeShown();
  // Right answers at attempts 2..9, then 11 and 12: none meets Attempts = MaxQCount.
  WrongThenRight();
  for (int q = 2; q <= 5; ++q) Right();
  ASSERT_TRUE(w.Tray().PauseRunning());
  Timer->Fire();
  for (int q = 6; q <= 8; ++q) Right();
  WrongThenRight();
  EXPECT_EQ(Exam().Counters().Questions, 10);
  EXPECT_EQ(Exam().UnitCount(), 4);
  Right();
  // The results wait while the pause runs; ending the pause shows them while the window is still
  // hidden, and then the window shows the next examination at question 1 with 10 left.
  EXPECT_TRUE(w.Tray().PauseRunning());
  EXPECT_TRUE(Results.empty());
  Tray->LeftPress();
  ASSERT_EQ(Results.size(), 1u);
  EXPECT_FALSE(VisibleAtResults[0]);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Results[0].Count, 10);
  EXPECT_EQ(Exam().Counters().Questions, 1);
  EXPECT_EQ(Exam().Counters().Left, 10);
}

// With a unit as long as the examination, the tenth right answer is attempt 10, equal to
// MaxQCount. It is left out of the unit (9 stays 9), so there is no pause, only the results and a
// new examination.
TEST_F(FormMainUnits, ARightAnswerWithAttemptsAtTheExaminationLengthNeitherCountsNorPauses) {
  Settings.IntervalQCount = 10;
  TFormMain& w = MakeShown();
  for (int q = 1; q <= 9; ++q) Right();
  EXPECT_EQ(Exam().UnitCount(), 9);
  Right();  // the tenth answer is the tenth attempt
  EXPECT_FALSE(w.Tray().PauseRunning());
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Exam().UnitCount(), 9);
  ASSERT_EQ(Results.size(), 1u);
  EXPECT_EQ(Exam().Counters().Questions, 1);
  Right();  // the next examination's first answer completes the unit
  EXPECT_TRUE(w.Tray().PauseRunning());
}

// Rights fall at attempts 2 to 11, and the ninth of them, at attempt 10, is not counted, so ten
// rights leave 9 in the unit. The count carries into the next examination and reaches 10 there,
// and only running the configuration sets it back to 0.
TEST_F(FormMainUnits, UnitsRunAcrossExaminationsUntilTheConfigurationResetsThem) {
  Settings.IntervalQCount = 20;
  MakeShown();
  Click(Wrong(0));  // so that no answer meets Attempts = MaxQCount
  FinishEffect();
  for (int q = 1; q <= 10; ++q) Right();
  EXPECT_EQ(Results.size(), 1u);
  EXPECT_EQ(Exam().UnitCount(), 9);  // the ninth right answer was the tenth attempt
  Right();
  EXPECT_EQ(Exam().UnitCount(), 10);
  Trigger("mnOptions");
  EXPECT_EQ(Exam().UnitCount(), 0);
}

// A pause of 0 min 0 s starts no timer, so it lasts until an action such as the hot key ends it.
TEST_F(FormMainUnits, ThePauseOfZeroNeverEndsByItself) {
  Settings.IntervalSec = 0;
  TFormMain& w = MakeShown();
  CompleteAUnit();
  EXPECT_TRUE(w.Tray().PauseRunning());
  EXPECT_TRUE(Timer->Starts.empty());
  Key->Press();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Exam().Counters().Questions, 7);
}

// Registration is reapplied as "unregister" followed by "register <modifiers> <key>"; the key
// shows as its character code, 'L' as 76. Turning the key off leaves it unregistered, and
// FormDestroy both unregisters it and removes the tray icon once.
TEST_F(FormMainUnits, TheHotKeyFollowsTheConfigurationAndTheEnd) {
  TFormMain& w = Make();
  ASSERT_GE(Key->Calls.size(), 2u);
  EXPECT_EQ(Key->Calls[Key->Calls.size() - 2], "unregister");
  EXPECT_EQ(Key->Calls.back(), "register 3 90");
  DuringOptions = [] { Settings.HotKeyEnabled = false; };
  Trigger("mnOptions");
  EXPECT_EQ(Key->Calls.back(), "unregister");
  EXPECT_FALSE(Key->IsRegistered());
  DuringOptions = [] {
    Settings.HotKeyEnabled = true;
    Settings.HotKeyModifiers = 6;
    Settings.HotKeyVirtualKey = 'L';
  };
  Trigger("mnOptions");
  EXPECT_EQ(Key->Calls.back(), "register 6 76");
  w.FormDestroy();
  EXPECT_EQ(Key->Calls.back(), "unregister");
  EXPECT_EQ(Tray->Removes, 1);
}

// The tray menu item N6 ends the program through the normal quit path, counted once.
TEST_F(FormMainUnits, TheTrayMenuExitEndsTheProgramNormally) {
  Make();
  ASSERT_TRUE(Tray->Choose("N6"));
  EXPECT_EQ(Quits, 1);
}

// When no tray is available the unit pause minimises the window instead of hiding it, and the
// pause timer still ends it with the next question.
TEST_F(FormMainUnits, WithoutATrayTheUnitMinimisesInsteadOfHiding) {
  TrayAvailable = false;
  TFormMain& w = MakeShown();
  CompleteAUnit();
  EXPECT_TRUE(w.Tray().PauseRunning());
  EXPECT_TRUE(w.isMinimized());
  Timer->Fire();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Exam().Counters().Questions, 7);
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormMain.h"

#include <QFrame>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTextBrowser>
#include <csignal>
#include <fstream>

#include "FormMainFixture.h"
#include "exam/SizeRule.h"
#include "platform/qt/EndSignals.h"
#include "settings/CommandLine.h"
#include "ui/HelpWindow.h"
#include "ui/LexidrillVisualLittle.h"
#include "ui/SettingsLook.h"
#include "ui/WinColors.h"

namespace {

// The start opens the dictionary and draws question 1 with its five variants on the panels. It
// also plays the hello sound once, adds the tray icon with the question in its tip and registers
// the hot key. The About box is not shown because this is not a first run.
TEST_F(FormMainTest, StartOpensTheDictionaryWithAFirstQuestion) {
  TFormMain& w = Make();
  ASSERT_NE(w.Dict(), nullptr);
  EXPECT_TRUE(w.Dict()->IsUsable());
  EXPECT_EQ(w.objectName(), "fmMain");
  EXPECT_EQ(w.windowTitle(), "Lexidrill");
  EXPECT_EQ(AnswerPanelCount(), 5);
  EXPECT_FALSE(Exam().Card().Question.empty());
  EXPECT_EQ(QuestionPanel()->text().toStdString(), Exam().Card().Question);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(AnswerPanel(i)->text().toStdString(), Exam().Card().Variants[i].Text);
  EXPECT_EQ(Exam().Card().Variants[static_cast<size_t>(Correct())].Text[0], 'a');
  EXPECT_EQ(Played(seHello), 1);
  EXPECT_EQ(Tray->Adds, 1);
  EXPECT_EQ(Tray->Tip, "Lexidrill. Question 1 of 10");
  ASSERT_FALSE(Key->Calls.empty());
  EXPECT_EQ(Key->Calls.back(), "register 3 90");
  EXPECT_EQ(Abouts, 0);
}

TEST_F(FormMainTest, ExaminationOfTenByClicksAndKeysCountsAndEndsWithTheResults) {
  TFormMain& w = MakeShown();
  // 1: two wrong variants, then the right one, all by mouse.
  Click(Wrong(0));
  FinishEffect();
  Click(Wrong(1));
  FinishEffect();
  // Status panels in order: 0 attempts, 1 questions, 2 left, 3 hints. Wrong choices raise attempts
  // but leave Left at 10; only the right choice lowers it to 9.
  EXPECT_EQ(StatusText(0), "Attempts 2");
  EXPECT_EQ(StatusText(2), "Left 10");
  Click(Correct());
  FinishEffect();
  EXPECT_EQ(StatusText(0), "Attempts 3");
  EXPECT_EQ(StatusText(1), "Questions 2");
  EXPECT_EQ(StatusText(2), "Left 9");
  // 2: a hint on pQ ends the question without a right answer.
  ClickQuestion();
  EXPECT_EQ(StatusText(3), "Hints 1");
  FinishEffect();
  EXPECT_EQ(StatusText(1), "Questions 3");
  EXPECT_EQ(StatusText(2), "Left 9");
  EXPECT_EQ(StatusText(0), "Attempts 3");
  // 3..10: Space and Enter on the focused panel.
  for (int q = 3; q <= 10; ++q) {
    SCOPED_TRACE(q);
    AnswerPanel(Correct())->setFocus();
    ASSERT_TRUE(AnswerPanel(Correct())->hasFocus());
    // Odd questions use Space and even ones Return, so both keys are checked on the focused answer
    // panel; each must start an effect.
    QTest::keyClick(&w, q % 2 ? Qt::Key_Space : Qt::Key_Return);
    ASSERT_TRUE(Busy());
    EXPECT_TRUE(Results.empty());
    FinishEffect();
  }
  // The results appear once, after the tenth question: 9 rights, 1 hint and the 2 wrong choices of
  // question 1. A new examination is then at question 1 with every counter reset.
  ASSERT_EQ(Results.size(), 1u);
  EXPECT_EQ(Results[0].Count, 10);
  EXPECT_EQ(Results[0].Right, 9);  // the first question too: its right variant was tried
  EXPECT_EQ(Results[0].Hints, 1);
  EXPECT_EQ(Results[0].Wrong, 2);
  // A new examination began at once.
  EXPECT_EQ(StatusText(0), "Attempts 0");
  EXPECT_EQ(StatusText(1), "Questions 1");
  EXPECT_EQ(StatusText(2), "Left 10");
  EXPECT_EQ(StatusText(3), "Hints 0");
  EXPECT_EQ(Played(seRightAnswer), 9);
  EXPECT_EQ(Played(seWrongAnswer), 2);
  EXPECT_EQ(Played(seHint), 1);
}

TEST_F(FormMainTest, AWrongPanelIsDisabledKeepsItsLookAndPassesTheFocusOn) {
  Settings.CurAIBGColor = 0x0000FF;     // red
  Settings.CurAIFont.Color = 0xFF0000;  // blue
  Settings.CurAHLBGColor = 0x00FF00;    // green
  MakeShown();
  const int n = AnswerPanelCount();
  // The last variant when it is wrong: the focus wraps to the first one.
  const int wrong = Correct() == n - 1 ? n - 2 : n - 1;
  TPanel* p = AnswerPanel(wrong);
  p->setFocus();
  Click(wrong);
  EXPECT_FALSE(p->isEnabled());
  EXPECT_EQ(p->OuterBevel(), TPanel::obLowered);
  // Focus moves to the next variant: wrapping to 0 from the last one, or to the last one from the
  // one before it.
  const int expected = wrong == n - 1 ? 0 : n - 1;
  EXPECT_TRUE(AnswerPanel(expected)->hasFocus());
  FinishEffect();
  // Once the effect is over, the disabled panel keeps the background of CurAIBGColor.
  EXPECT_EQ(p->Background(), WinColor(Settings.CurAIBGColor));
  // Mouse and focus passing over it change nothing, and a second click counts nothing.
  QTest::mouseMove(p);
  AnswerPanel(expected)->clearFocus();
  // A click on the disabled panel starts no effect and leaves the attempts at 1; hovering and
  // focus have not changed its colour either.
  Click(wrong);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Exam().Counters().Attempts, 1);
  EXPECT_EQ(p->Background(), WinColor(Settings.CurAIBGColor));
  // Drawn as it is, not greyed: red background and blue text.
  const QImage image = p->grab().toImage();
  // A pixel near the left edge at mid-height is background. The scan then looks among pixels with
  // little green for the strongest blue: text drawn in blue passes 200, while greyed text, whose
  // green follows its blue, would not.
  EXPECT_EQ(image.pixelColor(4, image.height() / 2), QColor(255, 0, 0));
  int bluest = 0;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (c.green() < 40) bluest = std::max(bluest, c.blue());
    }
  EXPECT_GT(bluest, 200);
}

TEST_F(FormMainTest, AFocusedVariantIsHighlightedWithTheSelectionSound) {
  Settings.Sounds[seAnswerSelection].Enabled = true;
  MakeShown();
  TPanel* a = AnswerPanel(1);
  TPanel* b = AnswerPanel(2);
  const int before = Played(seAnswerSelection);
  // Hovering moves the focus to the panel; focus turns on its highlight and plays the selection
  // sound once, asked with NoStops set.
  QTest::mouseMove(a);  // the mouse gives the focus
  ASSERT_TRUE(a->hasFocus());
  EXPECT_EQ(a->Background(), WinColor(Settings.CurAHLBGColor));
  EXPECT_EQ(Played(seAnswerSelection), before + 1);
  EXPECT_TRUE(Sounds.NoStops.back());
  b->setFocus();
  EXPECT_EQ(a->Background(), WinColor(Settings.CurABGColor));
  EXPECT_EQ(b->Background(), WinColor(Settings.CurAHLBGColor));
  // While a blink runs the focus moves without either.
  ClickQuestion();
  const int during = Played(seAnswerSelection);
  a->setFocus();
  EXPECT_EQ(Played(seAnswerSelection), during);
  EXPECT_NE(a->Background(), WinColor(Settings.CurAHLBGColor));
}

TEST_F(FormMainTest, ChoicesAndHintsDuringAnEffectAreDropped) {
  Settings.EftIncorrACount = 2;
  TFormMain& w = MakeShown();
  Click(Wrong(0));
  ASSERT_TRUE(Busy());
  // Two blinks for a wrong choice make four on/off steps; the first runs at once, leaving 3.
  // During it the question panel takes CurEWABColor.
  EXPECT_EQ(w.EffectSteps(), 3);  // four steps, the first one taken at once
  EXPECT_EQ(QuestionPanel()->Background(), WinColor(Settings.CurEWABColor));
  // These three actions fall inside the effect and are dropped: attempts stay 1, hints 0, Left 10.
  Click(Correct());
  Click(Wrong(1));
  ClickQuestion();
  EXPECT_EQ(Exam().Counters().Attempts, 1);
  EXPECT_EQ(Exam().Counters().Hints, 0);
  EXPECT_EQ(Exam().Counters().Left, 10);
  // Each call runs one step by hand: off, on, off, and the fourth ends the effect. The wrong
  // choice keeps the question at 1, and the correct click after it lowers Left to 9.
  w.TimerMakingEffectsTimer();  // off
  EXPECT_EQ(QuestionPanel()->Background(), WinColor(Settings.CurQBGColor));
  w.TimerMakingEffectsTimer();  // on
  w.TimerMakingEffectsTimer();  // off
  EXPECT_TRUE(Busy());
  w.TimerMakingEffectsTimer();  // finished
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Exam().Counters().Questions, 1);
  Click(Correct());
  EXPECT_EQ(Exam().Counters().Left, 9);
}

// StepsAfterRight is the number of blink steps still to run once the first has gone at once.
struct TBlinkCase {
  const char* Name;
  bool WrongFirst;
  int StepsAfterRight;  // left after the first step
};

class FormMainBlink : public FormMainTest, public ::testing::WithParamInterface<TBlinkCase> {};

// With 1 blink plus 2 for a question learned by this answer, a first-try right answer blinks 3
// times: 6 steps, 5 after the first. After a wrong choice only the 1 blink runs: 2 steps, 1 left.
// SetNTK is called within the scope of a TFakePrompt.
TEST_P(FormMainBlink, ARightAnswerThatMakesTheQuestionLearnedBlinksLonger) {
  Settings.EftCorrACount = 1;
  Settings.EftCorrACountPlus = 2;
  TFormMain& w = MakeShown();
  {
    TFakePrompt quiet;
    w.Dict()->SetNTK(1);
  }
  if (GetParam().WrongFirst) {
    Click(Wrong(0));
    FinishEffect();
  }
  Click(Correct());
  EXPECT_EQ(w.EffectSteps(), GetParam().StepsAfterRight);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormMainBlink,
                         ::testing::Values(TBlinkCase{"FirstTry", false, 5}, TBlinkCase{"AfterAWrongChoice", true, 1}),
                         [](const auto& I) { return std::string(I.param.Name); });

// At size step 2 with 7 answers the frame holds 7 panel heights plus a 2-pixel border above and
// below, hence the +4. Each panel starts at 2 + i·height and is 4 pixels narrower than the frame.
TEST_F(FormMainTest, PanelsFitTheSizeStepExactly) {
  Settings.CurAnswersCount = 7;
  TFormMain& w = MakeShown();
  EXPECT_EQ(QuestionFrame()->height(), QuestionPanelHeight(2));
  EXPECT_EQ(AnswersFrame()->height(), AnswerPanelHeight(2) * 7 + 4);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(AnswerPanel(i)->geometry(),
              QRect(2, AnswerPanelHeight(2) * i + 2, AnswersFrame()->width() - 4, AnswerPanelHeight(2)));
  }
  EXPECT_EQ(w.width(), 600);
  // The status panels side by side, the last one filling the rest.
  int x = 0;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(StatusPanel(i)->x(), x) << i;
    x += StatusPanel(i)->width();
  }
  // Four status panels at width 600 each take (600 - 8) / 4 = 148; the last one takes the rest,
  // 600 - 3·148 = 156.
  EXPECT_EQ(StatusPanel(0)->width(), (600 - 8) / 4);
  EXPECT_EQ(x, w.width());
}

TEST_F(FormMainTest, SizeKeysAndUserResizesGoThroughTheSizeRule) {
  TFormMain& w = MakeShown();
  const int h = w.height();
  // 14 pixels taller: nothing.
  w.resize(w.width(), h + 14);
  w.ApplyUserResize();
  EXPECT_EQ(w.height(), h);
  EXPECT_EQ(Settings.CurSizeY, 2);
  // Ctrl+Down: one step, the panels follow.
  QTest::keyClick(&w, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Settings.CurSizeY, 3);
  EXPECT_EQ(w.height(), HeightAtStep(h, 2, 3, 5));
  // After one step down, the fifth answer panel starts at 4 panel heights of step 3 plus the
  // 2-pixel border.
  EXPECT_EQ(AnswerPanel(4)->geometry().top(), AnswerPanelHeight(3) * 4 + 2);
  EXPECT_EQ(QuestionFrame()->height(), QuestionPanelHeight(3));
  // Dragged far taller: the nearest step.
  w.resize(w.width(), HeightAtStep(h, 2, 6, 5) + 3);
  w.ApplyUserResize();
  EXPECT_EQ(Settings.CurSizeY, 6);
  EXPECT_EQ(w.height(), HeightAtStep(h, 2, 6, 5));
  QApplication::processEvents();
  EXPECT_EQ(AnswersFrame()->height(), AnswerPanelHeight(6) * 5 + 4);
  // Ctrl+Up back down one step; Ctrl+Left narrower down to the floor.
  QTest::keyClick(&w, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Settings.CurSizeY, 5);
  // A width below the floor is clamped to MinFormWidth and stored so; the first status panel then
  // has 57. Ctrl+Right widens by 8.
  w.RequestSize(100, w.height());
  EXPECT_EQ(w.width(), MinFormWidth);
  EXPECT_EQ(Settings.CurSizeX, MinFormWidth);
  EXPECT_EQ(StatusPanel(0)->width(), 57);
  QTest::keyClick(&w, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(w.width(), MinFormWidth + 8);
}

TEST_F(FormMainTest, ASizeTheWindowManagerKeepsGivingIsTakenInTheEnd) {
  TFormMain& w = MakeShown();
  const int h = w.height();
  // The first odd height is refused and the window goes back to h.
  w.resize(w.width(), h + 5);
  w.ApplyUserResize();
  EXPECT_EQ(w.height(), h);
  // The window manager puts its size back instead of ours.
  w.resize(w.width(), h + 5);
  w.ApplyUserResize();
  EXPECT_EQ(w.height(), h + 5);
  w.ApplyUserResize();
  EXPECT_EQ(w.height(), h + 5);
  EXPECT_EQ(Settings.CurSizeY, 2);
  // A new drag is ruled again.
  w.resize(w.width(), h + 10);
  w.ApplyUserResize();
  EXPECT_EQ(w.height(), h + 5);
}

TEST_F(FormMainTest, NarrowStatusPanelsShortenTheirTexts) {
  Settings.CurSizeX = MinFormWidth;
  TFormMain& w = MakeShown();
  Click(Wrong(0));
  FinishEffect();
  // At the minimum width each status text is shortened but still ends with its counter's value,
  // whose kinds follow the panel order, and fits its panel with 4 pixels to spare.
  for (int i = 0; i < 4; ++i) {
    TPanel* s = StatusPanel(i);
    const QString text = s->text();
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.endsWith(QString::number(Exam().Counters().Value(TCounterKind(i)))));
    EXPECT_LE(s->fontMetrics().horizontalAdvance(text) + 4, s->width());
  }
  EXPECT_NE(StatusText(1), "Questions 1");
  // Wider again: the full texts come back.
  w.RequestSize(600, w.height());
  EXPECT_EQ(StatusText(1), "Questions 1");
  EXPECT_EQ(StatusText(0), "Attempts 1");
}

TEST_F(FormMainTest, StatusTextsFitTheRoomTheirPanelsDrawIn) {
  // With 20 per examination, after nine right answers the panels read Questions 10 and Left 11,
  // both two-digit numbers, the widest here. Every width from the floor to 420 is then tried.
  Settings.MaxQCount = 20;
  TFormMain& w = MakeShown();
  // "Questions 10" and "Left 11", at every width a user can give the window.
  for (int q = 1; q < 10; ++q) {
    Click(Correct());
    FinishEffect();
  }
  ASSERT_EQ(Exam().Counters().Questions, 10);
  for (int width = MinFormWidth; width <= 420; ++width) {
    w.RequestSize(width, w.height());
    for (int i = 0; i < 4; ++i) {
      TPanel* s = StatusPanel(i);
      SCOPED_TRACE(std::to_string(width) + " " + s->text().toStdString());
      EXPECT_LE(s->fontMetrics().horizontalAdvance(s->text()), s->TextRoom());
    }
  }
}

TEST_F(FormMainTest, NewExaminationHighlightsThePanelThatHasTheFocus) {
  TFormMain& w = MakeShown();
  // Ctrl+N and the menu action both start a new examination; each must leave panel 3 focused with
  // the highlight background and font.
  const std::function<void()> ways[] = {
      [&] { QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier); },
      [&] { w.findChild<QAction*>("mnNewPlay")->trigger(); },
  };
  for (size_t way = 0; way < std::size(ways); ++way) {
    SCOPED_TRACE(way);
    AnswerPanel(3)->setFocus();
    ASSERT_EQ(AnswerPanel(3)->Background(), WinColor(Settings.CurAHLBGColor));
    ways[way]();
    ASSERT_EQ(Exam().Counters().Questions, 1);
    EXPECT_TRUE(AnswerPanel(3)->hasFocus());
    EXPECT_EQ(AnswerPanel(3)->Background(), WinColor(Settings.CurAHLBGColor));
    EXPECT_EQ(AnswerPanel(3)->font(), QFontOf(Settings.CurAHLFont));
  }
}

TEST_F(FormMainTest, WithoutAStoredPlaceTheWindowIsCentredForItsOwnWidth) {
  for (int width : {MinFormWidth, 341, 450, 600}) {
    SCOPED_TRACE(width);
    Settings.CurSizeX = static_cast<int16_t>(width);
    // 65535 in both coordinates means no stored place, so the window is centred on the available
    // screen for its own width, within 2 pixels of rounding.
    Settings.MainFormX = Settings.MainFormY = 65535;
    TFormMain& w = Make();
    EXPECT_EQ(w.width(), width);
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((w.geometry().center() - middle).manhattanLength(), 2);
    // The window is destroyed before each next width so every round builds a fresh one.
    Window.reset();
  }
}

TEST_F(FormMainTest, MaximisingReturnsToTheSizeStep) {
  TFormMain& w = MakeShown();
  const QRect before = w.geometry();
  // Both maximised and full-screen states are undone. The geometry returns to the step, position
  // included, and the stored size is unchanged.
  for (auto state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
    SCOPED_TRACE(int(state));
    w.setWindowState(state);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(w.windowState() & state) && w.geometry() == before; }, 2000));
    // The extra wait lets late window-manager events arrive, so a return to the maximised size
    // would show.
    QTest::qWait(300);                // longer than a user's drag takes to settle
    EXPECT_EQ(w.geometry(), before);  // its place too
    EXPECT_EQ(Settings.CurSizeX, before.width());
    EXPECT_EQ(Settings.CurSizeY, 2);
  }
}

TEST_F(FormMainTest, HandEditedSettingsAreBroughtBackToWhatTheDialogsAllow) {
  // Values outside the dialogs' ranges are clamped at start. The width is cut to the screen and
  // saved back, the window is kept on screen, and the blink count falls to BlinkCountRange.Max,
  // giving 2·Max - 1 steps after the first.
  Settings.EftIncorrACount = 5000;  // 40 minutes of blinking
  Settings.CurSizeX = 30000;
  TFormMain& w = MakeShown();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(w.width(), screen.width());
  EXPECT_EQ(Settings.CurSizeX, w.width());
  EXPECT_TRUE(screen.contains(w.geometry().center()));
  Click(Wrong(0));
  EXPECT_EQ(w.EffectSteps(), 2 * BlinkCountRange.Max - 1);
  EXPECT_EQ(Settings.EftIncorrACount, BlinkCountRange.Max);
}

TEST_F(FormMainTest, TheWindowTakesItsStoredPlaceWhenThatIsOnAScreen) {
  Settings.MainFormX = 30;
  Settings.MainFormY = 40;
  // A stored place on a screen is taken as it is; one at x = 30000 is off every screen and the
  // window is moved so its centre is on the primary screen.
  EXPECT_EQ(Make().pos(), QPoint(30, 40));
  Window.reset();
  Settings.MainFormX = 30000;
  TFormMain& w = Make();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(w.geometry().center()));
}

// The quit comes while a wrong choice is blinking. FormDestroy still releases the dictionary,
// hides the tray icon and unregisters the key, and a timer tick after it does nothing.
TEST_F(FormMainTest, ClosingDuringAnEffectKeepsTheDictionary) {
  TFormMain& w = MakeShown();
  const std::string first = Exam().Card().Question;
  Click(Correct());
  FinishEffect();
  Click(Wrong(0));
  ASSERT_TRUE(Busy());
  Trigger("mnQuit");
  EXPECT_EQ(Quits, 1);
  w.FormDestroy();
  EXPECT_EQ(w.Dict(), nullptr);
  EXPECT_FALSE(Tray->IsShown());
  EXPECT_FALSE(Key->IsRegistered());
  w.TimerMakingEffectsTimer();  // a late timer event finds nothing to do
  Window.reset();
  // Reopened from the file, the dictionary still has its 20 questions, and the first question's
  // right answer was saved: shown once, one right in a row.
  TSmartDict again(DictFile, false);
  ASSERT_TRUE(again.IsUsable());
  EXPECT_EQ(again.QuestionCount(), 20);
  int32_t index = 0;
  TQuestionInfo info;
  ASSERT_TRUE(again.FindQuestion(first, index));
  ASSERT_TRUE(again.GetQuestionInfo(index, info));
  EXPECT_EQ(info.ShowCount, 1);
  EXPECT_EQ(info.RightInRow, 1);
}

TEST_F(FormMainTest, ClosingWhileTheResultsAreOpenKeepsTheDictionaryAndThePosition) {
  TFormMain& w = MakeShown();
  w.move(40, 50);
  // The quit is asked while the results dialog of the tenth question is open; the position and all
  // ten shows are saved when the window is destroyed.
  DuringResults = [this] { Trigger("mnQuit"); };
  for (int q = 1; q <= 10; ++q) {
    Click(Correct());
    FinishEffect();
  }
  ASSERT_EQ(Results.size(), 1u);
  EXPECT_EQ(Quits, 1);
  const QPoint at = w.pos();
  Window.reset();  // the destructor runs the end
  EXPECT_EQ(Settings.MainFormX, at.x());
  EXPECT_EQ(Settings.MainFormY, at.y());
  TSmartDict again(DictFile, false);
  ASSERT_TRUE(again.IsUsable());
  EXPECT_EQ(ShowCounts(again), 10);
}

TEST_F(FormMainTest, CreatingADictionaryAddsTheExtensionAndRefusesTheOpenOne) {
  TFormMain& w = Make();
  // A name without an extension gets .lxd. Cancel on the open question leaves the start-up
  // dictionary as it was.
  Files->Answer = (Dir / "fresh").string();
  Prompts.Answers = {dbCancel};
  Trigger("mnCreateDict");
  EXPECT_TRUE(std::filesystem::exists(Dir / "fresh.lxd"));
  ASSERT_FALSE(Prompts.Shown.empty());
  EXPECT_EQ(Prompts.Shown.back().Text, "Dictionary successfully created in file \"" + (Dir / "fresh.lxd").string() +
                                           "\". Do you want to open it?");
  EXPECT_EQ(Prompts.Shown.back().Buttons, unsigned(dbOk | dbCancel));
  EXPECT_EQ(Settings.StartUpDict, DictFile);
  // A name with an extension is taken as it is; OK opens the new dictionary.
  Files->Answer = (Dir / "fresh2.dat").string();
  Prompts.Answers = {dbOk};
  Trigger("mnCreateDict");
  EXPECT_TRUE(std::filesystem::exists(Dir / "fresh2.dat"));
  EXPECT_EQ(w.Dict()->FileName(), (Dir / "fresh2.dat").string());
  EXPECT_EQ(Settings.StartUpDict, (Dir / "fresh2.dat").string());
  ChangeTo(DictFile);

  // Replaces the five characters before the four-character extension of DictFile with WORDS; that
  // path is still taken as the open dictionary and refused with an error, and the file keeps its
  // 20 questions.
  std::string upper = DictFile;
  upper.replace(upper.size() - 9, 5, "WORDS");
  Files->Answer = upper;
  Trigger("mnCreateDict");
  EXPECT_EQ(Prompts.Shown.back().Text, "Can't overwrite active dictionary");
  EXPECT_EQ(Prompts.Shown.back().Kind, dkError);
  TSmartDict still(DictFile, false);
  EXPECT_EQ(still.QuestionCount(), 20);
}

TEST_F(FormMainTest, ChangingTheDictionaryStartsANewExaminationOnIt) {
  const std::string other = MakeDict("other.lxd", 16);
  TFormMain& w = Make();
  SetChooseDictionaryFile([&](TFileDialog& D) {
    D.FileName = other;
    return true;
  });
  // The wrong choice leaves an effect running when the dictionary is changed; the change ends it
  // and starts a new examination on the other file.
  Click(Wrong(0));
  Trigger("mnNewDict");
  EXPECT_FALSE(Busy());
  EXPECT_EQ(w.Dict()->FileName(), other);
  EXPECT_EQ(Settings.StartUpDict, other);
  EXPECT_EQ(Exam().Counters().Questions, 1);
  EXPECT_EQ(Exam().Counters().Attempts, 0);
}

TEST_F(FormMainTest, AnUnusableDictionaryShowsEmptyPanelsAndIgnoresChoices) {
  // Five words are too few for an examination of 30, so the dictionary is not usable: panels stay
  // empty, clicks and hints do nothing and the counts show 0.
  Settings.StartUpDict = MakeDict("small.lxd", 5);
  Settings.MaxQCount = 30;
  TFormMain& w = Make();
  EXPECT_FALSE(w.Dict()->IsUsable());
  EXPECT_TRUE(QuestionPanel()->text().isEmpty());
  EXPECT_TRUE(AnswerPanel(0)->text().isEmpty());
  Click(0);
  ClickQuestion();
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Exam().Counters().Attempts, 0);
  EXPECT_EQ(Tray->Tip, "Lexidrill. Question 0 of 30");
  EXPECT_EQ(StatusText(2), "Left 0");
}

TEST_F(FormMainTest, ADictionaryThatCannotGiveAFirstQuestionDoesNotLoopThroughExaminations) {
  // A dictionary made with the word "same" cannot give a first question. The start shows the
  // dictionary's message once and runs no examination; each new examination asked afterwards adds
  // exactly two prompts and no results.
  Settings.StartUpDict = MakeDict("same.lxd", 16, "same");
  TFormMain& w = Make();
  ASSERT_TRUE(w.Dict()->IsUsable());
  EXPECT_TRUE(Results.empty());
  EXPECT_EQ(Exam().Counters().Questions, 0);
  EXPECT_TRUE(QuestionPanel()->text().isEmpty());
  ASSERT_FALSE(Prompts.Shown.empty());
  EXPECT_EQ(Prompts.Texts().back(), "There is no more words in dictonary");
  const size_t shown = Prompts.Shown.size();
  Trigger("mnNewPlay");
  EXPECT_EQ(Prompts.Shown.size(), shown + 2);  // the dictionary's reason and ours, once each
  EXPECT_TRUE(Results.empty());
  Click(0);
  EXPECT_FALSE(Busy());
}

TEST_F(FormMainTest, FirstRunShowsTheAboutBoxAndAsksForTheDictionary) {
  // An ExecCount of 0 is a first run: the About box shows once, and the dictionary picked in the
  // chooser becomes the start-up one.
  Settings.ExecCount = 0;
  const std::string chosen = MakeDict("chosen.lxd", 16);
  SetChooseDictionaryFile([&](TFileDialog& D) {
    D.FileName = chosen;
    return true;
  });
  TFormMain& w = Make();
  EXPECT_EQ(Abouts, 1);
  EXPECT_EQ(Settings.StartUpDict, chosen);
  EXPECT_EQ(w.Dict()->FileName(), chosen);
}

TEST_F(FormMainTest, ASignalDuringTheStartStopsItBetweenItsStepsAndKeepsTheDictionary) {
  enum TMoment { mAboutBox, mChooser, mLoading, mLoadErrorBox };
  // Each moment runs on a freshly set-up fixture. SIGTERM is turned into a request to end from
  // outside, and the start must stop at its next step with no further dialog.
  for (TMoment moment : {mAboutBox, mChooser, mLoading, mLoadErrorBox}) {
    SCOPED_TRACE(moment);
    TearDown();
    SetUp();
    TEndSignals endSignals([] { ProgramEnd().Request(TProgramEnd::eaOutside); });
    bool sent = false;
    // The signal is sent only once per round and waits up to 2 s until the end request is seen.
    auto signal = [&] {
      if (sent) return;
      sent = true;
      std::raise(SIGTERM);
      ASSERT_TRUE(QTest::qWaitFor([] { return ProgramEnd().Requested(); }, 2000));
    };
    int chosen = 0;
    // The chooser counts its calls and answers cancel; only in the chooser round may it be
    // reached.
    SetChooseDictionaryFile([&](TFileDialog&) {
      ++chosen;
      if (moment == mChooser) signal();
      return false;
    });
    Settings.ExecCount = moment == mAboutBox || moment == mChooser ? 0 : 1;
    if (moment == mAboutBox) DuringAbout = signal;
    if (moment == mLoadErrorBox) {
      Settings.StartUpDict = (Dir / "missing.lxd").string();
      Prompts.WhileShown = signal;
    }
    if (moment == mLoading) {
      TProgressProcs& p = ProgressProcs();
      // Wraps the progress step so the signal comes while the dictionary is loading, then passes
      // the step on.
      p.ProgressStep = [&, step = p.ProgressStep](const std::string& T, int32_t Min, int32_t Max, int32_t Pos) {
        signal();
        step(T, Min, Max, Pos);
      };
    }
    TFormMain& w = Make();
    ASSERT_TRUE(sent);
    EXPECT_TRUE(ProgramEnd().Requested());
    EXPECT_EQ(chosen, moment == mChooser ? 1 : 0);  // nothing more is asked once the end is asked
    // Stopped before a dictionary was opened, the window has none and never stores a place, so
    // MainFormX stays 65535.
    if (moment == mAboutBox || moment == mChooser) {
      EXPECT_EQ(w.Dict(), nullptr);
      Window.reset();
      EXPECT_EQ(Settings.MainFormX, 65535);  // never placed: no place is stored
    }
    if (moment == mLoadErrorBox) {
      EXPECT_FALSE(w.Dict()->IsUsable());
    }
    if (moment == mLoading) {
      // The load ran to its end: what is saved at the end is the whole dictionary.
      ASSERT_TRUE(w.Dict()->IsUsable());
      EXPECT_EQ(w.Dict()->QuestionCount(), 20);
      Window.reset();
      EXPECT_EQ(TSmartDict(DictFile, false).QuestionCount(), 20);
    }
    // These callbacks capture this round's locals by reference, so they are cleared before those
    // go out of scope.
    DuringAbout = nullptr;
    Prompts.WhileShown = nullptr;
  }
}

TEST_F(FormMainTest, ConfigurationReappliesTheLooksAndRestartsWhenAsked) {
  MakeShown();
  Click(Correct());
  FinishEffect();
  // The options round changes the answer count and the key; with OptionsRestart set, a new
  // examination starts with 8 panels and the key is registered again, 'K' as 75.
  DuringOptions = [] {
    Settings.CurAnswersCount = 8;
    Settings.HotKeyVirtualKey = 'K';
  };
  OptionsRestart = true;
  Trigger("mnOptions");
  EXPECT_EQ(OptionRuns, 1);
  EXPECT_EQ(AnswerPanelCount(), 8);
  EXPECT_EQ(Exam().Counters().Questions, 1);
  EXPECT_EQ(Exam().Counters().Attempts, 0);
  EXPECT_EQ(Key->Calls.back(), "register 3 75");
  // A changed examination length restarts too, whatever the dialog says.
  OptionsRestart = false;
  // Changing MaxQCount restarts even when the dialog asks for no restart: question 1 with 12 left.
  DuringOptions = [] { Settings.MaxQCount = 12; };
  Click(Correct());
  FinishEffect();
  Trigger("mnOptions");
  EXPECT_EQ(Exam().Counters().Questions, 1);
  EXPECT_EQ(Exam().Counters().Left, 12);
}

TEST_F(FormMainTest, MenuOffAndStatusOffKeepTheAnswersFitting) {
  // With both menu and status bar off, the window is exactly the question frame plus 5 answer
  // panels and the 4-pixel border.
  Settings.MainMenuOff = true;
  Settings.StatusOff = true;
  TFormMain& w = MakeShown();
  EXPECT_FALSE(w.menuBar()->isVisible());
  EXPECT_EQ(AnswersFrame()->height(), AnswerPanelHeight(2) * 5 + 4);
  EXPECT_EQ(w.height(), QuestionPanelHeight(2) + AnswerPanelHeight(2) * 5 + 4);
  // The keys still work without the menu bar.
  QTest::keyClick(&w, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Settings.CurSizeY, 3);
}

}  // namespace

namespace {

TEST_F(FormMainTest, EscHidesToTheTrayAndF1OpensTheHelpUntilTheEnd) {
  // A help file is written in the test folder so F1 has contents to show.
  std::ofstream(Dir / "lexidrill.hlp") << "<html><body><h1>Contents</h1></body></html>";
  TFormMain& w = MakeShown();
  QTest::keyClick(&w, Qt::Key_F1);
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_TRUE(HelpWindow()->toPlainText().contains("Contents"));
  // The window must be active for Escape to reach it. Escape only hides it without a pause, and
  // after FormDestroy and pending events the help window is gone.
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.Tray().PauseRunning());
  w.FormDestroy();
  QApplication::processEvents();
  EXPECT_EQ(HelpWindow(), nullptr);
}

TEST_F(FormMainTest, TheContextMenuHoldsTheCommandsInOrder) {
  TFormMain& w = Make();
  QStringList names;
  // Separators and hidden actions are skipped, so only the commands shown are compared in order.
  for (QAction* a : ContextMenu()->actions())
    if (!a->isSeparator() && a->isVisible()) names << a->objectName();
  EXPECT_EQ(names, QStringList({"pmnOptions", "pmnNewPlay", "pmnNewDict", "pmnNewItem", "Createnewdictionary1",
                                "HelpTopics1", "pmnAbout"}));
  // Its twins run the same handlers.
  w.findChild<QAction*>("pmnAbout")->trigger();
  EXPECT_EQ(Abouts, 1);
}

struct TProgressCase {
  const char* Name;
  bool Silent;
};

class FormMainProgress : public FormMainTest, public ::testing::WithParamInterface<TProgressCase> {
 protected:
  // The command line is cleared and re-read after each case so the silent switch does not reach
  // later tests.
  void TearDown() override {
    FormMainTest::TearDown();
    SetCommandLineArguments({});
    ResetCommandLine();
  }
};

TEST_P(FormMainProgress, DictionaryOperationsReportThroughTheRightBracket) {
  // /ORBISK turns the progress reporting silent. The real procs are wrapped so begins, steps, ends
  // and quiet begins can be counted and still passed on.
  SetCommandLineArguments(GetParam().Silent ? std::vector<std::string>{"/ORBISK"} : std::vector<std::string>{});
  ResetCommandLine();
  InstallVisualProgress();
  std::vector<std::string> begun;
  int quiet = 0, ends = 0, hiddenSteps = 0, steps = 0;
  TProgressProcs& p = ProgressProcs();
  auto begin = p.BeginProgress;
  auto step = p.ProgressStep;
  auto end = p.EndProgress;
  p.BeginProgress = [&, begin](const std::string& Caption, int32_t Steps) {
    begun.push_back(Caption + " " + std::to_string(Steps));
    begin(Caption, Steps);
  };
  p.ProgressStep = [&, step](const std::string& Text, int32_t Min, int32_t Max, int32_t Position) {
    // Steps taken while the window is being built are not counted because Window is still empty
    // then.
    if (Window) {  // not while the window is made: it is not shown yet
      ++steps;
      if (!Window->isVisible()) ++hiddenSteps;
    }
    step(Text, Min, Max, Position);
  };
  p.EndProgress = [&, end] {
    ++ends;
    end();
  };
  auto quietBegin = p.QuietBegin;
  p.QuietBegin = [&, quietBegin](uint8_t Kind, const std::string& A, const std::string& B) {
    ++quiet;
    quietBegin(Kind, A, B);
  };
  const std::string other = MakeDict("other.lxd", 16);
  TFormMain& w = MakeShown();
  ChangeTo(other);
  EXPECT_TRUE(w.isVisible());
  w.FormDestroy();
  // Opening, changing and closing make three operations. Silent reporting uses three quiet begins
  // and no progress window. Otherwise each operation begins with its caption and step count and
  // ends once, and every counted step falls while the main window is hidden.
  if (GetParam().Silent) {
    EXPECT_TRUE(begun.empty());
    EXPECT_EQ(quiet, 3);
  } else {
    EXPECT_EQ(begun,
              (std::vector<std::string>{"Opening dictionary 1", "Changing dictionary 3", "Closing dictionary 2"}));
    EXPECT_EQ(quiet, 0);
    EXPECT_EQ(ends, 3);
    EXPECT_GT(steps, 0);
    EXPECT_EQ(hiddenSteps, steps);  // the window was out of sight behind every progress window
  }
}

// Two instances, named Window and Silent after TProgressCase::Name.
INSTANTIATE_TEST_SUITE_P(Modes, FormMainProgress,
                         ::testing::Values(TProgressCase{"Window", false}, TProgressCase{"Silent", true}),
                         [](const auto& I) { return std::string(I.param.Name); });

}  // namespace

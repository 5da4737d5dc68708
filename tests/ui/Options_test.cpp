// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Options.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "OptionsTestSupport.h"
#include "tests/support/FakePrompt.h"
#include "ui/BevelPanel.h"

namespace {

// Each test starts from default settings; the font, colour and sound fakes install themselves for
// the fixture's lifetime, and every dialog is given the fake file chooser.
class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSettings(); }

  // Each call builds a fresh dialog with a null third argument, and that dialog shows the Settings
  // as they are at that moment.
  std::unique_ptr<TOptions> Open() { return std::make_unique<TOptions>(nullptr, Files, nullptr); }
  // Looks a control up by object name; a missing one is recorded as a failure that names it.
  template <class T>
  static T* Find(TOptions& D, const char* Name) {
    T* w = D.findChild<T*>(Name);
    EXPECT_NE(w, nullptr) << Name;
    return w;
  }
  // Apply is the button named btSave.
  static bool ApplyEnabled(TOptions& D) { return Find<QPushButton>(D, "btSave")->isEnabled(); }
  // Column 0 of the sound grid holds each row's On or Off text.
  static QString SoundState(TOptions& D, int Row) { return Find<QTableWidget>(D, "sgSound")->item(Row, 0)->text(); }

  TFakePrompt Prompts;
  TFakeFileDialog Files;
  TFakeFontDialog Fonts;
  TFakeColorDialog Colors;
  TFakeSoundPlayer Sounds;
};

// Cancelling an untouched dialog must show no prompt, request no new examination and leave every
// setting unchanged, including the wrong-answer colour checked on its own.
TEST_F(OptionsTest, OpeningAndClosingWithoutChangesAsksNothingAndChangesNothing) {
  const TOptionsSnapshot before = SnapshotFromSettings(Settings);
  const uint32_t wrongText = Settings.CurEWAFColor;
  auto d = Open();
  EXPECT_FALSE(ApplyEnabled(*d));
  EXPECT_EQ(Find<QLineEdit>(*d, "edQCount")->text(), "30");
  EXPECT_EQ(Find<QLineEdit>(*d, "edHK")->text(), "Ctrl+Alt+Z");
  EXPECT_EQ(Find<QPushButton>(*d, "btOnOff")->text(), "Turn off");
  d->reject();
  EXPECT_TRUE(Prompts.Shown.empty());
  EXPECT_FALSE(d->NeedsNewExamination());
  EXPECT_TRUE(SameOptions(before, SnapshotFromSettings(Settings)));
  EXPECT_EQ(Settings.CurEWAFColor, wrongText);
}

// Both answers to the close prompt are tried from fresh settings: Cancel leaves the stored answer
// count at its default 5, Ok stores 7 and asks for a new examination.
TEST_F(OptionsTest, ClosingWithChangesAsksAndAppliesOnlyOnOk) {
  for (TDialogButton answer : {dbCancel, dbOk}) {
    SCOPED_TRACE(answer);
    ResetSettings();
    Prompts.Shown.clear();
    Prompts.Answers = {answer};
    auto d = Open();
    Find<QSpinBox>(*d, "UpDownACount")->setValue(7);
    EXPECT_TRUE(ApplyEnabled(*d));
    d->reject();
    ASSERT_EQ(Prompts.Texts(), std::vector<std::string>{"Would you like to apply changes?"});
    // The prompt offers exactly Ok and Cancel, compared as the OR of their flags.
    EXPECT_EQ(Prompts.Shown[0].Buttons, unsigned(dbOk | dbCancel));
    EXPECT_EQ(Settings.CurAnswersCount, answer == dbOk ? 7 : 5);
    EXPECT_EQ(d->NeedsNewExamination(), answer == dbOk);
  }
}

// Escape and close() must both raise the same single prompt; no answer is queued, and MainMenuOff
// is still false afterwards.
TEST_F(OptionsTest, EscapeAndTheCloseBoxAskToo) {
  for (bool escape : {true, false}) {
    SCOPED_TRACE(escape);
    Prompts.Shown.clear();
    auto d = Open();
    d->show();
    Find<QCheckBox>(*d, "cbMainMenuOff")->click();
    if (escape)
      QTest::keyClick(d.get(), Qt::Key_Escape);
    else
      d->close();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Prompts.Shown.size(), 1u);
    EXPECT_FALSE(Settings.MainMenuOff);
  }
}

// Apply tracks the difference between the controls and the stored settings, not whether anything
// was touched: putting the minimum back to its stored 3 disables it, and saving makes the two
// match again.
TEST_F(OptionsTest, ApplyIsEnabledExactlyWhileControlsDiffer) {
  auto d = Open();
  auto* min = Find<QSpinBox>(*d, "UpDownMin");
  min->setValue(4);
  EXPECT_TRUE(ApplyEnabled(*d));
  min->setValue(3);
  EXPECT_FALSE(ApplyEnabled(*d));
  Find<QCheckBox>(*d, "cbStatusOff")->click();
  EXPECT_TRUE(ApplyEnabled(*d));
  Find<QPushButton>(*d, "btSave")->click();
  EXPECT_FALSE(ApplyEnabled(*d));
  EXPECT_TRUE(Settings.StatusOff);
}

// Each control that shows one setting as it is: a change enables Apply,
// undoing it disables Apply again, Apply stores it, and the dialog opened
// afterwards shows it with nothing to apply.
TEST_F(OptionsTest, EverySettingOfItsOwnControlGoesBothWays) {
  // Value is chosen to differ from the default, which the ASSERT below checks, so every step of
  // the round trip can be seen.
  struct TCase {
    const char* Control;
    int Value;  // the up-down's value, or the check box's state
    std::function<int()> Stored;
  };
  const TCase cases[] = {
      {"cbInterval", 0, [] { return Settings.IntervalPresent; }},
      {"UpDownMin", 7, [] { return Settings.IntervalMin; }},
      {"UpDownSec", 20, [] { return Settings.IntervalSec; }},
      {"UpDownSerQCount", 9, [] { return Settings.IntervalQCount; }},
      {"UpDownACount", 6, [] { return Settings.CurAnswersCount; }},
      {"UpDownQCount", 100, [] { return Settings.MaxQCount; }},
      {"cbMainMenuOff", 1, [] { return Settings.MainMenuOff; }},
      {"cbStatusOff", 1, [] { return Settings.StatusOff; }},
      {"cbSoundON", 0, [] { return Settings.SoundON; }},
      {"cbHKEnabled", 0, [] { return Settings.HotKeyEnabled; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Control);
    ResetSettings();
    const int before = c.Stored();
    ASSERT_NE(before, c.Value);
    auto d = Open();
    auto* check = d->findChild<QCheckBox*>(c.Control);
    auto* upDown = d->findChild<QSpinBox*>(c.Control);
    ASSERT_TRUE(check || upDown);
    // One case list serves both kinds of control; whichever lookup found the control decides how a
    // value is set and read, a check box counting as 0 or 1.
    const auto set = [&](int V) { check ? check->setChecked(V != 0) : upDown->setValue(V); };
    const auto shown = [&](TOptions& D) {
      return check ? int(Find<QCheckBox>(D, c.Control)->isChecked()) : Find<QSpinBox>(D, c.Control)->value();
    };
    set(c.Value);
    EXPECT_TRUE(ApplyEnabled(*d));
    set(before);
    EXPECT_FALSE(ApplyEnabled(*d));
    set(c.Value);
    d->btSaveClick();
    EXPECT_EQ(c.Stored(), c.Value);
    EXPECT_FALSE(ApplyEnabled(*d));
    // The first dialog is gone before the second opens, so the reopened one can only show what
    // Apply stored.
    d.reset();
    auto again = Open();
    EXPECT_EQ(shown(*again), c.Value);
    EXPECT_FALSE(ApplyEnabled(*again));
  }
}

// A new examination is requested after an answer-count change even when Apply stored it before
// closing; a background colour change alone does not request one.
TEST_F(OptionsTest, AnswerCountForcesNewExaminationButColoursDoNot) {
  {
    auto d = Open();
    Find<QSpinBox>(*d, "UpDownACount")->setValue(8);
    d->btSaveClick();
    d->reject();
    EXPECT_TRUE(d->NeedsNewExamination());
    EXPECT_EQ(Settings.CurAnswersCount, 8);
  }
  {
    auto d = Open();
    d->SelectColorGroup(cgQuestion);
    Colors.Answer = QColor(0x10, 0x20, 0x30);
    d->btSetBackGroundClick();
    EXPECT_TRUE(ApplyEnabled(*d));
    d->btSaveClick();
    d->reject();
    EXPECT_FALSE(d->NeedsNewExamination());
    // QColor(0x10, 0x20, 0x30) is stored as 0x302010: red in the low byte, blue in the high byte.
    EXPECT_EQ(Settings.CurQBGColor, 0x302010u);
  }
}

// 75 is above the seconds box's top of 59, so the box shows 59; as that differs from the stored
// 75, Apply is on at once and saving writes 59.
TEST_F(OptionsTest, StoredSecondsAboveTheControlsRangeShowAndStoreItsMaximum) {
  Settings.IntervalSec = 75;
  auto d = Open();
  EXPECT_EQ(Find<QLineEdit>(*d, "edSec")->text(), "59");
  EXPECT_TRUE(ApplyEnabled(*d));
  d->btSaveClick();
  EXPECT_EQ(Settings.IntervalSec, 59);
}

// A font set for either the active or the correct answer gives both groups the same face, size and
// italic, while only the chosen group takes the new colour; after both rounds the shared size is
// the second round's 16.
TEST_F(OptionsTest, ActiveAndCorrectAnswerShareTheFontButKeepTheirColours) {
  Settings.CurECAFColor = 0x0000FF;  // red
  auto d = Open();
  for (int32_t chosen : {cgActiveAnswer, cgCorrectAnswer}) {
    SCOPED_TRACE(chosen);
    const int32_t twin = chosen == cgActiveAnswer ? cgCorrectAnswer : cgActiveAnswer;
    const TColor twinColor = d->PanelLook(twin).Font.Color;
    d->SelectColorGroup(chosen);
    QFont f("DejaVu Serif");
    f.setPointSize(chosen == cgActiveAnswer ? 14 : 16);
    f.setItalic(true);
    const QColor color = chosen == cgActiveAnswer ? QColor(0, 0x80, 0) : QColor(0, 0, 0xC0);
    Fonts.Answer = {f, color};
    d->btSetFontClick();
    for (int32_t g : {chosen, twin}) {
      EXPECT_EQ(d->PanelLook(g).Font.Name, "DejaVu Serif");
      EXPECT_EQ(d->PanelLook(g).Font.Size, f.pointSize());
      EXPECT_TRUE(d->PanelLook(g).Font.Italic);
    }
    // The chooser's colours come back in the same byte order: (0, 0x80, 0) as 0x008000 and (0, 0,
    // 0xC0) as 0xC00000.
    EXPECT_EQ(d->PanelLook(chosen).Font.Color, chosen == cgActiveAnswer ? 0x008000u : 0xC00000u);
    EXPECT_EQ(d->PanelLook(twin).Font.Color, twinColor);
  }
  d->btSaveClick();
  EXPECT_EQ(Settings.CurAHLFont.Name, "DejaVu Serif");
  // The active answer's colour from the first round, 0x008000, survives the second round's font
  // change.
  EXPECT_EQ(Settings.CurAHLFont.Size, 16);
  EXPECT_EQ(Settings.CurAHLFont.Height, -21);
  EXPECT_EQ(Settings.CurAHLFont.Color, 0x008000u);
  EXPECT_EQ(Settings.CurECAFColor, 0xC00000u);
}

// The chooser starts on the question panel's bold default face; the fake has no answer, so it
// reports cancel and Apply stays off.
TEST_F(OptionsTest, FontDialogStartsWithThePanelFontAndCancelChangesNothing) {
  auto d = Open();
  d->SelectColorGroup(cgQuestion);
  d->btSetFontClick();
  EXPECT_EQ(Fonts.Calls, 1);
  EXPECT_TRUE(Fonts.ShownFont.bold());
  EXPECT_EQ(Fonts.ShownFont.family(), "MS Sans Serif");
  EXPECT_FALSE(ApplyEnabled(*d));
}

// Any Apply rewrites derived colours: CurEWAFColor takes the colour of CurAIFont, and both answer
// backgrounds are overwritten with CurABGColor whatever they held.
TEST_F(OptionsTest, ApplyTakesEffectColoursFromThePanelsAndAnswerBackground) {
  Settings.CurAIBGColor = 0x111111;
  Settings.CurAHBGColor = 0x222222;
  auto d = Open();
  Find<QCheckBox>(*d, "cbMainMenuOff")->click();
  d->btSaveClick();
  EXPECT_EQ(Settings.CurEHAFColor, 0x80000008u);  // was blue
  EXPECT_EQ(Settings.CurEWAFColor, Settings.CurAIFont.Color);
  EXPECT_EQ(Settings.CurECAFColor, 0x00FFFFu);
  EXPECT_EQ(Settings.CurAIBGColor, Settings.CurABGColor);
  EXPECT_EQ(Settings.CurAHBGColor, Settings.CurABGColor);
  EXPECT_EQ(Settings.CurABGColor, 0xDCF1F8u);
}

// The modifier bits are Alt 1, Ctrl 2, Shift 4: Ctrl+Alt gives 3, Shift alone 4, all three 7; the
// text always lists Ctrl, Shift, Alt in that order.
TEST_F(OptionsTest, CallUpKeyTakesLettersWithModifiersInFixedOrder) {
  struct Case {
    int Key;
    bool Ctrl, Shift, Alt;
    const char* Text;
    int32_t Bits;
  };
  const Case cases[] = {{'K', true, true, true, "Ctrl+Shift+Alt+K", 7},
                        {'Z', true, false, true, "Ctrl+Alt+Z", 3},
                        {'Q', false, false, false, "Q", 0},
                        {'A', false, true, false, "Shift+A", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    ResetSettings();
    auto d = Open();
    EXPECT_TRUE(d->edHKKeyDown(c.Key, c.Ctrl, c.Shift, c.Alt));
    EXPECT_EQ(Find<QLineEdit>(*d, "edHK")->text(), c.Text);
    d->btSaveClick();
    EXPECT_EQ(Settings.HotKeyModifiers, c.Bits);
    EXPECT_EQ(Settings.HotKeyVirtualKey, c.Key);
  }
}

TEST_F(OptionsTest, CallUpKeyIgnoresEverythingButLetters) {
  auto d = Open();
  auto* edHK = Find<QLineEdit>(*d, "edHK");
  QTest::keyClick(edHK, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(edHK->text(), "Ctrl+Shift+Alt+K");
  // A digit with Ctrl and a function key are both ignored, leaving the earlier text; the 75 stored
  // below is the character code of K.
  QTest::keyClick(edHK, Qt::Key_5, Qt::ControlModifier);
  QTest::keyClick(edHK, Qt::Key_F1);
  EXPECT_EQ(edHK->text(), "Ctrl+Shift+Alt+K");
  d->btSaveClick();
  EXPECT_EQ(Settings.HotKeyModifiers, 7);
  EXPECT_EQ(Settings.HotKeyVirtualKey, 75);
}

TEST_F(OptionsTest, CallUpKeyTakesTheLettersOfThePageMnemonics) {
  auto d = Open();
  d->show();
  QApplication::setActiveWindow(d.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
  auto* pages = Find<QTabWidget>(*d, "pcOptions");
  pages->setCurrentIndex(2);
  auto* edHK = Find<QLineEdit>(*d, "edHK");
  edHK->setFocus();
  for (Qt::Key key : {Qt::Key_T, Qt::Key_S, Qt::Key_I}) {
    const QString letter = QKeySequence(key).toString();
    SCOPED_TRACE(letter.toStdString());
    QTest::keyClick(edHK, key, Qt::AltModifier);
    EXPECT_EQ(edHK->text(), "Alt+" + letter);
    EXPECT_EQ(pages->currentIndex(), 2);
    EXPECT_TRUE(edHK->hasFocus());
  }
  d->btSaveClick();
  EXPECT_EQ(Settings.HotKeyModifiers, 1);
  // The last key typed wins: Alt alone stores modifier bit 1 and the key I.
  EXPECT_EQ(Settings.HotKeyVirtualKey, 'I');
  // Elsewhere the mnemonics still choose their pages.
  Find<QCheckBox>(*d, "cbHKEnabled")->setFocus();
  QTest::keyClick(Find<QCheckBox>(*d, "cbHKEnabled"), Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(pages->currentIndex(), 0);
}

// A stored key code that is no letter leaves the field showing edHK, its object name; Apply is on,
// and saving clears the modifiers but keeps the key code.
TEST_F(OptionsTest, StoredKeyThatIsNoLetterIsNotShownAndApplyClearsOnlyTheModifiers) {
  Settings.HotKeyVirtualKey = 112;
  auto d = Open();
  EXPECT_EQ(Find<QLineEdit>(*d, "edHK")->text(), "edHK");
  EXPECT_TRUE(ApplyEnabled(*d));
  d->btSaveClick();
  EXPECT_EQ(Settings.HotKeyModifiers, 0);
  EXPECT_EQ(Settings.HotKeyVirtualKey, 112);
}

// Load defaults stores at once: the start-up dictionary, window position, run count, panel flag
// and import value are kept, while question count, size, export name and sound switches return to
// defaults; the controls follow, so Apply is off yet a new examination is requested.
TEST_F(OptionsTest, LoadDefaultsResetsEverythingButTheKeptValues) {
  Settings.StartUpDict = "/home/u/words.lxd";
  Settings.MainFormX = 12;
  Settings.MainFormY = 34;
  Settings.ExecCount = 9;
  Settings.NewQPanelMaximized = false;
  Settings.ImportValue = "kept";
  Settings.MaxQCount = 200;
  Settings.CurSizeX = 500;
  Settings.ExportFName = "mine.txt";
  Settings.Sounds[3].Enabled = false;
  auto d = Open();
  d->btDefaultClick();
  EXPECT_EQ(Settings.StartUpDict, "/home/u/words.lxd");
  EXPECT_EQ(Settings.MainFormX, 12);
  EXPECT_EQ(Settings.MainFormY, 34);
  EXPECT_EQ(Settings.ExecCount, 9);
  EXPECT_FALSE(Settings.NewQPanelMaximized);
  EXPECT_EQ(Settings.ImportValue, "kept");
  EXPECT_EQ(Settings.MaxQCount, 30);
  EXPECT_EQ(Settings.CurSizeX, 341);
  EXPECT_EQ(Settings.ExportFName, "export.txt");
  EXPECT_TRUE(Settings.Sounds[3].Enabled);
  EXPECT_EQ(Find<QLineEdit>(*d, "edQCount")->text(), "30");
  EXPECT_FALSE(ApplyEnabled(*d));
  d->reject();
  EXPECT_TRUE(Prompts.Shown.empty());
  EXPECT_TRUE(d->NeedsNewExamination());
}

// The blink box shows the selected group's count only; edits are kept per group across changes,
// the box is off and reads 0 for the question group, and Apply stores all three counts, the
// unedited help count at 3.
TEST_F(OptionsTest, BlinkCountsBelongToTheirGroupsAcrossGroupChanges) {
  auto d = Open();
  auto* blinks = Find<QSpinBox>(*d, "UpDownBlinks");
  d->SelectColorGroup(cgWrongAnswer);
  EXPECT_TRUE(blinks->isEnabled());
  EXPECT_EQ(blinks->value(), 2);
  blinks->setValue(4);
  d->SelectColorGroup(cgQuestion);
  EXPECT_FALSE(blinks->isEnabled());
  EXPECT_EQ(blinks->value(), 0);
  d->SelectColorGroup(cgCorrectAnswer);
  EXPECT_EQ(blinks->value(), 1);
  d->SelectColorGroup(cgWrongAnswer);
  EXPECT_EQ(blinks->value(), 4);
  d->btSaveClick();
  EXPECT_EQ(Settings.EftCorrACount, 1);
  EXPECT_EQ(Settings.EftIncorrACount, 4);
  EXPECT_EQ(Settings.EftHelpACount, 3);
}

// Clicking a panel selects its group in the combo box and draws that panel lowered inside and out
// with an arrow cursor; the other panels keep their own bevels and a pointing-hand cursor.
TEST_F(OptionsTest, PanelsSelectTheirGroupAndShowWhichIsCurrent) {
  auto d = Open();
  TBevelPanel* hint = d->Panel(cgHint);
  QTest::mouseClick(hint, Qt::LeftButton);
  EXPECT_EQ(d->ColorGroup(), cgHint);
  EXPECT_EQ(Find<QComboBox>(*d, "cbColorGroup")->currentText(), "Hint");
  EXPECT_EQ(hint->BevelOuter(), bvLowered);
  EXPECT_EQ(hint->BevelInner(), bvLowered);
  EXPECT_EQ(hint->cursor().shape(), Qt::ArrowCursor);
  d->RefreshPanelLook(cgAnswer);
  EXPECT_EQ(d->Panel(cgAnswer)->BevelOuter(), bvNone);
  EXPECT_EQ(d->Panel(cgAnswer)->BevelInner(), bvRaised);
  EXPECT_EQ(d->Panel(cgQuestion)->BevelOuter(), bvLowered);
  EXPECT_EQ(d->Panel(cgQuestion)->BevelInner(), bvRaised);
  EXPECT_EQ(d->Panel(cgQuestion)->cursor().shape(), Qt::PointingHandCursor);
}

// The on/off button names the action for the current row; a state text that is neither On nor Off
// turns On when switched; choosing a file plays it and turns the row on, while cancelling the
// chooser keeps the shown path, stored below the install folder.
TEST_F(OptionsTest, SoundRowsSwitchAndBrowse) {
  auto d = Open();
  auto* grid = Find<QTableWidget>(*d, "sgSound");
  auto* onOff = Find<QPushButton>(*d, "btOnOff");
  EXPECT_EQ(grid->item(0, 1)->text(), "Right answer");
  EXPECT_EQ(grid->item(0, 2)->text(), "<Lexidrill folder>Sound/lexidrillsnd0.wav");
  EXPECT_EQ(SoundState(*d, 4), "Off");
  grid->setCurrentCell(4, 1);
  EXPECT_EQ(onOff->text(), "Turn on");
  d->btOnOffClick();
  EXPECT_EQ(SoundState(*d, 4), "On");
  EXPECT_EQ(onOff->text(), "Turn off");
  EXPECT_TRUE(ApplyEnabled(*d));
  d->btOnOffClick();
  EXPECT_FALSE(ApplyEnabled(*d));

  grid->item(6, 0)->setText("maybe");
  grid->setCurrentCell(6, 1);
  d->btOnOffClick();
  EXPECT_EQ(SoundState(*d, 6), "On");

  grid->setCurrentCell(2, 1);
  d->btOnOffClick();  // off
  Files.Answer = "/home/u/ding.wav";
  d->btSelectClick();
  EXPECT_EQ(Sounds.Played, std::vector<std::string>{"/home/u/ding.wav"});
  EXPECT_EQ(SoundState(*d, 2), "On");
  EXPECT_EQ(grid->item(2, 2)->text(), "/home/u/ding.wav");
  Files.Answer.clear();
  grid->setCurrentCell(3, 1);
  d->btSelectClick();
  EXPECT_EQ(Files.Calls, 2);
  EXPECT_EQ(grid->item(3, 2)->text(), "<Lexidrill folder>Sound/lexidrillsnd3.wav");
  d->btSaveClick();
  EXPECT_EQ(Settings.Sounds[2].FileName, "/home/u/ding.wav");
  EXPECT_TRUE(Settings.Sounds[2].Enabled);
  EXPECT_EQ(Settings.Sounds[3].FileName, "/opt/lexidrill/Sound/lexidrillsnd3.wav");
}

// Play and a double-click both play the row's file even though the row and all sound are off, each
// with NoStop false.
TEST_F(OptionsTest, PlayIgnoresTheSwitches) {
  Settings.Sounds[4].Enabled = false;
  Settings.SoundON = false;
  auto d = Open();
  auto* grid = Find<QTableWidget>(*d, "sgSound");
  grid->setCurrentCell(4, 2);
  d->btPlayClick();
  emit grid->cellDoubleClicked(4, 2);
  EXPECT_EQ(Sounds.Played, std::vector<std::string>(2, "/opt/lexidrill/Sound/lexidrillsnd4.wav"));
  EXPECT_EQ(Sounds.NoStops, std::vector<bool>(2, false));
}

// Turning a switch on enables its controls; the three clicks together differ from the stored
// settings, so Apply turns on.
TEST_F(OptionsTest, SwitchesEnableTheirControls) {
  Settings.IntervalPresent = false;
  Settings.SoundON = false;
  Settings.HotKeyEnabled = false;
  auto d = Open();
  EXPECT_FALSE(Find<QSpinBox>(*d, "UpDownSerQCount")->isEnabled());
  EXPECT_FALSE(Find<QSpinBox>(*d, "UpDownSec")->isEnabled());
  EXPECT_FALSE(Find<QTableWidget>(*d, "sgSound")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(*d, "btPlay")->isEnabled());
  EXPECT_FALSE(Find<QLineEdit>(*d, "edHK")->isEnabled());
  EXPECT_FALSE(ApplyEnabled(*d));
  Find<QCheckBox>(*d, "cbInterval")->click();
  Find<QCheckBox>(*d, "cbSoundON")->click();
  Find<QCheckBox>(*d, "cbHKEnabled")->click();
  EXPECT_TRUE(Find<QSpinBox>(*d, "UpDownMin")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(*d, "btSelect")->isEnabled());
  EXPECT_TRUE(Find<QLineEdit>(*d, "edHK")->isEnabled());
  EXPECT_TRUE(ApplyEnabled(*d));
}

// By the time the first dialog is gone its page index is stored, without Apply, and the next
// dialog opens on that page.
TEST_F(OptionsTest, ActivePageIsRemembered) {
  {
    auto d = Open();
    EXPECT_EQ(Find<QTabWidget>(*d, "pcOptions")->currentIndex(), 0);
    Find<QTabWidget>(*d, "pcOptions")->setCurrentIndex(2);
  }
  EXPECT_EQ(Settings.OptionsPage, 2);
  auto d = Open();
  EXPECT_EQ(Find<QTabWidget>(*d, "pcOptions")->currentIndex(), 2);
  EXPECT_EQ(Find<QTabWidget>(*d, "pcOptions")->tabText(2), "  &Interface  ");
}

// Processing events after show lets the grid lay out before its geometry is read; every name must
// fit its column and lie inside the viewport, and the state column is 24 pixels wide.
TEST_F(OptionsTest, EverySoundRowShowsWholeWithoutScrolling) {
  auto d = Open();
  Find<QTabWidget>(*d, "pcOptions")->setCurrentIndex(1);
  d->show();
  QCoreApplication::processEvents();
  auto* grid = Find<QTableWidget>(*d, "sgSound");
  const QRect view = grid->viewport()->rect();
  const QFontMetrics metrics(grid->font());
  for (int r = 0; r < SoundCount; ++r) {
    SCOPED_TRACE(r);
    QTableWidgetItem* name = grid->item(r, 1);
    EXPECT_TRUE(view.contains(grid->visualItemRect(name)));
    EXPECT_LE(metrics.horizontalAdvance(name->text()), grid->columnWidth(1));
  }
  EXPECT_EQ(grid->columnWidth(0), 24);
}

// ShownFamily maps a face the machine lacks to an installed one and leaves an installed face
// alone; ChosenFamily keeps the stored name when the shown face is left as it was and takes any
// other face chosen.
TEST_F(OptionsTest, FontChooserShowsTheStandInOfAMissingFaceAndKeepsTheStoredName) {
  ASSERT_FALSE(QFontDatabase::hasFamily("MS Sans Serif"));
  const QString standIn = ShownFamily("MS Sans Serif");
  EXPECT_NE(standIn, "MS Sans Serif");
  EXPECT_TRUE(QFontDatabase::hasFamily(standIn));
  EXPECT_EQ(ShownFamily(standIn), standIn);
  EXPECT_EQ(ChosenFamily("MS Sans Serif", standIn), "MS Sans Serif");
  EXPECT_EQ(ChosenFamily("MS Sans Serif", "Another Face"), "Another Face");
  EXPECT_EQ(ChosenFamily(standIn, standIn), standIn);
}

// No show is needed: the dialog's geometry is already centred on the screen's available area to
// within 2 pixels.
TEST_F(OptionsTest, OpensInTheMiddleOfTheScreen) {
  auto d = Open();
  const QPoint middle = d->screen()->availableGeometry().center();
  EXPECT_LE((d->geometry().center() - middle).manhattanLength(), 2);
}

}  // namespace

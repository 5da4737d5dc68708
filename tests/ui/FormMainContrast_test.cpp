// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every panel state of the examination window under light and dark themes:
// with a colour from the theme its text and background contrast at least
// 4.5:1; two colours the settings fix both stay as they are. The colours are
// read from the panels themselves, as they paint.
#include <QStyle>
#include <QStyleFactory>
#include <iomanip>
#include <iostream>

#include "FormMainFixture.h"
#include "ui/WinColors.h"

namespace {

struct TTheme {
  std::string Name;
  QPalette Palette;
};

// A dark palette like the dark themes of the desktops, and the real ones where installed.
std::vector<TTheme> Themes() {
  QPalette dark(QColor(0xee, 0xee, 0xec), QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
  dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xec));
  std::vector<TTheme> themes{{"dark", dark}};
  for (const char* name : {"Fusion", "Adwaita", "Adwaita-Dark"})
    if (std::unique_ptr<QStyle> s{QStyleFactory::create(name)}) themes.push_back({name, s->standardPalette()});
  return themes;
}

struct TState {
  std::string Name;
  TPanel* Panel;
  uint32_t Text, Background;  // the stored values it shows
};

class FormMainContrastTest : public FormMainTest {
 protected:
  void TearDown() override {
    Window.reset();
    QApplication::setPalette(Saved);
    FormMainTest::TearDown();
  }

  // Walks the window through every panel state, checking each where it shows.
  void CheckEveryState(const std::string& Theme) {
    TFormMain& w = *Window;
    Trigger("mnOptions");  // the looks applied again
    const int correct = Correct(), wrong = Wrong(), other = Wrong(1);
    AnswerPanel(other)->setFocus();
    Check(Theme, {"question", QuestionPanel(), Settings.CurQFont.Color, Settings.CurQBGColor});
    for (int i = 0; i < 4; ++i)
      Check(Theme, {"status bar", StatusPanel(i), Settings.CurQFont.Color, Settings.CurQBGColor});
    Check(Theme, {"answer", AnswerPanel(wrong), Settings.CurAFont.Color, Settings.CurABGColor});
    Check(Theme, {"active answer", AnswerPanel(other), Settings.CurAHLFont.Color, Settings.CurAHLBGColor});
    Click(wrong);
    Check(Theme, {"wrong blink", AnswerPanel(wrong), Settings.CurEWAFColor, Settings.CurEWABColor});
    Check(Theme, {"wrong blink", QuestionPanel(), Settings.CurEWAFColor, Settings.CurEWABColor});
    FinishEffect();
    Check(Theme, {"chosen answer", AnswerPanel(wrong), Settings.CurAIFont.Color, Settings.CurAIBGColor});
    ClickQuestion();
    Check(Theme, {"hint blink", AnswerPanel(correct), Settings.CurEHAFColor, Settings.CurEHABColor});
    Check(Theme, {"hint blink", QuestionPanel(), Settings.CurEHAFColor, Settings.CurEHABColor});
    w.TimerMakingEffectsTimer();  // the "off" step shows the hinted look
    Check(Theme, {"hinted answer", AnswerPanel(correct), Settings.CurAHFont.Color, Settings.CurAHBGColor});
    Check(Theme, {"question", QuestionPanel(), Settings.CurQFont.Color, Settings.CurQBGColor});
    FinishEffect();
    const int right = Correct();
    Click(right);
    Check(Theme, {"right blink", AnswerPanel(right), Settings.CurECAFColor, Settings.CurECABColor});
    Check(Theme, {"right blink", QuestionPanel(), Settings.CurECAFColor, Settings.CurECABColor});
    FinishEffect();
  }

  void Check(const std::string& Theme, const TState& S) {
    SCOPED_TRACE(Theme + ", " + S.Name);
    const QColor text = S.Panel->FontColor(), back = S.Panel->Background();
    const double contrast = ContrastRatio(text, back);
    std::cout << std::left << std::setw(14) << Theme << std::setw(15) << S.Name << text.name().toStdString() << " on "
              << back.name().toStdString() << std::fixed << std::setprecision(2) << " " << std::setw(7) << contrast
              << (IsSystemColor(S.Text) || IsSystemColor(S.Background) ? "theme" : "fixed") << "\n";
    if (IsSystemColor(S.Text) || IsSystemColor(S.Background)) {
      EXPECT_GE(contrast, MinimumContrast);
    } else {
      EXPECT_EQ(text, WinColor(S.Text));
      EXPECT_EQ(back, WinColor(S.Background));
    }
    // A fixed side is never changed where it reads.
    if (!IsSystemColor(S.Background) && contrast >= MinimumContrast) {
      EXPECT_EQ(back, WinColor(S.Background));
    }
  }

  QPalette Saved = QApplication::palette();
};

TEST_F(FormMainContrastTest, EveryPanelStateReadsOnLightAndDarkThemesWithTheDefaultSettings) {
  Settings.CurSizeX = 341;
  MakeShown();
  for (const TTheme& t : Themes()) {
    QApplication::setPalette(t.Palette);
    CheckEveryState(t.Name);
  }
}

TEST_F(FormMainContrastTest, BlinkTextColoursTheConfigurationDialogTakesFromTheFontsReadToo) {
  // Applying the dialog with the defaults makes the hint and wrong blinks' text the fonts' window text.
  Settings.CurEHAFColor = Settings.CurAHFont.Color;
  Settings.CurEWAFColor = Settings.CurAIFont.Color;
  MakeShown();
  for (const TTheme& t : Themes()) {
    QApplication::setPalette(t.Palette);
    CheckEveryState(t.Name);
  }
}

TEST_F(FormMainContrastTest, ColoursAUserChoseAreKept) {
  Settings.CurABGColor = 0x400000;  // a dark blue the user chose
  Settings.CurQFont.Color = 0x0000C0;
  Settings.CurQBGColor = 0xE0E0E0;
  MakeShown();
  for (const TTheme& t : Themes()) {
    SCOPED_TRACE(t.Name);
    QApplication::setPalette(t.Palette);
    Trigger("mnOptions");  // the looks applied again
    TPanel* answer = AnswerPanel(Wrong());
    EXPECT_EQ(answer->Background(), WinColor(0x400000));
    EXPECT_GE(ContrastRatio(answer->FontColor(), answer->Background()), MinimumContrast);
    EXPECT_EQ(QuestionPanel()->FontColor(), WinColor(0x0000C0));
    EXPECT_EQ(QuestionPanel()->Background(), WinColor(0xE0E0E0));
  }
}

TEST_F(FormMainContrastTest, WhereTheThemesTextReadsThePanelsKeepIt) {
  Settings.CurABGColor = 0x202020;  // dark answers: the dark theme's light text reads on them
  MakeShown();
  for (const TTheme& t : Themes()) {
    SCOPED_TRACE(t.Name);
    QApplication::setPalette(t.Palette);
    Trigger("mnOptions");  // the looks applied again
    const QColor theme = t.Palette.color(QPalette::Active, QPalette::WindowText);
    const QColor answer = AnswerPanel(Wrong())->FontColor();
    if (ContrastRatio(theme, WinColor(0x202020)) >= MinimumContrast)
      EXPECT_EQ(answer, theme);
    else
      EXPECT_EQ(answer, QColor(Qt::white));
    // The light panels of the defaults keep a light theme's own text.
    if (theme.lightness() < 128) {
      EXPECT_EQ(QuestionPanel()->FontColor(), theme);
    }
  }
}

}  // namespace

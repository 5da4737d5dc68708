// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WinColors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

namespace {

// Sets the application palette for the scope of a test.
class TPaletteScope {
 public:
  explicit TPaletteScope(const QPalette& P) : FOld(QApplication::palette()) { QApplication::setPalette(P); }
  ~TPaletteScope() { QApplication::setPalette(FOld); }

 private:
  QPalette FOld;
};

QPalette Palette(const QColor& Window, const QColor& Text) {
  QPalette p(Text, Window);
  p.setColor(QPalette::WindowText, Text);
  p.setColor(QPalette::Text, Text);
  return p;
}

TEST(WinColors, ContrastRatioIsTheOneOfWcag) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);  // the lightest AA grey
  EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
  EXPECT_NEAR(ContrastRatio(QColor(0, 0, 255), Qt::white), 8.59, 0.01);
  EXPECT_NEAR(ContrastRatio(QColor(255, 0, 0), Qt::white), 4.0, 0.01);
}

TEST(WinColors, StoredValuesAreBgrAndSystemColoursComeFromThePalette) {
  TPaletteScope dark(Palette(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec)));
  EXPECT_EQ(WinColor(0x00FFFF), QColor(255, 255, 0));  // yellow
  EXPECT_EQ(WinColor(0xFF0000), QColor(0, 0, 255));    // blue
  EXPECT_EQ(WinColor(0x80000008), QColor(0xee, 0xee, 0xec));
  EXPECT_EQ(WinColor(0x80000004), QColor(0x35, 0x35, 0x35));
}

TEST(WinColors, APairGivesWayOnlyOnTheThemesSideAndOnlyWhereItWouldNotRead) {
  const QColor darkWindow(0x35, 0x35, 0x35), lightText(0xee, 0xee, 0xec);
  TPaletteScope dark(Palette(darkWindow, lightText));
  struct TCase {
    uint32_t Text, Background;
    QColor WantText, WantBackground;
  } cases[] = {
      // The theme's light text on a fixed light panel: black instead.
      {0x80000008, 0xDCF1F8, Qt::black, WinColor(0xDCF1F8)},
      // The theme's light text on a fixed dark panel reads: kept.
      {0x80000008, 0x400000, lightText, WinColor(0x400000)},
      // A fixed navy text on the theme's dark window: the window gives way to white.
      {0x800000, 0x80000004, WinColor(0x800000), Qt::white},
      // A fixed yellow text on the theme's dark window reads: kept.
      {0x00FFFF, 0x80000004, QColor(255, 255, 0), darkWindow},
      // Both fixed: kept, however poorly they read (yellow on green).
      {0x00FFFF, 0x15B50D, QColor(255, 255, 0), WinColor(0x15B50D)},
      // Both the theme's and reading: kept.
      {0x80000008, 0x80000004, lightText, darkWindow},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.Text << " on " << c.Background);
    const TColorPair p = WinColorPair(c.Text, c.Background);
    EXPECT_EQ(p.Text, c.WantText);
    EXPECT_EQ(p.Background, c.WantBackground);
  }
}

TEST(WinColors, ATextFromTheThemeReadsOnEveryBackground) {
  for (const QColor& text :
       {QColor(Qt::black), QColor(Qt::white), QColor(0x77, 0x77, 0x77), QColor(0xee, 0xee, 0xec)}) {
    TPaletteScope theme(Palette(QColor(0x80, 0x80, 0x80), text));
    for (int grey = 0; grey < 256; grey += 5)
      for (uint32_t back : {uint32_t(grey * 0x010101u), uint32_t(grey), uint32_t(grey << 8), uint32_t(grey << 16)}) {
        const TColorPair p = WinColorPair(0x80000008, back);
        EXPECT_GE(ContrastRatio(p.Text, p.Background), MinimumContrast) << std::hex << back;
        const TColorPair q = WinColorPair(back, 0x80000005);
        EXPECT_GE(ContrastRatio(q.Text, q.Background), MinimumContrast) << std::hex << back;
      }
  }
}

}  // namespace

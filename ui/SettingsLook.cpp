// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SettingsLook.h"

#include <QPalette>
#include <QWidget>
#include <cstdlib>

#include "ui/WinColors.h"

// A positive Size is used as a point size; otherwise a non-zero Height is used as a pixel size by
// its absolute value, so a stored -13 gives 13 pixels. With both zero the face keeps its default
// size.
QFont QFontOf(const TFontRecord& Font) {
  QFont f(QString::fromStdString(Font.Name));
  if (Font.Size > 0)
    f.setPointSize(Font.Size);
  else if (Font.Height != 0)
    f.setPixelSize(std::abs(Font.Height));
  f.setBold(Font.Bold);
  f.setItalic(Font.Italic);
  f.setUnderline(Font.Underline);
  f.setStrikeOut(Font.StrikeOut);
  return f;
}

QColor FontColorOf(const TFontRecord& Font) { return WinColor(Font.Color); }

void SetPanelLook(QWidget* W, const TFontRecord& Font, uint32_t Background) {
  W->setFont(QFontOf(Font));
  SetColorPair(W, QPalette::WindowText, Font.Color, QPalette::Window, Background);
}

void SetColorPair(QWidget* W, QPalette::ColorRole TextRole, uint32_t Text, QPalette::ColorRole BackgroundRole,
                  uint32_t Background) {
  const TColorPair c = WinColorPair(Text, Background);
  QPalette p = W->palette();
  p.setColor(TextRole, c.Text);
  p.setColor(BackgroundRole, c.Background);
  W->setPalette(p);
  W->setAutoFillBackground(true);
}

// Red fills the low byte, green the next and blue the third: red 255, green 128, blue 0 gives
// 0x0080FF.
uint32_t ColorValueOf(const QColor& Chosen, uint32_t Was) {
  if (WinColor(Was).rgb() == Chosen.rgb()) return Was;
  return static_cast<uint32_t>(Chosen.red()) | static_cast<uint32_t>(Chosen.green()) << 8 |
         static_cast<uint32_t>(Chosen.blue()) << 16;
}

void TakeQFont(const QFont& Chosen, TFontRecord& Font) {
  Font.Name = Chosen.family().toStdString();
  // A font set in pixels has pointSize() -1, so it keeps the old size and height.
  const int size = Chosen.pointSize() > 0 ? Chosen.pointSize() : Font.Size;
  if (size != Font.Size) {
    Font.Size = size;
    // Points become pixels at 96 per inch, rounded by adding half of 72: 10 points gives (960 +
    // 36) / 72 = 13, stored negative. QFontOf reads it back by its absolute value.
    Font.Height = -((size * 96 + 36) / 72);
  }
  Font.Bold = Chosen.bold();
  Font.Italic = Chosen.italic();
  Font.Underline = Chosen.underline();
  Font.StrikeOut = Chosen.strikeOut();
}

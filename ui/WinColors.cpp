// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WinColors.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace {

struct TSystemColor {
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

// The system colour indexes 0..30 onto palette roles.
//
// How a system colour resolves: to its role in the application palette, so
// every window follows the desktop's theme. Alone (WinColor) that is all.
// With the colour it is paired with (WinColorPair: a panel's font colour and
// background, a blink's two colours, a cell's text and fill) the pair must
// read: when the two contrast less than MinimumContrast (4.5:1, WCAG AA), a
// system text colour gives way to black or white, whichever contrasts more
// with the background; when only the background is a system colour, it gives
// way to black or white, whichever contrasts more with the text. Black or
// white always reaches 4.5:1 against any colour. So the defaults, which put
// the theme's window text on fixed light panels, read on a dark theme too
// (dark text there), and keep the theme's own text where it reads. Two
// colours that are both fixed (the defaults both sides of which the program
// sets, and colours a user chose, which are stored as plain values) stay
// exactly as they are.
constexpr TSystemColor SystemColors[] = {
    {QPalette::Active, QPalette::Button},           // 0 scroll bar
    {QPalette::Active, QPalette::Dark},             // 1 desktop
    {QPalette::Active, QPalette::Highlight},        // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},      // 3 inactive caption
    {QPalette::Active, QPalette::Window},           // 4 menu
    {QPalette::Active, QPalette::Base},             // 5 window
    {QPalette::Active, QPalette::Shadow},           // 6 window frame
    {QPalette::Active, QPalette::WindowText},       // 7 menu text
    {QPalette::Active, QPalette::WindowText},       // 8 window text
    {QPalette::Active, QPalette::HighlightedText},  // 9 caption text
    {QPalette::Active, QPalette::Window},           // 10 active border
    {QPalette::Inactive, QPalette::Window},         // 11 inactive border
    {QPalette::Active, QPalette::Dark},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},        // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},  // 14 highlight text
    {QPalette::Active, QPalette::Button},           // 15 button face
    {QPalette::Active, QPalette::Mid},              // 16 button shadow
    {QPalette::Disabled, QPalette::Text},           // 17 grey text
    {QPalette::Active, QPalette::ButtonText},       // 18 button text
    {QPalette::Inactive, QPalette::WindowText},     // 19 inactive caption text
    {QPalette::Active, QPalette::Light},            // 20 button highlight
    {QPalette::Active, QPalette::Shadow},           // 21 dark shadow
    {QPalette::Active, QPalette::Midlight},         // 22 light
    {QPalette::Active, QPalette::ToolTipText},      // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},      // 24 info background
    {QPalette::Active, QPalette::Window},           // 25 (unused)
    {QPalette::Active, QPalette::Link},             // 26 hot light
    {QPalette::Active, QPalette::Highlight},        // 27 gradient active caption
    {QPalette::Inactive, QPalette::Highlight},      // 28 gradient inactive caption
    {QPalette::Active, QPalette::Highlight},        // 29 menu highlight
    {QPalette::Active, QPalette::Window},           // 30 menu bar
};

}  // namespace

namespace {

// Relative luminance (WCAG 2) of a colour in sRGB.
double Luminance(const QColor& C) {
  auto linear = [](int Channel) {
    const double c = Channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(C.red()) + 0.7152 * linear(C.green()) + 0.0722 * linear(C.blue());
}

// Black or white, whichever contrasts more with Other.
QColor ReadableOn(const QColor& Other) {
  const QColor black(0, 0, 0), white(255, 255, 255);
  return ContrastRatio(black, Other) >= ContrastRatio(white, Other) ? black : white;
}

}  // namespace

double ContrastRatio(const QColor& A, const QColor& B) {
  const double a = Luminance(A), b = Luminance(B);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TColorPair WinColorPair(uint32_t Text, uint32_t Background) {
  TColorPair p{WinColor(Text), WinColor(Background)};
  if (ContrastRatio(p.Text, p.Background) >= MinimumContrast) return p;
  if (IsSystemColor(Text))
    p.Text = ReadableOn(p.Background);
  else if (IsSystemColor(Background))
    p.Background = ReadableOn(p.Text);
  return p;
}

QColor WinColor(uint32_t Value) {
  if (IsSystemColor(Value)) {
    const uint32_t n = Value & 0x7FFFFFFFu;
    const QPalette p = QApplication::palette();
    if (n < std::size(SystemColors)) return p.color(SystemColors[n].Group, SystemColors[n].Role);
    return p.color(QPalette::WindowText);
  }
  return QColor(static_cast<int>(Value & 0xFF), static_cast<int>((Value >> 8) & 0xFF),
                static_cast<int>((Value >> 16) & 0xFF));
}

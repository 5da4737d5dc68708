// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the settings store them: 0x00BBGGRR (red in the low byte), or
// 0x80000000 + n for system colour n, taken from the application palette
// (the desktop's theme). A text colour and the background it is drawn on are
// resolved together (WinColorPair), so that a side taken from the theme
// stays readable on the other side on a light and on a dark theme alike.

#include <QColor>
#include <cstdint>

QColor WinColor(uint32_t Value);

inline bool IsSystemColor(uint32_t Value) { return (Value & 0x80000000u) != 0; }

struct TColorPair {
  QColor Text;
  QColor Background;
};
TColorPair WinColorPair(uint32_t Text, uint32_t Background);

// The least contrast a text colour from the theme keeps to its background.
inline constexpr double MinimumContrast = 4.5;
// The contrast ratio of two colours as WCAG 2 defines it, 1 to 21.
double ContrastRatio(const QColor& A, const QColor& B);

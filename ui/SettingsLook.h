// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts and colours as the settings hold them, turned into Qt looks and back.

#include <QColor>
#include <QFont>
#include <cstdint>

#include "settings/Settings.h"

class QWidget;

QFont QFontOf(const TFontRecord& Font);
#include <QPalette>

QColor FontColorOf(const TFontRecord& Font);
// Font, text colour and background of W, the same in every colour group; the
// two colours resolved together (WinColorPair), so they read on any theme.
void SetPanelLook(QWidget* W, const TFontRecord& Font, uint32_t Background);
// Text on Background (stored colour values) into two roles of W's palette,
// resolved together; the background is filled.
void SetColorPair(QWidget* W, QPalette::ColorRole TextRole, uint32_t Text, QPalette::ColorRole BackgroundRole,
                  uint32_t Background);

// The stored value of Chosen. Was stays when it already shows that colour, so
// a system colour is not frozen into the colour it has today.
uint32_t ColorValueOf(const QColor& Chosen, uint32_t Was);
// Takes face, point size and styles of Chosen into Font. The height follows
// the point size (at 96 dots per inch) when the size changed; the character
// set is kept.
void TakeQFont(const QFont& Chosen, TFontRecord& Font);

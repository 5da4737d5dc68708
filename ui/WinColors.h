// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the settings store them: 0x00BBGGRR (red in the low byte), or
// 0x80000000 + n for system colour n, taken from the application palette.

#include <QColor>
#include <cstdint>

QColor WinColor(uint32_t Value);

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the dialogs and the main window let a user choose, for the settings
// that the load check does not cover. A hand-edited value beyond them (a
// window far wider than the screen, blink counts in the thousands that
// ignore every answer for hours) would make the program unusable;
// KeepSettingsUsable brings such values back within.

#include "settings/Settings.h"

struct TSettingRange {
  int Min, Max;
};

// The up-downs of the configuration dialog.
constexpr TSettingRange QuestionCountRange{10, 1000};  // MaxQCount
constexpr TSettingRange AnswerCountRange{3, 16};       // CurAnswersCount
constexpr TSettingRange UnitCountRange{1, 99};         // IntervalQCount
constexpr TSettingRange PauseMinutesRange{0, 99};      // IntervalMin
constexpr TSettingRange PauseSecondsRange{0, 59};      // IntervalSec
// Every blink count, EftCorrACountPlus too, which no dialog shows.
constexpr TSettingRange BlinkCountRange{0, 5};

// The narrowest main window (CurSizeX).
constexpr int MinFormWidth = 237;

// Brings the blink counts into BlinkCountRange and CurSizeX into
// MinFormWidth .. ScreenWidth (the free width of the screen the window opens
// on; 0 when unknown, which leaves the upper end open). Values already
// within stay as they are.
void KeepSettingsUsable(TSettings& S, int ScreenWidth);

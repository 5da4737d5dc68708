// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLimits.h"

#include <algorithm>
#include <cstdint>

namespace {

// The value is widened to int before clamping, so bounds such as INT16_MAX are compared without
// wrapping, and the result always fits back into 16 bits; a stored blink count of 3000 becomes 5.
void Clamp(std::int16_t& Value, int Min, int Max) {
  Value = static_cast<std::int16_t>(std::clamp<int>(Value, Min, Max));
}

}  // namespace

void KeepSettingsUsable(TSettings& S, int ScreenWidth) {
  for (std::int16_t* blinks : {&S.EftCorrACount, &S.EftIncorrACount, &S.EftHelpACount, &S.EftCorrACountPlus})
    Clamp(*blinks, BlinkCountRange.Min, BlinkCountRange.Max);
  // An unknown width (0 or less) leaves only INT16_MAX as the top. A screen narrower than
  // MinFormWidth still gives 237 as the top, so std::clamp always gets Min <= Max: a width of 200
  // yields 237.
  Clamp(S.CurSizeX, MinFormWidth, ScreenWidth > 0 ? std::max(ScreenWidth, MinFormWidth) : INT16_MAX);
}

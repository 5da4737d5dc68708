// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsLimits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

// One case: a short field of TSettings reached through a member pointer, the value put there, the
// screen width handed to KeepSettingsUsable, and the value the field must hold afterwards.
struct TLimitCase {
  const char* Name;
  std::int16_t TSettings::*Field;
  std::int16_t Stored;
  int ScreenWidth;
  std::int16_t Kept;
};

// Lets gtest print a failing case by its name instead of the raw contents of the struct, which
// holds a member pointer.
void PrintTo(const TLimitCase& C, std::ostream* Out) { *Out << C.Name; }

class KeepSettingsUsableTest : public ::testing::TestWithParam<TLimitCase> {};

// Only the chosen field differs from a default record, so comparing all five limited fields with a
// default record that holds Kept shows the call moved nothing else.
TEST_P(KeepSettingsUsableTest, BringsTheValueWithinWhatTheDialogsAllow) {
  const TLimitCase& c = GetParam();
  TSettings s;
  s.*c.Field = c.Stored;
  KeepSettingsUsable(s, c.ScreenWidth);
  EXPECT_EQ(s.*c.Field, c.Kept);
  // Nothing else moves.
  TSettings expected;
  expected.*c.Field = c.Kept;
  EXPECT_EQ(s.EftCorrACount, expected.EftCorrACount);
  EXPECT_EQ(s.EftIncorrACount, expected.EftIncorrACount);
  EXPECT_EQ(s.EftHelpACount, expected.EftHelpACount);
  EXPECT_EQ(s.EftCorrACountPlus, expected.EftCorrACountPlus);
  EXPECT_EQ(s.CurSizeX, expected.CurSizeX);
}

// Blink counts end up between 0 and 5 (5000 gives 5, -4 gives 0). The width is held between
// MinFormWidth and the screen width, the floor winning on a 200-pixel screen, and a screen width
// of 0 leaves 30000 as it is. Each Name becomes the test's suffix, so names must stay unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeepSettingsUsableTest,
    ::testing::Values(TLimitCase{"RightBlinksInTheThousands", &TSettings::EftCorrACount, 5000, 1280, 5},
                      TLimitCase{"WrongBlinksAtTheLimit", &TSettings::EftIncorrACount, 32767, 1280, 5},
                      TLimitCase{"HintBlinksNegative", &TSettings::EftHelpACount, -4, 1280, 0},
                      TLimitCase{"BonusBlinks", &TSettings::EftCorrACountPlus, 900, 1280, 5},
                      TLimitCase{"BlinksWithinStay", &TSettings::EftIncorrACount, 4, 1280, 4},
                      TLimitCase{"NoBlinksStays", &TSettings::EftCorrACount, 0, 1280, 0},
                      TLimitCase{"WindowWiderThanTheScreen", &TSettings::CurSizeX, 30000, 1280, 1280},
                      TLimitCase{"WindowNarrowerThanTheFloor", &TSettings::CurSizeX, 12, 1280, MinFormWidth},
                      TLimitCase{"WindowNegative", &TSettings::CurSizeX, -500, 1280, MinFormWidth},
                      TLimitCase{"WindowWithinStays", &TSettings::CurSizeX, 900, 1280, 900},
                      TLimitCase{"ScreenNarrowerThanTheFloor", &TSettings::CurSizeX, 900, 200, MinFormWidth},
                      TLimitCase{"ScreenUnknown", &TSettings::CurSizeX, 30000, 0, 30000}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace

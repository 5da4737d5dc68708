// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/UnitRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One finished blink effect: R right, W wrong, H hint; L a right answer whose
// attempts equal MaxQCount (the examination's last possible attempt).
TAfterEffectInput Effect(char Code) {
  // Every effect has an interval and questions left, so only Kind and Attempts change from one
  // code to the next; 7 attempts stays below the MaxQCount of 30, so only 'L' reaches the last
  // possible attempt.
  TAfterEffectInput in;
  in.IntervalPresent = true;
  in.HasQuestionsLeft = true;
  in.MaxQCount = 30;
  in.Attempts = Code == 'L' ? 30 : 7;
  // Any code that is neither 'W' nor 'H' is a right answer, 'L' included.
  in.Kind = Code == 'W' ? ekWrong : Code == 'H' ? ekHint : ekRight;
  return in;
}

struct TSequenceCase {
  const char* Name;
  std::string Effects;
  int32_t IntervalQCount;
  // One character per effect, in the same order as Effects.
  std::string Expected;  // per effect: . nothing, n next question, P pause
  // The unit counter's value after the whole sequence, so a count left below the unit is checked
  // as well.
  int32_t UnitCountAfter;
};

class UnitSequence : public ::testing::TestWithParam<TSequenceCase> {};

TEST_P(UnitSequence, PausesAfterAUnitOfRightAnswers) {
  const TSequenceCase& c = GetParam();
  // One counter runs through the whole sequence; UnitStepAfterEffect reads and updates it by
  // reference, so each step sees the count the steps before it left.
  int32_t unit = 0;
  std::string got;
  for (char e : c.Effects) {
    // For "FiveRight" with a unit of 5, the counter goes 1 to 4 with usNextQuestion, then the
    // fifth right answer gives usStartPause and the counter returns to 0.
    switch (UnitStepAfterEffect(Effect(e), unit, c.IntervalQCount)) {
      case usNothing: got += '.'; break;
      case usNextQuestion: got += 'n'; break;
      case usStartPause: got += 'P'; break;
    }
  }
  EXPECT_EQ(got, c.Expected);
  EXPECT_EQ(unit, c.UnitCountAfter);
}

// In "LastAttemptAsFifth" the four right answers bring the count to 4, and the 'L' effect gives
// only 'n' and leaves it at 4. In "UnitOfOne" each right answer pauses alone, while the hint moves
// on without counting. A unit of 0 behaves like a unit of 1.
INSTANTIATE_TEST_SUITE_P(Units, UnitSequence,
                         ::testing::Values(TSequenceCase{"FiveRight", "RRRRR", 5, "nnnnP", 0},
                                           TSequenceCase{"WrongAndHintsDoNotCount", "WRHRWWRHHRWR", 5, ".nnn..nnnn.P",
                                                         0},
                                           TSequenceCase{"UnitsRepeat", "RRRRRRRRRRR", 5, "nnnnPnnnnPn", 1},
                                           TSequenceCase{"UnitOfOne", "RWRH", 1, "P.Pn", 0},
                                           TSequenceCase{"LastAttemptNeitherCountsNorPauses", "RRRRLR", 5, "nnnnnP", 0},
                                           TSequenceCase{"LastAttemptAsFifth", "RRRRL", 5, "nnnnn", 4},
                                           TSequenceCase{"UnitBelowOneActsAsOne", "RR", 0, "PP", 0}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(UnitRules, WithoutUnitsOrQuestionsRightAnswersNeverCount) {
  for (bool units : {false, true}) {
    TAfterEffectInput in = Effect('R');
    in.IntervalPresent = units;
    // The loop covers both ways a right answer goes uncounted: no interval with questions left,
    // and an interval with none left. Either way the counter stays at 4.
    in.HasQuestionsLeft = !units;
    int32_t unit = 4;
    EXPECT_EQ(UnitStepAfterEffect(in, unit, 5), usNextQuestion);
    EXPECT_EQ(unit, 4);
  }
}

TEST(UnitRules, CountAboveALoweredUnitPausesAtOnce) {
  // A count of 7 is already above a unit of 3, so the next right answer pauses at once and resets
  // the count, rather than waiting for an exact match.
  int32_t unit = 7;
  EXPECT_EQ(UnitStepAfterEffect(Effect('R'), unit, 3), usStartPause);
  EXPECT_EQ(unit, 0);
}

struct TPauseCase {
  int32_t Min, Sec;
  int64_t Ms;
};

TEST(UnitRules, PauseLengths) {
  // A pause lasts (minutes × 60 + seconds) × 1000 ms, so 1:30 gives 90000; negative minutes add
  // nothing (-1:05 gives 5000), and only a positive length expires.
  const TPauseCase cases[] = {
      {3, 0, 180000}, {0, 1, 1000},      {1, 30, 90000},
      {0, 59, 59000}, {99, 99, 6039000},  // seconds above 59 are accepted from the settings
      {0, 0, 0},      {-1, 5, 5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Min) + ":" + std::to_string(c.Sec));
    EXPECT_EQ(PauseMilliseconds(c.Min, c.Sec), c.Ms);
    EXPECT_EQ(PauseExpires(c.Min, c.Sec), c.Ms > 0);
  }
}

}  // namespace

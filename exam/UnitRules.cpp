// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/UnitRules.h"

#include <algorithm>

TUnitStep UnitStepAfterEffect(const TAfterEffectInput& In, int32_t& UnitCount, int32_t IntervalQCount) {
  // Only an answer that counts for the unit goes on to the counting below.
  switch (EffectFinishedAction(In)) {
    case aeNothing: return usNothing;
    case aeNextQuestion: return usNextQuestion;
    case aeUnitAnswer: break;
  }
  ++UnitCount;
  // With IntervalQCount 3, the first two counted answers bring the next question, and the third
  // sets the count back to 0 and starts the pause.
  if (UnitCount < std::max<int32_t>(IntervalQCount, 1)) return usNextQuestion;
  UnitCount = 0;
  return usStartPause;
}

int64_t PauseMilliseconds(int32_t IntervalMin, int32_t IntervalSec) {
  // The minutes are widened to 64 bits before multiplying; 2 minutes and 30 seconds give 150000.
  return (int64_t{std::max(IntervalMin, 0)} * 60 + std::max(IntervalSec, 0)) * 1000;
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/BlinkRules.h"

bool AnswerMakesLearned(const TAnsweredQuestion& Q) {
  if (!Q.Found) return false;
  // The + 1 counts the answer being given now. For example, RightInRow 9 with NTK 10 gives true.
  if (Q.IsNew) return Q.RightInRow + 1 >= Q.NTK;
  if (Q.IsLearning) return Q.RightInRow + 1 >= Q.UTK;
  return false;
}

int32_t BlinkSteps(TEffectKind Kind, const TBlinkCounts& Counts, bool Bonus) {
  switch (Kind) {
    // Each blink takes two steps. With the default counts and Bonus, a right answer runs 2*1 + 2*2
    // = 6 steps.
    case ekRight: return 2 * Counts.Right + (Bonus ? 2 * Counts.LearnedPlus : 0);
    case ekWrong: return 2 * Counts.Wrong;
    case ekHint: return 2 * Counts.Hint;
  }
  return 0;
}

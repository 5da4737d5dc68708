// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/ExamCounters.h"

// Each kind reads its own field; a Kind outside the four enumerators falls through the switch and
// gives 0.
int32_t TExamCounters::Value(TCounterKind Kind) const {
  switch (Kind) {
    case ckAttempts: return Attempts;
    case ckQuestions: return Questions;
    case ckLeft: return Left;
    case ckHints: return Hints;
  }
  return 0;
}

std::string CounterText(TCounterKind Kind, int32_t Value) {
  // The labels are indexed by Kind, so their order must follow the enumerator values 0 to 3, and
  // each ends in a blank that separates it from the number.
  static const char* const labels[] = {"Attempts ", "Questions ", "Left ", "Hints "};
  // For example, ckLeft with 3 gives "Left 3".
  return labels[Kind] + std::to_string(Value);
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/ExamRating.h"

#include <cfenv>
#include <cmath>

TExamRating RateExamination(int32_t Questions, int32_t Right, int32_t Wrong, int32_t Hints) {
  // Share is (Wrong + Hints) x 100 / Questions, and a Questions of 0 or less counts as 1; 30
  // questions with 4 wrong choices and 2 hints give 600 / 30 = 20.
  const double Share = (static_cast<double>(Wrong) + Hints) * 100.0 / (Questions > 0 ? Questions : 1);
  // Halves go to the even neighbour: 2.5 gives 2, 7.5 gives 8.
  const int OldMode = std::fegetround();
  // The rounding mode is switched only around nearbyint and then restored, so the caller's mode is
  // left as it was.
  std::fesetround(FE_TONEAREST);
  const double P = std::nearbyint(Share);
  std::fesetround(OldMode);

  struct TRow {
    double Below;
    const char* Score;
    uint8_t Category;
  };
  // The rows rise by Below and the first row whose bound exceeds P wins: P = 20 meets 30 and gives
  // "8" in category 1; a P of 90 or more matches no row and keeps "1" in category 4.
  static const TRow Rows[] = {{30, "8", 1}, {40, "7", 1}, {50, "6", 2}, {60, "5", 2},
                              {70, "4", 3}, {80, "3", 3}, {90, "2", 4}};
  const char* Score = "1";
  uint8_t Category = 4;
  if (P < 20) {
    // Below 20, the score is "10" only for a run with every answer right and no wrong choices or
    // hints.
    Score = Right == Questions && Wrong == 0 && Hints == 0 ? "10" : "9";
    Category = 0;
  } else {
    for (const TRow& Row : Rows) {
      if (P < Row.Below) {
        Score = Row.Score;
        Category = Row.Category;
        break;
      }
    }
  }
  // SoundEvent runs from 10 for category 0 to 14 for category 4.
  return {Score, Category, 10 + Category};
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/QuestionOutcome.h"

#include <climits>

#include "dictionary/SmartDict.h"

namespace {

// Saturates instead of overflowing: INT32_MAX stays INT32_MAX.
int32_t CountOneMore(int32_t Counter) { return Counter < INT32_MAX ? Counter + 1 : Counter; }

}  // namespace

TLearnedFrom RecordRightAnswer(TQuestionStatistics& S, uint8_t NTK, uint8_t UTK) {
  S.ShowCount = CountOneMore(S.ShowCount);
  S.RightInRow = CountOneMore(S.RightInRow);
  // RightInRow keeps its value when the question becomes learned.
  if (S.Status == qsNew && S.RightInRow >= NTK) {
    S.Status = qsLearned;
    return lfNew;
  }
  if (S.Status == qsLearning && S.RightInRow >= UTK) {
    S.Status = qsLearned;
    return lfLearning;
  }
  // A learned question, or one with any other stored status, only has its counters raised.
  return lfNone;
}

void RecordWrongAnswer(TQuestionStatistics& S) {
  S.ShowCount = CountOneMore(S.ShowCount);
  S.RightInRow = 0;
  S.Status = qsLearning;
}

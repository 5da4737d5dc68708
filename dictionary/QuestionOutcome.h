// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How one recorded outcome changes a question's learning statistics. A right
// answer counts on and makes a new question learned once its right answers
// in a row reach NTK, a question being learned once they reach UTK; a wrong
// answer or a hint puts any question back to learning. The counters stop at
// their largest value.

#include <cstdint>

struct TQuestionStatistics {
  int32_t Status = 0;  // a TQuestionStatus value, or any other a file holds
  int32_t RightInRow = 0;
  int32_t ShowCount = 0;
};

// Which group a question that became learned came from.
enum TLearnedFrom { lfNone, lfNew, lfLearning };

TLearnedFrom RecordRightAnswer(TQuestionStatistics& S, uint8_t NTK, uint8_t UTK);
void RecordWrongAnswer(TQuestionStatistics& S);

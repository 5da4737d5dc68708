// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the examination window's panels tell a screen reader beside their
// texts (exam/VariantMarks in a TPanelAccess).

#include "dictionary/ExamQuestion.h"
#include "ui/Panel.h"

// A variant: "Wrong answer", "Right answer" or "Hint: the right answer",
// checked once chosen, pressed by its digit key.
TPanelAccess VariantAccess(const TExamQuestion& Card, int Index);
// The question: whether a hint was taken; pressed (a hint) by H.
TPanelAccess QuestionAccess(const TExamQuestion& Card);

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the question on screen and its variants stand, in words, for a screen
// reader: what each panel shows beside its text, and what a choice or a hint
// did, said at once.

#include <string>

#include "dictionary/ExamQuestion.h"
#include "exam/AnswerRules.h"

enum TVariantMark { vmOpen, vmWrong, vmRight, vmHinted };

// Chosen and wrong, chosen and right, revealed by a hint, or none of these.
TVariantMark VariantMark(const TExamQuestion& Card, int Index);
// "", "Wrong answer", "Right answer", "Hint: the right answer".
std::string VariantMarkText(TVariantMark Mark);
// What the question panel says beside the question.
std::string QuestionMarkText(const TExamQuestion& Card);
// What a choice or hint on variant Index did: "Right: ...", "Wrong: ...",
// "Hint: ..." with the variant's text.
std::string ResultText(TEffectKind Kind, const TExamQuestion& Card, int Index);

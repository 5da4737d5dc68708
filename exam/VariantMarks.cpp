// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/VariantMarks.h"

TVariantMark VariantMark(const TExamQuestion& Card, int Index) {
  // An index outside the card's array reads as open without touching the card.
  if (Index < 0 || Index >= TExamQuestion::MaxVariants) return vmOpen;
  const TExamVariant& v = Card.Variants[static_cast<size_t>(Index)];
  // A chosen variant is right only at CorrectIndex; Hinted is looked at only for variants not
  // chosen yet.
  if (v.Tried) return Index == Card.CorrectIndex ? vmRight : vmWrong;
  return v.Hinted ? vmHinted : vmOpen;
}

// An open variant gives an empty text, so its panel says nothing beyond its own text.
std::string VariantMarkText(TVariantMark Mark) {
  switch (Mark) {
    case vmWrong: return "Wrong answer";
    case vmRight: return "Right answer";
    case vmHinted: return "Hint: the right answer";
    case vmOpen: break;
  }
  return {};
}

std::string QuestionMarkText(const TExamQuestion& Card) {
  // A card with an empty question, such as a cleared one, says nothing.
  if (Card.Question.empty()) return {};
  // A hint counts as taken when the correct variant carries Hinted; a CorrectIndex outside the
  // array counts as no hint.
  const bool hinted = Card.CorrectIndex >= 0 && Card.CorrectIndex < TExamQuestion::MaxVariants &&
                      Card.Variants[static_cast<size_t>(Card.CorrectIndex)].Hinted;
  return hinted ? "Question, hint taken" : "Question, H takes a hint";
}

std::string ResultText(TEffectKind Kind, const TExamQuestion& Card, int Index) {
  // An index outside the array gives an empty text, so only the prefix such as "Right: " is said.
  const std::string text =
      Index >= 0 && Index < TExamQuestion::MaxVariants ? Card.Variants[static_cast<size_t>(Index)].Text : "";
  switch (Kind) {
    case ekRight: return "Right: " + text;
    case ekWrong: return "Wrong: " + text;
    case ekHint: return "Hint: " + text;
  }
  // This line is reached only for a Kind outside the three enumerators.
  return text;
}

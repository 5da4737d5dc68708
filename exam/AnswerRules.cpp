// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/AnswerRules.h"

TChoiceResult ChooseVariant(TExamQuestion& Card, TExamCounters& Counters, int Index) {
  TChoiceResult r;
  // at() throws std::out_of_range when Index is not a variant of the card.
  TExamVariant& v = Card.Variants.at(static_cast<size_t>(Index));
  // A right choice is counted and reduces Left every time it is made, even when the variant was
  // already tried.
  if (Index == Card.CorrectIndex) {
    v.Tried = true;
    ++Counters.Attempts;
    --Counters.Left;
    r.Kind = ekRight;
    return r;
  }
  r.Kind = ekWrong;
  if (!v.Tried) {
    v.Tried = true;
    ++Counters.Attempts;
    r.NewlyTried = true;
  }
  return r;
}

bool TakeHint(TExamQuestion& Card, TExamCounters& Counters) {
  // The hint always marks the correct variant, and a hint is counted at most once per card.
  TExamVariant& v = Card.Variants.at(static_cast<size_t>(Card.CorrectIndex));
  if (v.Hinted) return false;
  v.Hinted = true;
  ++Counters.Hints;
  return true;
}

int NextFocusVariant(const TExamQuestion& Card, int From, int Count) {
  auto open = [&](int i) {
    return !Card.Variants[static_cast<size_t>(i)].Tried && !Card.Variants[static_cast<size_t>(i)].Hinted;
  };
  // The search wraps and passes over From itself. For example, with Count 4, From 2 and only
  // variants 0 and 3 open, it returns 3.
  for (int i = From + 1; i < Count; ++i)
    if (open(i)) return i;
  for (int i = 0; i < From && i < Count; ++i)
    if (open(i)) return i;
  return -1;
}

bool OnlyCorrectMarked(const TExamQuestion& Card, int Count) {
  for (int i = 0; i < Count; ++i) {
    if (i == Card.CorrectIndex) continue;
    const TExamVariant& v = Card.Variants[static_cast<size_t>(i)];
    if (v.Tried || v.Hinted) return false;
  }
  return true;
}

TAfterEffect EffectFinishedAction(const TAfterEffectInput& In) {
  switch (In.Kind) {
    case ekWrong: return aeNothing;
    case ekHint: return aeNextQuestion;
    case ekRight: break;
  }
  // A right answer counts for the unit only in units mode, when the dictionary can still draw and
  // Attempts has not reached MaxQCount.
  if (In.IntervalPresent && In.HasQuestionsLeft && In.Attempts != In.MaxQCount) return aeUnitAnswer;
  return aeNextQuestion;
}

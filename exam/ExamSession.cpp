// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/ExamSession.h"

#include "dictionary/SmartDict.h"
#include "exam/BlinkRules.h"

TExamSession::TExamSession(TSmartDict& Dict, int32_t UnitCount) : FDict(Dict), FUnitCount(UnitCount) {}

bool TExamSession::Begin(int32_t Questions, int32_t Variants, uint8_t LearningPeriod) {
  FQuestions = Questions;
  FVariants = Variants;
  FBusy = false;
  FEnded = false;
  // Because FRecorded starts true, a Finish before the first Next records nothing.
  FRecorded = true;  // the card of an examination broken off is not recorded
  FRanDry = false;
  // When the dictionary refuses, the counters go back to zero, so QuestionShown is false until a
  // later Begin succeeds.
  if (!FDict.BeginExamination(Questions, LearningPeriod)) {
    FCounters = TExamCounters{};
    FCard = TExamQuestion{};
    return false;
  }
  FCounters.Reset(Questions);
  return true;
}

TExamStep TExamSession::Next() {
  // Without a usable dictionary, no state changes, not even Busy.
  if (!FDict.IsUsable()) return esNothing;
  FBusy = false;
  FRanDry = false;
  if (FCounters.Questions < FQuestions) {
    const bool drawn = FDict.NextQuestion(FCard, FVariants, false);
    // A successful draw leaves the new card unrecorded, so Finish or the next draw must record it.
    FRecorded = !drawn;  // a failed call has recorded the card's outcome as well
    if (drawn) {
      ++FCounters.Questions;
      return esQuestion;
    }
    FRanDry = true;
  }
  // This case comes from a failed first draw, or from an FQuestions of 0 or less, where no draw is
  // attempted.
  if (FCounters.Questions == 0) {
    // Not even a first question: a new examination would fail the same way.
    FCard = TExamQuestion{};
    return esNoQuestion;
  }
  // After a failed draw, FRecorded is already true and Finish records nothing again; after the
  // last allowed question it is false, so Finish records that card.
  Finish();
  FEnded = true;
  return esEnded;
}

std::optional<TChoice> TExamSession::Choose(int Index) {
  // Index is checked against FVariants, the variants shown, and FBusy holds off further choices
  // until OutcomeShown.
  if (!QuestionShown() || FEnded || FBusy || Index < 0 || Index >= FVariants) return std::nullopt;
  const TChoiceResult r = ChooseVariant(FCard, FCounters, Index);
  TChoice choice;
  choice.Kind = r.Kind;
  choice.NewlyTried = r.NewlyTried;
  // Only a right answer is checked for becoming learned; FShowing keeps the kind for OutcomeShown.
  choice.MakesLearned = r.Kind == ekRight && MakesLearned();
  FShowing = r.Kind;
  FBusy = true;
  return choice;
}

bool TExamSession::Hint() {
  // Any failed condition, including TakeHint refusing, leaves Busy and the shown outcome as they
  // were.
  if (!QuestionShown() || FEnded || FBusy || !TakeHint(FCard, FCounters)) return false;
  FShowing = ekHint;
  FBusy = true;
  return true;
}

TUnitStep TExamSession::OutcomeShown(const TUnitSettings& Units) {
  // Without a choice or hint being shown, usNothing returns and the unit count stays unchanged.
  if (!FBusy) return usNothing;
  FBusy = false;
  TAfterEffectInput in;
  in.Kind = FShowing;
  in.IntervalPresent = Units.IntervalPresent;
  in.HasQuestionsLeft = FDict.HasQuestionsLeft();
  in.Attempts = FCounters.Attempts;
  in.MaxQCount = FQuestions;
  // UnitStepAfterEffect may raise FUnitCount or set it back to 0 through its reference parameter.
  return UnitStepAfterEffect(in, FUnitCount, Units.IntervalQCount);
}

void TExamSession::Finish() {
  FBusy = false;
  // FRecorded makes repeated calls harmless, and with no question shown there is nothing to
  // record.
  if (FRecorded || !QuestionShown()) return;
  FDict.NextQuestion(FCard, FVariants, true);
  FRecorded = true;
}

// Counters.Questions keeps its value after the end, so the card still counts as shown until the
// next Begin.
bool TExamSession::QuestionShown() const { return FDict.IsUsable() && FCounters.Questions > 0; }

const TExamTotals& TExamSession::Totals() const { return FDict.Totals(); }

bool TExamSession::MakesLearned() const {
  TAnsweredQuestion q;
  int32_t index = 0;
  TQuestionInfo info;
  // When the question is not found, info keeps its default values and q.Found is false.
  q.Found = FDict.FindQuestion(FCard.Question, index) && FDict.GetQuestionInfo(index, info);
  q.IsNew = info.Status == qsNew;
  q.IsLearning = info.Status == qsLearning;
  q.RightInRow = info.RightInRow;
  q.NTK = FDict.NTK();
  q.UTK = FDict.UTK();
  // Both the dictionary's rule and the card's marks must agree for the longer blink.
  return AnswerMakesLearned(q) && OnlyCorrectMarked(FCard, FVariants);
}

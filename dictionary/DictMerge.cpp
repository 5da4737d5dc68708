// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/DictMerge.h"

#include <climits>
#include <vector>

#include "dictionary/DictChanges.h"
#include "dictionary/ParametersBox.h"
#include "dictionary/Records.h"
#include "engine/RecordTable.h"

using namespace rec;

namespace {

bool FindIn(const TRecordTable& T, const std::string& Question, int32_t& Pos) {
  return T.Find(0, TQuestionKey(Question).Key(), Pos);
}

// A new record of Theirs copied from one of Ours.
void AddCopy(TRecordTable& Theirs, const uint8_t* From) {
  // The record starts zeroed, and each text is a new copy owned by Theirs. If Add refuses the
  // record, those copies are disposed of here.
  uint8_t r[QuestionRecordSize]{};
  for (TQuestionField f : {qfQuestion, qfAnswer, qfComment}) SetRefAt(r, QOffset(f), NewTextFrom(Q(From, f)));
  SetStatistics(r, QInt(From, qfStatus), QInt(From, qfRightInRow), QInt(From, qfShowCount));
  if (!Theirs.Add(r, dpAny)) DisposeQuestionTexts(r);
}

// Without a Base the question was added here, so both texts are taken. Otherwise only a text that
// differs from the base is taken, which leaves the other side's edit of the other text in place.
void TakeQuestion(TRecordTable& Theirs, int32_t At, const uint8_t* Ours, const TDictChanges::TQuestion& Change) {
  uint8_t* r = Theirs.RecordAt(0, At);
  if (Change.Edited) {
    // Only what was set here: the other side may have changed the rest. A
    // question added on both sides takes both texts from here.
    for (TQuestionField f : {qfAnswer, qfComment}) {
      const std::string_view ours = Q(Ours, f);
      if (!Change.Base || ours != (f == qfAnswer ? Change.Base->Answer : Change.Base->Comment))
        ReplaceText(r, QOffset(f), ours);
    }
  }
  // Statistics set outright win over counted shows.
  if (Change.StatsSet) {
    SetStatistics(r, QInt(Ours, qfStatus), QInt(Ours, qfRightInRow), QInt(Ours, qfShowCount));
  } else if (Change.Shows > 0) {
    const int32_t theirs = QInt(r, qfShowCount);
    SetStatistics(r, QInt(Ours, qfStatus), QInt(Ours, qfRightInRow),
                  theirs > INT32_MAX - Change.Shows ? INT32_MAX : theirs + Change.Shows);
  }
  Theirs.Update(0, At, dpAny);
}

// Only flagged fields are copied. A field missing here is written as "".
void TakeInfo(TParametersBox& Theirs, const TParametersBox& Ours, const TDictChanges& Changes) {
  if (Changes.InfoField(TDictChanges::ifDescription)) Theirs.WriteText("DESCRIPTION", Ours.ReadText("DESCRIPTION", ""));
  if (Changes.InfoField(TDictChanges::ifAuthor)) Theirs.WriteValue("AUTHOR", Ours.ReadValue("AUTHOR", ""));
  if (Changes.InfoField(TDictChanges::ifComment)) Theirs.WriteText("COMMENT", Ours.ReadText("COMMENT", ""));
  if (Changes.InfoField(TDictChanges::ifNTK)) Theirs.WriteValue("NTK", Ours.ReadValue("NTK", ""));
  if (Changes.InfoField(TDictChanges::ifUTK)) Theirs.WriteValue("UTK", Ours.ReadValue("UTK", ""));
}

}  // namespace

// Statistics are cleared after the deletions and before this run's questions are taken. Shows
// count from the clear, so a question answered twice after it ends with ShowCount 0 + 2.
void MergeChanges(TRecordTable& Theirs, TParametersBox& TheirParams, const TRecordTable& Ours,
                  const TParametersBox& OurParams, TDictChanges& Changes) {
  // Deletions first, against their questions as the other side left them.
  std::vector<std::string> overridden;
  for (const auto& [question, change] : Changes.Questions()) {
    int32_t at = 0;
    // Nothing to do for a question that is not deleted here or is already gone there.
    if (!change.Deleted || !FindIn(Theirs, question, at)) continue;
    // Without a Base the question did not exist when this run deleted it, so theirs, of the same
    // name, is kept.
    if (change.Base && QuestionStateOf(Theirs.RecordAt(0, at)) == *change.Base)
      Theirs.Delete(0, at);
    else
      overridden.push_back(question);
  }
  // Forgotten only after the loop, because Forget erases from the map being iterated.
  for (const std::string& question : overridden) Changes.Forget(question);

  if (Changes.Cleared()) {
    for (int32_t i = 0; i < Theirs.RecordCount(); ++i) {
      SetStatistics(Theirs.RecordAt(0, i), 0, 0, 0);
      Theirs.Update(0, i, dpAny);
    }
  }

  for (const auto& [question, change] : Changes.Questions()) {
    int32_t ours = 0, theirs = 0;
    // Questions deleted here, or no longer in Ours, are not taken.
    if (change.Deleted || !FindIn(Ours, question, ours)) continue;
    const uint8_t* own = Ours.RecordAt(0, ours);
    if (FindIn(Theirs, question, theirs))
      TakeQuestion(Theirs, theirs, own, change);
    else
      AddCopy(Theirs, own);  // new here, or deleted there while changed here
  }
  TakeInfo(TheirParams, OurParams, Changes);
}

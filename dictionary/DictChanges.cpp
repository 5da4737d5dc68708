// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/DictChanges.h"

#include "dictionary/Records.h"
#include "engine/RecordTable.h"

using namespace rec;

TQuestionState QuestionStateOf(const uint8_t* Rec) {
  // Copies the texts into strings of its own, so the state stays valid after the record changes.
  return {std::string(Q(Rec, qfAnswer)), std::string(Q(Rec, qfComment)), QInt(Rec, qfStatus), QInt(Rec, qfRightInRow),
          QInt(Rec, qfShowCount)};
}

void TDictChanges::Clear() {
  FQuestions.clear();
  FCleared = false;
  FInfo = 0;
}

TDictChanges::TQuestion& TDictChanges::Touch(const std::string& Question, const TQuestionState* Before) {
  // Base is taken only when the entry is new, so it keeps the state from before the period's first
  // change. Later Before values are ignored.
  auto [it, made] = FQuestions.try_emplace(Question);
  if (made && Before) it->second.Base = *Before;
  return it->second;
}

void TDictChanges::Answered(const std::string& Question, const TQuestionState& Before) {
  TQuestion& q = Touch(Question, &Before);
  if (q.Shows < INT32_MAX) ++q.Shows;
}

void TDictChanges::Edited(const std::string& Question, const TQuestionState* Before) {
  TQuestion& q = Touch(Question, Before);
  q.Edited = true;
  q.Deleted = false;
}

void TDictChanges::Deleted(const std::string& Question, const TQuestionState& Before) {
  TQuestion& q = Touch(Question, &Before);
  // Only Base survives, and every other field is rebuilt from these constants, so what this period
  // recorded before the deletion is dropped.
  q = TQuestion{q.Base, false, true, false, true, 0};
}

void TDictChanges::StatisticsCleared() {
  FCleared = true;
  // Entries already touched lose their shows and StatsSet along with the flag.
  for (auto& [question, q] : FQuestions) {
    q.Shows = 0;
    q.StatsSet = false;
  }
}

void TDictChanges::Imported(const TRecordTable* Old, const TRecordTable& Image, bool Replace, bool StatsSet) {
  // With Replace, each old question is first recorded as deleted. A question that is also in Image
  // is then edited again, which clears Deleted and keeps the old Base.
  if (Replace && Old) {
    for (int32_t i = 0; i < Old->RecordCount(); ++i) {
      const uint8_t* r = Old->RecordAt(0, i);
      Deleted(std::string(Q(r, qfQuestion)), QuestionStateOf(r));
    }
  }
  for (int32_t i = 0; i < Image.RecordCount(); ++i) {
    const std::string question(Q(Image.RecordAt(0, i), qfQuestion));
    int32_t at = 0;
    // Without Replace a question the dictionary has already keeps its own record.
    if (!Replace && Old && Old->Find(0, TQuestionKey(question).Key(), at)) continue;
    Edited(question, nullptr);
    if (Replace || StatsSet) FQuestions[question].StatsSet = true;
  }
}

void TDictChanges::Append(TDictChanges&& Later) {
  if (Later.FCleared) StatisticsCleared();
  FInfo |= Later.FInfo;
  for (auto& [question, later] : Later.FQuestions) {
    auto [it, made] = FQuestions.try_emplace(question, later);
    if (made) continue;
    TQuestion& q = it->second;
    if (later.Restarted) {
      // A deletion in the later period undid whatever this one did.
      later.Base = q.Base;
      q = later;
      continue;
    }
    q.Edited = q.Edited || later.Edited;
    // A deletion from this period stands unless the later period edited the question again.
    q.Deleted = q.Deleted && !later.Edited;
    q.StatsSet = q.StatsSet || later.StatsSet;
    // Shows saturate: 2147483640 plus 10 gives INT32_MAX instead of overflowing.
    q.Shows = q.Shows > INT32_MAX - later.Shows ? INT32_MAX : q.Shows + later.Shows;
  }
  Later.Clear();
}

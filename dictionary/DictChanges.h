// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What this run did to an open dictionary since it was last loaded or saved:
// per question whether it was added or edited, deleted, answered (how often)
// or given statistics outright, whether all statistics were cleared, and
// which description fields changed. It is kept so that the run's work can be
// laid onto another writer's version of the file (DictMerge.h): the rest of
// what the run holds is the file as it was, which the other writer has.
//
// Each entry keeps the question as it stood before its first change (its
// base), so that a deletion can tell whether the other side changed the
// question meanwhile. Entries are made by the dictionary before it changes a
// question.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

class TRecordTable;

// A question's texts and statistics at one moment.
struct TQuestionState {
  std::string Answer;
  std::string Comment;
  int32_t Status = 0;
  int32_t RightInRow = 0;
  int32_t ShowCount = 0;
  bool operator==(const TQuestionState&) const = default;
};

// The state of a question record (the dictionary's record layout).
TQuestionState QuestionStateOf(const uint8_t* Rec);

class TDictChanges {
 public:
  struct TQuestion {
    std::optional<TQuestionState> Base;  // none: the question was not there
    bool Edited = false;                 // texts set here (added, answer changed, imported)
    bool Deleted = false;                // gone here
    bool StatsSet = false;               // statistics set here outright (by an import)
    bool Restarted = false;              // deleted at some point, so what came before counts no more
    int32_t Shows = 0;                   // outcomes recorded here (since a clear of the statistics)
  };
  enum TInfoField : uint8_t { ifDescription = 1, ifAuthor = 2, ifComment = 4, ifNTK = 8, ifUTK = 16 };

  bool Empty() const { return FQuestions.empty() && !FCleared && FInfo == 0; }
  void Clear();

  // Before is the question as it stands now, nullptr when it does not exist.
  void Answered(const std::string& Question, const TQuestionState& Before);
  void Edited(const std::string& Question, const TQuestionState* Before);
  void Deleted(const std::string& Question, const TQuestionState& Before);
  void StatisticsCleared();
  void InfoChanged(TInfoField Field) { FInfo |= Field; }
  // An import: the questions of Image that are new to Old were added (with
  // Replace, every question of Old was deleted and every one of Image added
  // with its statistics); StatsSet says the import brought statistics.
  void Imported(const TRecordTable* Old, const TRecordTable& Image, bool Replace, bool StatsSet);

  // This period followed by Later: the changes of both, as if made in one.
  void Append(TDictChanges&& Later);
  // Drops the entry of a question (a merge kept the other side's version).
  void Forget(const std::string& Question) { FQuestions.erase(Question); }

  const std::unordered_map<std::string, TQuestion>& Questions() const { return FQuestions; }
  bool Cleared() const { return FCleared; }
  bool InfoField(TInfoField Field) const { return (FInfo & Field) != 0; }

 private:
  TQuestion& Touch(const std::string& Question, const TQuestionState* Before);

  std::unordered_map<std::string, TQuestion> FQuestions;
  bool FCleared = false;
  uint8_t FInfo = 0;
};

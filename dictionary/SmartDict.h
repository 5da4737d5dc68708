// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One open dictionary: the question table with answers, comments and learning
// statistics, its parameters block, the two learning thresholds and the
// counters of the running examination.
//
// Creating the object loads the file; destroying it saves the file back, so
// statistics persist without a save command. Every failure and most successes
// are told to the user through Prompt(); long passes report through
// ProgressProcs().
//
// Between the two, save points write the dictionary in the background when
// it changed. No save replaces a file that someone else changed since it was
// loaded or last saved here: the dictionary then reads that version and lays
// this run's changes onto it (DictMerge.h), so both sides' work is kept.
//
// File: the parameters block followed by the question table, both table
// files. A file that holds the question table alone is read too.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "dictionary/DictChanges.h"
#include "dictionary/DictSummary.h"
#include "dictionary/ExamQuestion.h"
#include "dictionary/ExamTotals.h"
#include "dictionary/FileIdentity.h"
#include "dictionary/ParametersBox.h"
#include "interchange/ExchangeFormat.h"

class TBackgroundSave;
class TRecordTable;
struct TSaveOutcome;

enum TQuestionStatus : int32_t { qsNew = 0, qsLearned = 1, qsLearning = 2 };

// The fewest questions of a usable dictionary, and the most answer variants.
constexpr int32_t MinQuestions = 16;
// The learning thresholds NTK and UTK run from 1 to this.
constexpr uint8_t MaxThreshold = 10;

// The sweep of a threshold (SetNTK, SetUTK) for one question: one of the
// group Status (qsNew or qsLearning) whose run of right answers has reached
// Threshold is learned, its run starting again. True when it was swept.
bool SweepQuestion(int32_t Group, uint8_t Threshold, int32_t& Status, int32_t& RightInRow);

// A copy of one question.
struct TQuestionInfo {
  std::string Question;
  std::string Answer;
  std::string Comment;
  int32_t Index = 0;  // position in question order
  int32_t Status = qsNew;
  int32_t ShowCount = 0;
  int32_t RightInRow = 0;
};

// Texts of the progress stages the table engine starts (process-wide).
extern std::string StageText;
extern std::string NextStageText;
// Engine start callbacks: ProgressStep(StageText, 0, n - 1, 0).
void StageStart(int32_t n);
// As StageStart, taking NextStageText when StageText is empty, then emptying
// StageText: two passes show StageText, then NextStageText.
void StageStartThenNext(int32_t n);

// Uniform random integers for the draws. Replaceable so that tests and the
// command-line tool can fix the sequence.
class TRandomSource {
 public:
  virtual ~TRandomSource() = default;
  // Called when an examination begins.
  virtual void Seed() = 0;
  // A uniform integer r with 0 <= r < n (n >= 1).
  virtual uint32_t Below(uint32_t n) = 0;
};

// Seeded from the clock at every Seed(), or always from the same value.
class TStdRandom final : public TRandomSource {
 public:
  TStdRandom() = default;
  explicit TStdRandom(uint64_t FixedSeed) : FFixed(true), FSeed(FixedSeed) { FEngine.seed(FixedSeed); }
  void Seed() override;
  uint32_t Below(uint32_t n) override;

 private:
  bool FFixed = false;
  uint64_t FSeed = 0;
  std::mt19937_64 FEngine{std::random_device{}()};
};

// What opening a dictionary file would show of it: its description, its
// thresholds, its record count and the counts of the statistics chart.
struct TDictCensus {
  TDictInfo Info;
  uint8_t NTK = 0;
  uint8_t UTK = 0;
  int32_t Records = 0;
  TDictSummary Summary;
};

// Takes the census in one pass over the file, without building its table:
// for a look at a large dictionary. False whenever opening it would have
// more to say (it cannot be read as it is, it is not usable, a threshold is
// out of range, or its questions would not file as they stand); open it as
// a TSmartDict then, which also shows why.
bool TakeCensus(const std::string& FileName, TDictCensus& Census);

class TSmartDict {
 public:
  // Loads FileName, or starts an empty question table with CreateEmpty.
  TSmartDict(const std::string& FileName, bool CreateEmpty);
  // Saves to FileName and releases everything (a failed save is shown).
  ~TSmartDict();
  TSmartDict(const TSmartDict&) = delete;
  TSmartDict& operator=(const TSmartDict&) = delete;

  // ---- files
  // Replaces table and parameters by the file's contents; shows its failures.
  void LoadFromFile(const std::string& FileName);
  // Writes the whole file through a temporary file renamed over the old one,
  // so a failed save leaves the old file as it was. With Release the table
  // is released afterwards (also when the save fails). The dictionary's own
  // file, when someone else changed it, gets this run's changes merged into
  // that version; when it is no dictionary any more, the dictionary is
  // written beside it instead (CopyBeside) and goes on with that file.
  bool SaveToFile(const std::string& FileName, bool Release);
  // Drops the question table without saving: the destructor then writes
  // nothing. For read-only users.
  void ReleaseWithoutSaving();
  static TRecordTable* NewQuestionTable();

  // ---- save points
  // Whether the dictionary holds changes its file does not have yet.
  bool Modified() const;
  // When the dictionary changed since its last save and no save is under
  // way: takes an image of it and writes that to its file on a thread of its
  // own, returning at once. Done (may be empty) is called on that thread
  // when the writing has ended; the owner then calls FinishSave. A save that
  // has ended and was not taken in yet is taken in first.
  void SavePoint(std::function<void()> Done);
  // Whether a save started by SavePoint was not taken in yet.
  bool SaveUnderWay() const { return FSave != nullptr; }
  // Takes in a save that has ended (nothing when none has): the file is then
  // known as written; a failure keeps the changes for the next save and is
  // told once, in plain words; a file someone else changed gets this run's
  // changes merged in (told once) and is saved again. MayMerge false leaves
  // a changed file for a later call: the merge replaces the question table.
  void FinishSave(bool MayMerge = true);

  // ---- queries
  bool IsUsable() const;
  int32_t QuestionCount() const;  // 0 unless usable
  int32_t RecordCount() const;    // records in the table, 0 without one
  int32_t LastIndex() const;
  bool IsValidIndex(int32_t Index) const;
  bool GetQuestionInfo(int32_t Index, TQuestionInfo& Info) const;
  bool FindQuestion(std::string_view Text, int32_t& Index) const;
  // Type-ahead search: true when a question begins with Prefix; Info then
  // holds the first such question. Otherwise Info holds the question at the
  // insertion point (Index 0 past the end or for an empty prefix).
  bool FindByPrefix(std::string_view Prefix, TQuestionInfo& Info) const;

  // ---- description
  void GetInfo(TDictInfo& Info) const;
  void SetInfo(const TDictInfo& Info);

  // ---- editing (each shows its outcome)
  bool AddOrUpdateQuestion(std::string_view Question, std::string_view Answer, std::string_view Comment);
  bool DeleteQuestion(std::string_view Question);
  void ClearStatistics();

  // ---- learning
  // Values outside 1..10 are refused with a message; otherwise questions of
  // the group whose RightInRow reaches Value become learned.
  void SetNTK(uint8_t Value);
  void SetUTK(uint8_t Value);
  bool BeginExamination(int32_t Count, uint8_t Period);
  bool HasQuestionsLeft() const;
  // Records the outcome of Card's previous question, then (unless Finish)
  // draws the next question into Card. N = Settings.CurAnswersCount variants.
  bool NextQuestion(TExamQuestion& Card, bool Finish);
  int32_t CountByStatus(int32_t Status) const;
  void GetSummary(TDictSummary& Summary) const;

  // The generator of the draws (not owned); nullptr puts the default back.
  void SetRandom(TRandomSource* Random);

  // ---- text files
  bool ExportToText(const std::string& FileName, bool WithComments, bool WithStatistics, bool BackOrder);
  bool ImportFromText(const std::string& FileName, bool WithComments, bool WithStatistics, bool Replace);
  // Export and import in any format, by the same rules and with the same
  // messages; texts of other formats than the text lines are tidied on the
  // way in (line breaks become blanks, blanks at either end go, 255 bytes at
  // most) and a record left without a question or an answer is skipped.
  bool ExportTo(const std::string& FileName, const TWriteOptions& Options, bool BackOrder);
  bool ImportFrom(const std::string& FileName, const TReadOptions& Options, bool Replace);

  // ---- internal steps, public for tests
  bool DrawQuestion(int32_t& p);
  bool PickFromGroup(int32_t Status, int32_t& p);
  void RecordRight(std::string_view Question);
  void RecordWrong(std::string_view Question);

  std::string FileName;
  TRecordTable* Table = nullptr;  // owned, may be absent
  TParametersBox Params;
  int32_t ExamCount = 0;
  int32_t Drawn = 0;
  uint8_t LearningPeriod = 1;
  uint8_t NTK = 10;
  uint8_t UTK = 10;
  TExamTotals Totals;

 private:
  void ReleaseQuestionTable();
  void SweepGroup(int32_t Status, uint8_t Value);
  // Waits until a save under way has written its image (its outcome stays to
  // be taken in): before anything frees texts the image refers to.
  void WaitForSave();
  // Replaced (may be null) is a question table nothing refers to any more,
  // released on the save's thread after the writing.
  void StartSave(std::unique_ptr<TRecordTable> Replaced = nullptr);
  // Takes in how a save ended. Interactive: at a save point (failures and
  // merges are told; a merged dictionary is saved again), not while it is
  // being closed or saved by a command.
  void TakeIn(TSaveOutcome& Outcome, bool Interactive);
  // Lays this run's changes onto the file's version Outcome found and makes
  // that the dictionary; returns the question table it replaced.
  std::unique_ptr<TRecordTable> Merge(TSaveOutcome& Outcome);
  // The changes a save carried, back for the next one.
  void KeepSavedChanges();
  bool FillVariants(TExamQuestion& Card, int32_t N, const std::string& Correct);
  uint32_t Random(uint32_t n);

  TStdRandom FDefaultRandom;
  TRandomSource* FRandom = nullptr;

  TDictChanges FChanges;                   // since the last save, or since the image of the save under way
  TDictChanges FSavedChanges;              // those the save under way carries
  TFileIdentity FIdentity;                 // the file as last loaded or saved here
  std::unique_ptr<TBackgroundSave> FSave;  // under way, or ended and not taken in yet
  std::function<void()> FSaveDone;
  int FConflicts = 0;  // saves in a row that met a changed file
  bool FFailureTold = false;
  bool FMergeTold = false;
};

// Writes a new empty dictionary file; an existing file is overwritten only
// after the user agrees.
bool CreateDictionaryFile(const std::string& FileName);

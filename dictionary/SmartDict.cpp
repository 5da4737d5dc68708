// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/SmartDict.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>

#include "dictionary/BackgroundSave.h"
#include "dictionary/DictFile.h"
#include "dictionary/DictMerge.h"
#include "dictionary/ProgressProcs.h"
#include "dictionary/Records.h"
#include "dictionary/SafeFile.h"
#include "engine/ByteStream.h"
#include "engine/RecordTable.h"
#include "engine/TableFile.h"
#include "platform/Prompt.h"
#include "settings/CommandLine.h"
#include "settings/Settings.h"
#include "text/Utf8.h"

using namespace rec;

// Process-wide stage text that StageStart hands to the progress display; the caller sets it before
// starting a table pass.
std::string StageText;
std::string NextStageText;

void StageStart(int32_t n) { ProgressProcs().ProgressStep(StageText, 0, n - 1, 0); }

// Meant for passes that run twice: the first start shows StageText, and clearing it afterwards
// makes the second start fall back to NextStageText.
void StageStartThenNext(int32_t n) {
  if (StageText.empty()) StageText = NextStageText;
  ProgressProcs().ProgressStep(StageText, 0, n - 1, 0);
  StageText.clear();
}

// With a fixed seed every examination replays the same draws; otherwise two clocks are mixed so
// that reseeding within one tick of either clock still differs.
void TStdRandom::Seed() {
  if (FFixed) {
    FEngine.seed(FSeed);
  } else {
    FEngine.seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  }
}

// Requires n >= 1: the range is [0, n - 1], so Below(5) yields 0 to 4.
uint32_t TStdRandom::Below(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(FEngine); }

namespace {

void TickStep() { ProgressProcs().ProgressTick(); }
void QuietStep() { ProgressProcs().QuietTick(); }

// Cuts bytes up to 32 (blank and control characters) from both ends; UTF-8 bytes of 128 and above
// are never touched, so multibyte letters at the edges survive.
std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<uint8_t>(s[b]) <= 32) ++b;
  while (e > b && static_cast<uint8_t>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}

// Saves in a row that may meet a file changed meanwhile before one gives up
// until the next save point.
constexpr int MaxConflicts = 5;

// Why a save failed, in words a user understands.
std::string SaveFailureReason(int Error) {
  // Several errno values share one message; any other falls back to the system's own text.
  switch (Error) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "the file or its folder is read-only";
    case ENOENT: return "its folder is gone";
    default: return std::strerror(Error);
  }
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

TSmartDict::TSmartDict(const std::string& AFileName, bool CreateEmpty) : FileName(AFileName) {
  // The thresholds start at 10 so that the sweep during loading (SetNTK(NTK) in LoadFromFile) uses
  // 10; the stored thresholds are applied after loading, so each question ends up swept by the
  // lower of the two.
  SetNTK(10);
  SetUTK(10);
  if (CreateEmpty) {
    // A file there is to be replaced (its owner was asked), as long as it stays as it is now.
    FIdentity = TFileIdentity::Of(FileName);
    // No file is read here; the identity taken above lets the first save replace an existing file
    // only while it is still the one the user agreed to overwrite.
    Table = NewQuestionTable();
  } else {
    LoadFromFile(FileName);
  }
  TDictInfo info;
  GetInfo(info);
  SetNTK(static_cast<uint8_t>(info.NTK));
  SetUTK(static_cast<uint8_t>(info.UTK));
}

TSmartDict::~TSmartDict() {
  // With Release the table is freed afterwards, so a second save finds no table and writes
  // nothing.
  SaveToFile(FileName, true);
  FSave.reset();  // a save that met trouble at the end above may still be on its way
}

TRecordTable* TSmartDict::NewQuestionTable() {
  return TRecordTable::Create(QuestionStructureDef, QuestionIndexDef, 10, 10).release();
}

void TSmartDict::ReleaseQuestionTable() {
  WaitForSave();
  ReleaseTable(Table);
}

void TSmartDict::ReleaseWithoutSaving() {
  FSave.reset();
  FChanges.Clear();
  FSavedChanges.Clear();
  ReleaseQuestionTable();
}

void TSmartDict::SetRandom(TRandomSource* ARandom) { FRandom = ARandom; }

uint32_t TSmartDict::Random(uint32_t n) {
  // Draws go to the source set by SetRandom, or to the built-in generator when none is set.
  return (FRandom ? *FRandom : static_cast<TRandomSource&>(FDefaultRandom)).Below(n);
}

void TSmartDict::LoadFromFile(const std::string& AFileName) {
  // Any pending background save and its change log are dropped before the table is freed: none of
  // them belongs to the file about to be read.
  FSave.reset();
  FChanges.Clear();
  FSavedChanges.Clear();
  ReleaseQuestionTable();
  Params.Reset();
  // Taken first: a change made while the file is read is then seen as one.
  FIdentity = TFileIdentity::Of(AFileName);
  std::unique_ptr<TFileStream> file = TFileStream::Open(AFileName, fmRead);
  if (!file) {
    Show("Dictionary load error: can't open file \"" + AFileName + "\"");
    return;
  }
  const std::string badFormat = "Dictionary load error: incorrect file \"" + AFileName + "\" format";
  StageText = "Loading dictionary.";
  // Silent mode passes no start callback and a quiet tick, so nothing is shown while reading.
  const TDictRead read = IsSilentMode() ? ReadDictionary(*file, Params, Table, QuietStep, nullptr)
                                        : ReadDictionary(*file, Params, Table, TickStep, StageStart);
  file.reset();
  // Four outcomes: an unreadable parameters block, a usable table (thresholds are swept), a table
  // with fewer than MinQuestions records (a warning only, the table stays), or no table at all.
  if (read == drBadParams) {
    Show(badFormat);
  } else if (IsUsable()) {
    SetNTK(NTK);
    SetUTK(UTK);
  } else if (Table) {
    Show(
        "Dictionary is successfully loaded, but it has incorrect question's number for examination.\r"
        "Please add more questions (" +
            std::to_string(MinQuestions) + " at least).",
        dkWarning);
  } else {
    Show(badFormat);
  }
}

bool TakeCensus(const std::string& FileName, TDictCensus& Census) {
  Census = TDictCensus{};
  std::unique_ptr<TFileStream> file = TFileStream::Open(FileName, fmRead);
  // Both blocks' structure definitions are checked before anything is read through them, so a file
  // of another shape fails early instead of being misread.
  if (!file || PeekStructureDef(*file) != ParamStructureDef) return false;
  TParametersBox params;
  if (!params.ReadFrom(*file, false)) return false;
  // The scan hands over records before the table's shape is known: they are
  // read through the question fields' offsets only when those are theirs.
  if (PeekStructureDef(*file) != QuestionStructureDef) return false;
  GetDictInfo(&params, Census.Info);
  // As the constructor applies them after loading (a byte, as SetNTK takes it).
  Census.NTK = static_cast<uint8_t>(Census.Info.NTK);
  Census.UTK = static_cast<uint8_t>(Census.Info.UTK);
  // Thresholds outside 1..MaxThreshold fail the census, because opening the file would refuse them
  // with a message.
  if (Census.NTK == 0 || Census.NTK > MaxThreshold || Census.UTK == 0 || Census.UTK > MaxThreshold) return false;
  // Opening sweeps with 10 first, then with the stored thresholds: a question
  // ends up swept by the lower one.
  int32_t ofNew = 0, fresh = 0, learned = 0;
  bool filable = false;
  auto table = TRecordTable::Scan(
      *file,
      [&](const uint8_t* r) {
        ++Census.Records;
        int32_t status = QInt(r, qfStatus), row = QInt(r, qfRightInRow);
        // Both sweeps run on local copies, as opening would run them. For example, with NTK 3 a
        // new question whose run is 4 counts as learned here.
        SweepQuestion(qsNew, Census.NTK, status, row);
        SweepQuestion(qsLearning, Census.UTK, status, row);
        ofNew += status == qsNew;
        // Fresh means new and never answered right in a row.
        fresh += status == qsNew && row == 0;
        learned += status == qsLearned;
      },
      filable);
  // A scan that would not file its records as they stand, or fewer than MinQuestions records,
  // fails the census, since opening would then report something.
  if (!table || !filable || !HasQuestionStructure(*table) || Census.Records < MinQuestions) return false;
  Census.Summary = SummaryOf(Census.Records, ofNew, fresh, learned);
  return true;
}

bool TSmartDict::SaveToFile(const std::string& AFileName, bool Release) {
  // Only a save to the dictionary's own file is checked against FIdentity and resets the change
  // logs; a save elsewhere replaces its target unconditionally.
  const bool own = AFileName == FileName;
  std::string target = AFileName;
  // An earlier background save is taken in first, non-interactively, so its outcome (a merge or a
  // move beside the old file) is part of this save.
  if (FSave) {
    TSaveOutcome ended = FSave->Outcome();
    FSave.reset();
    TakeIn(ended, false);
    if (own) target = FileName;  // a copy beside it, when it is no dictionary any more
  }
  if (!Table) return false;
  const bool silent = IsSilentMode();
  bool ok = false;
  // Up to MaxConflicts + 1 attempts: each crChanged merges the newer file in and tries again;
  // crDone and crFailed end the loop.
  for (int attempt = 0; attempt <= MaxConflicts; ++attempt) {
    TProgressStartProc start;
    TProgressStepProc step = QuietStep;
    if (!silent) {
      StageText = "Saving dictionary.";
      start = StageStart;
      step = TickStep;
    }
    TSaveOutcome out = SaveDictionary(target, TakeImage(Params, *Table), own ? &FIdentity : nullptr, start, step);
    if (out.Result == crDone) {
      if (own) {
        FIdentity = out.Identity;
        FChanges.Clear();
        FSavedChanges.Clear();
      }
      ok = true;
      break;
    }
    if (out.Result == crFailed) break;
    // Someone else's dictionary, and nothing of this run to add to it: it stays as it is.
    if (FChanges.Empty() && out.TheirTable) {
      FIdentity = out.Identity;
      ok = true;
      break;
    }
    TakeIn(out, false);
    target = FileName;  // a copy beside it, when it is no dictionary any more
  }
  if (Release) {
    if (!silent) StageText = "Releasing memory.";
    if (Table) {
      // The table's own progress hooks report the release pass, shown or quiet as the save was.
      Table->OnProgressStart = silent ? TProgressStartProc() : TProgressStartProc(StageStart);
      Table->OnProgressStep = silent ? TProgressStepProc(QuietStep) : TProgressStepProc(TickStep);
    }
    ReleaseQuestionTable();
  }
  if (!ok) Show("Dictionary save error: can't create file \"" + target + "\"");
  return ok;
}

// ---------------------------------------------------------------- save points

bool TSmartDict::Modified() const { return !FChanges.Empty() || FSave; }

// The conflict count restarts at each save point, so every save point allows MaxConflicts saves
// after a merge.
void TSmartDict::SavePoint(std::function<void()> Done) {
  FSaveDone = std::move(Done);
  FConflicts = 0;
  FinishSave();
  if (!FSave && Table && !FChanges.Empty()) StartSave();
}

void TSmartDict::StartSave(std::unique_ptr<TRecordTable> Replaced) {
  // From here FChanges gathers only edits made after the image, while FSavedChanges holds those
  // the image carries.
  FSavedChanges = std::move(FChanges);
  FChanges.Clear();
  FSave =
      std::make_unique<TBackgroundSave>(FileName, TakeImage(Params, *Table), FIdentity, FSaveDone, std::move(Replaced));
}

void TSmartDict::WaitForSave() {
  if (FSave) FSave->Wait();
}

void TSmartDict::FinishSave(bool MayMerge) {
  // A save still running, or a changed file when merging is not allowed, is left for a later call.
  if (!FSave || !FSave->Ended() || (!MayMerge && FSave->Result() == crChanged)) return;
  TSaveOutcome out = FSave->Outcome();
  FSave.reset();
  TakeIn(out, true);
}

void TSmartDict::KeepSavedChanges() {
  // Older changes come first and newer ones after them, so a merge replays them in the order they
  // were made.
  FSavedChanges.Append(std::move(FChanges));
  FChanges = std::move(FSavedChanges);
  FSavedChanges.Clear();
}

void TSmartDict::TakeIn(TSaveOutcome& Outcome, bool Interactive) {
  // Success clears the carried changes and resets the conflict count and the failure notice, so a
  // later failure is told again.
  if (Outcome.Result == crDone) {
    FIdentity = Outcome.Identity;
    FSavedChanges.Clear();
    FConflicts = 0;
    FFailureTold = false;
    return;
  }
  // Any result other than success puts the carried changes back so the next save or merge includes
  // them.
  KeepSavedChanges();
  if (Outcome.Result == crFailed) {
    // A failure is told only once until a save succeeds.
    if (Interactive && !FFailureTold) {
      Show("Lexidrill could not save the dictionary \"" + FileName + "\": " + SaveFailureReason(Outcome.Error) +
               ". Your answers are kept, and Lexidrill will try again later.",
           dkWarning);
      FFailureTold = true;
    }
    return;
  }
  std::string tell;
  TDialogKind kind = dkInformation;
  std::unique_ptr<TRecordTable> replaced;
  // crChanged has three cases: the file still holds a dictionary (merge), it holds something else
  // (move to a copy beside it), or it is gone (write it anew).
  if (Outcome.TheirTable) {
    replaced = Merge(Outcome);
    if (Interactive && !FMergeTold) {
      tell = "The dictionary \"" + FileName +
             "\" was changed by another program while Lexidrill had it open. Both sets of changes were kept.";
      FMergeTold = true;
    }
  } else if (Outcome.Identity.Exists) {
    // Whatever is there now is no dictionary: it is not overwritten.
    const std::string gone = FileName;
    FileName = CopyBeside(FileName);
    FIdentity = TFileIdentity::Of(FileName);
    tell = "The file \"" + gone +
           "\" was replaced by a file that is not a dictionary. Lexidrill saved its own dictionary as \"" + FileName +
           "\" and goes on with that file.";
    kind = dkWarning;
  } else {
    FIdentity = Outcome.Identity;  // the file is gone: the dictionary is written anew
  }
  // Saved before the user is told: the box waits for the user, the disk need not.
  if (Interactive && Table && ++FConflicts <= MaxConflicts) StartSave(std::move(replaced));
  replaced.reset();
  if (!tell.empty()) Show(tell, kind);
}

std::unique_ptr<TRecordTable> TSmartDict::Merge(TSaveOutcome& Outcome) {
  TRecordTable* theirs = Outcome.TheirTable.release();
  // FChanges now also holds the changes the failed save carried (KeepSavedChanges ran before
  // this), so nothing of this run is lost from their table.
  MergeChanges(*theirs, *Outcome.TheirParams, *Table, Params, FChanges);
  WaitForSave();
  // Our former table is handed back to the caller, which releases it; its progress hooks are
  // cleared because they would report into whatever is shown at that time.
  std::unique_ptr<TRecordTable> ours(Table);
  ours->OnProgressStart = nullptr;
  ours->OnProgressStep = nullptr;
  Table = theirs;
  // Swapping makes their parameters ours; our old ones go away with Outcome.
  std::swap(Params.ParamTable, Outcome.TheirParams->ParamTable);
  FIdentity = Outcome.Identity;
  TDictInfo info;
  GetInfo(info);
  // Thresholds come from the merged parameters and are swept over their table.
  SetNTK(static_cast<uint8_t>(info.NTK));
  SetUTK(static_cast<uint8_t>(info.UTK));
  return ours;
}

bool CreateDictionaryFile(const std::string& FileName) {
  struct stat st {};
  // An existing file is overwritten only after the user confirms with Ok.
  if (::stat(FileName.c_str(), &st) == 0) {
    if (Prompt().Ask("File \"" + FileName + "\" already exists. Overwrite?", dkInformation, dbOk | dbCancel) != dbOk)
      return false;
  }
  // The identity taken by the constructor makes the save below refuse a file changed after the
  // question was asked.
  TSmartDict dict(FileName, true);
  return dict.SaveToFile(FileName, true);
}

// ---------------------------------------------------------------- queries

bool TSmartDict::IsUsable() const { return Table && Table->RecordCount() >= MinQuestions; }
int32_t TSmartDict::QuestionCount() const { return IsUsable() ? Table->RecordCount() : 0; }
int32_t TSmartDict::RecordCount() const { return Table ? Table->RecordCount() : 0; }
// -1 without a table, so a loop up to LastIndex does not run.
int32_t TSmartDict::LastIndex() const { return Table ? Table->RecordCount() - 1 : -1; }
bool TSmartDict::IsValidIndex(int32_t Index) const { return Table && Index >= 0 && Index < Table->RecordCount(); }

bool TSmartDict::GetQuestionInfo(int32_t Index, TQuestionInfo& Info) const {
  if (!IsValidIndex(Index)) return false;
  const uint8_t* r = Table->RecordAt(0, Index);
  Info.Question = Q(r, qfQuestion);
  Info.Answer = Q(r, qfAnswer);
  Info.Comment = Q(r, qfComment);
  Info.Index = Index;
  Info.Status = QInt(r, qfStatus);
  Info.ShowCount = QInt(r, qfShowCount);
  Info.RightInRow = QInt(r, qfRightInRow);
  return true;
}

bool TSmartDict::FindQuestion(std::string_view Text, int32_t& Index) const {
  if (!Table) return false;
  TQuestionKey key(Text);
  int32_t pos = 0;
  if (!Table->Find(0, key.Key(), pos)) return false;
  Index = pos;
  return true;
}

bool TSmartDict::FindByPrefix(std::string_view Prefix, TQuestionInfo& Info) const {
  Info.Index = 0;
  Prefix = CutText(Prefix);
  // Find's result is ignored: pos is the insertion point whether or not the key matched. Past the
  // last question GetQuestionInfo fails and Info.Index stays 0.
  if (Prefix.empty() || !Table) return false;
  TQuestionKey key(Prefix);
  int32_t pos = 0;
  Table->Find(0, key.Key(), pos);
  if (!GetQuestionInfo(pos, Info)) return false;
  // For example, the prefix "ca" stops at "cat" (true) or at "dog" (false, Info holds "dog").
  return Info.Question.compare(0, Prefix.size(), Prefix) == 0;
}

// ---------------------------------------------------------------- description

void TSmartDict::GetInfo(TDictInfo& Info) const { GetDictInfo(&Params, Info); }

void TSmartDict::SetInfo(const TDictInfo& Info) {
  TDictInfo was;
  GetInfo(was);
  // Each field that differs from the stored one is flagged before it is written, so a merge lays
  // only the fields this run changed onto another version.
  if (Info.Description != was.Description) FChanges.InfoChanged(TDictChanges::ifDescription);
  // Author is stored cut, so the cut value is compared.
  if (CutText(Info.Author) != was.Author) FChanges.InfoChanged(TDictChanges::ifAuthor);
  if (Info.Comment != was.Comment) FChanges.InfoChanged(TDictChanges::ifComment);
  if (Info.NTK != was.NTK) FChanges.InfoChanged(TDictChanges::ifNTK);
  if (Info.UTK != was.UTK) FChanges.InfoChanged(TDictChanges::ifUTK);
  Params.WriteText("DESCRIPTION", Info.Description);
  Params.WriteValue("AUTHOR", CutText(Info.Author));
  Params.WriteText("COMMENT", Info.Comment);
  Params.WriteInteger("NTK", Info.NTK);
  Params.WriteInteger("UTK", Info.UTK);
  SetNTK(static_cast<uint8_t>(Info.NTK));
  SetUTK(static_cast<uint8_t>(Info.UTK));
}

// ---------------------------------------------------------------- editing

bool TSmartDict::AddOrUpdateQuestion(std::string_view Question, std::string_view Answer, std::string_view Comment) {
  if (!Table) {
    Show("Update error: can't initialize dictionary");
    return false;
  }
  // Trimmed first, then cut, so blanks never count against the length limit.
  Question = CutText(Trim(Question));
  Answer = CutText(Trim(Answer));
  Comment = CutText(Trim(Comment));
  if (Question.empty() || Answer.empty()) {
    Show("Update error - no question / answer in editor");
    return false;
  }
  int32_t p = 0;
  if (FindQuestion(Question, p)) {
    uint8_t* r = Table->RecordAt(0, p);
    // The state before the edit is recorded so a merge can tell this run's change from the other
    // side's.
    const TQuestionState before = QuestionStateOf(r);
    FChanges.Edited(std::string(Question), &before);
    WaitForSave();  // the answer's text goes
    // Only the answer's text is replaced; the old text is freed, so the wait above keeps a running
    // save's image from reading it.
    ReplaceText(r, QOffset(qfAnswer), Answer);
    if (!Table->Update(0, p, dpAny)) {
      Show("Can't update: error occured while modifying record");
      return false;
    }
    Show("Question was sucessfully updated");
    return true;
  }
  // A zeroed record: fields not set below are 0.
  uint8_t r[QuestionRecordSize]{};
  SetRefAt(r, QOffset(qfQuestion), NewTextFrom(Question));
  SetRefAt(r, QOffset(qfAnswer), NewTextFrom(Answer));
  SetRefAt(r, QOffset(qfComment), NewTextFrom(Comment));
  SetStatistics(r, qsNew, 0, 0);
  if (!Table->Add(r, dpAny)) {
    // If the add fails, the texts are still owned here and are freed.
    DisposeQuestionTexts(r);
    Show("Can't insert: there is no free memory");
    return false;
  }
  // Logged only after a successful add; nullptr marks a question that had no earlier state.
  FChanges.Edited(std::string(Question), nullptr);
  Show("New question successfully added");
  return true;
}

bool TSmartDict::DeleteQuestion(std::string_view AQuestion) {
  if (!Table) {
    Show("Delete error: can't initialize dictionary");
    return false;
  }
  std::string question(Trim(AQuestion));
  int32_t p = 0;
  if (!FindQuestion(question, p)) {
    Show("Delete error: can't find question \"" + question + "\"");
    return false;
  }
  if (Prompt().Ask("Remove the question \"" + question + "\"?", dkWarning, dbYes | dbCancel) != dbYes) return false;
  // The state is taken before the delete frees the record's texts, after waiting for any save
  // whose image may still refer to them.
  FChanges.Deleted(question, QuestionStateOf(Table->RecordAt(0, p)));
  WaitForSave();
  Table->Delete(0, p);
  Show("Question was sucesfully removed");
  return true;
}

void TSmartDict::ClearStatistics() {
  if (!IsUsable()) {
    Show("An error occured while trying to clear statistics: no words in dictonary");
    return;
  }
  // Logged as one change rather than per record, so a merge clears the other version's statistics
  // too.
  FChanges.StatisticsCleared();
  for (int32_t i = 0; i < Table->RecordCount(); ++i) {
    // Every question becomes new with a show count and a run of 0; Update refiles the record after
    // the change.
    SetStatistics(Table->RecordAt(0, i), qsNew, 0, 0);
    Table->Update(0, i, dpAny);
  }
}

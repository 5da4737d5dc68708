// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Export of a dictionary to a file and import from one, in every format of
// interchange/: the formats only read and write records, the rules of the
// import (repeated questions, merging, the sixteen questions, progress and
// messages) are here, once.

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "dictionary/ProgressProcs.h"
#include "dictionary/Records.h"
#include "dictionary/SmartDict.h"
#include "engine/RecordTable.h"
#include "interchange/ExchangeFormat.h"
#include "platform/Prompt.h"
#include "text/Utf8.h"

using namespace rec;

namespace {

// Whether two names lead to one file: through links or other names of it,
// or, for a file not made yet, to the same place.
bool IsSameFile(const std::string& A, const std::string& B) {
  std::error_code ea, eb;
  if (std::filesystem::equivalent(A, B, ea)) return true;
  const auto a = std::filesystem::weakly_canonical(A, ea), b = std::filesystem::weakly_canonical(B, eb);
  return !ea && !eb && a == b;
}

void ReleaseWithProgress(TRecordTable*& T, const std::string& Caption) {
  auto& pp = ProgressProcs();
  pp.BeginProgressKeepForms(Caption, 1);
  T->OnProgressStart = StageStart;
  T->OnProgressStep = [] { ProgressProcs().ProgressTick(); };
  StageText = "Releasing memory.";
  ReleaseTable(T);
  pp.EndProgress();
}

}  // namespace

bool TSmartDict::ExportToText(const std::string& AFileName, bool WithComments, bool WithStatistics, bool BackOrder) {
  return ExportTo(AFileName, TWriteOptions{efText, WithComments, WithStatistics}, BackOrder);
}

bool TSmartDict::ExportTo(const std::string& AFileName, const TWriteOptions& Options, bool BackOrder) {
  const std::string head = "Can't export to file \"" + AFileName + "\": ";
  if (!Table) {
    Show(head + "there is no files in dictonary");
    return false;
  }
  if (IsSameFile(AFileName, FileName)) {
    Show(head + "it is the dictionary itself");
    return false;
  }
  std::unique_ptr<TRecordWriter> out = MakeWriter(Options);
  TDictInfo info;
  GetInfo(info);
  if (!out ||
      !out->Open(AFileName, {info.Description.substr(0, info.Description.find_first_of("\r\n")), info.Author})) {
    Show(head + "open error");
    return false;
  }
  bool ok = true;
  TExchangeRecord rec;
  for (int32_t i = 0; i < Table->RecordCount() && ok; ++i) {
    const uint8_t* r = Table->RecordAt(0, i);
    rec.Question = Q(r, BackOrder ? qfAnswer : qfQuestion);
    rec.Answer = Q(r, BackOrder ? qfQuestion : qfAnswer);
    rec.Comment = Q(r, qfComment);
    rec.Status = QInt(r, qfStatus);
    rec.RightInRow = QInt(r, qfRightInRow);
    rec.ShowCount = QInt(r, qfShowCount);
    ok = out->Write(rec);
  }
  // A failed flush at the end is as much a write error as a failed record.
  ok = out->Close() && ok;
  if (!ok) {
    Show(head + "write error");
    return false;
  }
  Show("Export sucessfully completed");
  return true;
}

namespace {

// The questions read so far, found by hashing: open addressing over indexes
// into the staged records, whose texts it does not copy.
class TQuestionSet {
 public:
  static constexpr uint32_t None = UINT32_MAX;
  using TQuestionAt = std::function<std::string_view(uint32_t)>;

  TQuestionSet(size_t Expected, TQuestionAt QuestionAt) : FQuestionAt(std::move(QuestionAt)) {
    size_t n = 16;
    while (n < Expected * 2) n <<= 1;
    FSlots.assign(n, TSlot{0, None});
  }
  uint32_t Find(std::string_view Question) const {
    const uint32_t h = Hash(Question);
    for (size_t i = h & (FSlots.size() - 1);; i = (i + 1) & (FSlots.size() - 1)) {
      const TSlot& s = FSlots[i];
      if (s.Index == None) return None;
      if (s.Hash == h && FQuestionAt(s.Index) == Question) return s.Index;
    }
  }
  // Index's question must not be in the set yet.
  void Add(uint32_t Index) {
    if ((FUsed + 1) * 2 > FSlots.size()) Grow();
    Place({Hash(FQuestionAt(Index)), Index});
    ++FUsed;
  }
  void Clear() {
    FSlots.clear();
    FSlots.shrink_to_fit();
    FUsed = 0;
  }

 private:
  struct TSlot {
    uint32_t Hash;
    uint32_t Index;
  };
  static uint32_t Hash(std::string_view S) { return static_cast<uint32_t>(std::hash<std::string_view>{}(S)); }
  void Place(TSlot Slot) {
    size_t i = Slot.Hash & (FSlots.size() - 1);
    while (FSlots[i].Index != None) i = (i + 1) & (FSlots.size() - 1);
    FSlots[i] = Slot;
  }
  void Grow() {
    std::vector<TSlot> old(FSlots.size() * 2, TSlot{0, None});
    old.swap(FSlots);
    for (const TSlot& s : old)
      if (s.Index != None) Place(s);
  }

  TQuestionAt FQuestionAt;
  std::vector<TSlot> FSlots;
  size_t FUsed = 0;
};

// What the import keeps of a text from a file of fields or XML: each line
// break becomes a blank, blanks at either end go, and the rest is cut to 255
// bytes at a character boundary.
void TidyImportedText(std::string& Text) {
  size_t n = 0;
  for (size_t i = 0; i < Text.size(); ++i) {
    char c = Text[i];
    if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
    if (c == '\r' || c == '\n') c = ' ';
    Text[n++] = c;
  }
  Text.resize(n);
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
  size_t first = 0;
  while (first < Text.size() && blank(Text[first])) ++first;
  Text.erase(0, first);
  Text.resize(CutText(Text).size());
  while (!Text.empty() && blank(Text.back())) Text.pop_back();
}

}  // namespace

bool TSmartDict::ImportFromText(const std::string& AFileName, bool WithComments, bool WithStatistics, bool Replace) {
  TReadOptions options;
  options.WithComments = WithComments;
  options.WithStatistics = WithStatistics;
  return ImportFrom(AFileName, options, Replace);
}

bool TSmartDict::ImportFrom(const std::string& AFileName, const TReadOptions& Options, bool Replace) {
  WaitForSave();  // the tables may go
  std::unique_ptr<TRecordReader> in = MakeReader(Options);
  if (!in->Open(AFileName)) {
    Show("Can't import to file \"" + AFileName + "\": open error");
    return false;
  }
  auto& pp = ProgressProcs();
  pp.BeginProgressKeepForms("Importing file", 1);
  pp.ProgressStep("Creating dictionary image", 0, 0, 0);
  TRecordTable* old = Table;
  TRecordTable* image = NewQuestionTable();
  Table = image;

  // The records read so far, in file order; the image table takes them over
  // in one pass once the file is read. Questions are found by hashing.
  std::vector<std::array<uint8_t, QuestionRecordSize>> staged;
  auto freeStaged = [&] {
    for (auto& r : staged) DisposeQuestionTexts(r.data());
    staged.clear();
  };

  // The text lines are taken as they are; every other format is tidied.
  const bool tidy = Options.Format != efText;
  // Room for the records from the start (up to a million: a file of empty
  // lines must not reserve gigabytes), so they are not copied and rehashed
  // many times over while they come. A record takes a byte a line at least.
  const int64_t leastBytes = tidy ? 4 : 2 + (Options.WithComments ? 1 : 0) + (Options.WithStatistics ? 3 : 0);
  const size_t expected = static_cast<size_t>(std::min<int64_t>(in->Size() / leastBytes + 1, 1 << 20));
  staged.reserve(expected);
  TQuestionSet byQuestion(expected, [&](uint32_t i) { return Q(staged[i].data(), qfQuestion); });
  std::string label = "Questions imported ";
  const size_t labelPrefix = label.size();
  bool yesToAll = false, cancelled = false;
  int64_t skipped = 0;
  TExchangeRecord rec;
  for (;;) {
    rec.Question.clear();
    rec.Answer.clear();
    rec.Comment.clear();
    rec.Status = rec.RightInRow = rec.ShowCount = 0;
    const TReadResult result = in->Read(rec);
    if (result == rrEnd) break;
    if (result != rrRecord) {
      Show("Can't import from file \"" + AFileName + "\": " +
           (result == rrMalformed ? "line " + std::to_string(in->ProblemLine) + ": " + in->Problem : "read error"));
      cancelled = true;
      break;
    }
    label.resize(labelPrefix);
    label += std::to_string(staged.size());
    if (!pp.ProgressText(label)) {
      cancelled = true;
      break;
    }
    if (tidy) {
      TidyImportedText(rec.Question);
      TidyImportedText(rec.Answer);
      TidyImportedText(rec.Comment);
      if (rec.Question.empty() || rec.Answer.empty()) {
        ++skipped;
        continue;
      }
    }
    const std::string& question = rec.Question;
    const std::string& answer = rec.Answer;
    if (rec.Status < qsNew || rec.Status > qsLearning || rec.RightInRow < 0 || rec.ShowCount < 0)
      rec.Status = rec.RightInRow = rec.ShowCount = 0;
    const uint32_t found = byQuestion.Find(question);
    if (found == TQuestionSet::None) {
      if (staged.size() >= static_cast<size_t>(MaxRecordCount)) {
        Show("Can't import from file \"" + AFileName + "\": too many questions. Please, reduce it");
        cancelled = true;
        break;
      }
      auto& r = staged.emplace_back();
      r.fill(0);
      SetRefAt(r.data(), QOffset(qfQuestion), NewTextFrom(question));
      SetRefAt(r.data(), QOffset(qfAnswer), NewTextFrom(answer));
      SetRefAt(r.data(), QOffset(qfComment), NewTextFrom(rec.Comment));
      SetStatistics(r.data(), rec.Status, rec.RightInRow, rec.ShowCount);
      byQuestion.Add(static_cast<uint32_t>(staged.size() - 1));
      continue;
    }
    uint8_t* r = staged[found].data();
    const std::string stored(Q(r, qfAnswer));
    if (stored.find(answer) != std::string::npos) continue;
    TDialogButton reply = dbYes;
    if (!yesToAll) {
      reply = Prompt().Ask("Can't import to file \"" + AFileName + "\" - \"" + question + "\" already exists in line " +
                               std::to_string(rec.Line) + ". Exiting answer - \"" + stored + "\", new answer - \"" +
                               answer + "\". Do u want to add new answer?",
                           dkWarning, dbYes | dbNo | dbCancel | dbAll);
      if (reply == dbAll) {
        yesToAll = true;
        reply = dbYes;
      }
    }
    if (reply == dbNo) continue;
    if (reply != dbYes) {
      cancelled = true;
      break;
    }
    ReplaceText(r, QOffset(qfAnswer), CutText(stored + ", " + answer));
  }
  byQuestion.Clear();

  // Hand the records to the image in question order.
  if (!cancelled && staged.size() >= static_cast<size_t>(MinQuestions)) {
    // Each entry carries the question's first bytes, so most comparisons of
    // the sort never follow a pointer into the heap.
    struct TSortKey {
      uint64_t Head;
      std::string_view Question;
      const uint8_t* Rec;
    };
    std::vector<TSortKey> order;
    order.reserve(staged.size());
    for (auto& r : staged) {
      std::string_view q = Q(r.data(), qfQuestion);
      uint64_t head = 0;
      for (size_t i = 0; i < 8; ++i) head = head << 8 | (i < q.size() ? static_cast<uint8_t>(q[i]) : 0);
      order.push_back({head, q, r.data()});
    }
    std::sort(order.begin(), order.end(), [](const TSortKey& a, const TSortKey& b) {
      return a.Head != b.Head ? a.Head < b.Head : a.Question < b.Question;
    });
    std::vector<const void*> records;
    records.reserve(order.size());
    for (const TSortKey& e : order) records.push_back(e.Rec);
    if (!image->AddAll(records)) {
      Show("Can't import from file \"" + AFileName + "\": there is no free memory");
      cancelled = true;  // the image took nothing; freeStaged below releases it all
    }
  }
  const size_t read = staged.size();
  pp.EndProgress();

  if (read < static_cast<size_t>(MinQuestions) || cancelled) {
    freeStaged();
    ReleaseWithProgress(image, "Cancel import");
    Table = old;
    if (!cancelled)
      Show("Can't import from file \"" + AFileName + "\": not enough answers. Please, increase it to " +
           std::to_string(MinQuestions));
    return false;
  }
  staged.clear();  // the image owns every record now
  FChanges.Imported(old, *image, Replace, Options.WithStatistics);

  int32_t base = 0;
  if (Replace) {
    if (old) ReleaseWithProgress(old, "Dettaching previous dictionary");
  } else if (old) {
    pp.BeginProgressKeepForms("Importing", 2);
    old->OnProgressStart = StageStartThenNext;
    old->OnProgressStep = [] { ProgressProcs().ProgressTick(); };
    StageText = "Moving from.";
    NextStageText = "Releasing memory.";
    base = old->RecordCount();
    old->MoveFrom(image, dpAny, false);
    image->OnProgressStart = StageStart;
    image->OnProgressStep = [] { ProgressProcs().ProgressTick(); };
    StageText = "Releasing memory.";
    ReleaseTable(image);
    Table = old;
    pp.EndProgress();
  }
  SetNTK(NTK);
  SetUTK(UTK);
  std::string done =
      "Import successfully completed. " + std::to_string(Table->RecordCount() - base) + " question(s) are imported.";
  if (skipped > 0) done += " " + std::to_string(skipped) + " record(s) without a question or an answer are skipped.";
  Show(done);
  return true;
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dictionary at scale: load, save, save points, clear, import, export and
// drawing on dictionaries of 100k and 1M questions (texts of 10 to 30 bytes).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>

#include "dictionary/ProgressProcs.h"
#include "dictionary/SmartDict.h"
#include "exam/ExamSession.h"
#include "interchange/TextLines.h"
#include "platform/Prompt.h"

namespace {

std::string BenchDir() {
  static const std::string dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("lexidrill_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d.string();
  }();
  return dir;
}

struct TCleanup {
  ~TCleanup() { std::filesystem::remove_all(BenchDir()); }
} cleanup;

void Quiet() {
  static TSilentPrompt silent;
  SetPrompt(&silent);
  ProgressProcs().ProgressText = [](const std::string&) { return true; };
  ProgressProcs().ProgressTick = [] { return true; };
}

// A text of 10 to 30 bytes, unique by its number.
std::string Word(std::mt19937& R, const char* Prefix, int64_t N) {
  std::string s = Prefix + std::to_string(N) + "-";
  size_t len = 10 + R() % 21;
  while (s.size() < len) s += static_cast<char>('a' + R() % 26);
  return s;
}

// question/answer lines of Count records, questions unique, in random order.
const std::string& TextFile(int64_t Count, int64_t First = 0) {
  static std::map<std::pair<int64_t, int64_t>, std::string> files;
  auto& name = files[{Count, First}];
  if (name.empty()) {
    name = BenchDir() + "/text_" + std::to_string(Count) + "_" + std::to_string(First) + ".txt";
    std::mt19937 r(static_cast<uint32_t>(Count + First));
    std::vector<int64_t> ids(static_cast<size_t>(Count));
    for (int64_t i = 0; i < Count; ++i) ids[static_cast<size_t>(i)] = First + i;
    std::shuffle(ids.begin(), ids.end(), r);
    TLineWriter w;
    w.Open(name);
    for (int64_t id : ids) {
      w.WriteLine(Word(r, "q", id));
      w.WriteLine(Word(r, "a", id));
    }
    w.Close();
  }
  return name;
}

// The records of TextFile(Count) as CSV, in the same order, every field quoted.
const std::string& CsvFile(int64_t Count) {
  static std::map<int64_t, std::string> files;
  auto& name = files[Count];
  if (name.empty()) {
    name = BenchDir() + "/csv_" + std::to_string(Count) + ".csv";
    TLineReader in;
    in.Open(TextFile(Count));
    TLineWriter out;
    out.Open(name);
    std::string q, a;
    while (in.ReadLine(q) && in.ReadLine(a)) out.WriteLine("\"" + q + "\",\"" + a + "\"");
    out.Close();
  }
  return name;
}

// A saved dictionary of Count questions.
const std::string& DictFile(int64_t Count) {
  static std::map<int64_t, std::string> files;
  auto& name = files[Count];
  if (name.empty()) {
    Quiet();
    name = BenchDir() + "/dict_" + std::to_string(Count) + ".lxd";
    TSmartDict d(name, true);
    d.ImportFromText(TextFile(Count), false, false, true);
  }
  return name;
}

void BM_Load(benchmark::State& State) {
  const std::string& file = DictFile(State.range(0));
  Quiet();
  for (auto _ : State) {
    TSmartDict d(file, false);
    benchmark::DoNotOptimize(d.RecordCount());
    d.ReleaseWithoutSaving();
  }
}

void BM_Save(benchmark::State& State) {
  Quiet();
  TSmartDict d(DictFile(State.range(0)), false);
  const std::string out = BenchDir() + "/saved.lxd";
  for (auto _ : State) benchmark::DoNotOptimize(d.SaveToFile(out, false));
  d.ReleaseWithoutSaving();
}

void BM_ClearStatistics(benchmark::State& State) {
  Quiet();
  TSmartDict d(DictFile(State.range(0)), false);
  d.SetNTK(1);
  for (auto _ : State) {
    State.PauseTiming();
    // Spread the questions over the groups first, as after real learning.
    d.BeginExamination(1 << 30, 3);
    TExamQuestion card;
    for (int i = 0; i < 20000; ++i) {
      d.NextQuestion(card, 5, false);
      card.Variants[static_cast<size_t>(i % 5)].Tried = true;
    }
    State.ResumeTiming();
    d.ClearStatistics();
  }
  d.ReleaseWithoutSaving();
}

void BM_ExportText(benchmark::State& State) {
  Quiet();
  TSmartDict d(DictFile(State.range(0)), false);
  const std::string out = BenchDir() + "/export.txt";
  for (auto _ : State) benchmark::DoNotOptimize(d.ExportToText(out, true, true, false));
  d.ReleaseWithoutSaving();
}

void BM_ImportReplace(benchmark::State& State) {
  Quiet();
  const std::string& text = TextFile(State.range(0));
  for (auto _ : State) {
    TSmartDict d(BenchDir() + "/imported.lxd", true);
    benchmark::DoNotOptimize(d.ImportFromText(text, false, false, true));
    State.PauseTiming();
    d.ReleaseWithoutSaving();
    State.ResumeTiming();
  }
}

// 100k new questions merged into a dictionary of State.range(0).
// The same records as BM_ImportReplace, from CSV: the goal is at most 1.5
// times the time of the text import.
void BM_ImportCsvReplace(benchmark::State& State) {
  Quiet();
  const std::string& csv = CsvFile(State.range(0));
  TReadOptions options;
  options.Format = efCsv;
  for (auto _ : State) {
    TSmartDict d(BenchDir() + "/imported.lxd", true);
    benchmark::DoNotOptimize(d.ImportFrom(csv, options, true));
    State.PauseTiming();
    d.ReleaseWithoutSaving();
    State.ResumeTiming();
  }
}

void BM_ImportMerge(benchmark::State& State) {
  Quiet();
  const std::string& text = TextFile(100000, 10000000);
  for (auto _ : State) {
    State.PauseTiming();
    TSmartDict d(DictFile(State.range(0)), false);
    State.ResumeTiming();
    benchmark::DoNotOptimize(d.ImportFromText(text, false, false, false));
    State.PauseTiming();
    d.ReleaseWithoutSaving();
    State.ResumeTiming();
  }
}

// One NextQuestion: the previous card's outcome recorded, the next drawn.
void BM_NextQuestion(benchmark::State& State) {
  Quiet();
  TSmartDict d(DictFile(State.range(0)), false);
  d.BeginExamination(INT32_MAX, 3);
  TExamQuestion card;
  d.NextQuestion(card, 5, false);
  int i = 0;
  for (auto _ : State) {
    card.Variants[static_cast<size_t>(++i % 5)].Tried = true;
    benchmark::DoNotOptimize(d.NextQuestion(card, 5, false));
  }
  d.ReleaseWithoutSaving();
}

// One question as the window runs it through its session: a choice, its
// outcome shown, then Next (the outcome recorded, the next question drawn).
void BM_ExamSessionNext(benchmark::State& State) {
  Quiet();
  TSmartDict d(DictFile(State.range(0)), false);
  TExamSession exam(d);
  exam.Begin(INT32_MAX, 5, 3);
  exam.Next();
  int i = 0;
  for (auto _ : State) {
    exam.Choose(++i % 5);
    exam.OutcomeShown({});
    benchmark::DoNotOptimize(exam.Next());
  }
  d.ReleaseWithoutSaving();
}

// Lowering NTK turns every new question with RightInRow 1 into a learned one.
void BM_SetNTKSweep(benchmark::State& State) {
  Quiet();
  const std::string& text = TextFile(State.range(0));
  std::string withStats = BenchDir() + "/stats_" + std::to_string(State.range(0)) + ".txt";
  {
    TLineReader in;
    in.Open(text);
    TLineWriter out;
    out.Open(withStats);
    std::string q, a;
    while (in.ReadLine(q) && in.ReadLine(a)) {
      out.WriteLine(q);
      out.WriteLine(a);
      out.WriteLine("0");
      out.WriteLine("1");
      out.WriteLine("1");
    }
    out.Close();
  }
  for (auto _ : State) {
    State.PauseTiming();
    TSmartDict d(BenchDir() + "/sweep.lxd", true);
    d.SetNTK(10);
    d.ImportFromText(withStats, false, true, true);
    State.ResumeTiming();
    d.SetNTK(1);
    State.PauseTiming();
    d.ReleaseWithoutSaving();
    State.ResumeTiming();
  }
}

// The ends of a dictionary's saves, waited for as the window would be told of them.
class TSaveEnds {
 public:
  std::function<void()> Done() {
    return [this] {
      std::lock_guard<std::mutex> lock(FMutex);
      ++FEnded;
      FCond.notify_all();
    };
  }
  // Waits until the save under way ended.
  void Wait() {
    std::unique_lock<std::mutex> lock(FMutex);
    FCond.wait(lock, [&] { return FEnded > FTaken; });
    ++FTaken;
  }
  // Waits until it ended and takes it in.
  void Finish(TSmartDict& D) {
    Wait();
    D.FinishSave();
  }

 private:
  std::mutex FMutex;
  std::condition_variable FCond;
  int FEnded = 0, FTaken = 0;
};

// A copy of the dictionary of Count questions, to be saved over and over.
std::string WorkingCopy(int64_t Count) {
  const std::string file = BenchDir() + "/working.lxd";
  std::filesystem::copy_file(DictFile(Count), file, std::filesystem::copy_options::overwrite_existing);
  return file;
}

void AnswerSome(TSmartDict& D, int& Next) {
  TQuestionInfo q;
  for (int k = 0; k < 10; ++k, Next += 7919)
    if (D.GetQuestionInfo(Next % D.RecordCount(), q)) D.RecordRight(q.Question);
}

// Save points after ten answers each; with TimeWriting the timed part runs
// to the file written and taken in, otherwise it is the save point's call
// alone (the writing waited for untimed).
void SavePoints(benchmark::State& State, bool TimeWriting) {
  Quiet();
  TSmartDict d(WorkingCopy(State.range(0)), false);
  TSaveEnds ends;
  int next = 0;
  for (auto _ : State) {
    State.PauseTiming();
    AnswerSome(d, next);
    State.ResumeTiming();
    d.SavePoint(ends.Done());
    if (!TimeWriting) State.PauseTiming();
    ends.Finish(d);
    if (!TimeWriting) State.ResumeTiming();
  }
  d.ReleaseWithoutSaving();
}

// What a save point costs the window's thread: the image of the dictionary
// and the start of the save's own thread.
void BM_SavePointOnTheWindowThread(benchmark::State& State) { SavePoints(State, false); }

// The whole save of a save point, from the save point to the file written
// and taken in: what runs on the save's own thread.
void BM_SavePointWriting(benchmark::State& State) { SavePoints(State, true); }

// What taking in a save that met a file changed elsewhere costs the window's
// thread: ten answers merged into the version the save's thread read, the
// tables swapped, the old one released, the merged one's save started.
void BM_MergeOnTheWindowThread(benchmark::State& State) {
  Quiet();
  const std::string file = WorkingCopy(State.range(0));
  const std::string incoming = BenchDir() + "/incoming.lxd";
  TSmartDict d(file, false);
  TSaveEnds ends;
  int next = 0;
  for (auto _ : State) {
    State.PauseTiming();
    std::filesystem::copy_file(DictFile(State.range(0)), incoming, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(incoming, file);  // as a sync tool brings a new version
    AnswerSome(d, next);
    d.SavePoint(ends.Done());
    ends.Wait();  // it found the new version and read it
    State.ResumeTiming();
    d.FinishSave();
    State.PauseTiming();
    ends.Finish(d);  // the merged dictionary written
    State.ResumeTiming();
  }
  d.ReleaseWithoutSaving();
}

#define DICT_BENCH(Fn) \
  BENCHMARK(Fn)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true)

DICT_BENCH(BM_Load);
DICT_BENCH(BM_Save);
DICT_BENCH(BM_ClearStatistics);
DICT_BENCH(BM_ExportText);
DICT_BENCH(BM_ImportReplace);
DICT_BENCH(BM_ImportCsvReplace);
DICT_BENCH(BM_ImportMerge);
BENCHMARK(BM_NextQuestion)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ExamSessionNext)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
DICT_BENCH(BM_SetNTKSweep);
DICT_BENCH(BM_SavePointOnTheWindowThread);
DICT_BENCH(BM_SavePointWriting)->UseRealTime();
DICT_BENCH(BM_MergeOnTheWindowThread);

}  // namespace

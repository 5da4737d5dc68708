// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Imports arbitrary bytes as a file of one format (LEXIDRILL_FUZZ_FORMAT,
// fixed per target) into a small dictionary. The first byte picks the
// options, the second how the repeated-question dialog is answered; the rest
// is the file. When the import succeeds, the dictionary is exported in the
// same format (CSV for Anki's notes) and imported again, and must come back
// as it was.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dictionary/ProgressProcs.h"
#include "dictionary/SmartDict.h"
#include "platform/Prompt.h"
#include "tests/dictionary/fuzz/FuzzSupport.h"

namespace {

std::vector<std::string> Dump(TSmartDict& D, bool Statistics) {
  std::vector<std::string> out;
  TQuestionInfo q;
  for (int32_t i = 0; D.GetQuestionInfo(i, q); ++i) {
    std::string line = q.Question + '\0' + q.Answer + '\0' + q.Comment;
    if (Statistics)
      line += '\0' + std::to_string(q.Status) + ',' + std::to_string(q.RightInRow) + ',' + std::to_string(q.ShowCount);
    out.push_back(line);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size < 2) return 0;
  static TScriptedPrompt prompt;
  static const std::string base = "/tmp/lexidrill-format-fuzz-" + std::to_string(::getpid());
  static const std::string file = base + ".in", again = base + ".out";
  StartFuzzRun(prompt, file, Data, Size);
  const uint8_t bits = Data[0];
  TReadOptions options;
  options.Format = LEXIDRILL_FUZZ_FORMAT;
  options.WithComments = bits & 1;
  options.WithStatistics = bits & 2;
  options.Header = bits & 8;
  options.Separator = "\0,;\t|"[(bits >> 4) % 5];
  options.QuestionId = (bits >> 4) & 3;
  options.AnswerId = bits >> 6;

  TSmartDict dict(file + ".lxd", true);
  for (int i = 0; i < 20; ++i) dict.AddOrUpdateQuestion("q" + std::to_string(i), "a" + std::to_string(i), "");
  if (dict.ImportFrom(file, options, bits & 4)) {
    const TExchangeFormat written = options.Format == efAnki ? efCsv : options.Format;
    // KVTML holds no statistics; TSV cannot hold a tab inside a text.
    const bool statistics = written != efKvtml;
    bool tabs = false;
    TQuestionInfo q;
    for (int32_t i = 0; dict.GetQuestionInfo(i, q); ++i)
      tabs = tabs || (q.Question + q.Answer + q.Comment).find('\t') != std::string::npos;
    if (!(written == efTsv && tabs)) {
      if (!dict.ExportTo(again, {written, true, statistics}, false)) std::abort();
      TSmartDict copy(again + ".lxd", true);
      TReadOptions back;
      back.Format = written;
      back.WithComments = true;
      back.WithStatistics = statistics;
      if (!copy.ImportFrom(again, back, true) || Dump(copy, statistics) != Dump(dict, statistics)) std::abort();
      copy.ReleaseWithoutSaving();
    }
  }
  TExamQuestion card;
  if (dict.BeginExamination(5, 3))
    while (dict.NextQuestion(card, 5, false)) card.Variants[0].Tried = true;
  dict.ReleaseWithoutSaving();
  return 0;
}

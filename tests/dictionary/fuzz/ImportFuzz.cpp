// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Imports arbitrary bytes as a text file into a small dictionary. The first
// byte picks the options, the second how the repeated-question dialog is
// answered; the rest is the file.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "dictionary/ProgressProcs.h"
#include "dictionary/SmartDict.h"
#include "platform/Prompt.h"
#include "tests/dictionary/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size < 2) return 0;
  static TScriptedPrompt prompt;
  static const std::string file = "/tmp/lexidrill-import-fuzz-" + std::to_string(::getpid()) + ".txt";
  StartFuzzRun(prompt, file, Data, Size);
  TSmartDict dict(file + ".lxd", true);
  for (int i = 0; i < 20; ++i) dict.AddOrUpdateQuestion("q" + std::to_string(i), "a" + std::to_string(i), "");
  const uint8_t options = Data[0];
  dict.ImportFromText(file, options & 1, options & 2, options & 4);
  TExamQuestion card;
  if (dict.BeginExamination(5, 3))
    while (dict.NextQuestion(card, 5, false)) card.Variants[0].Tried = true;
  dict.ReleaseWithoutSaving();
  return 0;
}

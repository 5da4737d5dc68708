// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the import fuzz targets share: a prompt whose answers follow from a
// script byte of the input, so one input always takes the same way, and the
// set-up of one run.

#include <cstdint>
#include <cstdio>
#include <string>

#include "dictionary/ProgressProcs.h"
#include "platform/Prompt.h"

class TScriptedPrompt final : public TPrompt {
 public:
  uint8_t Script = 0;
  TDialogButton Ask(const std::string&, TDialogKind, unsigned Buttons) override {
    static const TDialogButton order[] = {dbYes, dbNo, dbAll, dbCancel, dbOk};
    TDialogButton b = order[(Script++) % 5];
    return (Buttons & b) ? b : SafeAnswer(Buttons);
  }
};

// Installs Prompt with the script Data[1], lets progress always go on, and
// writes the bytes after the first two to File.
inline void StartFuzzRun(TScriptedPrompt& Prompt, const std::string& File, const uint8_t* Data, size_t Size) {
  SetPrompt(&Prompt);
  Prompt.Script = Data[1];
  ProgressProcs().ProgressText = [](const std::string&) { return true; };
  if (FILE* f = std::fopen(File.c_str(), "wb")) {
    std::fwrite(Data + 2, 1, Size - 2, f);
    std::fclose(f);
  }
}

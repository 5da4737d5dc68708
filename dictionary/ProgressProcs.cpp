// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/ProgressProcs.h"

namespace {

// Shared by the default entries: QuietBegin sets it, QuietEnd and EndProgress clear it, and the
// tick and text entries only return it.
bool flag = false;

TProgressProcs Defaults() {
  TProgressProcs p;
  p.QuietBegin = [](uint8_t, const std::string&, const std::string&) { flag = true; };
  p.QuietEnd = [] { flag = false; };
  p.QuietTick = [] { return flag; };
  p.QuietText = [](const std::string&) { return flag; };
  p.BeginProgress = [](const std::string&, int32_t) {};
  p.BeginProgressKeepForms = [](const std::string&, int32_t) {};
  p.ProgressStep = [](const std::string&, int32_t, int32_t, int32_t) {};
  p.ProgressTick = [] { return flag; };
  p.EndProgress = [] { flag = false; };
  p.ProgressText = [](const std::string&) { return flag; };
  return p;
}

}  // namespace

TProgressProcs& ProgressProcs() {
  // Built from the defaults on the first call and kept for the life of the process. Callers
  // replace entries through the returned reference.
  static TProgressProcs table = Defaults();
  return table;
}

void SetDefaultProgressProcs() {
  ProgressProcs() = Defaults();
  // Defaults() leaves the flag as it was, so it is cleared here.
  flag = false;
}

bool ProgressFlag() { return flag; }

std::function<void(int32_t)> StageStart(std::string Stage) {
  // A pass over n records reports positions 0 to n - 1.
  return [Stage = std::move(Stage)](int32_t n) { ProgressProcs().ProgressStep(Stage, 0, n - 1, 0); };
}

std::function<void(int32_t)> StagesInTurn(std::vector<std::string> Stages) {
  // Next stays at the last index once it is reached. With stages A, B, C and five passes, the
  // steps show A, B, C, C, C; an empty list reports nothing.
  return [Stages = std::move(Stages), Next = size_t{0}](int32_t n) mutable {
    if (Stages.empty()) return;
    ProgressProcs().ProgressStep(Stages[Next], 0, n - 1, 0);
    if (Next + 1 < Stages.size()) ++Next;
  };
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/SizeRule.h"

#include <algorithm>
#include <cstdlib>

#include "settings/Settings.h"

int QuestionPanelHeight(int Step) {
  // Step is clamped to 0..MaxSizeStep, so a step outside that range reads the nearest end row.
  return SizeSteps[static_cast<size_t>(std::clamp(Step, 0, MaxSizeStep))].QuestionHeight;
}
int AnswerPanelHeight(int Step) {
  return SizeSteps[static_cast<size_t>(std::clamp(Step, 0, MaxSizeStep))].AnswerHeight;
}

int HeightAtStep(int Height, int From, int To, int Count) {
  // The height moves by the change of the question frame plus Count times the change of one answer
  // panel; an answer panel 4 pixels taller with 5 panels adds 20 more.
  return Height + QuestionPanelHeight(To) - QuestionPanelHeight(From) +
         (AnswerPanelHeight(To) - AnswerPanelHeight(From)) * Count;
}

TResizeAnswer FormCanResize(const TResizeRequest& R) {
  TResizeAnswer a;
  // The width is never below MinFormWidth, and the status panels are recomputed only when it
  // changes: 408 gives (408 - 8) / 4 = 100.
  a.Width = std::max(R.NewWidth, MinFormWidth);
  if (a.Width != R.Width) a.StatusPanelWidth = (a.Width - 8) / 4;
  a.Height = R.Height;
  a.Step = R.Step;
  const int h = R.Height, want = R.NewHeight;
  // Nothing is snapped when the change is under ResizeDeadBand, when the window shrinks at step 0
  // or when it grows at the last step.
  if (std::abs(h - want) < ResizeDeadBand || (want < h && R.Step <= 0) || (want > h && R.Step >= MaxSizeStep)) return a;
  int best = -1, bestDistance = 0;
  // Only steps in the requested direction are tried, and the strict < keeps the first of two
  // equally near steps, that is, the lowest one.
  const int first = want > h ? R.Step + 1 : 0;
  const int last = want > h ? MaxSizeStep : R.Step - 1;
  for (int k = first; k <= last; ++k) {
    const int d = std::abs(HeightAtStep(h, R.Step, k, R.AnswersCount) - want);
    if (best < 0 || d < bestDistance) {
      best = k;
      bestDistance = d;
    }
  }
  if (best < 0) return a;
  a.Step = best;
  // The accepted height is the height of the chosen step, not the one requested, so the panels fit
  // it exactly.
  a.Height = HeightAtStep(h, R.Step, best, R.AnswersCount);
  a.StepChanged = best != R.Step;
  return a;
}

void SizeKeyRequest(TSizeKey Key, int& Width, int& Height) {
  switch (Key) {
    // A vertical key step of 16 pixels is above ResizeDeadBand, so one press is never ignored by
    // FormCanResize.
    case skUp: Height -= 16; break;
    case skDown: Height += 16; break;
    case skLeft: Width -= 8; break;
    case skRight: Width += 8; break;
  }
}

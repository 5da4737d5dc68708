// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LexidrillVisualLittle.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "dictionary/ProgressProcs.h"
#include "ui/HiddenWindows.h"
#include "ui/MultiPartVisual.h"

namespace {

QPointer<TFormMultiPartVisual> window;

THiddenWindows& Hidden() {
  static THiddenWindows hidden;
  return hidden;
}

void OpenWindow(const std::string& Caption, int32_t Steps) {
  delete window.data();
  // Over a modal window (an import from the dictionary options, a scan in
  // the chooser) the progress window belongs to it, so it stays above it;
  // it is modal itself, so "Break!" takes input and nothing below does.
  window = new TFormMultiPartVisual(QApplication::activeModalWidget());
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->setWindowModality(Qt::ApplicationModal);
  window->Open(Caption, Steps);
  window->ShowPainted();
}

void BeginProgress(const std::string& Caption, int32_t Steps) {
  Hidden().HideAll(window);
  OpenWindow(Caption, Steps);
}

void BeginProgressKeepForms(const std::string& Caption, int32_t Steps) {
  Hidden().HideNone();
  OpenWindow(Caption, Steps);
}

void ProgressStep(const std::string& Text, int32_t Min, int32_t Max, int32_t Position) {
  if (window) window->NextStep("Please wait... " + Text, Min, Max, Position);
  QCoreApplication::processEvents();
}

bool ProgressTick() {
  if (!window) return false;
  window->Tick();
  return true;
}

void EndProgress() {
  delete window.data();
  window = nullptr;
  Hidden().ShowLast();
}

bool ProgressText(const std::string& Text) { return window ? window->Text(Text) : false; }

}  // namespace

void InstallVisualProgress() {
  TProgressProcs& p = ProgressProcs();
  p.BeginProgress = BeginProgress;
  p.BeginProgressKeepForms = BeginProgressKeepForms;
  p.ProgressStep = ProgressStep;
  p.ProgressTick = ProgressTick;
  p.EndProgress = EndProgress;
  p.ProgressText = ProgressText;
}

TFormMultiPartVisual* ProgressWindow() { return window.data(); }

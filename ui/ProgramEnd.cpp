// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramEnd.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "dictionary/ProgressProcs.h"
#include "ui/LexidrillVisualLittle.h"

namespace {

constexpr int RetryMs = 50;

bool OperationUnderWay() { return ProgressWindow() || ProgressFlag(); }

}  // namespace

void TProgramEnd::Request(TAsker Asker) {
  FOutside = FOutside || Asker == eaOutside;
  if (!FRequested) {
    FRequested = true;
    FRetry.setInterval(RetryMs);
    connect(&FRetry, &QTimer::timeout, this, &TProgramEnd::Step, Qt::UniqueConnection);
  }
  FRetry.start();
  Step();
}

void TProgramEnd::SetFinish(std::function<void()> Finish) {
  FFinish = std::move(Finish);
  if (FRequested) FRetry.start();
}

void TProgramEnd::Reset() {
  FRetry.stop();
  FRequested = FOutside = false;
  FFinish = nullptr;
  FAsked.clear();
}

void TProgramEnd::Step() {
  // From the top: a message box first, then the dialog it was asked from.
  // The progress window refuses to close: what lies below it waits for the
  // operation's end.
  for (QWidget* top = QApplication::activeModalWidget(); top; top = QApplication::activeModalWidget()) {
    if (!FOutside && std::find(FAsked.begin(), FAsked.end(), top) != FAsked.end()) return;  // the user answers
    FAsked.emplace_back(top);
    QPointer<QWidget> asked(top);
    top->close();
    if (asked && asked->isVisible() && QApplication::activeModalWidget() == asked) return;  // refused
  }
  if (OperationUnderWay() || !FFinish) return;
  FRetry.stop();
  const std::function<void()> finish = std::move(FFinish);
  FFinish = nullptr;
  finish();
}

TProgramEnd& ProgramEnd() {
  static TProgramEnd end;
  return end;
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the program, asked by the user (Exit, the window's close box)
// or from outside (SIGTERM at logout, SIGINT, SIGHUP), at any moment: while
// the program starts, while a dictionary loads, while a message box or a
// modal dialog is open. It ends the normal way, so the dictionary and the
// settings are saved:
//  - every modal window is closed as its close box would close it (a box
//    with Yes and No answers No, the dialogs' "apply changes?" Cancel);
//    asked from outside, a question that closing asks is closed too, as
//    nobody is there to answer it; asked by the user, the user answers;
//  - the operation under way (a progress bracket: loading, saving,
//    importing, scanning) runs to its end first;
//  - then Finish runs (the end of the event loop), once.
// Start-up code asks Requested() between its steps and goes no further.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

class TProgramEnd final : public QObject {
  Q_OBJECT
 public:
  enum TAsker { eaUser, eaOutside };

  void Request(TAsker Asker);
  bool Requested() const { return FRequested; }
  // What ends the program once nothing is open any more; until it is set
  // (while the program starts) windows are closed but nothing ends.
  void SetFinish(std::function<void()> Finish);
  // Back to the state before any request (for tests).
  void Reset();

 private:
  void Step();

  bool FRequested = false;
  bool FOutside = false;
  std::function<void()> FFinish;
  std::vector<QPointer<QWidget>> FAsked;  // asked by the user, each window is asked to close once
  QTimer FRetry;
};

// The process-wide end.
TProgramEnd& ProgramEnd();

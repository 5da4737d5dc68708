// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: start-up before any window, the main window for the
// run, and the end of the process once the window is gone.
#include <QApplication>
#include <QTimer>

#include "app/InfoOptions.h"
#include "app/StartUpServices.h"
#include "dictionary/ProgressProcs.h"
#include "platform/qt/EndSignals.h"
#include "ui/AppIcon.h"
#include "ui/FormMain.h"
#include "ui/LexidrillVisualLittle.h"
#include "ui/PreViewDictFile.h"
#include "ui/ProgramEnd.h"

int main(int argc, char** argv) {
  if (const auto status = AnswerInfoOption(argc, argv)) return *status;
  QApplication app(argc, argv);
  // Hiding the window to the tray must not end the program.
  QApplication::setQuitOnLastWindowClosed(false);
  QCoreApplication::setApplicationName("Lexidrill");
  SetDefaultProgressProcs();
  InstallVisualProgress();
  // Logout or shutdown ends the program as its Exit command does, from the
  // first message box of the start on.
  TEndSignals endSignals([] { ProgramEnd().Request(TProgramEnd::eaOutside); });
  if (!StartLexidrill({argv + 1, argv + argc})) {  // another copy runs
    FinishLexidrill();
    return 0;
  }
  if (ProgramEnd().Requested()) {
    // Asked while the install folder was asked for: no settings of the user's are read yet.
    FinishLexidrill(false);
    return 0;
  }
  InstallDictionaryChooser();
  // Every window and the tray take this icon; it needs InstallDir, known only now.
  QApplication::setWindowIcon(LexidrillIcon());
  QGuiApplication::setDesktopFileName("org.kelvane.Lexidrill");
  int rc = 0;
  {
    TFormMain window;
    if (!ProgramEnd().Requested()) {
      PublishMainWindow(&window, [&window] { window.Tray().Activate(); });
      window.ShowAtStart();
      // Queued: an end asked before the loop runs still ends it.
      ProgramEnd().SetFinish([] { QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); });
      rc = QApplication::exec();
    }
    window.FormDestroy();
  }
  FinishLexidrill();
  return rc;
}

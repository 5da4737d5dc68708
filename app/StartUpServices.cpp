// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUpServices.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "LexidrillBuild.h"
#include "platform/qt/CanberraSoundPlayer.h"
#include "platform/qt/MessageBoxPrompt.h"
#include "platform/qt/QtSingleInstance.h"
#include "platform/qtcore/QtSettingsStore.h"
#include "settings/CommandLine.h"
#include "settings/InstallFolder.h"
#include "settings/Sounds.h"
#include "settings/StartUp.h"

namespace {

// The prompt and the player are handed out by address through SetPrompt and SetSoundPlayer, so
// they live here until FinishLexidrill clears those hooks; the lock and the channel are made
// later, hence the pointers.
struct TServices {
  TMessageBoxPrompt Prompt;
  TCanberraSoundPlayer Player;
  std::unique_ptr<TQtSingleInstance> Instance;
  std::unique_ptr<TWindowChannel> Channel;
};

// A function-local static, built on the first call and destroyed at exit, shared by
// StartLexidrill, PublishMainWindow and FinishLexidrill.
TServices& Services() {
  static TServices services;
  return services;
}

}  // namespace

bool StartLexidrill(std::vector<std::string> Arguments, const TLexidrillPaths& Paths) {
  TServices& s = Services();
  SetPrompt(&s.Prompt);
  SetSoundPlayer(&s.Player);
  SetCommandLineArguments(std::move(Arguments));

  // An empty LockFile picks the default lock path; the object is kept in Services so the lock
  // stays held until FinishLexidrill resets it.
  s.Instance = std::make_unique<TQtSingleInstance>(Paths.LockFile.isEmpty() ? TQtSingleInstance::DefaultLockPath()
                                                                            : Paths.LockFile);
  TStartUpServices start;
  start.Instance = s.Instance.get();
  const QString settingsFile = Paths.SettingsFile.isEmpty() ? TQtSettingsStore::DefaultPath() : Paths.SettingsFile;
  // Captures the path by value because the store is opened only when RunStartUp calls this, after
  // the local variables here are gone.
  start.OpenSettings = [settingsFile] { return std::make_unique<TQtSettingsStore>(settingsFile); };
  // An installed program offers its data folder, a build tree its own.
  start.ProgramFolder = OfferedInstallFolder(
      (Paths.ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : Paths.ProgramFolder).toStdString(),
      LexidrillDataFromPrograms);
  return RunStartUp(std::move(start));
}

void PublishMainWindow(QWidget* Window, std::function<void()> BringToFront) {
  TServices& s = Services();
  // A null window or a second copy publishes nothing, so no later copy can reach this one.
  if (!Window || IsSecondCopy()) return;
  if (!BringToFront) {
    // QPointer turns null when the window is destroyed, so the default action then does nothing
    // instead of touching a dead widget.
    QPointer<QWidget> w = Window;
    BringToFront = [w] {
      if (!w) return;
      w->show();
      // Clears only the minimised bit, keeping a maximised or full-screen state.
      w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
      w->raise();
      w->activateWindow();
    };
  }
  s.Channel = std::make_unique<TWindowChannel>();
  s.Channel->Publish(Window->windowTitle(), std::move(BringToFront));
}

bool FinishLexidrill(bool Save) {
  TServices& s = Services();
  // Channel first, then FinishProcess, then the lock, so the lock stays held while the settings
  // are written.
  s.Channel.reset();
  const bool saved = FinishProcess(Save);
  s.Instance.reset();
  // Cleared so nothing reaches the prompt and player of Services after this, as those objects are
  // destroyed with the other statics at exit.
  SetSoundPlayer(nullptr);
  SetPrompt(nullptr);
  return saved;
}

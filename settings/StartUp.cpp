// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StartUp.h"

#include "platform/MemorySettingsStore.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "settings/CommandLine.h"
#include "settings/Folders.h"
#include "settings/Settings.h"

const char* const RunningCopyTitle = "Lexidrill by Kelv";
const char* const SecondCopyMessage = "To run program click on its icon in system tray";

namespace {

// State shared by RunStartUp, IsSecondCopy, SettingsStore and FinishProcess. Store is owned here;
// Instance is not.
struct TProcessState {
  TSingleInstance* Instance = nullptr;
  std::unique_ptr<TSettingsStore> Store;
  bool SecondCopy = false;
};

// A function-local static is created on first use, so FinishProcess and the getters work even when
// RunStartUp never ran.
TProcessState& Process() {
  static TProcessState state;
  return state;
}

// The folder as shown to the user: without its trailing '/', except the root.
std::string ShownFolder(std::string Folder) {
  while (Folder.size() > 1 && Folder.back() == PathDelimiter) Folder.pop_back();
  // The loop always leaves at least one character, so "/" stays "/" and "/opt/lexidrill//" becomes
  // "/opt/lexidrill"; an empty folder is shown as the delimiter alone.
  return Folder.empty() ? std::string(1, PathDelimiter) : Folder;
}

void CheckInstallDir(TSettingsStore& Store, const std::string& ProgramFolder) {
  const std::string stored = Store.ReadString("InstallDir").value_or("");
  // A stored folder is taken without asking; only the trailing delimiter is added.
  if (!stored.empty()) {
    Settings.InstallDir = AddTrailingBackslash(stored);
    return;
  }
  const std::string folder = ShownFolder(ProgramFolder);
  if (Prompt().Ask(InstallDirQuestion(folder), dkConfirmation, dbYes | dbNo) == dbYes) {
    Settings.InstallDir = AddTrailingBackslash(folder);
    // It is written and flushed at once, so the answer is kept even if the process ends before
    // SaveSettings.
    Store.WriteString("InstallDir", Settings.InstallDir);
    Store.Flush();
  } else {
    Settings.InstallDir = AddTrailingBackslash("");
  }
}

// A key with subkeys is treated as the old layout. Deleting it drops all its values, including the
// InstallDir just settled by CheckInstallDir, so that value is written back; the function must
// therefore run after CheckInstallDir.
void WipeOldLayout(TSettingsStore& Store) {
  if (Store.SubKeys().empty()) return;
  MustChooseDictionary = true;
  Store.DeleteKey();
  Store.WriteString("InstallDir", Settings.InstallDir);
  Store.Flush();
}

}  // namespace

std::string InstallDirQuestion(const std::string& Folder) {
  return "Incorrect value of initializing path parameter. \r\nChange value to \"" + Folder + "\"";
}

bool RunStartUp(TStartUpServices Services) {
  TProcessState& p = Process();
  p.Instance = Services.Instance;
  p.SecondCopy = false;
  // A failed TryLock means another copy holds the marker: the store is never opened, so this copy
  // neither reads nor writes settings.
  if (p.Instance && !p.Instance->TryLock()) {
    if (!p.Instance->ActivateRunningCopy(RunningCopyTitle)) Prompt().Message(SecondCopyMessage);
    p.SecondCopy = true;
    return false;
  }
  // This runs before LoadSettings, which uses the parsed dictionary name to replace StartUpDict.
  ParseCommandLine();
  if (Services.OpenSettings) p.Store = Services.OpenSettings();
  if (!p.Store) p.Store = std::make_unique<TMemorySettingsStore>();  // settings then last for this run only
  CheckInstallDir(*p.Store, Services.ProgramFolder);
  WipeOldLayout(*p.Store);
  LoadSettings(*p.Store);
  return true;
}

bool IsSecondCopy() { return Process().SecondCopy; }

TSettingsStore* SettingsStore() { return Process().Store.get(); }

bool FinishProcess(bool Save) {
  TProcessState& p = Process();
  bool saved = true;
  // Without a store, in a second copy, or with Save false, nothing is written and the result stays
  // true.
  if (Save && !p.SecondCopy && p.Store) saved = SaveSettings(*p.Store);
  // The store and instance are cleared, so a repeated call finds nothing to save or unlock and
  // returns true.
  p.Store.reset();
  if (p.Instance) p.Instance->Unlock();
  p.Instance = nullptr;
  return saved;
}

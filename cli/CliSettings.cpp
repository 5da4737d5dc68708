// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSettings.h"

#include <unistd.h>

#include <climits>
#include <string>

#include "LexidrillBuild.h"
#include "platform/SettingsStore.h"
#include "platform/qtcore/QtSettingsStore.h"
#include "settings/InstallFolder.h"
#include "settings/Settings.h"

namespace {

// The settings file as the program reads it, as a read-only key: whatever
// the settings rules would write is dropped, so the command-line tool never
// changes the user's settings.
class TReadOnlySettings final : public TSettingsStore {
 public:
  explicit TReadOnlySettings(const QString& FileName) : FFile(FileName) {}
  std::optional<std::string> ReadString(const std::string& Name) override { return FFile.ReadString(Name); }
  void WriteString(const std::string&, const std::string&) override {}
  std::vector<std::string> SubKeys() override { return {}; }
  void DeleteKey() override {}
  bool Flush() override { return false; }

 private:
  TQtSettingsStore FFile;
};

// The folder of the running program, ending in '/'.
std::string ProgramFolder() {
  char path[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "/";
  std::string p(path, static_cast<size_t>(n));
  return p.substr(0, p.find_last_of('/') + 1);
}

}  // namespace

void LoadCliSettings() {
  if (Settings.InstallDir.empty())
    Settings.InstallDir = OfferedInstallFolder(ProgramFolder(), LexidrillDataFromPrograms);
  TReadOnlySettings store(TQtSettingsStore::DefaultPath());
  LoadSettings(store);
}

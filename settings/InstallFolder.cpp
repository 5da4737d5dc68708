// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/InstallFolder.h"

#include <filesystem>

#include "settings/Folders.h"

namespace fs = std::filesystem;

std::string OfferedInstallFolder(const std::string& ProgramFolder, const std::string& DataFromPrograms) {
  std::error_code E;
  // An empty ProgramFolder comes back unchanged; an error from is_directory counts as no such
  // folder.
  if (ProgramFolder.empty() || fs::is_directory(fs::path(ProgramFolder) / "Dicts", E)) return ProgramFolder;
  // "/usr/bin/" with "../share/lexidrill" normalises to "/usr/share/lexidrill", which then gains
  // its '/'.
  const fs::path Data = (fs::path(ProgramFolder) / DataFromPrograms).lexically_normal();
  if (DataFromPrograms.empty() || !fs::is_directory(Data, E)) return ProgramFolder;
  return AddTrailingBackslash(Data.string());
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WriteAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool MayWrite(const std::string& Path) {
  const char* p = Path.empty() ? "." : Path.c_str();
  struct stat st {};
  return ::stat(p, &st) == 0 && (st.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, p, W_OK, AT_EACCESS) == 0;
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/FileEnv.h"

#include <unistd.h>

namespace {

class TSystemFile final : public TWritableFile {
 public:
  explicit TSystemFile(int Fd) : FFd(Fd) {}
  // Hands on write's result, so short writes and -1 with errno reach the caller, which must loop.
  long Write(const char* Data, size_t N) override { return ::write(FFd, Data, N); }

 private:
  int FFd;
};

class TSystemFiles final : public TFileEnv {
 public:
  std::unique_ptr<TWritableFile> Writer(int Fd) override { return std::make_unique<TSystemFile>(Fd); }
};

}  // namespace

// One env per process, built on first call; C++11 makes that initialisation thread-safe.
TFileEnv& SystemFiles() {
  static TSystemFiles files;
  return files;
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a save's bytes go. A save writes its file through a TWritableFile
// handed out by a TFileEnv, as LevelDB's Env hands out its WritableFile: the
// system's env writes to the file itself, and a test passes an env whose
// files fail part way, as a full disk does, to see that nothing is lost.
// Creating, locking, renaming and syncing the file stay with the save
// (SafeFile.h); only the writing of its bytes goes through here.

#include <cstddef>
#include <memory>

class TWritableFile {
 public:
  virtual ~TWritableFile() = default;
  // Writes up to N bytes from Data at the end of the file. Returns how many
  // were written, or -1 with errno set; a call may write fewer than N.
  virtual long Write(const char* Data, size_t N) = 0;
};

class TFileEnv {
 public:
  virtual ~TFileEnv() = default;
  // The writing end of the open file Fd; Fd stays the caller's to close.
  virtual std::unique_ptr<TWritableFile> Writer(int Fd) = 0;
};

// The system's files: every write goes to the file as it is.
TFileEnv& SystemFiles();

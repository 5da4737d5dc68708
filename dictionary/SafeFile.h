// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replaces a file in full or not at all: the bytes go to a temporary file in
// the same folder, which is flushed, synced and then renamed over the target
// (keeping the target's permissions, and its owner and group where the
// process may set them). Until Commit succeeds the target stays exactly as it
// was; a writer that is not committed removes its temporary. A target the
// user may not write (settings/WriteAccess.h) is refused, never replaced. A
// symbolic link is followed to the file it names, which need not exist yet.
//
// Temporaries are named after the target, NAME.tmp-XXXXXX, or for a name too
// long for that, the name's start, '~' and a hash of the whole name, so that
// they always fit the folder's name limit. A writer holds a lock on its
// temporary; one of the target's own pattern that nobody holds was left by a
// save that was killed, and Open removes it.
//
// CommitIfUnchanged replaces the target only while it is still the file the
// caller last saw: the look and the rename happen under a lock on the folder
// that every such commit takes, so two writers that both commit this way
// never replace each other's file unseen.
//
// The bytes go through a TWritableFile of the env given (FileEnv.h).

#include <cstdint>
#include <memory>
#include <string>

#include "dictionary/FileEnv.h"
#include "dictionary/FileIdentity.h"
#include "engine/ByteStream.h"

enum TCommitResult { crDone, crFailed, crChanged };

class TSafeFileWriter {
 public:
  // Files (not owned) must outlive the writer.
  explicit TSafeFileWriter(std::string FileName, TFileEnv& Files = SystemFiles());
  ~TSafeFileWriter();
  TSafeFileWriter(const TSafeFileWriter&) = delete;
  TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

  // Creates the temporary file; false when the target may not be replaced or
  // the folder cannot take it.
  bool Open();
  // The write stream of the temporary file (after a successful Open).
  TByteStream& Stream();
  // False when any write, the sync or the rename failed; the target is then untouched.
  bool Commit();
  // As Commit, but only while the target is still Expected (no file at all
  // when Expected.Exists is false); crChanged, target untouched, otherwise.
  // On crDone Written is the target as committed.
  TCommitResult CommitIfUnchanged(const TFileIdentity& Expected, TFileIdentity& Written);
  // The system's error number of the first failure (EACCES for a target
  // that may not be replaced), 0 when there was none.
  int Error() const;

 private:
  void Discard();
  TCommitResult Finish(const TFileIdentity* Expected, TFileIdentity* Written);

  class TOutStream;
  std::string FTarget;  // the file itself, links followed; "" for a loop of links
  std::string FTemp;
  TFileEnv& FFiles;
  std::unique_ptr<TOutStream> FStream;
  int FError = 0;
};

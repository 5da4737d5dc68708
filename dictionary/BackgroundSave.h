// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One save of a dictionary image (DictFile.h) on a thread of its own, so
// that the thread that owns the dictionary never waits for the disk. The
// image refers to the dictionary's texts: the owner frees none of them until
// the save has been waited for.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "dictionary/DictFile.h"

class TBackgroundSave {
 public:
  // Starts SaveDictionary(FileName, Image, &Expected), writing through
  // Files, at once. Done (may be empty) runs on the save's thread when it has
  // ended. Release (may be empty), a table that nothing refers to any more,
  // is released there too, so that freeing a large one costs the owner
  // nothing. Files must outlive the save.
  TBackgroundSave(std::string FileName, TDictImage Image, const TFileIdentity& Expected, std::function<void()> Done,
                  std::unique_ptr<TRecordTable> Release = nullptr, TFileEnv& Files = SystemFiles());
  // Waits for the save.
  ~TBackgroundSave();
  TBackgroundSave(const TBackgroundSave&) = delete;
  TBackgroundSave& operator=(const TBackgroundSave&) = delete;

  bool Ended() const { return FEnded.load(std::memory_order_acquire); }
  // How it ended (once Ended).
  TCommitResult Result() const { return FOutcome.Result; }
  void Wait();
  // Waits for the save, then hands over its outcome (once).
  TSaveOutcome Outcome();

  // For tests: when set, runs on each save's thread before it writes.
  static std::function<void()> BeforeWriting;

 private:
  std::string FFileName;
  TDictImage FImage;
  TFileIdentity FExpected;
  std::unique_ptr<TRecordTable> FRelease;
  TSaveOutcome FOutcome;
  std::atomic<bool> FEnded{false};
  std::thread FThread;
};

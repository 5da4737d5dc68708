// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/BackgroundSave.h"

std::function<void()> TBackgroundSave::BeforeWriting;

TBackgroundSave::TBackgroundSave(std::string FileName, TDictImage Image, const TFileIdentity& Expected,
                                 std::function<void()> Done, std::unique_ptr<TRecordTable> Release, TFileEnv& Files)
    : FFileName(std::move(FileName)), FImage(std::move(Image)), FExpected(Expected), FRelease(std::move(Release)) {
  // Copied here, on the constructing thread, so changing the hook later does not affect saves
  // already started.
  std::function<void()> before = BeforeWriting;
  FThread = std::thread([this, before = std::move(before), done = std::move(Done), &Files] {
    if (before) before();
    FOutcome = SaveDictionary(FFileName, FImage, &FExpected, nullptr, nullptr, Files);
    FRelease.reset();
    // Set only after the outcome is stored and Release is freed. The release store pairs with the
    // acquire in Ended, so a caller that sees true also sees FOutcome.
    FEnded.store(true, std::memory_order_release);
    if (done) done();
  });
}

TBackgroundSave::~TBackgroundSave() { Wait(); }

void TBackgroundSave::Wait() {
  if (FThread.joinable()) FThread.join();
}

TSaveOutcome TBackgroundSave::Outcome() {
  Wait();
  // The image is dropped once the thread is joined, because it refers to the dictionary's texts.
  FImage = TDictImage{};
  return std::move(FOutcome);
}

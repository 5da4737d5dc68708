// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files that fail as a full disk does: each file a save writes through this
// env takes FailAt bytes and then refuses the rest with ENOSPC. A negative
// FailAt never fails. It may be changed between saves, also while a save
// runs on its own thread.

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <memory>

#include "dictionary/FileEnv.h"

class TFailingFiles final : public TFileEnv {
 public:
  std::atomic<int64_t> FailAt{-1};

  std::unique_ptr<TWritableFile> Writer(int Fd) override {
    return std::make_unique<TFile>(SystemFiles().Writer(Fd), FailAt);
  }

 private:
  class TFile final : public TWritableFile {
   public:
    TFile(std::unique_ptr<TWritableFile> System, const std::atomic<int64_t>& FailAt)
        : FSystem(std::move(System)), FFailAt(FailAt) {}
    long Write(const char* Data, size_t N) override {
      const int64_t failAt = FFailAt.load();
      if (failAt >= 0 && FWritten + static_cast<int64_t>(N) > failAt) {
        N = failAt > FWritten ? static_cast<size_t>(failAt - FWritten) : 0;
        if (N == 0) {
          errno = ENOSPC;
          return -1;
        }
      }
      const long w = FSystem->Write(Data, N);
      if (w > 0) FWritten += w;
      return w;
    }

   private:
    std::unique_ptr<TWritableFile> FSystem;
    const std::atomic<int64_t>& FFailAt;
    int64_t FWritten = 0;
  };
};

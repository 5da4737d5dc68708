// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file was when this process last read or wrote it, so that a later
// look can tell whether anyone changed it since: its inode and device (a file
// renamed over it is another inode), size, modification time to the
// nanosecond, and for a small file a hash of its bytes (a rewrite in place
// within one tick of the clock keeps the time). The change time is left out:
// a new mode, owner or link changes it, not the dictionary.

#include <cstdint>
#include <string>

struct TFileIdentity {
  // Files up to this size carry a hash of their bytes.
  static constexpr int64_t HashLimit = 1 << 20;

  bool Exists = false;
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = 0;
  int64_t ModifiedSec = 0, ModifiedNsec = 0;
  bool Hashed = false;
  uint64_t Hash = 0;

  // The file at Path now (links followed); Exists is false when there is none.
  static TFileIdentity Of(const std::string& Path);
  // The open file Fd, whose bytes hashed to Hash (when Hashed) as they were written.
  static TFileIdentity OfOpen(int Fd, bool Hashed, uint64_t Hash);

  bool operator==(const TFileIdentity&) const = default;
};

// The hash of TFileIdentity, fed piece by piece (64-bit FNV-1a).
class TContentHash {
 public:
  void Add(const void* Bytes, size_t N);
  uint64_t Value() const { return FValue; }

 private:
  uint64_t FValue = 14695981039346656037ull;
};

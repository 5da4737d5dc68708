// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/FileIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

TFileIdentity FromStat(const struct stat& St) {
  TFileIdentity id;
  id.Exists = true;
  id.Device = static_cast<uint64_t>(St.st_dev);
  id.Inode = static_cast<uint64_t>(St.st_ino);
  id.Size = static_cast<int64_t>(St.st_size);
  // Both seconds and nanoseconds are kept, so a rewrite within the same second is still seen.
  id.ModifiedSec = St.st_mtim.tv_sec;
  id.ModifiedNsec = St.st_mtim.tv_nsec;
  return id;
}

}  // namespace

void TContentHash::Add(const void* Bytes, size_t N) {
  const auto* p = static_cast<const uint8_t*>(Bytes);
  uint64_t h = FValue;
  // Continues from FValue, so pieces fed in turn hash as one buffer would.
  for (size_t i = 0; i < N; ++i) h = (h ^ p[i]) * 1099511628211ull;
  FValue = h;
}

TFileIdentity TFileIdentity::Of(const std::string& Path) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
  const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A file that is there but may not be read is still a file that can change.
    struct stat st {};
    return ::stat(Path.c_str(), &st) == 0 ? FromStat(st) : TFileIdentity{};
  }
  struct stat st {};
  TFileIdentity id;
  if (::fstat(fd, &st) == 0) {
    id = FromStat(st);
    if (S_ISREG(st.st_mode) && id.Size <= HashLimit) {
      // One byte more than the size, so a file grown since fstat fills the buffer and is not
      // hashed.
      std::vector<char> bytes(static_cast<size_t>(id.Size) + 1);
      size_t got = 0;
      for (;;) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
        if (got == bytes.size()) break;
      }
      // Grown or shrunk while read: the times tell it apart already.
      if (got == static_cast<size_t>(id.Size)) {
        TContentHash h;
        h.Add(bytes.data(), got);
        id.Hashed = true;
        id.Hash = h.Value();
      }
    }
  }
  ::close(fd);
  return id;
}

// A failed fstat gives an identity with Exists false. Above HashLimit the hash is dropped and
// zeroed, matching Of, so equality does not hinge on it.
TFileIdentity TFileIdentity::OfOpen(int Fd, bool Hashed, uint64_t Hash) {
  struct stat st {};
  if (::fstat(Fd, &st) != 0) return {};
  TFileIdentity id = FromStat(st);
  id.Hashed = Hashed && id.Size <= HashLimit;
  id.Hash = id.Hashed ? Hash : 0;
  return id;
}

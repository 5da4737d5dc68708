// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ByteStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

size_t TMemoryStream::Read(void* Buffer, size_t N) {
  // At most the bytes left after FPos are copied; at the end, 0 is returned.
  size_t Left = FPos < FBytes.size() ? FBytes.size() - FPos : 0;
  if (N > Left) N = Left;
  if (N) std::memcpy(Buffer, FBytes.data() + FPos, N);
  FPos += N;
  return N;
}

size_t TMemoryStream::Write(const void* Buffer, size_t N) {
  if (N == 0) return 0;
  // Writing past the end grows the buffer; inside it, bytes are overwritten.
  if (FBytes.size() < FPos + N) FBytes.resize(FPos + N);
  std::memcpy(FBytes.data() + FPos, Buffer, N);
  FPos += N;
  return N;
}

bool TMemoryStream::Seek(int64_t Pos) {
  // The end itself is a valid position; anything past it is refused.
  if (Pos < 0 || Pos > static_cast<int64_t>(FBytes.size())) return false;
  FPos = static_cast<size_t>(Pos);
  return true;
}

std::unique_ptr<TFileStream> TFileStream::Open(const std::string& Path, TFileMode Mode) {
  // Opened without blocking and checked before use: a FIFO or a device would
  // otherwise wait for a writer for ever, and a folder opens for reading here.
  const int Flags = (Mode == fmRead ? O_RDONLY : O_RDWR) | (Mode == fmCreate ? O_CREAT : 0) | O_NONBLOCK | O_CLOEXEC;
  const int Fd = ::open(Path.c_str(), Flags, 0666);
  if (Fd < 0) return nullptr;
  struct stat St {};
  // Truncation waits until the file is known to be regular, so nothing else is ever cut; blocking
  // is restored for all later reads and writes.
  if (::fstat(Fd, &St) != 0 || !S_ISREG(St.st_mode) || ::fcntl(Fd, F_SETFL, ::fcntl(Fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
      (Mode == fmCreate && ::ftruncate(Fd, 0) != 0)) {
    ::close(Fd);
    return nullptr;
  }
  // Both writing modes use "r+b", since creating and truncating are already done.
  std::FILE* F = ::fdopen(Fd, Mode == fmRead ? "rb" : "r+b");
  if (!F) {
    ::close(Fd);
    return nullptr;
  }
  return std::unique_ptr<TFileStream>(new TFileStream(F));
}

TFileStream::~TFileStream() { Close(); }

bool TFileStream::Close() {
  if (!FFile) return true;
  bool Ok = std::fclose(FFile) == 0;
  FFile = nullptr;
  return Ok;
}

// stdio needs a positioning call between a write and a following read.
size_t TFileStream::Read(void* Buffer, size_t N) {
  if (!FFile) return 0;
  if (FLastWasWrite) {
    std::fseek(FFile, 0, SEEK_CUR);
    FLastWasWrite = false;
  }
  return std::fread(Buffer, 1, N, FFile);
}

size_t TFileStream::Write(const void* Buffer, size_t N) {
  if (!FFile) return 0;
  if (!FLastWasWrite) {
    // The same positioning call is needed when a read is followed by a write.
    std::fseek(FFile, 0, SEEK_CUR);
    FLastWasWrite = true;
  }
  return std::fwrite(Buffer, 1, N, FFile);
}

int64_t TFileStream::Position() const { return FFile ? static_cast<int64_t>(std::ftell(FFile)) : -1; }

bool TFileStream::Seek(int64_t Pos) {
  return FFile && Pos >= 0 && std::fseek(FFile, static_cast<long>(Pos), SEEK_SET) == 0;
}

int64_t TFileStream::Size() const {
  if (!FFile) return -1;
  long Here = std::ftell(FFile);
  // Size moves to the end and back, so the position is unchanged afterwards; it is -1 when the
  // file is closed or cannot be positioned.
  if (Here < 0 || std::fseek(FFile, 0, SEEK_END) != 0) return -1;
  long End = std::ftell(FFile);
  std::fseek(FFile, Here, SEEK_SET);
  return End;
}

bool TFileStream::Flush() { return FFile && std::fflush(FFile) == 0; }

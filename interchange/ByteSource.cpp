// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/ByteSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

// The descriptor is closed only when a file is open; the byte source keeps FFd at -1.
TByteSource::~TByteSource() {
  if (FFd >= 0) ::close(FFd);
}

bool TByteSource::OpenFile(const std::string& FileName) {
  // Opening again first closes any file already open.
  if (FFd >= 0) ::close(FFd);
  // Not blocking, so that opening a FIFO does not wait for a writer; it is
  // refused right after with every other file that is not a regular one.
  FFd = ::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (FFd < 0) return false;
  struct stat st {};
  // On a failed fstat or a file that is not regular, FFd is set back to -1, so the destructor does
  // not close it again.
  if (::fstat(FFd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(FFd);
    FFd = -1;
    return false;
  }
  ::fcntl(FFd, F_SETFL, ::fcntl(FFd, F_GETFL) & ~O_NONBLOCK);
  ::posix_fadvise(FFd, 0, 0, POSIX_FADV_SEQUENTIAL);
  FSize = st.st_size;
  // Start reads the head of the file for a byte-order mark before any Read.
  Start();
  return true;
}

// The given bytes replace any open file and are read from their start.
void TByteSource::OpenBytes(std::string Bytes) {
  if (FFd >= 0) ::close(FFd);
  FFd = -1;
  FBytes = std::move(Bytes);
  FBytesPos = 0;
  FSize = static_cast<int64_t>(FBytes.size());
  Start();
}

// Each new source clears the failure, the end flag, the decoder and the buffer; only text sources
// look for a byte-order mark.
void TByteSource::Start() {
  FFailed = FRawEnd = false;
  FDecoder.reset();
  FBuf.resize(BufferSize);
  FPos = FEnd = 0;
  if (!FText) return;
  char head[3];
  size_t n = 0;
  // RawRead may give fewer bytes than asked, so the loop goes on until three bytes are read or a
  // read returns 0.
  for (size_t got = 1; n < sizeof head && got > 0; n += got) got = RawRead(head + n, sizeof head - n);
  const auto starts = [&](const char* Mark, size_t Len) { return n >= Len && std::memcmp(head, Mark, Len) == 0; };
  // A UTF-8 mark is dropped: the buffer stays empty and reading goes on after it.
  if (starts("\xEF\xBB\xBF", 3)) return;
  if (starts("\xFF\xFE", 2) || starts("\xFE\xFF", 2)) {
    // The decoder is told the order is big-endian when the first byte is FE, and the byte after
    // the mark is handed to it so it is not lost.
    FDecoder.emplace(head[0] == '\xFE');
    std::string first;
    FDecoder->Decode(head + 2, n - 2, first);
    std::memcpy(FBuf.data(), first.data(), first.size());
    FEnd = first.size();
    return;
  }
  // Without a mark, the bytes read for the test become the first buffered data.
  std::memcpy(FBuf.data(), head, n);
  FEnd = n;
}

size_t TByteSource::RawRead(char* Out, size_t N) {
  // The byte source copies from FBytes and returns 0 at its end.
  if (FFd < 0) {
    const size_t n = std::min(N, FBytes.size() - FBytesPos);
    std::memcpy(Out, FBytes.data() + FBytesPos, n);
    FBytesPos += n;
    return n;
  }
  for (;;) {
    // An interrupted read is retried; any other error sets FFailed and returns 0, like the end of
    // the file.
    const ssize_t n = ::read(FFd, Out, N);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) {
      FFailed = true;
      return 0;
    }
  }
}

bool TByteSource::Fill(size_t AtLeast) {
  // Unread bytes move to the front of the buffer to make room behind them.
  if (FPos > 0) {
    std::memmove(FBuf.data(), FBuf.data() + FPos, FEnd - FPos);
    FEnd -= FPos;
    FPos = 0;
  }
  // The request is capped at half the buffer, so there is always room to meet it.
  AtLeast = std::min(AtLeast, BufferSize / 2);
  while (FEnd < AtLeast && !FRawEnd) {
    if (!FDecoder) {
      const size_t n = RawRead(FBuf.data() + FEnd, BufferSize - FEnd);
      FRawEnd = n == 0;
      FEnd += n;
      continue;
    }
    // Two bytes of UTF-16 give at most three of UTF-8; what Finish adds fits
    // in the room left over.
    const size_t room = BufferSize - FEnd;
    // (room - 8) / 3 x 2 raw bytes decode to at most room - 8 bytes: room 4096 takes 2724 bytes,
    // giving at most 4086 bytes.
    FRaw.resize((room - 8) / 3 * 2);
    const size_t n = RawRead(FRaw.data(), FRaw.size());
    std::string out;
    FDecoder->Decode(FRaw.data(), n, out);
    // A raw read of 0 ends the input, and Finish adds whatever the decoder still holds.
    if (n == 0) {
      FRawEnd = true;
      FDecoder->Finish(out);
    }
    std::memcpy(FBuf.data() + FEnd, out.data(), out.size());
    FEnd += out.size();
  }
  // True while unread bytes remain.
  return FEnd > FPos;
}

size_t TByteSource::Read(char* Out, size_t N) {
  const std::string_view w = Window();
  // Read copies no more than Window gives, so it can return fewer than N bytes, and Take is passed
  // the count copied.
  const size_t n = std::min(N, w.size());
  std::memcpy(Out, w.data(), n);
  Take(n);
  return n;
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of an import file, read through a buffer of fixed size, so that
// reading a file of any size needs no more memory than that buffer. Only
// regular files are opened: a folder, a FIFO or a device is refused at once
// (a FIFO is never waited for).
//
// A text source skips a UTF-8 byte-order mark and decodes a file that starts
// with a UTF-16 one to UTF-8 as it goes; a raw source hands the bytes over as
// they are.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "interchange/Utf16Decoder.h"

class TByteSource {
 public:
  static constexpr size_t BufferSize = size_t{1} << 16;

  explicit TByteSource(bool Text = true) : FText(Text) {}
  ~TByteSource();
  TByteSource(const TByteSource&) = delete;
  TByteSource& operator=(const TByteSource&) = delete;

  // False when the file cannot be opened or is no regular file.
  bool OpenFile(const std::string& FileName);
  void OpenBytes(std::string Bytes);
  int64_t Size() const { return FSize; }

  // The bytes buffered and not taken yet, at least AtLeast of them unless
  // the input ends sooner (AtLeast up to BufferSize / 2). Empty only at the
  // end of the input or after a read error.
  std::string_view Window(size_t AtLeast = 1) {
    if (FEnd - FPos < AtLeast) Fill(AtLeast);
    return {FBuf.data() + FPos, FEnd - FPos};
  }
  void Take(size_t N) { FPos += N; }
  // The next byte, or -1 at the end.
  int Get() {
    if (FPos == FEnd && !Fill(1)) return -1;
    return static_cast<uint8_t>(FBuf[FPos++]);
  }
  int Peek() {
    if (FPos == FEnd && !Fill(1)) return -1;
    return static_cast<uint8_t>(FBuf[FPos]);
  }
  // Up to N bytes into Out (for libraries that pull their input); 0 at the end.
  size_t Read(char* Out, size_t N);
  // True once reading the file failed (not at its plain end).
  bool Failed() const { return FFailed; }

 private:
  void Start();
  // Keeps the bytes not taken and adds more; false when none are left.
  bool Fill(size_t AtLeast);
  size_t RawRead(char* Out, size_t N);

  bool FText;
  int FFd = -1;
  std::string FBytes;  // the input of OpenBytes
  size_t FBytesPos = 0;
  int64_t FSize = 0;
  bool FFailed = false;
  bool FRawEnd = false;
  std::string FBuf;
  size_t FPos = 0, FEnd = 0;
  std::optional<TUtf16Decoder> FDecoder;
  std::string FRaw;  // undecoded bytes while decoding UTF-16
};

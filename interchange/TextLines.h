// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of the import and export text files: bytes ended by CR LF, written
// and read byte for byte without any change of character set. The reader
// also ends a line at a lone LF (files written on Linux); a CR followed by
// anything else stays in the line with the byte after it.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "interchange/ByteSource.h"

// The longest line the reader accepts.
constexpr size_t MaxLineLength = 255;

// A decimal 32-bit integer with an optional sign and nothing else.
bool ParseInt32(std::string_view Text, int32_t& Value);

// Reads lines from a file, streamed, or from bytes held in memory.
class TLineReader {
 public:
  TLineReader() = default;
  explicit TLineReader(std::string Bytes) { OpenBytes(std::move(Bytes)); }

  bool Open(const std::string& FileName) { return FSource.OpenFile(FileName); }
  void OpenBytes(std::string Bytes) { FSource.OpenBytes(std::move(Bytes)); }
  int64_t Size() const { return FSource.Size(); }
  bool Failed() const { return FSource.Failed(); }
  // The line ends read so far: the next line's number is LinesRead() + 1.
  int64_t LinesRead() const { return FLines; }

  // False at the end of the text, for a line longer than MaxLineLength and
  // for a CR that is the very last byte of the text.
  bool ReadLine(std::string& Line);
  // A line holding a decimal 32-bit integer with an optional sign.
  bool ReadIntegerLine(int32_t& Value);

 private:
  TByteSource FSource;
  int64_t FLines = 0;
};

// Writes CR LF lines to a new file (an existing one is overwritten).
class TLineWriter {
 public:
  TLineWriter() = default;
  ~TLineWriter();
  TLineWriter(const TLineWriter&) = delete;
  TLineWriter& operator=(const TLineWriter&) = delete;

  bool Open(const std::string& FileName);
  bool WriteLine(std::string_view Text);
  // Bytes as they are, without a line end.
  bool Write(std::string_view Bytes);
  // Flushes and closes; false when any write since Open failed.
  bool Close();

 private:
  std::FILE* FFile = nullptr;
  bool FFailed = false;
};

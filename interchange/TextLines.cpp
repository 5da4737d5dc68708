// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/TextLines.h"

#include <charconv>

// Skips one leading '+', which std::from_chars refuses, but rejects "+-5", which from_chars would
// otherwise read as -5. Trailing bytes or overflow fail, and Value is written only on success:
// "+7" gives 7, while "7 " fails.
bool ParseInt32(std::string_view Text, int32_t& Value) {
  const char* first = Text.data();
  const char* last = first + Text.size();
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return false;
  }
  int32_t v = 0;
  auto [ptr, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || ptr != last) return false;
  Value = v;
  return true;
}

bool TLineReader::ReadLine(std::string& Line) {
  Line.clear();
  // An empty window before any byte is taken means the text has ended, so the reader returns false
  // with Line empty.
  if (FSource.Window().empty()) return false;
  for (;;) {
    const std::string_view w = FSource.Window();
    // The text ended inside a line with no line end, so the line is returned without counting it
    // in FLines.
    if (w.empty()) return !Line.empty();
    // The bytes up to the next CR or LF go in as one piece.
    size_t end = 0;
    while (end < w.size() && w[end] != '\n' && w[end] != '\r') ++end;
    if (end > 0) {
      // If Line already holds 250 bytes and the piece is 10, room is 5. Five bytes are taken and
      // the read fails with the source at the sixth byte.
      const size_t room = MaxLineLength - Line.size();
      if (end > room) {  // too long: stopped where the byte over the limit is
        Line.append(w.data(), room);
        FSource.Take(room);
        return false;
      }
      Line.append(w.data(), end);
      FSource.Take(end);
      // The piece ran to the end of the window without a CR or LF, so the line continues in the
      // next window.
      if (end == w.size()) continue;
    }
    FSource.Take(1);
    if (w[end] == '\n') {
      ++FLines;
      return true;
    }
    // After a CR, the next byte decides: an LF makes CR LF a single line end.
    const int next = FSource.Get();
    if (next < 0) return false;  // a CR as the very last byte loses the line
    if (next == '\n') {
      ++FLines;
      return true;
    }
    // A lone CR adds two bytes, so a line of 254 bytes fails here rather than grow to 256.
    if (Line.size() > MaxLineLength - 2) return false;
    Line += '\r';
    Line += static_cast<char>(next);
  }
}

// The line is consumed even when it holds no number, e.g. "abc".
bool TLineReader::ReadIntegerLine(int32_t& Value) {
  std::string line;
  return ReadLine(line) && ParseInt32(line, Value);
}

// The result of Close is dropped, so a failed flush here goes unreported.
TLineWriter::~TLineWriter() { Close(); }

bool TLineWriter::Open(const std::string& FileName) {
  // FFailed is reset so that a failure on the previous file does not fail this one.
  Close();
  FFailed = false;
  FFile = std::fopen(FileName.c_str(), "wb");
  if (FFile) std::setvbuf(FFile, nullptr, _IOFBF, 1 << 16);
  return FFile != nullptr;
}

bool TLineWriter::Write(std::string_view Bytes) {
  if (!FFile || FFailed) return false;
  // Once FFailed is set, every later Write returns false until the next Open, and Close reports
  // it.
  if (std::fwrite(Bytes.data(), 1, Bytes.size(), FFile) != Bytes.size() || std::ferror(FFile)) FFailed = true;
  return !FFailed;
}

bool TLineWriter::WriteLine(std::string_view Text) { return Write(Text) && Write("\r\n"); }

bool TLineWriter::Close() {
  // With no file open, Close repeats the result left by the last file.
  if (!FFile) return !FFailed;
  // fclose flushes the 64 KiB buffer, so a write error that appears only at the flush shows up
  // here.
  if (std::fclose(FFile) != 0) FFailed = true;
  FFile = nullptr;
  return !FFailed;
}

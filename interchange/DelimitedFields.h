// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records of fields between separators, one record a line (CR LF, LF or a
// lone CR), as CSV, TSV and Anki's plain text have them. With quoting, a
// field that starts with a double quote runs to the next quote that is not
// doubled, separators and line breaks included (RFC 4180); without it, a
// quote is a letter like any other. Lines that hold nothing are no records.
//
// Memory stays bounded whatever the file holds: a field keeps its first
// FieldRoom bytes after its leading blanks, and only the first fields a
// caller asks for are kept at all.

#include <cstdint>
#include <string>
#include <vector>

#include "interchange/ByteSource.h"
#include "interchange/ExchangeRecord.h"

class TDelimitedFields {
 public:
  // Far more than a text of 255 bytes needs once its line breaks and blanks
  // are tidied away.
  static constexpr size_t FieldRoom = 1024;

  TDelimitedFields(TByteSource& Source, char Separator, bool Quoting)
      : FSource(Source), FSeparator(static_cast<unsigned char>(Separator)), FQuoting(Quoting) {}

  // Reads the next record; its first Fields.size() fields go to Fields and
  // Count tells how many fields it had. rrMalformed for a quote that is
  // never closed (Problem and ProblemLine say so).
  TReadResult Read(std::vector<std::string>& Fields, size_t& Count);
  // The line where the record read last begins.
  int64_t RecordLine() const { return FRecordLine; }
  // For a reader that has taken header lines itself.
  void SetLine(int64_t Line) { FLine = Line; }
  void SetSeparator(char Separator) { FSeparator = static_cast<unsigned char>(Separator); }

  std::string Problem;
  int64_t ProblemLine = 0;

 private:
  TByteSource& FSource;
  // As the source's bytes come (0 to 255): a separator byte 0xFF held as a
  // char would equal the end of input (-1) and never end the record.
  int FSeparator;
  bool FQuoting;
  int64_t FLine = 1;
  int64_t FRecordLine = 1;
};

// The separator of a CSV file: of comma, semicolon and tab the one found most
// often outside quotes in the first record (looking at most at the source's
// first half buffer), comma on a tie.
char GuessSeparator(TByteSource& Source);

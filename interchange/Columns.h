// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The columns of a record in the formats made of fields (CSV, TSV, Anki):
// 1 the question, 2 the answer; with comments 3 the comment; with statistics
// the next three are the status, the right answers in a row and the show
// count. Further columns are ignored.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/ByteSource.h"
#include "interchange/DelimitedFields.h"
#include "interchange/ExchangeFormat.h"
#include "interchange/TextLines.h"

// How many columns a record of these options has.
size_t ColumnCount(bool WithComments, bool WithStatistics);

// Fills Record from the first Count of Fields (missing columns stay empty).
// A statistics field that is no number makes the status -1, so that the
// import's check of the statistics sets all three to 0.
void RecordFromColumns(const std::vector<std::string>& Fields, size_t Count, bool WithComments, bool WithStatistics,
                       TExchangeRecord& Record);

// Reads records of delimited fields; with Header the first is skipped.
class TColumnReader : public TRecordReader {
 public:
  TColumnReader(const TReadOptions& Options, char Separator, bool Quoting);
  bool Open(const std::string& FileName) override;
  void OpenBytes(std::string Bytes) override;
  int64_t Size() const override { return FSource.Size(); }
  TReadResult Read(TExchangeRecord& Record) override;

 protected:
  // Called once the input is open, before the first record.
  virtual void Start() {}
  // Makes Record of the first Count fields of the record read.
  virtual void TakeFields(size_t Count, TExchangeRecord& Record);

  TReadOptions FOptions;
  TByteSource FSource;
  TDelimitedFields FIn;
  std::vector<std::string> FFields;

 private:
  bool FSkipHeader = false;
};

// Writes one record a line, its columns between separators.
class TColumnWriter : public TRecordWriter {
 public:
  TColumnWriter(const TWriteOptions& Options, char Separator, std::string_view LineEnd)
      : FOptions(Options), FSeparator(Separator), FLineEnd(LineEnd) {}
  bool Open(const std::string& FileName, const TExportHeader&) override { return FOut.Open(FileName); }
  bool Write(const TExchangeRecord& Record) override;
  bool Close() override { return FOut.Close(); }

 protected:
  // Appends Field to Line as the format writes it.
  virtual void AppendField(std::string& Line, std::string_view Field) = 0;

 private:
  TWriteOptions FOptions;
  char FSeparator;
  std::string_view FLineEnd;
  TLineWriter FOut;
  std::string FLine;
};

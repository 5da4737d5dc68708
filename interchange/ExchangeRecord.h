// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every import and export file format reads and writes: one question
// with its answer, comment and learning statistics. Readers hand the texts
// over as the file holds them; the import decides what to keep of them.

#include <cstdint>
#include <string>

struct TExchangeRecord {
  std::string Question;
  std::string Answer;
  std::string Comment;
  int32_t Status = 0;
  int32_t RightInRow = 0;
  int32_t ShowCount = 0;
  // The line of the file where the record begins, counting from 1.
  int64_t Line = 0;
};

// The outcome of reading one record.
enum TReadResult {
  rrRecord,     // a record was read
  rrEnd,        // no more records
  rrMalformed,  // the file breaks its format: TRecordReader::Problem says how
  rrReadError,  // the file could not be read on
};

class TRecordReader {
 public:
  virtual ~TRecordReader() = default;
  // False when the file cannot be opened or is no regular file (a folder, a
  // FIFO, a device).
  virtual bool Open(const std::string& FileName) = 0;
  // Reads from bytes held in memory instead of a file (for tests).
  virtual void OpenBytes(std::string Bytes) = 0;
  // The size of the opened file in bytes: enough to estimate its records.
  virtual int64_t Size() const = 0;
  // The next record; the fields the format does not carry keep their defaults.
  virtual TReadResult Read(TExchangeRecord& Record) = 0;

  // After rrMalformed: what is wrong, and the line where it is.
  std::string Problem;
  int64_t ProblemLine = 0;
};

// What a writer may put at the head of its file.
struct TExportHeader {
  std::string Title;
  std::string Author;
};

class TRecordWriter {
 public:
  virtual ~TRecordWriter() = default;
  // Creates the file (an existing one is overwritten); false when it cannot.
  virtual bool Open(const std::string& FileName, const TExportHeader& Header) = 0;
  // False once any write has failed.
  virtual bool Write(const TExchangeRecord& Record) = 0;
  // Ends and closes the file; false when any write since Open failed.
  virtual bool Close() = 0;
};

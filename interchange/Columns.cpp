// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/Columns.h"

// Two base columns for the question and the answer, one for the comment and three for the
// statistics: with both options 2 + 1 + 3 = 6, with neither 2.
size_t ColumnCount(bool WithComments, bool WithStatistics) {
  return 2 + (WithComments ? 1 : 0) + (WithStatistics ? 3 : 0);
}

void RecordFromColumns(const std::vector<std::string>& Fields, size_t Count, bool WithComments, bool WithStatistics,
                       TExchangeRecord& Record) {
  // A column at or past Count, or past what Fields holds, reads as empty, so a short record leaves
  // the texts it lacks empty.
  const auto field = [&](size_t i) {
    return i < Count && i < Fields.size() ? std::string_view(Fields[i]) : std::string_view();
  };
  Record.Question = field(0);
  Record.Answer = field(1);
  if (WithComments) Record.Comment = field(2);
  if (!WithStatistics) return;
  // The statistics follow the comment column when there is one, otherwise the answer: they start
  // at index 3 or 2.
  size_t i = WithComments ? 3 : 2;
  for (int32_t* v : {&Record.Status, &Record.RightInRow, &Record.ShowCount}) {
    std::string_view f = field(i++);
    while (!f.empty() && (f.front() == ' ' || f.front() == '\t')) f.remove_prefix(1);
    while (!f.empty() && (f.back() == ' ' || f.back() == '\t')) f.remove_suffix(1);
    // Blanks and tabs are trimmed first, so " 3 " parses. Any failing field sets Status, not
    // itself, to -1, and later iterations never write Status, so the -1 stays.
    if (!ParseInt32(f, *v)) Record.Status = -1;
  }
}

// FFields is sized to the column count, so the field reader keeps only that many fields of each
// record and drops the rest.
TColumnReader::TColumnReader(const TReadOptions& Options, char Separator, bool Quoting)
    : FOptions(Options),
      FIn(FSource, Separator, Quoting),
      FFields(ColumnCount(Options.WithComments, Options.WithStatistics)) {}

bool TColumnReader::Open(const std::string& FileName) {
  if (!FSource.OpenFile(FileName)) return false;
  // Re-armed on each open, so a reader that is opened again skips the header again.
  FSkipHeader = FOptions.Header;
  Start();
  return true;
}

void TColumnReader::OpenBytes(std::string Bytes) {
  FSource.OpenBytes(std::move(Bytes));
  FSkipHeader = FOptions.Header;
  Start();
}

TReadResult TColumnReader::Read(TExchangeRecord& Record) {
  size_t count = 0;
  TReadResult r = FIn.Read(FFields, count);
  // The first record read is dropped when a header is expected; the flag is cleared whatever the
  // result, so only the first record is ever skipped, and a file of just a header gives rrEnd.
  if (r == rrRecord && FSkipHeader) r = FIn.Read(FFields, count);
  FSkipHeader = false;
  // Copied so the caller finds the problem through TRecordReader.
  if (r == rrMalformed) {
    Problem = FIn.Problem;
    ProblemLine = FIn.ProblemLine;
  }
  if (r != rrRecord) return r;
  TakeFields(count, Record);
  // The line where the record begins, which for a quoted multi-line field is not the line where it
  // ends.
  Record.Line = FIn.RecordLine();
  return rrRecord;
}

void TColumnReader::TakeFields(size_t Count, TExchangeRecord& Record) {
  RecordFromColumns(FFields, Count, FOptions.WithComments, FOptions.WithStatistics, Record);
}

bool TColumnWriter::Write(const TExchangeRecord& R) {
  FLine.clear();
  AppendField(FLine, R.Question);
  FLine += FSeparator;
  AppendField(FLine, R.Answer);
  if (FOptions.WithComments) {
    FLine += FSeparator;
    AppendField(FLine, R.Comment);
  }
  if (FOptions.WithStatistics)
    for (int32_t v : {R.Status, R.RightInRow, R.ShowCount}) {
      FLine += FSeparator;
      FLine += std::to_string(v);
    }
  // The whole line goes to the writer at once, so Write reports its success.
  FLine += FLineEnd;
  return FOut.Write(FLine);
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file formats of import and export, their options, and the choice of a
// format by the file's name. One reader and one writer per format, each in a
// file named after it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "interchange/ExchangeRecord.h"

enum TExchangeFormat {
  efText,   // lines: question, answer, [comment], [status, right in row, shows]
  efCsv,    // RFC 4180
  efTsv,    // tab-separated lines, no quoting
  efAnki,   // Anki's "notes as plain text" (import only)
  efKvtml,  // KVTML 2.0 of KWordQuiz and Parley
};

struct TReadOptions {
  TExchangeFormat Format = efText;
  bool WithComments = false;
  bool WithStatistics = false;
  // CSV: the separator, or 0 to take the likeliest of the first record.
  char Separator = 0;
  // CSV, TSV and Anki: the first record is a header and is skipped.
  bool Header = false;
  // KVTML: the translations that give the question and the answer.
  int QuestionId = 0;
  int AnswerId = 1;
};

struct TWriteOptions {
  TExchangeFormat Format = efText;
  bool WithComments = false;
  bool WithStatistics = false;
};

// "text", "csv", "tsv", "anki", "kvtml".
std::string_view FormatName(TExchangeFormat Format);
std::optional<TExchangeFormat> FormatByName(std::string_view Name);
bool CanWrite(TExchangeFormat Format);

// The format a file name stands for: .csv, .tsv and .tab, .kvtml (in any
// case); for import a .txt that begins with Anki's "#separator:" header is
// Anki's; anything else is the text format.
TExchangeFormat FormatOfFile(const std::string& FileName, bool ForImport);

std::unique_ptr<TRecordReader> MakeReader(const TReadOptions& Options);
// Nullptr for a format that cannot be written.
std::unique_ptr<TRecordWriter> MakeWriter(const TWriteOptions& Options);

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/ExchangeFormat.h"

#include <algorithm>
#include <cctype>

#include "interchange/ByteSource.h"
#include "interchange/Formats.h"

namespace {

// In the order of TExchangeFormat's values: FormatName indexes by the format and FormatByName
// casts the index back.
constexpr std::string_view Names[] = {"text", "csv", "tsv", "anki", "kvtml"};

std::string LowerExtension(const std::string& FileName) {
  const size_t slash = FileName.rfind('/');
  const size_t dot = FileName.rfind('.');
  // A dot before the last slash belongs to a folder, so "dir.v/file" has no extension and gives
  // "".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = FileName.substr(dot);
  // The cast to unsigned char keeps bytes above 127 in the range tolower accepts; "A.CSV" gives
  // ".csv".
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

bool StartsWithAnkiHeader(const std::string& FileName) {
  TByteSource s;
  constexpr std::string_view Header = "#separator:";
  // A file that cannot be opened, or that is shorter than the header, makes the comparison fail.
  // The source is in text mode, so a byte-order mark before the header is skipped.
  return s.OpenFile(FileName) && s.Window(Header.size()).substr(0, Header.size()) == Header;
}

}  // namespace

std::string_view FormatName(TExchangeFormat Format) { return Names[Format]; }

std::optional<TExchangeFormat> FormatByName(std::string_view Name) {
  for (size_t i = 0; i < std::size(Names); ++i)
    if (Names[i] == Name) return static_cast<TExchangeFormat>(i);
  return std::nullopt;
}

// Anki is the only format without a writer, matching MakeWriter's nullptr.
bool CanWrite(TExchangeFormat Format) { return Format != efAnki; }

TExchangeFormat FormatOfFile(const std::string& FileName, bool ForImport) {
  const std::string ext = LowerExtension(FileName);
  if (ext == ".csv") return efCsv;
  if (ext == ".tsv" || ext == ".tab") return efTsv;
  if (ext == ".kvtml") return efKvtml;
  // Only for import is the file's content looked at; on export every .txt is the text format.
  if (ext == ".txt" && ForImport && StartsWithAnkiHeader(FileName)) return efAnki;
  return efText;
}

std::unique_ptr<TRecordReader> MakeReader(const TReadOptions& Options) {
  switch (Options.Format) {
    case efCsv: return NewCsvReader(Options);
    case efTsv: return NewTsvReader(Options);
    case efAnki: return NewAnkiReader(Options);
    case efKvtml: return NewKvtmlReader(Options);
    // Falls through to the text reader, as does any value outside the enum.
    case efText: break;
  }
  return NewTextReader(Options);
}

std::unique_ptr<TRecordWriter> MakeWriter(const TWriteOptions& Options) {
  switch (Options.Format) {
    case efCsv: return NewCsvWriter(Options);
    case efTsv: return NewTsvWriter(Options);
    case efKvtml: return NewKvtmlWriter(Options);
    case efAnki: return nullptr;
    case efText: break;
  }
  return NewTextWriter(Options);
}

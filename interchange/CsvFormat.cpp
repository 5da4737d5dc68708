// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CSV as RFC 4180 has it: fields between separators (comma, semicolon or
// tab), quoted where they hold a separator, a quote or a line break, a quote
// inside written twice; records end with CR LF (LF alone is read too).
// Without a given separator the first record tells it, so the writer quotes
// every field that holds any of the three: what it writes reads back.

#include "interchange/Columns.h"
#include "interchange/Formats.h"

namespace {

class TCsvReader final : public TColumnReader {
 public:
  explicit TCsvReader(const TReadOptions& Options) : TColumnReader(Options, ',', true) {}

 private:
  void Start() override { FIn.SetSeparator(FOptions.Separator ? FOptions.Separator : GuessSeparator(FSource)); }
};

class TCsvWriter final : public TColumnWriter {
 public:
  explicit TCsvWriter(const TWriteOptions& Options) : TColumnWriter(Options, ',', "\r\n") {}

 private:
  void AppendField(std::string& Line, std::string_view F) override {
    // Blanks at either end are quoted too, so that readers that trim keep them.
    const bool quote = F.find_first_of(",;\t\"\r\n") != std::string_view::npos ||
                       (!F.empty() && (F.front() == ' ' || F.back() == ' '));
    if (!quote) {
      Line += F;
      return;
    }
    Line += '"';
    for (char c : F) {
      if (c == '"') Line += '"';
      Line += c;
    }
    Line += '"';
  }
};

}  // namespace

std::unique_ptr<TRecordReader> NewCsvReader(const TReadOptions& Options) {
  return std::make_unique<TCsvReader>(Options);
}
std::unique_ptr<TRecordWriter> NewCsvWriter(const TWriteOptions& Options) {
  return std::make_unique<TCsvWriter>(Options);
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tab-separated values: one record a line, fields between tabs, no quoting.
// A tab or a line break inside a text cannot be written, so the writer puts
// a blank in its place.

#include "interchange/Columns.h"
#include "interchange/Formats.h"

namespace {

class TTsvWriter final : public TColumnWriter {
 public:
  explicit TTsvWriter(const TWriteOptions& Options) : TColumnWriter(Options, '\t', "\n") {}

 private:
  void AppendField(std::string& Line, std::string_view F) override {
    for (char c : F) Line += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
  }
};

}  // namespace

std::unique_ptr<TRecordReader> NewTsvReader(const TReadOptions& Options) {
  return std::make_unique<TColumnReader>(Options, '\t', false);
}
std::unique_ptr<TRecordWriter> NewTsvWriter(const TWriteOptions& Options) {
  return std::make_unique<TTsvWriter>(Options);
}

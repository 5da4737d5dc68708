// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/DelimitedFields.h"

namespace {

// Only leading blanks are dropped (see add below); blanks inside or at the end of a field stay.
bool IsBlank(int C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }

}  // namespace

TReadResult TDelimitedFields::Read(std::vector<std::string>& Fields, size_t& Count) {
  Count = 0;
  // A lone CR, a lone LF or a CR LF pair each count as one line.
  for (;;) {  // lines that hold nothing
    const int c = FSource.Peek();
    // A negative Peek means either the end or a read error; Failed tells them apart.
    if (c < 0) return FSource.Failed() ? rrReadError : rrEnd;
    if (c != '\n' && c != '\r') break;
    FSource.Get();
    if (c == '\r' && FSource.Peek() == '\n') FSource.Get();
    ++FLine;
  }
  FRecordLine = FLine;
  for (;;) {
    // Fields past Fields.size() are still read through, so Count stays right, but are not stored.
    std::string* field = Count < Fields.size() ? &Fields[Count] : nullptr;
    if (field) field->clear();
    const auto add = [field](int C) {
      // Nothing is stored while the field is empty and the byte is a blank, and storing stops at
      // FieldRoom bytes while reading goes on.
      if (field && field->size() < FieldRoom && !(field->empty() && IsBlank(C))) field->push_back(static_cast<char>(C));
    };
    int c = FSource.Get();
    if (FQuoting && c == '"') {
      const int64_t opened = FLine;
      for (;;) {
        c = FSource.Get();
        if (c < 0) {
          if (FSource.Failed()) return rrReadError;
          Problem = "the quote opened here is not closed";
          ProblemLine = opened;
          return rrMalformed;
        }
        if (c == '"') {
          // A doubled quote stands for one: the second is consumed here, the first is added below.
          if (FSource.Peek() != '"') break;
          FSource.Get();
        } else if (c == '\n' || (c == '\r' && FSource.Peek() != '\n')) {
          ++FLine;
        }
        add(c);
      }
      // Text between the closing quote and the separator is kept: "ab"c reads as abc.
      c = FSource.Get();
    }
    // Unquoted, or what follows a closing quote before the separator.
    while (c >= 0 && c != FSeparator && c != '\n' && c != '\r') {
      add(c);
      c = FSource.Get();
    }
    ++Count;
    if (c == FSeparator) continue;
    if (c == '\r' && FSource.Peek() == '\n') FSource.Get();
    // A record that ends at the end of the input leaves FLine as it is.
    if (c >= 0) ++FLine;
    if (c < 0 && FSource.Failed()) return rrReadError;
    return rrRecord;
  }
}

char GuessSeparator(TByteSource& Source) {
  // Window does not take the bytes, so the reader still reads them from the start afterwards.
  const std::string_view w = Source.Window(TByteSource::BufferSize / 2);
  size_t comma = 0, semicolon = 0, tab = 0;
  bool quoted = false, begun = false;
  for (char c : w) {
    // A doubled quote toggles twice and leaves the state as it was.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') {
      if (begun) break;
      continue;  // the first record begins after the lines that hold nothing
    }
    begun = true;
    comma += c == ',';
    semicolon += c == ';';
    tab += c == '\t';
  }
  // Comma wins any tie at the top: 2 commas and 2 semicolons give a comma; no comma and 1
  // semicolon and 1 tab give a semicolon.
  if (semicolon > comma && semicolon >= tab) return ';';
  if (tab > comma && tab > semicolon) return '\t';
  return ',';
}

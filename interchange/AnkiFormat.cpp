// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Anki's "notes in plain text": header lines that begin with '#' and say
// "key:value", then one note a record with its fields quoted as in CSV.
// "#separator" names the separator (tab, comma, semicolon, pipe, space, or
// the character itself); "#html:true" says the fields are HTML, whose tags
// are dropped (a line break or a division becomes a blank) and whose
// entities are decoded; "#guid column:N", "#notetype column:N", "#deck
// column:N" and "#tags column:N" name columns that hold no field of the
// note. The note's own fields are the columns of the other formats.

#include <algorithm>
#include <cctype>

#include "interchange/Columns.h"
#include "interchange/Formats.h"
#include "text/Utf8.h"

namespace {

std::string Lower(std::string_view S) {
  std::string l(S);
  std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
  return l;
}

std::string_view Trimmed(std::string_view S) {
  while (!S.empty() && std::isspace(static_cast<unsigned char>(S.front()))) S.remove_prefix(1);
  while (!S.empty() && std::isspace(static_cast<unsigned char>(S.back()))) S.remove_suffix(1);
  return S;
}

// The character an entity at the start of S stands for, and its length;
// length 0 when S starts with no entity we know.
size_t DecodeEntity(std::string_view S, std::string& Out) {
  const size_t end = S.find(';');
  if (end == std::string_view::npos || end > 12) return 0;
  const std::string_view name = S.substr(1, end - 1);
  static const struct {
    std::string_view Name, Text;
  } named[] = {{"nbsp", " "}, {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
  for (const auto& e : named)
    if (name == e.Name) {
      Out += e.Text;
      return end + 1;
    }
  if (name.size() < 2 || name[0] != '#') return 0;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty()) return 0;
  uint32_t c = 0;
  for (char d : digits) {
    const int v = std::isdigit(static_cast<unsigned char>(d))           ? d - '0'
                  : hex && std::isxdigit(static_cast<unsigned char>(d)) ? std::tolower(d) - 'a' + 10
                                                                        : -1;
    if (v < 0 || c > 0x10FFFF) return 0;
    c = c * (hex ? 16 : 10) + static_cast<uint32_t>(v);
  }
  if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) c = 0xFFFD;
  AppendUtf8(Out, c);
  return end + 1;
}

// The text of an HTML field: tags dropped, <br> and <div> as a blank,
// entities decoded. A '<' that opens no tag stays a letter.
std::string HtmlToText(std::string_view Html) {
  std::string out;
  for (size_t i = 0; i < Html.size();) {
    const char c = Html[i];
    if (c == '<') {
      const size_t close = Html.find('>', i);
      const bool tag =
          close != std::string_view::npos && i + 1 < Html.size() &&
          (std::isalpha(static_cast<unsigned char>(Html[i + 1])) || Html[i + 1] == '/' || Html[i + 1] == '!');
      if (tag) {
        std::string name = Lower(Html.substr(i + 1, close - i - 1));
        if (!name.empty() && name[0] == '/') name.erase(0, 1);
        name = name.substr(0, name.find_first_of(" \t\r\n/"));
        if (name == "br" || name == "div") out += ' ';
        i = close + 1;
        continue;
      }
    } else if (c == '&') {
      if (const size_t n = DecodeEntity(Html.substr(i), out)) {
        i += n;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return out;
}

class TAnkiReader final : public TColumnReader {
 public:
  explicit TAnkiReader(const TReadOptions& Options) : TColumnReader(Options, '\t', true) {}

 private:
  void Start() override {
    int64_t line = 1;
    char separator = '\t';
    while (FSource.Peek() == '#') {
      std::string header;
      int c = 0;
      while ((c = FSource.Get()) >= 0 && c != '\n')
        if (header.size() < 1024) header += static_cast<char>(c);
      ++line;
      const size_t colon = header.find(':');
      if (colon == std::string::npos) continue;
      const std::string key = Lower(Trimmed(std::string_view(header).substr(1, colon - 1)));
      const std::string_view value = Trimmed(std::string_view(header).substr(colon + 1));
      if (key == "separator") {
        const std::string v = Lower(value);
        static const struct {
          std::string_view Name;
          char Char;
        } names[] = {{"tab", '\t'}, {"comma", ','}, {"semicolon", ';'}, {"pipe", '|'}, {"space", ' '}};
        for (const auto& n : names)
          if (v == n.Name) separator = n.Char;
        if (value.size() == 1) separator = value[0];
      } else if (key == "html") {
        FHtml = Lower(value) == "true";
      } else if (key == "guid column" || key == "notetype column" || key == "deck column" || key == "tags column") {
        int32_t column = 0;
        if (ParseInt32(value, column) && column >= 1 && column <= 64) FMeta.push_back(static_cast<size_t>(column - 1));
      }
    }
    FIn.SetSeparator(separator);
    FIn.SetLine(line);
    // The note's columns the records need, with the columns that hold no field among them.
    FFields.resize(ColumnCount(FOptions.WithComments, FOptions.WithStatistics) + FMeta.size());
  }

  void TakeFields(size_t Count, TExchangeRecord& R) override {
    FNote.clear();
    for (size_t i = 0; i < std::min(Count, FFields.size()); ++i)
      if (std::find(FMeta.begin(), FMeta.end(), i) == FMeta.end())
        FNote.push_back(FHtml ? HtmlToText(FFields[i]) : FFields[i]);
    RecordFromColumns(FNote, FNote.size(), FOptions.WithComments, FOptions.WithStatistics, R);
  }

  std::vector<std::string> FNote;
  std::vector<size_t> FMeta;
  bool FHtml = false;
};

}  // namespace

std::unique_ptr<TRecordReader> NewAnkiReader(const TReadOptions& Options) {
  return std::make_unique<TAnkiReader>(Options);
}

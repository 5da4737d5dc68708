// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/ParametersBox.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "dictionary/Records.h"
#include "engine/ByteStream.h"
#include "engine/RecordTable.h"
#include "text/Utf8.h"

using namespace rec;

namespace {

// Field indexes within a parameter record: the name text comes first and the value text second.
// ParamOffset turns each index into a byte offset.
constexpr int NameField = 0;
constexpr int ValueField = 1;

TRecordTable* NewParamTable() { return TRecordTable::Create(ParamStructureDef, ParamIndexDef, 3, 3).release(); }

// The stored name of a parameter record, read as text through the name field's reference.
std::string_view NameAt(const uint8_t* Rec) { return TextView(TextAt(Rec, ParamOffset(NameField))); }

// The number of a long text's piece as its name writes it (decimal, no
// leading zero); 0 for anything else.
int32_t PieceNumber(std::string_view Digits) {
  // from_chars must consume every byte. So "12" gives 12, while "012", "12a", an empty suffix (the
  // count entry itself) or a number too large for int32_t all give 0.
  int32_t n = 0;
  if (Digits.empty() || Digits[0] == '0') return 0;
  auto [end, ec] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), n);
  return ec == std::errc() && end == Digits.data() + Digits.size() ? n : 0;
}

}  // namespace

TParametersBox::TParametersBox() : ParamTable(NewParamTable()) {}

TParametersBox::~TParametersBox() { ReleaseTable(ParamTable); }

void TParametersBox::Reset() {
  // The current table is freed before an empty one is built in its place.
  ReleaseTable(ParamTable);
  ParamTable = NewParamTable();
}

bool TParametersBox::ReadFrom(TByteStream& Stream, bool Limited) {
  ReleaseTable(ParamTable);
  // A limited read stops at LimitedEntries records; otherwise the whole table is loaded. A null
  // result means no table could be read.
  TRecordTable* t =
      (Limited ? TRecordTable::LoadAtMost(Stream, LimitedEntries) : TRecordTable::LoadQuiet(Stream)).release();
  // Records are read through field offsets: a table of any other shape is no parameters block.
  if (t && !HasParamStructure(*t)) ReleaseTable(t);
  ParamTable = t ? t : NewParamTable();
  return t != nullptr;
}

bool TParametersBox::WriteTo(TByteStream& Stream) {
  // Once this is set, Save writes the table in packed form.
  ParamTable->SetPacked(true);
  return ParamTable->Save(Stream);
}

std::string TParametersBox::NormalizeName(std::string_view Name, size_t MaxLen) {
  // Bytes up to 32 (space and control bytes) are trimmed from both ends. Only a to z are
  // upper-cased, and other bytes pass unchanged. Example: " total " becomes "TOTAL".
  size_t b = 0, e = Name.size();
  while (b < e && static_cast<uint8_t>(Name[b]) <= 32) ++b;
  while (e > b && static_cast<uint8_t>(Name[e - 1]) <= 32) --e;
  std::string n(Name.substr(b, e - b));
  for (char& c : n)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  // The cut counts bytes and is made after trimming and the case change.
  if (n.size() > MaxLen) n.resize(MaxLen);
  return n;
}

std::string TParametersBox::ReadValue(std::string_view Name, std::string_view Default) const {
  TNameKey key(NormalizeName(Name));
  int32_t pos = 0;
  // Searches index 0, the name index; pos receives the record's position when it is found.
  if (!ParamTable->Find(0, key.Key(), pos)) return std::string(Default);
  return TextString(TextAt(ParamTable->RecordAt(0, pos), ParamOffset(ValueField)));
}

bool TParametersBox::WriteValue(std::string_view Name, std::string_view Value) {
  const std::string name = NormalizeName(Name);
  TNameKey key(name);
  int32_t pos = 0;
  // Any existing entry is removed first, so a name written here ends with a single record.
  if (ParamTable->Find(0, key.Key(), pos)) ParamTable->Delete(0, pos);
  uint8_t record[ParamRecordSize]{};
  SetRefAt(record, ParamOffset(NameField), NewTextFrom(name));
  SetRefAt(record, ParamOffset(ValueField), NewTextFrom(CutText(Value)));
  // On success the table owns both new texts. On refusal they are freed here, since nothing else
  // holds them.
  if (ParamTable->Add(record, dpAny)) return true;
  DisposeTexts(record, {ParamOffset(NameField), ParamOffset(ValueField)});
  return false;
}

int32_t TParametersBox::ReadInteger(std::string_view Name, int32_t Default) const {
  std::string v = ReadValue(Name, {});
  // Only a value of exactly four bytes is an integer. A missing entry reads as empty and so also
  // yields Default.
  if (v.size() != 4) return Default;
  return LoadAt<int32_t>(v.data(), 0);
}

bool TParametersBox::WriteInteger(std::string_view Name, int32_t Value) {
  char bytes[4];
  StoreAt<int32_t>(bytes, 0, Value);
  return WriteValue(Name, std::string_view(bytes, 4));
}

std::string TParametersBox::ReadText(std::string_view Name, std::string_view Default) const {
  const std::string base = NormalizeName(Name) + std::string(PieceSeparator);
  // The piece count is stored under the base name itself, e.g. "DESCRIPTION" followed by
  // PieceSeparator.
  const int32_t n = ReadInteger(base, -1);
  if (n < 0) return std::string(Default);
  // Only the pieces that exist are read (a missing one counts as empty): a
  // damaged count must not cost one search per number up to it. Entries
  // under NAME + PieceSeparator follow each other in name order.
  std::vector<std::pair<int32_t, std::string_view>> pieces;
  TNameKey key(base);
  int32_t p = 0;
  ParamTable->FindFirst(0, key.Key(), p);
  // The walk ends at the first record whose name lacks the base prefix, or when RecordAt gives
  // null. The count entry has an empty suffix, and it and any number outside 1..n are dropped.
  for (const uint8_t* r; (r = ParamTable->RecordAt(0, p)) && NameAt(r).substr(0, base.size()) == base; ++p) {
    const int32_t i = PieceNumber(NameAt(r).substr(base.size()));
    if (i >= 1 && i <= n) pieces.emplace_back(i, TextView(TextAt(r, ParamOffset(ValueField))));
  }
  // Names sort as text, so with 12 pieces the walk meets 1, 10, 11, 12, 2 and so on. Sorting by
  // number restores the order, and the stable sort keeps the first of any repeated number.
  std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (size_t k = 0; k < pieces.size(); ++k)
    if (k == 0 || pieces[k].first != pieces[k - 1].first) text += pieces[k].second;
  return text;
}

bool TParametersBox::WriteText(std::string_view Name, std::string_view Text) {
  // Only entries under NAME + PieceSeparator belong to the text: another
  // parameter whose name merely begins with NAME is left alone.
  const std::string base = NormalizeName(Name) + std::string(PieceSeparator);
  TNameKey key(base);
  int32_t p = 0;
  ParamTable->FindFirst(0, key.Key(), p);
  // p is not advanced, so each pass deletes whatever record now stands at p. The count entry is
  // removed along with the pieces.
  for (const uint8_t* r; (r = ParamTable->RecordAt(0, p)) && NameAt(r).substr(0, base.size()) == base;)
    ParamTable->Delete(0, p);
  bool ok = true;
  int32_t n = 0;
  // Pieces are numbered from 1 and hold up to 255 bytes each. 600 bytes give pieces of 255, 255
  // and 90 and a count of 3. An empty text writes only a count of 0, which ReadText returns as an
  // empty string rather than Default.
  for (size_t at = 0; at < Text.size(); at += 255) {
    ++n;
    // WriteValue stands first in the &&, so every later piece is still written after a failure; ok
    // only records that one happened.
    ok = WriteValue(base + std::to_string(n), Text.substr(at, 255)) && ok;
  }
  return WriteInteger(base, n) && ok;
}

// Counts raw entries, so each piece and each count of a long text counts as one.
int32_t TParametersBox::EntryCount() const { return ParamTable->RecordCount(); }

void GetDictInfo(const TParametersBox* Box, TDictInfo& Info) {
  Info = TDictInfo{};
  if (!Box) return;
  // Description and comment are long texts, and the author is a single value of at most 255 bytes.
  // NTK and UTK fall back to 3 when absent.
  Info.Description = Box->ReadText("DESCRIPTION", {});
  Info.Author = Box->ReadValue("AUTHOR", {});
  Info.Comment = Box->ReadText("COMMENT", {});
  Info.NTK = Box->ReadInteger("NTK", 3);
  Info.UTK = Box->ReadInteger("UTK", 3);
  Info.WordsCount = Box->ReadInteger("WORDSCOUNT", 0);
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the table file reader, through a stream that can
// be positioned and through one that cannot, and to the scan. Whatever loads
// must save and load again with the same records.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/ByteCoding.h"
#include "engine/ByteStream.h"
#include "engine/RecordTable.h"

namespace {

void AppendCounted(std::string& Out, std::string_view Bytes) {
  const uint32_t N = static_cast<uint32_t>(Bytes.size());
  Out.append(reinterpret_cast<const char*>(&N), sizeof N);
  Out.append(Bytes);
}

std::string Contents(const TRecordTable* T);

// One record as bytes that two records share exactly when they hold the same
// values: fixed fields as they are, owned values by what they hold (a nested
// table by its contents). Borrowed references are never written to a file.
std::string RecordContents(const TRecordTable& T, const uint8_t* Rec) {
  std::string Out;
  for (int i = 0; i < T.FieldCount(); ++i) {
    const TFieldDesc& F = T.Field(i);
    if (F.Code < fcText) {
      Out.append(reinterpret_cast<const char*>(Rec + F.Offset), F.Size);
    } else if (F.Code == fcText) {
      AppendCounted(Out, TextView(TextAt(Rec, F.Offset)));
    } else if (F.Code == fcTable) {
      AppendCounted(Out, Contents(static_cast<const TRecordTable*>(RefAt(Rec, F.Offset))));
    } else if (F.Code == fcCText) {
      const char* Text = static_cast<const char*>(RefAt(Rec, F.Offset));
      AppendCounted(Out, Text ? std::string_view(Text) : std::string_view());
    }
  }
  return Out;
}

// A table's definitions, flags and records, the records in a fixed order
// (equal keys may be filed in another order when read back).
std::string Contents(const TRecordTable* T) {
  if (!T) return "none";
  std::vector<std::string> Records;
  for (int32_t i = 0; i < T->RecordCount(); ++i) Records.push_back(RecordContents(*T, T->RecordAt(0, i)));
  std::sort(Records.begin(), Records.end());
  std::string Out = "table";
  AppendCounted(Out, T->StructureDef());
  AppendCounted(Out, T->IndexDef());
  Out.append(reinterpret_cast<const char*>(&T->Flags), sizeof T->Flags);
  for (const std::string& R : Records) AppendCounted(Out, R);
  return Out;
}

class TPipe : public TByteStream {
 public:
  explicit TPipe(std::vector<uint8_t> Bytes) : FInner(std::move(Bytes)) {}
  size_t Read(void* Buffer, size_t N) override { return FInner.Read(Buffer, N); }
  size_t Write(const void* Buffer, size_t N) override { return FInner.Write(Buffer, N); }
  int64_t Position() const override { return -1; }
  bool Seek(int64_t) override { return false; }
  int64_t Size() const override { return -1; }

 private:
  TMemoryStream FInner;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  std::vector<uint8_t> Bytes(Data, Data + Size);
  TMemoryStream S(Bytes);
  int32_t Steps = 0;
  auto T = TRecordTable::Load(
      S, [&] { ++Steps; }, nullptr);
  // A scan fails no file that loads, and never calls a file filable that
  // does not load (files out of order it may leave undecided).
  TMemoryStream Again0(Bytes);
  bool Filable = false;
  int32_t Seen = 0;
  auto Scanned = TRecordTable::Scan(
      Again0, [&](const uint8_t*) { ++Seen; }, Filable);
  if (T && (!Scanned || Seen != T->RecordCount())) std::abort();
  if (!T && Scanned && Filable) std::abort();
  if (T) {
    T->OnProgressStep = nullptr;
    TMemoryStream Out;
    if (!T->Save(Out)) std::abort();
    Out.Seek(0);
    auto Again = TRecordTable::LoadQuiet(Out);
    if (!Again || Again->RecordCount() != T->RecordCount() || Contents(Again.get()) != Contents(T.get())) std::abort();
  }
  TPipe P(Bytes);
  auto FromPipe = TRecordTable::LoadAtMost(P, 250);
  if (FromPipe && FromPipe->RecordCount() > 250) std::abort();
  return 0;
}

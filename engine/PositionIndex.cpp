// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PositionIndex.h"

#include <algorithm>
#include <cstring>

namespace {
// Bulk builds leave room so that the first insertions do not split at once.
constexpr size_t FillChunk = TPositionIndex::MaxChunk * 3 / 4;
}  // namespace

TPositionIndex::TPositionIndex(int32_t Slot) : FSlot(Slot) {}
TPositionIndex::~TPositionIndex() = default;

TPositionIndex::TSlot& TPositionIndex::SlotOf(const uint8_t* Rec) const {
  return *(reinterpret_cast<TSlot*>(const_cast<uint8_t*>(Rec)) - 1 - FSlot);
}

void TPositionIndex::TChunk::Insert(int32_t At, TEntry E) {
  // The room before Begin is taken when it is the shorter way, or else the
  // buffer would grow: it grows only once that room is used up.
  if (Begin > 0 && (At < Size() / 2 || Buf.size() == Buf.capacity())) {
    --Begin;
    TEntry* D = Data();
    std::memmove(D, D + 1, At * sizeof(TEntry));
    D[At] = E;
  } else {
    Buf.insert(Buf.begin() + Begin + At, E);
  }
}

void TPositionIndex::TChunk::Erase(int32_t At) {
  if (At < Size() / 2) {
    TEntry* D = Data();
    std::memmove(D + 1, D, At * sizeof(TEntry));
    ++Begin;
  } else {
    Buf.erase(Buf.begin() + Begin + At);
  }
}

void TPositionIndex::TChunk::Compact() {
  Buf.erase(Buf.begin(), Buf.begin() + Begin);
  Begin = 0;
}

void TPositionIndex::Settle(const TChunk& Ch, int32_t From) const {
  const TEntry* D = Ch.Data();
  for (int32_t i = From; i < Ch.Size(); ++i) SlotOf(D[i].Rec) = {Ch.Id, i};
}

void TPositionIndex::Resize(int32_t Chunk, int32_t Delta) {
  FSizes[Chunk] += Delta;
  FFenwick.Add(Chunk, Delta);
}

void TPositionIndex::Find(int32_t Pos, int32_t& Chunk, int32_t& Offset) const {
  // Walks over positions in order and work on one position are the common
  // cases: try the last chunk and its successor.
  if (FCacheChunk >= 0) {
    const int32_t End = FCacheStart + FSizes[FCacheChunk];
    if (Pos >= FCacheStart && Pos < End) {
      Chunk = FCacheChunk;
      Offset = Pos - FCacheStart;
      return;
    }
    if (Pos >= End && FCacheChunk + 1 < ChunkCount() && Pos < End + FSizes[FCacheChunk + 1]) {
      Chunk = ++FCacheChunk;
      FCacheStart = End;
      Offset = Pos - End;
      return;
    }
  }
  Chunk = FFenwick.Locate(Pos, Offset);
  FCacheChunk = Chunk;
  FCacheStart = Pos - Offset;
}

void TPositionIndex::Rebuild(int32_t From) {
  const int32_t C = ChunkCount();
  for (int32_t c = std::min(From, C); c < C; ++c) FOrdinal[FIds[c]] = c;
  FFenwick.Rebuild(FSizes, From);
  FCacheChunk = -1;
}

void TPositionIndex::InsertChunk(int32_t At, std::vector<TEntry> Items) {
  if (FFreeIds.empty()) {
    FFreeIds.push_back(static_cast<int32_t>(FChunks.size()));
    FChunks.emplace_back();
    FOrdinal.push_back(0);
  }
  const int32_t Id = FFreeIds.back();
  FFreeIds.pop_back();
  FSizes.insert(FSizes.begin() + At, static_cast<int32_t>(Items.size()));
  FFirsts.insert(FFirsts.begin() + At, Items.front());
  FIds.insert(FIds.begin() + At, Id);
  FChunks[Id] = TChunk{std::move(Items), 0, Id};
}

void TPositionIndex::EraseChunk(int32_t At) {
  const int32_t Id = FIds[At];
  FChunks[Id] = TChunk{};
  FFreeIds.push_back(Id);
  FSizes.erase(FSizes.begin() + At);
  FFirsts.erase(FFirsts.begin() + At);
  FIds.erase(FIds.begin() + At);
}

const TPositionIndex::TEntry& TPositionIndex::EntryAt(int32_t Pos) const {
  int32_t Chunk, Offset;
  Find(Pos, Chunk, Offset);
  return ChunkAt(Chunk).Data()[Offset];
}

void TPositionIndex::InsertAt(int32_t Pos, uint8_t* Rec, uint64_t Key) {
  if (FIds.empty()) {
    std::vector<TEntry> Items;
    Items.reserve(FillChunk);
    Items.push_back({Key, Rec});
    InsertChunk(0, std::move(Items));
    SlotOf(Rec) = {FIds[0], 0};
    FCount = 1;
    Rebuild();
    return;
  }
  int32_t Chunk, Offset;
  if (Pos >= FCount) {
    Chunk = ChunkCount() - 1;
    Offset = FSizes[Chunk];
  } else {
    Find(Pos, Chunk, Offset);
  }
  FCacheChunk = -1;
  TChunk& Ch = ChunkAt(Chunk);
  Ch.Insert(Offset, TEntry{Key, Rec});
  SlotOf(Rec) = {Ch.Id, Offset};
  if (Offset == 0) FFirsts[Chunk] = {Key, Rec};
  Resize(Chunk, 1);
  ++FCount;
  if (Ch.Size() > MaxChunk) SplitChunk(Chunk);
}

void TPositionIndex::SplitChunk(int32_t Chunk) {
  // The head keeps its entries where they are, room before them included.
  TChunk& Head = ChunkAt(Chunk);
  const int32_t Half = Head.Size() / 2;
  std::vector<TEntry> Tail;
  Tail.reserve(MaxChunk + 1);
  Tail.assign(Head.Data() + Half, Head.Data() + Head.Size());
  Head.Buf.resize(Head.Begin + Half);
  FSizes[Chunk] = Half;
  InsertChunk(Chunk + 1, std::move(Tail));  // may move the chunks: Head is not used again
  Settle(ChunkAt(Chunk + 1), 0);
  Rebuild(Chunk);
}

void TPositionIndex::RemoveAt(int32_t Pos) {
  int32_t Chunk, Offset;
  Find(Pos, Chunk, Offset);
  FCacheChunk = -1;
  TChunk& Ch = ChunkAt(Chunk);
  Ch.Erase(Offset);
  --FCount;
  if (Ch.Size() == 0) {
    EraseChunk(Chunk);
    Rebuild(Chunk);
    return;
  }
  if (Offset == 0) FFirsts[Chunk] = Ch.Data()[0];
  Resize(Chunk, -1);
  AfterRemoval(Chunk);
}

void TPositionIndex::SetKeyAt(int32_t Pos, uint64_t Key) {
  int32_t Chunk, Offset;
  Find(Pos, Chunk, Offset);
  ChunkAt(Chunk).Data()[Offset].Key = Key;
  if (Offset == 0) FFirsts[Chunk].Key = Key;
}

void TPositionIndex::AfterRemoval(int32_t Chunk) {
  // Keeps the number of chunks proportional to the records after many removals.
  if (FSizes[Chunk] >= MaxChunk / 8) return;
  const int32_t C = ChunkCount();
  int32_t Into = Chunk + 1 < C ? Chunk : Chunk - 1;  // the earlier of the pair
  if (Into < 0 || FSizes[Into] + FSizes[Into + 1] > MaxChunk / 2) return;
  TChunk& A = ChunkAt(Into);
  const TChunk& B = ChunkAt(Into + 1);
  A.Compact();  // else room before Begin could pile up over merges
  const int32_t From = A.Size();
  A.Buf.insert(A.Buf.end(), B.Data(), B.Data() + B.Size());
  Settle(A, From);
  FSizes[Into] = A.Size();
  EraseChunk(Into + 1);
  Rebuild(Into);
}

int32_t TPositionIndex::PositionOf(const uint8_t* Rec) const {
  TSlot& S = SlotOf(Rec);
  const TChunk& Ch = FChunks[S.Chunk];
  const TEntry* Items = Ch.Data();
  const int32_t N = Ch.Size();
  // Records come and go on both sides of the hint alike: look outward from it.
  const int32_t H = std::min(S.Hint, N - 1);
  int32_t At = H, d = 0;
  for (; d < N; ++d) {
    if (H + d < N && Items[H + d].Rec == Rec) {
      At = H + d;
      break;
    }
    if (H - d >= 0 && Items[H - d].Rec == Rec) {
      At = H - d;
      break;
    }
  }
  // A far miss means the chunk's hints drifted (as after many insertions into
  // it): set them all right at once; drifting that far again takes FarHint
  // more edits of the chunk.
  if (d > FarHint)
    Settle(Ch, 0);
  else
    S.Hint = At;
  // The caller's next look-ups are mostly around this place.
  const int32_t Chunk = FOrdinal[Ch.Id];
  FCacheChunk = Chunk;
  FCacheStart = FFenwick.Prefix(Chunk);
  return FCacheStart + At;
}

void TPositionIndex::Prefetch(const uint8_t* Rec) const {
  const TSlot& S = SlotOf(Rec);
  const TChunk& Ch = FChunks[S.Chunk];
  __builtin_prefetch(Ch.Data() + std::min(S.Hint, Ch.Size() - 1));
}

void TPositionIndex::Assign(const std::vector<uint8_t*>& Ordered,
                            const std::function<uint64_t(const uint8_t*)>& KeyOf) {
  Clear();
  FChunks.reserve((Ordered.size() + FillChunk - 1) / FillChunk);
  FIds.reserve(FChunks.capacity());
  for (size_t i = 0; i < Ordered.size(); i += FillChunk) {
    size_t End = std::min(Ordered.size(), i + FillChunk);
    std::vector<TEntry> Items;
    Items.reserve(End - i);  // a loaded table is mostly read: its chunks grow when edited
    for (size_t k = i; k < End; ++k) Items.push_back({KeyOf(Ordered[k]), Ordered[k]});
    InsertChunk(ChunkCount(), std::move(Items));
    Settle(ChunkAt(ChunkCount() - 1), 0);
  }
  FCount = static_cast<int32_t>(Ordered.size());
  Rebuild();
}

size_t TPositionIndex::EntrySlots() const {
  size_t Sum = 0;
  for (const TChunk& Ch : FChunks) Sum += Ch.Buf.capacity();
  return Sum;
}

void TPositionIndex::Clear() {
  FChunks.clear();
  FIds.clear();
  FSizes.clear();
  FFirsts.clear();
  FOrdinal.clear();
  FFreeIds.clear();
  FCount = 0;
  Rebuild();
}

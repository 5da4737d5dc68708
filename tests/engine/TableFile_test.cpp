// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TableFile.h"

#include <gtest/gtest.h>

#include <random>

#include "BisectionModel.h"
#include "TableFixtures.h"

namespace {

// Saves T into a fresh memory stream and returns the bytes, so tests can compare files byte for
// byte or feed them back to Loaded; a failed save is recorded but the partial bytes are still
// returned.
std::vector<uint8_t> Saved(TRecordTable& T) {
  TMemoryStream S;
  EXPECT_TRUE(T.Save(S));
  return S.Bytes();
}

// Returns null when LoadQuiet refuses the bytes, which is how the tests below detect a rejected
// file.
std::unique_ptr<TRecordTable> Loaded(const std::vector<uint8_t>& File) {
  TMemoryStream S(File);
  return TRecordTable::LoadQuiet(S);
}

void Append(std::vector<uint8_t>& F, const std::string& S) { F.insert(F.end(), S.begin(), S.end()); }
template <typename T>
void AppendValue(std::vector<uint8_t>& F, T V) {
  // Copies the value's bytes in the machine's own order; the expected files below spell numbers
  // low byte first (3 as 3, 0, 0, 0), so they match only where the machine orders bytes that way.
  auto* P = reinterpret_cast<const uint8_t*>(&V);
  F.insert(F.end(), P, P + sizeof V);
}

// A header of the given version, written by hand.
std::vector<uint8_t> Header(int Version, const std::string& SD, const std::string& ID, int32_t Cap, int32_t Step,
                            int32_t Count, uint32_t Flags = 0) {
  // Field by field, the header is: for versions above 0, the magic 3 'B' 'V' 'R' and the version
  // byte; then the structure and index definitions, each a length byte and its bytes; then
  // capacity, step and count, each followed by its marker text. For Header(4, ParamStructure(),
  // ParamIndexes(), 3, 3, 0) that puts the structure length at 5, capacity at 11, "Created" at 15,
  // "by" at 26 and the signature at 32, the offsets FailuresOfTheHeader uses.
  std::vector<uint8_t> F;
  if (Version > 0) {
    Append(F, Bytes({3, 'B', 'V', 'R', Version}));
  }
  F.push_back(static_cast<uint8_t>(SD.size()));
  Append(F, SD);
  F.push_back(static_cast<uint8_t>(ID.size()));
  Append(F, ID);
  auto Number = [&](int32_t V) {
    // From version 3 numbers take four bytes, before it two, so a version 2 capacity above 65535
    // cannot be written here.
    if (Version >= 3)
      AppendValue(F, V);
    else
      AppendValue(F, static_cast<uint16_t>(V));
  };
  Number(Cap);
  if (Version > 0) Append(F, "Created");
  Number(Step);
  if (Version > 0) Append(F, "by");
  Number(Count);
  if (Version > 0) Append(F, "Zubrovel Kantrix");
  // Only version 4 carries the flags word, which is why older files load with Flags 0.
  if (Version >= 4) AppendValue(F, Flags);
  return F;
}

TEST(TableFile, ParametersExampleByteForByte) {
  auto T = TRecordTable::Create(ParamStructure(), ParamIndexes(), 3, 3);
  T->SetPacked(true);
  uint8_t Rec[2 * RefSize];
  SetRefAt(Rec, 0, NewTextFrom("A"));
  SetRefAt(Rec, RefSize, NewTextFrom("B"));
  ASSERT_TRUE(T->Add(Rec));
  // Packed, so the record holds no slots for its two references, only the texts, each as a length
  // byte then its characters: 1, 'A', 1, 'B'.
  std::vector<uint8_t> Expected = {0x03, 0x42, 0x56, 0x52, 0x04, 0x02, 0x0C, 0x0C,
                                   0x02, 0xFF, 0x00, 0x03, 0x00, 0x00, 0x00};
  Append(Expected, "Created");
  Append(Expected, Bytes({3, 0, 0, 0}));
  Append(Expected, "by");
  Append(Expected, Bytes({1, 0, 0, 0}));
  Append(Expected, "Zubrovel Kantrix");
  Append(Expected, Bytes({1, 0, 0, 0, 1, 0x41, 1, 0x42, 0xFF}));
  // 57 = 5 (magic and version) + 3 + 3 (the two definitions) + 4 + 7 + 4 + 2 + 4 + 16 (numbers and
  // markers) + 4 (flags) + 4 (record) + 1 (terminator).
  ASSERT_EQ(Expected.size(), 57u);
  auto File = Saved(*T);
  EXPECT_EQ(File, Expected);
  auto L = Loaded(File);
  ASSERT_TRUE(L);
  EXPECT_EQ(L->Flags, tfPacked);
  EXPECT_EQ(L->Capacity(), 3);
  EXPECT_EQ(L->GrowthStep(), 3);
  EXPECT_EQ(TextString(TextAt(L->RecordAt(0, 0), RefSize)), "B");
}

TEST(TableFile, EmptyTableIsHeaderAndTerminator) {
  auto T = MakeDict();
  std::vector<int32_t> Starts;
  T->OnProgressStart = [&](int32_t N) { Starts.push_back(N); };
  auto File = Saved(*T);
  // One start event reporting 0 records and no step events.
  EXPECT_EQ(Starts, std::vector<int32_t>{0});
  auto Head = Header(4, DictStructure(), DictIndexes(), 10, 10, 0);
  Head.push_back(0xFF);
  EXPECT_EQ(File, Head);
  auto L = Loaded(File);
  ASSERT_TRUE(L);
  EXPECT_EQ(L->RecordCount(), 0);
  // Starts is destroyed before T, so the callback that refers to it is removed first.
  T->OnProgressStart = nullptr;
}

TEST(TableFile, FixedBlocksPackedAndUnpacked) {
  for (bool Packed : {true, false}) {
    auto T = MakeDict();
    T->SetPacked(Packed);
    AddDict(*T, "Q", 2, 7);
    auto File = Saved(*T);
    auto Head = Header(4, DictStructure(), DictIndexes(), 10, 10, 1, Packed ? tfPacked : 0);
    std::vector<uint8_t> Body;
    // Packed files skip the reference slots; here both files then carry the three 4-byte numbers
    // and the texts, each a length byte and its characters, an empty one as a lone 0.
    if (!Packed) Append(Body, std::string(12, '\0'));  // three meaningless text slots
    AppendValue<int32_t>(Body, 2);
    AppendValue<int32_t>(Body, 7);
    AppendValue<int32_t>(Body, 0);
    Append(Body, Bytes({1, 'Q', 1, 'a', 0, 0xFF}));
    Head.insert(Head.end(), Body.begin(), Body.end());
    EXPECT_EQ(File, Head) << (Packed ? "packed" : "unpacked");
    auto L = Loaded(File);
    ASSERT_TRUE(L);
    EXPECT_EQ(QuestionOf(L->RecordAt(0, 0)), "Q");
    EXPECT_EQ(RightOf(L->RecordAt(0, 0)), 7);
    // A text saved with length 0 comes back as the shared EmptyText, not as a new text.
    EXPECT_EQ(TextAt(L->RecordAt(0, 0), 2 * RefSize), EmptyText);
  }
}

TEST(TableFile, OlderVersions) {
  struct Case {
    int Version;
    bool Loads;
  } Cases[] = {{0, true}, {1, true}, {2, true}, {3, true}};
  for (const Case& C : Cases) {
    auto F = Header(C.Version, ParamStructure(), ParamIndexes(), 10, 10, 3);
    // Unpacked: two 4-byte slots, then the two texts.
    for (const char* Name : {"c", "a", "b"}) {
      // The 8 filler bytes sit where the unpacked file keeps the two reference slots; the loaded
      // texts show they are not taken as values.
      Append(F, std::string(8, '\x5A'));
      // Each record's texts are its name and "v" plus its name, so after index 0 sorts "c", "a",
      // "b" position 0 holds "a" and position 2 holds the second text "vc".
      Append(F, Bytes({1, Name[0], 2, 'v', Name[0]}));
    }
    F.push_back(0xFF);
    F.push_back(0x77);  // whatever follows stays unread
    TMemoryStream S(F);
    auto L = TRecordTable::LoadQuiet(S);
    ASSERT_TRUE(L) << "version " << C.Version;
    EXPECT_EQ(L->RecordCount(), 3);
    EXPECT_EQ(L->Capacity(), 10);
    EXPECT_EQ(L->Flags, 0u);
    EXPECT_EQ(TextString(TextAt(L->RecordAt(0, 0), 0)), "a");
    EXPECT_EQ(TextString(TextAt(L->RecordAt(0, 2), RefSize)), "vc");
    // Reading stops just after the 0xFF terminator, leaving the trailing 0x77 for whatever reads
    // next.
    EXPECT_EQ(S.Position(), static_cast<int64_t>(F.size()) - 1);
  }
}

TEST(TableFile, FifthByteFourWithoutMagic) {
  auto F = Header(4, ParamStructure(), ParamIndexes(), 3, 3, 0);
  F.push_back(0xFF);
  // Loading still succeeds, so byte 4 alone decides the version here, while the marker texts stay
  // checked.
  F[0] = 'X';  // the magic is gone; the version byte still says 4
  EXPECT_TRUE(Loaded(F));
  // Byte 16 is the second letter of "Created", so one changed letter in a marker fails the load.
  F[16] = 'c';  // "Created" damaged
  EXPECT_FALSE(Loaded(F));
}

TEST(TableFile, FailuresOfTheHeader) {
  auto Good = Header(4, ParamStructure(), ParamIndexes(), 3, 3, 0);
  Good.push_back(0xFF);
  ASSERT_TRUE(Loaded(Good));
  // Offsets in Header(4, ParamStructure(), ParamIndexes(), 3, 3, 0): the structure length at 5,
  // the capacity's low byte at 11 (3 becomes 0), "Created" at 15, "by" at 26, the 16-byte
  // signature at 32.
  const size_t SD = 5, Cap = 11, CreatedAt = 15, ByAt = 26, Sig = 32;
  struct Case {
    size_t At;
    uint8_t Value;
  } Cases[] = {
      {CreatedAt + 6, 'D'},
      {ByAt + 1, 'Y'},
      {Sig + 15, 'X'},  // markers
      {Cap, 0},         // Capacity 0: Init refuses
      {SD + 1, 17},     // a field code above 16
      {SD + 4, 6},      // index on a missing field
  };
  for (const Case& C : Cases) {
    auto F = Good;
    F[C.At] = C.Value;
    EXPECT_FALSE(Loaded(F)) << "byte " << C.At;
  }
}

TEST(TableFile, LoadAtMost) {
  for (int N : {250, 251}) {
    auto T = TRecordTable::Create(ParamStructure(), ParamIndexes(), 3, 3);
    for (int i = 0; i < N; ++i) {
      uint8_t Rec[2 * RefSize];
      SetRefAt(Rec, 0, NewTextFrom("n"));
      SetRefAt(Rec, RefSize, EmptyText);
      T->Add(Rec);
    }
    TMemoryStream S(Saved(*T));
    // The limit is inclusive: 250 records load and 251 make the whole load fail rather than stop
    // at 250.
    auto L = TRecordTable::LoadAtMost(S, 250);
    EXPECT_EQ(L != nullptr, N == 250) << N;
  }
}

TEST(TableFile, ProgressOfLoad) {
  auto T = MakeDict();
  for (int i = 0; i < 4; ++i) AddDict(*T, "q" + std::to_string(i));
  TMemoryStream S(Saved(*T));
  std::vector<int32_t> Events;
  auto L = TRecordTable::Load(
      S, [&] { Events.push_back(-1); }, [&](int32_t N) { Events.push_back(N); });
  ASSERT_TRUE(L);
  // -1 marks a step call: one start event with the count 4, then one step per record read.
  EXPECT_EQ(Events, (std::vector<int32_t>{4, -1, -1, -1, -1}));
  // The callbacks passed to Load stay installed on the returned table.
  ASSERT_TRUE(L->OnProgressStep && L->OnProgressStart);
  L->OnProgressStep = nullptr;
  L->OnProgressStart = nullptr;
}

// Sound bytes that cannot be filed: two records with the same question in the unique index.
std::vector<uint8_t> DuplicateQuestionFile() {
  // Packed, so each record skips the reference slots: the 12 zero bytes are the three numbers,
  // then the question as length 1 and its letter and two empty texts.
  auto F = Header(4, DictStructure(), DictIndexes(), 10, 10, 3, tfPacked);
  for (const char* Q : {"a", "b", "a"}) {
    Append(F, std::string(12, '\0'));
    Append(F, Bytes({1, Q[0], 0, 0}));
  }
  F.push_back(0xFF);
  return F;
}

TEST(TableFile, RefusedRecordFailsTheLoadAfterReportingWhatWasFiled) {
  auto F = DuplicateQuestionFile();
  TMemoryStream S(F);
  std::vector<int32_t> Starts;
  EXPECT_FALSE(TRecordTable::Load(S, nullptr, [&](int32_t N) { Starts.push_back(N); }));
  // Starts first reports the count 3; when the third record, a second "a", is refused, it reports
  // 2, the records filed before it.
  EXPECT_EQ(Starts, (std::vector<int32_t>{3, 2}));
}

// A table of every owned kind, nested two deep.
std::unique_ptr<TRecordTable> Nested() {
  // One 4-byte number then five references, at the offsets in Off: a table, a counted text, a
  // text, and two fields whose values are not written to the file.
  const std::string SD = Bytes({4, 14, 16, 12, 13, 15});
  auto Inner = TRecordTable::Create(SD, Bytes({255, 0}), 2, 5);
  auto Outer = TRecordTable::Create(SD, Bytes({252, 0, 255, 2}), 4, 4);
  Outer->SetPacked(true);
  const uint16_t Off[] = {0, 4, 4 + RefSize, 4 + 2 * RefSize, 4 + 3 * RefSize, 4 + 4 * RefSize};
  std::vector<uint8_t> Rec(Inner->RecordSize());
  for (int i = 0; i < 3; ++i) {
    std::fill(Rec.begin(), Rec.end(), 0);
    SetLongIntAt(Rec.data(), Off[0], i);
    SetRefAt(Rec.data(), Off[2], NewCText(std::string(static_cast<size_t>(i) * 300, 'c')));
    SetRefAt(Rec.data(), Off[3], NewTextFrom(std::string(static_cast<size_t>(i), 't')));
    SetRefAt(Rec.data(), Off[4], EmptyText);  // borrowed: not saved
    // A pointer to a local vector, never dereferenced by saving; like EmptyText above it comes
    // back nil.
    SetRefAt(Rec.data(), Off[5], &Rec);
    Inner->Add(Rec.data());
  }
  for (int i = 0; i < 3; ++i) {
    std::fill(Rec.begin(), Rec.end(), 0);
    SetLongIntAt(Rec.data(), Off[0], 10 - i);
    // Only the middle record, number 9, holds the inner table; the outer table takes ownership of
    // it.
    if (i == 1) SetRefAt(Rec.data(), Off[1], Inner.release());
    if (i == 2) SetRefAt(Rec.data(), Off[2], NewCText("z"));
    Outer->Add(Rec.data());
  }
  return Outer;
}

TEST(TableFile, NestedTablesAndOwnedValues) {
  auto T = Nested();
  auto File = Saved(*T);
  auto L = Loaded(File);
  ASSERT_TRUE(L);
  // Loading and saving again reproduces the file exactly, nested table included.
  EXPECT_EQ(Saved(*L), File);
  const uint16_t TableAt = 4, CTextAt = 4 + RefSize, RefAt_ = 4 + 3 * RefSize, PtrAt = 4 + 4 * RefSize;
  // Index 0 order: 8, 9, 10; record 9 holds the nested table.
  EXPECT_EQ(RefAt(L->RecordAt(0, 0), TableAt), nullptr);
  EXPECT_STREQ(static_cast<char*>(RefAt(L->RecordAt(0, 0), CTextAt)), "z");
  EXPECT_STREQ(static_cast<char*>(RefAt(L->RecordAt(0, 2), CTextAt)), "");  // nil is written as length 0
  auto* In = static_cast<TRecordTable*>(RefAt(L->RecordAt(0, 1), TableAt));
  ASSERT_NE(In, nullptr);
  EXPECT_EQ(In->RecordCount(), 3);
  // Created with capacity 2 and step 5, the inner table grows once for its third record: 2 + 5 =
  // 7.
  EXPECT_EQ(In->Capacity(), 2 + 5);
  EXPECT_EQ(std::string(static_cast<char*>(RefAt(In->RecordAt(0, 2), CTextAt))), std::string(600, 'c'));
  EXPECT_EQ(RefAt(In->RecordAt(0, 2), RefAt_), nullptr);  // borrowed references come back as nil
  EXPECT_EQ(RefAt(In->RecordAt(0, 2), PtrAt), nullptr);
}

class TOtherTable : public TRecordTable {};

TEST(TableFile, TableFieldMarkers) {
  // nil: 254 0; a table of another kind: 255 0 and nothing after it.
  auto T = TRecordTable::Create(Bytes({14}), Bytes({254}), 1, 1);
  T->SetPacked(true);
  uint8_t Rec[RefSize] = {};
  T->Add(Rec);
  auto File = Saved(*T);
  auto Head = Header(4, Bytes({14}), Bytes({254}), 1, 1, 1, tfPacked);
  // A nil table field is written as 254 0 and nothing more.
  Append(Head, Bytes({254, 0, 0xFF}));
  EXPECT_EQ(File, Head);
  auto L = Loaded(File);
  ASSERT_TRUE(L);
  EXPECT_EQ(RefAt(L->RecordAt(0, 0), 0), nullptr);
}

TEST(TableFile, NestedTableThatFailsReadsAsNil) {
  // The nested header is refused at Init (Capacity 0); the outer read goes on after it.
  auto F = Header(4, Bytes({4, 14}), Bytes({255, 0}), 1, 1, 1, tfPacked);
  // The record's 4-byte number, then the marker 240 announcing a nested table.
  AppendValue<int32_t>(F, 42);
  AppendValue<uint16_t>(F, 240);
  auto Inner = Header(4, Bytes({4}), Bytes({255, 0}), 0, 1, 0);
  Inner.resize(Inner.size() - 4 - 16 - 4);  // the nested read stops after "by"
  F.insert(F.end(), Inner.begin(), Inner.end());
  // The outer terminator follows "by" at once, so the load succeeds only if the failed nested read
  // used exactly the bytes up to "by".
  F.push_back(0xFF);
  auto L = Loaded(F);
  ASSERT_TRUE(L);
  EXPECT_EQ(LongIntAt(L->RecordAt(0, 0), 0), 42);
  EXPECT_EQ(RefAt(L->RecordAt(0, 0), 4), nullptr);
}

TEST(TableFile, WidthSurveyIsWrittenAndSkipped) {
  struct Case {
    std::vector<int32_t> Values;
    uint16_t Class;
  } Cases[] = {{{}, 0}, {{0, 255}, 1}, {{3, 256}, 2}, {{65536}, 3}, {{16777215}, 3}, {{16777216}, 0}, {{5, -1}, 0}};
  for (const Case& C : Cases) {
    auto T = TRecordTable::Create(Bytes({4, 0, 4}), Bytes({254}), 1, 1);
    T->Flags = tfWidthSurvey;
    for (int32_t V : C.Values) {
      // Nine bytes: a 4-byte number at 0, a one-byte field at 4, a 4-byte number at 5.
      uint8_t Rec[9] = {};
      SetLongIntAt(Rec, 0, V);
      SetLongIntAt(Rec, 5, 1);
      T->Add(Rec);
    }
    auto File = Saved(*T);
    // The version 4 header does not grow with the record count, so a count of 0 gives the offset
    // where the survey begins.
    size_t At = Header(4, Bytes({4, 0, 4}), Bytes({254}), 1, 1, 0).size();
    EXPECT_EQ(LoadAt<uint16_t>(File.data(), At), C.Class);
    // The second word is 0 for an empty table and 1 for all the others here.
    EXPECT_EQ(LoadAt<uint16_t>(File.data(), At + 2), C.Values.empty() ? 0 : 1);
    auto L = Loaded(File);
    ASSERT_TRUE(L);
    EXPECT_EQ(L->RecordCount(), static_cast<int32_t>(C.Values.size()));
    if (!C.Values.empty()) {
      EXPECT_EQ(LongIntAt(L->RecordAt(0, 0), 0), C.Values[0]);
    }
  }
}

TEST(TableFile, TablesBackToBackAndUnseekableStreams) {
  auto A = Nested();
  auto B = MakeDict();
  for (int i = 0; i < 50; ++i) AddDict(*B, "w" + std::to_string(i), i % 3);
  TMemoryStream S;
  ASSERT_TRUE(A->Save(S));
  ASSERT_TRUE(B->Save(S));
  for (bool Pipe : {false, true}) {
    std::unique_ptr<TByteStream> In;
    if (Pipe)
      In = std::make_unique<TPipeStream>(S.Bytes());
    else
      In = std::make_unique<TMemoryStream>(S.Bytes());
    // Each load stops right after its own terminator, so the second one starts at the next table,
    // from a pipe too.
    auto LA = TRecordTable::LoadQuiet(*In);
    auto LB = TRecordTable::LoadQuiet(*In);
    ASSERT_TRUE(LA && LB);
    EXPECT_EQ(Saved(*LA), Saved(*A));
    EXPECT_EQ(Questions(*LB, 0), Questions(*B, 0));
  }
  // Version 0 needs to step back, which a pipe cannot.
  auto V0 = Header(0, ParamStructure(), ParamIndexes(), 3, 3, 0);
  V0.push_back(0xFF);
  TPipeStream P(V0);
  // Without the magic a version 0 header is only known after its first bytes are read, and the
  // pipe cannot go back to them.
  EXPECT_FALSE(TRecordTable::LoadQuiet(P));
}

// The values of a record, texts by content.
std::string Image(const TRecordTable& T, const uint8_t* Rec) {
  std::string Out;
  for (int f = 0; f < T.FieldCount(); ++f) {
    const TFieldDesc& F = T.Field(f);
    if (F.Code == fcText) {
      const uint8_t* X = TextAt(Rec, F.Offset);
      Out += X ? "T" + TextString(X) : "N";
    } else if (F.Code == fcCText) {
      auto* X = static_cast<const char*>(RefAt(Rec, F.Offset));
      Out += X ? "C" + std::string(X) : "N";
    } else if (F.Code < fcText) {
      Out.append(reinterpret_cast<const char*>(Rec + F.Offset), F.Size);
    }
    Out += '|';
  }
  return Out;
}

// Random tables of many field kinds: what is saved loads back to the same
// bytes, and the loaded indexes are ordered as adding the records one by one
// in file order would order them.
TEST(TableFile, RandomRoundTrips) {
  std::mt19937 Rng(11);
  const uint8_t Codes[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 12, 16};
  for (int Round = 0; Round < 40; ++Round) {
    std::string SD, ID;
    int Fields = 1 + static_cast<int>(Rng() % 5);
    for (int f = 0; f < Fields; ++f) {
      uint8_t C = Codes[Rng() % sizeof Codes];
      SD.push_back(static_cast<char>(C));
      // A fcChars code takes a following length byte of 1 to 3.
      if (C == fcChars) SD.push_back(static_cast<char>(1 + Rng() % 3));
    }
    int Indexes = 1 + static_cast<int>(Rng() % 3);
    for (int x = 0; x < Indexes; ++x) {
      // Only index 0 may get the 252 marker; each index then names one or two fields.
      ID.push_back(static_cast<char>(x == 0 && Rng() % 2 ? 252 : 255));
      for (int k = 0, n = 1 + static_cast<int>(Rng() % 2); k < n; ++k) ID.push_back(static_cast<char>(Rng() % Fields));
    }
    auto T = TRecordTable::Create(SD, ID, 1 + static_cast<int32_t>(Rng() % 5), 1 + static_cast<int32_t>(Rng() % 5));
    ASSERT_TRUE(T);
    T->SetPacked(Rng() % 2);
    std::vector<uint8_t> Rec(T->RecordSize());
    int N = static_cast<int>(Rng() % 300);
    for (int i = 0; i < N; ++i) {
      for (auto& B : Rec) B = static_cast<uint8_t>(Rng() % 4);  // few values: many equal keys
      for (int f = 0; f < Fields; ++f) {
        const TFieldDesc& F = T->Field(f);
        if (F.Code == fcDouble) StoreAt<double>(Rec.data(), F.Offset, static_cast<double>(Rng() % 5));
        if (F.Code == fcSingle) StoreAt<float>(Rec.data(), F.Offset, static_cast<float>(Rng() % 5));
        // No nil values: they come back as empty texts, which sort differently.
        if (F.Code == fcText) SetRefAt(Rec.data(), F.Offset, NewTextFrom(std::string(Rng() % 3, 'a' + Rng() % 3)));
        if (F.Code == fcCText) SetRefAt(Rec.data(), F.Offset, NewCText(std::string(Rng() % 3, 'a')));
      }
      // When Add refuses a record it keeps none of its texts, so they are disposed here.
      if (!T->Add(Rec.data(), static_cast<TPlacement>(Rng() % 3))) {
        for (const TOwnedField& O : T->OwnedFields()) {
          if (O.Code == fcText)
            DisposeText(TextAt(Rec.data(), O.Offset));
          else
            DisposeCText(static_cast<char*>(RefAt(Rec.data(), O.Offset)));
        }
      }
    }
    auto File = Saved(*T);
    auto L = Loaded(File);
    std::string Def;
    for (char c : SD + "/" + ID) Def += std::to_string(static_cast<uint8_t>(c)) + " ";
    ASSERT_TRUE(L) << "round " << Round << ": " << Def << " packed " << T->Flags << " n " << T->RecordCount();
    // Equal keys in index 0 are re-filed by the bisection while loading, so only
    // a unique index 0 promises the same order, and with it the same bytes.
    if (T->IndexUnique(0)) {
      EXPECT_EQ(Saved(*L), File) << "round " << Round;
    }
    EXPECT_EQ(L->Capacity(), T->Capacity());
    // The model files T's records in index-0 order with dpAny, the order the file holds them in,
    // giving the positions every index should have after loading.
    TBisectionModel M(*T);
    for (int32_t p = 0; p < T->RecordCount(); ++p) M.Insert(T->RecordAt(0, p), dpAny);
    for (int32_t x = 0; x < L->IndexCount(); ++x)
      for (int32_t p = 0; p < L->RecordCount(); ++p)
        ASSERT_EQ(Image(*L, L->RecordAt(x, p)), Image(*T, M.At(x, p)->data())) << "index " << x << " pos " << p;
  }
}

}  // namespace

namespace {

struct TScanned {
  std::unique_ptr<TRecordTable> Table;
  bool Filable = false;
  std::vector<std::string> Questions;
  std::vector<int32_t> Statuses;
  int Answers = 0;  // answers seen: owned values no unique key needs are never made
};

TScanned ScanBytes(const std::vector<uint8_t>& File) {
  TScanned R;
  TMemoryStream S(File);
  R.Table = TRecordTable::Scan(
      S,
      [&](const uint8_t* Rec) {
        R.Questions.push_back(QuestionOf(Rec));
        R.Statuses.push_back(StatusOf(Rec));
        // Counts records whose answer text exists; SeesWhatLoadFiles expects 0.
        R.Answers += TextAt(Rec, RefSize) != nullptr;
      },
      R.Filable);
  return R;
}

TEST(TableScan, SeesWhatLoadFiles) {
  std::mt19937 Rng(9);
  auto T = MakeDict();
  for (int i = 0; i < 300; ++i) AddDict(*T, "q" + std::to_string(Rng()), static_cast<int32_t>(Rng() % 3));
  for (bool Packed : {false, true}) {
    T->SetPacked(Packed);
    TMemoryStream S;
    ASSERT_TRUE(T->Save(S));
    TScanned Seen = ScanBytes(S.Bytes());
    ASSERT_TRUE(Seen.Table);
    EXPECT_TRUE(Seen.Filable);
    // Scan returns a table with the file's structure but files no records; each record goes only
    // to the callback, in index-0 order.
    EXPECT_EQ(Seen.Table->RecordCount(), 0);
    EXPECT_EQ(Seen.Table->StructureDef(), T->StructureDef());
    EXPECT_EQ(Seen.Questions, Questions(*T, 0));
    std::vector<int32_t> Statuses;
    for (int32_t p = 0; p < T->RecordCount(); ++p) Statuses.push_back(StatusOf(T->RecordAt(0, p)));
    EXPECT_EQ(Seen.Statuses, Statuses);
    EXPECT_EQ(Seen.Answers, 0);
  }
}

TEST(TableScan, FailsWhereLoadFailsOnTheBytes) {
  // Every cut of a file with nested tables and every owned kind.
  auto T = Nested();
  TMemoryStream S;
  ASSERT_TRUE(T->Save(S));
  const std::vector<uint8_t> File = S.Bytes();
  // Len runs up to the full size, so the intact file is checked too and must report all 3 outer
  // records.
  for (size_t Len = 0; Len <= File.size(); ++Len) {
    std::vector<uint8_t> Cut(File.begin(), File.begin() + static_cast<std::ptrdiff_t>(Len));
    TMemoryStream L(Cut);
    const bool Loads = TRecordTable::LoadQuiet(L) != nullptr;
    TMemoryStream V(Cut);
    bool Filable = false;
    int Seen = 0;
    const bool Scans = TRecordTable::Scan(
                           V, [&](const uint8_t*) { ++Seen; }, Filable) != nullptr;
    EXPECT_EQ(Scans, Loads) << "cut at " << Len;
    if (Scans) {
      EXPECT_TRUE(Filable) << "cut at " << Len;
    }
    if (Len == File.size()) {
      EXPECT_EQ(Seen, 3);
    }
  }
}

TEST(TableScan, TellsWhenLoadWouldRefuseARecord) {
  auto F = DuplicateQuestionFile();
  TMemoryStream L(F);
  EXPECT_FALSE(TRecordTable::LoadQuiet(L));
  TScanned Seen = ScanBytes(F);
  ASSERT_TRUE(Seen.Table);
  // Scan reads the bytes Load refuses and reports through Filable that filing them would fail,
  // while still passing on all three records.
  EXPECT_FALSE(Seen.Filable);
  EXPECT_EQ(Seen.Questions, (std::vector<std::string>{"a", "b", "a"}));
}

}  // namespace

// An image writes the table as it was when taken, whatever the table does
// afterwards short of freeing the texts: records added, moved and re-counted.
TEST(TableImage, WritesTheTableAsItWasWhenTaken) {
  auto T = MakeDict(4, 3);
  // Packed with a width survey, so the image must keep these flags after they are cleared below.
  T->Flags = tfPacked | tfWidthSurvey;
  for (int i = 0; i < 40; ++i) AddDict(*T, "w" + std::to_string(i), i % 3, i);
  // The file as the image should reproduce it, taken before any change.
  const std::vector<uint8_t> Then = Saved(*T);
  std::unique_ptr<TTableImage> I = T->Image();
  ASSERT_TRUE(I);
  EXPECT_EQ(I->RecordCount(), 40);
  // Twenty more records push the count past the capacity taken with the image.
  for (int i = 40; i < 60; ++i) AddDict(*T, "w" + std::to_string(i));  // grows capacity too
  for (int32_t p = 0; p < T->RecordCount(); ++p) {
    SetLongIntAt(T->RecordAt(0, p), 3 * RefSize, 2);
    T->Update(0, p);
  }
  // The image still writes the flags from when it was taken.
  T->Flags = 0;
  int32_t Started = -1, Steps = 0;
  TMemoryStream S;
  ASSERT_TRUE(I->Save(
      S, [&](int32_t N) { Started = N; }, [&] { ++Steps; }));
  EXPECT_EQ(S.Bytes(), Then);
  EXPECT_EQ(Started, 40);
  // The image reports its own 40 records, not the 60 now in the table.
  EXPECT_EQ(Steps, 40);

  auto Empty = MakeDict();
  TMemoryStream E;
  ASSERT_TRUE(Empty->Image()->Save(E));
  EXPECT_EQ(E.Bytes(), Saved(*Empty));
  TShortWriteStream Full(100);
  // A 100-byte budget cannot hold the 40 records, so the short write must fail the image's save.
  EXPECT_FALSE(I->Save(Full));
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/ParametersBox.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ByteStream.h"

namespace {

// Separator between a text's name and its piece numbers: a text named DESCRIPTION keeps its piece
// count under "DESCRIPTION" + Sep and its pieces under "DESCRIPTION" + Sep + "1", "2" and so on,
// as the tests below use it.
const std::string Sep(TParametersBox::PieceSeparator);

// Copies the string's bytes into a memory stream, so ReadFrom can be fed arbitrary input.
TMemoryStream StreamOf(const std::string& Bytes) {
  return TMemoryStream(std::vector<uint8_t>(Bytes.begin(), Bytes.end()));
}
// Returns the stream's whole contents as a string, so a written block can be compared byte for
// byte.
std::string BytesOf(const TMemoryStream& S) { return std::string(S.Bytes().begin(), S.Bytes().end()); }

TEST(ParametersBox, NormalizesNames) {
  struct TCase {
    std::string In, Out;
  };
  // Control bytes and spaces at either end are dropped while inner spaces stay, so "\x01\t mixed
  // Case\x20\x1F" becomes "MIXED CASE". Only ASCII letters are uppercased. A 300-byte name is cut
  // to 255 bytes.
  const TCase cases[] = {{"  author ", "AUTHOR"},
                         {"\x01\t mixed Case\x20\x1F", "MIXED CASE"},
                         {"\xC3\xA4x", "\xC3\xA4X"},  // only ASCII letters change
                         {"", ""},
                         {std::string(300, 'a'), std::string(255, 'A')}};
  for (const TCase& c : cases) EXPECT_EQ(TParametersBox::NormalizeName(c.In), c.Out) << c.In;
  // The second argument sets the cut length, so "abcdef" with 3 keeps only "ABC".
  EXPECT_EQ(TParametersBox::NormalizeName("abcdef", 3), "ABC");
}

// Writing and reading both go through the normalized name, so "  author " finds "Author". There is
// no prefix match, so "authors" misses. Rewriting "AUTHOR" replaces the value instead of adding a
// second entry.
TEST(ParametersBox, ValuesAreFoundUnderTheNormalizedName) {
  TParametersBox box;
  EXPECT_TRUE(box.WriteValue("Author", "Jo"));
  EXPECT_EQ(box.ReadValue("  author ", "none"), "Jo");
  EXPECT_EQ(box.ReadValue("AUTHOR", "none"), "Jo");
  EXPECT_EQ(box.ReadValue("authors", "none"), "none");
  EXPECT_TRUE(box.WriteValue("AUTHOR", "Ann"));
  EXPECT_EQ(box.ReadValue("author", ""), "Ann");
  EXPECT_EQ(box.EntryCount(), 1);
}

TEST(ParametersBox, IntegersAreFourLittleEndianBytes) {
  TParametersBox box;
  box.WriteInteger("NTK", -2);
  // -2 is stored as its four two's-complement bytes with the lowest byte first.
  EXPECT_EQ(box.ReadValue("NTK", ""), std::string("\xFE\xFF\xFF\xFF", 4));
  EXPECT_EQ(box.ReadInteger("ntk", 3), -2);
  box.WriteValue("RAW", "ABCD");
  // A four-byte value reads back as a little-endian integer: 'A' (0x41) is the lowest byte and 'D'
  // (0x44) the highest. Values of any other length fall back to the default.
  EXPECT_EQ(box.ReadInteger("RAW", 7), 0x44434241);
  for (const char* other : {"", "ABC", "ABCDE"}) {
    box.WriteValue("RAW", other);
    EXPECT_EQ(box.ReadInteger("RAW", 7), 7) << other;
  }
  EXPECT_EQ(box.ReadInteger("MISSING", 5), 5);
}

TEST(ParametersBox, LongTextsArePieces) {
  struct TCase {
    size_t Length;
    int Pieces;
  };
  // Pieces hold at most 255 bytes each, giving a count of ceil(length / 255). For 600 bytes that
  // is 255 + 255 + 90, so 3 pieces and 4 entries with the count. An empty text still writes a
  // count of 0.
  for (TCase c : {TCase{0, 0}, TCase{1, 1}, TCase{255, 1}, TCase{256, 2}, TCase{600, 3}}) {
    TParametersBox box;
    std::string text;
    for (size_t i = 0; i < c.Length; ++i) text += static_cast<char>('a' + i % 26);
    ASSERT_TRUE(box.WriteText("description", text));
    EXPECT_EQ(box.ReadInteger("DESCRIPTION" + Sep, -1), c.Pieces) << c.Length;
    EXPECT_EQ(box.EntryCount(), 1 + c.Pieces) << c.Length;
    for (int i = 1; i <= c.Pieces; ++i) {
      // Piece i holds min(255, length - (i - 1) * 255) bytes. For 600 bytes and i = 3 that is 600
      // - 510 = 90.
      size_t size = std::min<size_t>(255, c.Length - static_cast<size_t>(i - 1) * 255);
      EXPECT_EQ(box.ReadValue("DESCRIPTION" + Sep + std::to_string(i), "?"), text.substr((i - 1) * 255, size));
    }
    EXPECT_EQ(box.ReadText("Description", "default"), text) << c.Length;
  }
}

// The 600-byte text leaves pieces 2 and 3, which the 10-byte rewrite must remove, while names that
// merely start alike survive. The entries afterwards are COMMENT_2, COMMENTS, the count and piece
// 1, making 4.
TEST(ParametersBox, RewritingATextLeavesNoOldPieceAndNoOtherEntryLost) {
  TParametersBox box;
  box.WriteValue("COMMENT_2", "keep");  // sorts after the pieces of COMMENT
  box.WriteValue("COMMENTS", "keep too");
  box.WriteText("COMMENT", std::string(600, 'x'));
  box.WriteText("COMMENT", "ten chars!");
  EXPECT_EQ(box.ReadText("COMMENT", ""), "ten chars!");
  EXPECT_EQ(box.ReadInteger("COMMENT" + Sep, -1), 1);
  EXPECT_EQ(box.ReadValue("COMMENT" + Sep + "2", "gone"), "gone");
  EXPECT_EQ(box.ReadValue("COMMENT_2", ""), "keep");
  EXPECT_EQ(box.ReadValue("COMMENTS", ""), "keep too");
  EXPECT_EQ(box.EntryCount(), 4);
  // An empty text keeps a count of 0, so it reads back as "" rather than the default. Only its
  // piece goes, leaving 3 entries.
  box.WriteText("COMMENT", "");
  EXPECT_EQ(box.ReadText("COMMENT", "default"), "");
  EXPECT_EQ(box.EntryCount(), 3);
}

TEST(ParametersBox, TextDefaultsWhenCountAbsentOrNegative) {
  TParametersBox box;
  EXPECT_EQ(box.ReadText("X", "dflt"), "dflt");
  box.WriteInteger("X" + Sep, -1);
  EXPECT_EQ(box.ReadText("X", "dflt"), "dflt");
  // With a count of 2 and only piece 2 present, the missing piece 1 adds nothing, so the text
  // reads "end".
  box.WriteInteger("X" + Sep, 2);  // a missing piece counts as empty
  box.WriteValue("X" + Sep + "2", "end");
  EXPECT_EQ(box.ReadText("X", "dflt"), "end");
}

TEST(ParametersBox, TextReadsOnlyThePiecesThatExist) {
  // A damaged count must not mean one search per number up to it.
  struct TCase {
    const char* Name;
    int32_t Count;
    std::vector<std::pair<std::string, std::string>> Pieces;
    std::string Text;
  };
  // Pieces are joined in numeric order up to the count, so names sorting 1, 10, 11, 2, 9 give
  // "abijk". A piece numbered exactly 2147483647 is still taken when the count is that large.
  // Names with a leading zero, a sign, trailing letters, or the number 0 are not pieces.
  const TCase cases[] = {
      {"huge count", 0x7FFFFFFF, {{"1", "a"}, {"2", "b"}}, "ab"},
      {"last number", 0x7FFFFFFF, {{"2147483647", "z"}, {"1", "a"}}, "az"},
      {"pieces past the count", 2, {{"1", "a"}, {"3", "c"}, {"10", "x"}}, "a"},
      {"numbers in name order", 11, {{"1", "a"}, {"10", "j"}, {"11", "k"}, {"2", "b"}, {"9", "i"}}, "abijk"},
      {"no number", 5, {{"01", "x"}, {"+2", "x"}, {"3x", "x"}, {"0", "x"}, {"4", "d"}}, "d"},
  };
  for (const TCase& c : cases) {
    TParametersBox box;
    // This name shares the text's prefix without the separator, so it must never be read as a
    // piece.
    box.WriteValue("DESCRIPTION2", "another text");
    for (const auto& [number, piece] : c.Pieces) box.WriteValue("DESCRIPTION" + Sep + number, piece);
    box.WriteInteger("DESCRIPTION" + Sep, c.Count);
    EXPECT_EQ(box.ReadText("DESCRIPTION", "dflt"), c.Text) << c.Name;
  }
}

// A null box resets every field to empty or zero. An empty box gives NTK and UTK 3 and a words
// count of 0.
TEST(ParametersBox, DictInfo) {
  TDictInfo info;
  info.Author = "stale";
  GetDictInfo(nullptr, info);
  EXPECT_EQ(info.Author, "");
  EXPECT_EQ(info.NTK, 0);
  EXPECT_EQ(info.UTK, 0);
  TParametersBox box;
  GetDictInfo(&box, info);
  EXPECT_EQ(info.Description, "");
  EXPECT_EQ(info.NTK, 3);
  EXPECT_EQ(info.UTK, 3);
  EXPECT_EQ(info.WordsCount, 0);
  // The CR LF pair survives the piece split and the join.
  box.WriteText("DESCRIPTION", "d\r\ne");
  box.WriteValue("AUTHOR", "au");
  box.WriteText("COMMENT", "co");
  box.WriteInteger("NTK", 5);
  box.WriteInteger("UTK", 6);
  box.WriteInteger("WORDSCOUNT", 40);
  GetDictInfo(&box, info);
  EXPECT_EQ(info.Description, "d\r\ne");
  EXPECT_EQ(info.Author, "au");
  EXPECT_EQ(info.Comment, "co");
  EXPECT_EQ(info.NTK, 5);
  EXPECT_EQ(info.UTK, 6);
  EXPECT_EQ(info.WordsCount, 40);
}

TEST(ParametersBox, WritesTheTableFileLayout) {
  TParametersBox box;
  box.WriteValue("A", "B");
  TMemoryStream out;
  ASSERT_TRUE(box.WriteTo(out));
  // Explicit lengths are needed because the literals contain zero bytes, which would otherwise end
  // them early.
  const std::string expected = std::string(
                                   "\x03"
                                   "BVR\x04\x02\x0C\x0C\x02\xFF\x00\x03\x00\x00\x00",
                                   15) +
                               "Created" + std::string("\x03\x00\x00\x00", 4) + "by" +
                               std::string("\x01\x00\x00\x00", 4) + "Zubrovel Kantrix" +
                               std::string(
                                   "\x01\x00\x00\x00\x01"
                                   "A\x01"
                                   "B\xFF",
                                   9);
  EXPECT_EQ(BytesOf(out), expected);
  // Checks the expected literal itself, so a cut length in the pieces above cannot pass unnoticed.
  EXPECT_EQ(expected.size(), 57u);
}

// The 300-byte text spans two pieces, and an unknown name is kept. ReadFrom stops at the end of
// the block, so the trailing "after" is still there to read.
TEST(ParametersBox, ReadsBackWhatItWrote) {
  TParametersBox box;
  box.WriteText("DESCRIPTION", std::string(300, 'd'));
  box.WriteValue("UNKNOWN", "kept");
  TMemoryStream s;
  box.WriteTo(s);
  s.Write("after", 5);
  s.Seek(0);
  TParametersBox back;
  ASSERT_TRUE(back.ReadFrom(s, false));
  EXPECT_EQ(back.ReadText("DESCRIPTION", ""), std::string(300, 'd'));
  EXPECT_EQ(back.ReadValue("UNKNOWN", ""), "kept");
  char rest[6] = {};
  EXPECT_EQ(s.Read(rest, 5), 5u);
  EXPECT_STREQ(rest, "after");
}

// A limited read accepts 250 entries but refuses 251, and then leaves the box empty. Both reads
// first drop the earlier "OLD" entry. An unlimited read takes all 251.
TEST(ParametersBox, LimitedReadTakesAtMost250Entries) {
  for (int count : {250, 251}) {
    TParametersBox box;
    for (int i = 0; i < count; ++i) box.WriteValue("N" + std::to_string(i), "v");
    TMemoryStream s;
    box.WriteTo(s);
    s.Seek(0);
    TParametersBox limited;
    limited.WriteValue("OLD", "x");
    EXPECT_EQ(limited.ReadFrom(s, true), count == 250);
    EXPECT_EQ(limited.EntryCount(), count == 250 ? 250 : 0);
    s.Seek(0);
    TParametersBox full;
    EXPECT_TRUE(full.ReadFrom(s, false));
    EXPECT_EQ(full.EntryCount(), count);
  }
}

// A table of another layout, plain text and empty input are all refused. The box is emptied of its
// earlier entry but still accepts new writes.
TEST(ParametersBox, RefusesWhatIsNoParametersBlock) {
  // A table of another structure (one 32-bit field) and plain garbage.
  const std::string otherTable = std::string(
                                     "\x03"
                                     "BVR\x04\x01\x04\x02\xFF\x00\x03\x00\x00\x00",
                                     14) +
                                 "Created" + std::string("\x03\x00\x00\x00", 4) + "by" +
                                 std::string("\x01\x00\x00\x00", 4) + "Zubrovel Kantrix" +
                                 std::string("\x01\x00\x00\x00\x07\x00\x00\x00\xFF", 9);
  for (const std::string& bytes : {otherTable, std::string("not a table at all"), std::string()}) {
    TMemoryStream s = StreamOf(bytes);
    TParametersBox box;
    box.WriteValue("OLD", "x");
    EXPECT_FALSE(box.ReadFrom(s, false));
    EXPECT_EQ(box.EntryCount(), 0);
    EXPECT_TRUE(box.WriteValue("NEW", "y"));  // an empty block stays usable
  }
}

}  // namespace

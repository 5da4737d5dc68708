// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each format's reader on small files that show one trait each.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/ExchangeFormat.h"

namespace {

// A record as a line of text: question | answer | comment | statistics @ line.
std::string Show(const TExchangeRecord& R) {
  return R.Question + "|" + R.Answer + "|" + R.Comment + "|" + std::to_string(R.Status) + "," +
         std::to_string(R.RightInRow) + "," + std::to_string(R.ShowCount) + "@" + std::to_string(R.Line);
}

using V = std::vector<std::string>;

struct TReaderCase {
  const char* Name;
  TReadOptions Options;
  std::string Bytes;
  // Only records returned before the first non-record result.
  V Records;            // what Show gives for each record
  // Empty when the file must read to its end.
  std::string Problem;  // "LINE: problem" (its start) when the file is malformed
};

// Arguments follow the field order of TReadOptions (format, comments, statistics); the helpers
// below each change one field of a copy.
TReadOptions Opt(TExchangeFormat F, bool Comments = false, bool Stats = false) { return {F, Comments, Stats}; }
TReadOptions WithSeparator(TReadOptions O, char S) {
  O.Separator = S;
  return O;
}
TReadOptions WithHeader(TReadOptions O) {
  O.Header = true;
  return O;
}
TReadOptions WithIds(TReadOptions O, int Q, int A) {
  O.QuestionId = Q;
  O.AnswerId = A;
  return O;
}

std::string Kvtml(const std::string& Entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
         "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n<entries>\n" +
         Entries + "</entries>\n<lessons><container><entry id=\"0\"/></container></lessons>\n</kvtml>\n";
}

class Readers : public testing::TestWithParam<TReaderCase> {};

TEST_P(Readers, ReadTheRecords) {
  const TReaderCase& c = GetParam();
  // The reader type depends on the options' format.
  auto reader = MakeReader(c.Options);
  reader->OpenBytes(c.Bytes);
  V got;
  TExchangeRecord r;
  TReadResult result;
  // The record is cleared after each read, so a field left unset by one record cannot show up in
  // the next record's expected text.
  while ((result = reader->Read(r)) == rrRecord) {
    got.push_back(Show(r));
    r = TExchangeRecord{};
  }
  EXPECT_EQ(got, c.Records);
  // With no expected problem the loop must stop on rrEnd, not on a failure.
  if (c.Problem.empty()) {
    EXPECT_EQ(result, rrEnd);
  } else {
    EXPECT_EQ(result, rrMalformed);
    // Only the expected prefix of "LINE: problem" is compared, so XML errors need to match only
    // their first words.
    EXPECT_EQ((std::to_string(reader->ProblemLine) + ": " + reader->Problem).substr(0, c.Problem.size()), c.Problem);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Interchange, Readers,
    testing::Values(
        // ---- CSV
        TReaderCase{"CsvPlainLf", Opt(efCsv), "q1,a1\nq2,a2\n", V{"q1|a1||0,0,0@1", "q2|a2||0,0,0@2"}, ""},
        TReaderCase{"CsvCrLfAndNoLastLineEnd", Opt(efCsv), "q1,a1\r\nq2,a2", V{"q1|a1||0,0,0@1", "q2|a2||0,0,0@2"}, ""},
        TReaderCase{"CsvBom", Opt(efCsv), "\xEF\xBB\xBFq1,a1\n", V{"q1|a1||0,0,0@1"}, ""},
        TReaderCase{"CsvQuotesAndDoubledQuotes", Opt(efCsv), "\"q, 1\",\"say \"\"hi\"\"\"\n",
                    V{"q, 1|say \"hi\"||0,0,0@1"}, ""},
        TReaderCase{"CsvLineBreakInsideQuotes", Opt(efCsv), "\"q\r\n1\",a1\nq2,\"a\n2\"\nq3,a3\n",
                    V{"q\r\n1|a1||0,0,0@1", "q2|a\n2||0,0,0@3", "q3|a3||0,0,0@5"}, ""},
        TReaderCase{"CsvSemicolonsGuessed", Opt(efCsv, true), "q1;a1,x;c1\nq2;a2;c2\n",
                    V{"q1|a1,x|c1|0,0,0@1", "q2|a2|c2|0,0,0@2"}, ""},
        TReaderCase{"CsvTabsGuessed", Opt(efCsv), "q1\ta,1\tx\n", V{"q1|a,1||0,0,0@1"}, ""},
        TReaderCase{"CsvTieIsComma", Opt(efCsv), "q;1,a\n", V{"q;1|a||0,0,0@1"}, ""},
        TReaderCase{"CsvSeparatorOutsideQuotesOnly", Opt(efCsv), "\"a;b;c\",x\n", V{"a;b;c|x||0,0,0@1"}, ""},
        TReaderCase{"CsvGivenSeparator", WithSeparator(Opt(efCsv), '|'), "q,1|a;1\n", V{"q,1|a;1||0,0,0@1"}, ""},
        // A separator byte 0xFF must not be taken for the end of input.
        TReaderCase{"CsvSeparatorByteFF", WithSeparator(Opt(efCsv), '\xFF'), "q1\xFF" "a1\nq2\xFF" "a2",
                    V{"q1|a1||0,0,0@1", "q2|a2||0,0,0@2"}, ""},
        TReaderCase{"CsvHeaderSkipped", WithHeader(Opt(efCsv)), "Front,Back\nq1,a1\n", V{"q1|a1||0,0,0@2"}, ""},
        TReaderCase{"CsvEmptyLinesAreNoRecords", Opt(efCsv), "\n\r\nq1,a1\n\n", V{"q1|a1||0,0,0@3"}, ""},
        TReaderCase{"CsvMissingAndExtraColumns", Opt(efCsv, true), "q1\nq2,a2,c2,x,y\n",
                    V{"q1|||0,0,0@1", "q2|a2|c2|0,0,0@2"}, ""},
        TReaderCase{"CsvStatistics", Opt(efCsv, false, true), "q1,a1,2,3,4\nq2,a2, 1 ,x,5\nq3,a3\n",
                    V{"q1|a1||2,3,4@1", "q2|a2||-1,0,5@2", "q3|a3||-1,0,0@3"}, ""},
        TReaderCase{"CsvUnclosedQuote", Opt(efCsv), "q1,a1\nq2,\"a2\nq3,a3\n", V{"q1|a1||0,0,0@1"},
                    "2: the quote opened here is not closed"},
        TReaderCase{"CsvUtf16", Opt(efCsv), std::string("\xFF\xFEq\0,\0a\0\n\0", 10), V{"q|a||0,0,0@1"}, ""},
        // ---- TSV
        TReaderCase{"TsvQuotesAreLetters", Opt(efTsv, true), "\"q1\"\ta,1\t\"c\n", V{"\"q1\"|a,1|\"c|0,0,0@1"}, ""},
        TReaderCase{"TsvCrLfAndHeader", WithHeader(Opt(efTsv)), "Q\tA\r\nq1\ta1\r\nq2\ta2\r\n",
                    V{"q1|a1||0,0,0@2", "q2|a2||0,0,0@3"}, ""},
        // ---- Anki
        TReaderCase{"AnkiTabAndHtml", Opt(efAnki),
                    "#separator:tab\n#html:true\nA&amp;B<br>C\t<div>x</div>&lt;y&gt;&nbsp;&#65;&#x42;&quot;\n",
                    V{"A&B C| x <y> AB\"||0,0,0@3"}, ""},
        TReaderCase{"AnkiWithoutHtmlKeepsTags", Opt(efAnki), "#separator:Comma\n#html:false\n<b>q</b>,a&amp;\n",
                    V{"<b>q</b>|a&amp;||0,0,0@3"}, ""},
        TReaderCase{"AnkiMetaColumns", Opt(efAnki, true),
                    "#separator:semicolon\n#html:true\n#columns:GUID;Notetype;Deck;Front;Back;Tags\n"
                    "#guid column:1\n#notetype column:2\n#deck column:3\n#tags column:6\n"
                    "g1;Basic;Deck;\"q; 1\";<i>a1</i>;tag\n",
                    V{"q; 1|a1||0,0,0@8"}, ""},
        TReaderCase{"AnkiPipeAndUnknownEntity", Opt(efAnki), "#separator:pipe\n#html:true\na &x; b|<c d\n",
                    V{"a &x; b|<c d||0,0,0@3"}, ""},
        TReaderCase{"AnkiSeparatorByteFF", Opt(efAnki), "#separator:\xFF\nq\xFF" "a", V{"q|a||0,0,0@2"}, ""},
        // ---- KVTML
        TReaderCase{"KvtmlTwoTranslationsWithComment", Opt(efKvtml, true),
                    Kvtml("<entry id=\"0\"><translation id=\"0\"><text>dog</text><comment>animal</comment>"
                          "</translation><translation id=\"1\"><text>Hund</text><comment>x</comment></translation>"
                          "</entry>\n"),
                    V{"dog|Hund|animal|0,0,0@5"}, ""},
        TReaderCase{"KvtmlMissingTranslationGivesEmptyText", Opt(efKvtml),
                    Kvtml("<entry id=\"0\"><translation id=\"0\"><text>cat</text></translation></entry>\n"
                          "<entry id=\"1\"/>\n<entry id=\"2\"><translation id=\"1\"><text>Maus</text>"
                          "</translation></entry>\n"),
                    V{"cat|||0,0,0@5", "|||0,0,0@6", "|Maus||0,0,0@7"}, ""},
        TReaderCase{"KvtmlChosenTranslations", WithIds(Opt(efKvtml, true), 2, 0),
                    Kvtml("<entry id=\"0\"><translation id=\"0\"><text>dog</text></translation>"
                          "<translation id=\"2\"><text>chien</text><comment>fr</comment></translation></entry>\n"),
                    V{"chien|dog|fr|0,0,0@5"}, ""},
        TReaderCase{"KvtmlSameTranslationTwice", WithIds(Opt(efKvtml), 0, 0),
                    Kvtml("<entry id=\"0\"><translation id=\"0\"><text>x &amp; <![CDATA[<y>]]></text>"
                          "</translation></entry>\n"),
                    V{"x & <y>|x & <y>||0,0,0@5"}, ""},
        TReaderCase{"KvtmlLessonEntriesAreNoEntries", Opt(efKvtml), Kvtml(""), V{}, ""},
        TReaderCase{"KvtmlBrokenXml", Opt(efKvtml),
                    "<kvtml version=\"2.0\"><entries>\n<entry><translation id=\"0\"><text>a</text></translation>"
                    "<translation id=\"1\"><text>b</text></translation></entry>\n<entry>\n</entries>",
                    V{}, "4: XML error: Opening and ending tag mismatch"},
        TReaderCase{"KvtmlVersionOne", Opt(efKvtml),
                    "<?xml version=\"1.0\"?>\n<kvtml encoding=\"UTF-8\"><e><o>a</o></e>"
                    "</kvtml>",
                    V{}, "2: not a KVTML 2.0 file"},
        TReaderCase{"KvtmlEmptyFile", Opt(efKvtml), "", V{}, "1: XML error: "},
        // ---- the text lines keep their own rules
        TReaderCase{"TextLines", Opt(efText, true, true), "q\r\na\r\nc\r\n1\r\n2\r\n3\r\nq2\r\na2\r\n\r\nx\r\n",
                    V{"q|a|c|1,2,3@1"}, ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The format comes from the file name's extension, and for an import also from the file's first
// bytes.
TEST(Interchange, FormatOfFileName) {
  const std::string dir = testing::TempDir();
  const std::string anki = dir + "anki-notes.txt", plain = dir + "plain.txt";
  // One file starts with an Anki "#separator:" header and the other holds plain CR LF lines; both
  // live in the test's temporary folder.
  FILE* f = std::fopen(anki.c_str(), "wb");
  std::fputs("#separator:tab\nq\ta\n", f);
  std::fclose(f);
  f = std::fopen(plain.c_str(), "wb");
  std::fputs("q\r\na\r\n", f);
  std::fclose(f);
  struct TCase {
    std::string Name;
    bool ForImport;
    TExchangeFormat Format;
  };
  // Extensions match in any letter case ("W.CSV", "w.Tab"). The Anki header is recognised only for
  // an import; for an export the same file is text. A missing file, a ".csv" folder in the path,
  // and a name with no extension all give text.
  const TCase cases[] = {{"w.csv", true, efCsv},          {"W.CSV", false, efCsv},     {"w.tsv", true, efTsv},
                         {"w.Tab", true, efTsv},          {"w.kvtml", false, efKvtml}, {anki, true, efAnki},
                         {anki, false, efText},           {plain, true, efText},       {"missing.txt", true, efText},
                         {"dir.csv/words", true, efText}, {"words", true, efText}};
  for (const TCase& c : cases) EXPECT_EQ(FormatOfFile(c.Name, c.ForImport), c.Format) << c.Name;
  // Each format's name maps back to the same format; an unknown name such as "xls" gives no
  // format.
  for (TExchangeFormat F : {efText, efCsv, efTsv, efAnki, efKvtml}) EXPECT_EQ(FormatByName(FormatName(F)), F);
  EXPECT_FALSE(FormatByName("xls"));
  // Anki can be read but not written: no writer is made for it.
  EXPECT_FALSE(CanWrite(efAnki));
  EXPECT_EQ(MakeWriter({efAnki, false, false}), nullptr);
}

}  // namespace

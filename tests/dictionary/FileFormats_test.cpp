// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Import and export in CSV, TSV, Anki's plain text and KVTML: the rules of
// the text import hold for every format.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "DictFixture.h"
#include "dictionary/Records.h"
#include "interchange/ExchangeFormat.h"

namespace {

// Builds the success message for Count imported questions. The sentence about skipped records is
// added only when Skipped is non-zero; for example, Done(17, 3) names 17 questions and 3 skipped
// records.
std::string Done(int Count, int Skipped = 0) {
  std::string s = "Import successfully completed. " + std::to_string(Count) + " question(s) are imported.";
  if (Skipped) s += " " + std::to_string(Skipped) + " record(s) without a question or an answer are skipped.";
  return s;
}

// CSV lines "wN,aN" for N in [From, To).
std::string CsvRecords(int From, int To) {
  // For example, CsvRecords(0, 2) gives "w0,a0\r\nw1,a1\r\n", one CRLF-ended line per record.
  std::string t;
  for (int i = From; i < To; ++i) t += "w" + std::to_string(i) + ",a" + std::to_string(i) + "\r\n";
  return t;
}

class FileFormats : public DictTest {
 protected:
  // Writes Bytes to a file in the test folder and returns its full path, ready to pass to
  // ImportFrom.
  std::string File(const std::string& Name, const std::string& Bytes) {
    WriteFile(Path(Name), Bytes);
    return Path(Name);
  }
  // Every question of D as "question|answer|comment|status,right,shows".
  static std::vector<std::string> Dump(TSmartDict& D) {
    // Walks the positions from 0 until GetQuestionInfo returns false, so the dump follows the
    // dictionary's order. The status is written as its number.
    std::vector<std::string> out;
    TQuestionInfo q;
    for (int32_t i = 0; D.GetQuestionInfo(i, q); ++i)
      out.push_back(q.Question + "|" + q.Answer + "|" + q.Comment + "|" + std::to_string(q.Status) + "," +
                    std::to_string(q.RightInRow) + "," + std::to_string(q.ShowCount));
    return out;
  }
  TFakePrompt Prompt;
};

TEST_F(FileFormats, TextsAreTidiedAndUnusableRecordsCounted) {
  // 2-byte letters so that a cut at 255 bytes would split one.
  const std::string longText = std::string(" ") + [] {
    std::string s;
    for (int i = 0; i < 200; ++i) s += "\xC3\xA4";
    return s;
  }();
  // The file holds 20 records: 15 plain ones, one quoted record spanning two lines, three without
  // a question or an answer, and the long one. That gives 17 imported and 3 skipped.
  const std::string csv = CsvRecords(0, 15) + "\"  spaced\r\n out \",\" two\nlines \"\r\n" + ",no question\r\n" +
                          "no answer,\r\n" + "  ,\t\r\n" + longText + ",long\r\n";
  TSmartDict d(Path("d.lxd"), true);
  ASSERT_TRUE(d.ImportFrom(File("t.csv", csv), TReadOptions{efCsv}, false));
  EXPECT_EQ(Prompt.Texts(), std::vector<std::string>{Done(17, 3)});
  // Inside quotes, a line break becomes a single space and outer blanks are trimmed. So "
  // spaced\r\n out " becomes "spaced" plus the break's space plus " out", which is "spaced  out"
  // with two blanks.
  EXPECT_EQ(Info(d, "spaced  out").Answer, "two lines");
  // After the leading blank is trimmed, 400 bytes remain. A cut at 255 would split a letter, so
  // the question keeps 254 bytes, which are looked up exactly.
  const std::string cut = Info(d, longText.substr(1, 254)).Question;
  EXPECT_EQ(cut.size(), 254u);  // 127 whole letters
  d.ReleaseWithoutSaving();
}

TEST_F(FileFormats, MalformedFilesNameTheLineAndChangeNothing) {
  struct TCase {
    const char* Name;
    TExchangeFormat Format;
    std::string Bytes;
    std::string Problem;
  };
  const TCase cases[] = {
      {"q.csv", efCsv, CsvRecords(0, 20) + "x,\"open\r\n" + CsvRecords(20, 30),
       "line 21: the quote opened here is not closed"},
      {"x.kvtml", efKvtml, "<kvtml version=\"2.0\"><entries>\n<entry>\n</kvtml>",
       "line 3: XML error: Opening and ending tag mismatch: entry line 2 and kvtml"},
      {"v1.kvtml", efKvtml, "<kvtml><e><o>a</o></e></kvtml>", "line 1: not a KVTML 2.0 file"},
  };
  for (const TCase& c : cases) {
    // Each case starts from a fresh 20-question dictionary. The unchanged count below shows that a
    // failed import adds nothing.
    TSmartDict d(MakeDict("d.lxd", 20), false);
    Prompt.Shown.clear();
    const std::string file = File(c.Name, c.Bytes);
    EXPECT_FALSE(d.ImportFrom(file, TReadOptions{c.Format}, false)) << c.Name;
    EXPECT_EQ(Prompt.Texts(), std::vector<std::string>{"Can't import from file \"" + file + "\": " + c.Problem});
    EXPECT_EQ(d.RecordCount(), 20) << c.Name;
    d.ReleaseWithoutSaving();
  }
}

TEST_F(FileFormats, RepeatedQuestionsAskWithTheRecordsLine) {
  // The repeated question's record spans two lines, so lines and records differ.
  const std::string csv = CsvRecords(0, 16) + "\"w3\",\"B\r\nb\"\r\nw4,C\r\nw3,a3\r\n";
  const std::string file = File("dup.csv", csv);
  TSmartDict d(Path("d.lxd"), true);
  // Yes to the first repeat appends the new answer after the old one with ", ", which gives "a3, B
  // b". No to the second keeps "a4". The last record, w3 with a3, raises no third question, and
  // Done counts only the 16 new questions.
  Prompt.Answers = {dbYes, dbNo};
  ASSERT_TRUE(d.ImportFrom(file, TReadOptions{efCsv}, false));
  ASSERT_EQ(Prompt.Texts().size(), 3u);
  EXPECT_EQ(Prompt.Texts()[0], "Can't import to file \"" + file +
                                   "\" - \"w3\" already exists in line 17. Exiting answer - \"a3\", new answer - \"B "
                                   "b\". Do u want to add new answer?");
  EXPECT_NE(Prompt.Texts()[1].find("\"w4\" already exists in line 19."), std::string::npos);
  EXPECT_EQ(Prompt.Texts()[2], Done(16));
  EXPECT_EQ(Info(d, "w3").Answer, "a3, B b");
  EXPECT_EQ(Info(d, "w4").Answer, "a4");
  d.ReleaseWithoutSaving();
}

TEST_F(FileFormats, SixteenQuestionsAndBreakOff) {
  TSmartDict d(MakeDict("d.lxd", 20), false);
  // The TSV file holds three records in all, its first line included. That is below the 16 answers
  // the message asks for, so the import is refused.
  const std::string few = File("few.tsv", "q\ta\n" + std::string("w1\ta1\n").append("w2\ta2\n"));
  EXPECT_FALSE(d.ImportFrom(few, TReadOptions{efTsv}, false));
  EXPECT_EQ(Prompt.Texts(), std::vector<std::string>{"Can't import from file \"" + few +
                                                     "\": not enough answers. Please, increase it to 16"});
  int texts = 0;
  // The callback sees every progress text. On its fourth call the text reports three imported
  // questions, and returning false on the tenth call breaks the import off.
  ProgressProcs().ProgressText = [&](const std::string& T) {
    if (texts == 3) {
      EXPECT_EQ(T, "Questions imported 3");
    }
    return ++texts < 10;  // "Break!" while the tenth record comes
  };
  Prompt.Shown.clear();
  EXPECT_FALSE(d.ImportFrom(File("t.csv", CsvRecords(0, 30)), TReadOptions{efCsv}, true));
  // A break-off shows no prompt. The dictionary keeps its 20 original questions, with their
  // original answers.
  EXPECT_TRUE(Prompt.Shown.empty());
  EXPECT_EQ(Dump(d).size(), 20u);
  EXPECT_EQ(Info(d, Q(0)).Answer, A(0));
  d.ReleaseWithoutSaving();
}

TEST_F(FileFormats, WhatIsNoRegularFileIsAnOpenError) {
  std::filesystem::create_directory(Path("folder"));
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  // Every path that is not a regular file (directory, fifo, the null device, a missing name) fails
  // with the same open error in each format, and the dictionary keeps its 16 questions.
  for (const std::string& name : {Path("folder"), Path("fifo"), std::string("/dev/null"), Path("missing")})
    for (TExchangeFormat f : {efText, efCsv, efKvtml}) {
      TSmartDict d(MakeDict("d.lxd", 16), false);
      Prompt.Shown.clear();
      EXPECT_FALSE(d.ImportFrom(name, TReadOptions{f}, false)) << name;
      EXPECT_EQ(Prompt.Texts(), std::vector<std::string>{"Can't import to file \"" + name + "\": open error"});
      EXPECT_EQ(d.RecordCount(), 16);
      d.ReleaseWithoutSaving();
    }
}

TEST_F(FileFormats, AFileLargerThanMemoryIsStreamed) {
  // 64 GiB that take no disk: read whole, they would not fit in memory.
  const std::string huge = Path("huge.txt");
  { std::ofstream(huge) << CsvRecords(0, 3); }
  // 1 << 36 bytes is 64 GiB. truncate extends the file with a hole after the three CSV records.
  ASSERT_EQ(::truncate(huge.c_str(), int64_t{1} << 36), 0);
  TSmartDict d(MakeDict("d.lxd", 16), false);
  Prompt.Shown.clear();
  // The zero bytes after the records make one line that is too long: the reading ends there.
  EXPECT_FALSE(d.ImportFromText(huge, false, false, false));
  EXPECT_EQ(Prompt.Texts(), std::vector<std::string>{"Can't import from file \"" + huge +
                                                     "\": not enough answers. Please, increase it to 16"});
  d.ReleaseWithoutSaving();
}

TEST_F(FileFormats, RoundTripsThroughEveryWritableFormat) {
  TSmartDict d(Path("d.lxd"), true);
  // The texts hold commas, quotes, semicolons, tabs, markup characters, multi-byte sequences and a
  // leading '#'. These are the characters the writers of the four formats must quote or escape.
  const char* texts[][3] = {{"comma, here", "quote \"x\"", "semi;colon"},
                            {"tab\tinside", "<tag> & amp", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"},
                            {"'single'", "\"\"", "#separator:tab"}};
  // Eighteen questions cycle through the three rows, and the number suffix keeps each text unique.
  for (int i = 0; i < 18; ++i) {
    const auto& t = texts[i % 3];
    d.AddOrUpdateQuestion(t[0] + std::to_string(i), t[1] + std::to_string(i), t[2] + std::to_string(i));
  }
  // Sorts first, so it is the record a reader guesses the CSV separator from.
  d.AddOrUpdateQuestion("!first; of; all;", "semi;colons;only", "tab\tand;semi");
  // One wrong and one right outcome give the dump statistics that the statistics-carrying formats
  // must bring back.
  d.RecordWrong("comma, here0");
  d.RecordRight("'single'2");
  const std::vector<std::string> original = Dump(d);
  struct TCase {
    TExchangeFormat Format;
    const char* Name;
    bool Statistics;  // the format carries them
    bool Tabs;        // ... and tabs inside texts
  };
  for (const TCase& c : {TCase{efText, "r.txt", true, true}, TCase{efCsv, "r.csv", true, true},
                         TCase{efTsv, "r.tsv", true, false}, TCase{efKvtml, "r.kvtml", false, true}}) {
    ASSERT_TRUE(d.ExportTo(Path(c.Name), {c.Format, true, true}, false)) << c.Name;
    TSmartDict copy(Path("copy.lxd"), true);
    // The copy is read with the statistics flag set only for formats that carry them. The expected
    // dump is then adjusted for what each format loses.
    ASSERT_TRUE(copy.ImportFrom(Path(c.Name), TReadOptions{c.Format, true, c.Statistics}, true)) << c.Name;
    std::vector<std::string> expected = original;
    for (std::string& e : expected) {
      // TSV cannot hold a tab inside a text, so each tab is expected to come back as a blank.
      if (!c.Tabs) std::replace(e.begin(), e.end(), '\t', ' ');
      // Keeps everything up to the last '|' and zeroes the statistics. For example, "q|a|c|1,0,1"
      // becomes "q|a|c|0,0,0".
      if (!c.Statistics) e = e.substr(0, e.rfind('|')) + "|0,0,0";
    }
    // A blank sorts before the tab it replaces.
    if (!c.Tabs)
      std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        // Only the question, the text before the first '|', decides the order, because the
        // dictionary sorts by question.
        return a.substr(0, a.find('|')) < b.substr(0, b.find('|'));
      });
    EXPECT_EQ(Dump(copy), expected) << c.Name;
    copy.ReleaseWithoutSaving();

    // The second export is done with both flags false and read back with default options. The
    // check below finds "comma, here0" as the answer of the question "quote \"x\"0", so question
    // and answer come back swapped.
    ASSERT_TRUE(d.ExportTo(Path(c.Name), {c.Format, false, false}, true)) << c.Name;
    TSmartDict back(Path("back.lxd"), true);
    ASSERT_TRUE(back.ImportFrom(Path(c.Name), TReadOptions{c.Format}, true)) << c.Name;
    EXPECT_EQ(Info(back, "quote \"x\"0").Answer, "comma, here0") << c.Name;
    back.ReleaseWithoutSaving();
  }
  d.ReleaseWithoutSaving();
}

TEST_F(FileFormats, ExportFailuresAreTheTextExportsOnes) {
  TSmartDict d(MakeDict("d.lxd", 16), false);
  for (TExchangeFormat f : {efCsv, efTsv, efKvtml}) {
    Prompt.Shown.clear();
    // A path in a missing folder fails to open, and "/dev/full" opens but refuses writes. Each of
    // the three formats reports these with the same two messages.
    EXPECT_FALSE(d.ExportTo(Path("no/dir/x"), {f, false, false}, false));
    EXPECT_FALSE(d.ExportTo("/dev/full", {f, false, false}, false));
    EXPECT_EQ(Prompt.Texts(), (std::vector<std::string>{"Can't export to file \"" + Path("no/dir/x") + "\": open error",
                                                        "Can't export to file \"/dev/full\": write error"}));
  }
  d.ReleaseWithoutSaving();
}

// The vocabulary files Debian ships for KDE's learning programs, which
// nobody here wrote. Each holds one language (translation 0 only), so they
// import with the question and the answer both from it; python3's own XML
// reader counted what they hold (see the note in the commit that added this).
TEST_F(FileFormats, KdeVocabularyFilesImportWithTheExpectedCounts) {
  const std::filesystem::path root = "/usr/share/apps/kvtml";
  // The test is skipped unless the packaged vocabulary files are installed.
  if (!std::filesystem::exists(root / "en" / "animals.kvtml"))
    GTEST_SKIP() << "kdeedu-kvtml-data is not installed (scripts/test installs it)";
  TReadOptions o = TReadOptions{efKvtml, true};
  // Both the question and the answer are taken from translation 0, the only language these files
  // hold.
  o.QuestionId = o.AnswerId = 0;
  int files = 0, imported = 0, questions = 0, tooFew = 0, malformed = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (e.path().extension() != ".kvtml") continue;
    ++files;
    TFakePrompt p;
    TSmartDict d(Path("k.lxd"), true);
    if (d.ImportFrom(e.path().string(), o, true)) {
      ++imported;
      questions += d.RecordCount();
    } else {
      // Failures are sorted by the first message shown. Any failure that is not "not enough
      // answers", including one with no message at all, counts as malformed. The counts add up:
      // 343 + 18 + 5 = 366 files.
      const std::string m = p.Texts().empty() ? "" : p.Texts()[0];
      (m.find("not enough answers") != std::string::npos ? tooFew : malformed)++;
    }
    d.ReleaseWithoutSaving();
  }
  EXPECT_EQ(files, 366);
  EXPECT_EQ(imported, 343);
  EXPECT_EQ(questions, 13492);
  EXPECT_EQ(tooFew, 18);
  EXPECT_EQ(malformed, 5);

  struct TCase {
    const char* File;
    std::string Message;
  };
  const TCase cases[] = {
      {"en/animals.kvtml", Done(44)},
      {"cs/animals.kvtml", Done(202, 1)},
      {"sv/animals.kvtml", "line 112: XML error: Input is not proper UTF-8, indicate encoding !"},
      {"nb/easy.kvtml", "line 3: not a KVTML 2.0 file"},
  };
  for (const TCase& c : cases) {
    TFakePrompt p;
    TSmartDict d(Path("k.lxd"), true);
    const std::string file = (root / c.File).string();
    d.ImportFrom(file, o, true);
    // rfind("Import", 0) == 0 tests whether the message starts with "Import". Success messages are
    // compared as they are, and error texts get the import-failure prefix with the file's path.
    const std::string expected =
        c.Message.rfind("Import", 0) == 0 ? c.Message : "Can't import from file \"" + file + "\": " + c.Message;
    EXPECT_EQ(p.Texts(), std::vector<std::string>{expected});
    d.ReleaseWithoutSaving();
  }
  // With the answer from a translation these files do not have, every entry is skipped.
  TFakePrompt p;
  TSmartDict d(Path("k.lxd"), true);
  const std::string animals = (root / "en" / "animals.kvtml").string();
  // The default options take the answer from another translation. The file does not have it, so
  // every entry is skipped and the import fails for too few answers.
  EXPECT_FALSE(d.ImportFrom(animals, TReadOptions{efKvtml}, true));
  EXPECT_EQ(p.Texts(), std::vector<std::string>{"Can't import from file \"" + animals +
                                                "\": not enough answers. Please, increase it to 16"});
  d.ReleaseWithoutSaving();
}

}  // namespace

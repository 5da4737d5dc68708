// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Creating, loading, saving and releasing dictionary files.

#include <sys/stat.h>

#include <functional>

#include "DictFixture.h"
#include "FailingFiles.h"
#include "dictionary/DictionaryFolder.h"
#include "engine/RecordTable.h"

namespace {

// The exact text shown when a loaded dictionary has fewer than 16 questions. Several tests compare
// prompt texts with it literally, so the message and this constant must change together.
const std::string LoadWarning =
    "Dictionary is successfully loaded, but it has incorrect question's number for examination.\r"
    "Please add more questions (16 at least).";

// Adds nothing to DictTest. The tests rely on its helpers Path, MakeDict, ReadFile, WriteFile and
// ParamsEnd, and on its folder Dir.
class SmartDictFile : public DictTest {};

// Creating a new path asks nothing. The file it writes holds a parameters block with one entry,
// WORDSCOUNT 0, and an empty table. Opening that file still warns once, because zero questions is
// under the examination minimum.
TEST_F(SmartDictFile, CreatedFileHoldsWordsCountAndAnEmptyTable) {
  const std::string file = Path("new.lxd");
  TFakePrompt prompt;
  ASSERT_TRUE(CreateDictionaryFile(file));
  EXPECT_TRUE(prompt.Shown.empty());
  TMemoryStream in = StreamOf(ReadFile(file));
  TParametersBox box;
  ASSERT_TRUE(box.ReadFrom(in, false));
  EXPECT_EQ(box.EntryCount(), 1);
  EXPECT_EQ(box.ReadInteger("WORDSCOUNT", -1), 0);

  // The table exists even though it has no records, so HasTable and IsUsable differ here.
  TSmartDict d(file, false);
  ASSERT_TRUE(d.HasTable());
  EXPECT_EQ(d.RecordCount(), 0);
  EXPECT_FALSE(d.IsUsable());
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{LoadWarning});
  EXPECT_EQ(prompt.Shown[0].Kind, dkWarning);
  // Without this release, destroying d would save statistics back into the file, as
  // DestroyingSavesTheStatistics shows.
  d.ReleaseWithoutSaving();
}

TEST_F(SmartDictFile, CreateAsksBeforeOverwriting) {
  const std::string file = MakeDict("old.lxd", 20);
  const std::string before = ReadFile(file);
  {
    TFakePrompt prompt;
    // The fake prompt hands out queued answers in order. Cancel must make CreateDictionaryFile
    // return false and leave the old bytes untouched.
    prompt.Answers = {dbCancel};
    EXPECT_FALSE(CreateDictionaryFile(file));
    ASSERT_EQ(prompt.Shown.size(), 1u);
    EXPECT_EQ(prompt.Shown[0].Text, "File \"" + file + "\" already exists. Overwrite?");
    EXPECT_EQ(prompt.Shown[0].Kind, dkInformation);
    EXPECT_EQ(prompt.Shown[0].Buttons, unsigned(dbOk | dbCancel));
    EXPECT_EQ(ReadFile(file), before);
  }
  TFakePrompt prompt;
  prompt.Answers = {dbOk};
  EXPECT_TRUE(CreateDictionaryFile(file));
  // The overwrite question used up the earlier answer. Opening the now empty dictionary shows the
  // warning box, so another answer is queued for it.
  prompt.Answers = {dbOk};
  TSmartDict d(file, false);
  EXPECT_EQ(d.RecordCount(), 0);
  d.ReleaseWithoutSaving();
}

// A file may hold a parameters block followed by the question table, or the table alone. The
// second form loads with default information: empty description and NTK 3.
TEST_F(SmartDictFile, LoadsBothLayouts) {
  const std::string full = MakeDict("full.lxd", 20);
  {
    TFakePrompt prompt;
    TSmartDict d(full, false);
    // The 4 and 5 given here come back from NTK() and UTK() below.
    d.SetInfo(TDictInfo{"desc", "me", "", 4, 5, 0});
    EXPECT_TRUE(d.SaveToFile(full, false));
  }
  // The question table alone: everything after the parameters block.
  std::string bytes = ReadFile(full);
  const std::string alone = Path("alone.lxd");
  // ParamsEnd is the byte offset where the parameters block ends. Everything from there on is the
  // table by itself.
  WriteFile(alone, bytes.substr(ParamsEnd(bytes)));

  TFakePrompt prompt;
  TSmartDict a(full, false);
  EXPECT_EQ(a.QuestionCount(), 20);
  EXPECT_EQ(a.NTK(), 4);
  EXPECT_EQ(a.UTK(), 5);
  TDictInfo info;
  a.GetInfo(info);
  EXPECT_EQ(info.Description, "desc");
  EXPECT_EQ(info.WordsCount, 20);
  a.ReleaseWithoutSaving();

  TSmartDict b(alone, false);
  EXPECT_EQ(b.QuestionCount(), 20);
  b.GetInfo(info);
  EXPECT_EQ(info.Description, "");
  EXPECT_EQ(info.NTK, 3);
  EXPECT_EQ(b.NTK(), 3);
  TQuestionInfo q;
  ASSERT_TRUE(b.GetQuestionInfo(19, q));
  EXPECT_EQ(q.Question, Q(19));
  // Neither load prompts, since both files hold 20 questions, at least the 16 needed.
  EXPECT_TRUE(prompt.Shown.empty());
  // The next save writes both parts.
  EXPECT_TRUE(b.SaveToFile(alone, true));
  // After the save the table-only file has gained a parameters block. Its WORDSCOUNT is 20,
  // counted from the records.
  TMemoryStream in = StreamOf(ReadFile(alone));
  TParametersBox box;
  EXPECT_TRUE(box.ReadFrom(in, false));
  EXPECT_EQ(box.ReadInteger("WORDSCOUNT", 0), 20);
}

// With 15 records the examination count QuestionCount is 0. The records themselves stay reachable:
// LastIndex is 14, so index 14 succeeds and 15 is one past the end.
TEST_F(SmartDictFile, FifteenQuestionsLoadButAreNotUsable) {
  const std::string file = MakeDict("d15.lxd", 15);
  TFakePrompt prompt;
  TSmartDict d(file, false);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{LoadWarning});
  EXPECT_FALSE(d.IsUsable());
  EXPECT_EQ(d.QuestionCount(), 0);
  EXPECT_EQ(d.LastIndex(), 14);
  TQuestionInfo q;
  EXPECT_TRUE(d.GetQuestionInfo(14, q));
  EXPECT_FALSE(d.GetQuestionInfo(15, q));
  d.ReleaseWithoutSaving();
}

TEST_F(SmartDictFile, LoadFailuresAreReportedAndLeaveNoTable) {
  const std::string good = MakeDict("good.lxd", 16);
  const std::string bytes = ReadFile(good);
  const size_t paramsEnd = ParamsEnd(bytes);

  struct TCase {
    const char* Name;
    std::string Bytes;
  };
  // Each case is one way a file can be malformed. Every case must give the same format message, no
  // table, and empty information.
  const TCase cases[] = {
      {"empty", ""},
      {"garbage", "this is not a dictionary"},
      {"parameters only", bytes.substr(0, paramsEnd)},
      {"parameters twice", bytes.substr(0, paramsEnd) + bytes.substr(0, paramsEnd)},
      {"truncated questions", bytes.substr(0, bytes.size() - 10)},
      {"damaged block", bytes.substr(0, 20) + "x" + bytes.substr(21)},
  };
  for (const TCase& c : cases) {
    const std::string file = Path("bad.lxd");
    WriteFile(file, c.Bytes);
    TFakePrompt prompt;
    TSmartDict d(file, false);
    EXPECT_FALSE(d.HasTable()) << c.Name;
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Dictionary load error: incorrect file \"" + file + "\" format"})
        << c.Name;
    TDictInfo info;
    d.GetInfo(info);
    EXPECT_EQ(info.Description, "") << c.Name;
  }
  // Nothing is written back for a dictionary that did not load.
  EXPECT_EQ(ReadFile(Path("bad.lxd")), cases[std::size(cases) - 1].Bytes);

  TFakePrompt prompt;
  const std::string missing = Path("missing.lxd");
  {
    // A missing file gives QuestionCount 0 and LastIndex -1. SaveToFile fails without creating the
    // file and without a message of its own, so only the can't-open text is recorded.
    TSmartDict d(missing, false);
    EXPECT_FALSE(d.HasTable());
    EXPECT_EQ(d.QuestionCount(), 0);
    EXPECT_EQ(d.LastIndex(), -1);
    EXPECT_FALSE(d.SaveToFile(missing, false));
  }
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Dictionary load error: can't open file \"" + missing + "\""});
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// Things named like a dictionary that are no file: opening gives the
// can't-open message at once (a FIFO would otherwise wait for a writer for
// ever) and leaves them as they were.
TEST_F(SmartDictFile, WhatIsNoRegularFileCannotBeOpened) {
  // Each case builds a path that is no regular file and names the type it must still have
  // afterwards.
  const struct {
    const char* Name;
    std::function<void(const std::string&)> Make;
    std::filesystem::file_type Type;
  } cases[] = {
      {"x.lxd", [](const std::string& p) { std::filesystem::create_directory(p); },
       std::filesystem::file_type::directory},
      {"fifo.lxd", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       std::filesystem::file_type::fifo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = Path(c.Name);
    c.Make(path);
    TFakePrompt prompt;
    {
      TSmartDict d(path, false);
      EXPECT_FALSE(d.HasTable());
    }
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Dictionary load error: can't open file \"" + path + "\""});
    // symlink_status checks that the directory or FIFO itself is left in place and not replaced.
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), c.Type);
    TDictCensus census;
    // The census and the folder-entry reader refuse these paths too, so no reader blocks on the
    // FIFO.
    EXPECT_FALSE(TakeCensus(path, census));
    TDictFileEntry entry;
    EXPECT_FALSE(ReadDictFileEntry(path, entry));
  }
}

TEST_F(SmartDictFile, ADamagedPieceCountOpensAtOnceWithThePiecesThereAre) {
  // The description's piece count damaged to the largest number: every
  // reader of the parameters block sees the two pieces the file holds.
  const std::string made = MakeDict("made.lxd", 20);
  const std::string bytes = ReadFile(made);
  // The description is 258 bytes, longer than one 255-byte piece, so WriteText stores it in
  // pieces.
  const std::string description = std::string(255, 'd') + "end";
  TParametersBox box;
  box.WriteText("DESCRIPTION", description);
  // The piece-count entry is named by the field name followed by PieceSeparator.
  box.WriteInteger(std::string("DESCRIPTION") + std::string(TParametersBox::PieceSeparator), 0x7FFFFFFF);
  box.WriteInteger("WORDSCOUNT", 20);
  TMemoryStream head;
  ASSERT_TRUE(box.WriteTo(head));
  const std::string file = Path("damaged.lxd");
  // A new parameters head joined to the original question table.
  WriteFile(file, BytesOf(head) + bytes.substr(ParamsEnd(bytes)));

  TFakePrompt prompt;
  {
    TSmartDict d(file, false);
    TDictInfo info;
    d.GetInfo(info);
    EXPECT_EQ(info.Description, description);
    EXPECT_EQ(d.QuestionCount(), 20);
    d.ReleaseWithoutSaving();
  }
  TDictCensus census;
  ASSERT_TRUE(TakeCensus(file, census));
  EXPECT_EQ(census.Info.Description, description);
  TDictFileEntry entry;
  ASSERT_TRUE(ReadDictFileEntry(file, entry));
  EXPECT_EQ(entry.Description, description);
  EXPECT_EQ(entry.WordsCount, 20);
  // Neither the damaged count nor any reader raised a box.
  EXPECT_TRUE(prompt.Shown.empty());
}

// The destructor saves. One wrong answer recorded before d goes out of scope is visible after
// reopening: status learning, show count 1.
TEST_F(SmartDictFile, DestroyingSavesTheStatistics) {
  const std::string file = MakeDict("d.lxd", 16);
  TFakePrompt prompt;
  {
    TSmartDict d(file, false);
    d.RecordWrong(Q(3));
  }
  TSmartDict d(file, false);
  TQuestionInfo q;
  int32_t p = 0;
  ASSERT_TRUE(d.FindQuestion(Q(3), p));
  d.GetQuestionInfo(p, q);
  EXPECT_EQ(q.Status, qsLearning);
  EXPECT_EQ(q.ShowCount, 1);
  d.ReleaseWithoutSaving();
}

// The save keeps the 0640 mode and writes WORDSCOUNT as 41: 40 made records plus the one added.
TEST_F(SmartDictFile, SaveKeepsPermissionsAndWritesWordsCount) {
  const std::string file = MakeDict("d.lxd", 40);
  ::chmod(file.c_str(), 0640);
  TFakePrompt prompt;
  TSmartDict d(file, false);
  d.AddOrUpdateQuestion("extra", "x", "");
  EXPECT_TRUE(d.SaveToFile(file, false));
  struct stat st {};
  ::stat(file.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  TMemoryStream in = StreamOf(ReadFile(file));
  TParametersBox box;
  box.ReadFrom(in, false);
  EXPECT_EQ(box.ReadInteger("WORDSCOUNT", 0), 41);
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir), std::filesystem::directory_iterator()), 1);
  d.ReleaseWithoutSaving();
}

// TFailingFiles, passed through options.Files, fails the write at byte offset FailAt. Every offset
// from 0 to one before the full length is tried. Each failing save must leave the old file
// byte-identical and show one can't-create message. FailAt -1 turns the failure off.
TEST_F(SmartDictFile, FailedSaveAtAnyByteLeavesTheOldFile) {
  const std::string file = MakeDict("d.lxd", 16);
  const std::string before = ReadFile(file);
  TFakePrompt prompt;
  TFailingFiles files;
  TDictOptions options;
  options.Files = &files;
  TSmartDict d(file, false, options);
  d.AddOrUpdateQuestion("another question", "another answer", "");
  // Drops boxes shown while loading, so the loop compares only the save messages.
  prompt.Shown.clear();
  // What a whole save writes, as written elsewhere.
  const std::string elsewhere = Path("elsewhere.lxd");
  // The length of this whole save bounds the loop, so every byte a save writes is tried once as
  // the failing one.
  ASSERT_TRUE(d.SaveToFile(elsewhere, false));
  const std::string after = ReadFile(elsewhere);
  std::filesystem::remove(elsewhere);
  for (int64_t n = 0; n < static_cast<int64_t>(after.size()); ++n) {
    files.FailAt = n;
    EXPECT_FALSE(d.SaveToFile(file, false)) << n;
    files.FailAt = -1;
    ASSERT_EQ(ReadFile(file), before) << n;
    ASSERT_EQ(prompt.Texts(), std::vector<std::string>{"Dictionary save error: can't create file \"" + file + "\""});
    prompt.Shown.clear();
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir), std::filesystem::directory_iterator()), 1);
  // Once nothing fails, the save gives exactly the bytes written elsewhere.
  EXPECT_TRUE(d.SaveToFile(file, false));
  EXPECT_EQ(ReadFile(file), after);
  d.ReleaseWithoutSaving();
}

// With false a failed save keeps the table loaded. With true the table is released even though the
// save failed. A folder standing at the target path makes the save fail and stays a folder. Each
// failure shows the same can't-create wording.
TEST_F(SmartDictFile, SaveThatCannotCreateReleasesOnRequest) {
  const std::string file = MakeDict("d.lxd", 16);
  TFakePrompt prompt;
  TSmartDict d(file, false);
  const std::string unwritable = Path("no/such/folder/d.lxd");
  EXPECT_FALSE(d.SaveToFile(unwritable, false));
  EXPECT_TRUE(d.HasTable());
  // A folder in the way of the rename fails too, and leaves the folder.
  std::filesystem::create_directory(Path("adir"));
  EXPECT_FALSE(d.SaveToFile(Path("adir"), false));
  EXPECT_TRUE(std::filesystem::is_directory(Path("adir")));
  EXPECT_FALSE(d.SaveToFile(unwritable, true));
  EXPECT_FALSE(d.HasTable());
  EXPECT_EQ(prompt.Texts(),
            (std::vector<std::string>{"Dictionary save error: can't create file \"" + unwritable + "\"",
                                      "Dictionary save error: can't create file \"" + Path("adir") + "\"",
                                      "Dictionary save error: can't create file \"" + unwritable + "\""}));
}

// Loading ticks once per record, 16 in all. Destruction then saves and releases, with one step and
// 16 ticks each, giving 48. Each step's range 0..15 is the record indices.
TEST_F(SmartDictFile, ReportsLoadAndSaveProgress) {
  const std::string file = MakeDict("d.lxd", 16);
  std::vector<std::string> steps;
  int ticks = 0;
  ProgressProcs().ProgressStep = [&](const std::string& Text, int32_t Min, int32_t Max, int32_t Pos) {
    steps.push_back(Text + " " + std::to_string(Min) + ".." + std::to_string(Max) + " " + std::to_string(Pos));
  };
  ProgressProcs().ProgressTick = [&] {
    ++ticks;
    return true;
  };
  TFakePrompt prompt;
  {
    TSmartDict d(file, false);
    EXPECT_EQ(ticks, 16);
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"Loading dictionary. 0..15 0", "Saving dictionary. 0..15 0",
                                             "Releasing memory. 0..15 0"}));
  EXPECT_EQ(ticks, 48);
}

}  // namespace

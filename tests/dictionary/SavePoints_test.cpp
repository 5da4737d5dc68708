// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Save points: the dictionary written on a thread of its own while it goes on
// changing, failures told once and tried again, and a file that someone else
// changed, replaced or removed meanwhile.

#include <sys/stat.h>

#include <condition_variable>
#include <future>
#include <mutex>

#include "DictFixture.h"
#include "FailingFiles.h"
#include "dictionary/BackgroundSave.h"
#include "dictionary/DictFile.h"
#include "dictionary/SafeFile.h"

namespace {

namespace fs = std::filesystem;

// Counts the ends of saves, as the window would be told of them.
class TSaveWatch {
 public:
  std::function<void()> Done() {
    return [this] {
      std::lock_guard<std::mutex> lock(FMutex);
      ++FEnded;
      FChanged.notify_all();
    };
  }
  void WaitFor(int Ended) {
    std::unique_lock<std::mutex> lock(FMutex);
    ASSERT_TRUE(FChanged.wait_for(lock, std::chrono::seconds(60), [&] { return FEnded >= Ended; }));
  }
  int Ended() {
    std::lock_guard<std::mutex> lock(FMutex);
    return FEnded;
  }

 private:
  std::mutex FMutex;
  std::condition_variable FChanged;
  int FEnded = 0;
};

class SavePoints : public DictTest {
 protected:
  void SetUp() override {
    DictTest::SetUp();
    File = MakeDict("words.lxd", 20);
  }
  void TearDown() override {
    TBackgroundSave::BeforeWriting = nullptr;
    DictTest::TearDown();
  }

  // A dictionary's saves write through Files, which fail when told to.
  TDictOptions FailingFiles() {
    TDictOptions o;
    o.Files = &Files;
    return o;
  }

  // A save point, waited for and taken in.
  void Save(TSmartDict& D) {
    const int before = Watch.Ended();
    D.SavePoint(Watch.Done());
    if (!D.SaveUnderWay()) return;
    Watch.WaitFor(before + 1);
    D.FinishSave();
  }

  // The shows recorded in the file, question by question (-1: not there).
  std::vector<int32_t> ShowsInFile(const std::string& Name, const std::vector<std::string>& Questions) {
    std::vector<int32_t> shows;
    Quietly([&] {
      TSmartDict d(Name, false);
      for (const std::string& q : Questions) {
        int32_t at = 0;
        TQuestionInfo info;
        shows.push_back(d.FindQuestion(q, at) && d.GetQuestionInfo(at, info) ? info.ShowCount : -1);
      }
      d.ReleaseWithoutSaving();
    });
    return shows;
  }

  // Another writer adds a question to the file and saves it.
  void AddElsewhere(const std::string& Question) {
    Quietly([&] {
      TSmartDict other(File, false);
      other.AddOrUpdateQuestion(Question, "elsewhere", "");
    });
  }

  // Body's messages are not the test's.
  static void Quietly(const std::function<void()>& Body) {
    TPrompt* shown = prompt_detail::Current();
    {
      TFakePrompt quiet;
      Body();
    }
    SetPrompt(shown);
  }

  std::string File;
  TFailingFiles Files;
  TFakePrompt Prompt;
  TSaveWatch Watch;
};

TEST_F(SavePoints, TheSaveRunsBesideTheAnswersAndWritesWhatWasThereAtTheSavePoint) {
  std::promise<void> go;
  std::shared_future<void> open = go.get_future().share();
  TBackgroundSave::BeforeWriting = [open] { open.wait(); };
  TSmartDict d(File, false);
  EXPECT_FALSE(d.Modified());
  d.SavePoint(Watch.Done());
  EXPECT_FALSE(d.SaveUnderWay()) << "nothing changed, nothing to write";
  d.RecordRight(Q(0));
  EXPECT_TRUE(d.Modified());
  const std::string before = ReadFile(File);
  d.SavePoint(Watch.Done());
  ASSERT_TRUE(d.SaveUnderWay());
  // The save is held before it writes a byte; the dictionary goes on.
  d.RecordRight(Q(1));
  d.RecordWrong(Q(0));
  d.FinishSave();  // not ended yet: nothing to take in
  EXPECT_TRUE(d.SaveUnderWay());
  EXPECT_EQ(ReadFile(File), before);
  go.set_value();
  Watch.WaitFor(1);
  d.FinishSave();
  EXPECT_FALSE(d.SaveUnderWay());
  EXPECT_EQ(ShowsInFile(File, {Q(0), Q(1)}), (std::vector<int32_t>{1, 0}));
  EXPECT_TRUE(d.Modified()) << "the answers given during the save are still to be written";
  Save(d);
  EXPECT_FALSE(d.Modified());
  EXPECT_EQ(ShowsInFile(File, {Q(0), Q(1)}), (std::vector<int32_t>{2, 1}));
  EXPECT_TRUE(Prompt.Shown.empty());
}

TEST_F(SavePoints, AFailedSaveIsToldOnceKeepsTheAnswersAndIsTriedAgain) {
  struct TCase {
    const char* Name;
    std::function<void()> Break, Mend;
    const char* Reason;
  } cases[] = {
      {"disk full", [&] { Files.FailAt = 100; }, [&] { Files.FailAt = -1; }, "the disk is full"},
      {"made read-only", [&] { ::chmod(File.c_str(), 0444); }, [&] { ::chmod(File.c_str(), 0644); },
       "the file or its folder is read-only"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompt.Shown.clear();
    File = MakeDict(std::string(c.Name) + ".lxd", 20);
    const std::string before = ReadFile(File);
    {
      TSmartDict d(File, false, FailingFiles());
      c.Break();
      d.RecordRight(Q(0));
      Save(d);
      d.RecordRight(Q(1));
      Save(d);
      EXPECT_EQ(ReadFile(File), before);
      ASSERT_EQ(Prompt.Shown.size(), 1u);
      EXPECT_EQ(Prompt.Shown[0].Text, "Lexidrill could not save the dictionary \"" + File + "\": " + c.Reason +
                                          ". Your answers are kept, and Lexidrill will try again later.");
      EXPECT_EQ(Prompt.Shown[0].Kind, dkWarning);
      EXPECT_TRUE(d.Modified());
      c.Mend();
      Save(d);
      EXPECT_FALSE(d.Modified());
      EXPECT_EQ(ShowsInFile(File, {Q(0), Q(1)}), (std::vector<int32_t>{1, 1}));
      // Told again when it fails after a success.
      c.Break();
      d.RecordRight(Q(2));
      Save(d);
      EXPECT_EQ(Prompt.Shown.size(), 2u);
      c.Mend();
      d.RecordRight(Q(3));
    }  // closing saves what is left
    EXPECT_EQ(ShowsInFile(File, {Q(0), Q(1), Q(2), Q(3)}), (std::vector<int32_t>{1, 1, 1, 1}));
  }
}

TEST_F(SavePoints, ClosingAfterFailedSavePointsShowsTheSaveError) {
  {
    TSmartDict d(File, false, FailingFiles());
    Files.FailAt = 0;
    d.RecordRight(Q(0));
    Save(d);
    Prompt.Shown.clear();
  }
  EXPECT_EQ(Prompt.Texts(), std::vector<std::string>{"Dictionary save error: can't create file \"" + File + "\""});
}

TEST_F(SavePoints, AFileChangedElsewhereGetsTheAnswersMergedAndIsToldOnce) {
  TSmartDict d(File, false);
  d.RecordRight(Q(0));
  AddElsewhere("added elsewhere");
  Save(d);
  const std::string told = "The dictionary \"" + File +
                           "\" was changed by another program while Lexidrill had it open. Both sets of changes "
                           "were kept.";
  EXPECT_EQ(Prompt.Texts(), std::vector<std::string>{told});
  // The merged dictionary is saved again at once.
  ASSERT_TRUE(d.SaveUnderWay());
  Watch.WaitFor(2);
  d.FinishSave();
  EXPECT_FALSE(d.Modified());
  EXPECT_EQ(d.RecordCount(), 21);
  EXPECT_EQ(ShowsInFile(File, {Q(0), "added elsewhere"}), (std::vector<int32_t>{1, 0}));
  // Another time it is merged without a word.
  d.RecordRight(Q(1));
  AddElsewhere("added later");
  Save(d);
  Watch.WaitFor(4);
  d.FinishSave();
  EXPECT_EQ(Prompt.Texts(), std::vector<std::string>{told});
  EXPECT_EQ(ShowsInFile(File, {Q(0), Q(1), "added elsewhere", "added later"}), (std::vector<int32_t>{1, 1, 0, 0}));
}

TEST_F(SavePoints, AFileReplacedByNoDictionaryStaysAndTheDictionaryIsSavedBesideIt) {
  TSmartDict d(File, false);
  d.RecordRight(Q(0));
  // As a file-sync tool does it: a new file renamed over the old one.
  WriteFile(Path("incoming"), "a file that is no dictionary");
  fs::rename(Path("incoming"), File);
  Save(d);
  const std::string copy = Path("words (Lexidrill copy).lxd");
  EXPECT_EQ(d.FileName(), copy);
  EXPECT_EQ(Prompt.Texts(), std::vector<std::string>{"The file \"" + File +
                                                     "\" was replaced by a file that is not a dictionary. "
                                                     "Lexidrill saved its own dictionary as \"" +
                                                     copy + "\" and goes on with that file."});
  Watch.WaitFor(2);
  d.FinishSave();
  EXPECT_FALSE(d.Modified());
  EXPECT_EQ(ReadFile(File), "a file that is no dictionary");
  EXPECT_EQ(ShowsInFile(copy, {Q(0), Q(19)}), (std::vector<int32_t>{1, 0}));
  // A second copy would not take the first one's name.
  EXPECT_EQ(CopyBeside(File), Path("words (Lexidrill copy 2).lxd"));
}

// Closing finds a file that is no dictionary any more, with or without a save
// point that met it first and was not taken in.
TEST_F(SavePoints, ClosingOverAFileThatIsNoDictionarySavesBesideIt) {
  for (bool savePointFirst : {false, true}) {
    SCOPED_TRACE(savePointFirst);
    Prompt.Shown.clear();
    File = MakeDict(savePointFirst ? "pending.lxd" : "closing.lxd", 20);
    const std::string copy = CopyBeside(File);
    {
      TSmartDict d(File, false);
      d.RecordRight(Q(0));
      WriteFile(File, "no dictionary");
      if (savePointFirst) {
        d.SavePoint(Watch.Done());
        ASSERT_TRUE(d.SaveUnderWay());
      }
    }
    EXPECT_EQ(ReadFile(File), "no dictionary");
    ASSERT_EQ(Prompt.Shown.size(), 1u);
    EXPECT_NE(Prompt.Shown[0].Text.find("Lexidrill saved its own dictionary as \"" + copy + "\""), std::string::npos);
    EXPECT_EQ(ShowsInFile(copy, {Q(0)}), std::vector<int32_t>{1});
  }
}

TEST_F(SavePoints, AFileRemovedMeanwhileIsWrittenAgain) {
  TSmartDict d(File, false);
  d.RecordWrong(Q(3));
  fs::remove(File);
  Save(d);
  Watch.WaitFor(2);
  d.FinishSave();
  EXPECT_FALSE(d.Modified());
  EXPECT_TRUE(Prompt.Shown.empty());
  EXPECT_EQ(ShowsInFile(File, {Q(3), Q(19)}), (std::vector<int32_t>{1, 0}));
}

// Closing, and saves by command (as lexidrill-cli makes them), merge as well,
// and write nothing over another writer's file when they have nothing to add.
TEST_F(SavePoints, ASaveByCommandMergesAndLeavesAnotherVersionAloneWithNothingToAdd) {
  {
    TSmartDict d(File, false);
    d.RecordRight(Q(0));
    AddElsewhere("added elsewhere");
  }
  EXPECT_EQ(ShowsInFile(File, {Q(0), "added elsewhere"}), (std::vector<int32_t>{1, 0}));
  EXPECT_TRUE(Prompt.Shown.empty());
  TSmartDict unchanged(File, false);
  AddElsewhere("added later");
  const std::string other = ReadFile(File);
  EXPECT_TRUE(unchanged.SaveToFile(File, true));
  EXPECT_EQ(ReadFile(File), other);
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's save points: each moment writes what changed, in the
// background, and the window keeps taking input while a save runs.

#include <QTimer>
#include <fstream>
#include <future>
#include <iterator>

#include "FormMainFixture.h"
#include "dictionary/BackgroundSave.h"
#include "interchange/TextLines.h"

namespace {

// Reads the whole file byte for byte; a file that cannot be opened gives an empty string.
std::string ReadFileOf(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class FormMainSavePoints : public FormMainTest {
 public:
  void TearDown() override {
    // Clears the hook so the saves of later tests write without being held back.
    TBackgroundSave::BeforeWriting = nullptr;
    FormMainTest::TearDown();
  }

  // A save point wrote everything and its end was taken in.
  bool SavedAll() {
    // Polls for up to 20 s while processing events, so the save's end is taken in on the window's
    // thread. Both conditions are needed: a finished save alone does not mean nothing is left
    // unwritten.
    return QTest::qWaitFor([&] { return !Window->Dict()->SaveUnderWay() && !Window->Dict()->Modified(); }, 20000);
  }
  // Shows recorded in the file.
  int ShowsInFile() {
    // Reads a second copy of the file under a silent prompt, then restores whatever prompt was
    // current.
    TPrompt* shown = prompt_detail::Current();
    int n = 0;
    {
      TFakePrompt quiet;
      TSmartDict d(Window->Dict()->FileName(), false);
      n = ShowCounts(d);
      // Releasing without saving means that counting never writes the file it checks.
      d.ReleaseWithoutSaving();
    }
    SetPrompt(shown);
    return n;
  }
  void Hint() {
    // One hint records a show in memory; finishing the effect moves the examination to the next
    // question.
    ClickQuestion();
    FinishEffect();
  }
};

TEST_F(FormMainSavePoints, EachMomentWritesWhatChanged) {
  int edited = 0;
  DuringDictDialog = [&](TSmartDict& d) {
    edited += d.AddOrUpdateQuestion("added " + std::to_string(edited), "a", "");
  };
  struct TCase {
    const char* Name;
    std::function<void(TFormMain&)> Moment;
    int Shows;  // in the file afterwards
  } cases[] = {
      {"Esc hides the window to the tray", [&](TFormMain&) { Trigger("Test1"); }, 1},
      {"minimised", [](TFormMain& w) { w.showMinimized(); }, 1},
      {"a unit pause",
       [&](TFormMain& w) {
         // With IntervalQCount 1, a single right answer starts the unit pause.
         Settings.IntervalPresent = true;
         Settings.IntervalQCount = 1;
         Click(Correct());
         FinishEffect();
         EXPECT_TRUE(w.Tray().PauseRunning());
       },
       1},
      {"the question editor changed the dictionary", [&](TFormMain&) { Trigger("mnNewItem"); }, 1},
      {"the dictionary options changed the dictionary", [&](TFormMain&) { Trigger("mnDictionaryOptions"); }, 1},
      {"the configuration dialog",
       [&](TFormMain& w) {
         DuringOptions = [&] { DuringDictDialog(*w.Dict()); };
         Trigger("mnOptions");
         DuringOptions = nullptr;
       },
       1},
      {"idle minutes",
       [](TFormMain& w) {
         // The idle save timer is cut from at least a minute to 1 ms, so it fires during
         // SavedAll's wait.
         auto* idle = w.findChild<QTimer*>("TimerSave");
         ASSERT_TRUE(idle && idle->isActive());
         EXPECT_GE(idle->interval(), 60 * 1000);
         idle->setInterval(1);
         idle->start();
       },
       1},
  };
  // Each case gets its own dictionary file and a new window, so the file starts with zero shows.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Settings.IntervalPresent = false;
    DictFile = MakeDict(std::string(c.Name) + ".lxd", 20);
    Settings.StartUpDict = DictFile;
    int edited = 0;
    DuringDictDialog = [&](TSmartDict& d) {
      edited += d.AddOrUpdateQuestion("added " + std::to_string(edited), "a", "");
    };
    TFormMain& w = MakeShown();
    Hint();  // one outcome recorded
    EXPECT_TRUE(w.Dict()->Modified());
    // The show exists only in memory until the moment under test triggers a save.
    EXPECT_EQ(ShowsInFile(), 0);
    c.Moment(w);
    EXPECT_TRUE(SavedAll());
    EXPECT_EQ(ShowsInFile(), c.Shows);
    // edited counts the questions the dialogs added, so this shows that additions survive the save
    // point too.
    EXPECT_EQ(w.Dict()->RecordCount(), 20 + edited);
    Window.reset();
  }
}

// A save point never holds the window up: while the end-of-examination save
// of a dictionary of 100,000 questions is kept from writing, the next
// examination is answered by clicks; the save's end is taken in afterwards.
TEST_F(FormMainSavePoints, TheWindowTakesInputWhileASavePointWritesALargeDictionary) {
  const std::string text = (Dir / "big.txt").string();
  {
    TLineWriter out;
    ASSERT_TRUE(out.Open(text));
    for (int i = 0; i < 100000; ++i) {
      out.WriteLine("question " + std::to_string(i));
      out.WriteLine("answer " + std::to_string(i));
    }
    ASSERT_TRUE(out.Close());
  }
  DictFile = (Dir / "big.lxd").string();
  {
    TFakePrompt quiet;
    // Answering true lets the import go on with no progress display.
    ProgressProcs().ProgressText = [](const std::string&) { return true; };
    TSmartDict d(DictFile, true);
    ASSERT_TRUE(d.ImportFromText(text, false, false, true));
    ASSERT_TRUE(d.SaveToFile(DictFile, true));
    SetDefaultProgressProcs();
  }
  Settings.StartUpDict = DictFile;
  // The writer blocks in BeforeWriting until set_value; a shared_future is used because the hook's
  // lambda must be copyable.
  std::promise<void> go;
  std::shared_future<void> open = go.get_future().share();
  TBackgroundSave::BeforeWriting = [open] { open.wait(); };
  TFormMain& w = MakeShown();
  ASSERT_EQ(w.Dict()->RecordCount(), 100000);
  const std::string before = ReadFileOf(DictFile);
  // With MaxQCount 10, ten hints end the examination; that records the results and starts the
  // end-of-examination save.
  for (int q = 0; q < 10; ++q) Hint();
  ASSERT_EQ(Results.size(), 1u);
  ASSERT_TRUE(w.Dict()->SaveUnderWay());
  Click(Wrong(0));
  // The click is handled and shown in the status bar while the save is still held.
  EXPECT_EQ(StatusText(0), "Attempts 1");
  FinishEffect();
  Click(Correct());
  FinishEffect();
  EXPECT_EQ(StatusText(1), "Questions 2");
  EXPECT_TRUE(w.Dict()->SaveUnderWay());
  // An unchanged file shows that the save has not written yet.
  EXPECT_EQ(ReadFileOf(DictFile), before);
  go.set_value();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Dict()->SaveUnderWay(); }, 60000));
  EXPECT_TRUE(w.Dict()->Modified()) << "the answer of the new examination waits for the next save point";
  // Only the ten shows of the first examination are written.
  EXPECT_EQ(ShowsInFile(), 10);
  EXPECT_TRUE(Prompts.Shown.empty());
}

}  // namespace

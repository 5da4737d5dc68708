// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window on a dictionary of 20 questions, with scripted tray, call-up
// key, pause timer, file dialog, prompt, sounds and dialogs: nothing modal is
// ever shown and every timer step is taken by the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OptionsTestSupport.h"
#include "TrayFakes.h"
#include "dictionary/ExamTotals.h"
#include "dictionary/ProgressProcs.h"
#include "dictionary/SmartDict.h"
#include "exam/ExamSession.h"
#include "settings/FileDialogs.h"
#include "tests/support/FakePrompt.h"
#include "ui/FormMain.h"
#include "ui/Panel.h"
#include "ui/ProgramEnd.h"

class FormMainTest : public ::testing::Test {
 public:
  void SetUp() override {
    Dir = std::filesystem::path(testing::TempDir()) / ("lexidrill_fm_" + std::to_string(::getpid()) + "_" +
                                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
    ResetSettings();
    Settings.InstallDir = Dir.string() + "/";
    Settings.ExecCount = 1;
    Settings.MaxQCount = 10;
    Settings.IntervalPresent = false;
    Settings.CurSizeX = 600;  // wide enough for the full status texts
    SetDefaultProgressProcs();
    ProgramEnd().Reset();
    ForgetRememberedFolders();
    DictFile = MakeDict("words.lxd", 20);
    Settings.StartUpDict = DictFile;
  }

  void TearDown() override {
    Window.reset();
    SetChooseDictionaryFile(nullptr);
    SetDefaultProgressProcs();
    ProgramEnd().Reset();
    std::filesystem::remove_all(Dir);
  }

  static std::string Q(int i) { return "q" + std::to_string(100 + i); }
  static std::string A(int i) { return "a" + std::to_string(100 + i); }

  // Count questions q100.. with answers a100.., or all with the answer Answer.
  std::string MakeDict(const std::string& Name, int Count, const std::string& Answer = "") {
    const std::string file = (Dir / Name).string();
    TPrompt* shown = prompt_detail::Current();
    {
      TFakePrompt quiet;
      TSmartDict d(file, true);
      for (int i = 0; i < Count; ++i) d.AddOrUpdateQuestion(Q(i), Answer.empty() ? A(i) : Answer, "");
      EXPECT_TRUE(d.SaveToFile(file, true));
    }
    SetPrompt(shown);
    return file;
  }

  // Shows recorded over the whole dictionary.
  static int ShowCounts(const TSmartDict& D) {
    int n = 0;
    TQuestionInfo info;
    for (int32_t i = 0; i < D.QuestionCount(); ++i)
      if (D.GetQuestionInfo(i, info)) n += info.ShowCount;
    return n;
  }

  TFormMain& Make() {
    TFormMainParts parts;
    auto tray = std::make_unique<TFakeTray>(TrayAvailable);
    auto key = std::make_unique<TFakeHotKey>();
    auto timer = std::make_unique<TFakePauseTimer>();
    auto files = std::make_unique<TFakeFileDialog>();
    Tray = tray.get();
    Key = key.get();
    Timer = timer.get();
    Files = files.get();
    if (!RealDesktop) {
      parts.Tray = std::move(tray);
      parts.HotKey = std::move(key);
    } else {
      Tray = nullptr;
      Key = nullptr;
    }
    parts.PauseTimer = std::move(timer);
    parts.OpenDialog = std::move(files);
    parts.Dialogs.ExamResults = [this](QWidget*, const TExamTotals& Totals) {
      Results.push_back(Totals);
      VisibleAtResults.push_back(Window->isVisible());
      if (DuringResults) DuringResults();
    };
    parts.Dialogs.About = [this](QWidget*) {
      ++Abouts;
      if (DuringAbout) DuringAbout();
    };
    parts.Dialogs.NewQuestion = [this](QWidget*, TSmartDict& Dict) {
      ++Editors;
      if (DuringDictDialog) DuringDictDialog(Dict);
    };
    parts.Dialogs.Options = [this](QWidget*, TFileDialog&, TSmartDict*) {
      ++OptionRuns;
      if (DuringOptions) DuringOptions();
      return OptionsRestart;
    };
    parts.Dialogs.DictOpt = [this](QWidget*, TSmartDict& Dict, TFileDialog&) {
      if (DuringDictDialog) DuringDictDialog(Dict);
      return false;
    };
    parts.Quit = [this] { ++Quits; };
    Window = std::make_unique<TFormMain>(std::move(parts));
    return *Window;
  }

  // Shown and active, so the keyboard focus and the window's keys work.
  TFormMain& MakeShown() {
    TFormMain& w = Make();
    w.ShowAtStart();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w;
  }

  // Runs the blink effect to its end, step by step as the timer would.
  void FinishEffect() {
    for (int guard = 0; Busy() && guard < 1000; ++guard) Window->TimerMakingEffectsTimer();
    ASSERT_FALSE(Busy());
  }

  // The examination the window runs.
  const TExamSession& Exam() const { return *Window->Session(); }
  // An outcome is being shown (the blink runs): choices and hints are dropped.
  bool Busy() const { return Window->Session() && Window->Session()->Busy(); }

  // The window's controls, by the names its designer gives them.
  template <class T = TPanel>
  T* Control(const QString& Name) const {
    T* c = Window->findChild<T*>(Name);
    EXPECT_NE(c, nullptr) << Name.toStdString();
    return c;
  }
  TPanel* AnswerPanel(int Index) const { return Control(QString("pnAnswer%1").arg(Index)); }
  int AnswerPanelCount() const {
    return static_cast<int>(AnswersFrame()->findChildren<TPanel*>(QString(), Qt::FindDirectChildrenOnly).size());
  }
  TPanel* QuestionPanel() const { return Control("pQ"); }
  TPanel* StatusPanel(int Index) const { return Control(QString("spn%1").arg(Index)); }
  QFrame* AnswersFrame() const { return Control<QFrame>("pnAnswers"); }
  QFrame* QuestionFrame() const { return Control<QFrame>("pnQuestion"); }
  QMenu* ContextMenu() const { return Control<QMenu>("PopupMenu1"); }
  // A command of the window's menus (or one of its invisible key items).
  void Trigger(const char* Action) {
    auto* a = Window->findChild<QAction*>(Action);
    ASSERT_NE(a, nullptr) << Action;
    a->trigger();
  }
  // "Change Dictonary" with File chosen in the chooser.
  void ChangeTo(const std::string& File) {
    SetChooseDictionaryFile([File](TFileDialog& D) {
      D.FileName = File;
      return true;
    });
    Trigger("mnNewDict");
    SetChooseDictionaryFile(nullptr);
  }

  int Correct() const { return Exam().Card().CorrectIndex; }
  int Wrong(int Nth = 0) const {
    for (int i = 0; i < AnswerPanelCount(); ++i)
      if (i != Correct() && Nth-- == 0) return i;
    return -1;
  }
  void Click(int Variant) { QTest::mouseClick(AnswerPanel(Variant), Qt::LeftButton); }
  void ClickQuestion() { QTest::mouseClick(QuestionPanel(), Qt::LeftButton); }
  QString StatusText(int Panel) const { return StatusPanel(Panel)->text(); }
  bool Shown() const { return Window->isVisible() && !Window->isMinimized(); }
  int Played(int Event) const {
    const std::string file = "lexidrillsnd" + std::to_string(Event) + ".wav";
    int n = 0;
    for (const auto& f : Sounds.Played)
      if (f.size() >= file.size() && f.compare(f.size() - file.size(), file.size(), file) == 0) ++n;
    return n;
  }

  std::filesystem::path Dir;
  std::string DictFile;
  TFakePrompt Prompts;
  TFakeSoundPlayer Sounds;
  bool TrayAvailable = true;
  bool RealDesktop = false;  // the system tray and the X11 call-up key instead of fakes
  TFakeTray* Tray = nullptr;
  TFakeHotKey* Key = nullptr;
  TFakePauseTimer* Timer = nullptr;
  TFakeFileDialog* Files = nullptr;
  std::vector<TExamTotals> Results;
  std::vector<bool> VisibleAtResults;
  std::function<void()> DuringResults, DuringOptions, DuringAbout;
  std::function<void(TSmartDict&)> DuringDictDialog;  // what the editor and the dictionary options do
  bool OptionsRestart = false;
  int Abouts = 0, Editors = 0, OptionRuns = 0, Quits = 0;
  std::unique_ptr<TFormMain> Window;
};

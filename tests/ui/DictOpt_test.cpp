// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DictOpt.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <functional>

#include "OptionsTestSupport.h"
#include "charting/BarChart.h"
#include "tests/dictionary/DictFixture.h"

// Failing comparisons of texts print the text.
static void PrintTo(const QString& S, std::ostream* Out) { *Out << '"' << S.toStdString() << '"'; }

namespace {

// Stands in for the platform's program for a file: records what it was asked to open.
class TFakeOpener final : public QObject {
  Q_OBJECT
 public:
  // Registers this object as the handler for file URLs, so QDesktopServices sends file openings to
  // the Open slot instead of to the platform. The slot is found by name, which needs Q_OBJECT and
  // the moc include at the end of the file.
  TFakeOpener() { QDesktopServices::setUrlHandler("file", this, "Open"); }
  // Unregisters the handler so QDesktopServices keeps no pointer to this object once it is
  // destroyed.
  ~TFakeOpener() override { QDesktopServices::unsetUrlHandler("file"); }
  std::vector<std::string> Opened;
 public slots:
  // Stores the local path of each URL, so a test can compare the list against the absolute file
  // path it expects.
  void Open(const QUrl& Url) { Opened.push_back(Url.toLocalFile().toStdString()); }
};

// One chart bar as label and value. The defaulted == lets EXPECT_EQ compare whole lists of bars,
// and PrintTo makes a failure print them as label=value.
struct TBar {
  std::string Label;
  double Value;
  bool operator==(const TBar&) const = default;
  friend void PrintTo(const TBar& B, std::ostream* Out) { *Out << B.Label << "=" << B.Value; }
};

// Each test gets a 20-question dictionary made by MakeDict, set as the start-up dictionary. Its
// info has NTK 4 and UTK 6; because the two differ, a test can tell which one the dialog shows or
// writes. The prompts recorded during setup are cleared, so only the dialog's own prompts are
// counted.
class DictOptTest : public DictTest {
 protected:
  void SetUp() override {
    DictTest::SetUp();
    ResetSettings();
    Dict = std::make_unique<TSmartDict>(MakeDict("d.lxd", 20), false);
    Settings.StartUpDict = Dict->FileName();
    SetInfo("Birds of the coast", "Ann", "first\nsecond", 4, 6);
    Prompts.Shown.clear();
  }
  // The dictionary is released before the base fixture's teardown runs.
  void TearDown() override {
    Dict.reset();
    DictTest::TearDown();
  }

  // Reads the current info first and changes only these five fields, so every other field keeps
  // its stored value.
  void SetInfo(const std::string& Description, const std::string& Author, const std::string& Comment, int NTK,
               int UTK) {
    TDictInfo info;
    Dict->GetInfo(info);
    info.Description = Description;
    info.Author = Author;
    info.Comment = Comment;
    info.NTK = NTK;
    info.UTK = UTK;
    Dict->SetInfo(info);
  }
  TDictInfo Info() const {
    TDictInfo info;
    Dict->GetInfo(info);
    return info;
  }

  // Each call builds a new dialog on the shared dictionary, using the fake file dialog Files for
  // browsing.
  std::unique_ptr<TFormDictOpt> Open() { return std::make_unique<TFormDictOpt>(nullptr, *Dict, Files); }
  template <class T>
  static T* Find(TFormDictOpt& D, const char* Name) {
    T* w = D.findChild<T*>(Name);
    EXPECT_NE(w, nullptr) << Name;
    return w;
  }
  static bool Enabled(TFormDictOpt& D, const char* Button) { return Find<QPushButton>(D, Button)->isEnabled(); }
  static std::vector<TBar> Bars(TFormDictOpt& D) {
    auto* chart = Find<TBarChart>(D, "Chart1");
    std::vector<TBar> bars;
    for (int i = 0; i < chart->BarCount(); ++i) bars.push_back({chart->BarLabel(i).toStdString(), chart->BarValue(i)});
    return bars;
  }
  // The five bars in the order the dialog draws them.
  static std::vector<TBar> Expected(double All, double New, double Showed, double Learned, double Unlearned) {
    return {{"All questions", All},
            {"New questions", New},
            {"Showed already", Showed},
            {"Learned already", Learned},
            {"Unlearned yet", Unlearned}};
  }

  TFakePrompt Prompts;
  TFakeFileDialog Files;
  TFakeOpener Opener;
  std::unique_ptr<TSmartDict> Dict;
};

// The dialog shows what Settings and the dictionary hold. Closing it without edits asks nothing,
// opens nothing and leaves both unchanged, with the remembered page still 0.
TEST_F(DictOptTest, OpeningAndClosingWithoutChangesAsksNothingAndChangesNothing) {
  Settings.ExportFName = "/home/u/out.txt";
  Settings.ExportStat = true;
  Settings.ExportBack = true;
  Settings.ImportFName = "/home/u/in.txt";
  Settings.ImportReplace = true;
  const TSettings before = Settings;
  auto d = Open();
  EXPECT_EQ(d->windowTitle(), "Dictionary Options");
  EXPECT_EQ(Find<QLineEdit>(*d, "edStartUpDict")->text().toStdString(), Dict->FileName());
  EXPECT_TRUE(Find<QLineEdit>(*d, "edStartUpDict")->isReadOnly());
  EXPECT_EQ(Find<QPlainTextEdit>(*d, "MemoDescription")->toPlainText(), "Birds of the coast");
  EXPECT_EQ(Find<QLineEdit>(*d, "edAuthor")->text().toStdString(), "Ann");
  EXPECT_EQ(Find<QPlainTextEdit>(*d, "MemoComment")->toPlainText(), "first\nsecond");
  // The threshold field shows NTK (4), not UTK (6).
  EXPECT_EQ(Find<QLineEdit>(*d, "edCommonStatusChanger")->text(), "4");
  EXPECT_EQ(Find<QLineEdit>(*d, "edExportFName")->text(), "/home/u/out.txt");
  EXPECT_TRUE(Find<QCheckBox>(*d, "cbExportStat")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(*d, "cbExportComment")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(*d, "cbExportBack")->isChecked());
  EXPECT_EQ(Find<QLineEdit>(*d, "edImportFName")->text(), "/home/u/in.txt");
  EXPECT_TRUE(Find<QLineEdit>(*d, "edImportFName")->isReadOnly());
  EXPECT_TRUE(Find<QCheckBox>(*d, "cbImportReplace")->isChecked());
  // Apply starts disabled because nothing is pending yet.
  EXPECT_FALSE(Enabled(*d, "btApply"));
  d->reject();
  d.reset();
  EXPECT_TRUE(Prompts.Shown.empty());
  EXPECT_TRUE(Opener.Opened.empty());
  const TDictInfo after = Info();
  EXPECT_EQ(after.Description, "Birds of the coast");
  EXPECT_EQ(after.Author, "Ann");
  EXPECT_EQ(after.NTK, 4);
  EXPECT_EQ(after.UTK, 6);
  EXPECT_EQ(Dict->UTK(), 6);
  EXPECT_EQ(Settings.ExportFName, before.ExportFName);
  EXPECT_EQ(Settings.ExportStat, before.ExportStat);
  EXPECT_EQ(Settings.ExportBack, before.ExportBack);
  EXPECT_EQ(Settings.ImportFName, before.ImportFName);
  EXPECT_EQ(Settings.ImportReplace, before.ImportReplace);
  EXPECT_EQ(Settings.DictOptPage, 0);
}

TEST_F(DictOptTest, NotClosingAfterOpeningLeavesTheChangedFlagFalse) {
  auto d = Open();
  EXPECT_FALSE(d->NeedsNewExamination());
}

// Changing the spin box to 5 and applying writes 5 to both NTK and UTK, even though they were 4
// and 6, and the open dictionary uses the new value at once. Apply then disables itself, so
// closing asks nothing.
TEST_F(DictOptTest, ThresholdWritesBothLearnedCounts) {
  auto d = Open();
  Find<QSpinBox>(*d, "UpDownCommonStatusChanger")->setValue(5);
  EXPECT_TRUE(Enabled(*d, "btApply"));
  Find<QPushButton>(*d, "btApply")->click();
  EXPECT_FALSE(Enabled(*d, "btApply"));
  EXPECT_TRUE(d->NeedsNewExamination());
  EXPECT_EQ(Info().NTK, 5);
  EXPECT_EQ(Info().UTK, 5);
  // The dictionary learns by the new threshold at once.
  EXPECT_EQ(Dict->NTK(), 5);
  EXPECT_EQ(Dict->UTK(), 5);
  d->reject();
  EXPECT_TRUE(Prompts.Shown.empty());
}

// The author is stored as at most 255 UTF-8 bytes, and a character is never split. With 254 'x'
// followed by the two-byte é, the é would end at byte 256, so it is dropped along with "yz",
// leaving 254 bytes. 150 two-byte letters make 300 bytes; cutting at 255 would split the 128th
// letter, so 127 letters (254 bytes) are kept.
TEST_F(DictOptTest, AuthorIsCutTo255BytesOnACharacterBoundary) {
  struct Case {
    const char* Name;
    std::string Typed;
    std::string Stored;
  };
  std::string cyrillic;
  for (int i = 0; i < 150; ++i) cyrillic += "\xD0\xB6";  // 300 bytes of two-byte letters
  const Case cases[] = {
      {"300 letters", std::string(300, 'x'), std::string(255, 'x')},
      {"two-byte letter across the end", std::string(254, 'x') + "\xC3\xA9yz", std::string(254, 'x')},
      {"two-byte letters only", cyrillic, cyrillic.substr(0, 254)},
      {"exactly 255", std::string(255, 'a'), std::string(255, 'a')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto d = Open();
    Find<QLineEdit>(*d, "edAuthor")->setText(QString::fromStdString(c.Typed));
    d->btApplyClick();
    EXPECT_EQ(Info().Author, c.Stored);
  }
}

// Typing into the author field and then closing asks one confirmation with OK and Cancel. OK
// applies "Ann Lee" and sets the restart flag; Cancel keeps "Ann". SetInfo resets the author on
// each round. The export box is checked opposite to the answer to show that export options are
// stored whichever button is pressed.
TEST_F(DictOptTest, ClosingWithTypedTextAsksAndAppliesOnlyOnOk) {
  for (TDialogButton answer : {dbCancel, dbOk}) {
    SCOPED_TRACE(answer);
    Prompts.Shown.clear();
    Prompts.Answers = {answer};
    SetInfo("Birds of the coast", "Ann", "", 4, 4);
    auto d = Open();
    QTest::keyClicks(Find<QLineEdit>(*d, "edAuthor"), " Lee");
    Find<QCheckBox>(*d, "cbExportComment")->setChecked(answer == dbCancel);
    d->reject();
    ASSERT_EQ(Prompts.Texts(), std::vector<std::string>{"Would you like to apply changes?"});
    EXPECT_EQ(Prompts.Shown[0].Kind, dkConfirmation);
    EXPECT_EQ(Prompts.Shown[0].Buttons, unsigned(dbOk | dbCancel));
    EXPECT_EQ(Info().Author, answer == dbOk ? "Ann Lee" : "Ann");
    EXPECT_EQ(d->NeedsNewExamination(), answer == dbOk);
    // The dialog is destroyed before Settings is checked.
    d.reset();
    // The export options go to Settings either way.
    EXPECT_EQ(Settings.ExportComment, answer == dbCancel);
  }
}

// Each of the four edits, made alone on a fresh dialog, enables Apply. Toggling every check box
// and changing the export name does not, because those are kept in Settings and not applied to the
// dictionary.
TEST_F(DictOptTest, EveryTextAndTheThresholdEnableApply) {
  const std::function<void(TFormDictOpt&)> edits[] = {
      [](TFormDictOpt& d) { Find<QPlainTextEdit>(d, "MemoDescription")->appendPlainText("x"); },
      [](TFormDictOpt& d) { Find<QLineEdit>(d, "edAuthor")->setText("Bo"); },
      [](TFormDictOpt& d) { Find<QPlainTextEdit>(d, "MemoComment")->setPlainText("new"); },
      [](TFormDictOpt& d) { Find<QSpinBox>(d, "UpDownCommonStatusChanger")->stepUp(); },
  };
  for (const auto& edit : edits) {
    auto d = Open();
    EXPECT_FALSE(Enabled(*d, "btApply"));
    edit(*d);
    EXPECT_TRUE(Enabled(*d, "btApply"));
  }
  auto d = Open();
  for (const char* box : {"cbExportComment", "cbExportStat", "cbShowExportFile", "cbExportBack", "cbImportComment",
                          "cbImportStat", "cbImportReplace"})
    Find<QCheckBox>(*d, box)->click();
  Find<QLineEdit>(*d, "edExportFName")->setText("other.txt");
  EXPECT_FALSE(Enabled(*d, "btApply"));
}

// Line breaks in the description are kept, Å is stored as its UTF-8 bytes C3 85, and an empty
// comment stays empty. Apply also writes the unchanged threshold 4 into UTK, which was 6.
TEST_F(DictOptTest, ApplyWritesTheTextsAsTyped) {
  auto d = Open();
  Find<QPlainTextEdit>(*d, "MemoDescription")->setPlainText("Sea birds\nand waders");
  Find<QLineEdit>(*d, "edAuthor")->setText("Åsa");
  Find<QPlainTextEdit>(*d, "MemoComment")->setPlainText("");
  d->btApplyClick();
  EXPECT_EQ(Info().Description, "Sea birds\nand waders");
  EXPECT_EQ(Info().Author, "\xC3\x85sa");
  EXPECT_EQ(Info().Comment, "");
  EXPECT_EQ(Info().NTK, 4);
  EXPECT_EQ(Info().UTK, 4);
}

// A fresh dictionary shows 20 new questions, and Clear statistics is disabled. After one right and
// two wrong answers, the bars read 20 all, 17 new, 1 shown, 0 learned and 2 unlearned. Clearing
// needs no confirmation; it resets the bars to 20/20, disables itself and leaves no question in
// qsLearning.
TEST_F(DictOptTest, ClearStatisticsIsOfferedOnlyWhenThereIsSomethingToClear) {
  {
    auto d = Open();
    EXPECT_EQ(Bars(*d), Expected(20, 20, 0, 0, 0));
    EXPECT_FALSE(Enabled(*d, "btClearStat"));
  }
  Dict->RecordRight(Q(1));
  Dict->RecordWrong(Q(2));
  Dict->RecordWrong(Q(3));
  auto d = Open();
  EXPECT_EQ(Bars(*d), Expected(20, 17, 1, 0, 2));
  ASSERT_TRUE(Enabled(*d, "btClearStat"));
  Find<QPushButton>(*d, "btClearStat")->click();
  EXPECT_TRUE(Prompts.Shown.empty());
  EXPECT_TRUE(d->NeedsNewExamination());
  EXPECT_EQ(Bars(*d), Expected(20, 20, 0, 0, 0));
  EXPECT_FALSE(Enabled(*d, "btClearStat"));
  EXPECT_EQ(Dict->CountByStatus(qsLearning), 0);
  // Clearing is no pending change: closing asks nothing and still restarts.
  EXPECT_FALSE(Enabled(*d, "btApply"));
  d->reject();
  EXPECT_TRUE(Prompts.Shown.empty());
  EXPECT_TRUE(d->NeedsNewExamination());
}

// The five bars must have five distinct RGB colours, and the chart depth is 20 percent.
TEST_F(DictOptTest, ChartBarsHaveColoursOfTheirOwn) {
  auto d = Open();
  auto* chart = Find<TBarChart>(*d, "Chart1");
  ASSERT_EQ(chart->BarCount(), 5);
  QSet<QRgb> colours;
  for (int i = 0; i < 5; ++i) colours.insert(chart->BarColor(i).rgb());
  EXPECT_EQ(colours.size(), 5);
  EXPECT_EQ(chart->DepthPercent(), 20);
}

// All seven boxes start unchecked here, so one click checks each of them. The export name, the
// boxes and the current page (2) reach Settings on close, without a question and without asking
// for a restart. The import name keeps its default.
TEST_F(DictOptTest, ExportOptionsAreStoredWithoutAQuestion) {
  auto d = Open();
  Find<QTabWidget>(*d, "pc")->setCurrentIndex(2);
  Find<QLineEdit>(*d, "edExportFName")->setText("/home/u/words.txt");
  for (const char* box : {"cbExportComment", "cbExportStat", "cbShowExportFile", "cbExportBack", "cbImportComment",
                          "cbImportStat", "cbImportReplace"})
    Find<QCheckBox>(*d, box)->click();
  d->reject();
  EXPECT_TRUE(Prompts.Shown.empty());
  EXPECT_FALSE(d->NeedsNewExamination());
  d.reset();
  EXPECT_EQ(Settings.ExportFName, "/home/u/words.txt");
  EXPECT_TRUE(Settings.ExportComment);
  EXPECT_TRUE(Settings.ExportStat);
  EXPECT_TRUE(Settings.ShowExportFile);
  EXPECT_TRUE(Settings.ExportBack);
  EXPECT_TRUE(Settings.ImportComment);
  EXPECT_TRUE(Settings.ImportStat);
  EXPECT_TRUE(Settings.ImportReplace);
  EXPECT_EQ(Settings.ImportFName, "import.txt");
  EXPECT_EQ(Settings.DictOptPage, 2);
}

// The page index is saved when the dialog closes and restored when it next opens. Page 3 is the
// Import tab.
TEST_F(DictOptTest, ThePageIsRemembered) {
  {
    auto d = Open();
    EXPECT_EQ(Find<QTabWidget>(*d, "pc")->currentIndex(), 0);
    Find<QTabWidget>(*d, "pc")->setCurrentIndex(3);
    d->reject();
  }
  EXPECT_EQ(Settings.DictOptPage, 3);
  auto d = Open();
  auto* pc = Find<QTabWidget>(*d, "pc");
  EXPECT_EQ(pc->currentIndex(), 3);
  EXPECT_EQ(pc->tabText(3), "  &Import  ");
  EXPECT_EQ(pc->currentWidget()->objectName(), "tsImport");
}

// A missing file gives a message with its path in quotes and opens nothing. Once the file exists,
// the same dialog opens it with no message.
TEST_F(DictOptTest, ShowingAMissingImportFileSaysSo) {
  Settings.ImportFName = Path("none.txt");
  auto d = Open();
  Find<QPushButton>(*d, "btShowImportFile")->click();
  EXPECT_EQ(Prompts.Texts(), std::vector<std::string>{"Can't find file \"" + Path("none.txt") + "\""});
  EXPECT_TRUE(Opener.Opened.empty());
  EXPECT_FALSE(d->NeedsNewExamination());

  Prompts.Shown.clear();
  WriteFile(Path("none.txt"), "q\r\na\r\n");
  d->btShowImportFileClick();
  EXPECT_TRUE(Prompts.Shown.empty());
  EXPECT_EQ(Opener.Opened, std::vector<std::string>{Path("none.txt")});
}

// The file is opened only when it was both asked for and written. A missing folder makes the
// export fail, so nothing is opened. With cbExportBack checked, the answer "a100" comes before the
// question "q100", followed by the comment. The file name stays in the field in every case.
TEST_F(DictOptTest, ExportTakesTheBoxesAndShowsTheFileOnlyWhenAskedAndWritten) {
  struct Case {
    const char* Name;
    std::string File;
    bool Show;
    bool Written;
    bool Opened;
  };
  const Case cases[] = {{"shown", Path("out.txt"), true, true, true},
                        {"not asked", Path("out2.txt"), false, true, false},
                        {"failed", Path("no/such/folder/out.txt"), true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Opener.Opened.clear();
    auto d = Open();
    Find<QLineEdit>(*d, "edExportFName")->setText(QString::fromStdString(c.File));
    Find<QCheckBox>(*d, "cbExportComment")->setChecked(true);
    Find<QCheckBox>(*d, "cbExportBack")->setChecked(true);
    Find<QCheckBox>(*d, "cbShowExportFile")->setChecked(c.Show);
    Find<QPushButton>(*d, "btDoExport")->click();
    EXPECT_EQ(Opener.Opened, c.Opened ? std::vector<std::string>{c.File} : std::vector<std::string>{});
    if (c.Written) {
      EXPECT_EQ(ReadFile(c.File).substr(0, 14), "a100\r\nq100\r\nc0");
    }
    EXPECT_FALSE(d->NeedsNewExamination());
    EXPECT_EQ(Find<QLineEdit>(*d, "edExportFName")->text().toStdString(), c.File);
  }
}

// A relative export name is resolved against the current folder at the time of export. The folder
// is switched to Dir, the dialog is destroyed, and then the folder is restored; the file is
// expected at its absolute path.
TEST_F(DictOptTest, ARelativeExportFileIsShownFromTheCurrentFolder) {
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(Dir);
  Settings.ExportFName = "export.txt";
  Settings.ShowExportFile = true;
  {
    auto d = Open();
    d->btDoExportClick();
  }
  std::filesystem::current_path(was);
  EXPECT_EQ(Opener.Opened, std::vector<std::string>{Path("export.txt")});
}

// Export browsing allows a file that does not exist yet, while import browsing requires an
// existing one. An empty answer counts as cancelled and leaves both fields as they were. Four
// calls reach the file dialog, and browsing never enables Apply.
TEST_F(DictOptTest, BrowseAsksForTextFilesAndShowsTheChoice) {
  auto d = Open();
  auto* exportName = Find<QLineEdit>(*d, "edExportFName");
  auto* importName = Find<QLineEdit>(*d, "edImportFName");
  Files.Answer = "/home/u/out.txt";
  Find<QPushButton>(*d, "btSelectExportFName")->click();
  EXPECT_EQ(exportName->text(), "/home/u/out.txt");
  EXPECT_EQ(Files.SeenOptions & foFileMustExist, 0u);
  EXPECT_EQ(Files.SeenFilter,
            "Text files|*.txt|CSV files|*.csv|Tab-separated files|*.tsv;*.tab|KVTML files|*.kvtml|Any file|*.*");
  EXPECT_EQ(Files.SeenTitle, "");
  Files.Answer = "/home/u/in.txt";
  Find<QPushButton>(*d, "btSelectImportFName")->click();
  EXPECT_EQ(importName->text(), "/home/u/in.txt");
  EXPECT_NE(Files.SeenOptions & foFileMustExist, 0u);
  Files.Answer.clear();
  d->btSelectExportFNameClick();
  d->btSelectImportFNameClick();
  EXPECT_EQ(Files.Calls, 4);
  EXPECT_EQ(exportName->text(), "/home/u/out.txt");
  EXPECT_EQ(importName->text(), "/home/u/in.txt");
  EXPECT_FALSE(Enabled(*d, "btApply"));
}

// The file holds 16 question and answer pairs on CRLF lines, so the bars grow from 20 to 36. A
// successful import reloads the texts from the dictionary, which drops the unapplied author and
// disables Apply, so closing asks nothing.
TEST_F(DictOptTest, SuccessfulImportRefreshesChartAndDescriptionAndSetsTheChangedFlag) {
  std::string text;
  for (int i = 0; i < 16; ++i) text += "new" + std::to_string(i) + "\r\nanswer" + std::to_string(i) + "\r\n";
  WriteFile(Path("in.txt"), text);
  Settings.ImportFName = Path("in.txt");
  auto d = Open();
  Find<QLineEdit>(*d, "edAuthor")->setText("typed, never applied");
  Find<QPushButton>(*d, "btDoImport")->click();
  EXPECT_EQ(Prompts.Texts(), std::vector<std::string>{"Import successfully completed. 16 question(s) are imported."});
  EXPECT_TRUE(d->NeedsNewExamination());
  EXPECT_EQ(Bars(*d), Expected(36, 36, 0, 0, 0));
  EXPECT_EQ(Find<QLineEdit>(*d, "edAuthor")->text().toStdString(), "Ann");
  EXPECT_FALSE(Enabled(*d, "btApply"));
  Prompts.Shown.clear();
  d->reject();
  EXPECT_TRUE(Prompts.Shown.empty());
}

// Index 0 lets the file extension decide the format; any other entry overrides the extension.
TEST_F(DictOptTest, FormatListsChooseTheFormatOrLeaveItToTheFileName) {
  auto d = Open();
  auto* exportFormat = Find<QComboBox>(*d, "cbExportFormat");
  auto* importFormat = Find<QComboBox>(*d, "cbImportFormat");
  const auto items = [](QComboBox* List) {
    QStringList l;
    for (int i = 0; i < List->count(); ++i) l << List->itemText(i);
    return l;
  };
  EXPECT_EQ(items(exportFormat), (QStringList{"By the file name", "Text lines", "CSV", "TSV (tab-separated)",
                                              "KVTML 2.0 (KWordQuiz, Parley)"}));
  EXPECT_EQ(items(importFormat), (QStringList{"By the file name", "Text lines", "CSV", "TSV (tab-separated)",
                                              "Anki plain text", "KVTML 2.0 (KWordQuiz, Parley)"}));
  EXPECT_EQ(exportFormat->currentIndex(), 0);
  EXPECT_EQ(importFormat->currentIndex(), 0);

  // Export: by the name, then by the list whatever the name says.
  auto* exportName = Find<QLineEdit>(*d, "edExportFName");
  exportName->setText(QString::fromStdString(Path("out.csv")));
  d->btDoExportClick();
  EXPECT_EQ(ReadFile(Path("out.csv")).substr(0, 10), "q100,a100\r");
  // With KVTML chosen in the list, a .txt name still gets XML.
  exportFormat->setCurrentText("KVTML 2.0 (KWordQuiz, Parley)");
  exportName->setText(QString::fromStdString(Path("out.txt")));
  d->btDoExportClick();
  EXPECT_EQ(ReadFile(Path("out.txt")).substr(0, 19), "<?xml version=\"1.0\"");

  // Import: the KVTML just written by its contents' format, chosen in the list.
  TFakeFileDialog& files = Files;
  files.Answer = Path("out.txt");
  Find<QPushButton>(*d, "btSelectImportFName")->click();
  // The KVTML file written above is imported with Replace checked, giving back its 20 questions.
  importFormat->setCurrentText("KVTML 2.0 (KWordQuiz, Parley)");
  Find<QCheckBox>(*d, "cbImportReplace")->setChecked(true);
  Prompts.Shown.clear();
  Find<QPushButton>(*d, "btDoImport")->click();
  EXPECT_EQ(Prompts.Texts(), std::vector<std::string>{"Import successfully completed. 20 question(s) are imported."});
  EXPECT_TRUE(d->NeedsNewExamination());
  // By the file name: the CSV written first.
  importFormat->setCurrentIndex(0);
  files.Answer = Path("out.csv");
  d->btSelectImportFNameClick();
  Prompts.Shown.clear();
  d->btDoImportClick();
  EXPECT_EQ(Prompts.Texts(), std::vector<std::string>{"Import successfully completed. 20 question(s) are imported."});
}

// A failed import shows only its own message and leaves the dialog as it was: the typed author,
// the enabled Apply, the bars and the file name are all kept.
TEST_F(DictOptTest, FailedImportChangesNothingInTheDialog) {
  Settings.ImportFName = Path("none.txt");
  auto d = Open();
  Find<QLineEdit>(*d, "edAuthor")->setText("typed");
  d->btDoImportClick();
  EXPECT_FALSE(Prompts.Shown.empty());  // the import's own message
  EXPECT_FALSE(d->NeedsNewExamination());
  EXPECT_EQ(Bars(*d), Expected(20, 20, 0, 0, 0));
  EXPECT_EQ(Find<QLineEdit>(*d, "edAuthor")->text(), "typed");
  EXPECT_TRUE(Enabled(*d, "btApply"));
  EXPECT_EQ(Find<QLineEdit>(*d, "edImportFName")->text().toStdString(), Path("none.txt"));
}

// Escape and close() both lead to the same single prompt. With no answer scripted here, the
// changed comment is not applied.
TEST_F(DictOptTest, EscapeAndTheCloseBoxAskToo) {
  for (bool escape : {true, false}) {
    SCOPED_TRACE(escape);
    Prompts.Shown.clear();
    auto d = Open();
    d->show();
    Find<QPlainTextEdit>(*d, "MemoComment")->setPlainText("changed");
    if (escape)
      QTest::keyClick(d.get(), Qt::Key_Escape);
    else
      d->close();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Prompts.Shown.size(), 1u);
    EXPECT_EQ(Info().Comment, "first\nsecond");
  }
}

// The dialog's centre must lie within 2 pixels (Manhattan distance) of the middle of the available
// screen area, which allows for rounding.
TEST_F(DictOptTest, OpensInTheMiddleOfTheScreen) {
  auto d = Open();
  const QPoint middle = d->screen()->availableGeometry().center();
  EXPECT_LE((d->geometry().center() - middle).manhattanLength(), 2);
}

}  // namespace

#include "DictOpt_test.moc"

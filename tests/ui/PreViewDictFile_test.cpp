// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreViewDictFile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <QTimer>
#include <fstream>

#include "DictWindowsFixture.h"
#include "dictionary/DictionaryFolder.h"
#include "engine/ByteStream.h"
#include "engine/RecordTable.h"
#include "platform/FileDialog.h"
#include "settings/CommandLine.h"
#include "settings/FileDialogs.h"
#include "settings/Settings.h"
#include "ui/BrowseFolders.h"
#include "ui/ProgramEnd.h"

namespace {

// Stands in for the file dialog: Execute counts each call and always returns false, so a test can
// tell whether the plain dialog was reached, and the dialog never waits for input.
class TFakeDialog final : public TFileDialog {
 public:
  bool Execute() override {
    ++Calls;
    return false;
  }
  int Calls = 0;
};

// Folder picker that is in force for the object's lifetime: it records every start folder it is
// asked with and returns whatever Answer holds at that moment.
class TFakeFolderPicker final : public TFolderPicker {
 public:
  // Registering here and clearing with nullptr in the destructor ties the override to this
  // object's scope, so a picker on one test's stack does not carry into the next test.
  TFakeFolderPicker() { SetFolderPicker(this); }
  ~TFakeFolderPicker() override { SetFolderPicker(nullptr); }
  std::string PickFolder(QWidget*, const std::string& Start) override {
    Starts.push_back(Start);
    return Answer;
  }
  std::string Answer;
  std::vector<std::string> Starts;
};

// Fixture for the dictionary chooser, built on DictWindowsTest; every chooser it opens is fed
// through Dialog, and shown messages are collected in Prompts.
class ChooserTest : public DictWindowsTest {
 protected:
  // Settings go back to defaults so no earlier StartUpDict leaks in. InstallDir names a folder
  // that does not exist, which makes the last-resort start folder predictable
  // ("/nonexistent/lexidrill/Dicts"). The flag starts cleared so Cancel does not ask again.
  void SetUp() override {
    DictWindowsTest::SetUp();
    Settings = TSettings();
    Settings.InstallDir = "/nonexistent/lexidrill/";
    MustChooseDictionary = false;
  }
  // Several tests set MustChooseDictionary to true, and a failed assertion returns early, so the
  // flag is cleared here before the base teardown.
  void TearDown() override {
    MustChooseDictionary = false;
    DictWindowsTest::TearDown();
  }

  // The chooser takes its start folder from the directory part of Dialog.FileName, so the appended
  // name is only filler. FolderPath is expected to end in a separator so that the name becomes the
  // file part.
  std::unique_ptr<TFormPreViewDictFile> Open(const std::string& FolderPath) {
    Dialog.FileName = FolderPath + "whatever.lxd";
    return std::make_unique<TFormPreViewDictFile>(nullptr, Dialog);
  }
  // Collects the texts of column Col from top to bottom. Every row must hold an item in that
  // column, because QTableWidget::item returns nullptr for an empty cell.
  static std::vector<std::string> Column(TFormPreViewDictFile& F, int Col) {
    std::vector<std::string> c;
    for (int r = 0; r < F.Files->rowCount(); ++r) c.push_back(F.Files->item(r, Col)->text().toStdString());
    return c;
  }
  // Writes a dictionary with Questions numbered entries. Its info carries Description plus an
  // author and comment built from Name, so a test can tell whose details are on screen. Tests use
  // the result as the file's path.
  std::string Described(const std::string& Name, const std::string& Description, int Questions = 2) {
    return MakeFile(Name, Numbered(Questions), [&](TSmartDict& d) {
      TDictInfo info;
      d.GetInfo(info);
      info.Description = Description;
      info.Author = "Author of " + Name;
      info.Comment = "Comment of " + Name;
      d.SetInfo(info);
    });
  }
  // Binary mode with trunc leaves the file holding exactly Bytes, which lets a test write raw
  // non-dictionary content or an empty file.
  static void Write(const std::string& File, const std::string& Bytes) {
    std::ofstream(File, std::ios::binary | std::ios::trunc) << Bytes;
  }
  // Sends a focus-out straight to the edit without moving focus elsewhere. This is how tests fire
  // the path edit's leave handling.
  static void Leave(QLineEdit* Edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Edit, &out);
  }
  // Selecting all first makes the keystrokes replace the old path instead of appending to it.
  // Typing through key events, rather than setText, also sets the edit's modified flag, which the
  // rescan-on-leave test relies on.
  static void Type(QLineEdit* Edit, const std::string& Text) {
    Edit->selectAll();
    QTest::keyClicks(Edit, QString::fromStdString(Text));
  }

  TFakeDialog Dialog;
  TFakePrompt Prompts;
};

// Only regular files ending in .lxd are listed, so notes.txt and the directory folder.lxd are left
// out. Count holds each file's question total. Details gives description, author and comment for
// each row in row order. The first row is current right after opening.
TEST_F(ChooserTest, ListsDictionariesSortedByNameIgnoringCaseWithCountsAndDetails) {
  Described("b.lxd", "Bee", 3);
  Described("A.lxd", "Ay", 17);
  Described("c.lxd", "Sea", 5);
  Write(Path("notes.txt"), "not listed");
  std::filesystem::create_directory(Path("folder.lxd"));
  auto f = Open(Folder());
  EXPECT_TRUE(f->FilesFound());
  EXPECT_EQ(f->Folder(), Folder());
  EXPECT_EQ(Column(*f, 0), (std::vector<std::string>{"A.lxd", "b.lxd", "c.lxd"}));
  EXPECT_EQ(Column(*f, 1), (std::vector<std::string>{"17", "3", "5"}));
  EXPECT_EQ(Column(*f, 2), (std::vector<std::string>{"Ay", "Bee", "Sea"}));
  EXPECT_EQ(f->Details(),
            (std::vector<std::string>{"Ay", "Author of A.lxd", "Comment of A.lxd", "Bee", "Author of b.lxd",
                                      "Comment of b.lxd", "Sea", "Author of c.lxd", "Comment of c.lxd"}));
  EXPECT_EQ(f->Files->horizontalHeaderItem(0)->text(), "Dictionary file name");
  EXPECT_EQ(f->Files->horizontalHeaderItem(1)->text(), "Count");
  EXPECT_EQ(f->Files->horizontalHeaderItem(2)->text(), "Description");
  EXPECT_EQ(f->MemoDesc->toPlainText(), "Ay");

  // Moving the current cell refreshes the memo, author and comment. Ok then writes the folder plus
  // the chosen name into Dialog.FileName and accepts without any message.
  f->Files->setCurrentCell(1, 0);
  EXPECT_EQ(f->MemoDesc->toPlainText(), "Bee");
  EXPECT_EQ(f->edAuthor->text(), "Author of b.lxd");
  EXPECT_EQ(f->MemoComm->toPlainText(), "Comment of b.lxd");
  QTest::mouseClick(f->btOk, Qt::LeftButton);
  EXPECT_EQ(f->result(), QDialog::Accepted);
  EXPECT_EQ(Dialog.FileName, Folder() + "b.lxd");
  EXPECT_TRUE(Prompts.Shown.empty());
}

// A 400-character description makes the grid scroll sideways. The test checks that clicking in a
// description cell, or moving with the arrow keys, keeps the horizontal scroll at 0 so the names
// stay visible. It also checks that the long author shows from its first character.
TEST_F(ChooserTest, ALongDescriptionKeepsTheNamesInSightAndALongAuthorShowsItsStart) {
  const std::string longText = "Words " + std::string(400, 'w');
  MakeFile("long.lxd", Numbered(2), [&](TSmartDict& d) {
    TDictInfo info;
    d.GetInfo(info);
    info.Description = longText;
    info.Author = "Ann " + std::string(200, 'a');
    d.SetInfo(info);
  });
  Described("short.lxd", "Short");
  auto f = Open(Folder());
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  QTableWidget* grid = f->Files;
  QScrollBar* across = grid->horizontalScrollBar();
  ASSERT_GT(across->maximum(), 0);  // the description is wider than the grid
  // Clicks and keys on either row, on its description.
  for (int row : {0, 1, 0}) {
    SCOPED_TRACE(row);
    const QRect cell = grid->visualRect(grid->model()->index(row, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 20, cell.center().y()));
    EXPECT_EQ(grid->currentRow(), row);
    EXPECT_EQ(across->value(), 0);
  }
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(across->value(), 0);
  QTest::keyClick(grid, Qt::Key_Up);
  EXPECT_EQ(across->value(), 0);
  ASSERT_EQ(grid->currentRow(), 0);
  ASSERT_EQ(f->edAuthor->text().toStdString(), "Ann " + std::string(200, 'a'));
  EXPECT_EQ(f->edAuthor->cursorPosition(), 0);
}

// Return in the path edit rescans the typed folder. It neither closes the dialog nor touches
// Dialog.FileName. Return on the grid then accepts and joins the typed path and the name with "/".
TEST_F(ChooserTest, EnterInThePathListsTheFolderAndEnterOnTheListChooses) {
  std::filesystem::create_directories(Path("one"));
  std::filesystem::create_directories(Path("two"));
  Described("one/first.lxd", "1");
  Described("two/second.lxd", "2");
  auto f = Open(Folder() + "one/");
  const std::string asked = Dialog.FileName;
  f->show();
  Type(f->edPath, Path("two"));
  QTest::keyClick(f->edPath, Qt::Key_Return);
  EXPECT_EQ(Column(*f, 0), std::vector<std::string>{"second.lxd"});
  EXPECT_EQ(Dialog.FileName, asked);
  EXPECT_TRUE(f->isVisible());
  QTest::keyClick(f->Files, Qt::Key_Return);
  EXPECT_EQ(Dialog.FileName, Path("two") + "/second.lxd");
  EXPECT_FALSE(f->isVisible());
}

// Ok must hand back the name's bytes exactly as the folder listing gave them. The exists check
// confirms that the returned path still names the file on disk.
TEST_F(ChooserTest, OkGivesTheFileNameAsTheFolderHoldsIt) {
  const std::string name = "caf\xe9.lxd";  // Latin-1, no UTF-8
  Described(name, "Odd name");
  auto f = Open(Folder());
  ASSERT_TRUE(f->FilesFound());
  f->btOkClick();
  EXPECT_EQ(Dialog.FileName, Folder() + name);
  EXPECT_TRUE(std::filesystem::exists(Dialog.FileName));
}

// Both CRLF and LF breaks are tried. Each pass rewrites two.lxd, so there is always one row. The
// grid shows the first line followed by " ... ", and the memo shows every line joined with LF.
TEST_F(ChooserTest, MultiLineDescriptionShowsItsFirstLineInTheGridAndAllInTheMemo) {
  for (const std::string breakText : {"\r\n", "\n"}) {
    SCOPED_TRACE(breakText.size());
    Described("two.lxd", "First line" + breakText + "second line");
    auto f = Open(Folder());
    EXPECT_EQ(Column(*f, 2), std::vector<std::string>{"First line ... "});
    EXPECT_EQ(f->MemoDesc->toPlainText(), "First line\nsecond line");
  }
}

// A parameters block of 250 entries reads normally. At 251 entries the file is still listed and
// counted as found, but with count 0 and an empty description, the same as an unreadable file.
TEST_F(ChooserTest, ParametersBlockOfMoreThan250EntriesReadsAsEmpty) {
  for (int entries : {250, 251}) {
    SCOPED_TRACE(entries);
    const std::string file = MakeFile("big.lxd", Numbered(4), [&](TSmartDict& d) {
      TDictInfo info;
      info.Description = "Big";
      d.SetInfo(info);
    });
    {
      // The block grown to the size wanted, written back as the dictionary writes it.
      TParametersBox params;
      // The dictionary is loaded, padded with EXTRA entries until the block holds exactly the
      // wanted number, and saved through TakeImage and SaveDictionary. Because the loop starts
      // from the entries already present, the number of entries added varies.
      std::unique_ptr<TRecordTable> table;
      {
        auto in = TFileStream::Open(file, fmRead);
        ASSERT_EQ(ReadDictionary(*in, params, table), drRead);
      }
      for (int i = 0; params.EntryCount() < entries; ++i) params.WriteValue("EXTRA" + std::to_string(i), "x");
      ASSERT_EQ(SaveDictionary(file, TakeImage(params, *table), nullptr).Result, crDone);
    }
    {
      // Reading the block back shows the file really holds that many entries. This way the 251
      // case exercises the chooser's limit and not a failed write.
      auto in = TFileStream::Open(file, fmRead);
      TParametersBox box;
      ASSERT_TRUE(box.ReadFrom(*in, false));
      ASSERT_EQ(box.EntryCount(), entries);
    }
    auto f = Open(Folder());
    EXPECT_EQ(Column(*f, 0), std::vector<std::string>{"big.lxd"});
    EXPECT_EQ(Column(*f, 1), std::vector<std::string>{entries == 250 ? "4" : "0"});
    EXPECT_EQ(Column(*f, 2), std::vector<std::string>{entries == 250 ? "Big" : ""});
    EXPECT_TRUE(f->FilesFound());
  }
}

// Garbage bytes, an empty file and the first 40 bytes of a good file are each listed with count 0
// and no description, and no message is shown. The upper-case extension of empty.LXD is still
// matched.
TEST_F(ChooserTest, UnreadableFilesAreListedEmptyWithCountZero) {
  const std::string good = Described("good.lxd", "Fine", 20);
  Write(Path("garbage.lxd"), "this is no dictionary at all");
  Write(Path("empty.LXD"), "");
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  Write(Path("cut.lxd"), bytes.substr(0, 40));
  auto f = Open(Folder());
  EXPECT_EQ(Column(*f, 0), (std::vector<std::string>{"cut.lxd", "empty.LXD", "garbage.lxd", "good.lxd"}));
  EXPECT_EQ(Column(*f, 1), (std::vector<std::string>{"0", "0", "0", "20"}));
  EXPECT_EQ(Column(*f, 2), (std::vector<std::string>{"", "", "", "Fine"}));
  EXPECT_TRUE(Prompts.Shown.empty());
}

// Both an empty existing folder and a missing folder give one placeholder row with an empty Count
// cell and FilesFound false.
TEST_F(ChooserTest, FolderWithoutDictionariesShowsOneRowAndRefusesOk) {
  for (const std::string& folder : {Folder(), Folder() + "missing/"}) {
    SCOPED_TRACE(folder);
    // Prompts is cleared on each pass because both folders share the fixture.
    Prompts.Shown.clear();
    auto f = Open(folder);
    EXPECT_FALSE(f->FilesFound());
    ASSERT_EQ(f->Files->rowCount(), 1);
    EXPECT_EQ(Column(*f, 0), std::vector<std::string>{"No dictionary files"});
    EXPECT_EQ(Column(*f, 1), std::vector<std::string>{""});
    EXPECT_TRUE(f->MemoDesc->toPlainText().isEmpty());
    Dialog.FileName = "unchanged";
    QTest::mouseClick(f->btOk, Qt::LeftButton);
    f->show();
    const QRect cell = f->Files->visualItemRect(f->Files->item(0, 0));
    QTest::mouseClick(f->Files->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(f->Files->viewport(), Qt::LeftButton, {}, cell.center());
    // Ok, a click and a double-click on the placeholder together give exactly two "No dictionary
    // file had selected" messages. The dialog stays open and unaccepted, and FileName is left
    // untouched.
    EXPECT_EQ(Prompts.Texts(), (std::vector<std::string>(2, "No dictionary file had selected")));
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Dialog.FileName, "unchanged");
  }
}

// Focus-out rescans only when the path was edited. After the first rescan the typed path gains a
// trailing "/". A second focus-out without edits keeps the old list even though third.lxd now
// exists, until Refresh1 rescans.
TEST_F(ChooserTest, LeavingAChangedPathRescansAndLeavingItUnchangedDoesNot) {
  std::filesystem::create_directories(Path("one"));
  std::filesystem::create_directories(Path("two"));
  Described("one/first.lxd", "1");
  Described("two/second.lxd", "2");
  auto f = Open(Folder() + "one/");
  EXPECT_EQ(Column(*f, 0), std::vector<std::string>{"first.lxd"});
  Type(f->edPath, Path("two"));
  Leave(f->edPath);
  EXPECT_EQ(Column(*f, 0), std::vector<std::string>{"second.lxd"});
  EXPECT_EQ(f->Folder(), Path("two") + "/");

  Described("two/third.lxd", "3");
  Leave(f->edPath);
  EXPECT_EQ(Column(*f, 0), std::vector<std::string>{"second.lxd"});
  f->Refresh1->trigger();  // F5
  EXPECT_EQ(Column(*f, 0), (std::vector<std::string>{"second.lxd", "third.lxd"}));
}

// Browse, Refresh and Close carry F3, F5 and Escape. Close1 and btRefresh are not visible, yet
// Escape still rejects and hides the dialog.
TEST_F(ChooserTest, KeysOfThePopupMenu) {
  auto f = Open(Folder());
  EXPECT_EQ(f->Browse1->shortcut(), QKeySequence(Qt::Key_F3));
  EXPECT_EQ(f->Refresh1->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(f->Close1->shortcut(), QKeySequence(Qt::Key_Escape));
  EXPECT_FALSE(f->Close1->isVisible());
  EXPECT_FALSE(f->btRefresh->isVisible());
  f->show();
  QTest::keyClick(f.get(), Qt::Key_Escape);
  EXPECT_EQ(f->result(), QDialog::Rejected);
  EXPECT_FALSE(f->isVisible());
}

// Browsing starts the picker at the current folder. The first browse, before Answer is set, leaves
// the list unchanged. A picked folder replaces the path text as given, without a trailing
// separator, and rescans.
TEST_F(ChooserTest, BrowseTakesThePickedFolderAndCancelKeepsThePath) {
  std::filesystem::create_directories(Path("other"));
  Described("other/o.lxd", "O");
  Described("here.lxd", "H");
  TFakeFolderPicker picker;
  auto f = Open(Folder());
  f->btBrowseClick();
  EXPECT_EQ(picker.Starts, std::vector<std::string>{Folder()});
  EXPECT_EQ(Column(*f, 0), std::vector<std::string>{"here.lxd"});
  picker.Answer = Path("other");
  f->Browse1->trigger();  // F3
  EXPECT_EQ(f->edPath->text().toStdString(), Path("other"));
  EXPECT_EQ(Column(*f, 0), std::vector<std::string>{"o.lxd"});
}

// The start folder is the directory of Dialog.FileName when it has one. Otherwise it is the
// directory of StartUpDict, and otherwise InstallDir plus "Dicts". For example, "file.lxd" has no
// directory, so "/from/startup/" is used.
TEST_F(ChooserTest, FirstFolderComesFromTheDialogThenStartUpDictThenTheInstallFolder) {
  Settings.StartUpDict = "/from/startup/dict.lxd";
  Dialog.FileName = "/from/dialog/file.lxd";
  EXPECT_EQ(TFormPreViewDictFile(nullptr, Dialog).edPath->text(), "/from/dialog/");
  Dialog.FileName = "file.lxd";
  EXPECT_EQ(TFormPreViewDictFile(nullptr, Dialog).edPath->text(), "/from/startup/");
  Settings.StartUpDict.clear();
  EXPECT_EQ(TFormPreViewDictFile(nullptr, Dialog).edPath->text(), "/nonexistent/lexidrill/Dicts");
}

// ProgressText is called once per file found, with a running count, and returning false stops the
// scan. Because the directory order is not fixed, the test only checks that the two files found
// are listed in NameLessUpper order.
TEST_F(ChooserTest, BreakingTheScanOffListsWhatWasFoundSorted) {
  for (const char* name : {"d.lxd", "c.lxd", "b.lxd", "a.lxd"}) Described(name, name);
  int texts = 0;
  std::vector<std::string> seen;
  // Trace: the first call makes texts 1 and returns true. The second makes texts 2, returns false,
  // and the scan stops.
  ProgressProcs().ProgressText = [&](const std::string& T) {
    seen.push_back(T);
    return ++texts < 2;
  };
  auto f = Open(Folder());
  EXPECT_EQ(seen, (std::vector<std::string>{"Dictionary files founded: 1", "Dictionary files founded: 2"}));
  const auto names = Column(*f, 0);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_TRUE(NameLessUpper(names[0], names[1]));
}

// The progress callback marks the path as modified and leaves it on every file, as event pumping
// during a scan would. The two texts and the single listing show that no nested scan started.
TEST_F(ChooserTest, LeavingThePathDuringAScanStartsNoSecondScan) {
  Described("a.lxd", "A");
  Described("b.lxd", "B");
  auto f = Open(Folder());
  std::vector<std::string> seen;
  ProgressProcs().ProgressText = [&](const std::string& T) {
    seen.push_back(T);
    f->edPath->setModified(true);
    Leave(f->edPath);  // the progress window pumps events while the scan runs
    return true;
  };
  f->btRefreshClick();
  EXPECT_EQ(seen, (std::vector<std::string>{"Dictionary files founded: 1", "Dictionary files founded: 2"}));
  EXPECT_EQ(Column(*f, 0), (std::vector<std::string>{"a.lxd", "b.lxd"}));
}

// While MustChooseDictionary is set, Cancel shows "Please specify one of the dictionaries" and the
// chooser is shown again. On the third showing row 1 is chosen, so y.lxd is returned and the flag
// is cleared. The lambda takes the place of running the form and returns its result.
TEST_F(ChooserTest, CancelWhileTheDictionaryMustBeChosenAsksAgain) {
  Described("x.lxd", "X");
  Described("y.lxd", "Y");
  Dialog.FileName = Folder();
  MustChooseDictionary = true;
  int shows = 0;
  const bool chosen = ChooseDictionaryFile(Dialog, [&](TFormPreViewDictFile& F) {
    if (++shows < 3) {
      F.btCancelClick();
    } else {
      F.Files->setCurrentCell(1, 0);
      F.btOkClick();
    }
    return F.result();
  });
  EXPECT_TRUE(chosen);
  EXPECT_EQ(shows, 3);
  EXPECT_EQ(Prompts.Texts(), (std::vector<std::string>(2, "Please specify one of the dictionaries")));
  EXPECT_FALSE(MustChooseDictionary);
  EXPECT_EQ(Dialog.FileName, Folder() + "y.lxd");
}

// A program-end request made while the chooser is open stops the asking. There is one showing, no
// message and a false result, and the flag is still cleared. ProgramEnd is reset on both sides
// because it persists past the test.
TEST_F(ChooserTest, AnEndAskedWhileTheDictionaryMustBeChosenStopsAsking) {
  Described("x.lxd", "X");
  Dialog.FileName = Folder();
  MustChooseDictionary = true;
  ProgramEnd().Reset();
  int shows = 0;
  const bool chosen = ChooseDictionaryFile(Dialog, [&](TFormPreViewDictFile& F) {
    if (++shows > 1) F.btOkClick();                // shown again: chosen, so the test ends either way
    ProgramEnd().Request(TProgramEnd::eaOutside);  // logout while it is open closes it
    return F.result();
  });
  ProgramEnd().Reset();
  EXPECT_FALSE(chosen);
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(Prompts.Shown.empty());
  EXPECT_FALSE(MustChooseDictionary);
}

// Without the flag, Cancel shows the chooser once, returns false and leaves FileName as it was.
TEST_F(ChooserTest, CancelWithoutTheFlagChoosesNothing) {
  Described("x.lxd", "X");
  Dialog.FileName = Folder();
  int shows = 0;
  EXPECT_FALSE(ChooseDictionaryFile(Dialog, [&](TFormPreViewDictFile& F) {
    ++shows;
    F.btCancelClick();
    return F.result();
  }));
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(Prompts.Shown.empty());
  EXPECT_EQ(Dialog.FileName, Folder());
}

// After InstallDictionaryChooser, opening a dictionary (true) shows the chooser modally instead of
// Dialog. The zero-delay single shot cancels it once the modal loop runs. Creating one (false)
// goes to Dialog.Execute. The chooser hook is removed at the end for later tests.
TEST_F(ChooserTest, FileDialogRoutineShowsTheChooserForExistingDictionaries) {
  InstallDictionaryChooser();
  Dialog.FileName = Folder();
  QTimer::singleShot(0, [] {
    auto* modal = qobject_cast<TFormPreViewDictFile*>(QApplication::activeModalWidget());
    ASSERT_NE(modal, nullptr);
    modal->btCancelClick();
  });
  EXPECT_FALSE(ExecuteFileDialog(Dialog, fkDictionary, true, ""));
  EXPECT_EQ(Dialog.Calls, 0);
  EXPECT_FALSE(ExecuteFileDialog(Dialog, fkDictionary, false, "Create New Dictonary"));
  EXPECT_EQ(Dialog.Calls, 1);
  SetChooseDictionaryFile(nullptr);
}

// A count that fits is returned unchanged. A count that does not fit becomes only dots, at least
// one, wide enough to reach width minus 8, with one dot fewer falling short. At width 3 the target
// is negative, so a single dot is returned.
TEST(ChooserCount, NumbersTooWideForTheColumnBecomeDotsFillingIt) {
  const QFontMetrics m(QApplication::font());
  EXPECT_EQ(TFormPreViewDictFile::CountCellText("12", m, 48), "12");
  for (int width : {48, 20, 9, 3}) {
    SCOPED_TRACE(width);
    const QString wide = "123456789012";
    const QString shown = TFormPreViewDictFile::CountCellText(wide, m, width);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown, QString(shown.size(), '.'));
    EXPECT_GE(m.horizontalAdvance(shown), std::min(width - 8, m.horizontalAdvance(".")));
    if (shown.size() > 1) {
      EXPECT_LT(m.horizontalAdvance(shown.chopped(1)), width - 8);
    }
  }
}

// SetDirectory accepts an existing folder and stores its absolute path. A missing folder returns
// false and keeps the previous path. Escape rejects, and both Ok and Return on DLB accept.
// setResult resets the result so that the last check cannot pass on the earlier Accepted.
TEST(BrowseFolders, StartsAtATypedFolderAndYieldsIt) {
  TFormBrowseFolders f(nullptr);
  EXPECT_EQ(f.windowTitle(), "Select Folder");
  const std::string here = std::filesystem::temp_directory_path().string();
  EXPECT_TRUE(f.SetDirectory(here));
  EXPECT_EQ(f.Directory(), QDir(QString::fromStdString(here)).absolutePath().toStdString());
  EXPECT_FALSE(f.SetDirectory("/no/such/folder/here"));
  EXPECT_EQ(f.Directory(), QDir(QString::fromStdString(here)).absolutePath().toStdString());
  f.show();
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_EQ(f.result(), QDialog::Rejected);
  f.show();
  QTest::mouseClick(f.btOk, Qt::LeftButton);
  EXPECT_EQ(f.result(), QDialog::Accepted);
  f.setResult(QDialog::Rejected);
  f.show();
  QTest::keyClick(f.DLB, Qt::Key_Return);  // Enter on the folders, as Ok
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

// The context menu holds a single Close item with Escape as its shortcut. trigger() runs the
// action without the menu closing itself, so the menu is hidden by hand. The dialog ends rejected
// and hidden.
TEST(BrowseFolders, TheContextMenuOffersClose) {
  TFormBrowseFolders f(nullptr);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20), f.mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(&f, &click);
  ASSERT_TRUE(f.PopupMenu1->isVisible());
  const QList<QAction*> items = f.PopupMenu1->actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0]->text(), "Close");
  EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::Key_Escape));
  items[0]->trigger();
  f.PopupMenu1->hide();
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_FALSE(f.isVisible());
}

}  // namespace

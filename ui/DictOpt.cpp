// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DictOpt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "charting/BarChart.h"
#include "dictionary/SmartDict.h"
#include "interchange/ExchangeFormat.h"
#include "platform/FileDialog.h"
#include "platform/Prompt.h"
#include "settings/FileDialogs.h"
#include "settings/Settings.h"
#include "text/Utf8.h"
#include "ui/DialogParts.h"

namespace {

// Conversion both ways goes through UTF-8, the encoding fromStdString and toStdString use, so
// names and texts keep their non-ASCII characters between the dictionary and the controls.
QString Text(const std::string& S) { return QString::fromStdString(S); }
std::string Bytes(const QString& S) { return S.toStdString(); }

// The platform's program for the file; a relative name is taken from the
// current folder, as the dictionary reads and writes it.
void OpenWithAssociatedProgram(const std::string& FileName) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(Text(FileName)).absoluteFilePath()));
}

QPlainTextEdit* NewMemo(QWidget* Parent, const char* Name) {
  auto* m = new QPlainTextEdit(Parent);
  m->setObjectName(Name);
  // Tab moves focus on instead of typing a tab into the memo, so keyboard users can leave the
  // field.
  m->setTabChangesFocus(true);
  return m;
}

QLineEdit* NewEdit(QWidget* Parent, const char* Name, bool ReadOnly) {
  auto* e = new QLineEdit(Parent);
  e->setObjectName(Name);
  e->setReadOnly(ReadOnly);
  return e;
}

// A file name field with its Browse button beside it.
QHBoxLayout* FileRow(QLineEdit* Edit, QPushButton* Browse) {
  auto* row = new QHBoxLayout;
  // Stretch 1 gives the edit every spare pixel of the row; the Browse button keeps its own width.
  row->addWidget(Edit, 1);
  row->addWidget(Browse);
  return row;
}

// The file formats a format list offers; the first leaves the choice to the
// file's name.
constexpr int ByFileName = -1;
// Format is a plain int so ByFileName (-1) can share the table and the combo's item data with the
// TExchangeFormat values; the order here is the order in the lists.
const struct {
  const char* Text;
  int Format;
} FormatItems[] = {
    {"By the file name", ByFileName}, {"Text lines", efText},      {"CSV", efCsv},
    {"TSV (tab-separated)", efTsv},   {"Anki plain text", efAnki}, {"KVTML 2.0 (KWordQuiz, Parley)", efKvtml}};

// A format list with its label, for export or import.
QComboBox* FormatList(QWidget* Parent, const char* Name, bool ForImport, QVBoxLayout* Into) {
  auto* list = new QComboBox(Parent);
  list->setObjectName(Name);
  // Import lists every entry; export keeps "By the file name" and only the formats CanWrite
  // accepts, so the two lists can differ in length and position, and the choice is read back from
  // item data, not from the index.
  for (const auto& item : FormatItems)
    if (item.Format == ByFileName || ForImport || CanWrite(static_cast<TExchangeFormat>(item.Format)))
      list->addItem(item.Text, item.Format);
  auto* label = new QLabel("&Format:", Parent);
  // With the label as buddy, Alt+F moves focus to the list.
  label->setBuddy(list);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(list);
  row->addStretch();
  Into->addLayout(row);
  return list;
}

TExchangeFormat ChosenFormat(const QComboBox* List, const std::string& FileName, bool ForImport) {
  // currentData holds the int stored by addItem; ByFileName hands the decision to FormatOfFile
  // with the same ForImport flag, anything else is cast straight back to TExchangeFormat.
  const int f = List->currentData().toInt();
  return f == ByFileName ? FormatOfFile(FileName, ForImport) : static_cast<TExchangeFormat>(f);
}

}  // namespace

// The border is FixedDialogBorder's with a minimise box added; the dialog's fixed size comes from
// the layout's SetFixedSize below, not from these flags.
TFormDictOpt::TFormDictOpt(QWidget* Owner, TSmartDict& Dict, TFileDialog& FileDialog)
    : QDialog(Owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      FDict(Dict),
      FFileDialog(FileDialog) {
  setObjectName("FormDictOpt");
  setWindowTitle("Dictionary Options");

  auto* layout = new QVBoxLayout(this);
  // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  pc = new QTabWidget(this);
  pc->setObjectName("pc");
  // Tab index follows this table's order and Settings.DictOptPage stores that index, so reordering
  // the pages changes which page a saved setting opens. Each builder runs right after its page is
  // added.
  const struct {
    const char* Name;
    const char* Caption;
    void (TFormDictOpt::*Build)(QWidget*);
  } pages[] = {{"tsGeneral", "  &General  ", &TFormDictOpt::BuildGeneralPage},
               {"tsStatistic", "  &Statistic  ", &TFormDictOpt::BuildStatisticPage},
               {"tsExport", "  &Export  ", &TFormDictOpt::BuildExportPage},
               {"tsImport", "  &Import  ", &TFormDictOpt::BuildImportPage}};
  for (const auto& p : pages) {
    auto* page = new QWidget;
    page->setObjectName(p.Name);
    pc->addTab(page, p.Caption);
    (this->*p.Build)(page);
  }
  layout->addWidget(pc);

  auto* buttons = new QHBoxLayout;
  btApply = NewButton(this, "btApply", "Apply");
  btCancel = NewButton(this, "btCancel", "Close");
  // NewButton turned autoDefault off; this explicit default makes Apply the only button Enter
  // presses.
  btApply->setDefault(true);  // Enter applies, as Apply does; Esc closes
  buttons->addStretch();
  buttons->addWidget(btApply);
  buttons->addWidget(btCancel);
  layout->addLayout(buttons);
  connect(btApply, &QPushButton::clicked, this, &TFormDictOpt::btApplyClick);
  // Close goes through reject, so pending description changes are offered for applying before the
  // dialog goes.
  connect(btCancel, &QPushButton::clicked, this, &TFormDictOpt::reject);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  QAction* close = PopupMenu1->addAction("Close");
  close->setShortcut(Qt::Key_Escape);
  // Added to the dialog as well as the menu, the action's Escape shortcut works while the menu is
  // closed.
  addAction(close);
  connect(close, &QAction::triggered, this, &TFormDictOpt::reject);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& At) { PopupMenu1->popup(mapToGlobal(At)); });

  // The controls read here exist only because the page builders ran in the loop above; this block
  // must stay after it.
  edStartUpDict->setText(Text(Settings.StartUpDict));
  edExportFName->setText(Text(Settings.ExportFName));
  cbExportComment->setChecked(Settings.ExportComment);
  cbExportStat->setChecked(Settings.ExportStat);
  cbShowExportFile->setChecked(Settings.ShowExportFile);
  cbExportBack->setChecked(Settings.ExportBack);
  edImportFName->setText(Text(Settings.ImportFName));
  cbImportComment->setChecked(Settings.ImportComment);
  cbImportStat->setChecked(Settings.ImportStat);
  cbImportReplace->setChecked(Settings.ImportReplace);
  // FillChart also sets whether Clear Statistics is enabled; LoadGeneralPage fills the General
  // page from the dictionary's own info.
  FillChart();
  LoadGeneralPage();
  // Loading the texts fired their change events.
  btApply->setEnabled(false);
  // The page that was current when the dialog last went away opens again; the destructor writes
  // the index.
  pc->setCurrentIndex(Settings.DictOptPage);
  // Centred last, once every control holds its text, so adjustSize measures the final content.
  CentreOnScreen(this);
}

TFormDictOpt::~TFormDictOpt() {
  // This body runs before QWidget's destructor deletes the children, so every control read here
  // still exists. The start-up dictionary field is read-only and is not written back.
  Settings.DictOptPage = pc->currentIndex();
  Settings.ExportFName = Bytes(edExportFName->text());
  Settings.ImportFName = Bytes(edImportFName->text());
  Settings.ExportComment = cbExportComment->isChecked();
  Settings.ExportStat = cbExportStat->isChecked();
  Settings.ExportBack = cbExportBack->isChecked();
  Settings.ShowExportFile = cbShowExportFile->isChecked();
  Settings.ImportComment = cbImportComment->isChecked();
  Settings.ImportStat = cbImportStat->isChecked();
  Settings.ImportReplace = cbImportReplace->isChecked();
}

// ---------------------------------------------------------------- pages

void TFormDictOpt::BuildGeneralPage(QWidget* Page) {
  auto* page = new QVBoxLayout(Page);

  auto* location = new QGroupBox("Dictonary Location", Page);
  location->setObjectName("gbLocation");
  auto* l = new QVBoxLayout(location);
  edStartUpDict = NewEdit(location, "edStartUpDict", true);
  l->addWidget(edStartUpDict);
  page->addWidget(location);

  auto* description = new QGroupBox("Dictonary Description", Page);
  description->setObjectName("gbDescription");
  auto* d = new QGridLayout(description);
  MemoDescription = NewMemo(description, "MemoDescription");
  MemoDescription->setFixedHeight(64);
  d->addWidget(MemoDescription, 0, 0, 1, 2);
  edAuthor = NewEdit(description, "edAuthor", false);
  d->addWidget(NewLabel(description, "Label2", "Author Of Dictonary"), 1, 0);
  d->addWidget(edAuthor, 1, 1);
  MemoComment = NewMemo(description, "MemoComment");
  MemoComment->setFixedHeight(64);
  d->addWidget(NewLabel(description, "Label3", "Some Comments"), 2, 0, 1, 2);
  d->addWidget(MemoComment, 3, 0, 1, 2);
  auto* threshold = new QHBoxLayout;
  // A threshold from 1 to 10 right answers; the edit accepts typing, as ReadOnly is false.
  UpDownCommonStatusChanger =
      NewUpDown(description, "edCommonStatusChanger", "UpDownCommonStatusChanger", 1, 10, false);
  threshold->addWidget(
      NewLabel(description, "Label4", "The number of right answers to change Question's Status to Learned"));
  threshold->addStretch();
  threshold->addWidget(UpDownCommonStatusChanger);
  d->addLayout(threshold, 4, 0, 1, 2);
  // Column 1, where the author edit sits, takes the spare width.
  d->setColumnStretch(1, 1);
  page->addWidget(description);
  page->addStretch();

  // Each General field turns Apply on at its first change; these signals also fire while
  // LoadGeneralPage fills the fields, which the constructor and btDoImportClick undo by disabling
  // Apply afterwards.
  connect(MemoDescription, &QPlainTextEdit::textChanged, this, &TFormDictOpt::EnableApply);
  connect(edAuthor, &QLineEdit::textChanged, this, &TFormDictOpt::EnableApply);
  connect(MemoComment, &QPlainTextEdit::textChanged, this, &TFormDictOpt::EnableApply);
  connect(UpDownCommonStatusChanger, &QSpinBox::valueChanged, this, &TFormDictOpt::EnableApply);
}

void TFormDictOpt::BuildStatisticPage(QWidget* Page) {
  auto* page = new QVBoxLayout(Page);
  auto* group = new QGroupBox("Dictionary statistics", Page);
  group->setObjectName("gbStatistic");
  auto* g = new QVBoxLayout(group);
  Chart1 = new TBarChart(group);
  Chart1->setObjectName("Chart1");
  Chart1->SetDepthPercent(20);
  Chart1->setMinimumSize(440, 230);
  g->addWidget(Chart1, 1);
  auto* row = new QHBoxLayout;
  btClearStat = NewButton(group, "btClearStat", "Clear Dictonary Statistics");
  row->addStretch();
  row->addWidget(btClearStat);
  g->addLayout(row);
  page->addWidget(group);
  connect(btClearStat, &QPushButton::clicked, this, &TFormDictOpt::btClearStatClick);
}

void TFormDictOpt::BuildExportPage(QWidget* Page) {
  auto* page = new QVBoxLayout(Page);
  auto* group = new QGroupBox("Export Dictonary into Simple Text File", Page);
  auto* g = new QVBoxLayout(group);
  edExportFName = NewEdit(group, "edExportFName", false);
  btSelectExportFName = NewButton(group, "btSelectExportFName", "Browse...");
  g->addLayout(FileRow(edExportFName, btSelectExportFName));
  // false: the export list offers only the formats CanWrite accepts.
  cbExportFormat = FormatList(group, "cbExportFormat", false, g);
  cbExportComment = NewCheckBox(group, "cbExportComment", "Include comments to couples \"question/answer\"");
  cbExportStat = NewCheckBox(group, "cbExportStat", "Include dictonary statistics");
  cbShowExportFile = NewCheckBox(group, "cbShowExportFile", "Show text file created after export process");
  cbExportBack = NewCheckBox(group, "cbExportBack", "Export in back order (Answer first, Question next)");
  for (QCheckBox* c : {cbExportComment, cbExportStat, cbShowExportFile, cbExportBack}) g->addWidget(c);
  auto* row = new QHBoxLayout;
  btDoExport = NewButton(group, "btDoExport", "Start Export");
  row->addStretch();
  row->addWidget(btDoExport);
  g->addStretch();
  g->addLayout(row);
  page->addWidget(group);
  connect(btSelectExportFName, &QPushButton::clicked, this, &TFormDictOpt::btSelectExportFNameClick);
  connect(btDoExport, &QPushButton::clicked, this, &TFormDictOpt::btDoExportClick);
}

void TFormDictOpt::BuildImportPage(QWidget* Page) {
  auto* page = new QVBoxLayout(Page);
  auto* group = new QGroupBox("Import from Simple Text File to Target Dictionary", Page);
  auto* g = new QVBoxLayout(group);
  // Read-only: the import name comes from Browse, while the export name can also be typed.
  edImportFName = NewEdit(group, "edImportFName", true);
  btSelectImportFName = NewButton(group, "btSelectImportFName", "Browse...");
  g->addLayout(FileRow(edImportFName, btSelectImportFName));
  cbImportFormat = FormatList(group, "cbImportFormat", true, g);
  cbImportComment = NewCheckBox(group, "cbImportComment", "Next line to couples \"question/answer\" include comments ");
  cbImportStat = NewCheckBox(group, "cbImportStat", "Include statistics");
  cbImportReplace = NewCheckBox(group, "cbImportReplace", "Clear target dictionary before import it");
  for (QCheckBox* c : {cbImportComment, cbImportStat, cbImportReplace}) g->addWidget(c);
  auto* row = new QHBoxLayout;
  btShowImportFile = NewButton(group, "btShowImportFile", "Show Imported Text File");
  btShowImportFile->setToolTip("Show Imported Text File");
  btDoImport = NewButton(group, "btDoImport", "Start Import");
  btDoImport->setToolTip("Start Import");
  row->addWidget(btShowImportFile);
  row->addStretch();
  row->addWidget(btDoImport);
  g->addStretch();
  g->addLayout(row);
  page->addWidget(group);
  connect(btSelectImportFName, &QPushButton::clicked, this, &TFormDictOpt::btSelectImportFNameClick);
  connect(btShowImportFile, &QPushButton::clicked, this, &TFormDictOpt::btShowImportFileClick);
  connect(btDoImport, &QPushButton::clicked, this, &TFormDictOpt::btDoImportClick);
}

// ---------------------------------------------------------------- general page and statistics

void TFormDictOpt::LoadGeneralPage() {
  TDictInfo info;
  FDict.GetInfo(info);
  MemoDescription->setPlainText(Text(info.Description));
  edAuthor->setText(Text(info.Author));
  MemoComment->setPlainText(Text(info.Comment));
  // QSpinBox::setValue clamps to 1..10, so a stored threshold outside that range shows clamped,
  // and Apply would then store the clamped value.
  UpDownCommonStatusChanger->setValue(info.NTK);
}

void TFormDictOpt::EnableApply() { btApply->setEnabled(true); }

void TFormDictOpt::btApplyClick() {
  TDictInfo info;
  // The record is read first so fields this page does not show keep their values when SetInfo
  // writes the whole record back.
  FDict.GetInfo(info);
  info.Description = Bytes(MemoDescription->toPlainText());
  info.Author = std::string(CutText(Bytes(edAuthor->text())));
  info.Comment = Bytes(MemoComment->toPlainText());
  info.NTK = UpDownCommonStatusChanger->value();
  // UTK takes the same value as NTK; the page has one threshold for both.
  info.UTK = info.NTK;
  FDict.SetInfo(info);
  // Apply goes off until the next edit; FChanged tells the opener to start a new examination.
  btApply->setEnabled(false);
  FChanged = true;
}

void TFormDictOpt::FillChart() {
  TDictSummary s;
  FDict.GetSummary(s);
  Chart1->Clear();
  // Five bars in a fixed order: all, new, shown, learned and unlearned questions.
  Chart1->AddBar("All questions", s.AllQuestions);
  Chart1->AddBar("New questions", s.NewQuestions);
  Chart1->AddBar("Showed already", s.ShowedAlready);
  Chart1->AddBar("Learned already", s.LearnedAlready);
  Chart1->AddBar("Unlearned yet", s.UnlearnedYet);
  // Clearing is offered only when some question is not new: 120 questions of which 120 are new
  // leave nothing to clear, 120 with 100 new enable the button.
  btClearStat->setEnabled(s.AllQuestions != s.NewQuestions);
}

void TFormDictOpt::btClearStatClick() {
  FDict.ClearStatistics();
  FChanged = true;
  // Refilled so the bars show the cleared counts and the button's state follows them.
  FillChart();
}

// ---------------------------------------------------------------- export and import

void TFormDictOpt::btSelectExportFNameClick() {
  // A cancelled dialog leaves the field as it was.
  if (ExecuteFileDialog(FFileDialog, fkText, false, "")) edExportFName->setText(Text(FFileDialog.FileName));
}

void TFormDictOpt::btDoExportClick() {
  const std::string name = Bytes(edExportFName->text());
  // Aggregate order matters: format, then comments, then statistics. The back order is not part of
  // the options but a separate ExportTo argument.
  const TWriteOptions options{ChosenFormat(cbExportFormat, name, false), cbExportComment->isChecked(),
                              cbExportStat->isChecked()};
  // The file opens only after ExportTo reports success and only when the box is checked.
  if (FDict.ExportTo(name, options, cbExportBack->isChecked()) && cbShowExportFile->isChecked())
    OpenWithAssociatedProgram(name);
}

void TFormDictOpt::btSelectImportFNameClick() {
  if (ExecuteFileDialog(FFileDialog, fkText, true, "")) edImportFName->setText(Text(FFileDialog.FileName));
}

void TFormDictOpt::btShowImportFileClick() {
  const std::string name = Bytes(edImportFName->text());
  // The existence test takes the field's QString, while the message uses its byte form; a missing
  // file only gets the message.
  if (QFileInfo::exists(edImportFName->text()))
    OpenWithAssociatedProgram(name);
  else
    Prompt().Message("Can't find file \"" + name + "\"");
}

void TFormDictOpt::btDoImportClick() {
  const std::string name = Bytes(edImportFName->text());
  TReadOptions options;
  options.Format = ChosenFormat(cbImportFormat, name, true);
  options.WithComments = cbImportComment->isChecked();
  options.WithStatistics = cbImportStat->isChecked();
  // A failed import leaves the dialog and FChanged untouched.
  if (!FDict.ImportFrom(name, options, cbImportReplace->isChecked())) return;
  FChanged = true;
  FillChart();
  // The General page is reloaded from the imported dictionary, replacing any edits there not
  // applied yet; its change signals turn Apply on, hence the disabling next.
  LoadGeneralPage();
  btApply->setEnabled(false);
}

// ---------------------------------------------------------------- closing

void TFormDictOpt::reject() {
  // Pending edits mean Apply is enabled; Ok applies them first. Either answer still closes the
  // dialog.
  if (btApply->isEnabled() && AskApplyChanges()) btApplyClick();
  QDialog::reject();
}

bool ExecuteDictOptions(QWidget* Owner, TSmartDict& Dict, TFileDialog& FileDialog) {
  // The dialog lives on the stack, so its destructor, which stores the options in Settings, runs
  // when this function returns.
  TFormDictOpt dialog(Owner, Dict, FileDialog);
  dialog.exec();
  // Read before the dialog is destroyed; exec's own result is not used.
  return dialog.NeedsNewExamination();
}

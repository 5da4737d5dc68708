// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreViewDictFile.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dictionary/DictionaryFolder.h"
#include "platform/FileDialog.h"
#include "platform/Prompt.h"
#include "settings/CommandLine.h"
#include "settings/FileDialogs.h"
#include "settings/Folders.h"
#include "settings/Settings.h"
#include "ui/BrowseFolders.h"
#include "ui/DialogParts.h"
#include "ui/ProgramEnd.h"
#include "ui/StringGrid.h"
#include "ui/WinColors.h"

namespace {

constexpr int ColName = 0;
constexpr int ColCount = 1;
constexpr int ColDescription = 2;
constexpr uint32_t SystemMenuColor = 0x80000004u;
constexpr uint32_t Navy = 0x800000u;

// Converts as UTF-8, as QString::fromStdString does.
QString Text(const std::string& S) { return QString::fromStdString(S); }

// Memos show lines broken by LF; files may hold CR LF.
QString MemoText(const std::string& S) { return Text(S).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// The Count column: right-aligned numbers, dots when they do not fit, navy on
// the menu colour outside the current row.
class TCountDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The style draws the cell with its text removed, so selection and focus frames stay; the
  // delegate then paints its own background and the right-aligned count over it.
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QStyleOptionViewItem o = Option;
    initStyleOption(&o, Index);
    const QString text = o.text;
    o.text.clear();
    o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, Painter, o.widget);
    const auto* view = qobject_cast<const QTableWidget*>(o.widget);
    // Only the current row uses the highlight colours; every other row uses the navy-on-menu pair
    // from WinColorPair.
    const bool current = view && view->currentRow() == Index.row();
    const TColorPair outside = WinColorPair(Navy, SystemMenuColor);
    const QColor brush = current ? o.palette.color(QPalette::Highlight) : outside.Background;
    const QColor pen = current ? o.palette.color(QPalette::HighlightedText) : outside.Text;
    const QRect r = o.rect;
    const QString shown = TFormPreViewDictFile::CountCellText(text, o.fontMetrics, r.width());
    Painter->save();
    Painter->setClipRect(r);
    Painter->fillRect(r, brush);
    Painter->setPen(pen);
    Painter->setFont(o.font);
    const int w = o.fontMetrics.horizontalAdvance(shown);
    // Right edge 3 pixels in, baseline 2 pixels below the top plus the ascent. Example: a cell
    // from x 100 to 147 and a text 20 wide put the text at x 125.
    Painter->drawText(QPoint(r.right() + 1 - w - 3, r.top() + 2 + o.fontMetrics.ascent()), shown);
    Painter->restore();
  }
};

}  // namespace

// Text that fits in Width minus 4 is kept; otherwise it becomes dots, added one at a time until
// they are at least Width minus 8 wide. Example: Width 48 and a number 50 wide give dots at least
// 40 wide. At Width 8 or less the result is a single dot.
QString TFormPreViewDictFile::CountCellText(const QString& Text, const QFontMetrics& Metrics, int Width) {
  if (Metrics.horizontalAdvance(Text) <= Width - 4) return Text;
  QString dots = QStringLiteral(".");
  while (Metrics.horizontalAdvance(dots) < Width - 8) dots += QLatin1Char('.');
  return dots;
}

// Builds the controls and layouts, then lists the starting folder at once so the grid is filled
// before the dialog shows.
TFormPreViewDictFile::TFormPreViewDictFile(QWidget* Owner, TFileDialog& Dialog)
    : QDialog(Owner, FixedDialogBorder), FDialog(Dialog) {
  setObjectName("FormPreViewDictFile");
  setWindowTitle("Change Dictonary");
  setFixedSize(502, 286);

  GroupBox1 = new QGroupBox("Select Lexidrill's Dictonary File", this);
  GroupBox1->setObjectName("GroupBox1");
  Label1 = NewLabel(GroupBox1, "Label1", "Destination path");
  edPath = new QLineEdit(GroupBox1);
  edPath->setObjectName("edPath");
  btBrowse = NewButton(GroupBox1, "btBrowse", "Browse...");

  Files = NewStringGrid(GroupBox1, "Files", {"Dictionary file name", "Count", "Description"}, {144, 48, 300}, 18);
  Files->setItemDelegateForColumn(ColCount, new TCountDelegate(Files));

  Label2 = NewLabel(GroupBox1, "Label2", "Description");
  MemoDesc = new QPlainTextEdit(GroupBox1);
  MemoDesc->setObjectName("MemoDesc");
  Label3 = NewLabel(GroupBox1, "Label3", "Author");
  edAuthor = new QLineEdit(GroupBox1);
  edAuthor->setObjectName("edAuthor");
  Label4 = NewLabel(GroupBox1, "Label4", "Comment");
  MemoComm = new QPlainTextEdit(GroupBox1);
  MemoComm->setObjectName("MemoComm");
  for (QPlainTextEdit* m : {MemoDesc, MemoComm}) {
    m->setReadOnly(true);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setFixedHeight(52);
  }
  edAuthor->setReadOnly(true);

  auto* group = new QGridLayout(GroupBox1);
  group->setContentsMargins(6, 4, 6, 6);
  group->setVerticalSpacing(2);
  auto* pathRow = new QHBoxLayout;
  pathRow->setSpacing(6);
  pathRow->addWidget(Label1);
  pathRow->addWidget(edPath, 1);
  pathRow->addWidget(btBrowse);
  group->addLayout(pathRow, 0, 0, 1, 3);
  group->addWidget(Files, 1, 0, 1, 3);
  group->setRowStretch(1, 1);
  group->addWidget(Label2, 2, 0);
  group->addWidget(Label3, 2, 1);
  group->addWidget(Label4, 2, 2);
  group->addWidget(MemoDesc, 3, 0);
  group->addWidget(edAuthor, 3, 1, Qt::AlignTop);
  group->addWidget(MemoComm, 3, 2);
  group->setColumnStretch(0, 3);
  group->setColumnStretch(1, 2);
  group->setColumnStretch(2, 3);

  btOk = NewButton(this, "btOk", "Ok");
  btOk->setDefault(true);  // Enter on the list chooses, as a double click does
  btCancel = NewButton(this, "btCancel", "Cancel");
  btRefresh = NewButton(this, "btRefresh", "Refresh");
  // Kept hidden; refreshing stays reachable through F5 and the context menu, which call the same
  // slot.
  btRefresh->setVisible(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(GroupBox1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btRefresh);
  buttons->addStretch();
  buttons->addWidget(btOk);
  buttons->addWidget(btCancel);
  layout->addLayout(buttons);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  Browse1 = PopupMenu1->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), "Browse");
  Browse1->setObjectName("Browse1");
  Browse1->setShortcut(Qt::Key_F3);
  Refresh1 = PopupMenu1->addAction(style()->standardIcon(QStyle::SP_BrowserReload), "Refresh");
  Refresh1->setObjectName("Refresh1");
  Refresh1->setShortcut(Qt::Key_F5);
  Close1 = PopupMenu1->addAction("Close");
  Close1->setObjectName("Close1");
  Close1->setShortcut(Qt::Key_Escape);
  Close1->setVisible(false);
  // Added to the dialog itself so F3 and F5 work anywhere in it, not only while the menu is open.
  addActions({Browse1, Refresh1, Close1});
  SetContextMenu(this, PopupMenu1);

  connect(btBrowse, &QPushButton::clicked, this, &TFormPreViewDictFile::btBrowseClick);
  connect(btOk, &QPushButton::clicked, this, &TFormPreViewDictFile::btOkClick);
  connect(btCancel, &QPushButton::clicked, this, &TFormPreViewDictFile::btCancelClick);
  connect(btRefresh, &QPushButton::clicked, this, &TFormPreViewDictFile::btRefreshClick);
  connect(Browse1, &QAction::triggered, this, &TFormPreViewDictFile::btBrowseClick);
  connect(Refresh1, &QAction::triggered, this, &TFormPreViewDictFile::btRefreshClick);
  connect(Close1, &QAction::triggered, this, &TFormPreViewDictFile::btCancelClick);
  // A double click chooses as Ok does, including its refusal when nothing was found.
  connect(Files, &QTableWidget::cellDoubleClicked, this, [this] { btOkClick(); });
  // ShowDetails counts rows from 1, so the zero-based row gets 1 added; a row of -1 (no current
  // cell) becomes 0, which clears the details.
  connect(Files, &QTableWidget::currentCellChanged, this, [this](int Row) { ShowDetails(Row + 1); });
  // The filter below rescans when the path loses focus or receives Enter.
  edPath->installEventFilter(this);

  // Starting folder: that of the dialog's current file name, else that of the start-up dictionary,
  // else the Dicts folder under InstallDir.
  std::string folder = ExtractFilePath(FDialog.FileName);
  if (folder.empty()) folder = ExtractFilePath(Settings.StartUpDict);
  if (folder.empty()) folder = Settings.InstallDir + "Dicts";
  edPath->setText(Text(folder));
  btRefreshClick();
}

bool TFormPreViewDictFile::eventFilter(QObject* Watched, QEvent* Event) {
  // Leaving the path rescans only if its text was edited since the last scan.
  if (Watched == edPath && Event->type() == QEvent::FocusOut) edPathExit();
  // Enter in the path lists the folder typed; it chooses nothing yet.
  if (Watched == edPath && Event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(Event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      edPathExit();
      // Returning true eats the key, so the default Ok button is not pressed by it.
      return true;
    }
  }
  return QDialog::eventFilter(Watched, Event);
}

void TFormPreViewDictFile::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FitColumns();  // the grid knows its final width only now
}

void TFormPreViewDictFile::btRefreshClick() {
  // The scan pumps events: leaving edPath again meanwhile must not start a second one.
  if (FScanning) return;
  // The rollback resets FScanning on every exit from this function.
  const QScopedValueRollback scanning(FScanning, true);
  // Kept false while scanning so an Ok arriving in between is refused.
  FFilesFound = false;
  FFolder = AddTrailingBackslash(edPath->text().toStdString());
  const std::vector<TDictFileEntry> found = ScanDictionaryFolder(FFolder);
  const int keep = Files->currentRow();
  FDetails.clear();
  // FDetails holds three strings per file, description, author and comment, so file i (from 0)
  // sits at 3i to 3i+2; FNames holds the names in the same order.
  FDetails.reserve(found.size() * 3);
  FNames.clear();
  Files->setUpdatesEnabled(false);
  Files->clearContents();
  // An empty folder still gets one row, holding the placeholder text, with FFilesFound left false.
  Files->setRowCount(found.empty() ? 1 : static_cast<int>(found.size()));
  auto put = [this](int Row, int Col, const QString& S) { Files->setItem(Row, Col, new QTableWidgetItem(S)); };
  int row = 0;
  for (const TDictFileEntry& e : found) {
    FDetails.push_back(e.Description);
    FDetails.push_back(e.Author);
    FDetails.push_back(e.Comment);
    FNames.push_back(e.Name);
    put(row, ColName, Text(e.Name));
    put(row, ColCount, QString::number(e.WordsCount));
    put(row, ColDescription, Text(FirstDescriptionLine(e.Description)));
    ++row;
  }
  if (found.empty()) {
    put(0, ColName, QStringLiteral("No dictionary files"));
    put(0, ColCount, QString());
    put(0, ColDescription, QString());
  }
  FFilesFound = !found.empty();
  Files->setUpdatesEnabled(true);
  // Marks the path as scanned so leaving the field does not start the same scan again.
  edPath->setModified(false);
  // The old current row survives where it still exists: if it was 5 and 3 files are found now, row
  // 2 becomes current; with no old row, row 0.
  const int current = keep < 0 ? 0 : std::min(keep, Files->rowCount() - 1);
  {
    // Blocked so currentCellChanged does not call ShowDetails here; it is called once below
    // instead.
    const QSignalBlocker quiet(Files);
    Files->setCurrentCell(current, Files->currentColumn() < 0 ? 0 : Files->currentColumn());
  }
  ShowDetails(current + 1);
  FitColumns();
}

void TFormPreViewDictFile::FitColumns() {
  // Each column gets the widest of its header text and its cell texts, each with the style's
  // margins, plus 4 pixels.
  const QFontMetrics cells(Files->font());
  const QFontMetrics header(Files->horizontalHeader()->font());
  const int columns = Files->columnCount();
  // Qt draws header and cell texts inside margins of its own; they come on top of the 4 pixels.
  QStyle* st = Files->style();
  const int headerMargins = 2 * st->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Files);
  const int cellMargins = 2 * (st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Files) + 1);
  int sum = 0;
  for (int c = 0; c < columns; ++c) {
    int w = header.horizontalAdvance(Files->horizontalHeaderItem(c)->text()) + headerMargins;
    for (int r = 0; r < Files->rowCount(); ++r)
      if (const QTableWidgetItem* i = Files->item(r, c))
        w = std::max(w, cells.horizontalAdvance(i->text()) + cellMargins);
    w += 4;
    Files->setColumnWidth(c, w);
    sum += w;
  }
  // Widen the last column over the room left, as far as it is known.
  int room = Files->width() - 2 * Files->frameWidth();
  // Rows are reckoned at 18 pixels each; when they overflow the grid's inner height a vertical
  // scroll bar is assumed and its width is taken from the room.
  const int rowsHeight = Files->horizontalHeader()->sizeHint().height() + Files->rowCount() * 18;
  if (rowsHeight > Files->height() - 2 * Files->frameWidth())
    room -= Files->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Files);
  // Only widens; when the columns already exceed the room they keep their measured widths.
  if (sum < room) Files->setColumnWidth(columns - 1, Files->columnWidth(columns - 1) + room - sum);
}

void TFormPreViewDictFile::edPathExit() {
  if (edPath->isModified()) btRefreshClick();
}

void TFormPreViewDictFile::btBrowseClick() {
  const std::string chosen = FolderPicker().PickFolder(this, edPath->text().toStdString());
  // An empty result means nothing was picked; the path and the list stay as they were.
  if (chosen.empty()) return;
  edPath->setText(Text(chosen));
  btRefreshClick();
}

void TFormPreViewDictFile::btOkClick() {
  // Refuses while the list holds only the placeholder or a scan is running.
  if (!FFilesFound) {
    Prompt().Message("No dictionary file had selected");
    return;
  }
  // The name as the folder holds it: a name that is no UTF-8 would not survive the grid's text.
  const size_t row = static_cast<size_t>(std::clamp(Files->currentRow(), 0, static_cast<int>(FNames.size()) - 1));
  // FFolder is the path as btRefreshClick stored it, so the name is joined to it directly.
  FDialog.FileName = FFolder + FNames[row];
  accept();
}

void TFormPreViewDictFile::btCancelClick() { reject(); }

void TFormPreViewDictFile::ShowDetails(int Row) {
  // Row is 1-based: row 3 gives first = 6. Any Row below 1 sets first to the size, which fails the
  // bound test below and clears the fields.
  const size_t first = Row >= 1 ? static_cast<size_t>(Row) * 3 - 3 : FDetails.size();
  // Both tests are needed: the placeholder row has no details.
  if (FFilesFound && first + 2 < FDetails.size()) {
    MemoDesc->setPlainText(MemoText(FDetails[first]));
    edAuthor->setText(Text(FDetails[first + 1]));
    edAuthor->setCursorPosition(0);  // a long author shows its start
    MemoComm->setPlainText(MemoText(FDetails[first + 2]));
  } else {
    MemoDesc->clear();
    edAuthor->clear();
    MemoComm->clear();
  }
}

// The same form is shown on each retry, so its folder and list persist between tries; Run, when
// given, replaces exec.
bool ChooseDictionaryFile(TFileDialog& Dialog, const TRunChooser& Run) {
  TFormPreViewDictFile form(nullptr, Dialog);
  auto show = [&] { return Run ? Run(form) : form.exec(); };
  int result = show();
  // While MustChooseDictionary is set, cancelling is not accepted: the user is told and the form
  // returns, until a choice is made or the program is ending.
  while (result != QDialog::Accepted && MustChooseDictionary && !ProgramEnd().Requested()) {
    Prompt().Message("Please specify one of the dictionaries");
    result = show();
  }
  // Cleared whatever the outcome, so a later call may be cancelled.
  MustChooseDictionary = false;
  return result == QDialog::Accepted;
}

void InstallDictionaryChooser() {
  // Passes no Run, so the form runs with exec.
  SetChooseDictionaryFile([](TFileDialog& Dialog) { return ChooseDictionaryFile(Dialog); });
}

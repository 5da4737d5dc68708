// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NewQuestion.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "dictionary/SmartDict.h"
#include "ui/DialogParts.h"
#include "ui/SettingsLook.h"
#include "ui/ViewDict.h"

namespace {

constexpr uint32_t SystemWindowText = 0x80000008u;
constexpr uint32_t SystemWindow = 0x80000005u;  // an edit's field
constexpr uint32_t Navy = 0x800000u;
constexpr uint32_t Green = 0x008000u;

// The edits' own text colours on the theme's field, which gives way where they would not read.
void SetEditTextColor(QLineEdit* Edit, uint32_t Color) {
  // Only the text colour varies between callers; the base is always the SystemWindow field colour.
  SetColorPair(Edit, QPalette::Text, Color, QPalette::Base, SystemWindow);
}

// Every edit starts with a 16-pixel font in Navy, and only the question edit is bold. Refresh
// later recolours edQ alone, so the answer and comment edits keep Navy.
QLineEdit* NewEdit(QWidget* Parent, const char* Name, bool Bold) {
  auto* e = new QLineEdit(Parent);
  e->setObjectName(Name);
  QFont f = e->font();
  f.setPixelSize(16);
  f.setBold(Bold);
  e->setFont(f);
  SetEditTextColor(e, Navy);
  return e;
}

// A value of the status boxes: bold, right-aligned, in its own colour on a
// dark sunken field, where yellow and aqua stay readable.
QLabel* NewValue(QWidget* Parent, const char* Name, const QColor& Color) {
  // The text starts empty; Refresh fills in the number or status.
  auto* l = NewLabel(Parent, Name, QString());
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  // A label does not paint its own background unless this is set, so without it the black Window
  // colour would not show behind the coloured text.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(0, 0, 0));
  p.setColor(QPalette::WindowText, Color);
  l->setPalette(p);
  l->setMinimumWidth(110);
  return l;
}

QString StatusText(int32_t Status) {
  // Any status other than qsNew or qsLearned shows as "Learning now".
  if (Status == qsNew) return QStringLiteral("New");
  if (Status == qsLearned) return QStringLiteral("Already learned");
  return QStringLiteral("Learning now");
}

}  // namespace

TFormNewQuestion::TFormNewQuestion(QWidget* Owner, TSmartDict& Dict)
    : QDialog(Owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      FDict(Dict) {
  setObjectName("FormNewQuestion");
  setWindowTitle("Edit Questions");
  // The dialog cannot be resized, so the layouts below must fit in this size.
  setFixedSize(503, 287);

  gbMain = new QGroupBox("Question information", this);
  gbMain->setObjectName("gbMain");
  Label1 = NewLabel(gbMain, "Label1", "Question");
  edQ = NewEdit(gbMain, "edQ", true);
  edQ->setToolTip("Press Ctrl+Space to select");
  btChoose = NewButton(gbMain, "btChoose", QString(QChar(0x2193)));
  btChoose->setFixedSize(16, 23);
  // A click on the button leaves the keyboard focus where it was, so typing in edQ goes on after
  // the viewer closes.
  btChoose->setFocusPolicy(Qt::NoFocus);
  Label2 = NewLabel(gbMain, "Label2", "Answer");
  edA = NewEdit(gbMain, "edA", false);
  Label3 = NewLabel(gbMain, "Label3", "Comment");
  edC = NewEdit(gbMain, "edC", false);
  auto* main = new QGridLayout(gbMain);
  main->addWidget(Label1, 0, 0);
  auto* question = new QHBoxLayout;
  question->setSpacing(0);
  // With stretch 1 the edit takes all spare width, and with zero spacing the fixed-size button
  // sits right against it.
  question->addWidget(edQ, 1);
  question->addWidget(btChoose);
  main->addLayout(question, 0, 1);
  main->addWidget(Label2, 1, 0);
  main->addWidget(edA, 1, 1);
  main->addWidget(Label3, 2, 0);
  main->addWidget(edC, 2, 1);

  gbInfo2 = new QGroupBox("Question status", this);
  gbInfo2->setObjectName("gbInfo2");
  Label4 = NewLabel(gbInfo2, "Label4", "Showed");
  lbShowCount = NewValue(gbInfo2, "lbShowCount", QColor(255, 255, 0));
  Label6 = NewLabel(gbInfo2, "Label6", "Status");
  lbStatus = NewValue(gbInfo2, "lbStatus", QColor(0, 255, 255));
  auto* status = new QGridLayout(gbInfo2);
  status->addWidget(Label4, 0, 0);
  status->addWidget(lbShowCount, 0, 1);
  status->addWidget(Label6, 1, 0);
  status->addWidget(lbStatus, 1, 1);

  gbInfo1 = new QGroupBox("Dictionary information", this);
  gbInfo1->setObjectName("gbInfo1");
  Label8 = NewLabel(gbInfo1, "Label8", "Words");
  lbDictQCount = NewValue(gbInfo1, "lbDictQCount", QColor(80, 140, 255));
  auto* info = new QGridLayout(gbInfo1);
  info->addWidget(Label8, 0, 0);
  info->addWidget(lbDictQCount, 0, 1);
  // This box has one row, but it shares its height with the two-row status box; the stretch row
  // keeps the word count at the top.
  info->setRowStretch(1, 1);

  btAdd = NewButton(this, "btAdd", "Add / Replace");
  btDelete = NewButton(this, "btDelete", "Delete");
  btClose = NewButton(this, "btClose", "Close");
  btAdd->setDefault(true);  // Enter in a field adds the question, as Add / Replace does

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(gbMain);
  auto* lower = new QHBoxLayout;
  // The status box gets three fifths of the lower row's width and the dictionary box two fifths;
  // the buttons take what they need.
  lower->addWidget(gbInfo2, 3);
  lower->addWidget(gbInfo1, 2);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btAdd);
  buttons->addWidget(btDelete);
  buttons->addWidget(btClose);
  buttons->addStretch();
  lower->addLayout(buttons);
  layout->addLayout(lower);

  pmQ = new QMenu(this);
  pmQ->setObjectName("pmQ");
  pmiSelect = pmQ->addAction("&Select");
  pmiSelect->setObjectName("pmiSelect");
  pmiSelect->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space));
  pmiSelect->setShortcutContext(Qt::WidgetShortcut);
  pmiClose = pmQ->addAction("&Close");
  pmiClose->setObjectName("pmiClose");
  // pmiClose is added to the dialog below, so Escape closes from any field.
  pmiClose->setShortcut(Qt::Key_Escape);
  edQ->addAction(pmiSelect);  // Ctrl+Space acts only while edQ has the focus
  addAction(pmiClose);
  // Both the dialog and edQ use this menu; edQ would otherwise show the line edit's standard
  // context menu.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(edQ)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& At) {
      // Select is enabled only while edQ has the focus, because its shortcut works only there.
      pmQPopup();
      pmQ->popup(w->mapToGlobal(At));
    });
  }
  // A disabled action's shortcut does not fire, so Select is enabled again when the menu closes
  // and Ctrl+Space keeps working in edQ.
  connect(pmQ, &QMenu::aboutToHide, this, [this] { pmiSelect->setEnabled(true); });

  // textChanged fires for typing and for setText alike, which is why edQChange needs
  // FSuppressCompletion.
  connect(edQ, &QLineEdit::textChanged, this, &TFormNewQuestion::edQChange);
  connect(edA, &QLineEdit::textChanged, this, &TFormNewQuestion::edAChange);
  connect(btChoose, &QPushButton::clicked, this, &TFormNewQuestion::pmiSelectClick);
  connect(pmiSelect, &QAction::triggered, this, &TFormNewQuestion::pmiSelectClick);
  connect(btAdd, &QPushButton::clicked, this, &TFormNewQuestion::btAddClick);
  connect(btDelete, &QPushButton::clicked, this, &TFormNewQuestion::btDeleteClick);
  connect(btClose, &QPushButton::clicked, this, &TFormNewQuestion::pmiCloseClick);
  connect(pmiClose, &QAction::triggered, this, &TFormNewQuestion::pmiCloseClick);
  // The filter sees each key before edQ handles it, so the flag is set before the textChanged that
  // key causes.
  edQ->installEventFilter(this);

  edQ->clear();
  edA->clear();
  edC->clear();
  // Sets the labels and buttons from the empty fields before the dialog is shown.
  Refresh();
  CentreOnScreen(this);
}

bool TFormNewQuestion::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == edQ && Event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(Event)->key();
    // Each key press in edQ sets the flag again: it is true only for Backspace and Delete. For
    // example, "ho" completes to "house" with "use" selected; Backspace removes the selection, and
    // without the flag completion would bring it straight back.
    FSuppressCompletion = key == Qt::Key_Backspace || key == Qt::Key_Delete;
  }
  // The key is not swallowed, so it still reaches edQ.
  return QDialog::eventFilter(Watched, Event);
}

void TFormNewQuestion::Refresh() {
  lbDictQCount->setText(QString::number(FDict.QuestionCount()));
  const std::string question = edQ->text().toStdString();
  int32_t p = 0;
  TQuestionInfo info;
  // The exact text comparison makes a found position whose question differs from the typed text
  // count as unknown.
  const bool known = FDict.FindQuestion(question, p) && FDict.GetQuestionInfo(p, info) && info.Question == question;
  SetEditTextColor(edQ, known ? Green : SystemWindowText);
  btDelete->setEnabled(known);
  // This replaces the constructor's "Add / Replace" caption.
  btAdd->setText(known ? "Update" : "Apply");
  lbShowCount->setText(known ? QString::number(info.ShowCount) : QStringLiteral("0"));
  lbStatus->setText(known ? StatusText(info.Status) : QStringLiteral("New"));
  // Adding needs an answer, whether or not the question is already known.
  btAdd->setEnabled(!edA->text().isEmpty());
}

void TFormNewQuestion::edQChange() {
  // The flag is used once: the change is only shown, with no completion.
  if (FSuppressCompletion) {
    FSuppressCompletion = false;
    Refresh();
    return;
  }
  TQuestionInfo info;
  // When the dictionary gives a completion, the text after the caret is selected. For example,
  // typing "ho" with the caret at 2 and "house" found selects from 2 for 3 characters ("use"), so
  // the next typed letter replaces the suggested tail.
  if (FDict.FindByPrefix(edQ->text().toStdString(), info)) {
    const QString whole = QString::fromStdString(info.Question);
    const int caret = edQ->cursorPosition();
    // Setting the same text again changes nothing and runs no change handler.
    if (whole != edQ->text()) {
      // setText runs edQChange again from inside this call. The flag makes that inner call only
      // refresh, and it clears the flag there.
      FSuppressCompletion = true;
      edQ->setText(whole);
    }
    edQ->setSelection(caret, static_cast<int>(whole.size()) - caret);
    // Long texts show their start, as typed ones do.
    for (auto [edit, text] : {std::pair{edA, &info.Answer}, std::pair{edC, &info.Comment}}) {
      edit->setText(QString::fromStdString(*text));
      edit->setCursorPosition(0);
    }
  }
  // The inner call has already refreshed, but the selection and the answer have changed since
  // then.
  Refresh();
}

// The answer text decides whether Add is enabled.
void TFormNewQuestion::edAChange() { Refresh(); }

void TFormNewQuestion::pmQPopup() { pmiSelect->setEnabled(edQ->hasFocus()); }

void TFormNewQuestion::pmiSelectClick() {
  std::unique_ptr<TFormViewDict> viewer = TFormViewDict::Create(this, edQ->text().toStdString(), FDict);
  if (!viewer) return;
  // Tests supply RunViewer; otherwise the viewer runs as a modal dialog. The return value is not
  // used, and only Chosen() is read afterwards.
  RunViewer ? RunViewer(*viewer) : viewer->exec();
  TQuestionInfo info;
  // If Chosen() gives no question, edQ is left as it was.
  if (!FDict.GetQuestionInfo(viewer->Chosen(), info)) return;
  FSuppressCompletion = false;  // a Backspace on an empty field changed nothing but set it
  // This goes through edQChange, so the answer and comment are loaded just as if the question had
  // been typed.
  edQ->setText(QString::fromStdString(info.Question));
}

void TFormNewQuestion::btAddClick() {
  FDict.AddOrUpdateQuestion(edQ->text().toStdString(), edA->text().toStdString(), edC->text().toStdString());
  // Refresh then shows the new word count and the question's colour and status.
  Refresh();
}

void TFormNewQuestion::btDeleteClick() {
  // The fields keep their text. Refresh recounts and recolours from what the dictionary now holds,
  // so Add can put the question back.
  FDict.DeleteQuestion(edQ->text().toStdString());
  Refresh();
}

// The Close button and Escape both lead here.
void TFormNewQuestion::pmiCloseClick() { reject(); }

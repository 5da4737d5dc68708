// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LookDialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class TQtFontDialog final : public TFontDialog {
 public:
  // Font and Color are written only after an accept, so a cancel leaves the caller's values as
  // they were.
  bool Execute(QWidget* Parent, QFont& Font, QColor& Color) override {
    TFontChooser box(Parent, Font, Color);
    if (box.exec() != QDialog::Accepted) return false;
    Font = box.ChosenFont();
    Color = box.ChosenColor();
    return true;
  }
};

// Font named by the style of the face that really draws it ("Book" where a
// face has no "Normal"), so a chooser starts on that style.
QFont WithStyleName(QFont Font) {
  // QFontInfo reports the style of the face the font matching really picked, not the style asked
  // for.
  Font.setStyleName(QFontInfo(Font).styleName());
  return Font;
}

class TQtColorDialog final : public TColorDialog {
 public:
  bool Execute(QWidget* Parent, QColor& Color) override {
    // QColorDialog::getColor returns an invalid colour on cancel, which is how a cancel is told
    // apart from a choice.
    const QColor c = QColorDialog::getColor(Color, Parent);
    if (!c.isValid()) return false;
    Color = c;
    return true;
  }
};

// Null means the static Qt choosers are used; installed choosers are pointed to, not owned.
TFontDialog* CurrentFontDialog = nullptr;
TColorDialog* CurrentColorDialog = nullptr;

}  // namespace

TFontChooser::TFontChooser(QWidget* Parent, const QFont& Font, const QColor& Color)
    : QDialog(Parent), FStart(Font), FColor(Color) {
  setWindowTitle(QFontDialog::tr("Select Font"));
  auto* layout = new QVBoxLayout(this);
  QFont shown = WithStyleName(Font);
  shown.setFamily(ShownFamily(Font.family()));
  Fonts = new QFontDialog(shown, this);
  // Qt::Widget flags embed the font dialog as a child of this box instead of its own window;
  // NoButtons drops its own buttons, the button box below gives OK and Cancel.
  Fonts->setWindowFlags(Qt::Widget);
  Fonts->setOptions(QFontDialog::NoButtons);
  // What the dialog really selected at first, which may differ from Font; ChosenFont compares
  // against this to tell an untouched dialog.
  FShownFont = Fonts->currentFont();
  // The embedded dialog takes Esc and Enter itself: they end this box.
  connect(Fonts, &QDialog::rejected, this, &QDialog::reject);
  connect(Fonts, &QDialog::accepted, this, &QDialog::accept);
  layout->addWidget(Fonts);

  auto* row = new QHBoxLayout;
  auto* colorButton = new QPushButton(QObject::tr("&Color..."), this);
  FSwatch = new QLabel(this);
  FSwatch->setFixedSize(40, 20);
  FSwatch->setAutoFillBackground(true);
  PaintSwatch();
  // The colour changes only on a valid choice; cancelling the colour dialog keeps the earlier one.
  connect(colorButton, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(FColor, this);
    if (c.isValid()) {
      FColor = c;
      PaintSwatch();
    }
  });
  row->addWidget(colorButton);
  row->addWidget(FSwatch);
  row->addStretch();
  layout->addLayout(row);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void TFontChooser::PaintSwatch() {
  QPalette p = FSwatch->palette();
  p.setColor(QPalette::Window, FColor);
  FSwatch->setPalette(p);
}

QFont TFontChooser::ChosenFont() const {
  const QFont current = Fonts->currentFont();
  if (current == FShownFont) return FStart;
  QFont chosen = current;
  chosen.setFamily(ChosenFamily(FStart.family(), current.family()));
  return chosen;
}

QString ShownFamily(const QString& Family) {
  return QFontDatabase::hasFamily(Family) ? Family : QFontInfo(QFont(Family)).family();
}

QString ChosenFamily(const QString& Stored, const QString& Chosen) {
  return Chosen == ShownFamily(Stored) ? Stored : Chosen;
}

TFontDialog& FontDialog() {
  static TQtFontDialog qt;
  // The Qt chooser is built on the first call and kept for the run.
  return CurrentFontDialog ? *CurrentFontDialog : qt;
}

void SetFontDialog(TFontDialog* Dialog) { CurrentFontDialog = Dialog; }

TColorDialog& ColorDialog() {
  static TQtColorDialog qt;
  return CurrentColorDialog ? *CurrentColorDialog : qt;
}

void SetColorDialog(TColorDialog* Dialog) { CurrentColorDialog = Dialog; }

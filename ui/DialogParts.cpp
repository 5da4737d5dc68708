// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogParts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include "platform/Prompt.h"

// Min and Max bound both typed and stepped values; Step is how far one arrow press or Up/Down key
// moves the value.
QSpinBox* NewUpDown(QWidget* Parent, const char* EditName, const char* UpDownName, int Min, int Max, bool ReadOnly,
                    int Step) {
  auto* spin = new QSpinBox(Parent);
  spin->setObjectName(UpDownName);
  spin->setRange(Min, Max);
  spin->setSingleStep(Step);
  spin->setFixedWidth(64);
  // The spin box's own inner line edit takes EditName, so both parts answer to their names without
  // a second edit being made.
  auto* edit = spin->findChild<QLineEdit*>();
  edit->setObjectName(EditName);
  edit->setReadOnly(ReadOnly);
  return spin;
}

QLabel* NewLabel(QWidget* Parent, const char* Name, const QString& Text) {
  auto* l = new QLabel(Text, Parent);
  l->setObjectName(Name);
  return l;
}

QCheckBox* NewCheckBox(QWidget* Parent, const char* Name, const QString& Text) {
  auto* c = new QCheckBox(Text, Parent);
  c->setObjectName(Name);
  return c;
}

QPushButton* NewButton(QWidget* Parent, const char* Name, const QString& Text) {
  auto* b = new QPushButton(Text, Parent);
  b->setObjectName(Name);
  b->setAutoDefault(false);
  return b;
}

void SetContextMenu(QWidget* W, QMenu* Menu) {
  W->setContextMenuPolicy(Qt::CustomContextMenu);
  // At arrives in W's coordinates and is mapped to the screen for the popup; Menu as the
  // connection's context ends the connection when the menu is destroyed.
  QObject::connect(W, &QWidget::customContextMenuRequested, Menu,
                   [W, Menu](const QPoint& At) { Menu->popup(W->mapToGlobal(At)); });
}

void CentreOnScreen(QWidget* W) {
  W->adjustSize();
  // A null screen leaves W where it is; otherwise W's centre lands on the centre of the free area.
  if (const QScreen* s = W->screen()) W->move(s->availableGeometry().center() - W->rect().center());
}

bool AskApplyChanges() {
  // Only dbOk counts as yes; Cancel or any other answer gives false.
  return Prompt().Ask("Would you like to apply changes?", dkConfirmation, dbOk | dbCancel) == dbOk;
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers (through Qt's accessibility, AT-SPI on Linux) see of a
// TPanel: its whole text as the name, the role and description the window
// gave it, checked while it is a chosen variant, disabled while a click does
// nothing, the key that does what a click does, and a press action that runs
// the click.

#include <QAccessibleWidget>

class TPanel;

class TPanelAccessible final : public QAccessibleWidget {
 public:
  explicit TPanelAccessible(TPanel* Panel);
  QAccessible::Role role() const override;
  QString text(QAccessible::Text Kind) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& Action) override;
  QStringList keyBindingsForAction(const QString& Action) const override;

 private:
  TPanel* Panel() const;
};

// Makes Qt use TPanelAccessible for every TPanel; runs once.
void InstallPanelAccessible();

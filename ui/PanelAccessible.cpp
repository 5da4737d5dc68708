// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PanelAccessible.h"

#include "ui/Panel.h"

// The role given here is only the starting one; role() asks the panel again on each query, so a
// later SetAccess shows.
TPanelAccessible::TPanelAccessible(TPanel* Panel) : QAccessibleWidget(Panel, Panel->AccessRole()) {}

TPanel* TPanelAccessible::Panel() const { return static_cast<TPanel*>(widget()); }

QAccessible::Role TPanelAccessible::role() const { return Panel()->AccessRole(); }

QString TPanelAccessible::text(QAccessible::Text Kind) const {
  switch (Kind) {
    case QAccessible::Name: return Panel()->text();  // whole, however it is elided
    case QAccessible::Description: return Panel()->Access().Description;
    case QAccessible::Accelerator: return Panel()->Access().Key;
    default: return QAccessibleWidget::text(Kind);
  }
}

QAccessible::State TPanelAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  // The access callback runs on every query, so checkable and checked follow the panel live; the
  // base state already carries enabled or disabled.
  const TPanelAccess a = Panel()->Access();
  s.checkable = a.Checkable;
  s.checked = a.Checked;
  return s;
}

QStringList TPanelAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  // Plain static text gets a press action only when it has a key; any other role always gets one,
  // listed first.
  if (role() != QAccessible::StaticText || Panel()->Access().Key.size()) names.prepend(pressAction());
  return names;
}

void TPanelAccessible::doAction(const QString& Action) {
  if (Action == pressAction())
    Panel()->Press();
  else
    QAccessibleWidget::doAction(Action);
}

QStringList TPanelAccessible::keyBindingsForAction(const QString& Action) const {
  // The panel's key is the binding of press; every other action falls back to the base class.
  if (Action == pressAction() && !Panel()->Access().Key.isEmpty()) return {Panel()->Access().Key};
  return QAccessibleWidget::keyBindingsForAction(Action);
}

void InstallPanelAccessible() {
  // A function-local static runs the lambda once, so the factory is installed a single time
  // however many panels are built.
  static const bool installed = [] {
    QAccessible::installFactory([](const QString& Class, QObject* Object) -> QAccessibleInterface* {
      // The widget check guards the cast; for any other class the factory returns null and leaves
      // the object to Qt's other factories.
      if (Class == QLatin1String("TPanel") && Object && Object->isWidgetType())
        return new TPanelAccessible(static_cast<TPanel*>(Object));
      return nullptr;
    });
    return true;
  }();
  (void)installed;
}

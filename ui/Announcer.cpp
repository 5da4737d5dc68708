// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Announcer.h"

#include <QAccessibleWidget>

TAnnouncer::TAnnouncer(QWidget* Parent) : QWidget(Parent) {
  // The static initializer installs the factory once per process. From then on every TAnnouncer
  // reaches screen readers with the Notification role instead of as a plain widget.
  static const bool installed = [] {
    QAccessible::installFactory([](const QString& Class, QObject* Object) -> QAccessibleInterface* {
      if (Class == QLatin1String("TAnnouncer") && Object && Object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Notification);
      return nullptr;
    });
    return true;
  }();
  (void)installed;
  setObjectName("Announcer");
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);
  hide();
}

void TAnnouncer::Announce(const QString& Text) {
  // Hiding and then showing again makes the widget appear anew, which readers react to. The name
  // is set while it is hidden so the new text is the one spoken.
  hide();
  setAccessibleName(Text);
  show();
}

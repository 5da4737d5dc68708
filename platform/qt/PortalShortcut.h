// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One shortcut as the desktop portal's GlobalShortcuts takes and gives them,
// a(sa{sv}) on the bus: an id and its properties.

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QList>
#include <QString>
#include <QVariantMap>

struct TPortalShortcut {
  QString Id;
  QVariantMap Properties;
};

Q_DECLARE_METATYPE(TPortalShortcut)

inline QDBusArgument& operator<<(QDBusArgument& Arg, const TPortalShortcut& S) {
  Arg.beginStructure();
  Arg << S.Id << S.Properties;
  Arg.endStructure();
  return Arg;
}

inline const QDBusArgument& operator>>(const QDBusArgument& Arg, TPortalShortcut& S) {
  Arg.beginStructure();
  Arg >> S.Id >> S.Properties;
  Arg.endStructure();
  return Arg;
}

// Makes the shortcut and lists of them known to QtDBus; runs once.
inline void RegisterPortalShortcutTypes() {
  static const bool done = [] {
    qDBusRegisterMetaType<TPortalShortcut>();
    qDBusRegisterMetaType<QList<TPortalShortcut>>();
    return true;
  }();
  (void)done;
}

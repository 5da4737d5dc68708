// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The call-up key through the desktop portal's GlobalShortcuts interface
// (org.freedesktop.portal.GlobalShortcuts over D-Bus), the way Wayland
// desktops offer global keys: a session holding one shortcut, "call-up",
// whose preferred trigger is the key of the settings (the desktop may ask the
// user, or let the user change it). Everything is asynchronous, so the window
// never waits on the portal. Where no portal offers the interface, or the
// user refuses, the key is simply not there, without a message.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <cstdint>

#include "platform/HotKey.h"

// The trigger in the XDG shortcut notation the portal takes: "CTRL+ALT+z".
QString PortalTrigger(uint32_t Modifiers, uint32_t VirtualKey);

class TPortalHotKey final : public QObject, public THotKey {
  Q_OBJECT
 public:
  explicit TPortalHotKey(const QDBusConnection& Bus = QDBusConnection::sessionBus(), QObject* Parent = nullptr);
  ~TPortalHotKey() override;

  // Asks the portal for the key; true when the request went out. The key
  // works once the portal has bound it (IsRegistered).
  bool Register(uint32_t Modifiers, uint32_t VirtualKey) override;
  void Unregister() override;
  bool IsRegistered() const override { return FBound; }

 private slots:
  void SessionCreated(uint Response, const QVariantMap& Results);
  void ShortcutsBound(uint Response, const QVariantMap& Results);
  void Activated(const QDBusMessage& Signal);

 private:
  // The path of the Request object a call made with Token will answer on.
  QString RequestPath(const QString& Token) const;
  // Calls Method of the portal; Slot gets the Response of the request made.
  void CallPortal(const QString& Method, const QList<QVariant>& Arguments, const QString& Token, const char* Slot);
  void StopListening();

  QDBusConnection FBus;
  QString FTrigger;
  QString FSession;  // the session's object path, once created
  QString FRequest;  // the request whose Response is awaited
  const char* FSlot = nullptr;
  uint FGeneration = 0;  // tells requests of a former Register apart
  bool FBound = false;
  bool FListening = false;
};

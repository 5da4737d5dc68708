// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray icon over QSystemTrayIcon: a left press is its Trigger, a right
// press its Context activation; Qt pops the menu up at the cursor itself.
// While a modal window is open Qt hands the icon no input at all; on X11 the
// presses are then taken from the X events, so the icon works whatever is
// open. The icon counts as shown only while a tray holds it: a tray that
// goes away takes the icon with it.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>
#include <QSystemTrayIcon>
#include <cstdint>
#include <memory>

#include "platform/Tray.h"

class QMenu;

class TQtTray final : public QObject, public TTray, private QAbstractNativeEventFilter {
  Q_OBJECT
 public:
  explicit TQtTray(QObject* Parent = nullptr);
  ~TQtTray() override;

  bool Add(const std::string& Tip) override;
  void SetTip(const std::string& Tip) override;
  void Remove() override;
  bool IsShown() const override;
  void SetMenu(const std::vector<TTrayMenuItem>& Items) override;

  // Where the icon sits on the screen (empty when not shown).
  QRect Geometry() const;
  QMenu* Menu() const { return FMenu.get(); }

 public:
  // A press of a mouse button on a window, as the X server reports it.
  struct TPress {
    uint32_t Window = 0, Time = 0, Button = 0;
    QPoint At;  // on the screen
  };

 private:
  void Activated(QSystemTrayIcon::ActivationReason Reason);
  bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

  std::unique_ptr<QMenu> FMenu;
  QSystemTrayIcon* FIcon;
  TPress FLastPress;
};

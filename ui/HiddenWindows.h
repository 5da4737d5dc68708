// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows the progress window hides while it is shown, level by level:
// every begin of a progress bracket opens a level that hides the visible
// windows (or none), and its end shows exactly the windows of that level
// again. A window that went away while hidden, freed or closed, is not
// touched again.

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

class THiddenWindows final : public QObject {
 public:
  // Hides every visible top-level window except the modal ones (hiding one
  // would end its modal run) and Keep, as a new level.
  void HideAll(const QWidget* Keep);
  // A new level that hides nothing.
  void HideNone();
  // Shows the windows of the last level again and closes it; nothing when no
  // level is open.
  void ShowLast();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  bool Holds(const QObject* Window) const;

  std::vector<std::vector<QPointer<QWidget>>> FLevels;
};

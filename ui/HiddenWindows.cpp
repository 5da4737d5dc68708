// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HiddenWindows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

void THiddenWindows::HideAll(const QWidget* Keep) {
  std::vector<QPointer<QWidget>> level;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->isModal() || w == Keep) continue;
    // Told when it is closed while hidden: it must then stay closed.
    w->installEventFilter(this);
    w->hide();
    level.emplace_back(w);
  }
  FLevels.push_back(std::move(level));
}

void THiddenWindows::HideNone() { FLevels.emplace_back(); }

void THiddenWindows::ShowLast() {
  if (FLevels.empty()) return;
  const std::vector<QPointer<QWidget>> level = std::move(FLevels.back());
  FLevels.pop_back();
  // The last one hidden first, as they were stacked.
  for (auto w = level.rbegin(); w != level.rend(); ++w) {
    if (!*w) continue;  // freed or closed meanwhile
    if (!Holds(*w)) (*w)->removeEventFilter(this);
    (*w)->show();
  }
}

bool THiddenWindows::Holds(const QObject* Window) const {
  return std::any_of(FLevels.begin(), FLevels.end(), [Window](const auto& Level) {
    return std::find(Level.begin(), Level.end(), Window) != Level.end();
  });
}

bool THiddenWindows::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Close) {
    for (auto& level : FLevels)
      for (QPointer<QWidget>& w : level)
        if (w == Watched) w.clear();
    Watched->removeEventFilter(this);
  }
  return QObject::eventFilter(Watched, Event);
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Says a short text to screen readers at once, as a notification: a widget of
// one pixel, nothing to see, that appears anew with the text as its name
// (readers speak a notification that appears).

#include <QWidget>

class TAnnouncer final : public QWidget {
  Q_OBJECT
 public:
  explicit TAnnouncer(QWidget* Parent);
  void Announce(const QString& Text);
  // The text said last.
  QString Text() const { return accessibleName(); }
};

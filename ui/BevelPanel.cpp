// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BevelPanel.h"

#include <QMouseEvent>
#include <QPainter>

TBevelPanel::TBevelPanel(const QString& Text, QWidget* Parent) : QFrame(Parent), FText(Text) {
  // With mouse tracking on, mouseMoveEvent, and so MouseMoved, fires with no button held.
  setMouseTracking(true);
  // The background is filled with the palette's Window colour before paintEvent runs, because
  // paintEvent draws only bevels and text.
  setAutoFillBackground(true);
  setMinimumHeight(24);
}

void TBevelPanel::SetBevels(TBevel Outer, TBevel Inner) {
  // Setting the bevels they already have schedules no repaint.
  if (Outer == FOuter && Inner == FInner) return;
  FOuter = Outer;
  FInner = Inner;
  update();
}

namespace {

// One pixel of bevel around R; returns the rectangle inside it.
QRect DrawBevel(QPainter& P, QRect R, TBevel Bevel, const QPalette& Palette) {
  if (Bevel == bvNone) return R;
  const QColor light = Palette.color(QPalette::Light);
  const QColor dark = Palette.color(QPalette::Dark);
  // A raised bevel is light at top and left and dark at bottom and right; a lowered one swaps the
  // two.
  const QColor& topLeft = Bevel == bvRaised ? light : dark;
  const QColor& bottomRight = Bevel == bvRaised ? dark : light;
  P.setPen(topLeft);
  P.drawLine(R.topLeft(), R.topRight());
  P.drawLine(R.topLeft(), R.bottomLeft());
  P.setPen(bottomRight);
  P.drawLine(R.bottomLeft(), R.bottomRight());
  P.drawLine(R.topRight(), R.bottomRight());
  // Each bevel shrinks the area by one pixel on every side. The inner bevel thus nests inside the
  // outer: 100 × 24 becomes 98 × 22, then 96 × 20 for the text.
  return R.adjusted(1, 1, -1, -1);
}

}  // namespace

void TBevelPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  // The outer bevel goes first, and the inner one is drawn inside what it leaves; bvNone for
  // either leaves the rectangle as it was.
  r = DrawBevel(p, r, FOuter, palette());
  r = DrawBevel(p, r, FInner, palette());
  p.setPen(palette().color(QPalette::WindowText));
  p.setFont(font());
  p.drawText(r, Qt::AlignCenter, FText);
}

void TBevelPanel::mousePressEvent(QMouseEvent* Event) {
  QFrame::mousePressEvent(Event);
  // MouseDown follows the base handling and fires only for the left button.
  if (Event->button() == Qt::LeftButton) emit MouseDown();
}

void TBevelPanel::mouseMoveEvent(QMouseEvent* Event) {
  QFrame::mouseMoveEvent(Event);
  emit MouseMoved();
}

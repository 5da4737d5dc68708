// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "ui/PanelAccessible.h"
#include "ui/WinColors.h"

TPanel::TPanel(QWidget* Parent) : QLabel(Parent) {
  // Registers the accessibility factory before the panel can be queried; the call does its work
  // only the first time.
  InstallPanelAccessible();
  setAlignment(Qt::AlignCenter);
  setWordWrap(false);
  // Plain text keeps any markup in a shown string as typed instead of rendering it.
  setTextFormat(Qt::PlainText);
  // Long texts are clipped, never allowed to widen the window.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  setMinimumSize(0, 0);
  setAutoFillBackground(true);
  setLineWidth(1);
  SetOuterBevel(obRaised);
}

void TPanel::SetOuterBevel(TOuterBevel Bevel) {
  FBevel = Bevel;
  setFrameStyle(QFrame::Panel | (Bevel == obRaised ? QFrame::Raised : QFrame::Sunken));
}

void TPanel::SetColors(const QColor& Font, const QColor& Background) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Font);
  p.setColor(QPalette::Window, Background);
  setPalette(p);
  // Turned on again so the new Window colour is painted even if something switched auto-fill off.
  setAutoFillBackground(true);
}

void TPanel::SetColorValues(uint32_t Font, uint32_t Background) {
  const TColorPair c = WinColorPair(Font, Background);
  SetColors(c.Text, c.Background);
}

// Reads the Active group because paintEvent draws with it, so the colour reported is the one
// shown, even while disabled.
QColor TPanel::FontColor() const { return palette().color(QPalette::Active, QPalette::WindowText); }
QColor TPanel::Background() const { return palette().color(QPalette::Active, QPalette::Window); }

// Both indent sides come off the contents width, and QLabel's default indent of -1 counts as 0.
// Example: contents 120 wide with indent 6 gives 108; the result never goes below 0.
int TPanel::TextRoom() const { return std::max(0, contentsRect().width() - 2 * std::max(0, indent())); }

void TPanel::SetAccess(QAccessible::Role Role, std::function<TPanelAccess()> Access) {
  FRole = Role;
  FAccess = std::move(Access);
}

void TPanel::Press() {
  if (isEnabled()) emit Clicked();
}

QString TPanel::ShownText() const { return fontMetrics().elidedText(text(), Qt::ElideRight, TextRoom()); }

bool TPanel::event(QEvent* Event) {
  // A tooltip set on the panel takes over; otherwise the panel shows its whole text over its rect
  // only while elided, and returns true so QLabel adds nothing.
  if (Event->type() != QEvent::ToolTip || !toolTip().isEmpty()) return QLabel::event(Event);
  const auto* help = static_cast<QHelpEvent*>(Event);
  if (Elided())
    QToolTip::showText(help->globalPos(), text(), this, rect());
  else
    QToolTip::hideText();
  return true;
}

void TPanel::mouseReleaseEvent(QMouseEvent* Event) {
  QLabel::mouseReleaseEvent(Event);
  // Clicked fires only for a left-button release inside the panel, so pressing and then dragging
  // out cancels the click.
  if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) emit Clicked();
}

void TPanel::mouseMoveEvent(QMouseEvent* Event) {
  QLabel::mouseMoveEvent(Event);
  emit MouseMoved();
}

void TPanel::focusInEvent(QFocusEvent* Event) {
  QLabel::focusInEvent(Event);
  emit Entered();
}

void TPanel::focusOutEvent(QFocusEvent* Event) {
  QLabel::focusOutEvent(Event);
  emit Exited();
}

// Replaces QLabel's painting entirely: the frame, then the text in the same indented rect TextRoom
// measures, so the elision matches what is drawn.
void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  // The style would grey a disabled panel's text; a chosen variant keeps its colours.
  painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
  painter.setFont(font());
  const int indent = std::max(0, this->indent());
  painter.drawText(contentsRect().adjusted(indent, 0, -indent, 0), int(alignment()), ShownText());
}

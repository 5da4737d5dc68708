// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A captioned panel of the main window (question, answer and status panels):
// one line of centred text inside an outer bevel, drawn in the colours its
// palette holds in every colour group, so a disabled panel keeps its look.
// A text wider than the panel ends in "…" and its whole text is the tooltip.
// Reports clicks, focus changes and mouse moves for the window to act on.
// Screen readers see its whole text, the role and the state the window
// gives it (TPanelAccessible), and may press it as a click does.

#include <QAccessible>
#include <QLabel>
#include <cstdint>
#include <functional>

// What a screen reader is told of a panel beside its text and enabled state.
struct TPanelAccess {
  QString Description;
  QString Key;  // the key that does what a click does
  bool Checkable = false;
  bool Checked = false;
};

class TPanel : public QLabel {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* Parent = nullptr);

  enum TOuterBevel { obRaised, obLowered };
  void SetOuterBevel(TOuterBevel Bevel);
  TOuterBevel OuterBevel() const { return FBevel; }

  // Font colour and background only; the font stays.
  void SetColors(const QColor& FontColor, const QColor& Background);
  // The same from stored colour values, resolved together so they read.
  void SetColorValues(uint32_t FontColor, uint32_t Background);
  QColor FontColor() const;
  QColor Background() const;
  // The width the text is drawn in: inside the frame and the indent.
  int TextRoom() const;
  // The text as drawn: elided at the end when it does not fit.
  QString ShownText() const;
  bool Elided() const { return ShownText() != text(); }

  // The role for screen readers and what the panel says beside its text,
  // asked whenever a reader looks; by default it is plain text.
  void SetAccess(QAccessible::Role Role, std::function<TPanelAccess()> Access);
  QAccessible::Role AccessRole() const { return FRole; }
  TPanelAccess Access() const { return FAccess ? FAccess() : TPanelAccess{}; }
  // What a click does, for a screen reader's press: nothing while disabled.
  void Press();

 signals:
  void Clicked();
  void Entered();  // took the keyboard focus
  void Exited();   // lost it
  void MouseMoved();

 protected:
  bool event(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

 private:
  TOuterBevel FBevel = obRaised;
  QAccessible::Role FRole = QAccessible::StaticText;
  std::function<TPanelAccess()> FAccess;
};

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct TButtonMap {
  TDialogButton Button;
  QMessageBox::StandardButton Qt;
};
// The order matters, because the first entry that Buttons holds becomes the default button:
// Yes|No|Cancel defaults to Yes, and Ok|Cancel defaults to OK.
constexpr TButtonMap ButtonMap[] = {{dbYes, QMessageBox::Yes},
                                    {dbAll, QMessageBox::YesToAll},
                                    {dbNo, QMessageBox::No},
                                    {dbOk, QMessageBox::Ok},
                                    {dbCancel, QMessageBox::Cancel}};

QMessageBox::Icon IconOf(TDialogKind Kind) {
  switch (Kind) {
    case dkInformation: return QMessageBox::Information;
    case dkWarning: return QMessageBox::Warning;
    case dkError: return QMessageBox::Critical;
    case dkConfirmation: return QMessageBox::Question;
    case dkPlain: break;
  }
  return QMessageBox::NoIcon;
}

// A plain box carries the program's display name as its caption.
QString CaptionOf(TDialogKind Kind) {
  switch (Kind) {
    case dkInformation: return "Information";
    case dkWarning: return "Warning";
    case dkError: return "Error";
    case dkConfirmation: return "Confirmation";
    case dkPlain: break;
  }
  return QGuiApplication::applicationDisplayName();
}

QMessageBox::StandardButton ToQt(TDialogButton b) {
  for (const auto& m : ButtonMap)
    if (m.Button == b) return m.Qt;
  // A button not in the map gives no Qt button, and setEscapeButton then receives no button.
  return QMessageBox::NoButton;
}

}  // namespace

TDialogButton TMessageBoxPrompt::Ask(const std::string& Text, TDialogKind Kind, unsigned Buttons) {
  // Buttons without any known bit fall back to OK, so the box always offers a button.
  if (!(Buttons & (dbOk | dbCancel | dbYes | dbNo | dbAll))) Buttons = dbOk;
  QString text = QString::fromStdString(Text);
  // This turns CR LF line breaks into LF, since a label breaks lines at LF.
  text.replace("\r\n", "\n");  // the texts keep their CR LF line breaks; a label breaks at LF
  // The box is parented to the active window so that it opens over it. Its buttons are set below.
  QMessageBox box(IconOf(Kind), CaptionOf(Kind), text, QMessageBox::NoButton, QApplication::activeWindow());
  QMessageBox::StandardButtons qtButtons;
  for (const auto& m : ButtonMap)
    if (Buttons & m.Button) qtButtons |= m.Qt;
  box.setStandardButtons(qtButtons);
  const TDialogButton safe = SafeAnswer(Buttons);
  // Escape gives the safe answer: Yes|No gives No, and Ok|Cancel gives Cancel.
  box.setEscapeButton(ToQt(safe));
  for (const auto& m : ButtonMap)
    if (Buttons & m.Button) {
      box.setDefaultButton(m.Qt);
      break;
    }
  box.exec();
  // A close that matches no offered button falls through to the safe answer below, as TPrompt::Ask
  // promises.
  const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
  for (const auto& m : ButtonMap)
    if (m.Qt == clicked && (Buttons & m.Button)) return m.Button;
  return safe;
}

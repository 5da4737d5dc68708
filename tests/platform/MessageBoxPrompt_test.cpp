// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/MessageBoxPrompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/QtFileDialog.h"

namespace {

struct TBoxAnswer {
  QString Text, Title;
  QMessageBox::StandardButtons Buttons;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

TEST(MessageBoxPrompt, ButtonsKindsAndAnswers) {
  TMessageBoxPrompt prompt;
  TBoxAnswer seen;
  // Answers the next box from inside its event loop.
  auto press = [&seen](QMessageBox::StandardButton b) {
    // A zero-delay single shot fires only once an event loop is running. Here that is the modal
    // loop Ask or Message opens, so the box already exists when the lambda runs. Each press
    // answers exactly one box.
    QTimer::singleShot(0, [&seen, b] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seen = {box->text(), box->windowTitle(), box->standardButtons(), box->icon()};
      // NoButton stands for pressing Escape rather than clicking a button, to see which answer a
      // dismissed box gives.
      if (b == QMessageBox::NoButton)
        QTest::keyClick(box, Qt::Key_Escape);
      else
        box->button(b)->click();
    });
  };

  press(QMessageBox::No);
  // The \r\n in the text comes out as \n. dbYes | dbNo becomes Qt's Yes | No, and the confirmation
  // kind shows the Question icon.
  EXPECT_EQ(prompt.Ask("Line one. \r\nLine two", dkConfirmation, dbYes | dbNo), dbNo);
  EXPECT_EQ(seen.Text, "Line one. \nLine two");
  EXPECT_EQ(seen.Title, "Confirmation");
  EXPECT_EQ(seen.Buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(seen.Icon, QMessageBox::Question);

  // YesToAll is the Qt button that gives the dbAll answer.
  press(QMessageBox::YesToAll);
  EXPECT_EQ(prompt.Ask("?", dkWarning, dbYes | dbNo | dbAll | dbCancel), dbAll);
  EXPECT_EQ(seen.Icon, QMessageBox::Warning);

  press(QMessageBox::NoButton);  // Esc gives the safe answer
  // With Cancel among the buttons, Escape yields dbCancel. The error kind shows the Critical icon.
  EXPECT_EQ(prompt.Ask("?", dkError, dbYes | dbNo | dbCancel), dbCancel);
  EXPECT_EQ(seen.Icon, QMessageBox::Critical);

  press(QMessageBox::Ok);
  // Message shows a box with only Ok and no icon.
  prompt.Message("Done");
  EXPECT_EQ(seen.Buttons, QMessageBox::Ok);
  EXPECT_EQ(seen.Icon, QMessageBox::NoIcon);
}

TEST(QtFileDialog, FiltersBecomeQtNameFilters) {
  // Each "name|pattern" pair becomes "name (pattern)". "*.*" turns into "*", and a ';' between
  // patterns becomes a space, so "*.png;*.bmp" gives "(*.png *.bmp)".
  EXPECT_EQ(TQtFileDialog::NameFilters("Dictionary files|*.lxd|Any file|*.*"),
            (QStringList{"Dictionary files (*.lxd)", "Any file (*)"}));
  EXPECT_EQ(TQtFileDialog::NameFilters("Pictures|*.png;*.bmp"), QStringList{"Pictures (*.png *.bmp)"});
  EXPECT_TRUE(TQtFileDialog::NameFilters("").isEmpty());
}

}  // namespace

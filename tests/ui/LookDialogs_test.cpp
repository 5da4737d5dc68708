// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LookDialogs.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// One face to test: a family name plus its bold and italic flags; FontOf always builds it at 10
// points, which the Ok test checks comes back unchanged.
struct TFontCase {
  const char* Family;
  bool Bold, Italic;
};

// Faces as the settings hold them: the stored default (a stand-in draws
// it) and a face the machine has.
const TFontCase FontCases[] = {{"MS Sans Serif", false, false}, {"MS Sans Serif", true, false},
                               {"MS Sans Serif", false, true},  {"MS Sans Serif", true, true},
                               {"DejaVu Sans", false, false},   {"DejaVu Sans", true, true}};

QFont FontOf(const TFontCase& C) {
  QFont f(C.Family, 10);
  f.setBold(C.Bold);
  f.setItalic(C.Italic);
  return f;
}

// For each face the chooser must open on that face's own bold and italic, and pressing Ok without
// touching anything must hand back the same family, style, 10-point size and the colour it was
// given.
TEST(FontChooser, StartsOnTheFontsOwnStyleAndOkWithoutAChangeKeepsIt) {
  for (const TFontCase& c : FontCases) {
    SCOPED_TRACE(std::string(c.Family) + (c.Bold ? " bold" : "") + (c.Italic ? " italic" : ""));
    const QFont font = FontOf(c);
    TFontChooser box(nullptr, font, Qt::red);
    EXPECT_EQ(box.Fonts->currentFont().italic(), c.Italic);
    EXPECT_EQ(box.Fonts->currentFont().bold(), c.Bold);
    box.show();
    // The click goes to the button box's Ok button, so the dialog's own accept path runs and sets
    // result().
    QTest::mouseClick(box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    ASSERT_EQ(box.result(), QDialog::Accepted);
    const QFont chosen = box.ChosenFont();
    EXPECT_EQ(chosen.family(), font.family());
    EXPECT_EQ(chosen.italic(), c.Italic);
    EXPECT_EQ(chosen.bold(), c.Bold);
    EXPECT_EQ(chosen.pointSize(), 10);
    EXPECT_EQ(box.ChosenColor(), QColor(Qt::red));
  }
}

// Escape pressed inside the family list, a child of the chooser's font widget, must still reject
// the whole dialog and hide it.
TEST(FontChooser, EscapeAnywhereInItCancels) {
  TFontChooser box(nullptr, FontOf(FontCases[0]), Qt::black);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QListView* families = box.Fonts->findChild<QListView*>();
  ASSERT_NE(families, nullptr);
  families->setFocus();
  QTest::keyClick(families, Qt::Key_Escape);
  EXPECT_EQ(box.result(), QDialog::Rejected);
  EXPECT_FALSE(box.isVisible());
}

}  // namespace

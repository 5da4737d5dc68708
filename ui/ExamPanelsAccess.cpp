// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExamPanelsAccess.h"

#include "exam/ExamKeys.h"
#include "exam/VariantMarks.h"

TPanelAccess VariantAccess(const TExamQuestion& Card, int Index) {
  const TVariantMark mark = VariantMark(Card, Index);
  TPanelAccess a;
  a.Description = QString::fromStdString(VariantMarkText(mark));
  // A zero key from VariantKey leaves Key empty.
  if (const char key = VariantKey(Index)) a.Key = QString(QChar(key));
  a.Checkable = true;
  // Checked only for vmWrong and vmRight; a variant with any other mark is checkable but
  // unchecked.
  a.Checked = mark == vmWrong || mark == vmRight;
  return a;
}

TPanelAccess QuestionAccess(const TExamQuestion& Card) {
  TPanelAccess a;
  a.Description = QString::fromStdString(QuestionMarkText(Card));
  a.Key = QStringLiteral("H");
  return a;
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers learn of the examination through Qt's accessibility
// interface: the question and variant panels' text, role and state, a press
// that acts as a click, and the result of each choice said at once.
#include <QAccessible>

#include "FormMainFixture.h"
#include "ui/Announcer.h"

namespace {

QAccessibleInterface* Access(QObject* O) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(O);
  EXPECT_NE(a, nullptr);
  return a;
}

std::string Said(QObject* O, QAccessible::Text Kind) { return Access(O)->text(Kind).toStdString(); }

void PressFor(QObject* O) { Access(O)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }

TEST_F(FormMainTest, PanelsTellTheirTextRoleAndState) {
  Settings.CurAnswersCount = 10;
  TFormMain& w = MakeShown();
  QAccessibleInterface* q = Access(w.QuestionPanel());
  EXPECT_EQ(q->role(), QAccessible::StaticText);
  EXPECT_EQ(q->text(QAccessible::Name).toStdString(), w.Card().Question);
  EXPECT_EQ(Said(w.QuestionPanel(), QAccessible::Description), "Question, H takes a hint");
  EXPECT_EQ(Said(w.QuestionPanel(), QAccessible::Accelerator), "H");
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    QAccessibleInterface* a = Access(w.AnswerPanel(i));
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), w.Card().Variants[static_cast<size_t>(i)].Text);
    EXPECT_EQ(a->text(QAccessible::Description), QString());
    EXPECT_EQ(a->text(QAccessible::Accelerator), QString(QChar(i == 9 ? '0' : '1' + i)));
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);
    EXPECT_FALSE(a->state().disabled);
    EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(a->parent()->object(), w.AnswersFrame());
  }
  // Chosen and wrong: checked, disabled, said.
  const int wrong = Wrong();
  Click(wrong);
  QAccessibleInterface* a = Access(w.AnswerPanel(wrong));
  EXPECT_TRUE(a->state().checked);
  EXPECT_TRUE(a->state().disabled);
  EXPECT_EQ(a->text(QAccessible::Description), "Wrong answer");
  FinishEffect();
  // Hinted: the right variant says so, and so does the question.
  const int correct = Correct();
  ClickQuestion();
  EXPECT_EQ(Said(w.AnswerPanel(correct), QAccessible::Description), "Hint: the right answer");
  EXPECT_FALSE(Access(w.AnswerPanel(correct))->state().checked);
  EXPECT_EQ(Said(w.QuestionPanel(), QAccessible::Description), "Question, hint taken");
  FinishEffect();
  // Chosen and right.
  const int right = Correct();
  Click(right);
  EXPECT_EQ(Said(w.AnswerPanel(right), QAccessible::Description), "Right answer");
  EXPECT_TRUE(Access(w.AnswerPanel(right))->state().checked);
  FinishEffect();
  EXPECT_EQ(Said(w.AnswerPanel(right), QAccessible::Description), "");
}

TEST_F(FormMainTest, AnElidedPanelStillTellsItsWholeText) {
  Settings.CurSizeX = 237;
  TFormMain& w = MakeShown();
  const QString whole = "a very long question " + QString(200, QChar('x'));
  w.QuestionPanel()->setText(whole);
  ASSERT_TRUE(w.QuestionPanel()->Elided());
  EXPECT_EQ(Access(w.QuestionPanel())->text(QAccessible::Name), whole);
}

TEST_F(FormMainTest, TheResultOfEachChoiceIsSaidAtOnce) {
  TFormMain& w = MakeShown();
  TAnnouncer* said = w.Announcer();
  QAccessibleInterface* n = Access(said);
  EXPECT_EQ(n->role(), QAccessible::Notification);
  EXPECT_EQ(said->focusPolicy(), Qt::NoFocus);
  const int wrong = Wrong();
  const std::string wrongText = w.Card().Variants[static_cast<size_t>(wrong)].Text;
  Click(wrong);
  EXPECT_TRUE(said->isVisible());
  EXPECT_FALSE(n->state().invisible);
  EXPECT_EQ(n->text(QAccessible::Name).toStdString(), "Wrong: " + wrongText);
  FinishEffect();
  const int correct = Correct();
  const std::string rightText = w.Card().Variants[static_cast<size_t>(correct)].Text;
  ClickQuestion();
  EXPECT_EQ(said->Text().toStdString(), "Hint: " + rightText);
  FinishEffect();
  const std::string next = w.Card().Variants[static_cast<size_t>(Correct())].Text;
  Click(Correct());
  EXPECT_EQ(said->Text().toStdString(), "Right: " + next);
}

TEST_F(FormMainTest, AScreenReadersPressActsAsAClick) {
  TFormMain& w = MakeShown();
  const int wrong = Wrong();
  PressFor(w.AnswerPanel(wrong));
  EXPECT_TRUE(w.Busy());
  EXPECT_EQ(w.Counters().Attempts, 1);
  FinishEffect();
  PressFor(w.AnswerPanel(wrong));  // disabled now, as for a click
  EXPECT_FALSE(w.Busy());
  EXPECT_EQ(w.Counters().Attempts, 1);
  PressFor(w.QuestionPanel());
  EXPECT_EQ(w.Counters().Hints, 1);
  FinishEffect();
  PressFor(w.AnswerPanel(Correct()));
  EXPECT_EQ(w.Counters().Left, Settings.MaxQCount - 1);
}

}  // namespace

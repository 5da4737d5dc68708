// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers learn of the examination through Qt's accessibility
// interface: the question and variant panels' text, role and state, a press
// that acts as a click, and the result of each choice said at once.
#include <QAccessible>

#include "FormMainFixture.h"
#include "ui/Announcer.h"

namespace {

// Records a failure when Qt has no interface for the object but still returns the result, so the
// failing lookup is named in the report.
QAccessibleInterface* Access(QObject* O) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(O);
  EXPECT_NE(a, nullptr);
  return a;
}

// Converts to std::string so the result compares directly with the card's std::string fields.
std::string Said(QObject* O, QAccessible::Text Kind) { return Access(O)->text(Kind).toStdString(); }

// Goes through the accessibility action interface, the way a screen reader acts, rather than
// sending a mouse event.
void PressFor(QObject* O) { Access(O)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }

TEST_F(FormMainTest, PanelsTellTheirTextRoleAndState) {
  // Ten variants, so the checks reach the tenth panel, whose key is 0.
  Settings.CurAnswersCount = 10;
  MakeShown();
  QAccessibleInterface* q = Access(QuestionPanel());
  EXPECT_EQ(q->role(), QAccessible::StaticText);
  EXPECT_EQ(q->text(QAccessible::Name).toStdString(), Exam().Card().Question);
  EXPECT_EQ(Said(QuestionPanel(), QAccessible::Description), "Question, H takes a hint");
  EXPECT_EQ(Said(QuestionPanel(), QAccessible::Accelerator), "H");
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    QAccessibleInterface* a = Access(AnswerPanel(i));
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), Exam().Card().Variants[static_cast<size_t>(i)].Text);
    EXPECT_EQ(a->text(QAccessible::Description), QString());
    // Panels 0 to 8 get the keys '1' to '9' and panel 9 gets '0'; for example, i = 2 gives '3'.
    EXPECT_EQ(a->text(QAccessible::Accelerator), QString(QChar(i == 9 ? '0' : '1' + i)));
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);
    EXPECT_FALSE(a->state().disabled);
    EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(a->parent()->object(), AnswersFrame());
  }
  // Chosen and wrong: checked, disabled, said.
  const int wrong = Wrong();
  // These checks run while the blink is still going, before FinishEffect.
  Click(wrong);
  QAccessibleInterface* a = Access(AnswerPanel(wrong));
  EXPECT_TRUE(a->state().checked);
  EXPECT_TRUE(a->state().disabled);
  EXPECT_EQ(a->text(QAccessible::Description), "Wrong answer");
  // The effect must end first, because a click on the question during a blink is dropped.
  FinishEffect();
  // Hinted: the right variant says so, and so does the question.
  const int correct = Correct();
  ClickQuestion();
  EXPECT_EQ(Said(AnswerPanel(correct), QAccessible::Description), "Hint: the right answer");
  EXPECT_FALSE(Access(AnswerPanel(correct))->state().checked);
  EXPECT_EQ(Said(QuestionPanel(), QAccessible::Description), "Question, hint taken");
  FinishEffect();
  // Chosen and right.
  const int right = Correct();
  Click(right);
  EXPECT_EQ(Said(AnswerPanel(right), QAccessible::Description), "Right answer");
  EXPECT_TRUE(Access(AnswerPanel(right))->state().checked);
  FinishEffect();
  // Once the right answer's blink ends, the description is cleared.
  EXPECT_EQ(Said(AnswerPanel(right), QAccessible::Description), "");
}

TEST_F(FormMainTest, AnElidedPanelStillTellsItsWholeText) {
  // A narrow window, so that the 200-character question must be elided.
  Settings.CurSizeX = 237;
  MakeShown();
  const QString whole = "a very long question " + QString(200, QChar('x'));
  QuestionPanel()->setText(whole);
  // This is an assert, because if the text fitted, the Name check below would prove nothing.
  ASSERT_TRUE(QuestionPanel()->Elided());
  EXPECT_EQ(Access(QuestionPanel())->text(QAccessible::Name), whole);
}

TEST_F(FormMainTest, TheResultOfEachChoiceIsSaidAtOnce) {
  MakeShown();
  TAnnouncer* said = Window->findChild<TAnnouncer*>();
  QAccessibleInterface* n = Access(said);
  EXPECT_EQ(n->role(), QAccessible::Notification);
  // The announcer must never take the keyboard focus away from the panels it reports on.
  EXPECT_EQ(said->focusPolicy(), Qt::NoFocus);
  const int wrong = Wrong();
  // The variant's text is read before the click, because the announcement is "Wrong: " followed by
  // that text.
  const std::string wrongText = Exam().Card().Variants[static_cast<size_t>(wrong)].Text;
  Click(wrong);
  EXPECT_TRUE(said->isVisible());
  EXPECT_FALSE(n->state().invisible);
  EXPECT_EQ(n->text(QAccessible::Name).toStdString(), "Wrong: " + wrongText);
  FinishEffect();
  const int correct = Correct();
  const std::string rightText = Exam().Card().Variants[static_cast<size_t>(correct)].Text;
  ClickQuestion();
  EXPECT_EQ(said->Text().toStdString(), "Hint: " + rightText);
  FinishEffect();
  // The new card's right text is read before the click that answers it.
  const std::string next = Exam().Card().Variants[static_cast<size_t>(Correct())].Text;
  Click(Correct());
  EXPECT_EQ(said->Text().toStdString(), "Right: " + next);
}

TEST_F(FormMainTest, AScreenReadersPressActsAsAClick) {
  MakeShown();
  const int wrong = Wrong();
  PressFor(AnswerPanel(wrong));
  // A press counts an attempt and starts the blink, just as a click does.
  EXPECT_TRUE(Busy());
  EXPECT_EQ(Exam().Counters().Attempts, 1);
  FinishEffect();
  PressFor(AnswerPanel(wrong));  // disabled now, as for a click
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Exam().Counters().Attempts, 1);
  // A press on the question takes a hint, as a click on it does.
  PressFor(QuestionPanel());
  EXPECT_EQ(Exam().Counters().Hints, 1);
  FinishEffect();
  PressFor(AnswerPanel(Correct()));
  // One right answer lowers Left from the fixture's MaxQCount of 10 to 9.
  EXPECT_EQ(Exam().Counters().Left, Settings.MaxQCount - 1);
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NewQuestion.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include "DictWindowsFixture.h"
#include "ui/ViewDict.h"
#include "ui/WinColors.h"

namespace {

// Each test starts from a shown, active editor on cat, cow and dog plus 16 numbered questions, 19
// in all, with the focus in the question field so typed keys land there.
class NewQuestionTest : public DictWindowsTest {
 protected:
  void SetUp() override {
    DictWindowsTest::SetUp();
    std::vector<TFixtureQuestion> q = {{"cat", "Katze", "animal"}, {"cow", "Kuh", "farm"}, {"dog", "Hund", "pet"}};
    auto more = Numbered(16);  // a usable dictionary
    q.insert(q.end(), more.begin(), more.end());
    Dict = OpenDict(q);
    Form = std::make_unique<TFormNewQuestion>(nullptr, *Dict);
    Form->show();
    Form->activateWindow();
    // The focus set on the next line only takes effect in an active window, and the key tests
    // depend on it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Form->edQ->setFocus();
  }

  void Type(const char* Text) { QTest::keyClicks(Form->edQ, Text); }
  // A known question is drawn in green (0, 128, 0); the check reads the field's palette, so it
  // tests what the user sees.
  bool Green() const { return Form->edQ->palette().color(QPalette::Text) == QColor(0, 128, 0); }
  // Looks a question up by its text and returns its details; a miss is recorded as a failure but
  // still returns a default-built info.
  TQuestionInfo Info(const std::string& Q) const {
    int32_t p = -1;
    TQuestionInfo info;
    EXPECT_TRUE(Dict->FindQuestion(Q, p)) << Q;
    Dict->GetQuestionInfo(p, info);
    return info;
  }
  // The look of a question the dictionary does not hold: the text colour goes back to the WinColor
  // value, the main button reads Apply, Delete is off, and count and status read 0 and New.
  void ExpectUnknown() {
    EXPECT_FALSE(Green());
    EXPECT_EQ(Form->edQ->palette().color(QPalette::Text), WinColor(0x80000008u));
    EXPECT_EQ(Form->btAdd->text(), "Apply");
    EXPECT_FALSE(Form->btDelete->isEnabled());
    EXPECT_EQ(Form->lbShowCount->text(), "0");
    EXPECT_EQ(Form->lbStatus->text(), "New");
  }

  TFakePrompt Prompts;
  std::unique_ptr<TSmartDict> Dict;
  std::unique_ptr<TFormNewQuestion> Form;
};

TEST_F(NewQuestionTest, OpensEmpty) {
  EXPECT_EQ(Form->windowTitle(), "Edit Questions");
  EXPECT_TRUE(Form->edQ->text().isEmpty());
  EXPECT_TRUE(Form->edA->text().isEmpty());
  ExpectUnknown();
  EXPECT_FALSE(Form->btAdd->isEnabled());
  // 19 is the three animals plus the 16 numbered questions.
  EXPECT_EQ(Form->lbDictQCount->text(), "19");
  EXPECT_EQ(Form->edQ->toolTip(), "Press Ctrl+Space to select");
}

// Typing c fills in the first question that starts with it, cat, and selects the added tail "at",
// so the next letter typed overwrites that tail.
TEST_F(NewQuestionTest, TypingCompletesWithTheTailSelected) {
  Type("c");
  EXPECT_EQ(Form->edQ->text(), "cat");
  EXPECT_EQ(Form->edQ->selectedText(), "at");
  Type("a");
  EXPECT_EQ(Form->edQ->text(), "cat");
  EXPECT_EQ(Form->edQ->selectedText(), "t");
  EXPECT_EQ(Form->edA->text(), "Katze");
  EXPECT_EQ(Form->edC->text(), "animal");
  EXPECT_TRUE(Green());
  EXPECT_EQ(Form->btAdd->text(), "Update");
  EXPECT_TRUE(Form->btAdd->isEnabled());
  EXPECT_TRUE(Form->btDelete->isEnabled());
  Type("o");  // replaces the selected tail; nothing starts with "cao"
  EXPECT_EQ(Form->edQ->text(), "cao");
  ExpectUnknown();
  // The answer of the last match stays in its field once the question becomes unknown.
  EXPECT_EQ(Form->edA->text(), "Katze");
}

TEST_F(NewQuestionTest, ACompletedLongAnswerAndCommentShowTheirStart) {
  const std::string answer(200, 'A'), comment = "c" + std::string(200, 'C');
  Dict->AddOrUpdateQuestion("zebra", answer, comment);
  Type("ze");
  ASSERT_EQ(Form->edA->text().toStdString(), answer);
  ASSERT_EQ(Form->edC->text().toStdString(), comment);
  // Both fields must show the start of their long text after being filled, so the cursor position
  // 0 is checked as well as the text.
  for (QLineEdit* e : {Form->edA, Form->edC}) EXPECT_EQ(e->cursorPosition(), 0) << e->objectName().toStdString();
}

TEST_F(NewQuestionTest, EditorAndViewerOpenInTheMiddleOfTheScreen) {
  // An owner in a corner: the dialogs open on the desktop's middle, not on it.
  QWidget owner;
  owner.setGeometry(10, 10, 200, 100);
  owner.show();
  const QPoint middle = owner.screen()->availableGeometry().center();
  TFormNewQuestion editor(&owner, *Dict);
  std::unique_ptr<TFormViewDict> viewer = TFormViewDict::Create(&owner, "", *Dict);
  ASSERT_TRUE(viewer);
  for (QDialog* d : {static_cast<QDialog*>(&editor), static_cast<QDialog*>(viewer.get())}) {
    SCOPED_TRACE(d->objectName().toStdString());
    d->show();
    // Within the frame's margins, which are not known before the window shows.
    EXPECT_LE((d->geometry().center() - middle).manhattanLength(), 4);
    d->hide();
  }
}

// After Backspace or Delete removes the selected tail the field keeps "co" without completing to
// cow again; only typing a letter completes, as the final o shows.
TEST_F(NewQuestionTest, BackspaceAndDeleteDoNotCompleteAgain) {
  for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
    SCOPED_TRACE(key);
    Form->edQ->clear();
    Type("co");
    EXPECT_EQ(Form->edQ->text(), "cow");
    EXPECT_EQ(Form->edQ->selectedText(), "w");
    QTest::keyClick(Form->edQ, key);
    EXPECT_EQ(Form->edQ->text(), "co");
    ExpectUnknown();
    QTest::keyClick(Form->edQ, Qt::Key_Backspace);
    EXPECT_EQ(Form->edQ->text(), "c");
    Type("o");  // typing on completes again
    EXPECT_EQ(Form->edQ->text(), "cow");
  }
}

// Apply stays disabled until the answer field has text; once added, the same question text is
// known, so the field turns green and the button reads Update.
TEST_F(NewQuestionTest, ApplyNeedsAnAnswerAndAddsTheQuestion) {
  Type("zebra");
  EXPECT_EQ(Form->edQ->text(), "zebra");
  ExpectUnknown();
  EXPECT_FALSE(Form->btAdd->isEnabled());
  QTest::keyClicks(Form->edA, "Zebra");
  EXPECT_TRUE(Form->btAdd->isEnabled());
  QTest::keyClicks(Form->edC, "stripes");
  QTest::mouseClick(Form->btAdd, Qt::LeftButton);
  EXPECT_EQ(Prompts.Texts(), std::vector<std::string>{"New question successfully added"});
  const TQuestionInfo added = Info("zebra");
  EXPECT_EQ(added.Answer, "Zebra");
  EXPECT_EQ(added.Comment, "stripes");
  EXPECT_EQ(Form->lbDictQCount->text(), "20");
  EXPECT_TRUE(Green());
  EXPECT_EQ(Form->btAdd->text(), "Update");
}

// The count stays 19 because an update replaces the answer in place; the comment, left untouched,
// keeps "pet".
TEST_F(NewQuestionTest, UpdateReplacesTheAnswer) {
  Type("dog");
  EXPECT_EQ(Form->btAdd->text(), "Update");
  Form->edA->setText("Köter");
  QTest::mouseClick(Form->btAdd, Qt::LeftButton);
  EXPECT_EQ(Prompts.Texts(), std::vector<std::string>{"Question was sucessfully updated"});
  EXPECT_EQ(Info("dog").Answer, "Köter");
  EXPECT_EQ(Info("dog").Comment, "pet");
  EXPECT_EQ(Form->lbDictQCount->text(), "19");
}

// The first round answers Cancel, so nothing changes; Shown is cleared before the second round,
// which answers Yes, so Texts then holds the question and the removal message.
TEST_F(NewQuestionTest, DeleteAsksFirst) {
  Type("dog");
  Prompts.Answers = {dbCancel};
  QTest::mouseClick(Form->btDelete, Qt::LeftButton);
  EXPECT_EQ(Prompts.Texts(), std::vector<std::string>{"Remove the question \"dog\"?"});
  EXPECT_TRUE(Green());
  EXPECT_EQ(Form->lbDictQCount->text(), "19");

  Prompts.Shown.clear();
  Prompts.Answers = {dbYes};
  QTest::mouseClick(Form->btDelete, Qt::LeftButton);
  EXPECT_EQ(Prompts.Texts(),
            (std::vector<std::string>{"Remove the question \"dog\"?", "Question was sucesfully removed"}));
  int32_t p = 0;
  EXPECT_FALSE(Dict->FindQuestion("dog", p));
  ExpectUnknown();
  EXPECT_EQ(Form->lbDictQCount->text(), "18");
  EXPECT_EQ(Form->edQ->text(), "dog");
}

// Two wrong answers make cow Learning now with a show count of 2; after SetNTK(1) one right answer
// makes cat Already learned; dog, never asked, stays New.
TEST_F(NewQuestionTest, ShowsCountAndLearningState) {
  Dict->RecordWrong("cow");
  Dict->RecordWrong("cow");
  Dict->SetNTK(1);
  Dict->RecordRight("cat");
  struct {
    const char* Question;
    const char* Status;
    const char* Shown;
  } cases[] = {{"cow", "Learning now", "2"}, {"cat", "Already learned", "1"}, {"dog", "New", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Question);
    Form->edQ->clear();
    Type(c.Question);
    EXPECT_EQ(Form->lbStatus->text(), c.Status);
    EXPECT_EQ(Form->lbShowCount->text(), c.Shown);
    EXPECT_EQ(Form->lbShowCount->text().toInt(), Info(c.Question).ShowCount);
  }
}

TEST_F(NewQuestionTest, WordsCountIsZeroForAnUnusableDictionary) {
  auto small = OpenDict({{"one", "1", ""}});
  TFormNewQuestion f(nullptr, *small);
  EXPECT_EQ(f.lbDictQCount->text(), "0");
}

// RunViewer stands in for running the viewer modally, so the test drives it with keys and returns
// its result: Down then Escape cancels, Down then Return picks the row below the start.
TEST_F(NewQuestionTest, ViewerPicksTheQuestionAndCancelLeavesItUnchanged) {
  int runs = 0;
  int32_t first = -1;
  bool choose = false;
  Form->RunViewer = [&](TFormViewDict& V) {
    ++runs;
    first = V.First();
    if (choose) {
      QTest::keyClick(V.sgDict, Qt::Key_Down);
      QTest::keyClick(V.sgDict, Qt::Key_Return);
    } else {
      QTest::keyClick(V.sgDict, Qt::Key_Down);
      QTest::keyClick(V.sgDict, Qt::Key_Escape);
    }
    return V.result();
  };
  Type("co");
  QTest::keyClick(Form->edQ, Qt::Key_Backspace);  // "co": the viewer starts at cow
  QTest::keyClick(Form->edQ, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
  // The viewer starts on the question matching the typed prefix, and after a cancel the field
  // keeps "co".
  EXPECT_EQ(first, Info("cow").Index);
  EXPECT_EQ(Form->edQ->text(), "co");

  choose = true;
  QTest::mouseClick(Form->btChoose, Qt::LeftButton);
  EXPECT_EQ(runs, 2);
  // Starting at cow, Down moves to dog, so Return fills in dog's question, answer and comment.
  EXPECT_EQ(Form->edQ->text(), "dog");
  EXPECT_EQ(Form->edA->text(), "Hund");
  EXPECT_EQ(Form->edC->text(), "pet");
  EXPECT_TRUE(Green());
}

// With no questions the select handler never runs the viewer, so the counter stays 0.
TEST_F(NewQuestionTest, ViewerDoesNotOpenOnAnEmptyDictionary) {
  auto empty = OpenDict({});
  TFormNewQuestion f(nullptr, *empty);
  int runs = 0;
  f.RunViewer = [&](TFormViewDict&) { return ++runs; };
  f.pmiSelectClick();
  EXPECT_EQ(runs, 0);
}

// The item's enabled state follows where the focus is at the moment pmQPopup runs.
TEST_F(NewQuestionTest, SelectIsOnlyOfferedWhileTheQuestionHasTheFocus) {
  Form->pmQPopup();
  EXPECT_TRUE(Form->pmiSelect->isEnabled());
  Form->edA->setFocus();
  Form->pmQPopup();
  EXPECT_FALSE(Form->pmiSelect->isEnabled());
}

TEST_F(NewQuestionTest, EscapeCloses) {
  QTest::keyClick(Form->edQ, Qt::Key_Escape);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(Form->result(), QDialog::Rejected);
}

}  // namespace

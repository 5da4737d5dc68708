// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts wider than their panel or cell end in "…"; the whole text is the tooltip.
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableWidget>
#include <QToolTip>

#include "DictWindowsFixture.h"
#include "FormMainFixture.h"
#include "ui/PreViewDictFile.h"
#include "ui/ViewDict.h"

namespace {

// What the tooltip shows when the mouse rests at At on W; empty for none.
QString TipAt(QWidget* W, QPoint At) {
  // A tip fades out a moment after it was hidden.
  QToolTip::hideText();
  for (int i = 0; i < 200 && QToolTip::isVisible(); ++i) QTest::qWait(10);
  QHelpEvent help(QEvent::ToolTip, At, W->mapToGlobal(At));
  QApplication::sendEvent(W, &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString TipOfCell(QTableWidget* Grid, int Row, int Col) {
  return TipAt(Grid->viewport(), Grid->visualRect(Grid->model()->index(Row, Col)).center());
}

const std::string LongQuestion = "the question that goes on " + std::string(120, 'q') + " to its very end";
const std::string LongAnswer = "an answer that goes on " + std::string(120, 'a') + " to its end";

TEST_F(FormMainTest, LongQuestionsAndAnswersAreElidedWithTheirWholeTextAsTooltip) {
  {
    TFakePrompt quiet;
    TSmartDict d(DictFile, true);
    for (int i = 0; i < 20; ++i) d.AddOrUpdateQuestion(LongQuestion + Q(i), LongAnswer + A(i), "");
    ASSERT_TRUE(d.SaveToFile(DictFile, true));
  }
  SetPrompt(&Prompts);
  Settings.CurSizeX = 341;
  MakeShown();
  std::vector<TPanel*> panels{QuestionPanel()};
  for (int i = 0; i < AnswerPanelCount(); ++i) panels.push_back(AnswerPanel(i));
  for (TPanel* p : panels) {
    SCOPED_TRACE(p->objectName().toStdString());
    ASSERT_TRUE(p->Elided());
    const QString shown = p->ShownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_TRUE(p->text().startsWith(shown.chopped(1)));
    EXPECT_LE(p->fontMetrics().horizontalAdvance(shown), p->TextRoom());
    EXPECT_EQ(TipAt(p, p->rect().center()), p->text());
  }
  EXPECT_TRUE(QuestionPanel()->text().toStdString().starts_with(LongQuestion));
  // A text that fits is drawn whole and has no tooltip; neither have the status texts.
  QuestionPanel()->setText("cat");
  EXPECT_FALSE(QuestionPanel()->Elided());
  EXPECT_EQ(QuestionPanel()->ShownText(), "cat");
  EXPECT_EQ(TipAt(QuestionPanel(), QuestionPanel()->rect().center()), QString());
  EXPECT_EQ(TipAt(StatusPanel(1), StatusPanel(1)->rect().center()), QString());
}

class LongCellsTest : public DictWindowsTest {};

TEST_F(LongCellsTest, TheViewerAndTheChooserShowTheWholeTextOfANarrowCellAsItsTooltip) {
  std::vector<TFixtureQuestion> questions = Numbered(3);
  questions.push_back({"w9 " + LongQuestion, LongAnswer, "a comment " + std::string(80, 'c')});
  auto d = OpenDict(questions);
  auto v = TFormViewDict::Create(nullptr, "w9", *d);
  ASSERT_NE(v, nullptr);
  v->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
  ASSERT_EQ(v->sgDict->item(0, 0)->text().toStdString(), "w9 " + LongQuestion);
  EXPECT_EQ(v->sgDict->textElideMode(), Qt::ElideRight);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(TipOfCell(v->sgDict, 0, c), v->sgDict->item(0, c)->text()) << c;
  EXPECT_EQ(TipOfCell(v->sgDict, 1, 0), QString());  // w100 fits

  TFakePrompt quiet;
  MakeFile("long.lxd", Numbered(2), [&](TSmartDict& D) {
    TDictInfo info;
    D.GetInfo(info);
    info.Description = "A description " + std::string(300, 'd');
    D.SetInfo(info);
  });
  MakeFile("a" + std::string(60, 'n') + ".lxd", Numbered(12345));
  class : public TFileDialog {
    bool Execute() override { return false; }
  } dialog;
  dialog.FileName = Folder() + "x.lxd";
  TFormPreViewDictFile chooser(nullptr, dialog);
  chooser.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
  QTableWidget* files = chooser.Files;
  // The columns fit their texts at first; a column the user narrows elides them.
  EXPECT_EQ(TipOfCell(files, 0, 0), QString());
  files->setColumnWidth(0, 60);
  files->setColumnWidth(2, 80);
  EXPECT_EQ(TipOfCell(files, 0, 0), files->item(0, 0)->text());
  EXPECT_EQ(TipOfCell(files, 1, 2), files->item(1, 2)->text());
  // The count column shows dots when too narrow; its tooltip is the count.
  files->setColumnWidth(1, files->horizontalHeader()->minimumSectionSize());
  ASSERT_EQ(files->item(0, 1)->text(), "12345");
  EXPECT_EQ(TipOfCell(files, 0, 1), "12345");
}

}  // namespace

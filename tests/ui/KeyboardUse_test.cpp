// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program without a mouse: each control it shows takes
// the focus by Tab, the Tab chain goes round all of them, and Esc closes
// the window (the progress window alone stays until its work ends).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "DictWindowsFixture.h"
#include "OptionsTestSupport.h"
#include "ui/About.h"
#include "ui/BrowseFolders.h"
#include "ui/DictOpt.h"
#include "ui/ExamResults.h"
#include "ui/MultiPartVisual.h"
#include "ui/NewQuestion.h"
#include "ui/Options.h"
#include "ui/PreViewDictFile.h"
#include "ui/ViewDict.h"

namespace {

bool IsControl(QWidget* W) {
  // The keys of the view a scroll bar or a header belongs to do their work.
  if (qobject_cast<QScrollBar*>(W) || qobject_cast<QHeaderView*>(W)) return false;
  return qobject_cast<QAbstractButton*>(W) || qobject_cast<QLineEdit*>(W) || qobject_cast<QComboBox*>(W) ||
         qobject_cast<QAbstractSpinBox*>(W) || qobject_cast<QAbstractItemView*>(W) ||
         qobject_cast<QAbstractSlider*>(W) || qobject_cast<QTabBar*>(W) || qobject_cast<QPlainTextEdit*>(W) ||
         qobject_cast<QTextEdit*>(W);
}

QString Named(QWidget* W) {
  return QString::fromLatin1(W->metaObject()->className()) + " " + W->objectName() + " \"" +
         (qobject_cast<QAbstractButton*>(W) ? qobject_cast<QAbstractButton*>(W)->text() : QString()) + "\"";
}

// The controls shown and enabled, in the window's own order.
QList<QWidget*> Controls(QWidget* Window) {
  QList<QWidget*> controls;
  for (QWidget* w : Window->findChildren<QWidget*>())
    if (w->isVisibleTo(Window) && w->isEnabled() && IsControl(w) && !w->focusProxy()) controls << w;
  return controls;
}

// Controls a Tab never reaches: those that take no focus by Tab, and those
// off the chain a Tab walks from the first.
// Keyed names a key of the window does the work of.
std::string MouseOnly(QWidget* Window, const QStringList& Keyed) {
  QStringList out;
  QList<QWidget*> left = Controls(Window);
  for (QWidget* w : left)
    if (!(w->focusPolicy() & Qt::TabFocus) && !Keyed.contains(w->objectName())) out << Named(w);
  QWidget* w = Window;
  for (int i = 0; i < 1000 && !left.isEmpty(); ++i) {
    w = w->nextInFocusChain();
    left.removeAll(w);
    if (w == Window) break;
  }
  for (QWidget* l : left)
    if (l->focusPolicy() & Qt::TabFocus) out << Named(l) + " off the Tab chain";
  return out.join(", ").toStdString();
}

class KeyboardUseTest : public DictWindowsTest {
 protected:
  void SetUp() override {
    DictWindowsTest::SetUp();
    ResetSettings();
    Settings.InstallDir = Folder();
    Dict = OpenDict(Numbered(20));
  }

  TFakeFileDialog Files;
  TFakeFontDialog Fonts;
  TFakeColorDialog Colors;
  TFakeSoundPlayer Sounds;
  std::unique_ptr<TSmartDict> Dict;
};

struct TWindow {
  const char* Name;
  std::function<std::unique_ptr<QDialog>(KeyboardUseTest&, TSmartDict&, TFakeFileDialog&)> Make;
  bool EscCloses;
  QStringList Keyed = {};
};

TEST_F(KeyboardUseTest, EveryControlIsReachedByTabAndEscCloses) {
  const TWindow windows[] = {
      {"Configure", [](auto&, auto&, auto& F) { return std::make_unique<TOptions>(nullptr, F, nullptr); }, true},
      {"Dictionary Options", [](auto&, auto& D, auto& F) { return std::make_unique<TFormDictOpt>(nullptr, D, F); },
       true},
      {"Change Dictonary", [](auto&, auto&, auto& F) { return std::make_unique<TFormPreViewDictFile>(nullptr, F); },
       true},
      // Ctrl+Space in the question field opens the viewer, as the small arrow does.
      {"Edit Questions",
       [](auto&, auto& D, auto&) { return std::make_unique<TFormNewQuestion>(nullptr, D); },
       true,
       {"btChoose"}},
      {"viewer", [](auto&, auto& D, auto&) { return TFormViewDict::Create(nullptr, "", D); }, true},
      {"folders", [](auto&, auto&, auto&) { return std::make_unique<TFormBrowseFolders>(nullptr); }, true},
      {"results",
       [](auto&, auto&, auto&) {
         TExamTotals t;
         t.Count = t.Drawn = t.Right = 10;
         return std::make_unique<TExamResults>(nullptr, t);
       },
       true},
      {"About Lexidrill", [](auto&, auto&, auto&) { return std::make_unique<TLexidrillAbout>(nullptr); }, true},
      {"About Kelvane", [](auto&, auto&, auto&) { return std::make_unique<TFormKelvaneAbout>(nullptr); }, true},
      {"progress", [](auto&, auto&, auto&) { return std::make_unique<TFormMultiPartVisual>(nullptr); }, false},
  };
  TFakePrompt prompts;
  for (const TWindow& t : windows) {
    SCOPED_TRACE(t.Name);
    std::unique_ptr<QDialog> w = t.Make(*this, *Dict, Files);
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::setActiveWindow(w.get());
    EXPECT_EQ(MouseOnly(w.get(), t.Keyed), "");
    QWidget* focus = w->focusWidget() ? w->focusWidget() : w.get();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_EQ(w->isVisible(), !t.EscCloses);
  }
}

// Enter in a field does what the window is for: the options and the
// dictionary's details are applied, the editor adds the question.
TEST_F(KeyboardUseTest, EnterInAFieldPressesTheWindowsMainButton) {
  TFakePrompt prompts;
  {
    TOptions w(nullptr, Files, nullptr);
    w.show();
    auto* questions = w.findChild<QSpinBox*>("UpDownQCount");
    ASSERT_NE(questions, nullptr);
    questions->setValue(Settings.MaxQCount + 5);
    const int wanted = questions->value();
    QTest::keyClick(questions, Qt::Key_Return);
    EXPECT_EQ(Settings.MaxQCount, wanted);
    EXPECT_TRUE(w.isVisible());  // Apply keeps the window; Esc closes it
  }
  {
    TFormDictOpt w(nullptr, *Dict, Files);
    w.show();
    auto* author = w.findChild<QLineEdit*>("edAuthor");
    ASSERT_NE(author, nullptr);
    author->setText("Somebody new");
    QTest::keyClick(author, Qt::Key_Return);
    TDictInfo info;
    Dict->GetInfo(info);
    EXPECT_EQ(info.Author, "Somebody new");
  }
  {
    TFormNewQuestion w(nullptr, *Dict);
    w.show();
    auto* question = w.findChild<QLineEdit*>("edQ");
    auto* answer = w.findChild<QLineEdit*>("edA");
    ASSERT_TRUE(question && answer);
    question->setText("a question typed");
    answer->setText("its answer");
    QTest::keyClick(answer, Qt::Key_Return);
    int32_t at = -1;
    EXPECT_TRUE(Dict->FindQuestion("a question typed", at));
  }
}

}  // namespace

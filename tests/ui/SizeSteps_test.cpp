// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The nine size steps fit the texts of the question and the answers. ctest
// runs this once more with QT_SCALE_FACTOR=2 (see CMakeLists.txt), where the
// panels are drawn at twice the pixels and the fonts are hinted and rounded
// at that size.
#include <QScreen>
#include <cstdlib>

#include "FormMainFixture.h"

namespace {

TEST_F(FormMainTest, EverySizeStepFitsTheTextsOfItsPanels) {
  Settings.CurSizeY = 0;
  TFormMain& w = MakeShown();
  const char* scale = std::getenv("QT_SCALE_FACTOR");
  EXPECT_DOUBLE_EQ(w.devicePixelRatioF(), scale ? std::atof(scale) : w.screen()->devicePixelRatio());
  for (int step = 0; step < int(SizeSteps.size()); ++step) {
    ASSERT_EQ(Settings.CurSizeY, step);
    std::vector<TPanel*> panels{QuestionPanel()};
    for (int i = 0; i < AnswerPanelCount(); ++i) panels.push_back(AnswerPanel(i));
    for (TPanel* p : panels) {
      SCOPED_TRACE("step " + std::to_string(step) + " " + p->text().toStdString());
      // The line is centred in the panel: the ink of its text, and of the
      // tallest and deepest letters it may hold, stays inside. At the
      // smallest step (16 pixels) the marks over capitals reach into the
      // panel's frame, at any scale: they are held from the second step on.
      const QFontMetricsF metrics(p->font(), p);
      const QRectF room = p->contentsRect();
      const qreal baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
      QStringList texts{p->text(), QStringLiteral("Hgjpqy")};
      if (step > 0) texts << QStringLiteral("ÄÖÜÅ");
      for (const QString& text : texts) {
        const QRectF ink = metrics.tightBoundingRect(text);
        EXPECT_GE(baseline + ink.top(), room.top()) << text.toStdString();
        EXPECT_LE(baseline + ink.bottom(), room.bottom() + 1) << text.toStdString();
      }
      EXPECT_LE(metrics.horizontalAdvance(p->text()), p->TextRoom());
    }
    QTest::keyClick(&w, Qt::Key_Down, Qt::ControlModifier);
  }
}

}  // namespace

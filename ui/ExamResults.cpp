// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExamResults.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "charting/BarChart.h"
#include "settings/Settings.h"
#include "settings/Sounds.h"
#include "ui/BevelPanel.h"
#include "ui/SettingsLook.h"

namespace {

// One grade: the picture label's object name, its file under Pictures, the mark drawn when the
// file fails, the mark's colour and the label's square size in pixels.
struct TGrade {
  const char* Control;
  const char* File;
  const char* Mark;
  QColor Color;
  int Size;
};

// By rating category; the last one also takes every category above it.
const TGrade Grades[] = {
    {"Img5Plus", "grade-5plus.png", "5+", QColor(0x1e, 0x8c, 0x3a), 96},
    {"Img5", "grade-5.png", "5", QColor(0x3a, 0xa0, 0x3a), 96},
    {"Img4", "grade-4.png", "4", QColor(0x2f, 0x6f, 0xd1), 96},
    {"Img3", "grade-3.png", "3", QColor(0xe0, 0x8a, 0x10), 96},
    {"Img2", "grade-2.png", "2", QColor(0xc8, 0x28, 0x28), 97},
};
constexpr int GradeCount = int(std::size(Grades));
constexpr uint32_t SystemWindowColor = 0x80000004u;  // the strips' own background

// An out-of-range category falls to the last grade: -1 and 7 both give 4, while 2 stays 2.
int GradeIndex(int Category) { return Category >= 0 && Category < GradeCount ? Category : GradeCount - 1; }

// Stands in for a picture file that is missing or unreadable: the grade
// drawn in its colour, so the window still says what it means.
QPixmap DrawnGrade(const TGrade& G) {
  QPixmap pm(G.Size, G.Size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Inset 3 px so the 4 px pen stays inside the square: a 96 px picture gets a 90 px circle
  // starting at (3, 3).
  const QRectF r = QRectF(pm.rect()).adjusted(3, 3, -3, -3);
  p.setPen(QPen(G.Color, 4));
  p.setBrush(Qt::white);
  p.drawEllipse(r);
  QFont f;
  f.setBold(true);
  // Half the picture: 48 px for the 96 px grades.
  f.setPixelSize(G.Size / 2);
  p.setFont(f);
  p.setPen(G.Color);
  p.drawText(r, Qt::AlignCenter, G.Mark);
  return pm;
}

QPixmap GradePicture(int Index) {
  QPixmap pm;
  const QString file = QString::fromStdString(TExamResults::GradePictureFile(Index));
  // A missing file or one QPixmap cannot load both fall back to the drawn grade.
  if (QFile::exists(file) && pm.load(file)) return pm;
  return DrawnGrade(Grades[Index]);
}

QLabel* NewStripLabel(QWidget* Strip, const char* Name, const QString& Text, uint32_t Color) {
  auto* l = new QLabel(Text, Strip);
  l->setObjectName(Name);
  l->setAlignment(Qt::AlignCenter);
  // The label covers the strip less 1 px each side, so the strip's bevel shows; its geometry is
  // taken once here, so the strip must be sized before this call.
  l->setGeometry(Strip->rect().adjusted(1, 1, -1, -1));
  QFont f = l->font();
  f.setBold(true);
  f.setPixelSize(21);
  l->setFont(f);
  SetColorPair(l, QPalette::WindowText, Color, QPalette::Window, SystemWindowColor);
  return l;
}

}  // namespace

std::string TExamResults::GradePictureFile(int Category) {
  // InstallDir() is followed directly by Pictures/, with no separator added in between.
  return InstallDir() + "Pictures/" + Grades[GradeIndex(Category)].File;
}

TExamResults::TExamResults(QWidget* Owner, const TExamTotals& Totals) : QDialog(Owner), FTotals(Totals) {
  setObjectName("fmExamResults");
  setWindowTitle("Examination Results");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Fixed size with every child placed by absolute geometry; no layout manages them.
  setFixedSize(442, 249);

  auto* Panel1 = new TBevelPanel(QString(), this);
  Panel1->setObjectName("Panel1");
  Panel1->SetBevels(bvLowered, bvRaised);
  Panel1->setGeometry(3, 3, 435, 213);

  auto* Panel4 = new TBevelPanel(QString(), Panel1);
  Panel4->setObjectName("Panel4");
  Panel4->setGeometry(2, 2, 431, 33);
  NewStripLabel(Panel4, "Label1", "Test complete!", 0x008000u);  // green

  auto* Chart1 = new TBarChart(Panel1);
  Chart1->setObjectName("Chart1");
  Chart1->setGeometry(112, 38, 313, 146);

  auto* Panel3 = new TBevelPanel(QString(), Panel1);
  Panel3->setObjectName("Panel3");
  Panel3->setGeometry(2, 184, 431, 27);
  QLabel* lbBall = NewStripLabel(Panel3, "lbBall", "Your result:", 0x800000u);  // navy

  // All five labels share one place and start hidden; only the rated one is shown below.
  QLabel* images[GradeCount];
  for (int i = 0; i < GradeCount; ++i) {
    images[i] = new QLabel(Panel1);
    images[i]->setObjectName(Grades[i].Control);
    images[i]->setGeometry(8, 40, Grades[i].Size, Grades[i].Size);
    images[i]->setScaledContents(true);
    images[i]->setAttribute(Qt::WA_TranslucentBackground);
    images[i]->hide();
  }

  auto* OKButton = new QPushButton("OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(3, 222, 436, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  Chart1->Clear();
  Chart1->AddBar("Total Questions", FTotals.Drawn);
  // The double first operand makes the sum double: 7 right, 2 wrong and 1 hint give 10 answers.
  Chart1->AddBar("Total Answers", double(FTotals.Right) + FTotals.Wrong + FTotals.Hints);
  Chart1->AddBar("Right answers", FTotals.Right);
  Chart1->AddBar("Wrong answers", FTotals.Wrong);
  Chart1->AddBar("Hints", FTotals.Hints);
  Chart1->AddBar("Words learned", double(FTotals.LearnedFromNew) + FTotals.LearnedFromLearning);

  FRating = RateExamination(FTotals.Drawn, FTotals.Right, FTotals.Wrong, FTotals.Hints);
  // The score joins the strip's text: "Your result: " plus FRating.Score.
  lbBall->setText(lbBall->text() + " " + QString::fromStdString(FRating.Score));

  // Clamped by GradeIndex as the file name is, so picture and control match even for a category
  // past the table.
  const int shown = GradeIndex(FRating.Category);
  images[shown]->setPixmap(GradePicture(shown));
  images[shown]->show();

  PlayEventSound(FRating.SoundEvent, false);
}

void TExamResults::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // Recentred on every show from the fixed size: 442×249 puts the top-left 221 px left of and 124
  // px above the free area's centre.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

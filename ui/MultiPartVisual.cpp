// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MultiPartVisual.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>

#include "platform/Prompt.h"

TFormMultiPartVisual::TFormMultiPartVisual(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("FormMultiPartVisual");
  setWindowTitle("Please Wait...");
  setFixedSize(252, 133);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(8, 8, 32, 32);
  QIcon icon = QApplication::windowIcon();
  if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_MessageBoxInformation);
  Image1->setPixmap(icon.pixmap(32, 32));

  lbSubTitle = new QLabel(this);
  lbSubTitle->setObjectName("lbSubTitle");
  lbSubTitle->setGeometry(47, 15, 201, 30);
  lbSubTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lbSubTitle->setWordWrap(true);

  GU = new QProgressBar(this);
  GU->setObjectName("GU");
  GU->setGeometry(5, 56, 243, 27);
  GU->setTextVisible(true);
  QPalette gaugePalette = GU->palette();
  // setColor without a group sets every group, so the bar keeps the active highlight colour even
  // while the window is inactive.
  gaugePalette.setColor(QPalette::Base, palette().color(QPalette::Button));
  gaugePalette.setColor(QPalette::Highlight, palette().color(QPalette::Active, QPalette::Highlight));
  GU->setPalette(gaugePalette);

  lbUnKnownProgress = new QLabel(this);
  lbUnKnownProgress->setObjectName("lbUnKnownProgress");
  // The label lies exactly over the gauge; Update shows one of the two at a time.
  lbUnKnownProgress->setGeometry(GU->x(), GU->y(), GU->width(), GU->height());
  lbUnKnownProgress->setAlignment(Qt::AlignCenter);
  QFont bold = lbUnKnownProgress->font();
  bold.setBold(true);
  lbUnKnownProgress->setFont(bold);
  lbUnKnownProgress->hide();

  lbStep = new QLabel(this);
  lbStep->setObjectName("lbStep");
  lbStep->setGeometry(120, 107, 126, 16);
  lbStep->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbStep->setFont(QFont("Arial"));

  btCancel = new QPushButton("Break!", this);
  btCancel->setObjectName("btCancel");
  btCancel->setGeometry(4, 102, 69, 27);
  btCancel->setFont(bold);
  btCancel->setAutoDefault(false);
  btCancel->hide();
  connect(btCancel, &QPushButton::clicked, this, &TFormMultiPartVisual::btCancelClick);
}

bool TFormMultiPartVisual::GaugeShown() const { return !GU->isHidden(); }

void TFormMultiPartVisual::Open(const std::string& Caption, int32_t Steps) {
  setWindowTitle(QString::fromStdString(Caption));
  FSteps = Steps;
  Update("", 0, 100, 0);
}

void TFormMultiPartVisual::Update(const std::string& Text, int32_t Min, int32_t Max, int32_t Position) {
  lbStep->setText(QString("Step %1 of %2").arg(FStep).arg(FSteps));
  lbSubTitle->setText(QString::fromStdString(Text));
  // An inverted range becomes 0..0, the indeterminate mode, with position 0.
  if (Min > Max) Min = Max = Position = 0;
  GU->setRange(Min, Max);
  GU->setValue(Position);
  FPosition = Position;
  FNextShown = ShownAt(Position);
  FGaugeShown.start();
  // The mode switches only on a change, so each new indeterminate phase enables Break! and clears
  // an earlier cancel, while repeated indeterminate updates keep a cancel already given.
  if (Min == Max && GaugeShown()) {
    GU->hide();
    lbUnKnownProgress->show();
    btCancel->show();
    btCancel->setEnabled(true);
    FCancelled = false;
  } else if (Min < Max && !GaugeShown()) {
    GU->show();
    lbUnKnownProgress->hide();
    btCancel->hide();
  }
  // Text mode pumps every 200 ms so Break! answers quickly; gauge mode every 2 s.
  FInterval = GaugeShown() ? 2000 : 200;
}

void TFormMultiPartVisual::NextStep(const std::string& Text, int32_t Min, int32_t Max, int32_t Position) {
  // FStep stops at FSteps, so the label never shows a step beyond the count.
  if (FStep < FSteps) ++FStep;
  Update(Text, Min, Max, Position);
}

int64_t TFormMultiPartVisual::ShownAt(int64_t Position) const {
  // The bar moves by pixels, the text by percents: a step is the finer of the two.
  const int64_t span = int64_t{GU->maximum()} - GU->minimum();
  // With an empty range no position reaches INT64_MAX, so Tick never redraws the gauge.
  if (span <= 0) return INT64_MAX;
  // Example: range 0..1000 and width 243 give 243 steps; position 10 is step 10*243/1000 = 2, and
  // (3*1000+242)/243 = 13 is the first position of step 3 (13*243/1000 = 3).
  const int64_t steps = std::max(100, GU->width());
  const int64_t shown = (Position - GU->minimum()) * steps / span;
  // The first position whose share of the span reaches the next step.
  return GU->minimum() + ((shown + 1) * span + steps - 1) / steps;
}

void TFormMultiPartVisual::ShowGauge() {
  GU->setValue(static_cast<int>(FPosition));
  // repaint draws at once, not at the next pump.
  GU->repaint();  // events are pumped only every few seconds
  FNextShown = ShownAt(FPosition);
  FGaugeShown.start();
}

void TFormMultiPartVisual::Tick() {
  if (GaugeShown() && FPosition < GU->maximum()) {
    ++FPosition;
    // A redraw needs a new step and either the last position or GaugeFrameMs since the previous
    // draw, so the full bar is always drawn even inside the frame time.
    if (FPosition >= FNextShown && (FPosition == GU->maximum() || FGaugeShown.elapsed() >= GaugeFrameMs)) ShowGauge();
  }
  // Record ticks come a million a second: the clock is read every 64 of them.
  if (GaugeShown() && FLastPump.isValid() && ++FTicksSincePump % 64 != 0) return;
  // In gauge mode after the first pump only every 64th tick gets here; the first tick always pumps
  // since FLastPump starts invalid.
  if (!FLastPump.isValid() || FLastPump.elapsed() > FInterval) {
    QPointer<TFormMultiPartVisual> self(this);  // events may end the operation and free the window
    QCoreApplication::processEvents();
    // Only restarted if the window survived the events it pumped.
    if (self) FLastPump.start();
  }
}

void TFormMultiPartVisual::ShowPainted() {
  show();
  // Wait (briefly) for the window system to map the window, then draw it now.
  QTimer wake;
  wake.start(20);
  QElapsedTimer waited;
  waited.start();
  while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < 1000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  repaint();
  QCoreApplication::processEvents();
}

bool TFormMultiPartVisual::Text(const std::string& Text) {
  lbUnKnownProgress->setText(QString::fromStdString(Text));
  QPointer<TFormMultiPartVisual> self(this);
  Tick();
  // Also false when the pumped events freed the window.
  return self && !FCancelled;
}

void TFormMultiPartVisual::btCancelClick() {
  if (FCancelled) return;
  // The cancel takes effect only after the user confirms; the button is then disabled and the
  // working code sees it through Text.
  if (Prompt().Ask("Break operation", dkConfirmation, dbYes | dbNo) == dbYes) {
    btCancel->setEnabled(false);
    FCancelled = true;
  }
}

// The window goes away only when the operation ends; Escape and the window
// manager's close would otherwise hide it in the middle of the work.
void TFormMultiPartVisual::closeEvent(QCloseEvent* Event) { Event->ignore(); }

void TFormMultiPartVisual::keyPressEvent(QKeyEvent* Event) {
  // Escape is swallowed: QDialog would otherwise reject and hide the window mid-work.
  if (Event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(Event);
}

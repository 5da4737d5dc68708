// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QString>
#include <algorithm>

#include "settings/Settings.h"

namespace {

// One card centred at (X, Y) in units of the icon size, turned by Angle degrees.
void DrawCard(QPainter& P, double S, double X, double Y, double Angle, const QColor& Face, bool Front) {
  // The card measures 0.62 × 0.46 of the icon size, about 39.7 × 29.4 pixels at 64. The translate
  // and rotate calls below place it and turn it about its centre.
  const double w = 0.62 * S, h = 0.46 * S;
  P.save();
  P.translate(X * S, Y * S);
  P.rotate(Angle);
  // The outline is at least one pixel wide so it survives small sizes: at 16 pixels, 0.012 × 16 =
  // 0.19 is raised to 1.
  P.setPen(QPen(QColor(0x0b, 0x33, 0x5c, 90), std::max(1.0, 0.012 * S)));
  P.setBrush(Face);
  P.drawRoundedRect(QRectF(-w / 2, -h / 2, w, h), 0.05 * S, 0.05 * S);
  if (Front) {
    // The two text strokes are drawn only from 32 pixels up; at 16 or 24 they would only blur.
    if (S >= 32) {
      P.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 0.035 * S, Qt::SolidLine, Qt::RoundCap));
      P.drawLine(QPointF(-0.22 * S, -0.12 * S), QPointF(0.02 * S, -0.12 * S));
      P.drawLine(QPointF(-0.22 * S, -0.04 * S), QPointF(-0.06 * S, -0.04 * S));
    }
    QPainterPath tick;
    tick.moveTo(-0.10 * S, 0.06 * S);
    tick.lineTo(0.00 * S, 0.15 * S);
    tick.lineTo(0.20 * S, -0.09 * S);
    P.setBrush(Qt::NoBrush);
    // The tick is at least two pixels wide; at 256 it is 0.075 × 256 = 19.2.
    P.setPen(QPen(QColor(0x2f, 0x9e, 0x44), std::max(2.0, 0.075 * S), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(tick);
  }
  P.restore();
}

}  // namespace

void PaintLexidrillIcon(QPainter& p, int Size) {
  const double s = Size;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // A margin is kept only from 32 pixels up. At 48 it is 1.92, leaving a tile 44.16 wide; smaller
  // icons fill the whole square.
  const double margin = Size >= 32 ? 0.04 * s : 0;
  const QRectF tile(margin, margin, s - 2 * margin, s - 2 * margin);
  QLinearGradient blue(tile.topLeft(), tile.bottomLeft());
  blue.setColorAt(0, QColor(0x2a, 0x86, 0xd6));
  blue.setColorAt(1, QColor(0x12, 0x57, 0x9a));
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  p.drawRoundedRect(tile, 0.18 * s, 0.18 * s);
  // The back card is drawn first, tilted 12 degrees the other way, so the front card with the tick
  // covers part of it.
  DrawCard(p, s, 0.46, 0.44, -12, QColor(0xc9, 0xdc, 0xf0), false);
  DrawCard(p, s, 0.53, 0.56, 4, Qt::white, true);
  p.restore();
}

QImage DrawLexidrillIcon(int Size) {
  QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  PaintLexidrillIcon(p, Size);
  // The painter must finish before the image is returned.
  p.end();
  return image;
}

QIcon LexidrillIcon() {
  // A loaded file wins and gives a single pixmap. Only when it fails to load are the seven sizes
  // below drawn.
  QImage file(QString::fromStdString(InstallDir() + "lexidrill.png"));
  if (!file.isNull()) return QIcon(QPixmap::fromImage(file));
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(DrawLexidrillIcon(size)));
  return icon;
}

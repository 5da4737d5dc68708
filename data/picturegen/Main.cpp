// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// lexidrill-picturegen PICTURES ICON THEME: writes the grade pictures into
// the folder PICTURES, the 256-pixel application icon to the file ICON and
// the icon at the usual sizes into the hicolor layout below THEME
// (THEME/NxN/apps/lexidrill.png), and the same painting as the scalable icon
// THEME/scalable/apps/lexidrill.svg.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "data/picturegen/GradePictures.h"
#include "ui/AppIcon.h"

namespace {

constexpr int GradeSize = 96;  // the results window shows them at 96 x 96
constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

bool Save(const QImage& Image, const QString& FileName) {
  if (!QDir().mkpath(QFileInfo(FileName).absolutePath()) || !Image.save(FileName, "PNG")) {
    std::fprintf(stderr, "lexidrill-picturegen: cannot write %s\n", qPrintable(FileName));
    return false;
  }
  return true;
}

// The icon painted once more into an SVG document; the painting is scaled
// as a whole, so it is drawn at the largest size, with all its detail.
bool SaveScalableIcon(const QString& FileName) {
  constexpr int size = 256;
  QBuffer svg;
  QSvgGenerator generator;
  generator.setOutputDevice(&svg);
  generator.setSize(QSize(size, size));
  generator.setViewBox(QRect(0, 0, size, size));
  generator.setTitle("Lexidrill");
  QPainter p;
  if (p.begin(&generator)) {
    PaintLexidrillIcon(p, size);
    p.end();
  }
  QFile file(FileName);
  if (svg.data().isEmpty() || !QDir().mkpath(QFileInfo(FileName).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
      file.write(svg.data()) != svg.data().size() || !file.flush()) {
    std::fprintf(stderr, "lexidrill-picturegen: cannot write %s\n", qPrintable(FileName));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing needs fonts but never a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) {
    std::fprintf(stderr, "Usage: lexidrill-picturegen PICTURES ICON THEME\n");
    return 2;
  }
  bool ok = true;
  const auto& grades = GradePictures();
  for (int i = 0; i < static_cast<int>(grades.size()); ++i)
    ok = Save(DrawGradePicture(i, GradeSize), args[1] + "/" + grades[i].FileName) && ok;
  ok = Save(DrawLexidrillIcon(256), args[2]) && ok;
  for (int size : IconSizes)
    ok = Save(DrawLexidrillIcon(size), QString("%1/%2x%2/apps/lexidrill.png").arg(args[3]).arg(size)) && ok;
  ok = SaveScalableIcon(args[3] + "/scalable/apps/lexidrill.svg") && ok;
  return ok ? 0 : 1;
}

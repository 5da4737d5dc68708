// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <string>

#include "settings/Settings.h"
#include "tests/data/DataFiles.h"
#include "ui/AppIcon.h"

namespace {

QImage Load(const std::string& FileName) { return QImage(QString::fromStdString(FileName)); }

// Both sides are converted to ARGB32 first, so a PNG loaded in another pixel format still compares
// by size and pixel values.
bool SameImage(const QImage& A, const QImage& B) {
  return A.convertToFormat(QImage::Format_ARGB32) == B.convertToFormat(QImage::Format_ARGB32);
}

// The names the results window loads, best grade first.
const char* const GradeFiles[] = {"grade-5plus.png", "grade-5.png", "grade-4.png", "grade-3.png", "grade-2.png"};

// Each parameter is one name from GradeFiles, loaded from the build tree's Pictures folder.
class GradePictureTest : public ::testing::TestWithParam<const char*> {};

// Square, transparent around a solid medal, so the window's background shows
// through at the corners.
TEST_P(GradePictureTest, IsASquareMedalOnATransparentGround) {
  const QImage image = Load(BuildPath("Pictures/") + GetParam());
  ASSERT_FALSE(image.isNull()) << GetParam();
  // Corners (0,0) and (95,0) must be fully transparent and pixel (48,44), near the centre, fully
  // opaque.
  EXPECT_EQ(image.size(), QSize(96, 96));
  ASSERT_TRUE(image.hasAlphaChannel());
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(95, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(48, 44)), 255);
}

INSTANTIATE_TEST_SUITE_P(AllGrades, GradePictureTest, ::testing::ValuesIn(GradeFiles));

TEST(GradePictures, EveryGradeLooksDifferent) {
  // Each unordered pair is compared once: five files give ten comparisons.
  for (size_t i = 0; i < std::size(GradeFiles); ++i)
    for (size_t j = i + 1; j < std::size(GradeFiles); ++j)
      EXPECT_FALSE(
          SameImage(Load(BuildPath("Pictures/") + GradeFiles[i]), Load(BuildPath("Pictures/") + GradeFiles[j])))
          << GradeFiles[i] << " and " << GradeFiles[j];
}

TEST(AppIcon, ShippedIconIsTheDrawnIcon) {
  const QImage shipped = Load(BuildPath("lexidrill.png"));
  ASSERT_FALSE(shipped.isNull());
  EXPECT_EQ(shipped.size(), QSize(256, 256));
  // The shipped PNG must match DrawLexidrillIcon pixel for pixel, so a change to the drawing needs
  // the file made again.
  EXPECT_TRUE(SameImage(shipped, DrawLexidrillIcon(256)));
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    // %1 appears twice, so size 48 gives data/hicolor/48x48/apps/lexidrill.png.
    const QString name = QString("data/hicolor/%1x%1/apps/lexidrill.png").arg(size);
    const QImage themed = Load(BuildPath(name.toStdString()));
    EXPECT_EQ(themed.size(), QSize(size, size)) << name.toStdString();
    EXPECT_TRUE(SameImage(themed, DrawLexidrillIcon(size))) << name.toStdString();
  }
}

// The scalable icon is the same painting: rendered at 256 pixels it is the drawn icon.
TEST(AppIcon, ScalableIconIsTheDrawnIcon) {
  QSvgRenderer svg(QString::fromStdString(BuildPath("data/hicolor/scalable/apps/lexidrill.svg")));
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 256, 256));
  // The image is filled transparent before painting, since a new QImage holds undefined pixels.
  QImage rendered(256, 256, QImage::Format_ARGB32_Premultiplied);
  rendered.fill(Qt::transparent);
  QPainter p(&rendered);
  svg.render(&p);
  // Painting ends before the image is compared.
  p.end();
  EXPECT_TRUE(SameImage(rendered, DrawLexidrillIcon(256)));
}

TEST(AppIcon, ComesFromTheInstallFolder) {
  Settings = TSettings();
  Settings.InstallDir = BuildPath();
  const QIcon icon = LexidrillIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_TRUE(SameImage(icon.pixmap(256, 256).toImage(), Load(BuildPath("lexidrill.png"))));
}

TEST(AppIcon, IsDrawnWhenTheFileIsMissing) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  Settings = TSettings();
  // The trailing slash matches the form of BuildPath(), which ends in "/".
  Settings.InstallDir = empty.path().toStdString() + "/";
  const QIcon icon = LexidrillIcon();
  ASSERT_FALSE(icon.isNull());
  // Without a file, the drawn icon still offers a 16 by 16 size.
  EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
  EXPECT_TRUE(SameImage(icon.pixmap(32, 32).toImage(), DrawLexidrillIcon(32)));
  // Settings are reset again so the global does not keep the temporary folder, which is deleted
  // when empty goes out of scope.
  Settings = TSettings();
}

}  // namespace

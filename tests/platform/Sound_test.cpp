// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/CanberraSoundPlayer.h"

namespace {

void PlayAwkwardFiles() {
  QTemporaryDir dir;
  QFile bad(dir.filePath("bad.wav"));
  if (!bad.open(QIODevice::WriteOnly)) _exit(2);
  bad.write("not a wave file");
  bad.close();
  TCanberraSoundPlayer player;
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < 3; ++i) {
    player.Play("/no/such/file.wav", false);
    player.Play(dir.filePath("bad.wav").toStdString(), false);
    player.Play("/no/such/file.wav", true);
  }
  // A hang, not a speed goal: ten seconds for nine sounds that do not wait.
  _exit(timer.elapsed() < 10000 ? 0 : 1);
}

// Wherever the tests run there may be no sound server; playing must still
// come back at once, whatever the file. It runs in a child process: the sound
// backends the library loads confuse the leak checker at exit.
TEST(CanberraSoundPlayer, NeverHangsWithOrWithoutASoundServer) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(PlayAwkwardFiles(), ::testing::ExitedWithCode(0), "");
}

}  // namespace

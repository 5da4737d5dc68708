// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QHostInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/QtSingleInstance.h"
#include "platform/qtcore/QtSettingsStore.h"
#include "settings/CommandLine.h"
#include "settings/Settings.h"
#include "settings/StartUp.h"
#include "tests/support/FakePrompt.h"

namespace {

// The lock file lives in a fresh temporary folder for each test, so no real running copy
// interferes.
class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  QString LockPath() const { return Dir.filePath("Kelv.Check.Instance.Of.Lexidrill"); }
  QTemporaryDir Dir;
};

TEST_F(SingleInstanceTest, SecondOwnerIsRefusedUntilTheFirstLetsGo) {
  // Two objects on one path stand for two copies of the program.
  TQtSingleInstance first(LockPath()), second(LockPath());
  ASSERT_TRUE(first.TryLock());
  EXPECT_FALSE(second.TryLock());
  first.Unlock();
  // After Unlock the other copy can take the lock.
  EXPECT_TRUE(second.TryLock());
}

TEST_F(SingleInstanceTest, LockOfADeadCopyIsTakenOver) {
  QFile stale(LockPath());
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  // The lock file of a copy that died: a process id that no process has.
  stale.write("2147483646\nlexidrill\n" + QHostInfo::localHostName().toUtf8() + "\n");
  stale.close();
  TQtSingleInstance instance(LockPath());
  // The recorded process does not exist on this host, so the lock counts as stale and is taken
  // over.
  EXPECT_TRUE(instance.TryLock());
  EXPECT_TRUE(instance.IsLocked());
}

TEST_F(SingleInstanceTest, SecondCopyBringsThePublishedWindowToTheFront) {
  const QString title = "Lexidrill test " + QString::number(getpid());
  TWindowChannel channel;
  int activations = 0;
  ASSERT_TRUE(channel.Publish(title, [&] { ++activations; }));
  TQtSingleInstance second(LockPath(), 300);
  // The running copy is found by its window title and asked to activate. Its callback runs from
  // the event loop, so the count is awaited.
  EXPECT_TRUE(second.ActivateRunningCopy(title.toStdString()));
  QTRY_COMPARE_WITH_TIMEOUT(activations, 1, 3000);
  channel.Unpublish();
  // Once unpublished, no copy answers.
  EXPECT_FALSE(second.ActivateRunningCopy(title.toStdString()));
}

// The running copy's window is titled "Lexidrill"; a second start looks for
// another title, finds nothing, shows the message and leaves the settings
// file as it was.
TEST_F(SingleInstanceTest, SecondStartEndsWithTheMessageAndLeavesTheSettings) {
  const QString settingsPath = Dir.filePath("Lexidrill.ini");
  {
    QFile f(settingsPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nInstallDir=/opt/lexidrill/\nMaxQCount=50\n");
  }
  // The first copy holds the lock and publishes its window under the running title.
  TQtSingleInstance running(LockPath());
  ASSERT_TRUE(running.TryLock());
  TWindowChannel channel;
  ASSERT_TRUE(channel.Publish("Lexidrill", [] {}));

  // Records the message texts instead of showing a box.
  TFakePrompt prompt;
  TQtSingleInstance second(LockPath(), 300);
  TStartUpServices services;
  services.Instance = &second;
  services.OpenSettings = [&] { return std::make_unique<TQtSettingsStore>(settingsPath); };
  services.ProgramFolder = "/usr/lib/lexidrill";
  EXPECT_FALSE(RunStartUp(std::move(services)));
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"To run program click on its icon in system tray"});
  EXPECT_TRUE(FinishProcess());
  // The failed second start leaves the first copy's lock in place.
  EXPECT_TRUE(running.IsLocked());
  QFile f(settingsPath);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file is byte for byte as it was written, so nothing was saved.
  EXPECT_EQ(f.readAll(), QByteArray("[General]\nInstallDir=/opt/lexidrill/\nMaxQCount=50\n"));
  // Resets the global command-line state for later tests.
  ResetCommandLine();
}

}  // namespace

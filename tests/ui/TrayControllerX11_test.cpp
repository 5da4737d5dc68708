// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unit pause with the real tray icon and call-up key; run under Xvfb by
// scripts/test.d/x11-tray, skipped elsewhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>
#include <csignal>
#include <cstdlib>

#include "platform/qt/QtTray.h"
#include "platform/qt/Taskbar.h"
#include "ui/TrayController.h"

namespace {

TEST(X11TrayController, WindowComesBackOnTheCallUpKeyAndTheTrayIcon) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
  const bool wantTray = std::getenv("LEXIDRILL_X11_TRAY") != nullptr;
  if (wantTray) {
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 5000));
  }

  QWidget window;
  window.resize(300, 150);
  int questions = 0, popups = 0;
  TTrayControllerHooks hooks;
  hooks.NextQuestion = [&] { ++questions; };
  hooks.PlayPopup = [&] { ++popups; };
  auto tray = std::make_unique<TQtTray>();
  TQtTray* icon = tray.get();
  TTrayController controller(&window, hooks, std::move(tray));
  controller.Start("Lexidrill");
  controller.RegisterHotKey(true, 3, 'Z');
  ASSERT_TRUE(controller.HotKey().IsRegistered());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(controller.TrayShown(), wantTray);
  EXPECT_EQ(HasSkipTaskbar(&window), controller.TrayShown());

  controller.BeginPause(3, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible() || window.isMinimized(); }, 2000));
  ASSERT_EQ(QProcess::execute("xdotool", {"key", "ctrl+alt+z"}), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible() && questions == 1; }, 5000));
  EXPECT_EQ(popups, 1);
  EXPECT_FALSE(controller.PauseRunning());

  if (!controller.TrayShown()) return;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(HasSkipTaskbar(&window));  // set again before the window was mapped
  controller.BeginPause(3, 0);
  EXPECT_FALSE(window.isVisible());
  // Until the tray embeds it the icon is a bare window at the origin.
  ASSERT_TRUE(QTest::qWaitFor([&] { return icon->Geometry().x() > 0; }, 5000));
  const QPoint at = icon->Geometry().center();
  ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}),
            0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible() && questions == 2; }, 5000));
  controller.Stop();
  EXPECT_FALSE(controller.HotKey().IsRegistered());
}

// The pieces of the tray tests: a window with its controller on the real icon.
class X11Tray : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
    if (!std::getenv("LEXIDRILL_X11_TRAY")) GTEST_SKIP() << "needs a tray";
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 5000));
    TTrayControllerHooks hooks;
    hooks.NextQuestion = [this] { ++Questions; };
    hooks.PlayPopup = [this] { ++Popups; };
    auto tray = std::make_unique<TQtTray>();
    Icon = tray.get();
    Window.resize(300, 150);
    Controller = std::make_unique<TTrayController>(&Window, hooks, std::move(tray));
    Controller->Start("Lexidrill");
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    // Until the tray embeds it the icon is a bare window at the origin.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Icon->Geometry().x() > 0; }, 5000));
  }
  void TearDown() override {
    if (Controller) Controller->Stop();
  }
  static bool Click(const QPoint& At, int Button) {
    return QProcess::execute("xdotool", {"mousemove", QString::number(At.x()), QString::number(At.y()), "click",
                                         QString::number(Button)}) == 0;
  }

  QWidget Window;
  std::unique_ptr<TTrayController> Controller;
  TQtTray* Icon = nullptr;
  int Questions = 0, Popups = 0;
};

TEST_F(X11Tray, TheIconAndItsMenuWorkWhileAModalWindowIsOpen) {
  Controller->HideWindow();
  ASSERT_FALSE(Window.isVisible());
  QDialog about;  // a modal box such as the about box, opened before the window went
  about.setWindowModality(Qt::ApplicationModal);
  about.resize(200, 100);
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  ASSERT_TRUE(Click(Icon->Geometry().center(), 1));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Window.isVisible() && Popups == 1; }, 5000));
  // The modal window stays in front, where it takes the keys.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; }, 5000));

  Controller->HideWindow();
  ASSERT_TRUE(Click(Icon->Geometry().center(), 3));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Icon->Menu()->isVisible(); }, 5000));
  QAction* restore = Icon->Menu()->findChild<QAction*>("Restore");
  ASSERT_NE(restore, nullptr);
  const QPoint item = Icon->Menu()->mapToGlobal(Icon->Menu()->actionGeometry(restore).center());
  ASSERT_TRUE(Click(item, 1));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Window.isVisible() && Popups == 2; }, 5000));
  about.hide();
}

TEST_F(X11Tray, RestoreFromTheMenuDuringAPauseActivatesTheWindow) {
  QLineEdit typed(&Window);
  typed.show();
  typed.setFocus();
  Controller->BeginPause(3, 0);
  ASSERT_FALSE(Window.isVisible());
  ASSERT_TRUE(Click(Icon->Geometry().center(), 3));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Icon->Menu()->isVisible(); }, 5000));
  EXPECT_TRUE(Controller->PauseRunning());  // the menu popping up is no bringing forward
  EXPECT_FALSE(Window.isVisible());
  QAction* restore = Icon->Menu()->findChild<QAction*>("Restore");
  const QPoint item = Icon->Menu()->mapToGlobal(Icon->Menu()->actionGeometry(restore).center());
  ASSERT_TRUE(Click(item, 1));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Window.isVisible() && Questions == 1; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Window; }, 5000));
  // Keys reach it at once, with no click first.
  ASSERT_EQ(QProcess::execute("xdotool", {"type", "--delay", "20", "abc"}), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return typed.text() == "abc"; }, 5000));
}

// Run last and alone by scripts/test.d/x11-tray: it ends the tray.
TEST_F(X11Tray, GoneHidingKeepsAWayBack) {
  const char* trayer = std::getenv("LEXIDRILL_TRAYER_PID");
  if (!trayer) GTEST_SKIP() << "needs the tray's process to end it";
  EXPECT_TRUE(Controller->TrayShown());
  EXPECT_TRUE(HasSkipTaskbar(&Window));
  ASSERT_EQ(::kill(static_cast<pid_t>(std::atol(trayer)), SIGTERM), 0);
  ASSERT_TRUE(QTest::qWaitFor([] { return !QSystemTrayIcon::isSystemTrayAvailable(); }, 5000));
  EXPECT_FALSE(Controller->TrayShown());
  Controller->HideWindow();
  // Minimised with its taskbar entry, not hidden without a way back.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Window.isMinimized(); }, 5000));
  EXPECT_TRUE(Window.isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !HasSkipTaskbar(&Window); }, 5000));
}

}  // namespace

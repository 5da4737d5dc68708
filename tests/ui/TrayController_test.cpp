// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <functional>

#include "TrayFakes.h"

namespace {

class TrayControllerTest : public ::testing::Test {
 public:
  // Called by each test instead of SetUp so a test can choose whether the fake tray can show its
  // icon.
  void Make(bool TrayAvailable = true) {
    auto tray = std::make_unique<TFakeTray>(TrayAvailable);
    auto key = std::make_unique<TFakeHotKey>();
    auto timer = std::make_unique<TFakePauseTimer>();
    // The raw pointers are taken before ownership moves into the controller; they dangle once
    // TearDown resets it.
    Tray = tray.get();
    Key = key.get();
    Timer = timer.get();
    TTrayControllerHooks hooks;
    // Records whether the window was already shown when the question came, then runs
    // DuringQuestion, which stands for whatever happens while the question is up.
    hooks.NextQuestion = [this] {
      ++Questions;
      VisibleAtQuestion = Window.isVisible() && !Window.isMinimized();
      if (DuringQuestion) DuringQuestion();
    };
    hooks.PlayPopup = [this] { ++Popups; };
    hooks.Quit = [this] { ++Quits; };
    Controller = std::make_unique<TTrayController>(&Window, hooks, std::move(tray), std::move(key), std::move(timer));
    // Start is called before the window is shown; the tray's menu items are already set by the
    // time Make returns.
    Controller->Start("Lexidrill");
    Window.show();
  }
  void TearDown() override { Controller.reset(); }

  // Visible alone is not enough: without a tray a pause minimises the window, and a minimised
  // window still counts as visible.
  bool Shown() const { return Window.isVisible() && !Window.isMinimized(); }

  QWidget Window;
  std::unique_ptr<TTrayController> Controller;
  TFakeTray* Tray = nullptr;
  TFakeHotKey* Key = nullptr;
  TFakePauseTimer* Timer = nullptr;
  int Questions = 0, Popups = 0, Quits = 0;
  bool VisibleAtQuestion = true;
  std::function<void()> DuringQuestion;
};

TEST_F(TrayControllerTest, PauseHidesTheWindowAndStartsTheTimerWithoutANewQuestion) {
  Make();
  EXPECT_TRUE(Tray->IsShown());
  // The two arguments read as minutes and seconds: 1 × 60 000 + 30 × 1 000 = 90 000 ms, the one
  // duration the timer was started with.
  Controller->BeginPause(1, 30);
  EXPECT_TRUE(Controller->PauseRunning());
  EXPECT_FALSE(Window.isVisible());
  ASSERT_EQ(Timer->Starts.size(), 1u);
  EXPECT_EQ(Timer->Starts[0], 90000);
  EXPECT_EQ(Questions, 0);
  EXPECT_EQ(Popups, 0);
}

// One way of ending a pause, with a name that becomes the suffix of the generated test's name.
struct TEndCase {
  const char* Name;
  std::function<void(TrayControllerTest&)> End;
};

class PauseEnd : public TrayControllerTest, public ::testing::WithParamInterface<TEndCase> {};

TEST_P(PauseEnd, EndsThePauseOnceWithOneNextQuestion) {
  Make();
  Controller->BeginPause(3, 0);
  GetParam().End(*this);
  EXPECT_EQ(Questions, 1);
  EXPECT_EQ(Popups, 1);
  EXPECT_FALSE(Controller->PauseRunning());
  // The fake's Running flag is cleared by Stop or by its own Fire, so it shows the controller left
  // no timer running.
  EXPECT_FALSE(Timer->Running);
  EXPECT_TRUE(Shown());
  // Every later call finds no pause: no second question.
  Timer->Fire();
  Controller->EndPause();
  Controller->Activate();
  EXPECT_EQ(Questions, 1);
}

// gtest requires these names to hold only letters, digits and underscores, which is why they are
// written without spaces.
INSTANTIATE_TEST_SUITE_P(
    EntryPoints, PauseEnd,
    ::testing::Values(TEndCase{"TimerExpiry", [](TrayControllerTest& t) { t.Timer->Fire(); }},
                      TEndCase{"TrayLeftPress", [](TrayControllerTest& t) { t.Tray->LeftPress(); }},
                      TEndCase{"HotKey", [](TrayControllerTest& t) { t.Key->Press(); }},
                      TEndCase{"RestoreItem", [](TrayControllerTest& t) { ASSERT_TRUE(t.Tray->Choose("Restore")); }},
                      TEndCase{"Activation", [](TrayControllerTest& t) { t.Controller->Activate(); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TrayControllerTest, ZeroPauseNeverExpiresButEndsWhenCalledUp) {
  Make();
  // Zero minutes and zero seconds start no timer, so only a call-up ends this pause.
  Controller->BeginPause(0, 0);
  EXPECT_TRUE(Timer->Starts.empty());
  EXPECT_TRUE(Controller->PauseRunning());
  EXPECT_FALSE(Window.isVisible());
  Tray->LeftPress();
  EXPECT_EQ(Questions, 1);
  EXPECT_TRUE(Shown());
}

TEST_F(TrayControllerTest, OutsideAPauseTheTrayOnlyBringsTheWindowForward) {
  Make();
  Controller->HideWindow();  // Esc
  EXPECT_FALSE(Window.isVisible());
  EXPECT_FALSE(Controller->PauseRunning());
  Tray->LeftPress();
  EXPECT_TRUE(Shown());
  // The window is already shown here; a call-up still plays the popup, so the two call-ups give
  // two popups and no question.
  Key->Press();
  EXPECT_EQ(Questions, 0);
  EXPECT_EQ(Popups, 2);
}

TEST_F(TrayControllerTest, ResultsOfTheLastQuestionComeBeforeTheWindow) {
  Make();
  // The examination's end shows the results modally inside NextQuestion; a
  // call-up meanwhile must neither show the window nor draw again.
  DuringQuestion = [this] {
    Tray->LeftPress();
    Key->Press();
    Controller->Activate();
  };
  // A five-second pause, ended by the fake timer firing; the question then runs DuringQuestion,
  // whose call-ups must all be ignored.
  Controller->BeginPause(0, 5);
  Timer->Fire();
  EXPECT_EQ(Questions, 1);
  // False means the question ran while the window was still hidden; it was shown only after
  // NextQuestion returned.
  EXPECT_FALSE(VisibleAtQuestion);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Popups, 1);
}

TEST_F(TrayControllerTest, WithoutATrayThePauseMinimisesAndKeepsTheWindow) {
  Make(false);
  EXPECT_FALSE(Tray->IsShown());
  Controller->BeginPause(0, 10);
  EXPECT_TRUE(Window.isMinimized());
  // Without a tray, hiding also minimises, so the taskbar entry stays as the way back.
  Controller->HideWindow();
  EXPECT_TRUE(Window.isMinimized());
  Controller->Activate();
  EXPECT_EQ(Questions, 1);
  EXPECT_TRUE(Shown());
}

TEST_F(TrayControllerTest, TheTrayMenuPoppingUpLeavesThePauseToItsRestore) {
  Make();
  Controller->BeginPause(3, 0);
  QMenu menu;  // the tray menu, up at the cursor
  menu.addAction("&Restore");
  menu.popup(QPoint(0, 0));
  ASSERT_EQ(QApplication::activePopupWidget(), &menu);
  // Emitting the application's state signal directly stands in for the window system bringing the
  // program forward.
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_TRUE(Controller->PauseRunning());
  EXPECT_FALSE(Window.isVisible());
  // The menu is hidden before choosing Restore, so no popup is active when the later activation is
  // checked.
  menu.hide();
  ASSERT_TRUE(Tray->Choose("Restore"));
  EXPECT_FALSE(Controller->PauseRunning());
  EXPECT_EQ(Questions, 1);
  EXPECT_TRUE(Shown());
  // Bringing the program forward otherwise still ends a pause.
  Controller->BeginPause(3, 0);
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_FALSE(Controller->PauseRunning());
  EXPECT_EQ(Questions, 2);
}

TEST_F(TrayControllerTest, UserMinimisingGoesToTheTray) {
  Make();
  Window.showMinimized();
  // Lets the minimise reach the controller, which hides the window instead.
  QApplication::processEvents();
  EXPECT_FALSE(Window.isVisible());
  Tray->LeftPress();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Questions, 0);
}

TEST_F(TrayControllerTest, TrayMenuRestoreSeparatorExit) {
  Make();
  // Restore, a separator with an empty caption, and Exit, which is found by its object name and
  // runs the Quit hook.
  ASSERT_EQ(Tray->Items.size(), 3u);
  EXPECT_EQ(Tray->Items[0].Caption, "&Restore");
  EXPECT_TRUE(Tray->Items[1].Caption.empty());
  EXPECT_EQ(Tray->Items[2].Name, "N6");
  EXPECT_EQ(Tray->Items[2].Caption, "&Exit Lexidrill");
  EXPECT_TRUE(Tray->Choose("N6"));
  EXPECT_EQ(Quits, 1);
}

TEST_F(TrayControllerTest, HotKeyRegistrationReleasesFirst) {
  Make();
  Controller->RegisterHotKey(true, 3, 90);
  EXPECT_TRUE(Key->IsRegistered());
  Controller->RegisterHotKey(false, 3, 90);
  EXPECT_FALSE(Key->IsRegistered());
  Key->Taken = true;  // ignored without a message; the tray still works
  Controller->RegisterHotKey(true, 6, 65);
  EXPECT_FALSE(Key->IsRegistered());
  // Each registration releases the key first, so a true call logs two entries, while a false call
  // only unregisters.
  EXPECT_EQ(Key->Calls,
            (std::vector<std::string>{"unregister", "register 3 90", "unregister", "unregister", "register 6 65"}));
  // The key failed to register, yet the tray alone still ends the pause.
  Controller->BeginPause(1, 0);
  Tray->LeftPress();
  EXPECT_EQ(Questions, 1);
}

TEST_F(TrayControllerTest, StopReleasesTheKeyAndRemovesTheIcon) {
  Make();
  Controller->RegisterHotKey(true, 3, 90);
  Controller->SetTip("Lexidrill. Question 3 of 30");
  EXPECT_EQ(Tray->Tip, "Lexidrill. Question 3 of 30");
  Controller->Stop();
  EXPECT_FALSE(Key->IsRegistered());
  EXPECT_FALSE(Tray->IsShown());
  // Removes counts calls, so exactly one removal shows Stop did not remove the icon twice.
  EXPECT_EQ(Tray->Removes, 1);
}

}  // namespace

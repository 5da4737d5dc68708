// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayController.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <climits>

#include "exam/UnitRules.h"
#include "platform/qt/DesktopHotKey.h"
#include "platform/qt/QtTray.h"
#include "platform/qt/Taskbar.h"

// A null Timer leaves this object inert, so Start and Stop do nothing. Single-shot makes each
// Start give at most one timeout, which is one EndPause.
TQtPauseTimer::TQtPauseTimer(QTimer* Timer) : FTimer(Timer) {
  if (!Timer) return;
  Timer->setSingleShot(true);
  FConnection = QObject::connect(Timer, &QTimer::timeout, [this] {
    if (OnTimeout) OnTimeout();
  });
}

// The handler captures this, so it is disconnected before this object goes away.
TQtPauseTimer::~TQtPauseTimer() { QObject::disconnect(FConnection); }

void TQtPauseTimer::Start(int64_t Milliseconds) {
  if (!FTimer) return;
  // QTimer takes an int, so the value is clamped: 0 becomes 1 ms and anything above INT_MAX
  // becomes INT_MAX. FTimer reads null once the QTimer is deleted.
  FTimer->start(static_cast<int>(std::clamp<int64_t>(Milliseconds, 1, INT_MAX)));
}

void TQtPauseTimer::Stop() {
  if (FTimer) FTimer->stop();
}

TTrayController::TTrayController(QWidget* Window, TTrayControllerHooks Hooks, std::unique_ptr<TTray> Tray,
                                 std::unique_ptr<THotKey> HotKey, std::unique_ptr<TPauseTimer> Timer)
    : FWindow(Window),
      FHooks(std::move(Hooks)),
      FTray(Tray ? std::move(Tray) : std::make_unique<TQtTray>()),
      FHotKey(HotKey ? std::move(HotKey) : NewDesktopHotKey()) {
  // The QTimer made here is owned by FOwnTimer; TQtPauseTimer only points at it.
  if (!Timer) {
    FOwnTimer = std::make_unique<QTimer>();
    Timer = std::make_unique<TQtPauseTimer>(FOwnTimer.get());
  }
  FTimer = std::move(Timer);
  FTimer->OnTimeout = [this] { EndPause(); };
  FTray->OnLeftPress = [this] { TrayLeftPress(); };
  FHotKey->OnPressed = [this] { TrayLeftPress(); };
  FTray->SetMenu(
      {{"Restore", "&Restore", [this] { RestoreClick(); }}, {"N5", "", nullptr}, {"N6", "&Exit Lexidrill", [this] {
                                                                                    if (FHooks.Quit) FHooks.Quit();
                                                                                  }}});
  // The filter sends a window that the user minimised to the tray.
  if (Window) Window->installEventFilter(this);
  // Coming back to the program by switching to it ends a running pause.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, &TTrayController::ApplicationStateChanged);
}

// Members are destroyed after this body. Clearing their callbacks first means none can call into
// this half-destroyed controller.
TTrayController::~TTrayController() {
  FTimer->OnTimeout = nullptr;
  FTray->OnLeftPress = nullptr;
  FHotKey->OnPressed = nullptr;
}

void TTrayController::Start(const std::string& Tip) {
  FTray->Add(Tip);
  // The taskbar entry is dropped only when the icon really shows. A failed Add leaves the taskbar
  // as the way back.
  if (FWindow) SetSkipTaskbar(FWindow, FTray->IsShown());
}

void TTrayController::Stop() {
  FTimer->Stop();
  // Without this, a later press or activation would still run NextQuestion.
  FPauseRunning = false;
  UnregisterHotKey();
  FTray->Remove();
}

void TTrayController::SetTip(const std::string& Tip) { FTray->SetTip(Tip); }

void TTrayController::RegisterHotKey(bool Enabled, uint32_t Modifiers, uint32_t VirtualKey) {
  // Releasing first means a changed key, or a disabled one, never leaves the old key held.
  UnregisterHotKey();
  if (Enabled) FHotKey->Register(Modifiers, VirtualKey);
}

void TTrayController::UnregisterHotKey() { FHotKey->Unregister(); }

void TTrayController::BeginPause(int32_t IntervalMin, int32_t IntervalSec) {
  FPauseRunning = true;
  HideWindow();
  // When PauseExpires is false (0:00) no timer runs, and only TrayLeftPress, Activate or the
  // application becoming active end the pause.
  if (PauseExpires(IntervalMin, IntervalSec)) FTimer->Start(PauseMilliseconds(IntervalMin, IntervalSec));
}

void TTrayController::EndPause() {
  // FPauseRunning makes a pause end once. FEnding blocks re-entry while NextQuestion runs, since
  // its modal results window lets the timer, tray and activation events through.
  if (!FPauseRunning || FEnding) return;
  // The flag is cleared and the timer stopped before the hook, so no second path can start another
  // ending from inside it.
  FPauseRunning = false;
  FTimer->Stop();
  FEnding = true;
  if (FHooks.NextQuestion) FHooks.NextQuestion();
  FEnding = false;
  // The window comes back only after NextQuestion, so it shows the new question.
  ShowFromTray();
}

void TTrayController::ShowFromTray() {
  if (!FWindow) return;
  ShowRestored();
  if (FHooks.PlayPopup) FHooks.PlayPopup();
}

void TTrayController::TrayLeftPress() {
  // While EndPause runs, presses are dropped; the window is brought forward at its end anyway.
  if (FEnding) return;
  if (FPauseRunning)
    EndPause();
  else
    ShowFromTray();
}

void TTrayController::HideWindow() {
  if (!FWindow) return;
  // Asked now, not at start: the tray may have gone since.
  if (FTray->IsShown()) {
    FWindow->hide();
  } else {
    SetSkipTaskbar(FWindow, false);  // the taskbar is the way back
    FWindow->showMinimized();
  }
}

void TTrayController::Activate() {
  // Unlike ShowFromTray, bringing the window forward here plays no popup sound.
  if (FEnding || !FWindow) return;
  if (FPauseRunning) {
    EndPause();
    return;
  }
  ShowRestored();
}

void TTrayController::ShowRestored() {
  // Window managers drop the state on hide; it must be there before mapping.
  SetSkipTaskbar(FWindow, FTray->IsShown());
  // Only the minimised bit is cleared, so a maximised window comes back maximised. FWindow must be
  // non-null: every caller checks it.
  FWindow->setWindowState(FWindow->windowState() & ~Qt::WindowMinimized);
  FWindow->show();
  FWindow->raise();
  FWindow->activateWindow();
  // A modal window open (a press on the tray works whatever is open) comes to the front above it.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != FWindow) {
    modal->raise();
    modal->activateWindow();
  }
}

void TTrayController::ApplicationStateChanged(Qt::ApplicationState State) {
  // The tray menu popping up is no bringing forward: its Restore ends the pause.
  if (State == Qt::ApplicationActive && FPauseRunning && !FEnding && !QApplication::activePopupWidget()) EndPause();
}

bool TTrayController::eventFilter(QObject* Watched, QEvent* Event) {
  // A window minimised by the user goes to the tray, leaving nothing behind.
  if (Watched == FWindow && Event->type() == QEvent::WindowStateChange && FWindow->isMinimized() && FTray->IsShown()) {
    // Hiding is deferred until the state change has been handled. The check is repeated because by
    // then the window may be restored or gone, or the tray removed.
    QTimer::singleShot(0, this, [this] {
      if (FWindow && FWindow->isMinimized() && FTray->IsShown()) FWindow->hide();
    });
  }
  // The event is never swallowed; the window still handles its own state change.
  return QObject::eventFilter(Watched, Event);
}

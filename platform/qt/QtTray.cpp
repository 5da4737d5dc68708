// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtTray.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/qt/X11Native.h"

namespace {

// The application's icon, or a plain "L" badge when it has none (a tray icon
// without a picture is not shown at all).
QIcon TrayIcon() {
  QIcon icon = QApplication::windowIcon();
  if (!icon.isNull()) return icon;
  QPixmap pix(32, 32);
  pix.fill(QColor(0x15, 0x6b, 0xb5));
  QPainter p(&pix);
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(24);
  p.setFont(f);
  p.drawText(pix.rect(), Qt::AlignCenter, QStringLiteral("L"));
  p.end();
  return QIcon(pix);
}

// A button press of the core protocol or of XInput 2, which Qt asks for.
std::optional<TQtTray::TPress> PressOf(const xcb_generic_event_t* Event) {
  const uint8_t type = Event->response_type & ~0x80;
  if (type == XCB_BUTTON_PRESS) {
    const auto* p = reinterpret_cast<const xcb_button_press_event_t*>(Event);
    return TQtTray::TPress{p->event, p->time, p->detail, QPoint(p->root_x, p->root_y)};
  }
  xcb_connection_t* conn = X11Connection();
  if (type != XCB_GE_GENERIC || !conn) return std::nullopt;
  const xcb_query_extension_reply_t* xi = xcb_get_extension_data(conn, &xcb_input_id);
  const auto* g = reinterpret_cast<const xcb_ge_generic_event_t*>(Event);
  if (!xi || !xi->present || g->extension != xi->major_opcode || g->event_type != XCB_INPUT_BUTTON_PRESS)
    return std::nullopt;
  const auto* p = reinterpret_cast<const xcb_input_button_press_event_t*>(Event);
  // Coordinates in 16.16 fixed point.
  return TQtTray::TPress{p->event, p->time, p->detail, QPoint(p->root_x >> 16, p->root_y >> 16)};
}

}  // namespace

TQtTray::TQtTray(QObject* Parent) : QObject(Parent), FIcon(new QSystemTrayIcon(this)) {
  connect(FIcon, &QSystemTrayIcon::activated, this, &TQtTray::Activated);
  // The presses during a modal window come from X events: on X11 only.
  if (X11Connection()) QCoreApplication::instance()->installNativeEventFilter(this);
}

TQtTray::~TQtTray() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  FIcon->hide();
  FIcon->setContextMenu(nullptr);
}

bool TQtTray::Add(const std::string& Tip) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
  FIcon->setIcon(TrayIcon());
  FIcon->setToolTip(QString::fromStdString(Tip));
  FIcon->show();
  return FIcon->isVisible();
}

void TQtTray::SetTip(const std::string& Tip) { FIcon->setToolTip(QString::fromStdString(Tip)); }

void TQtTray::Remove() { FIcon->hide(); }

bool TQtTray::IsShown() const { return FIcon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable(); }

void TQtTray::SetMenu(const std::vector<TTrayMenuItem>& Items) {
  auto menu = std::make_unique<QMenu>();
  menu->setObjectName(QStringLiteral("PopupTray"));
  for (const TTrayMenuItem& item : Items) {
    QAction* a = item.Caption.empty() ? menu->addSeparator() : menu->addAction(QString::fromStdString(item.Caption));
    a->setObjectName(QString::fromStdString(item.Name));
    if (item.Action) connect(a, &QAction::triggered, this, [action = item.Action] { action(); });
  }
  FIcon->setContextMenu(menu.get());
  FMenu = std::move(menu);
}

QRect TQtTray::Geometry() const { return FIcon->isVisible() ? FIcon->geometry() : QRect(); }

void TQtTray::Activated(QSystemTrayIcon::ActivationReason Reason) {
  if (Reason == QSystemTrayIcon::Trigger && OnLeftPress) OnLeftPress();
  if (Reason == QSystemTrayIcon::Context && OnRightPress) OnRightPress();
}

bool TQtTray::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
  if (EventType != "xcb_generic_event_t" || !QApplication::activeModalWidget() || !FIcon->isVisible()) return false;
  const std::optional<TPress> press = PressOf(static_cast<const xcb_generic_event_t*>(Message));
  // Qt's own window for the icon in the tray.
  const QWidget* icon = press ? QWidget::find(press->Window) : nullptr;
  if (!icon || !icon->inherits("QSystemTrayIconSys")) return false;
  // The server reports a press for the pointer and again for its device: one is taken.
  if (press->Time == FLastPress.Time && press->Button == FLastPress.Button) return true;
  FLastPress = *press;
  // Acted on once the event is through: the handlers may open windows.
  if (press->Button == 1) {
    QTimer::singleShot(0, this, [this] { Activated(QSystemTrayIcon::Trigger); });
  } else if (press->Button == 3) {
    QTimer::singleShot(0, this, [this, at = press->At] {
      if (FMenu) FMenu->popup(at);
      Activated(QSystemTrayIcon::Context);
    });
  }
  return true;
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/X11Native.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>

// Null unless a Qt GUI application runs on xcb with an X11 interface whose Xlib display is set.
xcb_connection_t* X11Connection() {
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 && x11->display() ? x11->connection() : nullptr;
}

// With no screens in the setup, rem is zero and XCB_WINDOW_NONE comes back.
xcb_window_t X11RootWindow(xcb_connection_t* Conn) {
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(Conn));
  return it.rem ? it.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

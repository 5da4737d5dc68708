// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/DesktopHotKey.h"

#include <QGuiApplication>

#include "platform/qt/PortalHotKey.h"
#include "platform/qt/X11HotKey.h"

std::unique_ptr<THotKey> NewDesktopHotKey() {
  // Any platform name starting with "wayland", e.g. "wayland-egl", takes the portal, and every
  // other name takes the X11 grab.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return std::make_unique<TPortalHotKey>();
  return std::make_unique<TX11HotKey>();
}

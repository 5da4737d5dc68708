// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The call-up key the desktop the program runs on offers: on Wayland the
// desktop portal's global shortcuts, elsewhere a key grab on the X11 root
// window (which reports false where there is no X server).

#include <memory>

#include "platform/HotKey.h"

std::unique_ptr<THotKey> NewDesktopHotKey();

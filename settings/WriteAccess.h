// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the user may change a file or a folder, as its mode says. The
// system never refuses root, yet a dictionary its owner made read-only
// (chmod a-w) must stay as it is even for root, so a path without any
// write bit counts as read-only for everyone.

#include <string>

// True when Path exists, the system grants this process writing to it and
// its mode has a write bit. "" is the current folder.
bool MayWrite(const std::string& Path);

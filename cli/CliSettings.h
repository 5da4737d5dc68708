// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings lexidrill-cli uses: read from the program's settings file by
// the program's own reader, never written.

// Fills Settings from the settings file.
void LoadCliSettings();

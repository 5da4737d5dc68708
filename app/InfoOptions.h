// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --help and --version, answered before any window exists, so that both work
// without a display: the build runs them through help2man for the manual page.

#include <optional>

// The exit status when an argument is --help or --version (its text is then
// printed), or nothing when the program is to start.
std::optional<int> AnswerInfoOption(int argc, char** argv);

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder start-up offers as InstallDir when none is stored. A build tree
// keeps Dicts/, Sound/ and the help file beside the programs; an installed
// program finds them in its data folder instead (/usr/bin/lexidrill uses
// /usr/share/lexidrill/).

#include <string>

// ProgramFolder itself when it holds Dicts/; otherwise ProgramFolder joined
// with DataFromPrograms (the build's LexidrillDataFromPrograms), when that
// folder exists (normalised, ending in '/'); otherwise ProgramFolder unchanged.
std::string OfferedInstallFolder(const std::string& ProgramFolder, const std::string& DataFromPrograms);

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the shipped files are: the build tree (LEXIDRILL_BUILD_DIR) holds them
// beside the programs, the sources (LEXIDRILL_SOURCE_DIR) hold what they are
// made from. The build passes both to every test program.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

inline std::string BuildPath(const std::string& Relative = "") {
  return std::string(LEXIDRILL_BUILD_DIR) + "/" + Relative;
}

inline std::string SourcePath(const std::string& Relative = "") {
  return std::string(LEXIDRILL_SOURCE_DIR) + "/" + Relative;
}

// The whole file; empty when it cannot be read.
inline std::string ReadBytes(const std::string& FileName) {
  std::ifstream in(FileName, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

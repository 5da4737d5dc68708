// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/DictionaryNames.h"

#include <algorithm>

namespace {
// Only ASCII letters are folded; all other bytes compare exactly.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::string WithDictionaryExtension(const std::string& FileName) {
  const size_t slash = FileName.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  // Only a dot in the last path component counts as an extension. So "dir.v2/name" gets ".lxd",
  // while a name that starts with a dot is kept as it is.
  if (FileName.find('.', nameStart) != std::string::npos) return FileName;
  return FileName + ".lxd";
}

bool SameDictionaryName(const std::string& A, const std::string& B) {
  // Names of different lengths never match; otherwise each byte pair is compared after ASCII
  // upper-casing.
  return A.size() == B.size() &&
         std::equal(A.begin(), A.end(), B.begin(), [](char a, char b) { return Upper(a) == Upper(b); });
}

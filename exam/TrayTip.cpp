// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/TrayTip.h"

#include "text/Utf8.h"

std::string TrayTipText(const std::string& Title, int32_t Questions, int32_t MaxQCount) {
  // For example, "Lexidrill", 3 and 30 give "Lexidrill. Question 3 of 30"; a long title can push
  // the counts past the 63 bytes kept.
  const std::string tip = Title + ". Question " + std::to_string(Questions) + " of " + std::to_string(MaxQCount);
  return std::string(CutText(tip, MaxTrayTipLength));
}

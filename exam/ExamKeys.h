// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the examination window beside its menu keys: 1 to 9 choose
// variants 1 to 9 and 0 chooses variant 10, H takes a hint, Up and Down move
// the focus between the open variants (those not chosen yet), wrapping at
// the ends. A digit beyond the variants shown, or of a variant already
// chosen (its panel is disabled), does nothing. The window hands
// the key over without Ctrl, Alt or Meta (those are other commands) and
// runs the action exactly as a click on that panel would.

#include "dictionary/ExamQuestion.h"

// A key as the window hands it over: its character ('0'..'9', 'H' or 'h',
// from the main keys or the keypad), or one of these.
enum TExamKey : int { xkUp = -1, xkDown = -2 };

enum TExamKeyKind { xaNone, xaChoose, xaHint, xaFocus };

struct TExamKeyAction {
  TExamKeyKind Kind = xaNone;
  int Variant = -1;  // the variant to choose or to focus
};

// Count = variants shown; Focused = the variant with the keyboard focus, or -1.
TExamKeyAction ExamKeyAction(int Key, const TExamQuestion& Card, int Count, int Focused);

// The key that chooses variant Index ('1'..'9', '0'), or 0 for none.
char VariantKey(int Index);

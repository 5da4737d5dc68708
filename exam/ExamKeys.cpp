// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/ExamKeys.h"

namespace {

// The next variant not yet chosen from From in Step's direction, wrapping;
// from -1 Down finds the first and Up the last.
int NextOpenVariant(const TExamQuestion& Card, int Count, int From, int Step) {
  int i = From < 0 ? (Step > 0 ? -1 : Count) : From;
  for (int n = 0; n < Count; ++n) {
    i = (i + Step + Count) % Count;
    if (!Card.Variants[static_cast<size_t>(i)].Tried) return i;
  }
  return -1;
}

}  // namespace

TExamKeyAction ExamKeyAction(int Key, const TExamQuestion& Card, int Count, int Focused) {
  TExamKeyAction a;
  if (Count <= 0 || Count > TExamQuestion::MaxVariants) return a;
  if (Key >= '0' && Key <= '9') {
    const int index = Key == '0' ? 9 : Key - '1';
    // A chosen variant's panel is disabled: a click on it does nothing, nor does its key.
    if (index < Count && !Card.Variants[static_cast<size_t>(index)].Tried) a = {xaChoose, index};
  } else if (Key == 'H' || Key == 'h') {
    a.Kind = xaHint;
  } else if (Key == xkUp || Key == xkDown) {
    const int to = NextOpenVariant(Card, Count, Focused < Count ? Focused : -1, Key == xkDown ? 1 : -1);
    if (to >= 0) a = {xaFocus, to};
  }
  return a;
}

char VariantKey(int Index) {
  if (Index >= 0 && Index < 9) return static_cast<char>('1' + Index);
  return Index == 9 ? '0' : 0;
}

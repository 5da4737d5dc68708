// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/ExamKeys.h"

#include <gtest/gtest.h>

namespace {

// CorrectIndex is fixed at 2; the listed variants are marked Tried, and the rest keep their
// defaults.
TExamQuestion Card(std::initializer_list<int> Tried = {}) {
  TExamQuestion c;
  c.CorrectIndex = 2;
  for (int i : Tried) c.Variants[static_cast<size_t>(i)].Tried = true;
  return c;
}

// One key press: the key, how many variants are shown, the focused variant (-1 for none) and the
// tried variants, then the expected action kind and variant (-1 when the action has none).
struct TKeyCase {
  int Key;
  int Count;
  int Focused;
  std::initializer_list<int> Tried;
  TExamKeyKind Kind;
  int Variant;
};

TEST(ExamKeys, EachKeyMeansItsVariantTheHintOrAFocusMove) {
  // Digits 1 to 9 pick variants 0 to 8, and 0 picks variant 9 only when at least ten are shown. H
  // picks the hint in either case. The arrows move focus past tried variants and wrap around, so
  // Down from 4 with 0 tried lands on 1.
  const TKeyCase cases[] = {
      {'1', 5, -1, {}, xaChoose, 0},          {'5', 5, -1, {}, xaChoose, 4},
      {'6', 5, -1, {}, xaNone, -1},  // beyond the variants shown
      {'9', 16, -1, {}, xaChoose, 8},         {'0', 16, -1, {}, xaChoose, 9},
      {'0', 9, -1, {}, xaNone, -1},           {'0', 10, -1, {}, xaChoose, 9},
      {'3', 5, 0, {2}, xaNone, -1},  // a chosen variant's panel is disabled
      {'H', 5, -1, {}, xaHint, -1},           {'h', 5, 3, {}, xaHint, -1},
      {'x', 5, -1, {}, xaNone, -1},           {'+', 5, -1, {}, xaNone, -1},
      {xkDown, 5, -1, {}, xaFocus, 0},        {xkUp, 5, -1, {}, xaFocus, 4},
      {xkDown, 5, 0, {1, 2}, xaFocus, 3},     {xkUp, 5, 3, {1, 2}, xaFocus, 0},
      {xkDown, 5, 4, {0}, xaFocus, 1},  // past the end it wraps, skipping a chosen one
      {xkUp, 5, 0, {4}, xaFocus, 3},          {xkDown, 3, 0, {1, 2}, xaFocus, 0},
      {xkDown, 3, -1, {0, 1, 2}, xaNone, -1},
  };
  for (const TKeyCase& c : cases) {
    const TExamKeyAction a = ExamKeyAction(c.Key, Card(c.Tried), c.Count, c.Focused);
    EXPECT_EQ(a.Kind, c.Kind) << "key " << c.Key << " of " << c.Count << " from " << c.Focused;
    EXPECT_EQ(a.Variant, c.Variant) << "key " << c.Key << " of " << c.Count << " from " << c.Focused;
  }
}

// VariantKey maps indexes back to their digits; index 10 has no key and gives 0. The loop checks
// that each of the ten digits leads back to its own index.
TEST(ExamKeys, VariantKeysAreTheDigitsOfTheFirstTen) {
  EXPECT_EQ(VariantKey(0), '1');
  EXPECT_EQ(VariantKey(8), '9');
  EXPECT_EQ(VariantKey(9), '0');
  EXPECT_EQ(VariantKey(10), 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ExamKeyAction(VariantKey(i), Card(), 16, -1).Variant, i);
}

}  // namespace

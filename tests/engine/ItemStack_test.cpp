// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ItemStack.h"

#include <gtest/gtest.h>

namespace {

// Pushes the values 0 to N-1, each copied from the loop counter's address. An ASSERT failing here
// ends only this helper, not the calling test.
void PushInts(TItemStack& S, int N) {
  for (int i = 0; i < N; ++i) ASSERT_TRUE(S.Push(&i));
}

// Pops N items and discards their values; only each Pop's success is checked.
void PopInts(TItemStack& S, int N) {
  int32_t V;
  for (int i = 0; i < N; ++i) ASSERT_TRUE(S.Pop(&V));
}

// Capacity starts at 64 and stays there while the 64th push fills it exactly; only the 65th push
// grows it, by 64, to 128.
TEST(ItemStack, GrowsBySixtyFourOnFullPush) {
  auto S = TItemStack::Create(4);
  ASSERT_TRUE(S);
  EXPECT_EQ(S->Capacity(), 64);
  EXPECT_EQ(S->Count(), 0);
  PushInts(*S, 64);
  EXPECT_EQ(S->Capacity(), 64);
  PushInts(*S, 1);
  EXPECT_EQ(S->Capacity(), 128);
}

// Trace for {65, 65, 63}: 65 pushes reach capacity 128, and popping to count 64 leaves exactly 64
// free, so nothing shrinks. Count 63 leaves 65 free, so capacity drops to 63, and later pops never
// free more than 63.
TEST(ItemStack, ShrinksOnlyWhenMoreThanSixtyFourFree) {
  struct Case {
    int Pushed, Popped, Capacity;
  } Cases[] = {
      {128, 64, 128},  // count 64: 64 free, stays
      {128, 65, 63},   // count 63: 65 free, shrinks to exactly the count
      {65, 65, 63},    // shrinks at count 63, then never more than 64 free
      {64, 64, 64},    // never above 64: nothing to shrink
  };
  for (const Case& C : Cases) {
    auto S = TItemStack::Create(4);
    PushInts(*S, C.Pushed);
    PopInts(*S, C.Popped);
    EXPECT_EQ(S->Capacity(), C.Capacity) << C.Pushed << " pushed, " << C.Popped << " popped";
    EXPECT_EQ(S->Count(), C.Pushed - C.Popped);
  }
}

// With shrinking off, count falls to 1 at capacity 128. The last pop then shrinks to 64 rather
// than to the count of 0.
TEST(ItemStack, PoppingTheLastItemOfALargeBlockLeavesSixtyFour) {
  auto S = TItemStack::Create(4);
  PushInts(*S, 65);
  S->ShrinkEnabled = false;
  PopInts(*S, 64);
  S->ShrinkEnabled = true;
  EXPECT_EQ(S->Capacity(), 128);
  PopInts(*S, 1);
  EXPECT_EQ(S->Capacity(), 64);
  EXPECT_EQ(S->Count(), 0);
}

// 300 pushes grow capacity to 320, and the pops pass through several shrinks.
TEST(ItemStack, KeepsLastInFirstOutAcrossGrowthAndShrink) {
  auto S = TItemStack::Create(4);
  PushInts(*S, 300);
  for (int i = 299; i >= 0; --i) {
    int32_t V = -1;
    ASSERT_TRUE(S->Pop(&V));
    ASSERT_EQ(V, i);
  }
  int32_t V;
  EXPECT_FALSE(S->Pop(&V));
}

TEST(ItemStack, NoShrinkWhileDisabled) {
  auto S = TItemStack::Create(4);
  PushInts(*S, 200);
  S->ShrinkEnabled = false;
  PopInts(*S, 200);
  EXPECT_EQ(S->Capacity(), 256);
}

TEST(ItemStack, RefusesNilAndZeroSize) {
  EXPECT_FALSE(TItemStack::Create(0));
  auto S = TItemStack::Create(2);
  EXPECT_FALSE(S->Push(nullptr));
  uint16_t V = 7;
  ASSERT_TRUE(S->Push(&V));
  EXPECT_FALSE(S->Pop(nullptr));
  EXPECT_EQ(S->Count(), 1);
}

// These stacks are shared by all tests, so they are drained before an empty pop is checked.
TEST(SharedStacks, EmptyPopsGiveZeroAndNil) {
  while (LevelStack().Count()) PopInt();
  while (HiddenForms().Count()) PopForm();
  EXPECT_EQ(PopInt(), 0);
  EXPECT_EQ(PopForm(), nullptr);
  int A = 0, B = 0;
  EXPECT_TRUE(PushForm(&A));
  EXPECT_TRUE(PushForm(&B));
  EXPECT_EQ(PopForm(), &B);
  EXPECT_EQ(PopForm(), &A);
  EXPECT_TRUE(PushInt(-5));
  EXPECT_EQ(PopInt(), -5);
}

// Trace: 200 pushes give capacity 256, and 151 pops leave count 49. The push and pop leave count
// 49 again, and re-enabling shrinks to exactly 49.
TEST(SharedStacks, PopIntShrinkSetsTheSwitchThenPops) {
  for (int i = 0; i < 200; ++i) PushInt(i);
  EXPECT_EQ(PopIntShrink(false), 199);
  for (int i = 0; i < 150; ++i) PopIntShrink(false);
  EXPECT_EQ(LevelStack().Capacity(), 256);
  PushInt(0);
  EXPECT_EQ(PopIntShrink(true), 0);  // re-enabling is also the moment it shrinks
  EXPECT_EQ(LevelStack().Capacity(), 49);
  while (LevelStack().Count()) PopInt();
  EXPECT_EQ(LevelStack().Capacity(), 49);  // never more than 64 free again
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/AnswerRules.h"

#include <gtest/gtest.h>

namespace {

// Builds a question whose five variants are texted a0 to a4, with the given correct index; Tried
// and Hinted keep their defaults, which later checks expect to read as false.
TExamQuestion Card(int Correct) {
  TExamQuestion c;
  c.Question = "q";
  for (int i = 0; i < 5; ++i) c.Variants[static_cast<size_t>(i)].Text = "a" + std::to_string(i);
  c.CorrectIndex = Correct;
  return c;
}

// Two wrong choices and then the right one: each first choice of a variant counts an attempt, so
// Attempts reaches 3. Left goes from the 10 set by Reset to 9, and no hint is counted.
TEST(AnswerRules, WrongWrongRightCountsThreeAttemptsAndOneLeft) {
  TExamQuestion c = Card(3);
  TExamCounters n;
  n.Reset(10);
  auto w1 = ChooseVariant(c, n, 0);
  EXPECT_EQ(w1.Kind, ekWrong);
  EXPECT_TRUE(w1.NewlyTried);
  auto w2 = ChooseVariant(c, n, 4);
  EXPECT_TRUE(w2.NewlyTried);
  auto r = ChooseVariant(c, n, 3);
  EXPECT_EQ(r.Kind, ekRight);
  EXPECT_EQ(n.Attempts, 3);
  EXPECT_EQ(n.Left, 9);
  EXPECT_TRUE(c.Variants[0].Tried && c.Variants[4].Tried && c.Variants[3].Tried);
  EXPECT_EQ(n.Hints, 0);
}

// Choosing variant 2 a second time still reports ekWrong, so the panel can blink again. NewlyTried
// is false, though, so Attempts stays at 1.
TEST(AnswerRules, SameWrongVariantCountsOnceButStillBlinks) {
  TExamQuestion c = Card(1);
  TExamCounters n;
  ChooseVariant(c, n, 2);
  auto again = ChooseVariant(c, n, 2);
  EXPECT_EQ(again.Kind, ekWrong);
  EXPECT_FALSE(again.NewlyTried);
  EXPECT_EQ(n.Attempts, 1);
}

// A hint marks the correct variant Hinted but not Tried. A second hint on the same question is
// refused, and neither call changes Left or Attempts.
TEST(AnswerRules, HintOnlyOncePerQuestionAndLeavesLeft) {
  TExamQuestion c = Card(2);
  TExamCounters n;
  n.Reset(30);
  EXPECT_TRUE(TakeHint(c, n));
  EXPECT_TRUE(c.Variants[2].Hinted);
  EXPECT_FALSE(c.Variants[2].Tried);
  EXPECT_FALSE(TakeHint(c, n));
  EXPECT_EQ(n.Hints, 1);
  EXPECT_EQ(n.Left, 30);
  EXPECT_EQ(n.Attempts, 0);
}

TEST(AnswerRules, FocusMovesToNextOpenVariantAndWraps) {
  struct Case {
    std::vector<int> tried;
    int hinted;
    int from;
    int expected;
  };
  // Each row gives the tried variants, a hinted one (-1 for none), the start of focus and the
  // expected next open variant of five, with -1 when none is open. For example, from 3 with 3 and
  // 4 tried, the search wraps to 0, which is hinted, and stops at 1.
  const Case cases[] = {
      {{1}, -1, 1, 2},               // next one up
      {{1, 2}, 3, 1, 4},             // skips tried and hinted
      {{4}, -1, 4, 0},               // last variant wraps to the first
      {{3, 4}, 0, 3, 1},             // wraps past a hinted first variant
      {{0, 1, 2, 3, 4}, -1, 2, -1},  // none left
  };
  for (const Case& k : cases) {
    TExamQuestion c = Card(0);
    for (int t : k.tried) c.Variants[static_cast<size_t>(t)].Tried = true;
    if (k.hinted >= 0) c.Variants[static_cast<size_t>(k.hinted)].Hinted = true;
    EXPECT_EQ(NextFocusVariant(c, k.from, 5), k.expected) << "from " << k.from;
  }
}

// Only the correct variant being Tried passes. Marking variant 4 as well fails with a count of 5.
TEST(AnswerRules, OnlyCorrectMarked) {
  TExamQuestion c = Card(1);
  c.Variants[1].Tried = true;
  EXPECT_TRUE(OnlyCorrectMarked(c, 5));
  c.Variants[4].Tried = true;
  EXPECT_FALSE(OnlyCorrectMarked(c, 5));
  EXPECT_TRUE(OnlyCorrectMarked(c, 4));  // variants past the count do not matter
}

TEST(AnswerRules, EffectFinishedDecisions) {
  struct Case {
    TEffectKind kind;
    bool units, left;
    int attempts, max;
    TAfterEffect expected;
  };
  // With these inputs only a right answer that has units on, questions left and attempts below the
  // maximum (7 of 30) pauses on aeUnitAnswer. A wrong answer asks for nothing, and a hint goes to
  // the next question.
  const Case cases[] = {
      {ekWrong, true, true, 1, 30, aeNothing},       {ekHint, true, true, 1, 30, aeNextQuestion},
      {ekRight, false, true, 1, 30, aeNextQuestion}, {ekRight, true, false, 1, 30, aeNextQuestion},
      {ekRight, true, true, 30, 30, aeNextQuestion},  // attempts = MaxQCount never pauses
      {ekRight, true, true, 7, 30, aeUnitAnswer},
  };
  for (const Case& k : cases) {
    TAfterEffectInput in{k.kind, k.units, k.left, k.attempts, k.max};
    EXPECT_EQ(EffectFinishedAction(in), k.expected) << k.kind << " " << k.attempts;
  }
}

// Reset zeroes Questions, Attempts and Hints and sets Left to its argument. CounterText puts a
// label, one space and the number together.
TEST(ExamCounters, TextsAndReset) {
  TExamCounters n;
  n.Questions = 4;
  n.Attempts = 7;
  n.Hints = 2;
  n.Reset(30);
  EXPECT_EQ(n.Questions, 0);
  EXPECT_EQ(n.Attempts, 0);
  EXPECT_EQ(n.Hints, 0);
  EXPECT_EQ(n.Left, 30);
  EXPECT_EQ(CounterText(ckAttempts, 12), "Attempts 12");
  EXPECT_EQ(CounterText(ckQuestions, 3), "Questions 3");
  EXPECT_EQ(CounterText(ckLeft, 30), "Left 30");
  EXPECT_EQ(CounterText(ckHints, 0), "Hints 0");
}

}  // namespace

#include "exam/DictionaryNames.h"

namespace {

// The extension is added only when the last path part has no dot, and an existing one of any case,
// such as .txt or .LXD, is kept.
TEST(DictionaryNames, ExtensionAddedOnlyWhenMissing) {
  EXPECT_EQ(WithDictionaryExtension("/home/u/words"), "/home/u/words.lxd");
  EXPECT_EQ(WithDictionaryExtension("/home/u/words.txt"), "/home/u/words.txt");
  EXPECT_EQ(WithDictionaryExtension("/home/u.d/words"), "/home/u.d/words.lxd");  // a dot in a folder is no extension
  EXPECT_EQ(WithDictionaryExtension("words.LXD"), "words.LXD");
}

// Whole paths are compared, so the same file name in another folder does not match.
TEST(DictionaryNames, SameNameIgnoresCase) {
  EXPECT_TRUE(SameDictionaryName("/d/Words.lxd", "/d/WORDS.LXD"));
  EXPECT_FALSE(SameDictionaryName("/d/Words.lxd", "/d/Word.lxd"));
  EXPECT_FALSE(SameDictionaryName("/d/a.lxd", "/e/a.lxd"));
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/VariantMarks.h"

#include <gtest/gtest.h>

namespace {

TEST(VariantMarks, EachVariantSaysHowItStands) {
  // The card has four variant texts, a0 to a3, and the right answer at index 1.
  TExamQuestion c;
  c.Question = "cat";
  c.CorrectIndex = 1;
  for (int i = 0; i < 4; ++i) c.Variants[static_cast<size_t>(i)].Text = "a" + std::to_string(i);
  EXPECT_EQ(VariantMark(c, 0), vmOpen);
  EXPECT_EQ(QuestionMarkText(c), "Question, H takes a hint");
  c.Variants[0].Tried = true;
  c.Variants[1].Hinted = true;
  // A tried variant that is not CorrectIndex reads as wrong, and a hinted right variant that was
  // never tried reads as hinted.
  EXPECT_EQ(VariantMark(c, 0), vmWrong);
  EXPECT_EQ(VariantMark(c, 1), vmHinted);
  EXPECT_EQ(QuestionMarkText(c), "Question, hint taken");
  c.Variants[1].Tried = true;
  // On the right variant, Tried outranks Hinted.
  EXPECT_EQ(VariantMark(c, 1), vmRight);
  EXPECT_EQ(VariantMark(c, 2), vmOpen);
  // An index outside the variants is simply open.
  EXPECT_EQ(VariantMark(c, -1), vmOpen);
  EXPECT_EQ(VariantMarkText(vmOpen), "");
  EXPECT_EQ(VariantMarkText(vmWrong), "Wrong answer");
  EXPECT_EQ(VariantMarkText(vmRight), "Right answer");
  EXPECT_EQ(VariantMarkText(vmHinted), "Hint: the right answer");
  EXPECT_EQ(ResultText(ekWrong, c, 0), "Wrong: a0");
  EXPECT_EQ(ResultText(ekRight, c, 1), "Right: a1");
  EXPECT_EQ(ResultText(ekHint, c, 1), "Hint: a1");
  // A card with no question gives no question text.
  EXPECT_EQ(QuestionMarkText(TExamQuestion{}), "");
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The examination flow on a real dictionary, played as a front end plays it:
// each choice or hint, its outcome shown, then the next question at once or
// after a unit's pause.

#include "exam/ExamSession.h"

#include <string>

#include "tests/dictionary/DictFixture.h"

namespace {

class ExamSessionTest : public DictTest {
 protected:
  void SetUp() override {
    DictTest::SetUp();
    Dict = std::make_unique<TSmartDict>(MakeDict("d.lxd", 20), false);
    Dict->SetRandom(&Random);
  }
  void TearDown() override {
    Dict->ReleaseWithoutSaving();
    Dict.reset();
    DictTest::TearDown();
  }

  // Plays Script on the session and returns what followed each step:
  //   R the right variant, W the first wrong one, V the second wrong one,
  //   H a hint, q the user stops (Finish);
  // after each, the outcome is shown and the next question drawn when the
  // session says so. Per step the result reads "." the question stays,
  // "n" the next question follows, "P" a unit's pause (the next question
  // follows it), "-" the input was dropped; an "E" is added where that next
  // question was the end of the examination.
  static std::string Play(TExamSession& S, const std::string& Script, const TUnitSettings& Units = {}) {
    std::string got;
    for (char c : Script) {
      if (c == 'q') {
        S.Finish();
        got += 'q';
        continue;
      }
      bool taken = false;
      if (c == 'H') {
        taken = S.Hint();
      } else {
        const int correct = S.Card().CorrectIndex;
        int wrong[2], n = 0;
        for (int i = 0; i < S.Variants() && n < 2; ++i)
          if (i != correct) wrong[n++] = i;
        taken = S.Choose(c == 'R' ? correct : wrong[c == 'W' ? 0 : 1]).has_value();
      }
      if (!taken) {
        got += '-';
        continue;
      }
      const TUnitStep step = S.OutcomeShown(Units);
      if (step == usNothing) {
        got += '.';
        continue;
      }
      got += step == usStartPause ? 'P' : 'n';
      if (S.Next() == esEnded) got += 'E';
    }
    return got;
  }

  // Outcomes recorded over the whole dictionary.
  int Shows() const {
    int n = 0;
    TQuestionInfo q;
    for (int32_t i = 0; Dict->GetQuestionInfo(i, q); ++i) n += q.ShowCount;
    return n;
  }

  TFakePrompt Prompt;
  TStdRandom Random{4242};
  std::unique_ptr<TSmartDict> Dict;
};

struct TFlowCase {
  const char* Name;
  int32_t Questions;
  std::string Script;
  std::string Steps;
  TExamCounters Counters;  // Questions, Attempts, Left, Hints
  int32_t Right, Wrong, Hints, Shows;
};

class ExamFlow : public ExamSessionTest, public ::testing::WithParamInterface<TFlowCase> {};

TEST_P(ExamFlow, CountsRecordsAndEnds) {
  const TFlowCase& c = GetParam();
  TExamSession exam(*Dict);
  ASSERT_TRUE(exam.Begin(c.Questions, 5, 3));
  ASSERT_EQ(exam.Next(), esQuestion);
  EXPECT_EQ(Play(exam, c.Script), c.Steps);
  EXPECT_EQ(exam.Counters().Questions, c.Counters.Questions);
  EXPECT_EQ(exam.Counters().Attempts, c.Counters.Attempts);
  EXPECT_EQ(exam.Counters().Left, c.Counters.Left);
  EXPECT_EQ(exam.Counters().Hints, c.Counters.Hints);
  EXPECT_EQ(exam.Totals().Right, c.Right);
  EXPECT_EQ(exam.Totals().Wrong, c.Wrong);
  EXPECT_EQ(exam.Totals().Hints, c.Hints);
  EXPECT_EQ(exam.Totals().Count, c.Questions);
  EXPECT_EQ(Shows(), c.Shows);  // each question shown is recorded once, when it is over
  EXPECT_FALSE(exam.Busy());
  EXPECT_FALSE(exam.RanDry());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExamFlow,
    ::testing::Values(TFlowCase{"RightAnswersToTheEnd", 3, "RRR", "nnnE", {3, 3, 0, 0}, 3, 0, 0, 3},
                      TFlowCase{"WrongWrongRightCountsThreeAttempts", 2, "WVRR", "..nnE", {2, 4, 0, 0}, 2, 2, 0, 2},
                      TFlowCase{"AWrongVariantCountsOnce", 2, "WWR", "..n", {2, 2, 1, 0}, 1, 1, 0, 1},
                      TFlowCase{"AHintEndsTheQuestionWithoutARightAnswer", 2, "HR", "nnE", {2, 1, 1, 1}, 1, 0, 1, 2},
                      TFlowCase{"AHintAfterAWrongChoice", 3, "WHRR", ".nnnE", {3, 3, 1, 1}, 2, 1, 1, 3},
                      TFlowCase{"StoppingRecordsTheQuestionShownAsRight", 5, "Rqq", "nqq", {2, 1, 4, 0}, 2, 0, 0, 2},
                      TFlowCase{"StoppingAfterAWrongChoice", 5, "Wq", ".q", {1, 1, 5, 0}, 0, 1, 0, 1},
                      TFlowCase{
                          "InputAfterTheEndIsDroppedUntilANewBegin", 1, "RRHq", "nE--q", {1, 1, 0, 0}, 1, 0, 0, 1}),
    [](const auto& I) { return std::string(I.param.Name); });

struct TUnitCase {
  const char* Name;
  int32_t Questions, IntervalQCount;
  std::string Script, Steps;
  int32_t UnitCountAfter;
};

class ExamUnits : public ExamSessionTest, public ::testing::WithParamInterface<TUnitCase> {};

TEST_P(ExamUnits, PausesAfterAUnitOfRightAnswers) {
  const TUnitCase& c = GetParam();
  TExamSession exam(*Dict);
  ASSERT_TRUE(exam.Begin(c.Questions, 5, 3));
  ASSERT_EQ(exam.Next(), esQuestion);
  EXPECT_EQ(Play(exam, c.Script, {true, c.IntervalQCount}), c.Steps);
  EXPECT_EQ(exam.UnitCount(), c.UnitCountAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExamUnits,
    ::testing::Values(TUnitCase{"TwoRightAnswersAUnit", 10, 2, "RRRRR", "nPnPn", 1},
                      TUnitCase{"WrongChoicesAndHintsDoNotCount", 10, 2, "WRHWWRR", ".nn..Pn", 1},
                      // The third right answer is the third attempt: no unit, no pause.
                      TUnitCase{"ARightAnswerAtTheExaminationLengthNeitherCountsNorPauses", 3, 3, "RRR", "nnnE", 2},
                      // The last question completes the unit: the pause comes first, the end after it.
                      TUnitCase{"TheLastQuestionCompletingAUnitPausesBeforeTheEnd", 3, 2, "WRRR", ".nnPE", 0}),
    [](const auto& I) { return std::string(I.param.Name); });

TEST_F(ExamSessionTest, UnitsRunAcrossExaminationsAndDictionariesUntilReset) {
  TExamSession exam(*Dict, 3);
  ASSERT_TRUE(exam.Begin(2, 5, 3));
  ASSERT_EQ(exam.Next(), esQuestion);
  EXPECT_EQ(Play(exam, "WRR", {true, 10}), ".nnE");
  EXPECT_EQ(exam.UnitCount(), 4);  // the first right answer was the second attempt: not counted
  ASSERT_TRUE(exam.Begin(2, 5, 3));
  ASSERT_EQ(exam.Next(), esQuestion);
  EXPECT_EQ(Play(exam, "W", {true, 10}), ".");
  EXPECT_EQ(exam.UnitCount(), 4);
  exam.ResetUnit();
  EXPECT_EQ(exam.UnitCount(), 0);
}

TEST_F(ExamSessionTest, WhileAnOutcomeIsShownChoicesAndHintsAreDropped) {
  TExamSession exam(*Dict);
  ASSERT_TRUE(exam.Begin(10, 5, 3));
  ASSERT_EQ(exam.Next(), esQuestion);
  const int correct = exam.Card().CorrectIndex;
  const int wrong = (correct + 1) % 5;
  ASSERT_TRUE(exam.Choose(wrong));
  EXPECT_TRUE(exam.Busy());
  EXPECT_FALSE(exam.Choose(correct));
  EXPECT_FALSE(exam.Hint());
  EXPECT_EQ(exam.Counters().Attempts, 1);
  EXPECT_EQ(exam.Counters().Left, 10);
  EXPECT_EQ(exam.OutcomeShown({}), usNothing);
  EXPECT_FALSE(exam.Busy());
  // Variants past the count, and a hint on a revealed answer, are no input either.
  EXPECT_FALSE(exam.Choose(5));
  EXPECT_FALSE(exam.Choose(-1));
  ASSERT_TRUE(exam.Hint());
  EXPECT_EQ(exam.OutcomeShown({}), usNextQuestion);
  EXPECT_FALSE(exam.Hint());
  EXPECT_EQ(exam.Counters().Hints, 1);
  // An outcome shown twice moves nothing on.
  EXPECT_EQ(exam.OutcomeShown({}), usNothing);
}

TEST_F(ExamSessionTest, ARightAnswerThatMakesTheQuestionLearnedSaysSo) {
  Dict->SetNTK(1);
  TExamSession exam(*Dict);
  ASSERT_TRUE(exam.Begin(10, 5, 3));
  ASSERT_EQ(exam.Next(), esQuestion);
  const auto first = exam.Choose(exam.Card().CorrectIndex);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Kind, ekRight);
  EXPECT_TRUE(first->MakesLearned);
  exam.OutcomeShown({});
  ASSERT_EQ(exam.Next(), esQuestion);
  // A right answer after a wrong choice gets no longer blink.
  const int correct = exam.Card().CorrectIndex;
  const auto wrong = exam.Choose((correct + 1) % 5);
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->Kind, ekWrong);
  EXPECT_TRUE(wrong->NewlyTried);
  EXPECT_FALSE(wrong->MakesLearned);
  exam.OutcomeShown({});
  const auto right = exam.Choose(correct);
  ASSERT_TRUE(right);
  EXPECT_FALSE(right->MakesLearned);
}

TEST_F(ExamSessionTest, ANewBeginLeavesTheQuestionShownUnrecorded) {
  TExamSession exam(*Dict);
  ASSERT_TRUE(exam.Begin(10, 5, 3));
  ASSERT_EQ(exam.Next(), esQuestion);
  EXPECT_EQ(Play(exam, "RW", {}), "n.");
  ASSERT_TRUE(exam.Begin(10, 5, 3));
  EXPECT_EQ(exam.Counters().Questions, 0);
  EXPECT_EQ(exam.Counters().Left, 10);
  ASSERT_EQ(exam.Next(), esQuestion);
  EXPECT_EQ(Shows(), 1);  // the first question only
  EXPECT_EQ(exam.Totals().Wrong, 0);
}

TEST_F(ExamSessionTest, ADictionaryThatRunsDryEndsTheExaminationEarly) {
  TExamSession exam(*Dict);
  ASSERT_TRUE(exam.Begin(10, 5, 3));
  ASSERT_EQ(exam.Next(), esQuestion);
  EXPECT_EQ(Play(exam, "W", {}), ".");
  // Four different answers are left for five variants.
  for (int i = 0; i < 20; ++i) Dict->AddOrUpdateQuestion(Q(i), i < 3 ? A(i) : "same", "");
  EXPECT_EQ(Play(exam, "R", {}), "nE");
  EXPECT_TRUE(exam.RanDry());
  EXPECT_EQ(exam.Counters().Questions, 1);
  EXPECT_EQ(Shows(), 1);  // recorded by the draw that failed, once
  EXPECT_EQ(exam.Totals().Wrong, 1);
  exam.Finish();
  EXPECT_EQ(Shows(), 1);
  // A new examination cannot give even a first question: the card is cleared.
  ASSERT_TRUE(exam.Begin(10, 5, 3));
  EXPECT_EQ(exam.Next(), esNoQuestion);
  EXPECT_TRUE(exam.RanDry());
  EXPECT_TRUE(exam.Card().Question.empty());
  EXPECT_FALSE(exam.QuestionShown());
  EXPECT_FALSE(exam.Hint());
}

TEST_F(ExamSessionTest, AnUnusableDictionaryRunsNoExamination) {
  for (int i = 0; i < 5; ++i) {
    Prompt.Answers = {dbYes};
    Dict->DeleteQuestion(Q(i));
  }
  TExamSession exam(*Dict);
  EXPECT_FALSE(exam.Begin(10, 5, 3));
  EXPECT_EQ(exam.Next(), esNothing);
  EXPECT_FALSE(exam.QuestionShown());
  EXPECT_FALSE(exam.Choose(0));
  EXPECT_FALSE(exam.Hint());
  EXPECT_EQ(exam.Counters().Left, 0);
  EXPECT_TRUE(exam.Card().Question.empty());
  exam.Finish();
  EXPECT_EQ(Shows(), 0);
}

}  // namespace

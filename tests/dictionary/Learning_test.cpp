// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Learning statistics, thresholds and the drawing of questions and variants.

#include <climits>
#include <set>

#include "DictFixture.h"
#include "dictionary/QuestionOutcome.h"

namespace {

// Every test starts from 30 questions. The random source has a fixed seed, so each draw sequence,
// and the counts that depend on it, repeat on every run. Variants is the number of answer variants
// a card gets unless a test passes its own.
class Learning : public DictTest {
 protected:
  void SetUp() override {
    DictTest::SetUp();
    File = MakeDict("d.lxd", 30);
    Dict = std::make_unique<TSmartDict>(File, false);
    Dict->SetRandom(&Random);
  }
  void TearDown() override {
    Dict->ReleaseWithoutSaving();
    Dict.reset();
    DictTest::TearDown();
  }
  // Puts a question into a given state, as a loaded file could hold it: the
  // dictionary is written with it and opened again, with the thresholds it
  // has (opening sweeps with them).
  void Set(const std::string& Question, int32_t Status, int32_t RightInRow, int32_t ShowCount = 0) {
    std::vector<TStoredQuestion> questions = Questions(*Dict);
    bool found = false;
    for (TStoredQuestion& q : questions)
      if (q.Question == Question) {
        q.Status = Status;
        q.RightInRow = RightInRow;
        q.ShowCount = ShowCount;
        found = true;
      }
    ASSERT_TRUE(found) << Question;
    // NTK and UTK are carried into the rewritten file, so the reopened dictionary, and its sweep
    // on opening, use the same thresholds as before.
    TParametersBox params;
    params.WriteInteger("NTK", Dict->NTK());
    params.WriteInteger("UTK", Dict->UTK());
    // The dictionary is released and destroyed before its file is overwritten, and the new object
    // needs the random source set again.
    Dict->ReleaseWithoutSaving();
    Dict.reset();
    WriteDictionaryFile(File, params, questions);
    Dict = std::make_unique<TSmartDict>(File, false);
    Dict->SetRandom(&Random);
  }
  TQuestionInfo Info(const std::string& Question) {
    TQuestionInfo q;
    int32_t p = 0;
    EXPECT_TRUE(Dict->FindQuestion(Question, p));
    Dict->GetQuestionInfo(p, q);
    return q;
  }

  TFakePrompt Prompt;
  TStdRandom Random{12345};
  int32_t Variants = 5;
  std::string File;
  std::unique_ptr<TSmartDict> Dict;
};

// A right answer adds one to RightInRow. A new question that reaches NTK (2+1 = 3) becomes learned
// and counts in LearnedFromNew, and a learning question that reaches UTK (1+1 = 2) counts in
// LearnedFromLearning. A learned question or an unknown status only gains the one. Any wrong
// answer makes the question learning with RightInRow 0.
TEST_F(Learning, StatusTransitions) {
  struct TCase {
    const char* Name;
    int32_t Status, RightInRow;
    bool Right;
    int32_t ToStatus, ToRightInRow, FromNew, FromLearning;
  };
  // NTK 3, UTK 2.
  const TCase cases[] = {
      {"new right below", qsNew, 1, true, qsNew, 2, 0, 0},
      {"new right reaches", qsNew, 2, true, qsLearned, 3, 1, 0},
      {"learning right below", qsLearning, 0, true, qsLearning, 1, 0, 0},
      {"learning right reaches", qsLearning, 1, true, qsLearned, 2, 0, 1},
      {"learned right", qsLearned, 7, true, qsLearned, 8, 0, 0},
      {"other status right", 7, 5, true, 7, 6, 0, 0},
      {"new wrong", qsNew, 2, false, qsLearning, 0, 0, 0},
      {"learning wrong", qsLearning, 1, false, qsLearning, 0, 0, 0},
      {"learned wrong", qsLearned, 9, false, qsLearning, 0, 0, 0},
      {"other status wrong", -4, 3, false, qsLearning, 0, 0, 0},
  };
  Dict->SetNTK(3);
  Dict->SetUTK(2);
  ASSERT_TRUE(Dict->BeginExamination(10, 3));
  for (const TCase& c : cases) {
    // The question is rewritten with ShowCount 4 for each case, so every outcome is expected to
    // leave 5.
    Set(Q(0), c.Status, c.RightInRow, 4);
    ASSERT_TRUE(Dict->BeginExamination(10, 3));  // the totals start at 0
    if (c.Right) {
      Dict->RecordRight(Q(0));
    } else {
      Dict->RecordWrong(Q(0));
    }
    TQuestionInfo q = Info(Q(0));
    EXPECT_EQ(q.Status, c.ToStatus) << c.Name;
    EXPECT_EQ(q.RightInRow, c.ToRightInRow) << c.Name;
    EXPECT_EQ(q.ShowCount, 5) << c.Name;
    EXPECT_EQ(Dict->Totals().LearnedFromNew, c.FromNew) << c.Name;
    EXPECT_EQ(Dict->Totals().LearnedFromLearning, c.FromLearning) << c.Name;
  }
  // A question deleted meanwhile is skipped.
  Dict->RecordRight("no such question");
  Dict->RecordWrong("no such question");
  // Outcomes for a question that does not exist change nothing, not even the number of questions.
  EXPECT_EQ(Dict->RecordCount(), 30);
}

TEST_F(Learning, NewQuestionLearnedAfterThreeRightAnswers) {
  // No examination is begun here. Three right answers take a new question from 0 to 3 in a row,
  // which reaches NTK 3.
  Dict->SetNTK(3);
  for (int i = 0; i < 3; ++i) Dict->RecordRight(Q(5));
  EXPECT_EQ(Info(Q(5)).Status, qsLearned);
  EXPECT_EQ(Info(Q(5)).RightInRow, 3);
}

// A card's outcome is recorded when it is handed back to NextQuestion. A hint on the correct
// variant counts only as a hint and makes the question learning. Each wrong variant tried counts
// as wrong and also makes it learning. With no hint and no wrong try, it counts as right and the
// question stays new with one in a row. For example, trying 0, 4 and then 2 gives Wrong 2 and
// Right 1.
TEST_F(Learning, OutcomeOfCards) {
  struct TCase {
    const char* Name;
    std::vector<int> Tried;  // variant indexes, CorrectIndex is 2
    bool Hint;
    int32_t Right, Wrong, Hints, Status, RightInRow;
  };
  const TCase cases[] = {
      {"two wrong then right", {0, 4, 2}, false, 1, 2, 0, qsLearning, 0},
      {"hint", {}, true, 0, 0, 1, qsLearning, 0},
      {"hint and tried", {2}, true, 0, 0, 1, qsLearning, 0},
      {"nothing tried", {}, false, 1, 0, 0, qsNew, 1},
      {"right at once", {2}, false, 1, 0, 0, qsNew, 1},
  };
  for (const TCase& c : cases) {
    Set(Q(7), qsNew, 0);
    ASSERT_TRUE(Dict->BeginExamination(10, 3));
    TExamQuestion card;
    ASSERT_TRUE(Dict->NextQuestion(card, Variants, false));
    card.Question = Q(7);  // the card's question is what gets recorded
    card.CorrectIndex = 2;
    for (int i : c.Tried) card.Variants[static_cast<size_t>(i)].Tried = true;
    card.Variants[2].Hinted = c.Hint;
    // The second call takes back the card as edited above, records its outcome for Q(7), and draws
    // the next card.
    ASSERT_TRUE(Dict->NextQuestion(card, Variants, true)) << c.Name;
    EXPECT_EQ(Dict->Totals().Right, c.Right) << c.Name;
    EXPECT_EQ(Dict->Totals().Wrong, c.Wrong) << c.Name;
    EXPECT_EQ(Dict->Totals().Hints, c.Hints) << c.Name;
    EXPECT_EQ(Info(Q(7)).Status, c.Status) << c.Name;
    EXPECT_EQ(Info(Q(7)).RightInRow, c.RightInRow) << c.Name;
    EXPECT_EQ(Info(Q(7)).ShowCount, 1) << c.Name;
  }
  // Variants past CurAnswersCount play no part.
  ASSERT_TRUE(Dict->BeginExamination(10, 3));
  TExamQuestion card;
  ASSERT_TRUE(Dict->NextQuestion(card, Variants, false));
  // With 5 variants in play, index 10 lies outside them. Its Tried flag is ignored, and the card
  // counts as right at once.
  card.Variants[10].Tried = true;
  Dict->NextQuestion(card, Variants, true);
  EXPECT_EQ(Dict->Totals().Wrong, 0);
  EXPECT_EQ(Dict->Totals().Right, 1);
}

TEST_F(Learning, CountersStopAtTheLargestValue) {
  // Counters as an import with statistics can leave them; the next outcome
  // must not wrap them round. Opening a dictionary would sweep some of these
  // states at once, so the rule is given them directly (thresholds 3).
  constexpr int32_t Max = INT32_MAX;
  struct TCase {
    const char* Name;
    int32_t Status, RightInRow, ShowCount;
    bool Right;
    int32_t ToStatus, ToRightInRow, ToShowCount;
  };
  const TCase cases[] = {
      {"learned right", qsLearned, Max, Max, true, qsLearned, Max, Max},
      {"new right", qsNew, Max, 9, true, qsLearned, Max, 10},
      {"learning right", qsLearning, Max, Max, true, qsLearned, Max, Max},
      {"other status right", 7, Max, Max - 1, true, 7, Max, Max},
      {"one below right", qsLearned, Max - 1, Max - 1, true, qsLearned, Max, Max},
      {"learned wrong", qsLearned, Max, Max, false, qsLearning, 0, Max},
  };
  for (const TCase& c : cases) {
    // The fields are given in the order status, right answers in a row, show count.
    TQuestionStatistics q{c.Status, c.RightInRow, c.ShowCount};
    if (c.Right)
      RecordRightAnswer(q, 3, 3);
    else
      RecordWrongAnswer(q);
    EXPECT_EQ(q.Status, c.ToStatus) << c.Name;
    EXPECT_EQ(q.RightInRow, c.ToRightInRow) << c.Name;
    EXPECT_EQ(q.ShowCount, c.ToShowCount) << c.Name;
  }
}

TEST_F(Learning, DrawOrderFollowsTheLearningPeriod) {
  // This leaves 10 learning, 10 learned and 10 new questions.
  for (int i = 0; i < 10; ++i) Set(Q(i), qsLearning, 0);
  for (int i = 10; i < 20; ++i) Set(Q(i), qsLearned, 1);
  // The status of each question as it is drawn; its outcome is never
  // recorded (the card goes back naming no question), so the groups stay.
  TExamQuestion card;
  // Before each draw the card is set to name a missing question. The outcome handed back is then
  // skipped, no status changes, and the same groups serve every draw.
  auto drawnStatus = [&](int Draw) {
    card.Question = "not a question";
    EXPECT_TRUE(Dict->NextQuestion(card, Variants, false)) << Draw;
    return Info(card.Question).Status;
  };
  ASSERT_TRUE(Dict->BeginExamination(30, 3));
  // With period 3, every third draw comes from the learning questions and the rest from the new
  // ones. That is 10 and 20 draws, so new questions repeat.
  for (int draw = 1; draw <= 30; ++draw) EXPECT_EQ(drawnStatus(draw), draw % 3 == 0 ? qsLearning : qsNew) << draw;
  EXPECT_EQ(Dict->Drawn(), 30);
  // Without new questions the other draws come from the learned ones.
  for (int i = 20; i < 30; ++i) Set(Q(i), qsLearned, 0);
  ASSERT_TRUE(Dict->BeginExamination(12, 4));
  for (int draw = 1; draw <= 12; ++draw) EXPECT_EQ(drawnStatus(draw), draw % 4 == 0 ? qsLearning : qsLearned) << draw;
  // A period of 0 never puts learning questions first.
  ASSERT_TRUE(Dict->BeginExamination(12, 0));
  for (int draw = 1; draw <= 12; ++draw) EXPECT_EQ(drawnStatus(draw), qsLearned) << draw;
}

TEST_F(Learning, EveryQuestionOfAGroupIsDrawn) {
  // Every draw prefers the learning group, which is empty: each one comes
  // from the new questions, and over many draws every one of them comes.
  // No outcome is recorded (the card goes back naming no question).
  ASSERT_TRUE(Dict->BeginExamination(1000, 1));
  std::set<std::string> seen;
  TExamQuestion card;
  for (int i = 0; i < 600; ++i) {
    card.Question = "not a question";
    ASSERT_TRUE(Dict->NextQuestion(card, Variants, false)) << i;
    ASSERT_EQ(Info(card.Question).Status, qsNew) << card.Question;
    seen.insert(card.Question);
  }
  EXPECT_EQ(seen.size(), 30u);
}

TEST_F(Learning, VariantsAreDistinctAndHoldTheAnswer) {
  for (int answers : {3, 5, 16}) {
    ASSERT_TRUE(Dict->BeginExamination(50, 3));
    std::set<int32_t> correctAt;
    TExamQuestion card;
    for (int k = 0; k < 50; ++k) {
      ASSERT_TRUE(Dict->NextQuestion(card, answers, false));
      std::set<std::string> texts;
      for (int i = 0; i < answers; ++i) texts.insert(card.Variants[static_cast<size_t>(i)].Text);
      EXPECT_EQ(texts.size(), static_cast<size_t>(answers));
      ASSERT_GE(card.CorrectIndex, 0);
      ASSERT_LT(card.CorrectIndex, answers);
      // Fixture questions start with 'q' and their answers with 'a', followed by the same digits,
      // so the expected text swaps the first letter.
      EXPECT_EQ(card.Variants[static_cast<size_t>(card.CorrectIndex)].Text, "a" + card.Question.substr(1));
      correctAt.insert(card.CorrectIndex);
    }
    // Over 50 draws with the fixed seed, the correct answer lands at every position from 0 to
    // answers - 1.
    EXPECT_EQ(correctAt.size(), static_cast<size_t>(answers));
  }
  EXPECT_TRUE(Prompt.Shown.empty());
}

TEST_F(Learning, TooFewDifferentAnswersEndTheDrawing) {
  // Only Q(0) to Q(2) keep their own answers. Clearing Shown afterwards drops the 30 update
  // messages.
  for (int i = 0; i < 30; ++i) Dict->AddOrUpdateQuestion(Q(i), i < 3 ? A(i) : "same", "");
  Prompt.Shown.clear();
  // Four different answers exist: a100, a101, a102, same.
  ASSERT_TRUE(Dict->BeginExamination(20, 3));
  TExamQuestion card;
  // Four variants can always be filled from the four different answers, so 20 draws succeed. Five
  // cannot be, and the first draw fails with the message below.
  for (int k = 0; k < 20; ++k) ASSERT_TRUE(Dict->NextQuestion(card, 4, false));
  ASSERT_TRUE(Dict->BeginExamination(20, 3));
  EXPECT_FALSE(Dict->NextQuestion(card, 5, false));
  EXPECT_EQ(Prompt.Texts(), std::vector<std::string>{
                                "Can't draw the answer variants: the dictionary holds fewer different answers than 5 "
                                "variants"});
}

TEST_F(Learning, ExaminationLength) {
  ASSERT_TRUE(Dict->BeginExamination(30, 3));
  // Totals().Count is the requested length of the examination.
  EXPECT_EQ(Dict->Totals().Count, 30);
  TExamQuestion card;
  for (int k = 0; k < 30; ++k) {
    EXPECT_TRUE(Dict->HasQuestionsLeft());
    ASSERT_TRUE(Dict->NextQuestion(card, Variants, false)) << k;
  }
  EXPECT_EQ(Dict->Drawn(), 30);
  EXPECT_FALSE(Dict->NextQuestion(card, Variants, false));
  // The failed 31st draw is still counted in Drawn and in the totals.
  EXPECT_EQ(Dict->Drawn(), 31);
  EXPECT_EQ(Dict->Totals().Drawn, 31);
  EXPECT_FALSE(Dict->HasQuestionsLeft());
  // Every shown question was recorded once: 30 outcomes by the 31st call.
  int32_t shown = 0;
  TQuestionInfo q;
  for (int32_t i = 0; Dict->GetQuestionInfo(i, q); ++i) shown += q.ShowCount;
  EXPECT_EQ(shown, 30);
}

TEST_F(Learning, NotUsableDictionaryStartsNoExamination) {
  // Totals left by an examination of one question answered right.
  ASSERT_TRUE(Dict->BeginExamination(10, 3));
  TExamQuestion card;
  ASSERT_TRUE(Dict->NextQuestion(card, Variants, false));
  ASSERT_TRUE(Dict->NextQuestion(card, Variants, true));
  ASSERT_EQ(Dict->Totals().Right, 1);
  // Answers is refilled before each deletion so that every confirmation is accepted. This leaves
  // 15 questions, below the 16 the dictionary needs to be usable.
  for (int i = 0; i < 15; ++i) {
    Prompt.Answers = {dbYes};
    Dict->DeleteQuestion(Q(i));
  }
  EXPECT_FALSE(Dict->BeginExamination(10, 3));
  // The failed start leaves the previous totals as they were.
  EXPECT_EQ(Dict->Totals().Right, 1);
  TDictSummary s;
  // AllQuestions is preset to 5 to show that GetSummary overwrites it. A dictionary that is not
  // usable reports zero in every field.
  s.AllQuestions = 5;
  Dict->GetSummary(s);
  EXPECT_EQ(s.AllQuestions + s.NewQuestions + s.ShowedAlready + s.LearnedAlready + s.UnlearnedYet, 0);
  EXPECT_FALSE(Dict->NextQuestion(card, Variants, false));
}

TEST_F(Learning, ThresholdSweeps) {
  struct TCase {
    int32_t Status, RightInRow, ToStatus, ToRightInRow;
  };
  // Lowering NTK from 5 to 2, then UTK from 5 to 3.
  const TCase cases[] = {{qsNew, 0, qsNew, 0},          {qsNew, 1, qsNew, 1},           {qsNew, 2, qsLearned, 0},
                         {qsNew, 4, qsLearned, 0},      {qsLearning, 2, qsLearning, 2}, {qsLearning, 3, qsLearned, 0},
                         {qsLearning, 9, qsLearned, 0}, {qsLearned, 6, qsLearned, 6}};
  // With both thresholds at 5, the rewrites done by Set keep the listed states.
  Dict->SetNTK(5);
  Dict->SetUTK(5);
  for (size_t i = 0; i < std::size(cases); ++i) Set(Q(static_cast<int>(i)), cases[i].Status, cases[i].RightInRow);
  ASSERT_TRUE(Dict->BeginExamination(10, 3));
  // Lowering a threshold sweeps at once. New questions with at least 2 in a row, and learning ones
  // with at least 3, become learned with RightInRow reset to 0. Learned questions keep their
  // count, and the sweep adds nothing to the learned-from totals.
  Dict->SetNTK(2);
  Dict->SetUTK(3);
  for (size_t i = 0; i < std::size(cases); ++i) {
    TQuestionInfo q = Info(Q(static_cast<int>(i)));
    EXPECT_EQ(q.Status, cases[i].ToStatus) << i;
    EXPECT_EQ(q.RightInRow, cases[i].ToRightInRow) << i;
  }
  EXPECT_EQ(Dict->Totals().LearnedFromNew + Dict->Totals().LearnedFromLearning, 0);
  EXPECT_EQ(Dict->NTK(), 2);
  EXPECT_EQ(Dict->UTK(), 3);
  // 0, 11 and 255 are each refused by both setters, which gives six messages, and the thresholds
  // stay at 2 and 3.
  for (uint8_t bad : {0, 11, 255}) {
    Dict->SetNTK(bad);
    Dict->SetUTK(bad);
  }
  EXPECT_EQ(Dict->NTK(), 2);
  EXPECT_EQ(Dict->UTK(), 3);
  EXPECT_EQ(Prompt.Texts(), std::vector<std::string>(6, "The number must be between 1 and 10"));
}

TEST_F(Learning, LoadingSweepsWithTheStoredThresholds) {
  Dict->SetNTK(10);  // so that the states below open as they are
  Dict->SetUTK(10);
  Set(Q(0), qsNew, 4);
  Set(Q(1), qsLearning, 3);
  Set(Q(2), qsNew, 2);
  // Setting both thresholds to 3 through SetInfo turns new with 4 and learning with 3 into
  // learned, while new with 2 is still below NTK and stays new.
  Dict->SetInfo(TDictInfo{"", "", "", 3, 3, 0});
  EXPECT_EQ(Info(Q(0)).Status, qsLearned);
  EXPECT_EQ(Info(Q(1)).Status, qsLearned);
  EXPECT_EQ(Info(Q(2)).Status, qsNew);
}

TEST_F(Learning, Summary) {
  Set(Q(0), qsNew, 1);
  Set(Q(1), qsNew, 2);
  Set(Q(2), qsLearned, 0);
  Set(Q(3), qsLearning, 0);
  Set(Q(4), 9, 0);
  Set(Q(5), -1, 0);
  TDictSummary s;
  Dict->GetSummary(s);
  // Of the 30 questions, 26 are new. The two with right answers in a row (Q(0), Q(1)) count as
  // showed instead, which leaves 24. The learning question and the two of other statuses make
  // UnlearnedYet 3, and with one learned question the groups add up to 30.
  EXPECT_EQ(s.AllQuestions, 30);
  EXPECT_EQ(s.ShowedAlready, 2);
  EXPECT_EQ(s.NewQuestions, 24);
  EXPECT_EQ(s.LearnedAlready, 1);
  EXPECT_EQ(s.UnlearnedYet, 3);
  EXPECT_EQ(Dict->CountByStatus(qsLearning), 1);
  // CountByStatus matches the stored number exactly, even for a status outside the named ones.
  EXPECT_EQ(Dict->CountByStatus(9), 1);
  EXPECT_EQ(Dict->CountByStatus(5), 0);
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The merge of this run's changes into a file another writer changed while
// the dictionary was open, case by case: each case opens the same file twice,
// changes it in one ("there", saved first) and in the other ("here", whose
// save then finds the file changed), and reads back what the file holds.

#include "dictionary/DictMerge.h"

#include <functional>
#include <optional>

#include "DictFixture.h"
#include "dictionary/DictChanges.h"

namespace {

// One question to look up in the merged file, with the state it must have.
struct TExpected {
  std::string Question;
  std::optional<TQuestionState> State;  // none: the question must be gone
};

// There changes and saves the file first, Here changes the dictionary that opened it earlier and
// saves last, so its save has to merge; Count and Expect are then checked on the file reopened.
struct TMergeCase {
  const char* Name;
  std::function<void(TSmartDict&)> Here, There;
  std::vector<TExpected> Expect;
  int32_t Count;                       // questions in the merged file
  std::optional<TDictInfo> Info = {};  // description, author and thresholds to find
};

// Orders the fields as answer, comment, status, right in a row, shows, so that each expectation
// fits on one line.
TQuestionState S(const std::string& Answer, const std::string& Comment, int32_t Status, int32_t Row, int32_t Shows) {
  return {Answer, Comment, Status, Row, Shows};
}

class DictMerge : public DictTest {
 protected:
  // Twenty questions; q100 answered right twice (new, 2 in a row), q101 wrong once.
  std::string Base() {
    const std::string file = MakeDict("words.lxd", 20);
    TFakePrompt quiet;
    TSmartDict d(file, false);
    d.RecordRight(Q(0));
    d.RecordRight(Q(0));
    d.RecordWrong(Q(1));
    // After this save every case starts with q100 at two in a row and two shows and q101 learning
    // with one show, under the default thresholds of 3.
    EXPECT_TRUE(d.SaveToFile(file, true));
    return file;
  }

  static TDictInfo InfoOf(TSmartDict& D) {
    TDictInfo i;
    D.GetInfo(i);
    return i;
  }
  // Goes through GetInfo and SetInfo so the other info fields keep their values.
  static void SetThresholds(TSmartDict& D, int32_t N) {
    TDictInfo i = InfoOf(D);
    i.NTK = i.UTK = N;
    D.SetInfo(i);
  }
  // Sixteen questions for an import: Prefix100.. with answers Answer100..
  std::string ImportFile(const std::string& Prefix, const std::string& Answer) {
    std::string text;
    for (int i = 0; i < 16; ++i)
      text += Prefix + std::to_string(100 + i) + "\r\n" + Answer + std::to_string(100 + i) + "\r\n";
    const std::string file = Path(Prefix + ".txt");
    WriteFile(file, text);
    return file;
  }

  void Run(const TMergeCase& C) {
    SCOPED_TRACE(C.Name);
    const std::string file = Base();
    TFakePrompt prompt;
    prompt.Answers.assign(8, dbYes);  // deletions are confirmed
    // here opens the file before there changes and saves it, so here holds the older version.
    TSmartDict here(file, false);
    {
      TSmartDict there(file, false);
      C.There(there);
    }  // saved as it is closed
    C.Here(here);
    // This save finds the file changed since here opened it and merges.
    EXPECT_TRUE(here.SaveToFile(file, true));
    TSmartDict merged(file, false);
    EXPECT_EQ(merged.RecordCount(), C.Count);
    for (const TExpected& e : C.Expect) {
      SCOPED_TRACE(e.Question);
      int32_t at = 0;
      // Finding the question must agree with whether a state is expected; a question expected gone
      // stops there.
      ASSERT_EQ(merged.FindQuestion(e.Question, at), e.State.has_value());
      if (!e.State) continue;
      TQuestionInfo q;
      merged.GetQuestionInfo(at, q);
      EXPECT_EQ(S(q.Answer, q.Comment, q.Status, q.RightInRow, q.ShowCount), *e.State);
    }
    if (C.Info) {
      const TDictInfo i = InfoOf(merged);
      EXPECT_EQ(i.Description, C.Info->Description);
      EXPECT_EQ(i.Author, C.Info->Author);
      EXPECT_EQ(i.NTK, C.Info->NTK);
      EXPECT_EQ(i.UTK, C.Info->UTK);
    }
    merged.ReleaseWithoutSaving();
  }
};

TEST_F(DictMerge, BothSidesChangesAreKept) {
  const TMergeCase cases[] = {
      {"answered here, and another question there",
       [](TSmartDict& d) { d.RecordRight(Q(2)); },
       [](TSmartDict& d) { d.RecordWrong(Q(3)); },
       {{Q(0), S(A(0), "c0", qsNew, 2, 2)},
        {Q(2), S(A(2), "c2", qsNew, 1, 1)},
        {Q(3), S(A(3), "c3", qsLearning, 0, 1)}},
       20},
      {"answered on both sides: the shows add up, the result is this run's",
       [](TSmartDict& d) { d.RecordRight(Q(0)); },
       [](TSmartDict& d) {
         // q100 starts at two in a row and two shows; there adds two shows, here one right answer,
         // making three in a row, which meets the threshold of 3, so the file holds learned, 3 in
         // a row and 2 + 2 + 1 = 5 shows.
         d.RecordWrong(Q(0));
         d.RecordWrong(Q(0));
       },
       {{Q(0), S(A(0), "c0", qsLearned, 3, 5)}},
       20},
      {"added on each side",
       [](TSmartDict& d) { d.AddOrUpdateQuestion("here q", "here a", "here c"); },
       [](TSmartDict& d) { d.AddOrUpdateQuestion("there q", "there a", ""); },
       {{"here q", S("here a", "here c", qsNew, 0, 0)}, {"there q", S("there a", "", qsNew, 0, 0)}},
       22},
      {"added on both sides: this run's texts, the other side's statistics",
       [](TSmartDict& d) { d.AddOrUpdateQuestion("both", "from here", "hc"); },
       [](TSmartDict& d) {
         // Both sides add "both"; this run's answer and comment win, and the one right answer
         // there supplies 1 in a row and 1 show, giving 21 questions.
         d.AddOrUpdateQuestion("both", "from there", "tc");
         d.RecordRight("both");
       },
       {{"both", S("from here", "hc", qsNew, 1, 1)}},
       21},
      {"answer changed on both sides, and answered here while changed there",
       [](TSmartDict& d) {
         // For q104 both sides changed the answer and here's wins; for q105 the answer comes from
         // there and the statistics from here's right answer.
         d.AddOrUpdateQuestion(Q(4), "a-here", "");
         d.RecordRight(Q(5));
       },
       [](TSmartDict& d) {
         d.AddOrUpdateQuestion(Q(4), "a-there", "");
         d.AddOrUpdateQuestion(Q(5), "a5-there", "");
       },
       {{Q(4), S("a-here", "c4", qsNew, 0, 0)}, {Q(5), S("a5-there", "c5", qsNew, 1, 1)}},
       20},
      {"deleted here, untouched there",
       [](TSmartDict& d) { d.DeleteQuestion(Q(6)); },
       [](TSmartDict& d) { d.RecordRight(Q(7)); },
       {{Q(6), std::nullopt}, {Q(7), S(A(7), "c7", qsNew, 1, 1)}},
       19},
      {"deleted here, its answer changed there: kept",
       [](TSmartDict& d) { d.DeleteQuestion(Q(6)); },
       [](TSmartDict& d) { d.AddOrUpdateQuestion(Q(6), "changed", ""); },
       {{Q(6), S("changed", "c6", qsNew, 0, 0)}},
       20},
      {"deleted here, answered there: kept",
       [](TSmartDict& d) { d.DeleteQuestion(Q(6)); },
       [](TSmartDict& d) { d.RecordRight(Q(6)); },
       {{Q(6), S(A(6), "c6", qsNew, 1, 1)}},
       20},
      {"deleted there, its answer changed here: kept",
       [](TSmartDict& d) { d.AddOrUpdateQuestion(Q(8), "kept here", ""); },
       [](TSmartDict& d) { d.DeleteQuestion(Q(8)); },
       {{Q(8), S("kept here", "c8", qsNew, 0, 0)}},
       20},
      {"deleted there, answered here: kept",
       [](TSmartDict& d) { d.RecordWrong(Q(8)); },
       [](TSmartDict& d) { d.DeleteQuestion(Q(8)); },
       {{Q(8), S(A(8), "c8", qsLearning, 0, 1)}},
       20},
      {"deleted on both sides",
       [](TSmartDict& d) { d.DeleteQuestion(Q(9)); },
       [](TSmartDict& d) { d.DeleteQuestion(Q(9)); },
       {{Q(9), std::nullopt}},
       19},
      {"deleted there, untouched here",
       [](TSmartDict& d) { d.RecordRight(Q(2)); },
       [](TSmartDict& d) { d.DeleteQuestion(Q(9)); },
       {{Q(9), std::nullopt}, {Q(2), S(A(2), "c2", qsNew, 1, 1)}},
       19},
      {"statistics cleared here, then one answer",
       [](TSmartDict& d) {
         // The clear here wipes there's wrong answer to q103 as well as the base statistics; only
         // q102, answered after the clear, keeps a show.
         d.ClearStatistics();
         d.RecordRight(Q(2));
       },
       [](TSmartDict& d) { d.RecordWrong(Q(3)); },
       {{Q(0), S(A(0), "c0", qsNew, 0, 0)},
        {Q(1), S(A(1), "c1", qsNew, 0, 0)},
        {Q(2), S(A(2), "c2", qsNew, 1, 1)},
        {Q(3), S(A(3), "c3", qsNew, 0, 0)}},
       20},
      {"statistics cleared there, answered here",
       [](TSmartDict& d) { d.RecordRight(Q(0)); },
       [](TSmartDict& d) { d.ClearStatistics(); },
       {{Q(0), S(A(0), "c0", qsLearned, 3, 1)}, {Q(1), S(A(1), "c1", qsNew, 0, 0)}},
       20},
      {"description changed here, author there",
       [](TSmartDict& d) {
         // Each side changes a different field, so both survive beside the default thresholds 3
         // and 3.
         TDictInfo i = InfoOf(d);
         i.Description = "from here";
         d.SetInfo(i);
       },
       [](TSmartDict& d) {
         TDictInfo i = InfoOf(d);
         i.Author = "there";
         d.SetInfo(i);
       },
       {},
       20,
       TDictInfo{"from here", "there", "", 3, 3, 0}},
      {"thresholds changed here: the sweep runs on the merged questions",
       [](TSmartDict& d) { SetThresholds(d, 2); },
       [](TSmartDict& d) {
         // With here's thresholds at 2, the sweep on the merged questions finds q100 (two in a row
         // from the base) and q103 (two in a row from there) learned, with the row back at 0 and
         // two shows each.
         d.RecordRight(Q(3));
         d.RecordRight(Q(3));
       },
       {{Q(0), S(A(0), "c0", qsLearned, 0, 2)}, {Q(3), S(A(3), "c3", qsLearned, 0, 2)}},
       20,
       TDictInfo{"", "", "", 2, 2, 0}},
      {"thresholds changed there stay where this run left them alone",
       [](TSmartDict& d) { d.RecordRight(Q(0)); },
       [](TSmartDict& d) { SetThresholds(d, 5); },
       {{Q(0), S(A(0), "c0", qsLearned, 3, 3)}},
       20,
       TDictInfo{"", "", "", 5, 5, 0}},
  };
  // Run makes the base file again for each case, so cases do not see each other's changes.
  for (const TMergeCase& c : cases) Run(c);
}

TEST_F(DictMerge, ImportsAreLaidOntoTheOtherVersion) {
  // adds holds imp100 to imp115, new questions; replaces holds q100 to q115, the base's own
  // questions, with answers r100 to r115.
  const std::string adds = ImportFile("imp", "ia");
  const std::string replaces = ImportFile("q", "r");
  // Importing here adds to the merged file: 20 base questions + 16 imported + 1 added there = 37.
  const TMergeCase cases[] = {
      {"imported here, added there",
       [&](TSmartDict& d) { d.ImportFromText(adds, false, false, false); },
       [](TSmartDict& d) { d.AddOrUpdateQuestion("there q", "there a", ""); },
       {{"imp100", S("ia100", "", qsNew, 0, 0)},
        {"imp115", S("ia115", "", qsNew, 0, 0)},
        {"there q", S("there a", "", qsNew, 0, 0)}},
       37},
      {"replaced by an import here: what the other side changed or added stays",
       [&](TSmartDict& d) { d.ImportFromText(replaces, false, false, true); },
       [](TSmartDict& d) {
         // The replacing import leaves q100 to q115 with new answers and no comments and drops the
         // rest of the base, except q117 answered there; with "there q" that is 16 + 1 + 1 = 18
         // questions.
         d.RecordRight(Q(17));
         d.AddOrUpdateQuestion("there q", "there a", "");
       },
       {{Q(0), S("r100", "", qsNew, 0, 0)},
        {Q(16), std::nullopt},
        {Q(17), S(A(17), "c17", qsNew, 1, 1)},
        {"there q", S("there a", "", qsNew, 0, 0)}},
       18},
  };
  for (const TMergeCase& c : cases) Run(c);
}

// Changes of two periods appended give the changes of both made in one.
TEST(DictChanges, AppendingPeriodsIsOnePeriod) {
  // Two states of one question, the later one with one more in a row and one more show.
  const TQuestionState before{"a", "c", qsNew, 1, 1}, later{"a", "c", qsNew, 2, 2};
  using TStep = std::function<void(TDictChanges&)>;
  const std::vector<TStep> steps = {
      [&](TDictChanges& c) { c.Answered("x", before); },
      [&](TDictChanges& c) { c.Edited("y", &before); },
      [&](TDictChanges& c) { c.Answered("x", later); },
      [&](TDictChanges& c) { c.StatisticsCleared(); },
      [&](TDictChanges& c) { c.Answered("y", later); },
      [&](TDictChanges& c) { c.Deleted("x", later); },
      [&](TDictChanges& c) { c.InfoChanged(TDictChanges::ifAuthor); },
      [&](TDictChanges& c) { c.Edited("x", nullptr); },
      [&](TDictChanges& c) { c.Answered("x", later); },
      [&](TDictChanges& c) { c.Deleted("z", before); },
  };
  // Two change sets are the same when the clear flag, the author flag and, for each question,
  // Base, Edited, Deleted, StatsSet and Shows agree.
  auto Same = [](const TDictChanges& A, const TDictChanges& B) {
    if (A.Cleared() != B.Cleared() || A.InfoField(TDictChanges::ifAuthor) != B.InfoField(TDictChanges::ifAuthor) ||
        A.Questions().size() != B.Questions().size())
      return false;
    for (const auto& [q, a] : A.Questions()) {
      auto it = B.Questions().find(q);
      if (it == B.Questions().end()) return false;
      const auto& b = it->second;
      if (a.Base != b.Base || a.Edited != b.Edited || a.Deleted != b.Deleted || a.StatsSet != b.StatsSet ||
          a.Shows != b.Shows)
        return false;
    }
    return true;
  };
  TDictChanges whole;
  for (const TStep& s : steps) s(whole);
  // Every cut from 0 to all ten steps sends the steps before it to first and the rest to second;
  // appending second must give the same as doing all steps in one.
  for (size_t cut = 0; cut <= steps.size(); ++cut) {
    SCOPED_TRACE(cut);
    TDictChanges first, second;
    for (size_t i = 0; i < steps.size(); ++i) steps[i](i < cut ? first : second);
    // second is moved in and must be empty afterwards.
    first.Append(std::move(second));
    EXPECT_TRUE(Same(first, whole));
    EXPECT_TRUE(second.Empty());
  }
  EXPECT_EQ(whole.Questions().at("x").Shows, 1);  // the answer after it came back
  // x was deleted, then edited and answered again, so it is no longer deleted.
  EXPECT_FALSE(whole.Questions().at("x").Deleted);
  // Base stays the state x had when first recorded, not a later one.
  EXPECT_EQ(whole.Questions().at("x").Base, before);
  EXPECT_EQ(whole.Questions().at("y").Shows, 1);  // only the one after the clear
}

}  // namespace

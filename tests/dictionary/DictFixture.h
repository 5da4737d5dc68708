// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small dictionaries for the tests, made through the dictionary's own API,
// in a fresh folder per test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/DictFile.h"
#include "dictionary/ProgressProcs.h"
#include "dictionary/Records.h"
#include "dictionary/SmartDict.h"
#include "engine/ByteStream.h"
#include "tests/support/FakePrompt.h"

// One question of a dictionary file with its statistics as stored.
struct TStoredQuestion {
  std::string Question, Answer, Comment;
  int32_t Status = qsNew, RightInRow = 0, ShowCount = 0;
};

class DictTest : public testing::Test {
 protected:
  void SetUp() override {
    Dir = std::filesystem::path(testing::TempDir()) / ("lexidrill_" + std::to_string(::getpid()) + "_" +
                                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
    SetDefaultProgressProcs();
    // Nothing in these tests breaks an operation off unless it says so.
    ProgressProcs().ProgressText = [](const std::string&) { return true; };
    ProgressProcs().ProgressTick = [] { return true; };
  }
  void TearDown() override {
    SetDefaultProgressProcs();
    std::filesystem::remove_all(Dir);
  }

  std::string Path(const std::string& Name) const { return (Dir / Name).string(); }

  static std::string Q(int i) { return "q" + std::to_string(100 + i); }
  static std::string A(int i) { return "a" + std::to_string(100 + i); }

  // A saved dictionary of Count questions q100.. with answers a100..
  std::string MakeDict(const std::string& Name, int Count) {
    std::string file = Path(Name);
    TPrompt* shown = prompt_detail::Current();  // the test's own prompt stays in place
    {
      TFakePrompt quiet;
      TSmartDict d(file, true);
      for (int i = 0; i < Count; ++i) d.AddOrUpdateQuestion(Q(i), A(i), "c" + std::to_string(i));
      EXPECT_TRUE(d.SaveToFile(file, true));
    }
    SetPrompt(shown);
    return file;
  }

  // A dictionary file as a file may hold it: the parameters block Params and
  // the questions with their statistics as given (opening it applies the
  // thresholds then), written as the dictionary writes its files.
  static void WriteDictionaryFile(const std::string& File, TParametersBox& Params,
                                  const std::vector<TStoredQuestion>& Questions) {
    std::unique_ptr<TRecordTable> table = TSmartDict::NewQuestionTable();
    for (const TStoredQuestion& q : Questions) {
      uint8_t r[rec::QuestionRecordSize]{};
      SetRefAt(r, rec::QOffset(rec::qfQuestion), NewTextFrom(q.Question));
      SetRefAt(r, rec::QOffset(rec::qfAnswer), NewTextFrom(q.Answer));
      SetRefAt(r, rec::QOffset(rec::qfComment), NewTextFrom(q.Comment));
      rec::SetStatistics(r, q.Status, q.RightInRow, q.ShowCount);
      ASSERT_TRUE(table->Add(r, dpAny)) << q.Question;
    }
    ASSERT_EQ(SaveDictionary(File, TakeImage(Params, *table), nullptr).Result, crDone);
  }

  // The questions of D as they stand.
  static std::vector<TStoredQuestion> Questions(const TSmartDict& D) {
    std::vector<TStoredQuestion> all;
    TQuestionInfo q;
    for (int32_t i = 0; D.GetQuestionInfo(i, q); ++i)
      all.push_back({q.Question, q.Answer, q.Comment, q.Status, q.RightInRow, q.ShowCount});
    return all;
  }

  // The question Question of D, which must hold it.
  static TQuestionInfo Info(TSmartDict& D, const std::string& Question) {
    TQuestionInfo q;
    int32_t p = 0;
    EXPECT_TRUE(D.FindQuestion(Question, p)) << Question;
    D.GetQuestionInfo(p, q);
    return q;
  }

  static std::string ReadFile(const std::string& Name) {
    std::ifstream in(Name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void WriteFile(const std::string& Name, const std::string& Bytes) {
    std::ofstream(Name, std::ios::binary | std::ios::trunc) << Bytes;
  }

  static TMemoryStream StreamOf(const std::string& Bytes) {
    return TMemoryStream(std::vector<uint8_t>(Bytes.begin(), Bytes.end()));
  }
  static std::string BytesOf(const TMemoryStream& S) { return std::string(S.Bytes().begin(), S.Bytes().end()); }
  // Where the parameters block of a dictionary file ends.
  static size_t ParamsEnd(const std::string& Bytes) {
    TMemoryStream s = StreamOf(Bytes);
    TParametersBox skip;
    EXPECT_TRUE(skip.ReadFrom(s, false));
    return static_cast<size_t>(s.Position());
  }

  std::filesystem::path Dir;
};

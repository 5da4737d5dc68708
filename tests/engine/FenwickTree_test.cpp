// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Fenwick tree against plain sums, through changes of single counts and
// rebuilds from a place on, with counts of 0 among them.

#include "engine/FenwickTree.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

void ExpectSums(const TFenwickTree& T, const std::vector<int32_t>& Counts) {
  int32_t Sum = 0;
  for (int32_t p = 0; p <= static_cast<int32_t>(Counts.size()); ++p) {
    ASSERT_EQ(T.Prefix(p), Sum) << "place " << p;
    if (p == static_cast<int32_t>(Counts.size())) break;
    for (int32_t u = 0; u < Counts[p]; ++u) {
      int32_t Rem = -1;
      ASSERT_EQ(T.Locate(Sum + u, Rem), p) << "unit " << Sum + u;
      ASSERT_EQ(Rem, u);
    }
    Sum += Counts[p];
  }
}

TEST(FenwickTree, MatchesPlainSums) {
  std::mt19937 Rng(5);
  for (int32_t N : {1, 2, 3, 7, 8, 9, 64, 100}) {
    std::vector<int32_t> Counts(N);
    for (int32_t& C : Counts) C = static_cast<int32_t>(Rng() % 4);
    TFenwickTree T;
    T.Assign(Counts);
    ExpectSums(T, Counts);
    for (int Round = 0; Round < 20; ++Round) {
      const int32_t At = static_cast<int32_t>(Rng() % Counts.size());
      if (Round % 2 || Counts.size() < 2) {
        const int32_t Delta = Counts[At] > 0 && Rng() % 2 ? -1 : 1;
        Counts[At] += Delta;
        T.Add(At, Delta);
      } else {
        // A place comes or goes at At, counts after it shift: rebuilt from At on.
        if (Rng() % 2)
          Counts.insert(Counts.begin() + At, static_cast<int32_t>(Rng() % 4));
        else
          Counts.erase(Counts.begin() + At);
        T.Rebuild(Counts, At);
      }
      ASSERT_EQ(T.Count(), static_cast<int32_t>(Counts.size()));
      ExpectSums(T, Counts);
    }
  }
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Fenwick tree over N non-negative counts: the sum of the first I counts,
// a change of one count, and the place that holds the K-th unit, each in
// logarithmic time. Node i (1-based) sums the counts [i - (i & -i), i).

#include <cstdint>
#include <vector>

class TFenwickTree {
 public:
  // The tree over Counts.
  void Assign(const std::vector<int32_t>& Counts) { Rebuild(Counts, 0); }
  // The same when only the counts from place From on changed, or places came
  // or went there: the nodes up to From are kept.
  void Rebuild(const std::vector<int32_t>& Counts, int32_t From);

  int32_t Count() const { return FCount; }

  void Add(int32_t Place, int32_t Delta) {
    for (int32_t i = Place + 1; i <= FCount; i += i & -i) FTree[i] += Delta;
  }

  // The sum of the counts before Place.
  int32_t Prefix(int32_t Place) const {
    int32_t Sum = 0;
    for (int32_t i = Place; i > 0; i -= i & -i) Sum += FTree[i];
    return Sum;
  }

  // The place whose units hold unit K (0-based, K below the total), with
  // Rem = K - Prefix(place). Places with a count of 0 are never the answer.
  int32_t Locate(int32_t K, int32_t& Rem) const {
    // No bounds test: the padding past the last node is never taken. (GCC
    // still compiles the step as a branch; a mask form measured no faster.)
    int32_t Idx = 0;
    Rem = K;
    for (int32_t Step = FTopStep; Step; Step >>= 1) {
      const int32_t V = FTree[Idx + Step];
      const bool Take = V <= Rem;
      Idx += Take ? Step : 0;
      Rem -= Take ? V : 0;
    }
    return Idx;
  }

 private:
  std::vector<int32_t> FTree;  // nodes 1..FCount, padded to 2 * FTopStep with INT32_MAX
  int32_t FCount = 0;
  int32_t FTopStep = 0;  // the largest power of two not above FCount, 0 for none
};

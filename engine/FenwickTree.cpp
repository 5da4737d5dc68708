// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FenwickTree.h"

#include <algorithm>
#include <bit>
#include <climits>

void TFenwickTree::Rebuild(const std::vector<int32_t>& Counts, int32_t From) {
  const auto N = static_cast<int32_t>(Counts.size());
  // The nodes From, From - (From & -From), ... are the kept ones that count
  // into a node past From.
  From = std::clamp(From, 0, N);
  FCount = N;
  FTree.resize(N + 1);
  for (int32_t i = From + 1; i <= N; ++i) FTree[i] = Counts[i - 1];
  for (int32_t i = From; i > 0; i -= i & -i)
    if (const int32_t j = i + (i & -i); j <= N) FTree[j] += FTree[i];
  for (int32_t i = From + 1; i <= N; ++i)
    if (const int32_t j = i + (i & -i); j <= N) FTree[j] += FTree[i];
  FTopStep = static_cast<int32_t>(std::bit_floor(static_cast<uint32_t>(N)));
  FTree.resize(std::max<size_t>(N + 1, 2 * static_cast<size_t>(FTopStep)), INT32_MAX);
}

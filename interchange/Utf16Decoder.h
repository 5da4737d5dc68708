// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-16 of either byte order to UTF-8, piece by piece: a character split
// between two pieces comes out whole. A broken surrogate, and an odd byte at
// the very end, become U+FFFD.

#include <cstddef>
#include <cstdint>
#include <string>

class TUtf16Decoder {
 public:
  explicit TUtf16Decoder(bool BigEndian) : FBigEndian(BigEndian) {}
  // Appends the UTF-8 of the next N bytes to Out.
  void Decode(const char* Bytes, size_t N, std::string& Out);
  // Appends what the input left unfinished.
  void Finish(std::string& Out);

 private:
  void Unit(uint32_t U, std::string& Out);

  bool FBigEndian;
  int FOddByte = -1;   // the first byte of a unit whose second is still to come
  uint32_t FHigh = 0;  // a high surrogate waiting for its low one
};

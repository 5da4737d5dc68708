// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/soundgen/WavFile.h"

#include <fstream>

namespace {

// RIFF fields are little-endian whatever the machine.
void Put(std::string& Out, uint32_t Value, int Bytes) {
  // Bytes go out low byte first: Value 0x1234 with Bytes 2 appends 0x34 then 0x12. Higher bytes
  // are dropped.
  for (int i = 0; i < Bytes; ++i) Out += static_cast<char>((Value >> (8 * i)) & 0xFF);
}

}  // namespace

bool WriteWavFile(const std::string& FileName, const std::vector<int16_t>& Samples, int Rate) {
  constexpr int Channels = 1, Bits = 16, BlockAlign = Channels * Bits / 8;
  const auto dataSize = static_cast<uint32_t>(Samples.size() * BlockAlign);
  std::string bytes;
  bytes += "RIFF";
  // This size counts everything after these 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
  // the data header, 36 in all, plus the samples.
  Put(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);  // size of the fmt chunk
  Put(bytes, 1, 2);   // PCM
  Put(bytes, Channels, 2);
  Put(bytes, static_cast<uint32_t>(Rate), 4);
  Put(bytes, static_cast<uint32_t>(Rate * BlockAlign), 4);
  Put(bytes, BlockAlign, 2);
  Put(bytes, Bits, 2);
  bytes += "data";
  Put(bytes, dataSize, 4);
  // The cast keeps the two's-complement bits, so -1 is written as 0xFF 0xFF.
  for (int16_t s : Samples) Put(bytes, static_cast<uint16_t>(s), 2);
  std::ofstream file(FileName, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open, write or close leaves the stream failed, and the return reports that.
  file.close();
  return static_cast<bool>(file);
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// lexidrill-soundgen FOLDER: writes the default event sounds
// FOLDER/lexidrillsnd0.wav .. lexidrillsnd14.wav.
#include <cstdio>
#include <string>

#include "data/soundgen/EventSounds.h"
#include "data/soundgen/Synth.h"
#include "data/soundgen/WavFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: lexidrill-soundgen FOLDER\n");
    return 2;
  }
  // Index 3 becomes FOLDER/lexidrillsnd3.wav.
  const std::string folder = std::string(argv[1]) + "/";
  for (int i = 0; i < EventSoundCount; ++i) {
    const std::string name = folder + "lexidrillsnd" + std::to_string(i) + ".wav";
    // The first file that cannot be written ends the run with code 1, and later sounds stay
    // unwritten. std::ofstream does not create the folder.
    if (!WriteWavFile(name, EventSoundSamples(i), SampleRate)) {
      std::fprintf(stderr, "lexidrill-soundgen: cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}

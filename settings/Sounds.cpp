// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Sounds.h"

#include "platform/SoundPlayer.h"
#include "settings/Settings.h"

namespace {

// Not owned. It stays nullptr until SetSoundPlayer is called, so every earlier request plays
// nothing and PlaySoundFile returns false.
TSoundPlayer* CurrentPlayer = nullptr;

// Indexed like Settings.Sounds and TSoundEvent, so it must hold exactly SoundCount names in that
// order.
const char* const EventNames[SoundCount] = {"Right answer",
                                            "Wrong answer",
                                            "Program popup",
                                            "About",
                                            "Answer selection",
                                            "Hello!",
                                            "Author",
                                            "Hint",
                                            ";))",
                                            ":)",
                                            "Test - super good",
                                            "Test - very good",
                                            "Test - good",
                                            "Test - bad",
                                            "Test - very bad"};

}  // namespace

void SetSoundPlayer(TSoundPlayer* Player) { CurrentPlayer = Player; }

void PlayEventSound(int Index, bool NoStop) {
  // The range is checked before Settings.Sounds is indexed, so an index such as 15 or -1 never
  // reaches the array.
  if (Index < 0 || Index >= SoundCount) return;
  if (!Settings.SoundON || !Settings.Sounds[Index].Enabled) return;
  // The result is dropped, so a file that cannot be played leaves the event silent without a
  // message.
  PlaySoundFile(Settings.Sounds[Index].FileName, NoStop);
}

bool PlaySoundFile(const std::string& FileName, bool NoStop) {
  return CurrentPlayer && CurrentPlayer->Play(FileName, NoStop);
}

std::string SoundEventName(int Index) {
  // An index outside 0..14 gets a generated name, for example 15 gives "Sound N15".
  if (Index < 0 || Index >= SoundCount) return "Sound N" + std::to_string(Index);
  return EventNames[Index];
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Sounds.h"

#include "SettingsFixture.h"
#include "platform/SoundPlayer.h"

namespace {

// Registers itself as the player for its lifetime and records each request with its NoStop flag,
// always reporting success.
class TFakePlayer final : public TSoundPlayer {
 public:
  TFakePlayer() { SetSoundPlayer(this); }
  ~TFakePlayer() override { SetSoundPlayer(nullptr); }
  bool Play(const std::string& FileName, bool NoStop) override {
    Played.push_back({FileName, NoStop});
    return true;
  }
  std::vector<std::pair<std::string, bool>> Played;
};

// With defaults, event 4 is off and 15 and -1 lie outside the events, so only events 0 and 14
// play, from the install folder and with their NoStop flag passed on. Turning off SoundON or an
// event's own Enabled silences PlayEventSound but not PlaySoundFile.
TEST_F(SettingsTest, EventSoundSwitches) {
  SetDefaultSettings();
  TFakePlayer player;
  PlayEventSound(4, true);  // off by default
  PlayEventSound(15, false);
  PlayEventSound(-1, false);
  PlayEventSound(0, false);
  PlayEventSound(14, true);
  ASSERT_EQ(player.Played.size(), 2u);
  EXPECT_EQ(player.Played[0], std::make_pair(std::string("/opt/lexidrill/Sound/lexidrillsnd0.wav"), false));
  EXPECT_EQ(player.Played[1], std::make_pair(std::string("/opt/lexidrill/Sound/lexidrillsnd14.wav"), true));

  Settings.SoundON = false;
  PlayEventSound(0, false);
  EXPECT_EQ(player.Played.size(), 2u);
  EXPECT_TRUE(PlaySoundFile("/any.wav", false));  // the dialog's Play ignores the switches
  EXPECT_EQ(player.Played.size(), 3u);

  Settings.SoundON = true;
  Settings.Sounds[7].Enabled = false;
  PlayEventSound(7, false);
  EXPECT_EQ(player.Played.size(), 3u);
}

// Events 0 to 14 have names; any other index, negatives included, gives Sound N followed by the
// number.
TEST(SoundNames, Table) {
  EXPECT_EQ(SoundEventName(0), "Right answer");
  EXPECT_EQ(SoundEventName(4), "Answer selection");
  EXPECT_EQ(SoundEventName(5), "Hello!");
  EXPECT_EQ(SoundEventName(8), ";))");
  EXPECT_EQ(SoundEventName(14), "Test - very bad");
  EXPECT_EQ(SoundEventName(15), "Sound N15");
  EXPECT_EQ(SoundEventName(-2), "Sound N-2");
}

// Without a registered player, PlaySoundFile returns false.
TEST(SoundNames, NoPlayerPlaysNothing) { EXPECT_FALSE(PlaySoundFile("/a.wav", false)); }

}  // namespace

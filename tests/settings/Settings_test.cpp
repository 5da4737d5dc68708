// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "SettingsFixture.h"

namespace {

// Separates the nine fields of an encoded font.
const char Sep = '\x01';

// Joins nine fields with Sep and puts no separator at either end, so an expected encoding can be
// written field by field.
std::string Font9(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                  const std::string& e, const std::string& f, const std::string& g, const std::string& h,
                  const std::string& i) {
  return a + Sep + b + Sep + c + Sep + d + Sep + e + Sep + f + Sep + g + Sep + h + Sep + i;
}

// An empty store leaves every value at its default. Paths are built on the fixture's InstallDir,
// so the start-up dictionary becomes /opt/lexidrill/Dicts/lexidrill.lxd.
TEST_F(SettingsTest, NoStoredValuesGiveAllDefaults) {
  LoadSettings(Store);
  const TSettings& s = Settings;
  EXPECT_EQ(s.ExecCount, 0);
  EXPECT_EQ(s.MainFormX, 65535);
  EXPECT_EQ(s.MainFormY, 65535);
  EXPECT_EQ(s.StartUpDict, "/opt/lexidrill/Dicts/lexidrill.lxd");
  EXPECT_EQ(s.MaxQCount, 30);
  EXPECT_EQ(s.CurAnswersCount, 5);
  EXPECT_EQ(s.IntervalMin, 3);
  EXPECT_TRUE(s.NewQPanelMaximized);
  EXPECT_EQ(s.ImportValue, "");
  EXPECT_EQ(s.ExportFName, "export.txt");
  EXPECT_EQ(s.NextUnKnown, 3);
  EXPECT_EQ(s.CurEWAFColor, 0x80000008u);
  EXPECT_TRUE(s.CurQFont.Bold);
  EXPECT_FALSE(s.CurAFont.Bold);
  EXPECT_TRUE(s.CurAIFont.StrikeOut);
  EXPECT_TRUE(s.CurAHFont.Underline);
  EXPECT_EQ(s.CurAHLFont.Color, 0xFF0000u);
  EXPECT_EQ(s.CurAFont.Name, "MS Sans Serif");
  EXPECT_EQ(s.CurAFont.Size, 10);
  // Each event sound defaults to on except event 4, with the file InstallDir +
  // Sound/lexidrillsnd<i>.wav, for example lexidrillsnd3.wav for i = 3.
  for (int i = 0; i < SoundCount; ++i) {
    EXPECT_EQ(s.Sounds[i].Enabled, i != 4) << i;
    EXPECT_EQ(s.Sounds[i].FileName, "/opt/lexidrill/Sound/lexidrillsnd" + std::to_string(i) + ".wav");
  }
}

TEST_F(SettingsTest, SaveThenLoadGivesTheSameSettings) {
  Settings.MaxQCount = 200;
  Settings.IntervalSec = 45;
  Settings.StartUpDict = "/home/u/words, more.lxd";
  Settings.MainFormX = -20;
  Settings.CurQFont = {204, 0x123456, -16, "DejaVu Sans", 12, false, true, true, false};
  Settings.CurAHLFont.Name = "Ünïcode Face";
  Settings.Sounds[3] = {false, "/x/y.wav"};
  Settings.CurEHABColor = 0x80000005;
  Settings.ImportValue = "kept";
  Settings.NewQPanelMaximized = false;
  Settings.OptionsPage = 2;
  Settings.DictOptPage = 1;
  Settings.ExportBack = true;
  Settings.ExecCount = 7;
  // SaveSettings counts this run first, so ExecCount 7 is written and kept as 8. InstallDir is not
  // written, flags go out as 1, and colours go out as signed 32-bit numbers: 0x80000005 is
  // 2147483653, and less 2^32 that gives -2147483643.
  ASSERT_TRUE(SaveSettings(Store));
  const TSettings written = Settings;
  EXPECT_EQ(written.ExecCount, 8);
  EXPECT_EQ(Store.Values.count("InstallDir"), 0u);
  EXPECT_EQ(Store.Values.at("OptionsPage"), "2");
  EXPECT_EQ(Store.Values.at("DictOptPage"), "1");
  EXPECT_EQ(Store.Values.at("ExportBack"), "1");
  EXPECT_EQ(Store.Values.at("CurEHABColor"), "-2147483643");

  // Loading goes into a fresh record, as the next start would. InstallDir is not in the store, so
  // it is carried over by hand.
  Settings = TSettings();
  Settings.InstallDir = written.InstallDir;
  LoadSettings(Store);
  const TSettings& r = Settings;
  EXPECT_EQ(r.MaxQCount, 200);
  EXPECT_EQ(r.IntervalSec, 45);
  EXPECT_EQ(r.StartUpDict, written.StartUpDict);
  EXPECT_EQ(r.MainFormX, -20);
  EXPECT_EQ(r.CurQFont, written.CurQFont);
  EXPECT_EQ(r.CurAHLFont, written.CurAHLFont);
  EXPECT_EQ(r.Sounds, written.Sounds);
  EXPECT_EQ(r.CurEHABColor, 0x80000005u);
  EXPECT_EQ(r.ImportValue, "kept");
  EXPECT_FALSE(r.NewQPanelMaximized);
  EXPECT_EQ(r.OptionsPage, 2);
  EXPECT_EQ(r.DictOptPage, 1);
  EXPECT_TRUE(r.ExportBack);
  // Loading does not count a run: the 8 written by the save comes back unchanged.
  EXPECT_EQ(r.ExecCount, 8);
}

// A value name, the raw text stored under it, and whether loading must put every resettable value
// back to its default.
struct TStoredCase {
  const char* Name;
  const char* Value;
  bool Reset;
};

class StoredValueTest : public SettingsTest, public ::testing::WithParamInterface<TStoredCase> {};

// One stored value on top of a valid set: accepted, or every resettable value
// back to its default.
TEST_P(StoredValueTest, AcceptedOrResetsAll) {
  Settings.MaxQCount = 100;  // a non-default value that shows the reset
  Settings.CurAFont.Size = 14;
  Settings.CurQBGColor = 0x010203;
  Settings.Sounds[0].Enabled = false;
  Settings.StartUpDict = "/d/mine.lxd";
  Settings.MainFormX = 10;
  Settings.ImportValue = "iv";
  Settings.NewQPanelMaximized = false;
  Settings.ExecCount = 41;
  // The save writes the whole set and counts a run, so ExecCount 41 is stored as 42. One value is
  // then overwritten with raw text, and loading starts from a fresh record with the fixture's
  // InstallDir.
  StoreValidSettings();
  Store.Values[GetParam().Name] = GetParam().Value;
  Settings = TSettings();
  Settings.InstallDir = "/opt/lexidrill/";
  LoadSettings(Store);
  // MaxQCount is checked only in the reset branch, since some cases overwrite it directly.
  if (GetParam().Reset) {
    EXPECT_EQ(Settings.MaxQCount, 30);
    EXPECT_EQ(Settings.CurAFont.Size, 10);
    EXPECT_EQ(Settings.CurQBGColor, 0xF3CABCu);
    EXPECT_TRUE(Settings.Sounds[0].Enabled);
    EXPECT_EQ(Settings.Sounds[0].FileName, "/opt/lexidrill/Sound/lexidrillsnd0.wav");
  } else {
    EXPECT_EQ(Settings.CurAFont.Size, 14);
    EXPECT_EQ(Settings.CurQBGColor, 0x010203u);
    EXPECT_FALSE(Settings.Sounds[0].Enabled);
  }
  // Never reset.
  EXPECT_EQ(Settings.StartUpDict, "/d/mine.lxd");
  EXPECT_EQ(Settings.MainFormX, 10);
  EXPECT_EQ(Settings.ImportValue, "iv");
  EXPECT_FALSE(Settings.NewQPanelMaximized);
  // 42 is the count the save stored, not a new increment by the load.
  EXPECT_EQ(Settings.ExecCount, 42);
}

// Boundaries shown: IntervalMin 99 passes while 100 or -1 resets, IntervalSec 75 passes while 100
// resets, and IntervalQCount 0 resets. CurAnswersCount 3 passes but 2 and 17 reset, MaxQCount 1000
// passes but 5 and 1001 reset, and CurSizeY 8 passes but 9 and -1 reset. A leading blank or a hex
// prefix counts as malformed. An undecodable font resets, including eight fields or a size of x,
// except CurAHLFont.
INSTANTIATE_TEST_SUITE_P(
    Checks, StoredValueTest,
    ::testing::Values(TStoredCase{"IntervalMin", "99", false}, TStoredCase{"IntervalMin", "100", true},
                      TStoredCase{"IntervalMin", "-1", true}, TStoredCase{"IntervalSec", "75", false},
                      TStoredCase{"IntervalSec", "100", true}, TStoredCase{"IntervalQCount", "0", true},
                      TStoredCase{"IntervalQCount", "99", false}, TStoredCase{"CurAnswersCount", "3", false},
                      TStoredCase{"CurAnswersCount", "17", true}, TStoredCase{"CurAnswersCount", "2", true},
                      TStoredCase{"MaxQCount", "5", true}, TStoredCase{"MaxQCount", "1000", false},
                      TStoredCase{"MaxQCount", "1001", true}, TStoredCase{"CurSizeY", "8", false},
                      TStoredCase{"CurSizeY", "9", true}, TStoredCase{"CurSizeY", "-1", true},
                      // 65541 is cut to 16 bits (5) before the check
                      TStoredCase{"CurAnswersCount", "65541", false},
                      // malformed values take their defaults, and those pass
                      TStoredCase{"MaxQCount", "abc", false}, TStoredCase{"MaxQCount", " 30", false},
                      TStoredCase{"MaxQCount", "0x20", false}, TStoredCase{"MaxQCount", "99999999999", false},
                      TStoredCase{"CurQFont", "", true}, TStoredCase{"CurAFont", "garbage", true},
                      TStoredCase{"CurAIFont",
                                  "1\x01"
                                  "2\x01"
                                  "3\x01"
                                  "F\x01"
                                  "10\x01"
                                  "0\x01"
                                  "0\x01"
                                  "0",
                                  true},
                      TStoredCase{"CurAHFont",
                                  "1\x01"
                                  "2\x01"
                                  "3\x01"
                                  "F\x01"
                                  "x\x01"
                                  "0\x01"
                                  "0\x01"
                                  "0\x01"
                                  "0",
                                  true},
                      TStoredCase{"CurAHLFont", "broken", false}));

// Each missing or malformed value falls back on its own, without resetting the rest. A missing
// SndFName_3 gives the bare lexidrillsnd3.wav with no folder. A missing SndON_4 gives on, unlike
// the empty-store default for event 4. 12x gives 30, and a flag stored as 7 reads as on.
TEST_F(SettingsTest, MissingValuesTakeTheirOwnDefaults) {
  StoreValidSettings();
  Store.Values.erase("SndFName_3");
  Store.Values.erase("SndON_4");
  Store.Values.erase("MainFormY");
  Store.Values["MaxQCount"] = "12x";
  Store.Values["SoundON"] = "7";
  LoadSettings(Store);
  EXPECT_EQ(Settings.Sounds[3].FileName, "lexidrillsnd3.wav");
  EXPECT_TRUE(Settings.Sounds[4].Enabled);
  EXPECT_EQ(Settings.MainFormY, 65535);
  EXPECT_EQ(Settings.MaxQCount, 30);
  EXPECT_TRUE(Settings.SoundON);
}

// Two fields do not decode. For this font, only the font itself keeps its default, red MS Sans
// Serif, while the other values, such as the answer font size 14, are kept.
TEST_F(SettingsTest, UndecodableHighlightFontKeepsItsDefault) {
  Settings.CurAFont.Size = 14;
  StoreValidSettings();
  Store.Values["CurAHLFont"] =
      "1\x01"
      "2";
  Settings = TSettings();
  LoadSettings(Store);
  EXPECT_EQ(Settings.CurAFont.Size, 14);  // not reset
  EXPECT_EQ(Settings.CurAHLFont.Color, 0xFF0000u);
  EXPECT_EQ(Settings.CurAHLFont.Name, "MS Sans Serif");
}

// The count is 16-bit and saving adds one, so 32767 is written as -32768, and -1 becomes 0.
TEST_F(SettingsTest, ExecCountWrapsAtSixteenBits) {
  Settings.ExecCount = 32767;
  SaveSettings(Store);
  EXPECT_EQ(Store.Values.at("ExecCount"), "-32768");
  Settings.ExecCount = -1;
  SaveSettings(Store);
  EXPECT_EQ(Settings.ExecCount, 0);  // the next start is a first run again
}

// FailFlush makes the store's Flush fail, and SaveSettings passes that on as false.
TEST_F(SettingsTest, FailedWriteIsReported) {
  Store.FailFlush = true;
  EXPECT_FALSE(SaveSettings(Store));
}

// Loading appends the missing slash and fills an empty start-up dictionary from the folder.
// SetDefaultSettings keeps both InstallDir and the dictionary already set.
TEST_F(SettingsTest, InstallDirGetsItsSlashAndSurvivesDefaults) {
  Settings.InstallDir = "/opt/x";
  Settings.StartUpDict.clear();
  LoadSettings(Store);
  EXPECT_EQ(Settings.InstallDir, "/opt/x/");
  EXPECT_EQ(Settings.StartUpDict, "/opt/x/Dicts/lexidrill.lxd");
  Settings.StartUpDict = "/keep.lxd";
  SetDefaultSettings();
  EXPECT_EQ(Settings.InstallDir, "/opt/x/");
  EXPECT_EQ(Settings.StartUpDict, "/keep.lxd");
}

// Fields go out in the order charset, colour, height, face and size, then the four style flags as
// 1 or 0. No font encodes as an empty string, and a round trip keeps a high colour value and an
// empty face.
TEST(FontStrings, EncodesNineFields) {
  TFontRecord f{1, 255, -13, "MS Sans Serif", 10, true, false, false, false};
  EXPECT_EQ(FontToString(f), Font9("1", "255", "-13", "MS Sans Serif", "10", "1", "0", "0", "0"));
  EXPECT_EQ(FontToString(std::optional<TFontRecord>()), "");
  TFontRecord g{0, 0x80000008, 20, "", 8, false, true, true, true};
  EXPECT_EQ(StringToFont(FontToString(g)), g);
}

// The colour is read as signed and kept as its 32-bit pattern: -2147483640 + 2^32 = 2147483656 =
// 0x80000008.
TEST(FontStrings, Decodes) {
  auto f = StringToFont(Font9("204", "-2147483640", "-16", "Face", "12", "0", "5", "0", "1"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Charset, 204);
  EXPECT_EQ(f->Color, 0x80000008u);
  EXPECT_EQ(f->Height, -16);
  EXPECT_EQ(f->Name, "Face");
  EXPECT_EQ(f->Size, 12);
  EXPECT_FALSE(f->Bold);
  EXPECT_TRUE(f->Italic);  // any non-zero flag
  EXPECT_TRUE(f->StrikeOut);
  // The face is cut to 255 bytes, at a character boundary.
  std::string longFace = "a" + std::string(200, 'b');
  for (int i = 0; i < 30; ++i) longFace += "\xC3\xA9";
  auto g = StringToFont(Font9("1", "0", "0", longFace, "10", "0", "0", "0", "0"));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Name.size(), 255u);
  EXPECT_EQ(g->Name, longFace.substr(0, 255));
  // Two plus 253 plus two is 257 bytes. The 255-byte cut ends just after the x run, before the
  // last two-byte character.
  auto h =
      StringToFont(Font9("1", "0", "0", "\xC3\xA9" + std::string(253, 'x') + "\xC3\xA9", "10", "0", "0", "0", "0"));
  ASSERT_TRUE(h);
  EXPECT_EQ(h->Name.size(), 255u);
}

// Rejected: empty text, eight or ten fields, an empty charset or last flag, a non-numeric colour,
// and a size of 1.5.
TEST(FontStrings, BrokenEncodingsGiveNoFont) {
  const std::string broken[] = {
      "",
      Font9("1", "0", "0", "F", "10", "0", "0", "0", "0").substr(2),  // eight fields
      Font9("", "0", "0", "F", "10", "0", "0", "0", "0"),
      Font9("1", "red", "0", "F", "10", "0", "0", "0", "0"),
      Font9("1", "0", "0", "F", "10", "0", "0", "0", ""),
      Font9("1", "0", "0", "F", "1.5", "0", "0", "0", "0"),
      std::string("X") + Sep + Font9("1", "0", "0", "F", "10", "0", "0", "0", "0"),  // ten fields
  };
  for (const auto& text : broken) EXPECT_FALSE(StringToFont(text)) << text;
}

// The table runs from question height 18 and answer height 16 at step 0 to 58 and 41 at step 8.
TEST(SizeStepsTable, HoldsNineSteps) {
  EXPECT_EQ(SizeSteps.size(), 9u);
  EXPECT_EQ(SizeSteps[0].QuestionHeight, 18);
  EXPECT_EQ(SizeSteps[0].AnswerHeight, 16);
  EXPECT_EQ(SizeSteps[8].QuestionHeight, 58);
  EXPECT_EQ(SizeSteps[8].AnswerHeight, 41);
}

}  // namespace

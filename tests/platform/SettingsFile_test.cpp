// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qtcore/QtSettingsStore.h"
#include "settings/CommandLine.h"
#include "settings/Settings.h"

namespace {

// Each test works on an ini file in a fresh temporary folder. It starts from default settings with
// a fixed install folder and a reset command line, so LoadSettings sees no arguments left by
// another test.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Path = Dir.filePath("Kelvane/Lexidrill.ini");
    Settings = TSettings();
    Settings.InstallDir = "/opt/lexidrill/";
    ResetCommandLine();
  }
  // Leaves the global settings at their defaults for later tests.
  void TearDown() override { Settings = TSettings(); }
  // Overwrites the whole file at Path; its folder must already exist.
  void WriteFile(const QByteArray& Text) {
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Text);
  }
  QTemporaryDir Dir;
  QString Path;
};

TEST_F(SettingsFileTest, SettingsRoundTripThroughTheFile) {
  Settings.MaxQCount = 120;
  // Commas, semicolons, quotes and a leading @ are all special to the ini format, yet they must
  // come back unchanged.
  Settings.StartUpDict = "/home/u/a, b; \"c\" @d.lxd";
  Settings.CurQFont = {1, 0x123456, -13, "DejaVu Sans", 12, true, false, true, false};  // \x01 and digits
  Settings.Sounds[2].FileName = "/snd/ü.wav";
  // A leading @ must not make the value read back as a typed Qt value.
  Settings.ImportValue = "@value";
  {
    TQtSettingsStore store(Path);
    ASSERT_TRUE(SaveSettings(store));
  }
  // Copy taken before Settings is reset, so the compound fields can be compared after loading.
  const TSettings written = Settings;
  ASSERT_TRUE(QFile::exists(Path));  // the folder was made
  Settings = TSettings();
  Settings.InstallDir = "/opt/lexidrill/";
  TQtSettingsStore store(Path);
  EXPECT_TRUE(store.SubKeys().empty());
  LoadSettings(store);
  EXPECT_EQ(Settings.MaxQCount, 120);
  EXPECT_EQ(Settings.StartUpDict, written.StartUpDict);
  EXPECT_EQ(Settings.CurQFont, written.CurQFont);
  EXPECT_EQ(Settings.Sounds[2].FileName, "/snd/ü.wav");
  EXPECT_EQ(Settings.ImportValue, "@value");
  EXPECT_EQ(Settings.ExecCount, 1);
}

TEST_F(SettingsFileTest, ValuesOfAnotherKindReadAsMissing) {
  QDir().mkpath(Dir.filePath("Kelvane"));
  // ImportValue holds a Qt @Variant of a non-string type. MaxQCount is stored as plain text.
  WriteFile(
      "[General]\nMaxQCount=50\nStartUpDict=a, b\nImportValue=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
      "ExportFName=plain\n[Old]\nx=1\n");
  TQtSettingsStore store(Path);
  EXPECT_EQ(store.ReadString("MaxQCount"), "50");
  EXPECT_EQ(store.ReadString("StartUpDict"), "a, b");  // text with a comma, not a list
  // The @Variant value is not a string, so it reads as missing.
  EXPECT_EQ(store.ReadString("ImportValue"), std::nullopt);
  EXPECT_EQ(store.ReadString("ExportFName"), "plain");
  EXPECT_EQ(store.ReadString("Nothing"), std::nullopt);
  // [Old] is the only subgroup; [General] holds the top-level keys.
  EXPECT_EQ(store.SubKeys(), std::vector<std::string>{"Old"});
  // DeleteKey empties everything, including [Old] and MaxQCount. After Flush the file holds only
  // the new InstallDir.
  store.DeleteKey();
  store.WriteString("InstallDir", "/opt/x/");
  ASSERT_TRUE(store.Flush());
  TQtSettingsStore again(Path);
  EXPECT_TRUE(again.SubKeys().empty());
  EXPECT_EQ(again.ReadString("InstallDir"), "/opt/x/");
  EXPECT_EQ(again.ReadString("MaxQCount"), std::nullopt);
}

TEST_F(SettingsFileTest, HandWrittenTextWithCommasReadsAsItStands) {
  struct TCase {
    const char* Line;  // as a user writes it after "ExportFName="
    const char* Text;
  };
  const TCase cases[] = {
      {"out, final.txt", "out, final.txt"},
      {"a,b,c", "a,b,c"},
      {"x , y ,z", "x , y ,z"},
      {"  lead, trail  ", "lead, trail"},
      {"one, \"two, three\"", "one, two, three"},
      {"C:\\\\dir, x", "C:\\dir, x"},
      {"tab\\t, new\\nline", "tab\t, new\nline"},
      {"\\x263a, smile", "\u263a, smile"},
      {"\\101, octal", "A, octal"},
      {"gr\xc3\xbc\xc3\x9f, dich", "gr\xc3\xbc\xc3\x9f, dich"},
      {",", ","},
  };
  QDir().mkpath(Dir.filePath("Kelvane"));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    // Each case rewrites the whole file. The ExportFName in [Old] must not be read for the
    // top-level key.
    WriteFile(QByteArray("[General]\nMaxQCount=50\nExportFName=") + c.Line +
              "\nImportFName=in.txt\n[Old]\nExportFName=x\n");
    TQtSettingsStore store(Path);
    EXPECT_EQ(store.ReadString("ExportFName"), c.Text);
    EXPECT_EQ(store.ReadString("ImportFName"), "in.txt");
  }
  // And so in the settings: the export file keeps its whole name.
  {
    TQtSettingsStore store(Path);
    store.DeleteKey();
    ASSERT_TRUE(SaveSettings(store));
  }
  QFile file(Path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray text = file.readAll();
  file.close();
  // Swaps the saved export name for one containing a comma, to check that LoadSettings reads it as
  // a single string.
  text.replace("ExportFName=export.txt", "ExportFName=out, final.txt");
  WriteFile(text);
  TQtSettingsStore store(Path);
  LoadSettings(store);
  EXPECT_EQ(Settings.ExportFName, "out, final.txt");
  // The file was saved from default settings, so MaxQCount keeps the default.
  EXPECT_EQ(Settings.MaxQCount, TSettings().MaxQCount);
}

TEST_F(SettingsFileTest, UnwritableFileFailsQuietly) {
  QFile plain(Dir.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  // Reading gives nothing and SaveSettings reports false; neither one throws.
  TQtSettingsStore store(Dir.filePath("plain/Lexidrill.ini"));  // its folder is a file
  EXPECT_EQ(store.ReadString("MaxQCount"), std::nullopt);
  EXPECT_FALSE(SaveSettings(store));
}

TEST_F(SettingsFileTest, DefaultPathIsInTheConfigFolder) {
  EXPECT_TRUE(TQtSettingsStore::DefaultPath().endsWith("/Kelvane/Lexidrill.ini"));
}

}  // namespace

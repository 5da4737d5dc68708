// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include <charconv>
#include <limits>

#include "platform/SettingsStore.h"
#include "settings/CommandLine.h"
#include "settings/Folders.h"
#include "text/Utf8.h"

// The one instance that LoadSettings, SaveSettings and SetDefaultSettings() work on.
TSettings Settings;

namespace {

// FontToString joins the nine font fields with this byte and StringToFont splits on it.
constexpr char FontFieldSeparator = '\x01';
// Each field split from a stored font goes through CutText with this limit.
constexpr std::size_t MaxFieldLength = 255;

// A signed decimal integer of 32 bits, nothing else (no blanks, no hex).
std::optional<std::int32_t> ParseDecimal(const std::string& Text) {
  const char* first = Text.data();
  const char* last = first + Text.size();
  // One leading '+' is skipped by hand, as from_chars accepts none; "+5" gives 5, while "++5",
  // "+-5" and "" are rejected.
  if (first != last && *first == '+') ++first;
  if (first == last || *first == '+' || (*first == '-' && first != Text.data())) return std::nullopt;
  std::int32_t value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // Trailing text such as "12ab" and values beyond 32 bits such as "2147483648" give nullopt.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

void SetDefaultFonts(TSettings& S) {
  const TFontRecord base;  // face "MS Sans Serif", default character set, window text, 10 points
  S.CurQFont = base;
  // Each font differs from the base in at most one attribute, set just after it is copied.
  S.CurQFont.Bold = true;
  S.CurAFont = base;
  S.CurAIFont = base;
  S.CurAIFont.StrikeOut = true;
  S.CurAHFont = base;
  S.CurAHFont.Underline = true;
  S.CurAHLFont = base;
  S.CurAHLFont.Color = 0xFF0000;
}

// Every read falls back to the field's current value when the name is missing or not a clean
// decimal, so defaults set beforehand survive.
class TReader {
 public:
  explicit TReader(TSettingsStore& Store) : Store(Store) {}

  std::int32_t Int(const std::string& Name, std::int32_t Default) {
    auto text = Store.ReadString(Name);
    if (!text) return Default;
    // A value that fails ParseDecimal, such as "3.5" or "0x10", gives Default just as a missing
    // one does.
    return ParseDecimal(*text).value_or(Default);
  }
  // Values are cut to the width of their field, as the stored number may be wider.
  void Read(const std::string& Name, std::int16_t& Field) { Field = static_cast<std::int16_t>(Int(Name, Field)); }
  void Read(const std::string& Name, std::int32_t& Field) { Field = Int(Name, Field); }
  // A stored "300" reads into a uint8_t as 44, the value modulo 256.
  void Read(const std::string& Name, std::uint8_t& Field) { Field = static_cast<std::uint8_t>(Int(Name, Field)); }
  // The value passes through int32_t, so a stored "-1" reads as 0xFFFFFFFF, the form TWriter gives
  // that value.
  void Read(const std::string& Name, std::uint32_t& Field) {
    Field = static_cast<std::uint32_t>(Int(Name, static_cast<std::int32_t>(Field)));
  }
  // Any nonzero number is true: "2" reads as true, while "yes" keeps the current value.
  void Read(const std::string& Name, bool& Field) { Field = Int(Name, Field ? 1 : 0) != 0; }
  // Strings are taken as stored, with no parsing or trimming.
  void Read(const std::string& Name, std::string& Field) { Field = Store.ReadString(Name).value_or(Field); }
  // A missing name reads as "", which has no separator and so gives nullopt.
  std::optional<TFontRecord> Font(const std::string& Name) { return StringToFont(Store.ReadString(Name).value_or("")); }

 private:
  TSettingsStore& Store;
};

class TWriter {
 public:
  explicit TWriter(TSettingsStore& Store) : Store(Store) {}
  void Write(const std::string& Name, std::int32_t Value) { Store.WriteString(Name, std::to_string(Value)); }
  // Unsigned values go out as signed text, so they read back through Int: 0xFFFFFFFF is written as
  // "-1".
  void Write(const std::string& Name, std::uint32_t Value) { Write(Name, static_cast<std::int32_t>(Value)); }
  void Write(const std::string& Name, std::int16_t Value) { Write(Name, std::int32_t{Value}); }
  void Write(const std::string& Name, std::uint8_t Value) { Write(Name, std::int32_t{Value}); }
  void Write(const std::string& Name, bool Value) { Store.WriteString(Name, Value ? "1" : "0"); }
  void Write(const std::string& Name, const std::string& Value) { Store.WriteString(Name, Value); }
  void Write(const std::string& Name, const TFontRecord& Font) { Store.WriteString(Name, FontToString(Font)); }

 private:
  TSettingsStore& Store;
};

// Both bounds are inclusive.
bool InRange(int Value, int Low, int High) { return Value >= Low && Value <= High; }

// Every scalar setting in stored order, handed to F as (name, field). The
// fonts, sounds and InstallDir are not in this list; Load and Save place them.
template <class S, class F>
void ScalarsBeforeFonts(S& s, F&& f) {
  f("IntervalPresent", s.IntervalPresent);
  f("IntervalMin", s.IntervalMin);
  f("IntervalSec", s.IntervalSec);
  f("IntervalQCount", s.IntervalQCount);
  f("CurAnswersCount", s.CurAnswersCount);
  f("MaxQCount", s.MaxQCount);
  f("StartUpDict", s.StartUpDict);
  f("MainFormX", s.MainFormX);
  f("MainFormY", s.MainFormY);
  f("MainMenuOff", s.MainMenuOff);
  f("StatusOff", s.StatusOff);
  f("ExecCount", s.ExecCount);
}

// Load and Save both walk these lists, so a setting added here is read and written under the same
// name.
template <class S, class F>
void ScalarsAfterSounds(S& s, F&& f) {
  f("EftCorrACount", s.EftCorrACount);
  f("EftIncorrACount", s.EftIncorrACount);
  f("EftHelpACount", s.EftHelpACount);
  f("EftCorrACountPlus", s.EftCorrACountPlus);
  f("CurSizeY", s.CurSizeY);
  f("CurSizeX", s.CurSizeX);
  f("HotKeyEnabled", s.HotKeyEnabled);
  f("HotKeyModifiers", s.HotKeyModifiers);
  f("HotKeyVirtualKey", s.HotKeyVirtualKey);
  f("CurQBGColor", s.CurQBGColor);
  f("CurABGColor", s.CurABGColor);
  f("CurAHLBGColor", s.CurAHLBGColor);
  f("CurAIBGColor", s.CurAIBGColor);
  f("CurAHBGColor", s.CurAHBGColor);
  f("CurECAFColor", s.CurECAFColor);
  f("CurECABColor", s.CurECABColor);
  f("CurEWAFColor", s.CurEWAFColor);
  f("CurEWABColor", s.CurEWABColor);
  f("CurEHAFColor", s.CurEHAFColor);
  f("CurEHABColor", s.CurEHABColor);
  f("ExportFName", s.ExportFName);
  f("ExportComment", s.ExportComment);
  f("ExportStat", s.ExportStat);
  f("ShowExportFile", s.ShowExportFile);
  f("ImportFName", s.ImportFName);
  f("ImportComment", s.ImportComment);
  f("ImportStat", s.ImportStat);
  f("ImportReplace", s.ImportReplace);
  f("NextUnKnown", s.NextUnKnown);
  f("NewQPanelMaximized", s.NewQPanelMaximized);
  f("ImportValue", s.ImportValue);
  f("OptionsPage", s.OptionsPage);
  f("DictOptPage", s.DictOptPage);
  f("ExportBack", s.ExportBack);
}

// LoadSettings indexes its fonts array by this order: 0 is CurQFont and 4 is CurAHLFont.
template <class S, class F>
void Fonts(S& s, F&& f) {
  f("CurQFont", s.CurQFont);
  f("CurAFont", s.CurAFont);
  f("CurAIFont", s.CurAIFont);
  f("CurAHFont", s.CurAHFont);
  f("CurAHLFont", s.CurAHLFont);
}

// With i = 2 these give "SndON_2", "SndFName_2" and "lexidrillsnd2.wav".
std::string SoundOnName(int i) { return "SndON_" + std::to_string(i); }
std::string SoundFileName(int i) { return "SndFName_" + std::to_string(i); }
std::string BareSoundFile(int i) { return "lexidrillsnd" + std::to_string(i) + ".wav"; }

}  // namespace

TSettings::TSettings() {
  SetDefaultSettings(*this);
  StartUpDict.clear();  // takes its default from the install folder when loaded
}

// Leaves InstallDir, MainFormX, MainFormY, ExecCount, NewQPanelMaximized and ImportValue as they
// are.
void SetDefaultSettings(TSettings& S) {
  S.IntervalPresent = true;
  S.IntervalMin = 3;
  S.IntervalSec = 0;
  S.IntervalQCount = 5;
  S.CurAnswersCount = 5;
  S.MaxQCount = 30;
  // Filled only when empty, so a dictionary already set survives a reset to defaults.
  if (S.StartUpDict.empty()) S.StartUpDict = S.InstallDir + "Dicts/lexidrill.lxd";
  S.MainMenuOff = false;
  S.StatusOff = false;
  SetDefaultFonts(S);
  S.SoundON = true;
  for (int i = 0; i < SoundCount; ++i) {
    // Every sound but number 4 starts enabled, with its file in the Sound folder under InstallDir.
    S.Sounds[i].Enabled = i != 4;
    S.Sounds[i].FileName = S.InstallDir + "Sound/" + BareSoundFile(i);
  }
  S.EftCorrACount = 1;
  S.EftIncorrACount = 2;
  S.EftHelpACount = 3;
  S.EftCorrACountPlus = 2;
  S.CurSizeY = 2;
  S.CurSizeX = 341;
  S.HotKeyEnabled = true;
  S.HotKeyModifiers = 3;
  S.HotKeyVirtualKey = 90;
  S.CurQBGColor = 0xF3CABC;
  S.CurABGColor = 0xDCF1F8;
  S.CurAHLBGColor = 0xF2AAC1;
  S.CurAIBGColor = 0xDCF1F8;
  S.CurAHBGColor = 0xDCF1F8;
  S.CurECAFColor = 0x00FFFF;
  S.CurECABColor = 0x15B50D;
  S.CurEWAFColor = clWindowText;
  S.CurEWABColor = 0x4259FD;
  S.CurEHAFColor = 0xFF0000;
  S.CurEHABColor = 0x8CFFFF;
  S.ExportFName = "export.txt";
  S.ExportComment = false;
  S.ExportStat = false;
  S.ShowExportFile = false;
  S.ImportFName = "import.txt";
  S.ImportComment = false;
  S.ImportStat = false;
  S.ImportReplace = false;
  S.NextUnKnown = 3;
  S.OptionsPage = 0;
  S.DictOptPage = 0;
  S.ExportBack = false;
}

void SetDefaultSettings() { SetDefaultSettings(Settings); }

void LoadSettings(TSettingsStore& Store) {
  TSettings& S = Settings;
  // The folder gets its '/' before the defaults are built from it.
  if (!S.InstallDir.empty()) S.InstallDir = AddTrailingBackslash(S.InstallDir);
  SetDefaultSettings(S);
  // The defaults just set stand for missing values, apart from the window
  // position, the sound switches and the sound files, which have their own.
  S.MainFormX = 65535;
  S.MainFormY = 65535;
  TReader r(Store);
  ScalarsBeforeFonts(S, [&](const char* name, auto& field) { r.Read(name, field); });
  // Fonts are decoded into these temporaries and copied into the settings only when the whole set
  // is accepted; meanwhile the font fields hold their defaults.
  std::optional<TFontRecord> fonts[5];
  int k = 0;
  Fonts(S, [&](const char* name, TFontRecord&) { fonts[k++] = r.Font(name); });
  r.Read("SoundON", S.SoundON);
  for (int i = 0; i < SoundCount; ++i) {
    // Missing sound values read as enabled with a bare file name: without SndFName_3 the file is
    // "lexidrillsnd3.wav", with no Sound folder.
    S.Sounds[i].Enabled = true;
    S.Sounds[i].FileName = BareSoundFile(i);
    r.Read(SoundOnName(i), S.Sounds[i].Enabled);
    r.Read(SoundFileName(i), S.Sounds[i].FileName);
  }
  ScalarsAfterSounds(S, [&](const char* name, auto& field) { r.Read(name, field); });

  // One bad value rejects everything: IntervalMin 120 fails, and the defaults replace every value
  // read, apart from the window position, ExecCount and a non-empty StartUpDict, which
  // SetDefaultSettings leaves alone.
  const bool accepted = InRange(S.IntervalMin, 0, 99) && InRange(S.IntervalSec, 0, 99) &&
                        InRange(S.IntervalQCount, 1, 99) && InRange(S.CurAnswersCount, 3, 16) &&
                        InRange(S.MaxQCount, 10, 1000) && fonts[0] && fonts[1] && fonts[2] && fonts[3] &&
                        InRange(S.CurSizeY, 0, 8);
  if (accepted) {
    k = 0;
    // The highlight font is not checked; one that does not decode keeps its default.
    Fonts(S, [&](const char*, TFontRecord& field) {
      if (fonts[k]) field = *fonts[k];
      ++k;
    });
  } else {
    SetDefaultSettings(S);
  }
  // Comes last, so the command line beats both the stored and the default dictionary;
  // CommandLineDict does not parse, so ParseCommandLine must have run before this.
  if (!CommandLineDict().empty()) S.StartUpDict = CommandLineDict();
}

bool SaveSettings(TSettingsStore& Store) {
  TSettings& S = Settings;
  // Counted before writing, so the stored ExecCount includes this save.
  S.ExecCount = static_cast<std::int16_t>(S.ExecCount + 1);
  TWriter w(Store);
  auto write = [&](const char* name, const auto& field) { w.Write(name, field); };
  ScalarsBeforeFonts(S, write);
  Fonts(S, write);
  w.Write("SoundON", S.SoundON);
  for (int i = 0; i < SoundCount; ++i) {
    w.Write(SoundOnName(i), S.Sounds[i].Enabled);
    w.Write(SoundFileName(i), S.Sounds[i].FileName);
  }
  ScalarsAfterSounds(S, write);
  // The result comes only from the store's Flush, as WriteString reports nothing.
  return Store.Flush();
}

std::string FontToString(const TFontRecord& Font) {
  const char sep = FontFieldSeparator;
  auto flag = [](bool b) { return b ? "1" : "0"; };
  // Charset 0, Color 255, Height -13, Name "Arial", Size 10 and Bold alone give 0, 255, -13,
  // Arial, 10, 1, 0, 0, 0, joined by the separator byte.
  std::string s = std::to_string(Font.Charset);
  // Color goes out as int32_t, so ParseDecimal in StringToFont can read it back.
  s += sep + std::to_string(static_cast<std::int32_t>(Font.Color));
  s += sep + std::to_string(Font.Height);
  s += sep + Font.Name;
  s += sep + std::to_string(Font.Size);
  for (bool b : {Font.Bold, Font.Italic, Font.Underline, Font.StrikeOut}) (s += sep) += flag(b);
  return s;
}

std::optional<TFontRecord> StringToFont(const std::string& Text) {
  // Fields are taken from the back, so only the first field (the character
  // set) sees any separator left over.
  std::string fields[9];
  std::string rest = Text;
  for (int i = 8; i > 0; --i) {
    std::size_t p = rest.rfind(FontFieldSeparator);
    // Fewer than eight separators reject the font; any extra ones stay in field 0, whose Charset
    // then fails ParseDecimal and rejects the font as well.
    if (p == std::string::npos) return std::nullopt;
    fields[i] = CutText(std::string_view(rest).substr(p + 1), MaxFieldLength);
    rest.erase(p);
  }
  fields[0] = CutText(rest, MaxFieldLength);

  TFontRecord f;
  std::optional<std::int32_t> numbers[9];
  // Field 3, the face name, is taken as text, even when empty; any other field that is not a clean
  // decimal rejects the whole font, a flag of "yes" included.
  for (int i : {0, 1, 2, 4, 5, 6, 7, 8}) {
    numbers[i] = ParseDecimal(fields[i]);
    if (!numbers[i]) return std::nullopt;
  }
  f.Charset = *numbers[0];
  f.Color = static_cast<TColor>(*numbers[1]);
  f.Height = *numbers[2];
  f.Name = fields[3];
  f.Size = *numbers[4];
  // A flag counts as set for any nonzero number.
  f.Bold = *numbers[5] != 0;
  f.Italic = *numbers[6] != 0;
  f.Underline = *numbers[7] != 0;
  f.StrikeOut = *numbers[8] != 0;
  return f;
}

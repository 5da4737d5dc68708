// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OptionsSnapshot.h"

const char* ColorGroupName(int32_t Group) {
  // Indexed by TColorGroup value; a group outside 0..5 gets an empty name instead of a read past
  // the array.
  static const char* const Names[ColorGroupCount] = {"Question",       "Answer",       "Active Answer",
                                                     "Correct Answer", "Wrong Answer", "Hint"};
  return Group >= 0 && Group < ColorGroupCount ? Names[Group] : "";
}

TPanelLooks LooksFromSettings(const TSettings& S) {
  TPanelLooks l;
  l[cgQuestion] = {S.CurQFont, S.CurQBGColor};
  l[cgAnswer] = {S.CurAFont, S.CurABGColor};
  l[cgActiveAnswer] = {S.CurAHLFont, S.CurAHLBGColor};
  // Correct Answer has no font of its own: it takes the Active Answer font, and only that font's
  // colour is then replaced by the stored correct-answer font colour.
  l[cgCorrectAnswer] = {S.CurAHLFont, S.CurECABColor};
  l[cgCorrectAnswer].Font.Color = S.CurECAFColor;
  l[cgWrongAnswer] = {S.CurAIFont, S.CurEWABColor};
  l[cgHint] = {S.CurAHFont, S.CurEHABColor};
  return l;
}

void WriteLooks(const TPanelLooks& l, TSettings& S) {
  S.CurQFont = l[cgQuestion].Font;
  S.CurQBGColor = l[cgQuestion].Background;
  S.CurAFont = l[cgAnswer].Font;
  S.CurABGColor = l[cgAnswer].Background;
  S.CurAHLFont = l[cgActiveAnswer].Font;
  S.CurAHLBGColor = l[cgActiveAnswer].Background;
  S.CurECAFColor = l[cgCorrectAnswer].Font.Color;
  S.CurECABColor = l[cgCorrectAnswer].Background;
  S.CurAIFont = l[cgWrongAnswer].Font;
  S.CurAIBGColor = l[cgAnswer].Background;
  S.CurEWAFColor = l[cgWrongAnswer].Font.Color;
  S.CurEWABColor = l[cgWrongAnswer].Background;
  S.CurAHFont = l[cgHint].Font;
  // So after a write CurAIBGColor and CurAHBGColor both equal CurABGColor, whatever they held
  // before.
  S.CurAHBGColor = l[cgAnswer].Background;
  S.CurEHAFColor = l[cgHint].Font.Color;
  S.CurEHABColor = l[cgHint].Background;
}

TOptionsSnapshot SnapshotFromSettings(const TSettings& S) { return {S, LooksFromSettings(S)}; }

// Bits are tested in Ctrl, Shift, Alt order whatever their values; for example Modifiers 6 (Ctrl 2
// plus Shift 4) and Key 'K' give "Ctrl+Shift+K". Key becomes one char, so it is meant for the
// letter codes IsHotKeyLetter accepts.
std::string HotKeyText(int32_t Modifiers, int32_t Key) {
  std::string t;
  if (Modifiers & HotKeyCtrl) t += "Ctrl+";
  if (Modifiers & HotKeyShift) t += "Shift+";
  if (Modifiers & HotKeyAlt) t += "Alt+";
  t += static_cast<char>(Key);
  return t;
}

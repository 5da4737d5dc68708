// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/Records.h"

#include "text/Utf8.h"

namespace rec {

template <size_t Size>
TTextKey<Size>::TTextKey(std::string_view Text) : FText(MakeTextBytes(Text)) {
  // The key's first field refers into FText, so the key is usable only while this object lives.
  SetRefAt(FRec, 0, FText.data());
}
// Explicit instantiations for the parameter and question key sizes, the two the header names.
template struct TTextKey<ParamRecordSize>;
template struct TTextKey<QuestionRecordSize>;

void DisposeTexts(uint8_t* Rec, std::initializer_list<size_t> Offsets) {
  for (size_t off : Offsets) {
    DisposeText(TextAt(Rec, off));
    // The field is cleared so the block keeps no reference to the freed text.
    SetRefAt(Rec, off, nullptr);
  }
}

void DisposeQuestionTexts(uint8_t* Rec) {
  DisposeTexts(Rec, {QOffset(qfQuestion), QOffset(qfAnswer), QOffset(qfComment)});
}

bool HasParamStructure(const TRecordTable& Table) {
  // Both definitions must match byte for byte.
  return Table.StructureDef() == ParamStructureDef && Table.IndexDef() == ParamIndexDef;
}
bool HasQuestionStructure(const TRecordTable& Table) {
  return Table.StructureDef() == QuestionStructureDef && Table.IndexDef() == QuestionIndexDef;
}

}  // namespace rec

std::string MakeTextBytes(std::string_view Text) {
  Text = CutText(Text);
  // One leading length byte, which fits because the text was cut first: "abc" becomes the bytes 3,
  // 'a', 'b', 'c'.
  std::string bytes(1, static_cast<char>(Text.size()));
  bytes += Text;
  return bytes;
}

void Show(const std::string& Text, TDialogKind Kind) { Prompt().Message(Text, Kind); }

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 as stored texts use it. Texts are bytes and need not be UTF-8 (a
// dictionary may hold the bytes of any old file); these rules never lose more
// of such a text than of a UTF-8 one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The longest prefix of Text of at most MaxLen bytes that does not end inside
// a UTF-8 character: at most the three bytes of the character that MaxLen
// splits are dropped. Where more continuation bytes lead up to the cut than
// one character has, the text is no UTF-8 there and is cut at MaxLen.
std::string_view CutText(std::string_view Text, size_t MaxLen = 255);

// Appends the UTF-8 of the code point C (at most U+10FFFF).
void AppendUtf8(std::string& Out, uint32_t C);

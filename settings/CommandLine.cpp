// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CommandLine.h"

#include <filesystem>

bool MustChooseDictionary = false;

namespace {

// Built on first use as a function-local static; Result counts only once Parsed is set.
struct TCommandLineState {
  std::vector<std::string> Args;
  bool Parsed = false;
  TCommandLine Result;
};

TCommandLineState& State() {
  static TCommandLineState state;
  return state;
}

// Only ASCII letters change, so the bytes of UTF-8 names pass through as they are.
std::string AsciiUpper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// From the last '.' of the file name part, the dot included; "" when none.
std::string Extension(const std::string& Path) {
  std::size_t dot = Path.rfind('.');
  std::size_t slash = Path.rfind('/');
  // A dot before the last '/' belongs to a folder: "D.V2/NOTES" gives "", while "A.B.LXD" gives
  // ".LXD".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return Path.substr(dot);
}

bool IsExistingFile(const std::string& Path) {
  std::error_code ec;
  // The error_code overload turns a missing or unreadable path into false instead of an exception.
  return std::filesystem::is_regular_file(Path, ec);
}

}  // namespace

TCommandLine ParseArguments(const std::vector<std::string>& Args,
                            const std::function<bool(const std::string&)>& FileExists) {
  TCommandLine r;
  for (const std::string& arg : Args) {
    const std::string upper = AsciiUpper(arg);
    // Dict.empty() is tested first, so after the first match later arguments are never probed with
    // FileExists; the extension is taken from the upper-cased copy, while Dict keeps the argument
    // as given.
    if (upper == "/ORBISK")
      r.SilentMode = true;
    else if (r.Dict.empty() && Extension(upper) == ".LXD" && FileExists(arg))
      r.Dict = arg;
  }
  return r;
}

void SetCommandLineArguments(std::vector<std::string> Args) { State().Args = std::move(Args); }

void ParseCommandLine() {
  TCommandLineState& s = State();
  if (s.Parsed) return;
  s.Parsed = true;
  s.Result = ParseArguments(s.Args, IsExistingFile);
}

bool IsSilentMode() {
  ParseCommandLine();
  return State().Result.SilentMode;
}

// Does not parse: the result is empty until ParseCommandLine or IsSilentMode has run.
const std::string& CommandLineDict() { return State().Result.Dict; }

void ResetCommandLine() {
  TCommandLineState& s = State();
  // Args stay, so the next query parses the same arguments again.
  s.Parsed = false;
  s.Result = {};
  MustChooseDictionary = false;
}

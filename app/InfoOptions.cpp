// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InfoOptions.h"

#include <cstdio>
#include <cstring>

#include "LexidrillBuild.h"

namespace {

// Printed unchanged to stdout by --help; of the options it names, only --help and --version are
// acted on in this file.
constexpr char HelpText[] =
    "Usage: lexidrill [/ORBISK] [FILE.lxd]\n"
    "Learn word pairs, or any question/answer pairs, by multiple choice.\n"
    "\n"
    "The first argument that names an existing .lxd file is opened instead of the\n"
    "dictionary of the last run, and opens next time too; other arguments are skipped.\n"
    "\n"
    "  /ORBISK      open dictionaries without the progress window (in any case)\n"
    "  --help       show this help and end\n"
    "  --version    show the version and end\n"
    "\n"
    "Only one copy runs per user: a second start says how to reach the running one\n"
    "and ends.\n";

}  // namespace

// Scans the arguments after the program name in order and answers the first that is exactly --help
// or --version, so "lexidrill x --version --help" prints the version; forms such as -h or
// --help=all are not matched.
std::optional<int> AnswerInfoOption(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(HelpText, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      // The licence notice is printed directly after the version line, with no newline added after
      // it.
      std::printf("lexidrill (Lexidrill) %s\n%s", LexidrillVersion, LexidrillLicenceNotice);
      return 0;
    }
  }
  // No info option was found, so main() goes on to create the application.
  return std::nullopt;
}

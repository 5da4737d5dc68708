// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// lexidrill-cli: the dictionary operations of Lexidrill from the command
// line. A thin driver over TSmartDict: every rule and every message is the
// dictionary's own; this file only parses arguments and prints results.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LexidrillBuild.h"
#include "cli/CliSettings.h"
#include "cli/TerminalPrompt.h"
#include "dictionary/ProgressProcs.h"
#include "dictionary/SmartDict.h"
#include "exam/ExamRating.h"
#include "exam/ExamSession.h"
#include "settings/Settings.h"

namespace {

// Exit statuses returned by main: 0 when the command did its work, 1 when the dictionary failed to
// load, the operation failed or saving failed, and 2 for any usage error.
constexpr int ExitOk = 0, ExitFailed = 1, ExitUsage = 2;

// One row of the command table. main picks the row whose Name equals the command word, sorts each
// later "--" argument by Flags and Valued, and checks the number of positional arguments against
// MinArgs..MaxArgs. Usage and Help are printed by --help.
struct TCommand {
  const char* Name;
  const char* Usage;
  const char* Help;
  size_t MinArgs, MaxArgs;
  std::vector<std::string> Flags;   // options without a value
  std::vector<std::string> Valued;  // options followed by a value
};

// Built once, on the first call. PrintUsage lists the rows in this order. Every Name here also
// needs an entry in Handlers, because main looks the handler up with at(), which throws
// std::out_of_range for a missing key.
const std::vector<TCommand>& Commands() {
  static const std::vector<TCommand> commands = {
      {"create", "create DICT", "Write a new empty dictionary file (asks before overwriting).", 1, 1, {}, {}},
      {"info", "info DICT", "Print the description, thresholds and counts of a dictionary.", 1, 1, {}, {}},
      {"list",
       "list DICT",
       "Print every question: question, answer, comment, status, right-in-row, show count.",
       1,
       1,
       {},
       {}},
      {"set-info",
       "set-info DICT [--description T] [--author T] [--comment T] [--threshold N]",
       "Change the description fields; --threshold sets both learning thresholds (1..10).",
       1,
       1,
       {},
       {"--description", "--author", "--comment", "--threshold"}},
      {"add",
       "add DICT QUESTION ANSWER [COMMENT]",
       "Add a question, or replace the answer of an existing one.",
       3,
       4,
       {},
       {}},
      {"delete", "delete DICT QUESTION", "Remove a question (asks first).", 2, 2, {}, {}},
      {"clear-stats", "clear-stats DICT", "Set every question back to new.", 1, 1, {}, {}},
      {"import",
       "import DICT FILE [--format text|csv|tsv|anki|kvtml] [--separator C] [--header] [--translations Q,A] "
       "[--comments] [--stats] [--replace]",
       "Import questions from text lines, CSV, TSV, Anki's plain text or KVTML; without --format the file's\n"
       "      extension decides (.csv, .tsv or .tab, .kvtml, a .txt that begins with #separator: is Anki's).",
       2,
       2,
       {"--comments", "--stats", "--replace", "--header"},
       {"--format", "--separator", "--translations"}},
      {"export",
       "export DICT FILE [--format text|csv|tsv|kvtml] [--comments] [--stats] [--back]",
       "Export the questions as text lines, CSV, TSV or KVTML (KVTML holds no statistics);\n"
       "      without --format the file's extension decides.",
       2,
       2,
       {"--comments", "--stats", "--back"},
       {"--format"}},
      {"drill",
       "drill DICT [--questions N] [--variants N] [--period N] [--seed S]",
       "Run an examination in the terminal: 1..N chooses, h takes a hint, q ends.",
       1,
       1,
       {},
       {"--questions", "--variants", "--period", "--seed"}},
  };
  return commands;
}

void PrintUsage(std::FILE* Out) {
  std::fprintf(Out,
               "Usage: lexidrill-cli [--yes | --no | --all] COMMAND ARGS...\n"
               "  or:  lexidrill-cli COMMAND --help\n"
               "  or:  lexidrill-cli --help | --version\n\n"
               "Questions are answered by --yes (OK/Yes), --no (Cancel/No) or --all (All), otherwise\n"
               "asked on the terminal; without a terminal the cautious answer is taken.\n\nCommands:\n");
  for (const TCommand& c : Commands()) std::fprintf(Out, "  %s\n      %s\n", c.Usage, c.Help);
}

// Returns ExitUsage so a caller can write return UsageError(...). Helpers that return optionals
// print through it, ignore the value and signal the error with nullopt.
int UsageError(const std::string& Text) {
  std::fprintf(stderr, "lexidrill-cli: %s\nTry 'lexidrill-cli --help'.\n", Text.c_str());
  return ExitUsage;
}

// The whole string must be one integer. from_chars takes a leading '-' but no '+' or spaces, and
// it fails on values beyond int64_t. So "-5" gives -5, while "+5", " 5", "12x" and "" all give
// nullopt.
std::optional<int64_t> ParseInt(const std::string& S) {
  int64_t v = 0;
  auto [p, ec] = std::from_chars(S.data(), S.data() + S.size(), v);
  if (ec != std::errc() || p != S.data() + S.size() || S.empty()) return std::nullopt;
  return v;
}

// Options holds one value per name, so an option given twice keeps its last value.
struct TArgs {
  std::vector<std::string> Positional;
  std::map<std::string, std::string> Options;  // flags map to ""
  bool Has(const std::string& Name) const { return Options.count(Name) != 0; }
};

// With no line break, find_first_of returns npos and substr keeps the whole text. "a\r\nb" gives
// "a".
std::string FirstLine(const std::string& Text) { return Text.substr(0, Text.find_first_of("\r\n")); }

// Any name that stat succeeds on counts, a directory included.
bool FileExists(const std::string& Name) {
  struct stat st {};
  return ::stat(Name.c_str(), &st) == 0;
}

// A dictionary opened for one command. Read-only commands release it without
// saving; the others save through the dictionary's own save and take its result.
// Each command opens one dictionary and the process ends right after it.
// Releasing a million records one by one takes longer than the system needs
// to take the whole process back, so the dictionary is left to it (kept
// reachable here, so leak checkers do not count it): never destroyed, it
// neither saves again nor releases anything.
TSmartDict* LeftToTheSystem = nullptr;

// The dictionary is made with new and never deleted. With CreateIfMissing, TSmartDict is asked to
// create a file only when none exists yet, so an existing file is always opened as it is.
class TOpenDict {
 public:
  explicit TOpenDict(const std::string& Name, bool CreateIfMissing = false)
      : Dict(*new TSmartDict(Name, CreateIfMissing && !FileExists(Name))) {}
  // Only records the dictionary, so leaving a command's scope neither saves nor frees anything.
  ~TOpenDict() { LeftToTheSystem = &Dict; }
  TOpenDict(const TOpenDict&) = delete;
  TOpenDict& operator=(const TOpenDict&) = delete;
  bool Loaded() const { return Dict.HasTable(); }
  // Writes back to the file the dictionary was opened from.
  bool Save() { return Dict.SaveToFile(Dict.FileName(), false); }
  TSmartDict& Dict;
};

// Save runs before Ok is looked at, so a failed operation is still saved. The status is ExitOk
// only when both succeed: Ok false with a good save gives 1.
int Finish(TOpenDict& D, bool Ok) {
  bool saved = D.Save();
  return Ok && saved ? ExitOk : ExitFailed;
}

// Needs no TOpenDict. CreateDictionaryFile does the writing and any question about overwriting.
int CmdCreate(const TArgs& A) { return CreateDictionaryFile(A.Positional[0]) ? ExitOk : ExitFailed; }

// One "key: value" line each. Description and comment are cut to their first line, so a multi-line
// field cannot break the line-per-key output.
void PrintInfo(const std::string& File, const TDictInfo& Info, int NTK, int UTK, int32_t Records, bool Usable,
               const TDictSummary& S) {
  std::printf("file: %s\ndescription: %s\nauthor: %s\ncomment: %s\nntk: %d\nutk: %d\nwords-count: %d\n", File.c_str(),
              FirstLine(Info.Description).c_str(), Info.Author.c_str(), FirstLine(Info.Comment).c_str(), NTK, UTK,
              Info.WordsCount);
  std::printf("questions: %d\nusable: %s\nall: %d\nnew: %d\nshowed: %d\nlearned: %d\nunlearned: %d\n", Records,
              Usable ? "yes" : "no", S.AllQuestions, S.NewQuestions, S.ShowedAlready, S.LearnedAlready, S.UnlearnedYet);
}

int CmdInfo(const TArgs& A) {
  // A sound, usable file is counted as it is read; any other is opened, so
  // that its messages are shown as the program shows them.
  TDictCensus c;
  if (TakeCensus(A.Positional[0], c)) {
    PrintInfo(A.Positional[0], c.Info, c.NTK, c.UTK, c.Records, true, c.Summary);
    return ExitOk;
  }
  // The census failed, so the file is opened normally to get the dictionary's own messages and the
  // real usable flag.
  TOpenDict d(A.Positional[0]);
  if (!d.Loaded()) return ExitFailed;
  TDictInfo info;
  d.Dict.GetInfo(info);
  TDictSummary s;
  d.Dict.GetSummary(s);
  PrintInfo(d.Dict.FileName(), info, d.Dict.NTK(), d.Dict.UTK(), d.Dict.RecordCount(), d.Dict.IsUsable(), s);
  return ExitOk;
}

int CmdList(const TArgs& A) {
  TOpenDict d(A.Positional[0]);
  if (!d.Loaded()) return ExitFailed;
  TQuestionInfo q;
  // GetQuestionInfo returns false past the last index, which ends the loop. Each question becomes
  // one tab-separated line, and nothing is saved.
  for (int32_t i = 0; d.Dict.GetQuestionInfo(i, q); ++i)
    std::printf("%s\t%s\t%s\t%d\t%d\t%d\n", q.Question.c_str(), q.Answer.c_str(), q.Comment.c_str(), q.Status,
                q.RightInRow, q.ShowCount);
  return ExitOk;
}

int CmdSetInfo(const TArgs& A) {
  std::optional<int64_t> threshold;
  // The threshold is checked before the file is opened, so a bad value leaves the dictionary
  // untouched.
  if (A.Has("--threshold")) {
    threshold = ParseInt(A.Options.at("--threshold"));
    if (!threshold || *threshold < 1 || *threshold > 10) return UsageError("--threshold takes a number from 1 to 10");
  }
  TOpenDict d(A.Positional[0]);
  if (!d.Loaded()) return ExitFailed;
  TDictInfo info;
  // The current fields are read first, so options that are not given keep their old values.
  d.Dict.GetInfo(info);
  if (A.Has("--description")) info.Description = A.Options.at("--description");
  if (A.Has("--author")) info.Author = A.Options.at("--author");
  if (A.Has("--comment")) info.Comment = A.Options.at("--comment");
  if (threshold) info.NTK = info.UTK = static_cast<int32_t>(*threshold);
  d.Dict.SetInfo(info);
  return Finish(d, true);
}

int CmdAdd(const TArgs& A) {
  TOpenDict d(A.Positional[0]);
  const auto& p = A.Positional;
  // The result of the add only counts once the load check below has passed. An unloaded dictionary
  // returns 1 without saving.
  bool ok = d.Dict.AddOrUpdateQuestion(p[1], p[2], p.size() > 3 ? p[3] : std::string());
  if (!d.Loaded()) return ExitFailed;
  return Finish(d, ok);
}

int CmdDelete(const TArgs& A) {
  TOpenDict d(A.Positional[0]);
  bool ok = d.Dict.DeleteQuestion(A.Positional[1]);
  if (!d.Loaded()) return ExitFailed;
  return Finish(d, ok);
}

int CmdClearStats(const TArgs& A) {
  TOpenDict d(A.Positional[0]);
  if (!d.Loaded()) return ExitFailed;
  // Usability is read before the statistics are cleared. The clear and the save happen either way,
  // and an unusable dictionary makes the exit status 1.
  bool ok = d.Dict.IsUsable();
  d.Dict.ClearStatistics();
  return Finish(d, ok);
}

// The format named by --format, else the one of the file's name; nullopt
// (after the usage error) for a name that is no format here.
std::optional<TExchangeFormat> FormatOption(const TArgs& A, const std::string& File, bool ForImport) {
  if (!A.Has("--format")) return FormatOfFile(File, ForImport);
  auto f = FormatByName(A.Options.at("--format"));
  // For export, a format that CanWrite rejects is a usage error too, which is why anki is left out
  // of the export list.
  if (!f || (!ForImport && !CanWrite(*f))) {
    UsageError("--format takes " +
               std::string(ForImport ? "text, csv, tsv, anki or kvtml" : "text, csv, tsv or kvtml"));
    return std::nullopt;
  }
  return f;
}

// The read options of import's arguments; nullopt after a usage error.
std::optional<TReadOptions> ReadOptions(const TArgs& A) {
  // The import file, the second positional argument, supplies the extension when --format is
  // absent.
  auto format = FormatOption(A, A.Positional[1], true);
  if (!format) return std::nullopt;
  TReadOptions o;
  o.Format = *format;
  o.WithComments = A.Has("--comments");
  o.WithStatistics = A.Has("--stats");
  o.Header = A.Has("--header");
  // Passes when the option is absent or allowed for the chosen format. Otherwise it prints the
  // usage error and fails, which stops the whole chain below.
  const auto only = [&](const char* Option, bool Allowed, const char* Formats) {
    if (!A.Has(Option) || Allowed) return true;
    UsageError(std::string(Option) + " applies to " + Formats + " files only");
    return false;
  };
  if (!only("--separator", o.Format == efCsv, "CSV") ||
      !only("--header", o.Format == efCsv || o.Format == efTsv || o.Format == efAnki, "CSV, TSV and Anki") ||
      !only("--translations", o.Format == efKvtml, "KVTML"))
    return std::nullopt;
  if (A.Has("--separator")) {
    const std::string& v = A.Options.at("--separator");
    // "tab" stands for the tab character. Any other value must be exactly one character other than
    // a double quote, CR or LF, so "--separator ;" gives ';'.
    if (v == "tab")
      o.Separator = '\t';
    else if (v.size() == 1 && v != "\"" && v != "\r" && v != "\n")
      o.Separator = v[0];
    else {
      UsageError("--separator takes one character or \"tab\"");
      return std::nullopt;
    }
  }
  if (A.Has("--translations")) {
    const std::string& v = A.Options.at("--translations");
    // "0,1" gives question 0 and answer 1. Without a comma the answer part is empty, so ParseInt
    // fails and "3" alone is a usage error. The INT32_MAX bound keeps the casts below within
    // range.
    const size_t comma = v.find(',');
    const auto q = ParseInt(v.substr(0, comma));
    const auto a = ParseInt(comma == std::string::npos ? std::string() : v.substr(comma + 1));
    if (!q || !a || *q < 0 || *a < 0 || *q > INT32_MAX || *a > INT32_MAX) {
      UsageError("--translations takes two identifiers: Q,A (for example 0,1)");
      return std::nullopt;
    }
    o.QuestionId = static_cast<int>(*q);
    o.AnswerId = static_cast<int>(*a);
  }
  return o;
}

int CmdImport(const TArgs& A) {
  auto options = ReadOptions(A);
  if (!options) return ExitUsage;
  // A dictionary that does not exist yet is made by the import; one that
  // exists but cannot be read is left alone rather than overwritten.
  TOpenDict d(A.Positional[0], true);
  if (!d.Loaded()) return ExitFailed;
  // A failed import returns before Finish, so the dictionary is not saved.
  bool ok = d.Dict.ImportFrom(A.Positional[1], *options, A.Has("--replace"));
  if (!ok) return ExitFailed;
  return Finish(d, ok);
}

int CmdExport(const TArgs& A) {
  auto format = FormatOption(A, A.Positional[1], false);
  if (!format) return ExitUsage;
  // Nothing is changed or saved; the exit status is ExitTo's result alone.
  TOpenDict d(A.Positional[0]);
  bool ok =
      d.Dict.ExportTo(A.Positional[1], TWriteOptions{*format, A.Has("--comments"), A.Has("--stats")}, A.Has("--back"));
  return ok ? ExitOk : ExitFailed;
}

// Returns Default unchecked when the option is absent. A value that does not parse or lies outside
// Min..Max sets Bad and gives nullopt, so "--variants 2" fails against the minimum of 3.
std::optional<int64_t> IntOption(const TArgs& A, const std::string& Name, int64_t Default, int64_t Min, int64_t Max,
                                 bool& Bad) {
  if (!A.Has(Name)) return Default;
  auto v = ParseInt(A.Options.at(Name));
  if (!v || *v < Min || *v > Max) {
    Bad = true;
    UsageError(Name + " takes a number from " + std::to_string(Min) + " to " + std::to_string(Max));
    return std::nullopt;
  }
  return v;
}

int CmdDrill(const TArgs& A) {
  // Settings must be loaded first, because the defaults of the options below come from it.
  LoadCliSettings();
  bool bad = false;
  auto questions = IntOption(A, "--questions", Settings.MaxQCount, 1, 1000000, bad);
  // Once one option is bad the rest are skipped, so only the first usage error is printed. Past
  // the check below, all four optionals hold values.
  auto variants = bad ? std::nullopt : IntOption(A, "--variants", Settings.CurAnswersCount, 3, 16, bad);
  auto period = bad ? std::nullopt : IntOption(A, "--period", Settings.NextUnKnown, 0, 255, bad);
  auto seed = bad ? std::nullopt : IntOption(A, "--seed", 0, INT64_MIN, INT64_MAX, bad);
  if (bad) return ExitUsage;

  TOpenDict d(A.Positional[0]);
  if (!d.Loaded()) return ExitFailed;
  // The generator is always built but installed only with --seed. It is declared before the
  // session and lives until the function returns.
  TStdRandom fixed(static_cast<uint64_t>(*seed));
  if (A.Has("--seed")) d.Dict.SetRandom(&fixed);
  const int n = static_cast<int>(*variants);
  TExamSession exam(d.Dict);
  // A false from Begin means the dictionary has too few questions, reported with MinQuestions.
  if (!exam.Begin(static_cast<int32_t>(*questions), n, static_cast<uint8_t>(*period))) {
    std::fprintf(stderr, "The dictionary has fewer than %d questions: no examination.\n", MinQuestions);
    return ExitFailed;
  }
  // card is read after each Next, so it shows the current question and its variants.
  const TExamQuestion& card = exam.Card();
  bool quit = false;
  char line[512];
  // Ends on q, at end of input, or once Next returns anything other than esQuestion.
  while (!quit && exam.Next() == esQuestion) {
    std::printf("Question %d of %d: %s\n", exam.Counters().Questions, exam.Questions(), card.Question.c_str());
    for (int i = 0; i < n; ++i) std::printf("  %d) %s\n", i + 1, card.Variants[static_cast<size_t>(i)].Text.c_str());
    std::fflush(stdout);
    // No blink here: each outcome is shown by its line, so the session moves on at once.
    TUnitStep step = usNothing;
    // Reads again until a hint or a choice yields a step other than usNothing. Unknown input only
    // prints the reminder and loops.
    while (step == usNothing && !quit) {
      // End of input ends the drill the same way q does.
      if (!std::fgets(line, sizeof line, stdin)) {
        quit = true;
        break;
      }
      std::string in(line);
      while (!in.empty() && (in.back() == '\n' || in.back() == '\r' || in.back() == ' ')) in.pop_back();
      if (in == "q") {
        quit = true;
      } else if (in == "h") {
        // The hint is taken through the session first, then the correct variant is printed with
        // its 1-based number.
        exam.Hint();
        const int c = card.CorrectIndex;
        std::printf("Hint: %d) %s\n", c + 1, card.Variants[static_cast<size_t>(c)].Text.c_str());
        step = exam.OutcomeShown({});
      } else if (auto v = ParseInt(in); v && *v >= 1 && *v <= n) {
        const std::optional<TChoice> choice = exam.Choose(static_cast<int>(*v - 1));
        // A choice that comes back empty is printed as wrong.
        std::printf(choice && choice->Kind == ekRight ? "Right!\n" : "Wrong.\n");
        step = exam.OutcomeShown({});
      } else {
        std::fprintf(stderr, "Type 1 to %d to choose, h for a hint, q to end.\n", n);
      }
      std::fflush(stdout);
    }
  }
  // Called after quitting too, so the totals printed below include a drill cut short.
  exam.Finish();
  const TExamTotals& t = exam.Totals();
  std::printf(
      "Total Questions: %d\nTotal Answers: %d\nRight answers: %d\nWrong answers: %d\nHints: %d\n"
      "Words learned: %d\n",
      t.Drawn, t.Right + t.Wrong + t.Hints, t.Right, t.Wrong, t.Hints, t.LearnedFromNew + t.LearnedFromLearning);
  // A rating of nothing drawn would be a "10" for doing nothing.
  if (t.Drawn > 0) std::printf("Your result: %s\n", RateExamination(t.Drawn, t.Right, t.Wrong, t.Hints).Score.c_str());
  // The updated statistics are saved; the status is 1 only if that save fails.
  return Finish(d, true);
}

using THandler = std::function<int(const TArgs&)>;
const std::map<std::string, THandler> Handlers = {{"create", CmdCreate},
                                                  {"info", CmdInfo},
                                                  {"list", CmdList},
                                                  {"set-info", CmdSetInfo},
                                                  {"add", CmdAdd},
                                                  {"delete", CmdDelete},
                                                  {"clear-stats", CmdClearStats},
                                                  {"import", CmdImport},
                                                  {"export", CmdExport},
                                                  {"drill", CmdDrill}};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  TPresetAnswer preset = paAsk;
  size_t i = 0;
  // rfind("--", 0) == 0 tests for a "--" prefix. Global options come before the command word, and
  // a single-dash word such as "-x" is taken as a command name and rejected.
  for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
    if (args[i] == "--help") {
      PrintUsage(stdout);
      return ExitOk;
    }
    if (args[i] == "--version") {
      std::printf("lexidrill-cli (Lexidrill) %s\n%s", LexidrillVersion, LexidrillLicenceNotice);
      return ExitOk;
    }
    if (args[i] == "--yes")
      preset = paYes;
    else if (args[i] == "--no")
      preset = paNo;
    else if (args[i] == "--all")
      preset = paAll;
    else
      return UsageError("unknown option " + args[i]);
  }
  if (i == args.size()) return UsageError("no command given");
  const std::string name = args[i++];
  const TCommand* cmd = nullptr;
  // The last matching row wins.
  for (const TCommand& c : Commands())
    if (name == c.Name) cmd = &c;
  if (!cmd) return UsageError("unknown command " + name);

  TArgs parsed;
  auto listed = [](const std::vector<std::string>& L, const std::string& S) {
    return std::find(L.begin(), L.end(), S) != L.end();
  };
  // --yes, --no and --all are also accepted after the command. A valued option takes the next
  // argument even if it starts with "--", and a bare "--" counts as a positional argument.
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help") {
      std::printf("Usage: lexidrill-cli %s\n  %s\n", cmd->Usage, cmd->Help);
      return ExitOk;
    }
    if (a == "--yes")
      preset = paYes;
    else if (a == "--no")
      preset = paNo;
    else if (a == "--all")
      preset = paAll;
    else if (listed(cmd->Flags, a))
      parsed.Options[a] = "";
    else if (listed(cmd->Valued, a)) {
      if (i + 1 == args.size()) return UsageError(a + " needs a value");
      parsed.Options[a] = args[++i];
    } else if (a.rfind("--", 0) == 0 && a.size() > 2) {
      return UsageError("unknown option " + a + " for " + name);
    } else {
      parsed.Positional.push_back(a);
    }
  }
  // The count is checked only after all options are parsed, so positional arguments and options
  // may be mixed in any order.
  if (parsed.Positional.size() < cmd->MinArgs || parsed.Positional.size() > cmd->MaxArgs)
    return UsageError("usage: lexidrill-cli " + std::string(cmd->Usage));

  // Whether stdin is a terminal lets the prompt take the cautious answer when nobody can be asked.
  TTerminalPrompt prompt(preset, isatty(STDIN_FILENO) != 0, stdin);
  SetPrompt(&prompt);
  // Nothing here can break an operation off, so progress always goes on.
  ProgressProcs().ProgressTick = [] { return true; };
  ProgressProcs().ProgressText = [](const std::string&) { return true; };
  int rc = Handlers.at(name)(parsed);
  // The prompt is local to main, so it is unregistered before it goes out of scope.
  SetPrompt(nullptr);
  return rc;
}

// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// lexidrill-cli run as a process: output, messages and exit status of each command.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LexidrillBuild.h"
#include "dictionary/SmartDict.h"
#include "platform/qtcore/QtSettingsStore.h"
#include "settings/Settings.h"
#include "tests/support/FakePrompt.h"

// The process environment is passed unchanged to each spawned program, so the XDG_CONFIG_HOME set
// in SetUp reaches it.
extern char** environ;

namespace {

// Result of one run: Status is the exit code, or 128 plus the signal number in Run (SIGKILL gives
// 137), or -1 in Drill when the child did not exit normally; Out and Err hold everything written
// to standard output and standard error.
struct TRun {
  int Status = -1;
  std::string Out, Err;
};

// Reads a whole file as raw bytes; a file that cannot be opened yields an empty string rather than
// an error.
std::string Slurp(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test gets its own folder under the test temp dir, holding the redirected standard streams,
// the test's dictionaries and a config folder that stands in as the program's settings home.
class Cli : public testing::Test {
 protected:
  void SetUp() override {
    Program = std::string(LEXIDRILL_BUILD_DIR) + "/lexidrill-cli";
    // The process id and the test name together keep the folders of concurrent runs and of
    // different tests apart.
    Dir = std::filesystem::path(testing::TempDir()) / ("lexidrill_cli_" + std::to_string(::getpid()) + "_" +
                                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears whatever a previous run with the same process id and test name left behind, so every
    // test starts empty.
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir / "config");
    // The drill reads the settings file of this folder only.
    ::setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }

  std::string Path(const std::string& Name) const { return (Dir / Name).string(); }

  // Runs the program with Input on its standard input (a file, so no terminal).
  TRun Run(const std::vector<std::string>& Args, const std::string& Input = "") {
    // The same three files are reused by every Run in a test; stdout and stderr are truncated on
    // open, so each result holds only that run's output.
    const std::string in = Path("stdin"), out = Path("stdout"), err = Path("stderr");
    // The temporary stream is closed at the end of this statement, so the input is on disk before
    // the child opens it.
    std::ofstream(in, std::ios::binary) << Input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // argv[0] is the program's own path; non-const data() is needed because posix_spawn takes an
    // array of char*.
    std::vector<char*> argv{Program.data()};
    // Mutable copies of the arguments that stay alive until the spawn has read them.
    std::vector<std::string> copies(Args);
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    TRun r;
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
    // yields a TRun.
    EXPECT_EQ(posix_spawn(&pid, Program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // Blocks until the child ends, so its output files are complete before they are read.
    waitpid(pid, &status, 0);
    r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.Out = Slurp(out);
    r.Err = Slurp(err);
    return r;
  }

  // A dictionary of Count questions q100.. with answers a100.. and comments c0..
  std::string MakeDict(const std::string& Name, int Count) {
    // Question i is "q" + (100 + i) with answer "a" + (100 + i) and comment "c" + i; Count 3 gives
    // q100/a100/c0, q101/a101/c1, q102/a102/c2. Drill relies on this pairing of qN with aN.
    const std::string file = Path(Name);
    TFakePrompt quiet;
    TSmartDict d(file, true);
    for (int i = 0; i < Count; ++i)
      d.AddOrUpdateQuestion("q" + std::to_string(100 + i), "a" + std::to_string(100 + i), "c" + std::to_string(i));
    EXPECT_TRUE(d.SaveToFile(file, true));
    return file;
  }

  std::string Program;
  std::filesystem::path Dir;
};

// Help and version requests exit 0 and print their text on stdout; every malformed command line
// exits 2 with a message on stderr.
TEST_F(Cli, UsageAndHelp) {
  struct TCase {
    std::vector<std::string> Args;
    int Status;
    const char* Out;  // a text the standard output holds
  };
  const std::string version = std::string("lexidrill-cli (Lexidrill) ") + LexidrillVersion + "\n";
  // An empty expected text is found at position 0 of any output, so those cases check only the
  // status and stderr.
  const TCase cases[] = {{{"--help"}, 0, "Usage: lexidrill-cli"},
                         {{"--version"}, 0, version.c_str()},
                         {{"--version"}, 0, "License GPLv3+"},
                         {{"info", "--help"}, 0, "Usage: lexidrill-cli info DICT"},
                         {{"drill", "x.lxd", "--help"}, 0, "--questions N"},
                         {{}, 2, ""},
                         {{"frobnicate"}, 2, ""},
                         {{"info"}, 2, ""},
                         {{"info", "a", "b"}, 2, ""},
                         {{"add", "d.lxd", "q"}, 2, ""},
                         {{"export", "d.lxd", "t.txt", "--replace"}, 2, ""},
                         {{"set-info", "d.lxd", "--threshold", "11"}, 2, ""},
                         {{"set-info", "d.lxd", "--author"}, 2, ""},
                         {{"drill", "d.lxd", "--variants", "2"}, 2, ""},
                         {{"--maybe", "info", "d.lxd"}, 2, ""},
                         {{"import", "--help"}, 0, "--translations Q,A"},
                         {{"import", "d.lxd", "t.csv", "--format", "xls"}, 2, ""},
                         {{"export", "d.lxd", "t.txt", "--format", "anki"}, 2, ""},
                         {{"import", "d.lxd", "t.kvtml", "--separator", ";"}, 2, ""},
                         {{"import", "d.lxd", "t.csv", "--separator", "ab"}, 2, ""},
                         {{"import", "d.lxd", "t.txt", "--header"}, 2, ""},
                         {{"import", "d.lxd", "t.csv", "--translations", "0,1"}, 2, ""},
                         {{"import", "d.lxd", "t.kvtml", "--translations", "0"}, 2, ""},
                         {{"import", "d.lxd", "t.kvtml", "--translations", "-1,2"}, 2, ""}};
  for (const TCase& c : cases) {
    TRun r = Run(c.Args);
    std::string joined;
    for (const auto& a : c.Args) joined += a + " ";
    EXPECT_EQ(r.Status, c.Status) << joined << r.Err;
    EXPECT_NE(r.Out.find(c.Out), std::string::npos) << joined;
    // Usage errors must explain themselves on stderr; successful help runs may leave stderr empty.
    if (c.Status == 2) {
      EXPECT_FALSE(r.Err.empty()) << joined;
    }
  }
  // Although several cases name d.lxd, none of them may create the file.
  EXPECT_FALSE(std::filesystem::exists(Path("d.lxd")));
}

// A fresh file is created silently. Once it exists, create asks on stderr and, with no terminal
// and no --yes, cancels with status 1. --no also cancels, and --yes, given even after the file
// name, overwrites.
TEST_F(Cli, CreateAsksBeforeOverwriting) {
  const std::string file = Path("new.lxd");
  TRun r = Run({"create", file});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  // Replaces the empty dictionary with 16 questions, so that the overwrite below visibly changes
  // the file.
  MakeDict("new.lxd", 16);
  const std::string before = Slurp(file);
  const std::string question = "File \"" + file + "\" already exists. Overwrite?\n";
  r = Run({"create", file});  // no terminal: Cancel
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, question);
  r = Run({"--no", "create", file});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(Slurp(file), before);
  r = Run({"create", file, "--yes"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Err, question);
  // The overwrite replaced the 16-question file, so its bytes differ from before.
  EXPECT_NE(Slurp(file), before);
}

// info prints only the first line of the description and the comment, and classifies every
// question.
TEST_F(Cli, InfoPrintsTheDescriptionAndCounts) {
  const std::string file = MakeDict("d.lxd", 20);
  {
    TFakePrompt quiet;
    TSmartDict d(file, false);
    // With a threshold of 2, two right answers make q100 learned, one makes q101 showed, and one
    // wrong makes q102 unlearned; the other 17 of the 20 stay new.
    d.SetInfo(TDictInfo{"first line\r\nsecond", "Ann", "note\r\nmore", 2, 2, 0});
    d.RecordRight("q100");
    d.RecordRight("q100");  // learned
    d.RecordRight("q101");  // showed
    d.RecordWrong("q102");  // unlearned
  }
  const std::string before = Slurp(file);
  TRun r = Run({"info", file});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, "file: " + file +
                       "\ndescription: first line\nauthor: Ann\ncomment: note\nntk: 2\nutk: 2\nwords-count: 20\n"
                       "questions: 20\nusable: yes\nall: 20\nnew: 17\nshowed: 1\nlearned: 1\nunlearned: 1\n");
  EXPECT_EQ(r.Err, "");
  // info only reads: the file is byte for byte the same afterwards.
  EXPECT_EQ(Slurp(file), before);
}

// 15 questions is one short of the 16 an examination needs: info still succeeds but reports it
// unusable with zero counts. A missing or malformed file fails with status 1.
TEST_F(Cli, InfoOfUnusableAndUnreadableFiles) {
  const std::string small = MakeDict("small.lxd", 15);
  TRun r = Run({"info", small});
  EXPECT_EQ(r.Status, 0);
  EXPECT_NE(r.Out.find("questions: 15\nusable: no\nall: 0\nnew: 0\n"), std::string::npos) << r.Out;
  // The warning holds a bare carriage return between its two sentences, exactly as the program
  // writes it.
  EXPECT_EQ(r.Err,
            "Dictionary is successfully loaded, but it has incorrect question's number for examination.\r"
            "Please add more questions (16 at least).\n");
  const std::string missing = Path("missing.lxd");
  r = Run({"info", missing});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, "Dictionary load error: can't open file \"" + missing + "\"\n");
  std::ofstream(Path("junk.lxd")) << "junk";
  r = Run({"list", Path("junk.lxd")});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "Dictionary load error: incorrect file \"" + Path("junk.lxd") + "\" format\n");
  // A failed load leaves the malformed file untouched.
  EXPECT_EQ(Slurp(Path("junk.lxd")), "junk");
}

// list writes one tab-separated line per question: question, answer, comment and three numbers,
// the last being the show count. Only q103, answered wrong once, differs from 0 0 0.
TEST_F(Cli, ListPrintsEveryQuestion) {
  const std::string file = MakeDict("d.lxd", 16);
  {
    TFakePrompt quiet;
    TSmartDict d(file, false);
    d.RecordWrong("q103");
  }
  TRun r = Run({"list", file});
  EXPECT_EQ(r.Status, 0);
  std::string expected;
  for (int i = 0; i < 16; ++i)
    expected += "q" + std::to_string(100 + i) + "\ta" + std::to_string(100 + i) + "\tc" + std::to_string(i) +
                (i == 3 ? "\t2\t0\t1\n" : "\t0\t0\t0\n");
  EXPECT_EQ(r.Out, expected);
}

// add trims the question, so " new " and "new" name the same record. A second add updates the
// answer and keeps the earlier comment; a blank question is refused.
TEST_F(Cli, EditingCommands) {
  const std::string file = MakeDict("d.lxd", 16);
  TRun r = Run({"add", file, " new ", "answer", "comment"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Err, "New question successfully added\n");
  r = Run({"add", file, "new", "other"});
  EXPECT_EQ(r.Err, "Question was sucessfully updated\n");
  r = Run({"add", file, "  ", "x"});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "Update error - no question / answer in editor\n");
  r = Run({"list", file});
  EXPECT_NE(r.Out.find("new\tother\tcomment\t0\t0\t0\n"), std::string::npos);

  const std::string before = Slurp(file);
  // Deletion asks first; without a terminal the answer is Cancel and the file is left as it was.
  r = Run({"delete", file, "new"});  // no terminal: Cancel
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "Remove the question \"new\"?\n");
  EXPECT_EQ(Slurp(file), before);
  r = Run({"--yes", "delete", file, "new"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Err, "Remove the question \"new\"?\nQuestion was sucesfully removed\n");
  // Deleting the same question again finds nothing and fails with status 1.
  r = Run({"--yes", "delete", file, "new"});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "Delete error: can't find question \"new\"\n");
  // One add and one delete leave the original 16 questions.
  EXPECT_EQ(Run({"info", file}).Out.find("questions: 16\n") != std::string::npos, true);
}

// --threshold sets both ntk and utk (11 is a usage error). clear-stats returns every question to
// new, and fails on a dictionary too small to examine.
TEST_F(Cli, SetInfoAndClearStats) {
  const std::string file = MakeDict("d.lxd", 16);
  {
    TFakePrompt quiet;
    TSmartDict d(file, false);
    d.RecordWrong("q100");
    d.RecordRight("q101");
  }
  TRun r = Run({"set-info", file, "--description", "Words", "--author", "Me", "--threshold", "1"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  r = Run({"info", file});
  // The comment was never set, so its value is empty.
  EXPECT_NE(r.Out.find("description: Words\nauthor: Me\ncomment: \nntk: 1\nutk: 1\n"), std::string::npos) << r.Out;
  // Threshold 1 turned q101 (one right answer) into a learned question.
  EXPECT_NE(r.Out.find("new: 14\nshowed: 0\nlearned: 1\nunlearned: 1\n"), std::string::npos) << r.Out;
  r = Run({"clear-stats", file});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Err, "");
  EXPECT_NE(Run({"info", file}).Out.find("new: 16\nshowed: 0\nlearned: 0\nunlearned: 0\n"), std::string::npos);
  const std::string small = MakeDict("small.lxd", 15);
  r = Run({"clear-stats", small});
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Err.find("An error occured while trying to clear statistics: no words in dictonary\n"),
            std::string::npos);
}

// Export reads the dictionary without rewriting it: the content and the inode stay the same, so
// the file was not replaced by a new one either.
TEST_F(Cli, ExportNeverWritesTheDictionary) {
  const std::string file = MakeDict("d.lxd", 16);
  const std::string before = Slurp(file);
  // The inode taken before the export is compared with the one after it.
  struct stat st {};
  ::stat(file.c_str(), &st);
  const std::string text = Path("out.txt");
  TRun r = Run({"export", file, text, "--comments", "--stats", "--back"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Err, "Export sucessfully completed\n");
  // With --back the answer comes first, then the question, the comment (--comments) and a
  // statistics line (--stats), each ending in CRLF: 6 + 6 + 4 + 3 = 19 bytes.
  EXPECT_EQ(Slurp(text).substr(0, 19), "a100\r\nq100\r\nc0\r\n0\r\n");
  EXPECT_EQ(Slurp(file), before);
  struct stat after {};
  ::stat(file.c_str(), &after);
  EXPECT_EQ(st.st_ino, after.st_ino);
  // A target in a folder that does not exist is an open error with status 1.
  r = Run({"export", file, Path("no/dir/out.txt")});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "Can't export to file \"" + Path("no/dir/out.txt") + "\": open error\n");
}

// Export refuses a target that is the dictionary itself, whether named directly or through a
// symlink to it, and the dictionary stays intact.
TEST_F(Cli, ExportOntoTheDictionaryItselfIsRefused) {
  const std::string file = MakeDict("d.lxd", 16);
  const std::string before = Slurp(file);
  // The link target is relative, so it resolves to d.lxd inside the test folder.
  std::filesystem::create_symlink("d.lxd", Path("link.lxd"));
  for (const std::string& target : {file, Path("link.lxd")}) {
    TRun r = Run({"export", file, target});
    EXPECT_EQ(r.Status, 1) << target;
    EXPECT_EQ(r.Err, "Can't export to file \"" + target + "\": it is the dictionary itself\n");
    EXPECT_EQ(Slurp(file), before) << target;
  }
}

// A folder is reported as a file that cannot be opened.
TEST_F(Cli, FolderAndLinkInPlaceOfTheDictionary) {
  // A folder named like a dictionary cannot be opened.
  std::filesystem::create_directory(Path("x.lxd"));
  TRun r = Run({"info", Path("x.lxd")});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "Dictionary load error: can't open file \"" + Path("x.lxd") + "\"\n");
  // An import through a link to no file yet makes the file the link names.
  std::string text;
  // Sixteen two-line records, a question and an answer, each line ending in CRLF.
  for (int i = 0; i < 16; ++i) text += "w" + std::to_string(i) + "\r\nx" + std::to_string(i) + "\r\n";
  std::ofstream(Path("t.txt"), std::ios::binary) << text;
  // The link dangles until the import writes made.lxd through it.
  std::filesystem::create_symlink("made.lxd", Path("link.lxd"));
  r = Run({"import", Path("link.lxd"), Path("t.txt")});
  EXPECT_EQ(r.Status, 0) << r.Err;
  // The import wrote through the link instead of replacing the link with a regular file.
  EXPECT_TRUE(std::filesystem::is_symlink(Path("link.lxd")));
  EXPECT_NE(Run({"info", Path("made.lxd")}).Out.find("questions: 16\n"), std::string::npos);
}

// w1 and w2 appear twice with different answers. By default and with --no the first answer stays;
// --yes joins the new one with ", second"; --all asks once and applies the choice to the rest.
TEST_F(Cli, ImportAnswersTheRepeatedQuestion) {
  std::string text;
  for (int i = 0; i < 16; ++i) text += "w" + std::to_string(i) + "\r\nx" + std::to_string(i) + "\r\n";
  text += "w1\r\nsecond\r\nw2\r\nthird\r\n";
  std::ofstream(Path("t.txt"), std::ios::binary) << text;
  struct TCase {
    std::vector<std::string> Options;
    int Status;
    const char* W1;
    const char* W2;
    int Asked;
  };
  // Every case imports 16 distinct questions from the 18 records; Asked is how many times the
  // repeat question appears on stderr.
  const TCase cases[] = {{{}, 0, "x1", "x2", 2},
                         {{"--no"}, 0, "x1", "x2", 2},
                         {{"--yes"}, 0, "x1, second", "x2, third", 2},
                         {{"--all"}, 0, "x1, second", "x2, third", 1}};
  for (const TCase& c : cases) {
    const std::string dict = Path("i.lxd");
    // Each case imports into a new dictionary, so the results do not build on one another.
    std::filesystem::remove(dict);
    std::vector<std::string> args{"import", dict, Path("t.txt")};
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    TRun r = Run(args);
    EXPECT_EQ(r.Status, c.Status) << r.Err;
    size_t asked = 0;
    // Counts occurrences; advancing past each match keeps the same one from being counted twice.
    for (size_t at = 0; (at = r.Err.find("Do u want to add new answer?", at)) != std::string::npos; ++at) ++asked;
    EXPECT_EQ(asked, static_cast<size_t>(c.Asked));
    EXPECT_NE(r.Err.find("Import successfully completed. 16 question(s) are imported.\n"), std::string::npos) << r.Err;
    TRun list = Run({"list", dict});
    EXPECT_NE(list.Out.find(std::string("w1\t") + c.W1 + "\t"), std::string::npos) << list.Out;
    EXPECT_NE(list.Out.find(std::string("w2\t") + c.W2 + "\t"), std::string::npos) << list.Out;
  }
  // Merging into the dictionary, replacing it, and a file of too few records.
  const std::string dict = MakeDict("m.lxd", 16);
  EXPECT_EQ(Run({"import", dict, Path("t.txt")}).Status, 0);
  EXPECT_NE(Run({"info", dict}).Out.find("questions: 32\n"), std::string::npos);
  EXPECT_EQ(Run({"import", dict, Path("t.txt"), "--replace"}).Status, 0);
  EXPECT_NE(Run({"info", dict}).Out.find("questions: 16\n"), std::string::npos);
  std::ofstream(Path("few.txt"), std::ios::binary) << "a\r\nb\r\n";
  TRun r = Run({"import", dict, Path("few.txt")});
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Err.find("not enough answers. Please, increase it to 16"), std::string::npos);
  // A file that is no dictionary is not overwritten by an import.
  std::ofstream(Path("junk.lxd")) << "junk";
  EXPECT_EQ(Run({"import", Path("junk.lxd"), Path("t.txt")}).Status, 1);
  EXPECT_EQ(Slurp(Path("junk.lxd")), "junk");
}

// Round trips through CSV, TSV, KVTML and text, plus Anki notes and a malformed CSV that must
// leave the dictionary unchanged.
TEST_F(Cli, ImportAndExportInEveryFormat) {
  // Semicolon-separated with a header line; the quoted answer holds the separator itself.
  std::string csv = "Front;Back;Note\r\n";
  for (int i = 0; i < 16; ++i) csv += "w" + std::to_string(i) + ";\"x" + std::to_string(i) + "; y\";c\r\n";
  std::ofstream(Path("w.csv"), std::ios::binary) << csv;
  const std::string dict = Path("d.lxd");
  // --header skips the Front;Back;Note line and --comments takes the third column as the comment.
  TRun r = Run({"import", dict, Path("w.csv"), "--header", "--comments"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "Import successfully completed. 16 question(s) are imported.\n");
  EXPECT_NE(Run({"list", dict}).Out.find("w3\tx3; y\tc\t0\t0\t0\n"), std::string::npos);

  // Each export, read back by the extension and by --format under another name.
  struct TCase {
    const char* Name;
    const char* Format;
    const char* Begins;
  };
  // Each format's expected opening bytes: CSV is written comma-separated with the answer quoted,
  // TSV unquoted with LF, and text as CRLF lines.
  for (const TCase& c : {TCase{"o.csv", "csv", "w0,\"x0; y\",c\r\n"}, TCase{"o.tsv", "tsv", "w0\tx0; y\tc\n"},
                         TCase{"o.kvtml", "kvtml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
                         TCase{"o.txt", "text", "w0\r\nx0; y\r\nc\r\n"}}) {
    r = Run({"export", dict, Path(c.Name), "--comments"});
    EXPECT_EQ(r.Status, 0) << c.Name << r.Err;
    // rfind with position 0 tests only whether the file starts with Begins.
    EXPECT_EQ(Slurp(Path(c.Name)).rfind(c.Begins, 0), 0u) << c.Name;
    // Under a neutral name the extension gives no hint, so the import below depends on --format
    // alone.
    std::filesystem::rename(Path(c.Name), Path("renamed.dat"));
    // Re-imported into, for example, o.csv.lxd, whose list must match the original's exactly.
    r = Run({"import", Path(c.Name + std::string(".lxd")), Path("renamed.dat"), "--format", c.Format, "--comments"});
    EXPECT_EQ(r.Status, 0) << c.Name << r.Err;
    EXPECT_EQ(Run({"list", Path(c.Name + std::string(".lxd"))}).Out, Run({"list", dict}).Out) << c.Name;
  }

  // Anki's notes are found by their header; KVTML by its translations.
  std::string anki = "#separator:tab\n#html:true\n";
  // The header lines mark the file as Anki notes; the import strips the tags and decodes the
  // entity, so "<b>n5</b>" and "m&amp;5" become n5 and m&5.
  for (int i = 0; i < 16; ++i) anki += "<b>n" + std::to_string(i) + "</b>\tm&amp;" + std::to_string(i) + "\n";
  std::ofstream(Path("notes.txt"), std::ios::binary) << anki;
  r = Run({"import", Path("a.lxd"), Path("notes.txt")});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_NE(Run({"list", Path("a.lxd")}).Out.find("n5\tm&5\t"), std::string::npos);
  r = Run({"import", Path("k.lxd"), Path("o.kvtml"), "--format", "kvtml", "--translations", "1,0"});
  EXPECT_EQ(r.Status, 1);  // renamed away above
  EXPECT_EQ(r.Err, "Can't import to file \"" + Path("o.kvtml") + "\": open error\n");
  // A fresh KVTML export without comments replaces the one renamed away.
  Run({"export", dict, Path("o.kvtml")});
  // --translations 1,0 swaps the columns: the answer "x5; y" becomes the question and w5 the
  // answer.
  r = Run({"import", Path("k.lxd"), Path("o.kvtml"), "--translations", "1,0"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_NE(Run({"list", Path("k.lxd")}).Out.find("x5; y\tw5\t"), std::string::npos);

  // A malformed file: the message names the line, and nothing is written.
  std::ofstream(Path("bad.csv"), std::ios::binary) << csv << "z;\"open\r\n";
  const std::string before = Slurp(dict);
  r = Run({"import", dict, Path("bad.csv")});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err,
            "Can't import from file \"" + Path("bad.csv") + "\": line 18: the quote opened here is not closed\n");
  EXPECT_EQ(Slurp(dict), before);
}

// A folder, a FIFO and an endless device are all refused as open errors before anything is read,
// and the dictionary stays unchanged.
TEST_F(Cli, ImportOfWhatIsNoRegularFileIsAnOpenError) {
  const std::string dict = MakeDict("d.lxd", 16);
  const std::string before = Slurp(dict);
  std::filesystem::create_directory(Path("folder"));
  // A FIFO with no writer would block an ordinary read-only open.
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  for (const std::string& name : {Path("folder"), Path("fifo"), std::string("/dev/zero")}) {
    TRun r = Run({"import", dict, name});
    EXPECT_EQ(r.Status, 1) << name;
    EXPECT_EQ(r.Err, "Can't import to file \"" + name + "\": open error\n");
    EXPECT_EQ(Slurp(dict), before);
  }
}

// Runs the drill over pipes, answering each question shown as Plan says: a
// list of inputs per question, where "right" stands for the number of the
// correct variant (its text is "a" + the question's number) and "wrong" for
// the first wrong one. When the plan runs out the input is closed.
TRun Drill(const std::string& Program, const std::vector<std::string>& Args, int Variants,
           const std::vector<std::vector<std::string>>& Plan) {
  // toChild carries answers to the drill's stdin; fromChild carries its stdout back for parsing.
  int toChild[2], fromChild[2];
  EXPECT_EQ(pipe(toChild), 0);
  EXPECT_EQ(pipe(fromChild), 0);
  pid_t pid = fork();
  if (pid == 0) {
    alarm(60);  // a drill that waits for input it never gets ends the test instead of hanging it
    // Standard error goes to /dev/null, so only stdout is parsed.
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    // The child drops its copy of the write end, or the drill would never see end of input when
    // the parent closes its own.
    close(toChild[1]);
    close(fromChild[0]);
    // execv takes char* const[]; exec does not modify the strings, so the casts are harmless here.
    std::vector<char*> argv{const_cast<char*>(Program.c_str())};
    for (const auto& a : Args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(Program.c_str(), argv.data());
    // Reached only if execv failed; _exit skips the atexit handlers and buffered output the child
    // inherited from the test.
    _exit(127);
  }
  // The parent keeps only the ends it uses, so fgets sees end of file once the child exits.
  close(toChild[0]);
  close(fromChild[1]);
  FILE* out = fdopen(fromChild[0], "r");
  TRun r;
  // Appends each raw line to r.Out before stripping its newline; a line longer than 1023 bytes
  // arrives in several pieces.
  auto readLine = [&](std::string& Line) {
    char buf[1024];
    if (!fgets(buf, sizeof buf, out)) return false;
    Line = buf;
    r.Out += Line;
    if (!Line.empty() && Line.back() == '\n') Line.pop_back();
    return true;
  };
  size_t shown = 0;
  bool open = true;
  std::string line;
  // Any line not starting with "Question " is skipped. After a question line, the next Variants
  // lines are its numbered choices.
  while (readLine(line)) {
    if (line.rfind("Question ", 0) != 0) continue;
    // "Question 1 of 30: q105" yields "q105".
    const std::string question = line.substr(line.find(": ") + 2);
    int right = 0, wrong = 0;
    for (int i = 1; i <= Variants && readLine(line); ++i) {
      // "  2) a105" yields "a105", which equals "a" + "105", so right becomes 2.
      std::string text = line.substr(line.find(") ") + 2);
      if (text == "a" + question.substr(1)) {
        right = i;
      } else if (!wrong) {
        wrong = i;
      }
    }
    // Once the plan runs out, closing the input lets the drill end on end of file; reading
    // continues so its totals still land in r.Out.
    if (shown >= Plan.size()) {
      close(toChild[1]);
      open = false;
      continue;
    }
    const auto& inputs = Plan[shown++];
    for (size_t k = 0; k < inputs.size(); ++k) {
      // "right" and "wrong" become variant numbers; any other entry, such as "h" or "q", is sent
      // as written.
      std::string in = inputs[k] == "right"   ? std::to_string(right)
                       : inputs[k] == "wrong" ? std::to_string(wrong)
                                              : inputs[k];
      in += "\n";
      EXPECT_EQ(write(toChild[1], in.data(), in.size()), static_cast<ssize_t>(in.size()));
      // After "q" the drill stops asking, so no reply is awaited and any remaining inputs are
      // dropped.
      if (inputs[k] == "q") break;
      if (k + 1 < inputs.size()) readLine(line);  // the reply; the last one is read by the loop
    }
  }
  fclose(out);
  // Closes the input only if the plan never ran out; otherwise it was closed already.
  if (open) close(toChild[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by the 60-second alarm has no exit code and gives -1.
  r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST_F(Cli, DrillRecordsEachQuestionOnce) {
  const std::string file = MakeDict("d.lxd", 20);
  // Threshold 1 lets a single right answer make a question learned.
  ASSERT_EQ(Run({"set-info", file, "--threshold", "1"}).Status, 0);
  // Wrong twice (the second counts nothing), then right; a hint; right at
  // once; then a fourth question left untouched when the input ends.
  TRun r = Drill(Program, {"drill", file, "--variants", "3", "--period", "0", "--seed", "7"}, 3,
                 {{"wrong", "wrong", "right"}, {"h"}, {"right"}});
  EXPECT_EQ(r.Status, 0);
  // "q1" only checks that one of the dictionary's questions, q100 to q119, came first.
  EXPECT_NE(r.Out.find("Question 1 of 30: q1"), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("Wrong.\nWrong.\nRight!\n"), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("\nHint: "), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("Question 4 of 30: "), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("Total Questions: 4\nTotal Answers: 5\nRight answers: 3\nWrong answers: 1\nHints: 1\n"
                       "Words learned: 2\nYour result: 5\n"),  // 2 errors in 4: 50 %
            std::string::npos)
      << r.Out;
  // The statistics were saved: four questions shown, each recorded once.
  TRun list = Run({"list", file});
  int shows = 0;
  std::istringstream lines(list.Out);
  // Sums the last column, the show count: the first question was answered three times but still
  // counts one show.
  for (std::string l; std::getline(lines, l);) shows += std::stoi(l.substr(l.rfind('\t') + 1));
  EXPECT_EQ(shows, 4) << list.Out;
  EXPECT_NE(Run({"info", file}).Out.find("learned: 2\nunlearned: 2\n"), std::string::npos);
}

TEST_F(Cli, DrillEndsAfterTheConfiguredQuestions) {
  const std::string file = MakeDict("d.lxd", 16);
  // A settings file as the program writes it, with the drill's values changed.
  SetDefaultSettings();
  Settings.MaxQCount = 10;
  Settings.CurAnswersCount = 4;
  // Under the config folder that SetUp put in XDG_CONFIG_HOME, so the drill reads this file.
  const std::string ini = (Dir / "config" / "Kelvane" / "Lexidrill.ini").string();
  {
    // The store is destroyed at the end of the block, before the file is read back.
    TQtSettingsStore store(QString::fromStdString(ini));
    ASSERT_TRUE(SaveSettings(store));
  }
  SetDefaultSettings();
  const std::string written = Slurp(ini);
  std::vector<std::vector<std::string>> plan(10, std::vector<std::string>{"right"});
  TRun r = Drill(Program, {"drill", file, "--seed", "1"}, 4, plan);
  EXPECT_EQ(r.Status, 0);
  EXPECT_NE(r.Out.find("Question 10 of 10: "), std::string::npos) << r.Out;
  EXPECT_EQ(r.Out.find("Question 11"), std::string::npos);
  // With four variants the choices run "  1) " to "  4) " and no fifth appears.
  EXPECT_NE(r.Out.find("  4) "), std::string::npos);
  EXPECT_EQ(r.Out.find("  5) "), std::string::npos);
  EXPECT_NE(r.Out.find("Total Questions: 10\nTotal Answers: 10\nRight answers: 10\nWrong answers: 0\nHints: 0\n"),
            std::string::npos)
      << r.Out;
  // q at the first question: it is recorded as it stands (no choice: right).
  r = Drill(Program, {"drill", file, "--questions", "5"}, 4, {{"q"}});
  EXPECT_NE(r.Out.find("Total Questions: 1\nTotal Answers: 1\nRight answers: 1\n"), std::string::npos) << r.Out;
  const std::string small = MakeDict("small.lxd", 15);
  // A dictionary below 16 questions cannot be drilled.
  EXPECT_EQ(Run({"drill", small}).Status, 1);
  EXPECT_EQ(Slurp(ini), written);  // read, never written
}

}  // namespace

namespace {

// A command that writes checks the file just before its own rename: a file
// changed while it ran gets its changes merged in, and a program holding the
// file finds the command's change at its own save.
class CliWhileOthersWrite : public Cli {
 protected:
  // Starts the program with a pipe on its standard input.
  pid_t Start(const std::vector<std::string>& Args, int& Input) {
    // The write end stays with the test, so it can send input after the dictionary has been
    // changed underneath the program.
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    // The child must not hold the write end, or closing the test's copy would never signal end of
    // input.
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    // Shares the stdout and stderr files Run uses; both are truncated at start.
    posix_spawn_file_actions_addopen(&actions, 1, Path("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, Path("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> copies(Args);
    std::vector<char*> argv{Program.data()};
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, Program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    Input = fds[1];
    return pid;
  }

  // Every question's show count, and whether Question is there.
  static int32_t Shows(const std::string& File, const std::string& Question, bool& Found) {
    // Sums ShowCount over the indices until GetQuestionInfo fails, then reports whether Question
    // exists.
    TFakePrompt quiet;
    TSmartDict d(File, false);
    int32_t shows = 0, at = 0;
    TQuestionInfo q;
    for (int32_t i = 0; d.GetQuestionInfo(i, q); ++i) shows += q.ShowCount;
    Found = d.FindQuestion(Question, at);
    // Released without saving, so inspecting the file never writes to it.
    d.ReleaseWithoutSaving();
    return shows;
  }
};

// The drill loads the dictionary, a second writer adds a question while it runs, and the drill's
// final save must keep that question next to its own three recorded shows.
TEST_F(CliWhileOthersWrite, ADrillMergesAQuestionAddedWhileItRan) {
  const std::string file = MakeDict("d.lxd", 20);
  int input = -1;
  const pid_t pid = Start({"drill", file, "--questions", "3", "--seed", "7"}, input);
  // Once it shows its first question the dictionary is loaded.
  for (int i = 0; i < 600 && Slurp(Path("stdout")).find("Question 1 of 3") == std::string::npos; ++i)
    ::usleep(50 * 1000);
  ASSERT_NE(Slurp(Path("stdout")).find("Question 1 of 3"), std::string::npos);
  {
    TFakePrompt quiet;
    // Freed at the end of the block, so the added question is saved before the drill answers.
    TSmartDict other(file, false);
    other.AddOrUpdateQuestion("added meanwhile", "by another writer", "");
  }
  const std::string hints = "h\nh\nh\n";
  // Closing the input after these answers lets the drill finish and save.
  ASSERT_EQ(::write(input, hints.data(), hints.size()), static_cast<ssize_t>(hints.size()));
  ::close(input);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << Slurp(Path("stderr"));
  bool found = false;
  EXPECT_EQ(Shows(file, "added meanwhile", found), 3);
  EXPECT_TRUE(found);
}

// A dictionary held open across an add and a delete saves its own two records, keeping the add's
// question and the delete's removal.
TEST_F(CliWhileOthersWrite, AProgramHoldingTheFileKeepsWhatAddAndDeleteDid) {
  const std::string file = MakeDict("d.lxd", 20);
  TFakePrompt quiet;
  bool found = false;
  {
    TSmartDict open(file, false);
    open.RecordRight("q100");
    open.RecordWrong("q101");
    EXPECT_EQ(Run({"add", file, "added by add", "answer"}).Status, 0);
    EXPECT_EQ(Run({"--yes", "delete", file, "q119"}).Status, 0);
    EXPECT_TRUE(open.SaveToFile(file, false));
    // 20 = the original 20, plus the added question, minus q119.
    EXPECT_EQ(open.RecordCount(), 20);
    open.ReleaseWithoutSaving();
  }
  EXPECT_EQ(Shows(file, "added by add", found), 2);
  EXPECT_TRUE(found);
  Shows(file, "q119", found);
  EXPECT_FALSE(found);
}

}  // namespace

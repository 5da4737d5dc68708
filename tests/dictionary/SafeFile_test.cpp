// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a dictionary over its file: who may replace it, what the file keeps,
// where a link leads, long names, and what killed saves leave behind.

#include "dictionary/SafeFile.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>
#include <set>

#include "DictFixture.h"
#include "dictionary/FileIdentity.h"

namespace {

namespace fs = std::filesystem;

// The user the tests become when they run as root (whom modes do not stop).
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

class SafeFile : public DictTest {
 protected:
  std::string SaveError(const std::string& File) { return "Dictionary save error: can't create file \"" + File + "\""; }

  // Runs Body in a child process as the user Nobody when this process is
  // root, else as this user; its exit status, or -1 when it did not end by
  // itself.
  static int AsUser(const std::function<int()>& Body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0))
        ::_exit(100);
      ::_exit(Body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A save of File that is killed after it wrote its temporary.
  static void KilledSave(const std::string& File) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      TSafeFileWriter w(File);
      if (w.Open()) w.Stream().Write("half a dictionary", 17);
      w.Stream().Flush();
      ::raise(SIGKILL);
      ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
  }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(Dir)) names.insert(e.path().filename().string());
    return names;
  }

  // Loads File, adds a question and saves it back; whether the save succeeded
  // with no message (1), failed with the save error (2), or anything else (0).
  int SaveOnce(const std::string& File) {
    TFakePrompt prompt;
    TSmartDict d(File, false);
    prompt.Shown.clear();
    d.AddOrUpdateQuestion("one more", "answer", "");
    prompt.Shown.clear();
    const bool saved = d.SaveToFile(File, true);
    if (saved && prompt.Shown.empty()) return 1;
    if (!saved && prompt.Texts() == std::vector<std::string>{SaveError(File)}) return 2;
    return 0;
  }
};

struct TModeCase {
  const char* Name;
  mode_t Mode;
  bool OwnedByUser;  // else by root, in a folder everyone may write
  bool Saved;
};

TEST_F(SafeFile, AFileTheUserMayNotWriteIsNeverReplaced) {
  // Root is checked in this process, another user in a child; both go by
  // the file's mode, which the system does not hold against root.
  const TModeCase asRoot[] = {{"read-only", 0444, false, false},
                              {"no write bit at all", 0550, false, false},
                              {"owner may write", 0644, false, true},
                              {"only the group may write", 0464, false, true}};
  const TModeCase asUser[] = {{"read-only", 0444, true, false},
                              {"owner may write", 0644, true, true},
                              {"another owner's file", 0644, false, false},
                              {"another owner's read-only file", 0444, false, false}};
  ::chmod(Dir.c_str(), 0777);
  const bool root = ::geteuid() == 0;
  for (bool user : {false, true}) {
    if (!user && !root) continue;
    for (const TModeCase& c : user ? asUser : asRoot) {
      if (user && !root && !c.OwnedByUser) continue;  // only root can make another user's file
      const std::string file = MakeDict("d.lxd", 16);
      if (user && root && c.OwnedByUser) {
        ASSERT_EQ(::chown(file.c_str(), Nobody, NoGroup), 0);
      }
      ::chmod(file.c_str(), c.Mode);
      const std::string before = ReadFile(file);
      const int outcome = user ? AsUser([&] { return SaveOnce(file); }) : SaveOnce(file);
      const std::string who = std::string(user ? "user: " : "root: ") + c.Name;
      EXPECT_EQ(outcome, c.Saved ? 1 : 2) << who;
      struct stat st {};
      ::stat(file.c_str(), &st);
      EXPECT_EQ(st.st_mode & 07777, c.Mode) << who;
      if (!c.Saved) {
        EXPECT_EQ(ReadFile(file), before) << who;
      }
      EXPECT_EQ(Names(), std::set<std::string>{"d.lxd"}) << who;
      fs::remove(file);
    }
  }
}

TEST_F(SafeFile, TheSavedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  ::chmod(Dir.c_str(), 0777);
  const std::string file = MakeDict("d.lxd", 16);
  ASSERT_EQ(::chown(file.c_str(), 4242, 4343), 0);
  ::chmod(file.c_str(), 02640);
  EXPECT_EQ(SaveOnce(file), 1);
  struct stat st {};
  ::stat(file.c_str(), &st);
  EXPECT_EQ(st.st_uid, 4242u);
  EXPECT_EQ(st.st_gid, 4343u);
  EXPECT_EQ(st.st_mode & 07777, 02640u);
  // A user may not give the file to a group of others: the save goes on with
  // the user's own group.
  ASSERT_EQ(::chown(file.c_str(), Nobody, 0), 0);
  ::chmod(file.c_str(), 0644);
  EXPECT_EQ(AsUser([&] { return SaveOnce(file); }), 1);
  ::stat(file.c_str(), &st);
  EXPECT_EQ(st.st_uid, Nobody);
  EXPECT_EQ(st.st_gid, NoGroup);
  EXPECT_EQ(SaveOnce(file), 1);  // and root keeps it so
  ::stat(file.c_str(), &st);
  EXPECT_EQ(st.st_uid, Nobody);
}

TEST_F(SafeFile, ALinkIsFollowedToTheFileItNamesEvenOneNotMadeYet) {
  fs::create_directories(Dir / "sub");
  struct TCase {
    const char* Name;
    std::string Link, To;  // To is relative to the link's folder unless absolute
    std::string Target;
  };
  const TCase cases[] = {{"relative", "rel.lxd", "sub/a.lxd", Path("sub/a.lxd")},
                         {"absolute", "abs.lxd", Path("sub/b.lxd"), Path("sub/b.lxd")},
                         {"link to a link", "twice.lxd", "rel2.lxd", Path("sub/c.lxd")}};
  fs::create_symlink("sub/c.lxd", Path("rel2.lxd"));
  for (const TCase& c : cases) {
    fs::create_symlink(c.To, Path(c.Link));
    {
      TFakePrompt prompt;
      TSmartDict d(Path(c.Link), true);
      for (int i = 0; i < 16; ++i) d.AddOrUpdateQuestion(Q(i), A(i), "");
      EXPECT_TRUE(d.SaveToFile(Path(c.Link), true)) << c.Name;
    }
    EXPECT_TRUE(fs::is_symlink(Path(c.Link))) << c.Name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.Target))) << c.Name;
    EXPECT_EQ(SaveOnce(Path(c.Link)), 1) << c.Name;
    TFakePrompt prompt;
    TSmartDict back(c.Target, false);
    EXPECT_EQ(back.QuestionCount(), 17) << c.Name;
    back.ReleaseWithoutSaving();
  }
  // Links that lead round in a circle name no file.
  fs::create_symlink("loop2.lxd", Path("loop1.lxd"));
  fs::create_symlink("loop1.lxd", Path("loop2.lxd"));
  TFakePrompt prompt;
  TSmartDict d(Path("loop1.lxd"), true);
  EXPECT_FALSE(d.SaveToFile(Path("loop1.lxd"), true));
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{SaveError(Path("loop1.lxd"))});
  EXPECT_TRUE(fs::is_symlink(Path("loop1.lxd")));
}

std::string NameOf(size_t Bytes, const std::string& Fill = "n") {
  std::string name;
  while (name.size() + Fill.size() + 4 <= Bytes) name += Fill;
  name += std::string(Bytes - 4 - name.size(), 'x');
  return name + ".lxd";
}

TEST_F(SafeFile, NamesUpToTheFileSystemLimitSave) {
  // Every name the file system takes; "é" is two bytes, so the temporary
  // name may be cut between the bytes of one character.
  for (const std::string& name : {NameOf(244), NameOf(245), NameOf(250), NameOf(255), NameOf(255, "\xC3\xA9")}) {
    const std::string file = MakeDict(name, 16);
    ASSERT_TRUE(fs::exists(file)) << name.size();
    EXPECT_EQ(SaveOnce(file), 1) << name.size();
    TFakePrompt prompt;
    TSmartDict back(file, false);
    EXPECT_EQ(back.QuestionCount(), 17) << name.size();
    back.ReleaseWithoutSaving();
    EXPECT_EQ(Names(), std::set<std::string>{name});
    fs::remove(file);
  }
}

// The names that appeared in the folder since Before.
std::set<std::string> Added(const std::set<std::string>& Before, const std::set<std::string>& After) {
  std::set<std::string> added;
  for (const std::string& n : After)
    if (!Before.count(n)) added.insert(n);
  return added;
}

TEST_F(SafeFile, ASaveRemovesWhatKilledSavesOfItsFileLeft) {
  // A short name, and a long one beside a long name alike up to its last bytes.
  const std::string longA = NameOf(255), longB = NameOf(254) + "b";
  ASSERT_EQ(longA.substr(0, 240), longB.substr(0, 240));
  for (const std::string& name : {std::string("words.lxd"), longA}) {
    const std::string other = name == longA ? longB : "other.lxd";
    const std::string file = MakeDict(name, 16);
    MakeDict(other, 16);
    const std::set<std::string> clean = Names();
    KilledSave(file);
    const std::set<std::string> first = Added(clean, Names());
    ASSERT_EQ(first.size(), 1u) << name.size();
    EXPECT_LE(first.begin()->size(), 255u);
    // Even a save killed in turn has removed what the one before left.
    KilledSave(file);
    const std::set<std::string> left = Added(clean, Names());
    ASSERT_EQ(left.size(), 1u) << name.size();
    EXPECT_NE(left, first);
    // Files the save must leave: another dictionary's leftover, names that
    // merely look alike, and the temporary of a save under way.
    const std::set<std::string> beforeOther = Names();
    KilledSave(Path(other));
    std::set<std::string> kept = Added(beforeOther, Names());
    ASSERT_EQ(kept.size(), 1u) << name.size();
    if (name == "words.lxd")
      for (const char* n : {"words.lxd.tmp-abc12", "words.lxd.tmp-abc1234", "words.lxd.tmp-ab_123",
                            "words.lxd.tmp-abc123.bak", "xwords.lxd.tmp-abc123", "words.lxd.tmp"}) {
        WriteFile(Path(n), "not a leftover of words.lxd");
        kept.insert(n);
      }
    const std::set<std::string> beforeUnderWay = Names();
    TSafeFileWriter underWay(file);
    ASSERT_TRUE(underWay.Open());
    for (const std::string& n : Added(beforeUnderWay, Names())) kept.insert(n);

    EXPECT_EQ(SaveOnce(file), 1) << name.size();
    std::set<std::string> expected = kept;
    expected.insert(name);
    expected.insert(other);
    EXPECT_EQ(Names(), expected) << name.size();
    // The save under way is not disturbed.
    EXPECT_EQ(underWay.Stream().Write("x", 1), 1u);
    EXPECT_TRUE(underWay.Commit());
    for (const auto& e : fs::directory_iterator(Dir)) fs::remove(e.path());
  }
  // The pattern alone marks a leftover, whoever made it.
  const std::string file = MakeDict("words.lxd", 16);
  WriteFile(Path("words.lxd.tmp-Ab12Cd"), "half a dictionary");
  EXPECT_EQ(SaveOnce(file), 1);
  EXPECT_EQ(Names(), std::set<std::string>{"words.lxd"});
}

// A writer that commits only while the file is still what it last saw finds
// out, just before its rename, when another writer came in between: then the
// other's file stays and the temporary goes.
TEST_F(SafeFile, ACommitSeesAFileChangedSinceItWasLastSeen) {
  const std::string file = Path("d.lxd");
  struct TCase {
    const char* Name;
    std::function<void()> Meanwhile;
    TCommitResult Result;
  } cases[] = {
      {"unchanged", [] {}, crDone},
      {"renamed over",
       [&] {
         WriteFile(Path("sync.tmp"), "theirs");
         fs::rename(Path("sync.tmp"), file);
       },
       crChanged},
      {"written in place, size kept", [&] { WriteFile(file, "THEIRS"); }, crChanged},
      {"removed", [&] { fs::remove(file); }, crChanged},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile(file, "theirs");
    const TFileIdentity seen = TFileIdentity::Of(file);
    EXPECT_TRUE(seen.Hashed);
    TSafeFileWriter w(file);
    ASSERT_TRUE(w.Open());
    ASSERT_EQ(w.Stream().Write("mine", 4), 4u);
    c.Meanwhile();
    const TFileIdentity there = TFileIdentity::Of(file);
    TFileIdentity written;
    EXPECT_EQ(w.CommitIfUnchanged(seen, written), c.Result);
    if (c.Result == crDone) {
      EXPECT_EQ(ReadFile(file), "mine");
      EXPECT_EQ(written, TFileIdentity::Of(file));
      EXPECT_FALSE(written == seen);
    } else {
      EXPECT_EQ(TFileIdentity::Of(file), there);
    }
    std::set<std::string> left = Names();
    left.erase("d.lxd");
    EXPECT_TRUE(left.empty());
  }
  // A file that must not be there yet.
  fs::remove(file);
  TSafeFileWriter w(file);
  ASSERT_TRUE(w.Open());
  TFileIdentity written;
  WriteFile(file, "came first");
  EXPECT_EQ(w.CommitIfUnchanged(TFileIdentity{}, written), crChanged);
  EXPECT_EQ(ReadFile(file), "came first");
}

}  // namespace

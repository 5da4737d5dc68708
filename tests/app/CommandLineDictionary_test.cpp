// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program run as a process: the dictionary named on its command line is
// the one it opens, whatever bytes its name is made of.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

ino_t InodeOf(const fs::path& P) {
  struct stat st {};
  return ::stat(P.c_str(), &st) == 0 ? st.st_ino : 0;
}

class CommandLineDictionary : public testing::Test {
 protected:
  void SetUp() override {
    Build = LEXIDRILL_BUILD_DIR;
    Dir = fs::path(testing::TempDir()) / ("lexidrill_app_" + std::to_string(::getpid()));
    fs::remove_all(Dir);
    for (const char* sub : {"config/Kelvane", "runtime", "data", "tmp"}) fs::create_directories(Dir / sub);
    fs::permissions(Dir / "runtime", fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(Dir); }

  // Starts the program with Args, waits until its window is up (it then
  // listens for second copies), ends it by SIGTERM as a logout does and
  // returns its exit status (-1: it never came up or did not end).
  int RunUntilUp(const std::vector<std::string>& Args) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      bool replaced = false;
      for (const char* name : {"QT_QPA_PLATFORM=", "XDG_", "TMPDIR=", "DISPLAY=", "WAYLAND_DISPLAY=", "ASAN_OPTIONS="})
        replaced = replaced || v.rfind(name, 0) == 0;
      if (!replaced) env.push_back(v);
    }
    // Leaks of the whole program are the business of scripts/test.d/app-start.
    for (const std::string& v :
         {std::string("QT_QPA_PLATFORM=offscreen"), "XDG_CONFIG_HOME=" + (Dir / "config").string(),
          "XDG_RUNTIME_DIR=" + (Dir / "runtime").string(), "XDG_DATA_HOME=" + (Dir / "data").string(),
          "TMPDIR=" + (Dir / "tmp").string(), std::string("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")})
      env.push_back(v);
    const std::string program = Build + "/lexidrill";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    std::vector<std::string> args(Args);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    using namespace std::chrono;
    const auto end = steady_clock::now() + seconds(120);
    bool up = false;
    int status = 0;
    while (steady_clock::now() < end) {
      if (::waitpid(pid, &status, WNOHANG) == pid) return -1;  // ended by itself
      up = !fs::is_empty(Dir / "tmp");
      if (up) break;
      std::this_thread::sleep_for(milliseconds(100));
    }
    if (up) ::kill(pid, SIGTERM);
    while (up && steady_clock::now() < end) {
      if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      std::this_thread::sleep_for(milliseconds(100));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
  }

  std::string Build;
  fs::path Dir;
};

TEST_F(CommandLineDictionary, ANameThatIsNoValidUtf8Opens) {
  const fs::path bundled = fs::path(Build) / "Dicts" / "lexidrill.lxd";
  ASSERT_TRUE(fs::exists(bundled));
  const fs::path previous = Dir / "previous.lxd";
  const fs::path named = Dir / "caf\xE9 \xFF.lxd";  // Latin-1 bytes, as an old file system keeps them
  fs::copy_file(bundled, previous);
  fs::copy_file(bundled, named);
  std::ofstream(Dir / "config" / "Kelvane" / "Lexidrill.ini")
      << "[General]\nInstallDir=" << Build << "/\nStartUpDict=" << previous.string() << "\nExecCount=3\nSoundON=0\n";
  const ino_t previousBefore = InodeOf(previous), namedBefore = InodeOf(named);

  EXPECT_EQ(RunUntilUp({named.string()}), 0);
  // The dictionary open at the end is saved back through a new file: only
  // the one named on the command line was opened.
  EXPECT_NE(InodeOf(named), namedBefore);
  EXPECT_EQ(InodeOf(previous), previousBefore);
}

}  // namespace

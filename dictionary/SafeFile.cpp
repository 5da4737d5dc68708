// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "dictionary/Records.h"
#include "settings/Folders.h"
#include "settings/WriteAccess.h"
#include "text/Utf8.h"

int64_t TSafeFileWriter::FailAtByte = -1;

namespace {

constexpr std::string_view TempMark = ".tmp-";
constexpr size_t TempRandom = 6;  // the XXXXXX of mkstemp

// Follows symbolic links to the file they name, also when that file does not
// exist yet (a relative link is read from the link's folder); "" for a loop.
std::string LinkTarget(std::string Path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(Path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return Path;
    std::string to(PATH_MAX, '\0');
    const ssize_t n = ::readlink(Path.c_str(), to.data(), to.size());
    if (n <= 0 || n >= PATH_MAX) return {};
    to.resize(static_cast<size_t>(n));
    Path = to[0] == '/' ? to : ExtractFilePath(Path) + to;
  }
  return {};
}

// 64-bit FNV-1a.
uint64_t NameHash(std::string_view S) {
  uint64_t h = 14695981039346656037ull;
  for (char c : S) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  return h;
}

// The start of every temporary name of the file Base in a folder whose names
// may have NameMax bytes: Base itself when it leaves room for the rest.
std::string TempStem(const std::string& Base, size_t NameMax) {
  const size_t tail = TempMark.size() + TempRandom;
  if (Base.size() + tail <= NameMax) return Base;
  char hash[18];
  std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(NameHash(Base)));
  const size_t room = NameMax > tail + 17 ? NameMax - tail - 17 : 0;
  return std::string(CutText(Base, room)) + hash;
}

bool IsTempName(std::string_view Name, std::string_view Head) {
  if (Name.size() != Head.size() + TempRandom || Name.substr(0, Head.size()) != Head) return false;
  for (char c : Name.substr(Head.size()))
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

// Removes the temporaries of Stem in Folder that no writer holds: what saves
// that were killed left behind. Files of any other name are never touched.
void RemoveLeftTemporaries(const std::string& Folder, const std::string& Stem) {
  DIR* dir = ::opendir(Folder.empty() ? "." : Folder.c_str());
  if (!dir) return;
  const std::string head = Stem + std::string(TempMark);
  while (const dirent* e = ::readdir(dir)) {
    if (!IsTempName(e->d_name, head)) continue;
    const std::string path = Folder + e->d_name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace

// A buffered, write-only stream over a file descriptor that remembers any failure.
class TSafeFileWriter::TOutStream final : public TByteStream {
 public:
  explicit TOutStream(int Fd) : FFd(Fd) {}
  ~TOutStream() override { ::close(FFd); }
  size_t Read(void*, size_t) override { return 0; }
  size_t Write(const void* Buffer, size_t N) override {
    if (FFailed) return 0;
    if (FUsed + N > sizeof FData && !Drain()) return 0;
    if (N >= sizeof FData) return Put(static_cast<const char*>(Buffer), N) ? N : 0;
    std::memcpy(FData + FUsed, Buffer, N);
    FUsed += N;
    return N;
  }
  int64_t Position() const override { return FWritten + static_cast<int64_t>(FUsed); }
  bool Seek(int64_t) override { return false; }
  int64_t Size() const override { return Position(); }
  bool Flush() override { return Drain(); }
  bool Failed() const { return FFailed; }
  int Error() const { return FError; }
  // The file as it is now, hashed as TFileIdentity::Of hashes it.
  TFileIdentity Identity() const {
    return TFileIdentity::OfOpen(FFd, FWritten <= TFileIdentity::HashLimit, FHash.Value());
  }
  // Flushes, gives the file the owner and group of Like (when given and the
  // process may) and Mode, and syncs it; false when any of it failed.
  bool Finish(mode_t Mode, const struct stat* Like) {
    if (!Drain()) return false;
    struct stat own {};
    if (Like && ::fstat(FFd, &own) == 0 && (own.st_uid != Like->st_uid || own.st_gid != Like->st_gid) &&
        ::fchown(FFd, Like->st_uid, Like->st_gid) != 0 && errno != EPERM && errno != EINVAL)
      return Fail();
    return (::fchmod(FFd, Mode) == 0 && ::fsync(FFd) == 0) || Fail();
  }

 private:
  bool Drain() {
    size_t n = FUsed;
    FUsed = 0;
    return Put(FData, n);
  }
  bool Fail() {
    FFailed = true;
    if (!FError) FError = errno ? errno : EIO;
    return false;
  }
  bool Put(const char* P, size_t N) {
    if (FFailed) return false;
    bool failAt = false;
    if (FailAtByte >= 0 && FWritten + static_cast<int64_t>(N) > FailAtByte) {
      N = static_cast<size_t>(FailAtByte - FWritten);
      failAt = true;
    }
    while (N > 0) {
      ssize_t w = ::write(FFd, P, N);
      if (w < 0) {
        if (errno == EINTR) continue;
        return Fail();
      }
      if (FWritten + w <= TFileIdentity::HashLimit) FHash.Add(P, static_cast<size_t>(w));
      P += w;
      N -= static_cast<size_t>(w);
      FWritten += w;
    }
    if (failAt) {
      errno = ENOSPC;
      return Fail();
    }
    return true;
  }

  int FFd;
  bool FFailed = false;
  int FError = 0;
  TContentHash FHash;
  int64_t FWritten = 0;
  size_t FUsed = 0;
  char FData[1 << 16];
};

TSafeFileWriter::TSafeFileWriter(std::string FileName) : FTarget(LinkTarget(std::move(FileName))) {}

TSafeFileWriter::~TSafeFileWriter() { Discard(); }

bool TSafeFileWriter::Open() {
  Discard();
  FError = 0;
  if (FTarget.empty()) {
    FError = ELOOP;
    return false;
  }
  struct stat st {};
  if (::stat(FTarget.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || !MayWrite(FTarget))) {
    FError = S_ISREG(st.st_mode) ? EACCES : EISDIR;
    return false;
  }
  const std::string folder = ExtractFilePath(FTarget);
  const long nameMax = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  const std::string stem =
      TempStem(FTarget.substr(folder.size()), nameMax > 0 ? static_cast<size_t>(nameMax) : NAME_MAX);
  RemoveLeftTemporaries(folder, stem);
  std::string pattern = folder + stem + std::string(TempMark) + std::string(TempRandom, 'X');
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    FError = errno;
    return false;
  }
  // Held until the temporary is renamed or removed: a later save that meets
  // it in the folder knows it is no leftover.
  ::flock(fd, LOCK_EX);
  FTemp = pattern;
  FStream = std::make_unique<TOutStream>(fd);
  return true;
}

TByteStream& TSafeFileWriter::Stream() { return *FStream; }

int TSafeFileWriter::Error() const { return FError || !FStream ? FError : FStream->Error(); }

bool TSafeFileWriter::Commit() { return Finish(nullptr, nullptr) == crDone; }

TCommitResult TSafeFileWriter::CommitIfUnchanged(const TFileIdentity& Expected, TFileIdentity& Written) {
  return Finish(&Expected, &Written);
}

TCommitResult TSafeFileWriter::Finish(const TFileIdentity* Expected, TFileIdentity* Written) {
  if (!FStream) return crFailed;
  mode_t mode;
  struct stat st {};
  const bool exists = ::stat(FTarget.c_str(), &st) == 0;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (FStream->Failed() || !FStream->Finish(mode, exists ? &st : nullptr)) {
    FError = FStream->Error();
    Discard();
    return crFailed;
  }
  const std::string folder = ExtractFilePath(FTarget);
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Only a look and a rename are made under the lock; a folder that cannot
  // be locked leaves the look alone to guard the file.
  if (dir >= 0 && Expected) ::flock(dir, LOCK_EX);
  TCommitResult result = crDone;
  if (Expected && !(TFileIdentity::Of(FTarget) == *Expected)) {
    result = crChanged;
  } else if (::rename(FTemp.c_str(), FTarget.c_str()) != 0) {
    // Renamed while still open and locked, so no other save takes it for a leftover.
    FError = errno;
    result = crFailed;
  } else {
    FTemp.clear();
    if (Written) *Written = FStream->Identity();
  }
  if (dir >= 0) {
    // Make the rename itself durable; a folder that cannot be synced is no failure of the save.
    if (result == crDone) ::fsync(dir);
    ::close(dir);  // and the lock with it
  }
  Discard();
  return result;
}

void TSafeFileWriter::Discard() {
  if (!FTemp.empty()) {
    ::unlink(FTemp.c_str());
    FTemp.clear();
  }
  FStream.reset();
}

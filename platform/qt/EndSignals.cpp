// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/EndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
// The handler can reach only globals. A read end of -1 means no instance holds the signals.
int Pipe[2] = {-1, -1};
// Former[i] keeps the handling that Signals[i] had before, for the destructor to put back.
struct sigaction Former[std::size(Signals)];

// The handler only writes to the pipe. It restores errno so that the interrupted code does not see
// a value changed by write.
extern "C" void NoteSignal(int Signal) {
  const int Saved = errno;
  const char Byte = static_cast<char>(Signal);
  // A full pipe already holds a request; nothing is lost by dropping this one.
  [[maybe_unused]] ssize_t Written = ::write(Pipe[1], &Byte, 1);
  errno = Saved;
}

}  // namespace

TEndSignals::TEndSignals(std::function<void()> OnEnd, QObject* Parent) : QObject(Parent), FOnEnd(std::move(OnEnd)) {
  // For a second instance, or when pipe2 fails, no handler is installed and the destructor does
  // nothing. O_NONBLOCK keeps the handler's write from blocking and ends the read loop in Drain.
  if (Pipe[0] >= 0 || ::pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // then signals keep their default
  FNotifier = new QSocketNotifier(Pipe[0], QSocketNotifier::Read, this);
  connect(FNotifier, &QSocketNotifier::activated, this, &TEndSignals::Drain);
  struct sigaction Action {};
  Action.sa_handler = NoteSignal;
  sigemptyset(&Action.sa_mask);
  // SA_RESTART resumes system calls interrupted by the signal instead of failing them with EINTR.
  Action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(Signals); ++i) sigaction(Signals[i], &Action, &Former[i]);
}

TEndSignals::~TEndSignals() {
  if (!FNotifier) return;
  // The handlers are restored before the pipe is closed, so no handler writes to a closed
  // descriptor.
  for (size_t i = 0; i < std::size(Signals); ++i) sigaction(Signals[i], &Former[i], nullptr);
  delete FNotifier;
  ::close(Pipe[0]);
  ::close(Pipe[1]);
  Pipe[0] = Pipe[1] = -1;
}

void TEndSignals::Drain() {
  char Bytes[64];
  bool Any = false;
  while (::read(Pipe[0], Bytes, sizeof Bytes) > 0) Any = true;
  // The pipe is read until it is empty, so several signals that arrived together give a single
  // OnEnd call.
  if (Any && FOnEnd) FOnEnd();
}

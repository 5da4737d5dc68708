// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-process time from the start of a program to the mapping of its
// window of a given title, on the X server of $DISPLAY. The main window of
// the program maps once the start-up dictionary is open and its first
// question is drawn. Run it on a server without a window manager, so the
// program's windows are children of the root window.
//
//   lexidrill-first-question TITLE PROGRAM [ARGUMENT...]
//
// Prints the seconds, then ends the program with SIGTERM and waits for it.
// The program's own output is dropped.
// Exit status 0, or 1 when the program ended or failed before the window came.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t Atom(xcb_connection_t* Conn, const char* Name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(Conn, xcb_intern_atom(Conn, 0, static_cast<uint16_t>(std::strlen(Name)), Name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

std::string Title(xcb_connection_t* Conn, xcb_window_t Window, xcb_atom_t Name, xcb_atom_t Type) {
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(Conn, xcb_get_property(Conn, 0, Window, Name, Type, 0, 256), nullptr);
  std::string title;
  if (reply && reply->format == 8)
    title.assign(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
  std::free(reply);
  return title;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const std::string wanted = argv[1];
  xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(conn)) {
    std::fprintf(stderr, "no X server\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(conn, root, XCB_CW_EVENT_MASK, &mask);
  const xcb_atom_t netName = Atom(conn, "_NET_WM_NAME"), utf8 = Atom(conn, "UTF8_STRING");
  xcb_flush(conn);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  pollfd fd{xcb_get_file_descriptor(conn), POLLIN, 0};
  for (;;) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "%s ended before its window \"%s\" came\n", argv[2], wanted.c_str());
      return 1;
    }
    xcb_generic_event_t* event = xcb_poll_for_event(conn);
    if (!event) {
      if (xcb_connection_has_error(conn)) return 1;
      poll(&fd, 1, 100);
      continue;
    }
    const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
    const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
    std::free(event);
    if (!mapped) continue;
    const auto shown = std::chrono::steady_clock::now();
    std::string title = Title(conn, window, netName, utf8);
    if (title.empty()) title = Title(conn, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    if (title != wanted) continue;
    std::printf("%.3f\n", std::chrono::duration<double>(shown - start).count());
    std::fflush(stdout);
    break;
  }
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  xcb_disconnect(conn);
  return 0;
}

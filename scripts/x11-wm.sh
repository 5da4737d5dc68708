# SPDX-FileCopyrightText: 2026 The Lexidrill developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the program under Xvfb: starts openbox and
# returns once it has announced itself on the root window, so no window is
# mapped while it is still starting (such a window may never be shown).
# Where other X servers start at the same time, openbox now and then fails
# to connect; it is started again then. Sets wm to its process id.

start_window_manager() {
  wm=""
  local attempt tick
  for attempt in 1 2 3; do
    openbox >/dev/null 2>&1 &
    wm=$!
    for tick in $(seq 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
      kill -0 "$wm" 2>/dev/null || break
      sleep 0.1
    done
    kill "$wm" 2>/dev/null || true
    wm=""
  done
  echo "openbox does not start" >&2
  return 1
}

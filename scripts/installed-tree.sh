# SPDX-FileCopyrightText: 2026 The Lexidrill developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by scripts/test.d/install-layout and scripts/test.d/package, from
# the top of the source tree: check_installed_tree PREFIX NAME checks that
# PREFIX (/usr of a package, or a cmake --install prefix) holds the installed
# layout the README documents, and that what it holds works. On a fault it
# says so, prefixed by NAME, and exits with 1.

installed_tree_fail() {
  echo "$installed_tree_name: $*" >&2
  exit 1
}

check_installed_tree() {
  local prefix=$1
  installed_tree_name=$2
  local data=$prefix/share/lexidrill
  local version
  version=$(sed -n 's/^project(Lexidrill VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  [ -n "$version" ] || installed_tree_fail "no version in CMakeLists.txt"

  # The programs in bin, their files in share/lexidrill.
  for program in lexidrill lexidrill-cli; do
    [ -x "$prefix/bin/$program" ] && [ ! -L "$prefix/bin/$program" ] || installed_tree_fail "missing program bin/$program"
  done
  [ ! -e "$prefix/lib/lexidrill" ] || installed_tree_fail "lib/lexidrill is left from the old layout"
  local f
  for f in Dicts/lexidrill.lxd lexidrill.hlp lexidrill.png Pictures/grade-{5plus,5,4,3,2}.png \
    Sound/lexidrillsnd{0..14}.wav; do
    [ -s "$data/$f" ] || installed_tree_fail "missing share/lexidrill/$f"
  done

  # One version: the one CMake sets, printed by both programs without a display.
  local line
  line=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/lexidrill-cli" --version | head -n 1)
  [ "$line" = "lexidrill-cli (Lexidrill) $version" ] || installed_tree_fail "lexidrill-cli --version says '$line'"
  line=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/lexidrill" --version | head -n 1)
  [ "$line" = "lexidrill (Lexidrill) $version" ] || installed_tree_fail "lexidrill --version says '$line'"

  # The installed tool reads the installed bundled dictionary: every record
  # of the word list (three lines each) is a question.
  local info questions
  info=$("$prefix/bin/lexidrill-cli" info "$data/Dicts/lexidrill.lxd") || installed_tree_fail "lexidrill-cli info failed"
  questions=$(($(grep -c $'\r$' data/lexidrill-words.txt) / 3))
  grep -qx 'usable: yes' <<< "$info" && grep -qx "questions: $questions" <<< "$info" ||
    installed_tree_fail "the installed dictionary is not the bundled one: $info"

  # Desktop integration.
  local desktop=$prefix/share/applications/org.kelvane.Lexidrill.desktop
  local metainfo=$prefix/share/metainfo/org.kelvane.Lexidrill.metainfo.xml
  [ -s "$desktop" ] || installed_tree_fail "missing desktop entry"
  desktop-file-validate "$desktop" || installed_tree_fail "the desktop entry does not validate"
  [ -s "$metainfo" ] || installed_tree_fail "missing metainfo"
  appstreamcli validate --no-net "$metainfo" > /dev/null || {
    appstreamcli validate --no-net "$metainfo" >&2
    installed_tree_fail "the metainfo does not validate"
  }
  grep -q "<release version=\"$version\"" "$metainfo" || installed_tree_fail "the metainfo has no release $version"
  grep -q '<glob pattern="\*.lxd"/>' "$prefix/share/mime/packages/lexidrill.xml" || installed_tree_fail "missing file type"
  local size
  for size in 16 24 32 48 64 128 256; do
    [ "$(identify -format %wx%h "$prefix/share/icons/hicolor/${size}x${size}/apps/lexidrill.png")" = "${size}x${size}" ] ||
      installed_tree_fail "missing ${size}px icon"
  done
  grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/lexidrill.svg" || installed_tree_fail "missing scalable icon"

  # Manual pages: made from the programs' own --help, shown by man without a warning.
  local page file shown warnings
  for page in lexidrill lexidrill-cli; do
    file=$(find "$prefix/share/man/man1" -name "$page.1*" -print -quit 2> /dev/null)
    [ -n "$file" ] || installed_tree_fail "missing manual page $page(1)"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 > /dev/null)
    [ -z "$warnings" ] || installed_tree_fail "man warns about $page(1): $warnings"
    shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2> /dev/null)
    grep -Eq "^ *$page +- " <<< "$shown" && grep -q "Lexidrill $version" <<< "$shown" &&
      grep -q -- "--version" <<< "$shown" || installed_tree_fail "$page(1) lacks its name, version or options"
  done
  grep -q -- "--threshold" <<< "$(man -l "$prefix/share/man/man1/lexidrill-cli.1"* 2> /dev/null)" ||
    installed_tree_fail "lexidrill-cli(1) lacks the commands' options"

  check_completion "$prefix"
}

# The completion as bash runs it: COMPREPLY for the words given, the last one
# being the word completed, in the current folder.
complete_lexidrill_cli() {
  local prefix=$1
  shift
  PATH="$prefix/bin:$PATH" bash -c '
    . /usr/share/bash-completion/bash_completion
    . "$0"
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    _lexidrill_cli lexidrill-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"
  ' "$prefix/share/bash-completion/completions/lexidrill-cli" lexidrill-cli "$@" | sort
}

check_completion() {
  local prefix=$1
  [ -s "$prefix/share/bash-completion/completions/lexidrill-cli" ] || installed_tree_fail "missing bash completion"
  local dir
  dir=$(mktemp -d)
  mkdir "$dir/folder"
  touch "$dir/words.lxd" "$dir/list.txt"
  # words typed | what completes them (sorted; "" for nothing)
  local cases=(
    "im|import"
    "--|--all --help --no --version --yes"
    "--yes cl|clear-stats"
    "import words.lxd list.txt --|--all --comments --format --header --help --no --replace --separator --stats --translations --yes"
    "set-info words.lxd --threshold |"
    "export words.lxd list.txt --format |csv kvtml text tsv"
    "import words.lxd list.txt --format a|anki"
    "info |folder words.lxd"
    "export words.lxd |folder list.txt words.lxd"
    "add words.lxd |"
  )
  local c words want got
  for c in "${cases[@]}"; do
    words=${c%%|*}
    want=$(tr ' ' '\n' <<< "${c#*|}" | sed '/^$/d' | sort)
    # A trailing space starts a new, empty word.
    local -a argv
    read -ra argv <<< "$words"
    [[ $words == *" " ]] && argv+=("")
    got=$(cd "$dir" && complete_lexidrill_cli "$prefix" "${argv[@]}" | sed 's|/$||; /^$/d')
    [ "$got" = "$want" ] || {
      rm -rf "$dir"
      installed_tree_fail "completing 'lexidrill-cli $words' gives '${got//$'\n'/ }', not '${want//$'\n'/ }'"
    }
  done
  # Every command of the help completes from nothing.
  got=$(cd "$dir" && complete_lexidrill_cli "$prefix" "")
  rm -rf "$dir"
  for c in create info list set-info add delete clear-stats import export drill; do
    grep -qx "$c" <<< "$got" || installed_tree_fail "the completion does not offer the command $c"
  done
}

#!/usr/bin/env bash
# The bash completion offers options, category names, and after --entry the
# entries that the program itself lists for the category and folder on the
# line, in both the "--entry E" and the "--entry=E" forms.
# Usage: completion_test.sh TARNLIB COMPLETION SAMPLE_DIR
set -uo pipefail
tarnlib=$1
sample=$3
# shellcheck source=/dev/null
source "$2"
failures=0

# complete LINE EXPECTED: completes the last word of LINE (split as bash
# splits it, "=" apart) and compares the offers, one per line.
complete_line() {
  local line=$1 expected=$2 got
  read -r -a COMP_WORDS <<<"${line//=/ = }"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  [[ $line == *= ]] && COMP_WORDS+=("")
  [[ $line == *"= " ]] && unset 'COMP_WORDS[-1]'
  COMP_WORDS[0]=$tarnlib
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _tarnlib
  got=$(printf '%s\n' "${COMPREPLY[@]}")
  if [[ "$got" != "$expected" ]]; then
    printf 'completing "%s":\n  expected: %s\n  got:      %s\n' "$line" \
      "$(echo $expected)" "$(echo $got)" >&2
    failures=$((failures + 1))
  fi
}

complete_line "tarnlib --ca" "--category"
complete_line "tarnlib --format j" "json"
complete_line "tarnlib --category m" "mfc"
complete_line "tarnlib --category '<" $'\\<all\\>\n\\<root\\>'
# The default category is crt; the folder may come before or after.
complete_line "tarnlib $sample --entry M" "MemPool"
complete_line "tarnlib --category mfc $sample --entry " $'\\<all\\>\nDialogs\nGrid'
complete_line "tarnlib --category=api $sample --entry=R" "Registry"
# Entries of <all> carry the category with a backslash, quoted for the shell.
complete_line "tarnlib --category '<all>' --list $sample --entry api\\\\N" 'api\\Net'

if ((failures)); then exit 1; fi
echo "completion: all cases passed"

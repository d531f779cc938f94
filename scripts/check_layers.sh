#!/usr/bin/env bash
# Fails when a source file includes a layer above its own or a sibling of the
# same rank, or when Qt is included outside the window.
#
# Layers, bottom to top (one rank per line; folders on one line are siblings
# and may not include each other):
#   charset < platform < string < text < {walk, scanf, convert} < catalogue
#   < {cli, app, win32}
# A file in tests/<layer>/ obeys the rule of <layer>; tests/support is shared.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=(
  [charset]=0 [platform]=1 [string]=2 [text]=3
  [walk]=4 [scanf]=4 [convert]=4
  [catalogue]=5 [cli]=6 [app]=6 [win32]=6
)

status=0
while IFS= read -r file; do
  own=${file%%/*}
  [[ $own == tests ]] && { rest=${file#tests/}; own=${rest%%/*}; }
  [[ -n ${rank[$own]:-} ]] || continue
  while IFS=: read -r line target; do
    layer=${target%%/*}
    [[ -n ${rank[$layer]:-} && $layer != "$own" ]] || continue
    if ((rank[$layer] >= rank[$own])); then
      echo "$file:$line: $own (rank ${rank[$own]}) includes $target (rank ${rank[$layer]})"
      status=1
    fi
  done < <(grep -n -o -E '^#include "[^"]+"' "$file" | sed -E 's/:#include "/:/; s/"$//')
  if [[ $own != app ]] && grep -q -E '^#include <Q' "$file"; then
    echo "$file: Qt included outside app/"
    status=1
  fi
done < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp')

((status == 0)) && echo "layers: no upward or sibling include"
exit $status

#!/usr/bin/env bash
# The man page documents every option that `tarnlib --help` lists, its
# examples name entries the sample library has, and man renders it without
# a single warning.
# Usage: man_page_test.sh TARNLIB MAN_PAGE
set -euo pipefail
tarnlib=$1
page=$2
failures=0

help=$("$tarnlib" --help)
# The page's source with roff escapes for "-" and font changes undone, so an
# option reads as the user types it.
source_text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")

# Option lines of --help start with "-"; the option names stand before the
# description (two spaces). The toolkit's own options (described as Qt's)
# belong to Qt, not to the program.
options=$(printf '%s\n' "$help" | grep -E '^[[:space:]]*-' | grep -v 'Qt' |
  sed -E 's/^[[:space:]]*//; s/  .*$//' |
  grep -oE '(^|[ ,])--?[A-Za-z?][A-Za-z0-9-]*' | tr -d ' ,' || true)
if [[ -z "$options" ]]; then
  echo "no options found in the --help output:" >&2
  printf '%s\n' "$help" >&2
  exit 1
fi
for option in $options; do
  if ! grep -qE -- "(^|[^A-Za-z0-9-])${option//\?/\\?}([^A-Za-z0-9-]|$)" \
      <<<"$source_text"; then
    echo "option $option of --help is missing from $page" >&2
    failures=$((failures + 1))
  fi
done

# Every entry an example names is an item that --entries prints for the
# bundled sample library in the example's category.
examples=$(sed -n '/^\.EX/,/^\.EE/p' "$page" |
  sed -e 's/\\-/-/g' -e 's/\\(aq//g' -e 's/\\e/\\/g' | grep -e '--entry' |
  sed -E 's/.*--category ([^ ]+).*--entry ([^ ]+).*/\1 \2/' || true)
while read -r category entry; do
  [[ -n "$category" ]] || continue
  if ! "$tarnlib" --entries --category "$category" | grep -qxF -- "$entry"; then
    echo "the example's entry $entry is not an item of $category" >&2
    failures=$((failures + 1))
  fi
done <<<"$examples"

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [[ -n "$warnings" ]]; then
  echo "man reports warnings for $page:" >&2
  printf '%s\n' "$warnings" >&2
  failures=$((failures + 1))
fi

if ((failures)); then exit 1; fi
echo "man page covers: $(echo $options)"

#!/usr/bin/env bash
# The catalogues as translators and the build see them: every PO file passes msgfmt's
# checks, po/vrbol.pot is what the sources make of their texts today, and each language
# has a translation for every text of the game and none for a text the game no longer has.
set -euo pipefail
source_dir=$1 work=$2
mkdir -p "$work"
failed=0
python3 "$source_dir/tools/po/extract-texts" "$source_dir" "$work/vrbol.pot"
if ! cmp -s "$work/vrbol.pot" "$source_dir/po/vrbol.pot"; then
  echo "po/vrbol.pot is out of date with the sources' texts (build the pot target):"
  diff "$source_dir/po/vrbol.pot" "$work/vrbol.pot" | head -20 || true
  failed=1
fi
for po in "$source_dir"/po/*.po; do
  name=$(basename "$po")
  msgfmt --check -o /dev/null "$po" || { echo "$name: msgfmt --check fails"; failed=1; }
  # Every text of the game has an entry ...
  msgcmp "$po" "$work/vrbol.pot" 2>"$work/missing" || { echo "$name lacks texts:"; cat "$work/missing"; failed=1; }
  # ... with a translation that counts ...
  untranslated=$(msgattrib --untranslated --no-obsolete "$po" | grep -c '^msgid' || true)
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$po" | grep -c '^msgid' || true)
  if [ "$untranslated" -gt 0 ] || [ "$fuzzy" -gt 0 ]; then
    echo "$name: $untranslated untranslated and $fuzzy fuzzy entries"; failed=1
  fi
  # ... and no entry stands for a text the game no longer shows.
  msgcmp --use-untranslated "$work/vrbol.pot" "$po" 2>"$work/stale" || { echo "$name has stale entries:"; cat "$work/stale"; failed=1; }
done
exit $failed

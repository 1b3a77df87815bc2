#!/usr/bin/env bash
# The README's "Building by hand" names exactly the packages the set-up script installs
# for a build, so that neither can drift from the other.
set -euo pipefail
source=$1
listed=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$source/scripts/packages-build.txt" | sort)
# The apt command of "Building by hand", continued over lines ending in a backslash.
readme=$(awk '/^## Building by hand/ { inside = 1 }
              inside && /^    apt install/ { taking = 1 }
              taking { print; if ($0 !~ /\\$/) exit }' "$source/README.md" |
         tr -d '\\' | tr -s ' ' '\n' | grep -v -e '^$' -e '^apt$' -e '^install$' | sort)
if [ "$listed" != "$readme" ]; then
  echo "README's build packages differ from scripts/packages-build.txt:"
  diff <(echo "$listed") <(echo "$readme") || true
  exit 1
fi
echo "README and scripts/packages-build.txt name the same $(echo "$listed" | wc -l) packages."

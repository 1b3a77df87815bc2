#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree: each file in its place,
# the manual and examples whole, the desktop entry, metainfo and man page valid, and the
# installed program printing an installed example.
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
fail() { echo "FAIL: $*"; failed=1; }

app=io.github.vellumix.Vellumix
for file in \
  bin/vellumix \
  share/applications/$app.desktop \
  share/metainfo/$app.metainfo.xml \
  share/mime/packages/vellumix.xml \
  share/man/man1/vellumix.1 \
  share/icons/hicolor/scalable/apps/vellumix.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-vellumix-form.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-vellumix-template.svg \
  share/vellumix/manual/index.html \
  share/vellumix/examples/business-card.frm \
  share/vellumix/examples/address-labels.frm \
  share/vellumix/examples/addresses.txt \
  share/vellumix/examples/numbered-ticket.frm \
  share/vellumix/examples/contact-cards.frm \
  share/vellumix/examples/contacts.csv \
  share/vellumix/examples/bar-codes.frm; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/vellumix.png
  [ -f "$icon" ] || fail "not installed: $icon"
done
[ -x "$prefix/bin/vellumix" ] || fail "the program is not executable"

# The manual, the examples and the label products go whole, pictures included.
for folder in manual examples data/products; do
  if ! diff <(cd "$source/$folder" && find . -type f | sort) \
            <(cd "$prefix/share/vellumix/${folder#data/}" && find . -type f | sort); then
    fail "$folder differs from the source tree"
  fi
done

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >/dev/null ||
  fail "metainfo: $(appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml")"
warnings=$(man --warnings -l -Tutf8 "$prefix/share/man/man1/vellumix.1" 2>&1 >/dev/null || true)
[ -z "$warnings" ] || fail "man page: $warnings"
# Every option of the program's usage is in the man page.
for option in $("$prefix/bin/vellumix" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$(echo "$option" | sed 's/-/\\\\-/g')" "$prefix/share/man/man1/vellumix.1" ||
    fail "man page lacks $option"
done

# The installed program prints an installed example.
"$prefix/bin/vellumix" --print "$prefix/share/vellumix/examples/business-card.frm" \
  -o "$prefix/card.pdf" || fail "the installed program does not print"
[ -s "$prefix/card.pdf" ] || fail "no PDF from the installed program"

# The installed program finds its products, and prints on one's sheet.
"$prefix/bin/vellumix" --list-products 5160 | grep -q "^Avery 5160 " ||
  fail "the installed program does not list its products"
"$prefix/bin/vellumix" --print "$prefix/share/vellumix/examples/business-card.frm" \
  --product "Avery L7160" -o "$prefix/labels.pdf" || fail "the installed program does not print on a product"
[ -s "$prefix/labels.pdf" ] || fail "no PDF on a product from the installed program"

exit $failed

#!/usr/bin/env bash
# Takes the manual's pictures and renders the icon's PNG sizes again from the running program and the printed examples:
# run it after a window or an example changes, look at manual/images/, and commit them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build -j 2 --target vellumix vellumix_screenshots vellumix_icons >/dev/null
QT_QPA_PLATFORM=offscreen build/tools/vellumix_icons data/icons/vellumix.svg data/icons/vellumix \
  16 24 32 48 64 128 256
images=manual/images
mkdir -p "$images"
QT_QPA_PLATFORM=offscreen build/tools/vellumix_screenshots "$images" examples manual

# The examples as printed: the batch writes the PDF, a small picture of its first page.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sheet() {
  local name=$1 form=$2
  shift 2
  build/src/vellumix --print "examples/$form" -o "$tmp/$name.pdf" "$@" >/dev/null
  pdftoppm -png -r 50 -singlefile "$tmp/$name.pdf" "$images/$name"
  echo "$images/$name.png"
}
sheet business-card-sheet business-card.frm
sheet labels-sheet address-labels.frm -i examples/addresses.txt
sheet ticket-sheet numbered-ticket.frm
sheet contact-cards-sheet contact-cards.frm -i examples/contacts.csv
# An address label of a LabelWriter roll, one page a label, larger: a label is small.
build/src/vellumix --print examples/address-labels.frm -i examples/addresses.txt \
  --product "Dymo 30252" --records 1-1 -o "$tmp/roll-label.pdf" >/dev/null
pdftoppm -png -r 120 -singlefile "$tmp/roll-label.pdf" "$images/roll-label"
echo "$images/roll-label.png"
# Both sides of the two-sided card: its first page (fronts) and second (backs).
build/src/vellumix --print examples/two-sided-card.frm --back examples/two-sided-card-back.frm \
  -i examples/contacts.csv -o "$tmp/two-sided.pdf" >/dev/null
for page in 1 2; do
  name=two-sided-$([ $page = 1 ] && echo front || echo back)
  pdftoppm -png -r 50 -f $page -l $page -singlefile "$tmp/two-sided.pdf" "$images/$name"
  echo "$images/$name.png"
done
# The codes need more dots than a sheet's thumbnail to show their modules.
build/src/vellumix --print examples/bar-codes.frm -o "$tmp/codes.pdf" >/dev/null
pdftoppm -png -r 72 -singlefile -x 0 -y 0 -W 612 -H 600 "$tmp/codes.pdf" "$images/codes-sheet"

#!/usr/bin/env bash
# A large run split into slices of whole sheets with --records, printed side by side by GNU
# parallel and joined with qpdf, gives the same pages as one job: the same text and the same
# page images. Arguments: the program, the source folder.
source "$(dirname "$0")/slicefixture.sh" "$1" "$2" parallel qpdf pdftotext pdftoppm

# 200 addresses; the address labels hold 30 to a sheet, so a slice of 60 is two sheets.
addresses_csv 200 > addresses.csv

"$program" --print "$form" -i addresses.csv -o one.pdf
parallel --halt now,fail=1 "$program" --print "$form" -i addresses.csv --records {} -o part-{#}.pdf \
  ::: 1-60 61-120 121-180 181-
qpdf --empty --pages part-1.pdf part-2.pdf part-3.pdf part-4.pdf -- joined.pdf

pages() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }
[ "$(pages one.pdf)" = 7 ] || { echo "one job: $(pages one.pdf) pages, not 7"; exit 1; }
[ "$(pages joined.pdf)" = "$(pages one.pdf)" ] || { echo "joined: $(pages joined.pdf) pages"; exit 1; }
pdftotext -layout one.pdf one.txt
pdftotext -layout joined.pdf joined.txt
cmp -s one.txt joined.txt || { echo "the texts differ"; diff one.txt joined.txt | head; exit 1; }
grep -q "Person 200" joined.txt || { echo "the last record is missing"; exit 1; }
pdftoppm -r 40 -png one.pdf one
pdftoppm -r 40 -png joined.pdf joined
for page in one-*.png; do
  cmp -s "$page" "joined-${page#one-}" || { echo "page image ${page#one-} differs"; exit 1; }
done
echo "7 pages alike"

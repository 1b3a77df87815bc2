#!/usr/bin/env bash
# A run planned into a folder (--plan), its slices printed by GNU parallel with a job log,
# one slice failing and printed again with --resume-failed, then checked and joined
# (--join): the pages of one job. Arguments: the program, the source folder.
source "$(dirname "$0")/slicefixture.sh" "$1" "$2" parallel qpdf pdftotext
addresses_csv 300 > addresses.csv

"$program" --print "$form" -i addresses.csv -f 4 -o one.pdf
"$program" --print "$form" -i addresses.csv -f 4 --plan 4 -o run >/dev/null
# Slice 3 cannot write its PDF (a folder stands in its place): the run fails part-way.
mkdir run/slice-3.pdf
if parallel --joblog run/joblog --resume-failed < run/commands 2>/dev/null; then
  echo "the run should have failed"; exit 1
fi
if "$program" --join run -o joined.pdf 2>err.txt; then echo "joined a failed run"; exit 1; fi
grep -q "slice 3 of 4" err.txt || { echo "the join did not name slice 3: $(cat err.txt)"; exit 1; }
[ ! -e joined.pdf ] || { echo "a refused join wrote a PDF"; exit 1; }
# Printed again, only the failed slice runs.
rmdir run/slice-3.pdf
touch -d '2000-01-01' run/slice-1.pdf
parallel --joblog run/joblog --resume-failed < run/commands
[ "$(stat -c %Y run/slice-1.pdf)" = "$(date -d 2000-01-01 +%s)" ] || { echo "slice 1 ran again"; exit 1; }
"$program" --join run -o joined.pdf
pdftotext -layout one.pdf one.txt
pdftotext -layout joined.pdf joined.txt
cmp -s one.txt joined.txt || { echo "the texts differ"; diff one.txt joined.txt | head; exit 1; }
grep -q "Person 300" joined.txt || { echo "the last record is missing"; exit 1; }
echo "resumed run joined"

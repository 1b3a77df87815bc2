#!/usr/bin/env bash
# Installs and starts a CUPS print server with a PDF printer queue, "vellumix-pdf", and one
# that refuses jobs, "vellumix-refusing", for the tests that print to a real printer
# (Debian 12, as root). Leaves a server that runs as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_missing cups cups-client printer-driver-cups-pdf
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  /usr/sbin/cupsd
  for _ in $(seq 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
fi
for queue in vellumix-pdf vellumix-refusing; do
  if ! lpstat -v "$queue" >/dev/null 2>&1; then
    lpadmin -p "$queue" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
  fi
done
cupsreject vellumix-refusing
lpstat -v vellumix-pdf >/dev/null

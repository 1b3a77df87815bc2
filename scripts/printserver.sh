#!/usr/bin/env bash
# Installs and starts a CUPS print server with a PDF printer queue, "vellumix-pdf", one that
# refuses jobs, "vellumix-refusing", and one that offers duplex, "vellumix-duplex", for the
# tests that print to a real printer (Debian 12, as root). Leaves a server that runs as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_missing cups cups-client cups-ipp-utils printer-driver-cups-pdf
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
if ! lpstat -v vellumix-duplex >/dev/null 2>&1; then
  # The PDF printer's description with a duplex option, as a duplex printer's has.
  ppd=$(mktemp --suffix=.ppd)
  cat /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd - >"$ppd" <<'DUPLEX'
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
DUPLEX
  lpadmin -p vellumix-duplex -E -v cups-pdf:/ -P "$ppd" 2>/dev/null
  rm -f "$ppd"
fi
cupsreject vellumix-refusing
lpstat -v vellumix-pdf >/dev/null

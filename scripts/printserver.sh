#!/usr/bin/env bash
# Installs and starts a CUPS print server with a PDF printer queue, "vellumix-pdf", one that
# refuses jobs, "vellumix-refusing", one that offers duplex, "vellumix-duplex", and label
# printers with their makers' drivers from Debian, each writing what the printer would receive
# to a file in /var/spool/vellumix-labels (QUEUE.out): a Dymo LabelWriter 450
# ("vellumix-labelwriter", printer-driver-dymo), a Brother QL-570 ("vellumix-ql",
# printer-driver-ptouch) and a Zebra ZPL printer ("vellumix-zebra", CUPS's own label driver),
# for the tests that print to a real printer (Debian 12, as root). Leaves a server that runs
# as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_missing cups cups-client cups-ipp-utils printer-driver-cups-pdf printer-driver-dymo \
  printer-driver-ptouch ghostscript
# The label queues write to files, which the server allows only when told.
if ! grep -q '^FileDevice Yes' /etc/cups/cups-files.conf; then
  echo 'FileDevice Yes' >>/etc/cups/cups-files.conf
  if lpstat -r 2>/dev/null | grep -q "is running"; then
    pkill -x cupsd || true
    for _ in $(seq 50); do
      pgrep -x cupsd >/dev/null || break
      sleep 0.1
    done
  fi
fi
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
# A driver package installed later updates the queues' descriptions to its stock ones, which
# loses the duplex option: the queue is made again then.
if ! lpoptions -p vellumix-duplex -l 2>/dev/null | grep -q '^Duplex'; then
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
labels=/var/spool/vellumix-labels
mkdir -p "$labels"
chmod 1777 "$labels"
label_queue() {
  local queue=$1 model=$2
  if ! lpstat -v "$queue" >/dev/null 2>&1; then
    lpadmin -p "$queue" -E -v "file:$labels/$queue.out" -m "$model" 2>/dev/null
  fi
}
label_queue vellumix-labelwriter dymo:0/cups/model/lw450.ppd
label_queue vellumix-ql ptouch:0/ppd/ptouch-driver/Brother-QL-570-ptouch-ql.ppd
label_queue vellumix-zebra drv:///sample.drv/zebra.ppd
cupsreject vellumix-refusing
lpstat -v vellumix-pdf >/dev/null

# What the slice checks share, sourced with the tools they need after the program and the
# source folder: skips (status 77) without a tool, works in a scratch folder removed at the
# end, and has addresses_csv N write N addresses and form name the address labels.
set -euo pipefail
program=$1
source=$2
shift 2
for tool in "$@"; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
form=$source/examples/address-labels.frm

addresses_csv() {
  echo "Name,Street,City,State,Zip"
  for i in $(seq 1 "$1"); do echo "Person $i,$i Main Street,Springfield,IL,627$((i % 100))"; done
}

# Sourced by the set-up scripts: installing Debian packages and sharing the compiler cache.

# Installs the packages given that are not installed yet (Debian 12, as root).
install_missing() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths are kept relative, so a fresh clone elsewhere finds what an earlier build compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Debug information names the build folder; without this a clone elsewhere never hits.
export CCACHE_NOHASHDIR=1

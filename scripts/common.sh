# shellcheck shell=bash
# What run.sh and test.sh share. Both call these from the top of the repository.

# Installs the packages of packages.txt that are missing. Only then is root needed.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install what scripts/packages.txt lists yourself." >&2
    return
  fi
  local package missing=() as_root=()
  while read -r package; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
      grep -x installed >/dev/null || missing+=("$package")
  done < <(grep -Ev '^(#|$)' scripts/packages.txt)
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable source fails the update, though the others may have all that is needed.
  "${as_root[@]}" apt-get update || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Prints how many jobs to run at once: one for each core, as far as there is a gigabyte for each.
# QUINDLE_JOBS overrides it.
job_count() {
  local cores bytes limit jobs
  cores=$(nproc)
  bytes=$(($(awk '/^MemAvailable/ { print $2 }' /proc/meminfo) * 1024))
  limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
  if [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)); then bytes=$limit; fi
  jobs=$((bytes >> 30))
  echo "${QUINDLE_JOBS:-$((jobs < 1 ? 1 : jobs < cores ? jobs : cores))}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --parallel "$(job_count)" --target "${@:-all}"
}

# Shared by ./play and ./check: installs what is missing, then configures and builds into build/.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build"

install_missing_packages() {
    local wanted missing
    wanted=$(grep -v '^\s*\(#\|$\)' "$root/tools/setup/debian-packages.txt")
    # One question to dpkg for all of them; a package it has never heard of is missing too.
    missing=$(comm -23 <(sort -u <<<"$wanted") \
        <(dpkg-query -W -f='${Package} ${Status}\n' $wanted 2>/dev/null | awk '/install ok installed/ {print $1}' | sort -u))
    [ -z "$missing" ] && return 0
    echo "Installing:" $missing
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}

build_app() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DLARKSPIRE_STRICT="${LARKSPIRE_STRICT:-OFF}" >/dev/null
    fi
    quiet_build "$build"
}

# Builds a configured folder, showing the compiler's words only when something fails.
quiet_build() {
    local log="$1/last-build.log"
    if ! cmake --build "$1" -- -j"$(nproc)" >"$log" 2>&1; then
        grep -v '^\[[0-9]*/[0-9]*\]' "$log" >&2
        return 1
    fi
}

# ctest starts the tests that took longest first, by the times it kept of earlier runs; a new build folder has none,
# and would leave the longest playthroughs to the end.
seed_test_costs() {
    local costs="$build/Testing/Temporary/CTestCostData.txt"
    [ -f "$costs" ] && return 0
    mkdir -p "$(dirname "$costs")"
    grep -v '^#' "$root/tools/setup/test-costs.txt" >"$costs"
}

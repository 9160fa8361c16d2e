# What ./play, ./test and .ci/run share: installing packages and building. Read with `source`.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/packages.sh"

say() { printf '%s\n' "$*" >&2; }

# Installs those of the given Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [[ -d $ROOT/build ]] || say "This is not Debian. Please have your system's equivalents of these packages installed: $*"
        return
    fi

    local installed package missing=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local as_root=()
    if ((EUID == 0)); then
        say "Installing: ${missing[*]}"
    else
        say "Installing with sudo, which may ask for your password: ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update >&2 || true
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2; then
        say "The packages could not be installed. Please install them and try again: ${missing[*]}"
        exit 1
    fi
    # The build has to look for its libraries again.
    rm -f "$ROOT"/build/*/build.ninja
}

# build PRESET [TARGET...]: progress goes to standard error, which leaves standard output to the program.
build() {
    local preset=$1
    shift
    if [[ ! -f $ROOT/build/$preset/build.ninja ]]; then
        say "Building Quorravel ($preset). The first time takes a few minutes."
        cmake -S "$ROOT" --preset "$preset" --log-level=WARNING >&2
    fi
    ninja -C "$ROOT/build/$preset" "$@" >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    build "$preset"
    ctest --test-dir "$ROOT/build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

# Shared by ./check and ./play: installs the missing Debian packages and builds a preset. Output goes to stderr.

PACKAGES=(g++ cmake ninja-build ccache mold pkg-config binutils python3 clang-format libxml2-dev zlib1g-dev
    libsigc++-2.0-dev python3-dev libfmt-dev libutfcpp-dev libasio-dev libsodium-dev libcli11-dev nlohmann-json3-dev
    libgtest-dev libbenchmark-dev)
# What scripts/coverage.py needs on top: the report of gcov's counts.
COVERAGE_PACKAGES=(gcovr)
# What the fuzz preset needs on top: clang and libFuzzer.
FUZZ_PACKAGES=(clang libclang-rt-dev)

install_packages() {
    local missing=() package as_root=()
    for package in "${PACKAGES[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please install these Debian packages: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${as_root[*]:+through sudo }the missing packages: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    ninja -C "build/$preset" "$@" >&2
}

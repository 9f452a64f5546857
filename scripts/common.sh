# Sourced by the other scripts: moves to the project's root and offers the steps they share.
set -euo pipefail
CALLED_FROM=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_missing_packages() {
    local packages missing=() package as_root=()
    mapfile -t packages < <(grep -Ev '^(#|$)' scripts/packages.txt)
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. Install its equivalents of these Debian packages," >&2
        echo "then run: cmake --preset release && cmake --build --preset release" >&2
        printf '  %s\n' "${packages[@]}" >&2
        exit 1
    fi
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_missing_packages
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" "$@"
}

cpp_files() {
    find src tests tools -name '*.cpp' -o -name '*.h' | sort
}

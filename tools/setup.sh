# Shared by ./run and ./test: installs what is missing and builds, from the project's root.

install_debian_packages() {
    local missing=() package sudo=()
    while read -r package; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done < <(grep -v '^#' tools/packages.txt)
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

install_npm_assets() {
    cmp -s package.json node_modules/.installed && return 0
    npm install --no-package-lock --ignore-scripts --legacy-peer-deps --no-audit --no-fund
    cp package.json node_modules/.installed
}

# Takes `--jobs N` out of the arguments, which are left in `arguments`. N, or else CMAKE_BUILD_PARALLEL_LEVEL, is how
# many jobs the build and the tests run at once, for a machine that others share; without either, the build runs
# Ninja's default (the processors and two more) and the tests one a processor.
take_jobs() {
    arguments=()
    while [ $# -gt 0 ]; do
        case $1 in
        --jobs)
            CMAKE_BUILD_PARALLEL_LEVEL=${2:-"nothing"}
            shift $(($# > 1 ? 2 : 1))
            ;;
        --jobs=*)
            CMAKE_BUILD_PARALLEL_LEVEL=${1#--jobs=}
            shift
            ;;
        *)
            arguments+=("$1")
            shift
            ;;
        esac
    done
    if [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
        if ! [[ $CMAKE_BUILD_PARALLEL_LEVEL =~ ^[1-9][0-9]*$ ]]; then
            echo "--jobs or CMAKE_BUILD_PARALLEL_LEVEL: expected a number of jobs, got \"$CMAKE_BUILD_PARALLEL_LEVEL\"" >&2
            exit 2
        fi
        export CMAKE_BUILD_PARALLEL_LEVEL
    fi
    test_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
}

jobs_help="--jobs N (or CMAKE_BUILD_PARALLEL_LEVEL=N in the environment) builds with N jobs at once"

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_debian_packages
    install_npm_assets
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

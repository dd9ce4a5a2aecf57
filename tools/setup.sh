# Shared by ./run and ./test: installs what is missing and builds. Source it from the project's root.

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

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_debian_packages
    install_npm_assets
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

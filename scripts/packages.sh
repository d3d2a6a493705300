# The Debian 12 packages that the scripts need, and the functions that fetch the missing ones.
# shellcheck shell=bash disable=SC2034

program_packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core fonts-wqy-zenhei libcups2-dev
    libjpeg62-turbo-dev libgdcm-dev
    unixodbc odbcinst unixodbc-dev libsqliteodbc libsqlite3-dev sqlite3
)

test_packages=(
    ccache clang-format git
    clang-14 libclang-rt-14-dev llvm-14
    libgtest-dev libgmock-dev libbenchmark-dev
    dcmtk dicom3tools python3-pydicom python3-numpy poppler-utils
    postgresql odbc-postgresql
    cups-client libpaper1
    xvfb
)

as_root=()
((EUID == 0)) || as_root=(sudo)

install_missing() {
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Puts a package's files into build-packages/. Unlike installing it, that starts and enables no service.
unpack_missing() {
    local package=$1 download
    [[ -d build-packages/$package ]] && return

    echo "Unpacking: $package"
    "${as_root[@]}" apt-get update -qq
    mkdir -p build-packages
    download=$(mktemp -d build-packages/download.XXXXXX)
    (cd "$download" && apt-get download -qq "$package" && dpkg-deb --extract ./*.deb files)
    mv "$download/files" "build-packages/$package"
    rm -r "$download"
}

# The Debian 12 packages that the scripts need, and the function that installs the missing ones.
# shellcheck shell=bash disable=SC2034

program_packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
    libjpeg62-turbo-dev libgdcm-dev
    unixodbc odbcinst unixodbc-dev libsqliteodbc libsqlite3-dev sqlite3
)

test_packages=(
    ccache clang-format git
    clang-14 libclang-rt-14-dev llvm-14
    libgtest-dev libgmock-dev libbenchmark-dev
    dcmtk dicom3tools python3-pydicom python3-numpy poppler-utils
    postgresql odbc-postgresql
)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Sourced by ./run and ./test: installs the Debian packages the build and the tests need, when missing.
PACKAGES="cmake ninja-build g++ clang libclang-rt-14-dev lld ccache pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
libcairo2-dev libpixman-1-dev libx11-dev libxext-dev libfontconfig-dev fonts-liberation2 locales xvfb xdotool xauth python3 \
desktop-file-utils"

install_packages() {
  missing=""
  for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  if [ -n "$missing" ]; then
    echo "Installing Debian packages:$missing"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
  fi
  if ! locale -a 2>/dev/null | grep -qi '^nb_NO\.utf-\?8$'; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo localedef -i nb_NO -f UTF-8 nb_NO.UTF-8 2>/dev/null || echo "note: could not generate the nb_NO.UTF-8 locale"
  fi
}

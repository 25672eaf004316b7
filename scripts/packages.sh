# Installs the Debian packages that building, running and testing need, when
# any is missing. Sourced by run.sh and test.sh.
REZUR_PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick
  fonts-liberation2 fonts-dejavu-core poppler-utils python3 python3-aiosmtpd openssl clang libclang-rt-14-dev
  libxcb1-dev openbox"

rezur_install_packages() {
  local missing=()
  for p in $REZUR_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Instalando paquetes que faltan / installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

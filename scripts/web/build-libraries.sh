#!/usr/bin/env bash
# Builds the C libraries the game links for the browser (zlib, libpng,
# freetype, libogg, libvorbis, SDL2, SDL2_image, SDL2_ttf) from Debian's own
# source packages with emscripten, static, into one prefix. Debian's
# emscripten cannot download its ports, so nothing else would provide them.
# Runs once: a prefix holding a finished stamp is kept.
#   build-libraries.sh PREFIX
set -euo pipefail
prefix="$(realpath -m "$1")"
stamp="$prefix/.complete"
[[ -f $stamp ]] && exit 0

work="$prefix.work"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/lib/pkgconfig" "$prefix/include"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH=""
export NODE_PATH=/usr/share/nodejs
jobs="${WEB_JOBS:-4}"

# apt-get source needs deb-src lines. They are added for the Debian mirrors
# this machine already uses, read from its own sources (root only).
ensure_deb_src() {
  if apt-cache showsrc zlib 2>/dev/null | grep -q '^Package:'; then return; fi
  if [[ $(id -u) -ne 0 ]]; then
    echo "web: apt-get source needs deb-src lines for the Debian mirror; as root run:" >&2
    echo "  sed 's/^Types: deb\$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources" \
         "> /etc/apt/sources.list.d/hopland-web-src.sources && apt-get update" >&2
    exit 1
  fi
  local out=/etc/apt/sources.list.d/hopland-web-src.sources
  : >"$out"
  if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
    # deb822 stanzas of Debian's archive, copied as source stanzas
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb( |\n|$)/ && /URIs:[^\n]*debian/ {
           gsub(/Types:[^\n]*/, "Types: deb-src"); print }' \
      /etc/apt/sources.list.d/*.sources >>"$out"
  fi
  if [[ -f /etc/apt/sources.list ]]; then
    grep -E '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
      >"${out%.sources}.list" || true
  fi
  apt-get update -qq
}

# The newest version whose files the mirror really serves: a security
# mirror may list sources it does not hold.
fetch_source() {
  local package=$1 version
  for version in $(apt-cache madison "$package" | awk -F'|' '/Sources/ { gsub(/ /, "", $2); print $2 }' |
                   sort -rV | uniq); do
    local dir="$work/get-$package"
    rm -rf "$dir" && mkdir -p "$dir"
    if (cd "$dir" && apt-get source -d -qq "$package=$version" >/dev/null 2>&1); then
      local dsc
      dsc=$(ls "$dir"/*.dsc)
      # Upstream's code as released: Debian's patches fit its own build.
      dpkg-source -x --skip-patches "$dsc" "$work/$package" >"$dir/extract.log" 2>&1 ||
        { cat "$dir/extract.log" >&2; exit 1; }
      echo "web: $package $version" >&2
      return
    fi
  done
  echo "web: no source of $package could be fetched from the mirror" >&2
  exit 1
}

cmake_build() {
  local package=$1
  shift
  emcmake cmake -S "$work/$package" -B "$work/$package/build-web" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$package.log" 2>&1 ||
    { tail -30 "$work/$package.log" >&2; exit 1; }
  cmake --build "$work/$package/build-web" -j "$jobs" >>"$work/$package.log" 2>&1 ||
    { tail -30 "$work/$package.log" >&2; exit 1; }
  cmake --install "$work/$package/build-web" >>"$work/$package.log" 2>&1
}

# A static library's .pc file, for the libraries whose build writes none.
write_pc() {
  local name=$1 version=$2 requires=$3 libs=$4 cflags=$5
  cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name, static, built for the browser
Version: $version
Requires: $requires
Libs: -L\${libdir} $libs
Cflags: -I\${includedir} $cflags
EOF
}

ensure_deb_src
for p in zlib libpng1.6 freetype libogg libvorbis libsdl2 libsdl2-image libsdl2-ttf; do
  fetch_source "$p"
done

# zlib's configure script: Debian's copy leaves out the Windows files its
# CMake build names.
(cd "$work/zlib" && emconfigure ./configure --static --prefix="$prefix" &&
  emmake make -j "$jobs" install) >"$work/zlib.log" 2>&1 || { tail -30 "$work/zlib.log" >&2; exit 1; }
zlib=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")

cmake_build libpng1.6 "${zlib[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DPNG_BUILD_ZLIB=OFF

# freetype links the zlib above: with its own bundled copy the game's link
# would meet every zlib symbol twice.
cmake_build freetype "${zlib[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

# CMake's type-size check reads the sizes out of the test program, which
# emscripten puts in a .wasm beside the .js it looks in: they are given.
sizes=()
for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
done
cmake_build libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
cmake_build libvorbis -DOGG_INCLUDE_DIR="$prefix/include" -DOGG_LIBRARY="$prefix/lib/libogg.a"

cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF

sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
cmake_build libsdl2-image "${sdl[@]}" "${zlib[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"

cmake_build libsdl2-ttf "${sdl[@]}" "${zlib[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_HARFBUZZ=OFF -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

write_pc SDL2_image 2.6.3 "sdl2 libpng16 zlib" "-lSDL2_image" "-I\${includedir}/SDL2"
write_pc SDL2_ttf 2.20.1 "sdl2 freetype2" "-lSDL2_ttf" "-I\${includedir}/SDL2"

# Header-only libraries come from the native packages as they are.
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/include/stb" && cp /usr/include/stb/stb_image*.h "$prefix/include/stb/"

touch "$stamp"
rm -rf "$work"
echo "web: libraries built into $prefix" >&2

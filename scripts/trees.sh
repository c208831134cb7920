# The build trees under build/, each named after its product and platform,
# with the options that configure it.  Sourced by the scripts that build,
# test, fuzz and benchmark; `configure_tree NAME` configures a tree once (a
# second call finds its cache and does nothing).
#
#   plugin           the shipped module, its archive, the stand-in host
#   plugin-native    the artwork program and its checks, the preview
#   plugin-wine      the module's tests under the 32-bit loader
#   library          the message library, its tests, mimetree, benchmarks
#   library-sanitize the library's tests and fuzzers under the sanitizers
#   library-wine     the library's tests under the 32-bit loader

tree_options() { # NAME: prints the tree's cmake options, one per line
  case $1 in
    plugin) printf '%s\n' -DPELLAMOR_PRODUCT=plugin -DCMAKE_BUILD_TYPE=Release \
                            -DCMAKE_TOOLCHAIN_FILE=cmake/i686-mingw-win32.cmake ;;
    plugin-native) printf '%s\n' -DPELLAMOR_PRODUCT=plugin -DCMAKE_BUILD_TYPE=Release ;;
    plugin-wine) printf '%s\n' -DPELLAMOR_PRODUCT=plugin -DCMAKE_BUILD_TYPE=Release \
                                 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-mingw-posix.cmake \
                                 -DPELLAMOR_SHIPPED="$PWD/dist" ;;
    library) printf '%s\n' -DPELLAMOR_PRODUCT=library -DCMAKE_BUILD_TYPE=Release ;;
    library-sanitize) printf '%s\n' -DPELLAMOR_PRODUCT=library -DPELLAMOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
                                      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ ;;
    library-wine) printf '%s\n' -DPELLAMOR_PRODUCT=library -DCMAKE_BUILD_TYPE=Release \
                                  -DCMAKE_TOOLCHAIN_FILE=cmake/i686-mingw-posix.cmake ;;
    *) echo "no build tree named $1" >&2; return 2 ;;
  esac
}

configure_tree() { # NAME [extra cmake options...]
  local name=$1; shift
  [ ! -f "build/$name/CMakeCache.txt" ] || return 0
  local options
  mapfile -t options < <(tree_options "$name")
  cmake -S . -B "build/$name" -G Ninja "${options[@]}" "$@" >/dev/null
}

# SQLite as its single-file form (made from Debian's source tree by its own Tcl script, with the
# host compiler for the generators), compiled for the browser with threads off and no loadable
# extensions. The desktop store's features (WAL, busy timeout, prepared statements) stay in.
DEB_SOURCE=sqlite3
PRODUCES="lib/libsqlite3.a include/sqlite3.h lib/pkgconfig/sqlite3.pc"
build_sqlite() {
  local src="$1" build="$2" out="$3" version
  (cd "$build" && CC=cc "$src/configure" --disable-tcl --disable-readline >/dev/null && make sqlite3.c sqlite3.h)
  emcc -O2 -c "$build/sqlite3.c" -o "$build/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_OMIT_DEPRECATED -DSQLITE_DQS=0
  mkdir -p "$out/lib/pkgconfig" "$out/include"
  rm -f "$out/lib/libsqlite3.a"
  emar rcs "$out/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$src/src/sqlite3ext.h" "$out/include/"
  version="$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$build/sqlite3.h")"
  cat >"$out/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$out
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine (browser build, threads off)
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
PC
}

# OpenSSL's libcrypto alone, for the data files' cipher: AES-256-CBC, HMAC-SHA-256 and the random
# IV (seeded from the browser's crypto.getRandomValues through emscripten's /dev/urandom). No
# assembly, threads, shared objects (nor their PIC), engines or tests; the algorithms the game
# never calls are left out so that the build stays short on two cores.
DEB_SOURCE=openssl
PRODUCES="lib/libcrypto.a include/openssl/evp.h lib/pkgconfig/libcrypto.pc"
OPENSSL_OFF=(
  no-asm no-threads no-shared no-pic no-dso no-engine no-tests no-module no-legacy no-fips no-async
  no-autoload-config no-ui-console no-sock no-ktls no-err
  no-aria no-bf no-blake2 no-camellia no-cast no-chacha no-cmac no-cms no-comp no-ct no-des no-dh
  no-dsa no-ec no-ec2m no-gost no-idea no-md4 no-mdc2 no-ocb no-ocsp no-poly1305 no-rc2 no-rc4
  no-rmd160 no-scrypt no-seed no-siphash no-siv no-sm2 no-sm3 no-sm4 no-srp no-srtp no-ts
  no-whirlpool no-rfc3779 no-psk no-ssl no-tls no-dtls no-cmp
)
build_openssl() {
  local src="$1" build="$2" out="$3"
  (cd "$build" && CC=emcc AR="$WEB_AR" RANLIB="$WEB_RANLIB" perl "$src/Configure" linux-generic32 \
    "${OPENSSL_OFF[@]}" -Os "--prefix=$out" "--openssldir=$out/ssl" --libdir=lib \
    && make -j "$JOBS" build_generated && make -j "$JOBS" libcrypto.a)
  mkdir -p "$out/include/openssl" "$out/lib/pkgconfig"
  cp "$src"/include/openssl/*.h "$build"/include/openssl/*.h "$out/include/openssl/"
  cp "$build/libcrypto.a" "$out/lib/"
  cat >"$out/lib/pkgconfig/libcrypto.pc" <<PC
prefix=$out
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: OpenSSL-libcrypto
Description: OpenSSL cryptography library (browser build: AES, SHA-2, HMAC, random)
Version: $(. "$src/VERSION.dat" && echo "$MAJOR.$MINOR.$PATCH")
Libs: -L\${libdir} -lcrypto
Cflags: -I\${includedir}
PC
}

# Sourced by the commands that run the sanitizer build's tests.
_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The leak checker ignores what system libraries keep until exit (libdbus
# under a display without a session bus, libcrypto), never the game's.
export LSAN_OPTIONS="suppressions=$_root/tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The sanitizer's tracking of dynamic TLS misreads the blocks glibc 2.36
# gives the GL driver's threads, and the leak checker then crashes at exit.
export ASAN_OPTIONS="intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
unset _root

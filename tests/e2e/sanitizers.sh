# Sourced by the window tests: how they start the program so that, under the sanitizers, only
# our own leaks are reported.
#
# What the system's libraries leak is not ours to report; lsan.supp names them. Mesa's software
# GL driver, which SDL's renderer loads, is unloaded again when SDL closes the display, and with it
# go the only references to blocks that it keeps for good: LeakSanitizer would report them from a
# module that is gone, beyond any suppression by name. Loaded before the program starts, the
# driver stays, and so do its references. (The sanitizer's runtime then comes second in the list
# of libraries, which it would otherwise refuse.)
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp"
LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"
export LSAN_OPTIONS
launch=(env)
if [ -n "${ASAN_OPTIONS:-}" ]; then
  gl_driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)
  if [ -n "$gl_driver" ]; then
    launch+=("LD_PRELOAD=$gl_driver" "ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0")
  fi
fi

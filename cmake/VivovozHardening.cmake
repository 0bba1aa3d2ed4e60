# The hardening Debian builds every package with (what `dpkg-buildflags` prints on Debian 12):
# stack protector, fortified libc calls, format-string checks, position-independent executables,
# read-only relocations bound at start. Applied to every target of the normal build; the
# sanitizer and fuzzer builds leave it out (their run-times intercept the libc calls that
# _FORTIFY_SOURCE replaces, and they bring their own stack checks).
option(VIVOVOZ_HARDEN "Build with the distributions' hardening flags" ON)

if(VIVOVOZ_HARDEN AND NOT (VIVOVOZ_SANITIZE OR VIVOVOZ_TSAN OR VIVOVOZ_FUZZ))
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # _FORTIFY_SOURCE works only when optimising; glibc warns about it in unoptimised builds.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  set(VIVOVOZ_HARDENED ON)
else()
  set(VIVOVOZ_HARDENED OFF)
endif()

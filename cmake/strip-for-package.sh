#!/bin/sh
# Strips an installed binary as Debian's packaging tools do: the symbols not needed to run, and
# the .comment and .note sections (compiler version strings) that nothing reads at run time.
# Used as CMAKE_STRIP, so `cmake --install --strip` and cpack run it on every installed ELF file.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"

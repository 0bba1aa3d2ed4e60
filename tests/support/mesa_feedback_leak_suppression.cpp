// Mesa 22.3's software rasteriser (swrast_dri.so) never frees the pipeline it builds for
// feedback mode (about 1 MiB per context, checked with a ten-line program that only compiles
// a list and calls it in feedback mode). Tests that read geometry back through feedback link
// this file so that LeakSanitizer reports only leaks of our own.

extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }

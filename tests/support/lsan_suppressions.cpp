// Leak reports to ignore when the tests run under LeakSanitizer: Mesa's software rasteriser
// keeps buffers of its feedback and select modes until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }

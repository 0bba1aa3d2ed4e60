// A LoadBMP of the test program's own: the component linked into the program binds to this
// definition instead of the library's, and each call is counted and passed on to the library.

#include "tests/component/load_bmp_counter.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "ruvodadi/RUVODadi.h"

namespace {
int g_calls = 0;
}

namespace vivovoz::testing {
int LoadBmpCalls() { return g_calls; }
void ResetLoadBmpCalls() { g_calls = 0; }
}  // namespace vivovoz::testing

extern "C" const TLoadedBMP* LoadBMP(const char* file_name) {
  using Function = const TLoadedBMP* (*)(const char*);
  static const Function library = [] {
    void* found = dlsym(RTLD_NEXT, "LoadBMP");
    if (!found) {
      std::fprintf(stderr, "LoadBMP of libRUVODadi.so not found: %s\n", dlerror());
      std::abort();
    }
    return reinterpret_cast<Function>(found);
  }();
  ++g_calls;
  return library(file_name);
}

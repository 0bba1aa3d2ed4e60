// Preloaded into a program (LD_PRELOAD) to give it a steady memory leak, so that the soak test
// can be shown to fail on one: a thread that, once a second, allocates 256 KiB, touches every page
// of it and never frees it. The program itself is unchanged.
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kLeakBytesPerSecond = 256 * 1024 };

static void* leak_forever(void* unused) {
  (void)unused;
  for (;;) {
    char* block = malloc(kLeakBytesPerSecond);
    if (block) memset(block, 0x5a, kLeakBytesPerSecond);
    sleep(1);
  }
  return NULL;
}

__attribute__((constructor)) static void start_leaking(void) {
  pthread_t thread;
  if (pthread_create(&thread, NULL, leak_forever, NULL) == 0) pthread_detach(thread);
}

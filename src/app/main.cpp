#include "app/launcher.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Atlas pages are decoded into pictures of several megabytes that live
  // only while a room loads; taken straight from the system, they go back
  // to it when freed instead of staying in the allocator's pools.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  return hopland::launch(argc, argv);
}

// Counts the frames a program presents with SDL_RenderPresent and prints
// them with the process's CPU time, peak memory and the time from the process
// start to the first present. Loaded with LD_PRELOAD by window_side_by_side.sh;
// PRESENT_LIMIT=N ends the program after N presents. Not part of the game.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

static long presents;
static double first_present_s = -1;
static double start_s;
static int limit;

static double boot_clock(void) {
  struct timespec t;
  clock_gettime(CLOCK_BOOTTIME, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// Seconds since boot at which this process started (field 22 of /proc/self/stat).
static double process_start(void) {
  FILE* f = fopen("/proc/self/stat", "r");
  if (!f) return boot_clock();
  char buf[4096];
  size_t n = fread(buf, 1, sizeof buf - 1, f);
  fclose(f);
  buf[n] = 0;
  char* p = buf;
  for (char* q = buf; *q; ++q)
    if (*q == ')') p = q;  // the command name may hold spaces
  unsigned long long start = 0;
  int field = 2;
  for (char* tok = strtok(p + 1, " "); tok; tok = strtok(NULL, " "))
    if (++field == 22) {
      start = strtoull(tok, NULL, 10);
      break;
    }
  return (double)start / sysconf(_SC_CLK_TCK);
}

static double rss_now_mb(void) {
  FILE* f = fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kb = 0;
  while (fgets(line, sizeof line, f))
    if (strncmp(line, "VmRSS:", 6) == 0) kb = atof(line + 6);
  fclose(f);
  return kb / 1024;
}

static void report(void) {
  struct rusage u;
  getrusage(RUSAGE_SELF, &u);
  double cpu = u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
  double wall = boot_clock() - start_s;
  fprintf(stderr,
          "present_counter: presents=%ld cpu_s=%.3f wall_s=%.3f cpu_ms_per_present=%.3f "
          "presents_per_s=%.1f first_present_s=%.3f peak_rss_mb=%.1f rss_at_exit_mb=%.1f\n",
          presents, cpu, wall, presents ? cpu * 1000 / presents : 0.0,
          wall > 0 ? presents / wall : 0.0, first_present_s, u.ru_maxrss / 1024.0, rss_now_mb());
}

__attribute__((constructor)) static void init(void) {
  start_s = process_start();
  const char* l = getenv("PRESENT_LIMIT");
  limit = l ? atoi(l) : 0;
  atexit(report);
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*) = NULL;
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  if (++presents == 1) {
    first_present_s = boot_clock() - start_s;
    if (getenv("PRESENT_VERBOSE")) {
      struct rusage u;
      getrusage(RUSAGE_SELF, &u);
      fprintf(stderr, "present_counter: at first present rss_mb=%.1f peak_rss_mb=%.1f\n", rss_now_mb(), u.ru_maxrss / 1024.0);
    }
  }
  if (limit > 0 && presents >= limit) {
    report();
    _exit(0);  /* the program is mid-frame: its destructors are not ours to run */
  }
}

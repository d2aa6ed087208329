#pragma once
// The test process's memory, for tests that bound what an input makes it hold.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace testsupport {

// The resident memory of the process now, in bytes.
inline int64_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// The most resident memory the process has held so far, in bytes.
inline int64_t peakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return int64_t{usage.ru_maxrss} * 1024;
}

}  // namespace testsupport

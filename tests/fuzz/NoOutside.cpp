// The fuzz targets stay inside their process: whatever the bytes make the
// client try, no connection leaves it, no name is looked up and no program
// starts. These definitions take the place of the C library's in every fuzz
// executable. (Local socket pairs still work: they need none of these.)
#include <netdb.h>
#include <spawn.h>
#include <sys/socket.h>

#include <cerrno>

extern "C" int connect(int, const struct sockaddr*, socklen_t) {
  errno = ENETUNREACH;
  return -1;
}

extern "C" int getaddrinfo(const char*, const char*, const struct addrinfo*, struct addrinfo**) { return EAI_FAIL; }

extern "C" int posix_spawn(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                           char* const[], char* const[]) {
  return ENOSYS;
}

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}

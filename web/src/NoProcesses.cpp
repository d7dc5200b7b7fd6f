// A page starts no programs. The desktop's URL opener (xdg-open) is linked in with the rest of the
// services but never used here (WebMain puts the browser's opener in its place); should it be, it
// fails as a system without processes would.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}

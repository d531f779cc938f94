// Runs a piece of a test with the rights of an ordinary user, so that folder
// permissions apply even when the tests run as root (as in CI).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

// Returns body(), which must lie in 0..255. As root, body runs in a child
// process that first becomes the user "nobody" (65534); -1 when the child
// could not be run or did not exit normally.
template <typename Body>
int RunUnprivileged(Body body) {
  if (geteuid() != 0) return body();
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(255);
    _exit(body());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  int result = WEXITSTATUS(status);
  return result == 255 ? -1 : result;
}

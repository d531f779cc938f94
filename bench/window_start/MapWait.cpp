// window_map_wait TEXT COMMAND [ARGUMENTS...]
//
// Starts COMMAND and prints, in seconds, how long it took until a window
// whose title holds TEXT was mapped on the X display (the moment the user
// can see it), then ends COMMAND's process group. Exit status 0 when the
// window came, 1 when COMMAND ended or 20 s passed without it, 2 when the
// display or the command could not be used.
//
// The time runs from just before the fork to the MapNotify event, which the
// X server sends for every child of the root window; the title is read
// after it, because a toolkit may name its window before or after mapping.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

bool TitleHolds(Display* display, Window window, const char* text) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    const bool holds = std::strstr(name, text) != nullptr;
    XFree(name);
    if (holds) return true;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) {
    return false;
  }
  bool holds = false;
  for (unsigned i = 0; i < count && !holds; ++i) {
    holds = TitleHolds(display, children[i], text);
  }
  if (children) XFree(children);
  return holds;
}

// Whether `window` (mapped a moment ago) gets a title holding `text`
// within `patience`.
bool BecomesTitled(Display* display, Window window, const char* text,
                   std::chrono::milliseconds patience) {
  const auto until = Clock::now() + patience;
  while (Clock::now() < until) {
    if (TitleHolds(display, window, text)) return true;
    usleep(1000);
  }
  return false;
}

pid_t Start(char** command) {
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
  }
  if (child > 0) setpgid(child, child);
  return child;
}

bool Ended(pid_t child) { return waitpid(child, nullptr, WNOHANG) == child; }

void Stop(pid_t child) {
  kill(-child, SIGTERM);
  waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: window_map_wait TEXT COMMAND [ARGUMENTS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_map_wait: cannot open the display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const auto start = Clock::now();
  const pid_t child = Start(argv + 2);
  if (child < 0) {
    std::perror("window_map_wait: fork");
    return 2;
  }
  const int connection = ConnectionNumber(display);
  while (Clock::now() - start < std::chrono::seconds(20) && !Ended(child)) {
    if (!XPending(display)) {
      pollfd wait{connection, POLLIN, 0};
      poll(&wait, 1, 50);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify) continue;
    const double seconds =
        std::chrono::duration<double>(Clock::now() - start).count();
    if (BecomesTitled(display, event.xmap.window, argv[1],
                      std::chrono::milliseconds(500))) {
      std::printf("%.3f\n", seconds);
      Stop(child);
      return 0;
    }
  }
  std::fprintf(stderr, "window_map_wait: no window titled \"%s\" came\n",
               argv[1]);
  Stop(child);
  return 1;
}

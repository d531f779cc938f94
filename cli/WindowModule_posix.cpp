// Finding, checking and loading the window module, and calling its two
// entry points in a child process.
#include "cli/WindowModule.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalogue/ModuleFolder.h"
#include "catalogue/WindowEntry.h"
#include "cli/ModuleFile.h"
#include "text/QuotedName.h"

#ifndef TARN_WINDOW_MODULE_FILE
#error "TARN_WINDOW_MODULE_FILE is set by the build"
#endif
#ifndef TARN_WINDOW_MODULE_FROM_BIN
#error "TARN_WINDOW_MODULE_FROM_BIN is set by the build"
#endif

namespace {

// The module's path: beside the program when a build put it there, else
// where an installation puts it; empty when the program's folder is unknown.
std::string ModulePath() {
  const std::string folder = ProgramFolder(RunningProgramPath());
  if (folder.empty()) return std::string();
  const std::string beside = folder + "/" TARN_WINDOW_MODULE_FILE;
  if (access(beside.c_str(), F_OK) == 0) return beside;
  return folder + "/" TARN_WINDOW_MODULE_FROM_BIN "/" TARN_WINDOW_MODULE_FILE;
}

// The loader's reason without the name it was given (the descriptor's
// /proc name, which means nothing to a user).
std::string LoaderReason(const std::string& loaderPath) {
  const char* text = dlerror();
  std::string reason = text ? text : "cannot be loaded";
  const std::string prefix = loaderPath + ": ";
  if (reason.compare(0, prefix.size(), prefix) == 0)
    reason.erase(0, prefix.size());
  return reason;
}

// The address of `symbol` in the module, checked and loaded from the open
// file that was checked; null with `error` set when the module or the symbol
// cannot be loaded. The module stays loaded until the process ends.
void* LoadEntryPoint(const char* symbol, std::string& error) {
  const std::string path = ModulePath();
  if (path.empty()) {
    error = "cannot load the window: cannot find the program's own folder "
            "in /proc/self/exe";
    return nullptr;
  }
  const std::string named =
      "cannot load the window: " + QuotedName(path, NameQuoting::WhenNeeded);
  std::string problem;
  const int fd = OpenModuleFile(path, problem);
  if (fd < 0) {
    error = named + ": " + problem;
    return nullptr;
  }
  const std::string loaderPath = LoaderPathOf(fd);
  void* module = dlopen(loaderPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module ? dlsym(module, symbol) : nullptr;
  if (!entry) error = named + ": " + LoaderReason(loaderPath);
  close(fd);
  return entry;
}

// Signals that mean the window's process failed by itself, rather than being
// stopped from outside.
bool IsFault(int signal) {
  for (int fault : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGSYS})
    if (signal == fault) return true;
  return false;
}

// The pipe on which the window's process says that the window has started:
// one byte written once the toolkit runs with the window shown. Both ends
// are closed on exec, so no program the window starts keeps them; the read
// end never blocks, as it is read only after the child has ended.
class StartedPipe {
 public:
  StartedPipe() {
    if (pipe2(m_ends, O_CLOEXEC | O_NONBLOCK) != 0) m_ends[0] = m_ends[1] = -1;
  }
  ~StartedPipe() {
    for (int end : m_ends)
      if (end >= 0) close(end);
  }
  StartedPipe(const StartedPipe&) = delete;
  StartedPipe& operator=(const StartedPipe&) = delete;

  // In the parent after the fork: only the child holds the write end.
  void KeepReadEnd() {
    if (m_ends[1] >= 0) close(m_ends[1]);
    m_ends[1] = -1;
  }
  // In the child, called by the module once the window is shown.
  static void Tell(void* context) {
    const int end = static_cast<StartedPipe*>(context)->m_ends[1];
    if (end < 0) return;
    const char byte = 1;
    while (write(end, &byte, 1) < 0 && errno == EINTR) {
    }
  }
  // Whether the child said so. Without a pipe nothing can be known, and the
  // window counts as started, so that its end is reported as before.
  bool Said() const {
    if (m_ends[0] < 0) return true;
    char byte = 0;
    ssize_t got;
    while ((got = read(m_ends[0], &byte, 1)) < 0 && errno == EINTR) {
    }
    return got == 1;
  }

 private:
  int m_ends[2] = {-1, -1};
};

// How a failed child ended, after `who`: "the window stopped: Aborted",
// "the toolkit ended with status 1 while starting"; "" for a normal exit
// (a status of its own).
std::string FailureOf(int status, const std::string& who, const char* when) {
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return std::string();
    return who + " ended with status " + std::to_string(WEXITSTATUS(status)) +
           when;
  }
  return who + " stopped" + when + ": " + strsignal(WTERMSIG(status));
}

// Runs `call(started)` in a child process and returns its exit status.
// The toolkit ends a process it cannot start (a display that answered the
// probe but refuses the toolkit, a platform plugin that does not load) with
// abort(): that way only the child ends. A child that fails before
// `started` was told returns WINDOW_NOT_STARTED with `error` set to the
// reason; one that ends on a fault later returns -1 with `error` set. A
// child stopped from outside (SIGTERM, SIGINT) ends the program the same
// way. Without a child (fork refused) `call` runs here.
template <typename Call>
int RunInChild(const Call& call, std::string& error) {
  StartedPipe started;
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child < 0) return call(started);
  if (child == 0) {
    // A window must not outlive the program its user started.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(EXIT_FAILURE);
    std::exit(call(started));
  }
  started.KeepReadEnd();
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno == EINTR) continue;
    error = std::string("cannot wait for the window: ") + std::strerror(errno);
    return -1;
  }
  if (WIFSIGNALED(status) && !IsFault(WTERMSIG(status))) {
    signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
  if (!started.Said()) {
    error = FailureOf(status, "the toolkit", " while starting");
    return WINDOW_NOT_STARTED;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  error = FailureOf(status, "the window", "");
  return -1;
}

}  // namespace

int RunWindowModule(const WindowStart& start, std::string& error) {
  void* entry = LoadEntryPoint(TARN_RUN_STARTED_WINDOW, error);
  if (!entry) return -1;
  const auto run = reinterpret_cast<TarnRunStartedWindowFunction>(entry);
  return RunInChild(
      [&](StartedPipe& started) {
        return run(start.includeDir.c_str(), start.category, start.entry,
                   &StartedPipe::Tell, &started);
      },
      error);
}

int ShowWindowProblem(const std::string& message, std::string& error) {
  void* entry = LoadEntryPoint(TARN_SHOW_WINDOW_PROBLEM, error);
  if (!entry) return -1;
  const auto show = reinterpret_cast<TarnShowWindowProblemFunction>(entry);
  const int status = RunInChild(
      [&](StartedPipe&) { return show(message.c_str()); }, error);
  return status == WINDOW_NOT_STARTED ? -1 : status;
}

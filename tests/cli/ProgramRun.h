// Runs the built tarnlib program as a separate process and collects its
// exit status, standard output and standard error, with a chosen
// environment, a chosen kind of standard output and, as root, optionally
// with the rights of the user "nobody".
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
  int status = -1;  // exit status; 128 + the signal for a killed process
  std::string out;
  std::string err;
};

// Where the program's standard output goes.
enum class OutputKind { Pipe, DevFull, Closed, BrokenPipe };

struct RunSetup {
  // Variables to set (value) or remove (null) for the run.
  std::vector<std::pair<std::string, const char*>> environment;
  OutputKind output = OutputKind::Pipe;
  bool unprivileged = false;          // as root: run as "nobody" (65534)
  std::string program = TARNLIB_EXE;  // the executable to run
};

namespace program_run_internal {

// The child's side: descriptors, environment, rights, then the program.
[[noreturn]] inline void StartChild(const std::vector<std::string>& arguments,
                                    const RunSetup& setup, int out, int err) {
  if (setup.output == OutputKind::DevFull) {
    out = open("/dev/full", O_WRONLY);
  }
  dup2(err, 2);
  if (setup.output == OutputKind::Closed) {
    close(1);
  } else {
    dup2(out, 1);
  }
  for (const auto& [name, value] : setup.environment) {
    if (value)
      setenv(name.c_str(), value, 1);
    else
      unsetenv(name.c_str());
  }
  signal(SIGPIPE, SIG_DFL);
  if (setup.unprivileged && geteuid() == 0 &&
      (setgid(65534) != 0 || setuid(65534) != 0))
    _exit(126);
  std::vector<char*> argv{const_cast<char*>(setup.program.c_str())};
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(setup.program.c_str(), argv.data());
  _exit(127);
}

// Reads both pipes to their ends, whichever has data first; false when
// the program stayed silent for a minute without ending them.
inline bool Drain(int outFd, int errFd, std::string& out, std::string& err) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&out, &err};
  int open = (outFd >= 0) + (errFd >= 0);
  while (open > 0 && poll(fds, 2, 60000) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !fds[i].revents) continue;
      char buffer[65536];
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(got));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& left : fds) {
    if (left.fd >= 0) close(left.fd);
  }
  return open == 0;
}

}  // namespace program_run_internal

// Runs tarnlib with `arguments` under `setup`.
inline ProgramRun RunTarnlib(const std::vector<std::string>& arguments,
                             const RunSetup& setup = {}) {
  int outPipe[2], errPipe[2];
  ProgramRun run;
  if (pipe2(outPipe, O_CLOEXEC) != 0) return run;
  if (pipe2(errPipe, O_CLOEXEC) != 0) return run;
  const pid_t child = fork();
  if (child == 0)
    program_run_internal::StartChild(arguments, setup, outPipe[1], errPipe[1]);
  close(outPipe[1]);
  close(errPipe[1]);
  if (setup.output == OutputKind::BrokenPipe) {
    close(outPipe[0]);  // nobody reads: the first write meets a broken pipe
    outPipe[0] = -1;
  }
  if (!program_run_internal::Drain(outPipe[0], errPipe[0], run.out, run.err) &&
      child > 0)
    kill(child, SIGKILL);  // a hung run fails its test instead of hanging it
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

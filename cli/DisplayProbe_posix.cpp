// Finding out whether an X server or a Wayland compositor answers, with one
// connect() to its socket.
#include "cli/DisplayProbe.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <stddef.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "catalogue/ModuleFolder.h"
#include "text/QuotedName.h"

// Qt's own plugin folder, from the Qt the window module is built with; empty
// in a build without the window.
#ifndef TARN_QT_PLUGIN_DIR
#define TARN_QT_PLUGIN_DIR ""
#endif

namespace {

constexpr std::string_view kQtPluginDir = TARN_QT_PLUGIN_DIR;

// A remote X server gets this long to accept the connection.
constexpr int kTcpTimeoutMs = 2000;

// Connects a fresh socket of `family` to `address`, waiting at most
// `timeoutMs` for a connection in progress; true when it was accepted.
bool TryConnect(int family, const sockaddr* address, socklen_t length,
                int timeoutMs) {
  const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  bool connected = connect(fd, address, length) == 0;
  if (!connected && errno == EINPROGRESS) {
    pollfd waiting{fd, POLLOUT, 0};
    int error = 0;
    socklen_t size = sizeof error;
    connected = poll(&waiting, 1, timeoutMs) == 1 &&
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
                error == 0;
  }
  close(fd);
  return connected;
}

// A Unix socket at `path`; `abstract` uses the abstract name space (a
// leading NUL), where X servers on Linux also listen.
bool ConnectUnix(const std::string& path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t offset = abstract ? 1 : 0;
  if (path.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const socklen_t length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                             path.size() + (abstract ? 0 : 1));
  return TryConnect(AF_UNIX, reinterpret_cast<const sockaddr*>(&address),
                    length, kTcpTimeoutMs);
}

bool ConnectTcp(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0)
    return false;
  bool connected = false;
  for (addrinfo* item = found; item && !connected; item = item->ai_next) {
    connected = TryConnect(item->ai_family, item->ai_addr, item->ai_addrlen,
                           kTcpTimeoutMs);
  }
  freeaddrinfo(found);
  return connected;
}

bool XServerAnswers(const char* name) {
  XDisplayAddress address;
  if (!ParseXDisplay(name, address)) return false;
  if (!address.host.empty())
    return ConnectTcp(address.host, 6000 + address.number);
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(address.number);
  return ConnectUnix(path, true) || ConnectUnix(path, false);
}

// Opens the display through libxcb, the library Qt's X platform opens it
// with, so that a server that refuses us (no authorisation) counts as not
// answering. libxcb is looked up only now, never linked: without it the
// window module could not load either, and the socket test stands.
//
// A connection that was accepted stays open until the program ends: an X
// server resets when its last client leaves, and a server we were the first
// client of would otherwise be resetting just when the toolkit connects.
bool XServerAccepts(const char* name) {
  void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!xcb) return true;
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
  auto hasError =
      reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
  auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
  bool accepted = true;
  if (connect && hasError && disconnect) {
    // A refusing server's reason is printed by the library itself; our own
    // one-line note says it instead.
    const int savedError = dup(STDERR_FILENO);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (savedError >= 0 && quiet >= 0) dup2(quiet, STDERR_FILENO);
    void* connection = connect(name, nullptr);
    accepted = connection && hasError(connection) == 0;
    if (connection && !accepted) disconnect(connection);
    if (savedError >= 0 && quiet >= 0) dup2(savedError, STDERR_FILENO);
    if (quiet >= 0) close(quiet);
    if (savedError >= 0) close(savedError);
  }
  if (!accepted) dlclose(xcb);
  return accepted;
}

// WAYLAND_DISPLAY is a socket name in XDG_RUNTIME_DIR, or an absolute path.
bool CompositorAnswers(const char* name) {
  if (name[0] == '/') return ConnectUnix(name, false);
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  return ConnectUnix(std::string(runtime) + "/" + name, false);
}

bool IsSet(const char* value) { return value && *value; }

// The plugin files that can serve `platform`: libq<name>.so, and for
// Wayland also the plugin Qt's Wayland module builds under another name.
std::vector<std::string> PluginFiles(std::string_view platform) {
  std::vector<std::string> files{"libq" + std::string(platform) + ".so"};
  if (platform.rfind("wayland-", 0) == 0) files.push_back("libqwayland.so");
  if (platform == "wayland") files.push_back("libqwayland-generic.so");
  return files;
}

// The folders Qt looks in for platform plugins, in its order.
std::vector<std::string> PluginFolders() {
  std::vector<std::string> folders;
  const auto addList = [&](const char* list, const char* below) {
    std::string_view rest = IsSet(list) ? list : "";
    while (!rest.empty()) {
      const std::string_view item = rest.substr(0, rest.find(':'));
      rest.remove_prefix(std::min(rest.size(), item.size() + 1));
      if (!item.empty()) folders.push_back(std::string(item) + below);
    }
  };
  addList(std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH"), "");
  addList(std::getenv("QT_PLUGIN_PATH"), "/platforms");
  const std::string program = ProgramFolder(RunningProgramPath());
  if (!program.empty()) folders.push_back(program + "/platforms");
  folders.push_back(std::string(kQtPluginDir) + "/platforms");
  return folders;
}

std::string CannotOpen(const char* name) {
  return "cannot open display " + QuotedName(name);
}

}  // namespace

bool PlatformPluginExists(std::string_view platform) {
  if (kQtPluginDir.empty()) return true;
  for (const std::string& folder : PluginFolders()) {
    for (const std::string& file : PluginFiles(platform)) {
      struct stat status;
      const std::string path = folder + "/" + file;
      if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return true;
    }
  }
  return false;
}

bool ParseXDisplay(const char* name, XDisplayAddress& address) {
  if (!name) return false;
  std::string_view text(name);
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return false;
  std::string_view host = text.substr(0, colon);
  const size_t slash = host.find('/');
  std::string_view protocol;
  if (slash != std::string_view::npos) {
    protocol = host.substr(0, slash);
    host = host.substr(slash + 1);
  }
  std::string_view number = text.substr(colon + 1);
  const size_t dot = number.find('.');
  // The screen does not matter, but it must be a number when it is given.
  if (dot != std::string_view::npos) {
    const std::string_view screen = number.substr(dot + 1);
    if (screen.empty() ||
        screen.find_first_not_of("0123456789") != std::string_view::npos)
      return false;
    number = number.substr(0, dot);
  }
  if (number.empty() || number.size() > 5) return false;
  int value = 0;
  for (char c : number) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  address.number = value;
  const bool local = host.empty() || host == "unix" || protocol == "unix";
  // A TCP server listens on port 6000 + number, which must be a port.
  if (!local && value > 65535 - 6000) return false;
  address.host = local ? std::string() : std::string(host);
  return true;
}

DisplayCheck CheckDisplay() {
  // Qt tries the platforms of a ";"-separated list in turn (options follow
  // a name after ":"); offscreen and minimal always start, invisibly.
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  std::string_view list = IsSet(chosen) ? chosen : "xcb;wayland";
  const char* x = std::getenv("DISPLAY");
  const char* compositor = std::getenv("WAYLAND_DISPLAY");
  std::string failed;  // the first display named that did not answer
  DisplayCheck check;
  while (!list.empty()) {
    std::string_view name = list.substr(0, list.find(';'));
    list.remove_prefix(std::min(list.size(), name.size() + 1));
    name = name.substr(0, name.find(':'));
    if (name == "offscreen" || name == "minimal") break;
    if (name.empty() || !PlatformPluginExists(name)) continue;
    const bool isX = name == "xcb";
    const bool isWayland = name.rfind("wayland", 0) == 0;
    if (!isX && !isWayland) {
      check.usable = true;  // a platform of its own, chosen by name
      return check;
    }
    const char* display = isX ? x : compositor;
    if (!IsSet(display)) continue;
    check.usable = isX ? XServerAnswers(display) && XServerAccepts(display)
                       : CompositorAnswers(display);
    if (check.usable) return check;
    if (failed.empty()) failed = display;
  }
  check.note = failed.empty() ? "no display" : CannotOpen(failed.c_str());
  return check;
}

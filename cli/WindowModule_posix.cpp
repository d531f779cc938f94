// Finding and loading the window module, and calling its two entry points.
#include "cli/WindowModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include "catalogue/ModuleFolder.h"
#include "catalogue/WindowEntry.h"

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

// The address of `symbol` in the loaded module; null with `error` set when
// the module or the symbol cannot be loaded. The module stays loaded until
// the process ends.
void* LoadEntryPoint(const char* symbol, std::string& error) {
  const std::string path = ModulePath();
  if (path.empty()) {
    error = "cannot find the program's own folder in /proc/self/exe";
    return nullptr;
  }
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module ? dlsym(module, symbol) : nullptr;
  if (!entry) {
    const char* text = dlerror();
    error = text ? text : "cannot load " + path;
  }
  return entry;
}

}  // namespace

int RunWindowModule(const WindowStart& start, std::string& error) {
  void* entry = LoadEntryPoint(TARN_RUN_WINDOW, error);
  if (!entry) return -1;
  return reinterpret_cast<TarnRunWindowFunction>(entry)(
      start.includeDir.c_str(), start.category, start.entry);
}

int ShowWindowProblem(const std::string& message, std::string& error) {
  void* entry = LoadEntryPoint(TARN_SHOW_WINDOW_PROBLEM, error);
  if (!entry) return -1;
  return reinterpret_cast<TarnShowWindowProblemFunction>(entry)(
      message.c_str());
}

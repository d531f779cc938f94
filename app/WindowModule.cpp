// The entry points of the window module (catalogue/WindowEntry.h), which
// the tarnlib program finds with dlsym.
#include <QCoreApplication>
#include <QTimer>
#include <type_traits>

#include "app/TarnLib.h"
#include "catalogue/WindowEntry.h"

#define TARN_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Whom to tell that the window has started; set only for the run of a
// TarnRunStartedWindow call.
TarnWindowStartedFunction g_started = nullptr;
void* g_startedContext = nullptr;

// Runs when the toolkit's application object has been made: the call waits
// for the event loop, which runs only once the window has been shown.
void TellWhenStarted() {
  if (!g_started) return;
  QTimer::singleShot(0, [] {
    const TarnWindowStartedFunction started = g_started;
    g_started = nullptr;
    if (started) started(g_startedContext);
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(TellWhenStarted)

TARN_MODULE_EXPORT int TarnRunWindow(const char* includeDir, int category,
                                     const char* entry) {
  return theApp.Run(includeDir, category, entry);
}

TARN_MODULE_EXPORT int TarnRunStartedWindow(const char* includeDir,
                                            int category, const char* entry,
                                            TarnWindowStartedFunction started,
                                            void* context) {
  g_started = started;
  g_startedContext = context;
  const int status = theApp.Run(includeDir, category, entry);
  g_started = nullptr;
  return status;
}

TARN_MODULE_EXPORT int TarnShowWindowProblem(const char* message) {
  return theApp.ShowProblem(message);
}

// The definitions keep the signatures the program calls them with.
static_assert(std::is_same_v<decltype(&TarnRunWindow), TarnRunWindowFunction>);
static_assert(std::is_same_v<decltype(&TarnRunStartedWindow),
                             TarnRunStartedWindowFunction>);
static_assert(std::is_same_v<decltype(&TarnShowWindowProblem),
                             TarnShowWindowProblemFunction>);

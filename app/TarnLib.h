// The application object of the window module: starts the toolkit and runs
// the main dialog modally. The command line has already checked the folder
// and the choice, and loads this module only when a window can be shown.
#pragma once

#include <QString>

class CTarnLibApp {
 public:
  // Starts the toolkit, runs the dialog on `includeDir` (operating-system
  // path) from category index `category` and the entry item `entry` (8-bit
  // library text; null for the category's preselection). Returns the exit
  // status once the dialog has closed: 2 when its last scan found the
  // include folder missing, not a folder or unreadable, otherwise 0.
  int Run(const char* includeDir, int category, const char* entry);
  // Starts the toolkit and shows `message` (UTF-8) in an error box, for a
  // window run that cannot start. Returns 0.
  int ShowProblem(const char* message);

 private:
  // Runs the dialog modally; its end code is not examined, `status` receives
  // the run's exit status. Returns false: no further message loop is wanted.
  bool InitInstance(const char* includeDir, int category, const char* entry,
                    int& status);
};

// The one application object of the module.
extern CTarnLibApp theApp;

// The application object: reads the command line and runs the main dialog,
// as a window or, for the listing modes, without showing it.
#pragma once

struct CommandLineOptions;

class CTarnLibApp {
 public:
  // The whole program: returns the process's exit status (0, or 2 for wrong
  // arguments, an unknown category or entry, or a missing include folder in
  // a listing mode).
  int Run(int argc, char** argv);

 private:
  // Runs the dialog modally on `includeDir` with the options' choice; the
  // end code is not examined. `status` becomes 2 when the choice is unknown.
  // Returns false: no further message loop is wanted.
  bool InitInstance(const char* includeDir, const CommandLineOptions& options,
                    int& status);
};

// The one application object of the process.
extern CTarnLibApp theApp;

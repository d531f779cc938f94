// The tarnlib executable: everything is done by the command line's run.
#include "cli/CommandLine.h"

int main(int argc, char** argv) { return RunCommandLine(argc, argv); }

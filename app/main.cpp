// The program's entry point: everything is done by the application object.
#include "app/TarnLib.h"

int main(int argc, char** argv) { return theApp.Run(argc, argv); }

// The texts of --help and --version. The product name and version number
// come from the build (the same values the window's version block shows);
// the help's last line is the system's own.
#include "cli/UsageText.h"

#include "TarnVersion.h"

// The compiler joins the adjacent literals into one, so only a \n ends a printed line. A piece
// without one runs on into the next and needs its trailing space: "with their " and "versions,
// dates and sizes.\n" print as one line.
std::string HelpText() {
  return "Usage: tarnlib [options] [INCLUDE_DIR]\n"
         "       tarnlib --diff [options] OLD NEW\n"
         "Lists the files of the Tarn Library below INCLUDE_DIR with their "
         "versions, dates and sizes.\n"
         "\n"
         "Options:\n"
         "  -h, --help      Displays help on commandline options.\n"
         "  -v, --version   Displays version information.\n"
         "  --list          Print the file list instead of opening the "
         "window.\n"
         "  --entries       Print the entry selector's items.\n"
         "  --diff          Print what changed from the library in OLD to "
         "the one in\n"
         "                  NEW: the rows added, removed, moved, renamed or "
         "changed.\n"
         "  --all           With --diff, print unchanged rows too.\n"
         "  --category <C>  Category: <all>, <root>, crt, api, mfc or lib "
         "(default crt).\n"
         "  --entry <E>     Entry, as the entry selector shows it (default: "
         "the\n"
         "                  preselected one).\n"
         "  --format <F>    Listing format: tsv (default), csv or json.\n"
         "  --strict        Exit with status 4 when a folder or file of the "
         "tree\n"
         "                  could not be read (the listing is still "
         "printed).\n"
         "\n"
         "Arguments:\n"
         "  INCLUDE_DIR     The library's include directory (default: the "
         "sample\n"
         "                  library).\n"
         "  OLD NEW         With --diff: the include directories of two "
         "releases.\n"
         "\n"
         "Exit status: 0 success, 2 wrong arguments or unusable folder, 3 the\n"
         "output could not be written, 4 with --strict: something could not "
         "be read.\n"
         "With --diff, 0 when nothing changed and 1 when something did.\n" +
         std::string(WindowFallbackNote());
}

std::string VersionText() {
  // + groups from the left, so starting with a string makes each later step a string append.
  return std::string("tarnlib (") + TARN_PRODUCT_NAME + ") " + TARN_VERSION +
         "\n";
}

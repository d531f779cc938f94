// Where the bundled sample library lies: installed beside the program,
// next to it in a build, or in the source tree.
#pragma once

#include <QString>

// The sample library's folder; empty when none of the places holds it.
QString FindSampleLibrary();

// AboutDlg.cpp - the library's standard about box.
#include "AboutDlg.h"

// AboutDlg.h - the library's standard about box.
#pragma once

#define VERSION_ABOUTDLG "1.3"

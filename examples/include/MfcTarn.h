// MfcTarn.h - master header of the Tarn Library's dialog and control classes.
// Include it after the framework headers; it pulls in every mfc entry.
#pragma once

#define VERSION_MFCTARN "1.7"

#include "mfc/Dialogs/AboutDlg.h"
#include "mfc/Grid/GridCtrl.h"
#include "mfc/Grid/GridCell.h"

// GridCtrl.cpp - editable grid control.
#include "GridCtrl.h"

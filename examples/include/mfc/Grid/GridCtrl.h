// GridCtrl.h - editable grid control.
#pragma once

#define VERSION_GRIDCTRL "4.12"

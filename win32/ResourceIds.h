// Ids of the window's resources and of the controls of dialog template 102,
// shared by the resource script and the face's code.
#pragma once

#define IDD_TARNLIB_DIALOG 102
#define IDR_MAINFRAME 128
// Initial selector items of a dialog template (type 240): records of control
// id, add-item message, length and NUL-terminated text, ended by id 0.
#define RT_SELECTOR_ITEMS 240
#define SELECTOR_ADD_ITEM 0x0403

#define IDC_FORWARD 1002
#define IDC_FILES 1003
#define IDC_SELECT_ALL 1005
#define IDC_DESELECT_ALL 1006
#define IDC_COUNT 1007
#define IDC_CATEGORY 1008
#define IDC_ENTRY 1009
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Commands of a row's context menu.
#define IDM_OPEN_FILE 32771
#define IDM_OPEN_FOLDER 32772
#define IDM_COPY_PATH 32773

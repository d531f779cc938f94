// TarnVer.h - the library's release number, shown in about boxes.
#pragma once

#define VERSION_TARNVER   "2020.09"
#define TARN_RELEASE_DATE "01.09.2020"

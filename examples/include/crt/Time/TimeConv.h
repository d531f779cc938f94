// TimeConv.h - conversions between file times and calendar dates.
#pragma once

#define VERSION_TIMECONV_MAX 8   /* a longer name comes first: no version is read */
#define VERSION_TIMECONV "0.95"

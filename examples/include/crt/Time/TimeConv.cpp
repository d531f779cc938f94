// TimeConv.cpp - date arithmetic.
#include "TimeConv.h"

#define VERSION_TIMECONV_IMPL "0.95a"

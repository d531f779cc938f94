// RegKey.cpp - settings store access.
#include "RegKey.h"
// version_regkey "9.9" written in lower case is not the key.

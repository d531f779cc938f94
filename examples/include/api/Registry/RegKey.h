// RegKey.h - settings store access.
#pragma once

#define VERSION_REGKEY "1.4"

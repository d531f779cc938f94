// Limits.h: size limits of the library's buffers.
#pragma once

#define VERSION_LIMITS_MAX   4    // longest version text we accept
#define VERSION_LIMITS       "1.0"

#define LIMITS_PATH_MAX      260

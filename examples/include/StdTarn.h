// StdTarn.h - master header of the Tarn Library (run-time and API parts).
// Including this file pulls in every crt and api entry below.
#pragma once

#define VERSION_STDTARN "2.3"

// Run-time helpers
#include "crt\CrtBase.h"
#include "crt\StrUtil\StrUtil.h"
#include "crt\MemPool\MemPool.h"
#include "crt\Time\TimeConv.h"
#include "crt\Containers\Tree\RbTree.h"

// Operating-system wrappers
#include "api\Registry\RegKey.h"
#include "api\Shell\ShellLink.h"
#include "api\Net\Socket.h"

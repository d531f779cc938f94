// MemPool.h - fixed-size block pool for small objects.
#pragma once

// The value follows on the next line.
#define VERSION_MEMPOOL \
        "2.10"

void* PoolAlloc(unsigned size);
void PoolFree(void* block);

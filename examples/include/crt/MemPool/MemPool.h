// MemPool.h - fixed-size block pool for small objects.
#pragma once

// The catalogue reads a value that stands on the line after its name; a
// backslash continuation in front of the line break would hide it.
#define VERSION_MEMPOOL
        "2.10"

void* PoolAlloc(unsigned size);
void PoolFree(void* block);

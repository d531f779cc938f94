/* MemPool.c - the pool itself. No version of its own is declared here. */
#include <stdlib.h>
#include "MemPool.h"

void* PoolAlloc(unsigned size) { return malloc(size); }
void PoolFree(void* block) { free(block); }

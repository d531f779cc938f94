// RbTree.h - red-black tree keyed by text.
#pragma once

#define VERSION_RBTREE "3.0.1"

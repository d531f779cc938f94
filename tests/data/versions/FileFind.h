// FileFind.h: wildcard search over one folder.
#pragma once

#define VERSION_FILEFIND "2.10"

struct FileFindData;
int FileFindFirst(const char* mask, FileFindData* data);

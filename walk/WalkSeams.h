// A test's way into the walk at exact moments: a hook the walk calls each
// time it has read a folder's items, before any of them is handled. A test
// uses it to change the tree just then (replace a listed file, move a
// folder above the walk) and check that the listing copes. Unset (the
// default) it costs one load per folder.
#pragma once

#include <string>

// Called with the folder's operating-system path, on the walking thread.
using FolderListedHook = void (*)(const std::string& folderPath);

// Sets the hook for every later walk; nullptr removes it.
void SetFolderListedHookForTests(FolderListedHook hook);

// Calls the hook, when one is set.
void FolderListed(const std::string& folderPath);

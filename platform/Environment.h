// Expansion of %NAME% environment references inside a text.
//
// Every %NAME% whose NAME is a defined environment variable is replaced by
// its value. Names are case-sensitive, as the environment is on Linux. Any
// other %NAME% stays as written and is reported as not found. A lone % with
// no partner is copied unchanged.
#pragma once

#include <string>

// The text with its defined references replaced; an empty text for a null
// one. *notFound (when given) becomes true when some %NAME% named no
// defined variable, false otherwise.
std::string ExpandEnvironmentText(const char* text, bool* notFound);

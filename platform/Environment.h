// Expansion of %NAME% environment references inside a text.
//
// Every %NAME% whose NAME is a defined environment variable is replaced by
// its value. Names are case-sensitive on Linux, as the environment is there,
// and case-insensitive on Windows, as Windows' own expansion reads them
// ("%Path%" is "%PATH%"). Any other %NAME% stays as written and is reported
// as not found. A lone % with no partner is copied unchanged. On Windows
// names and values are UTF-8 texts; on Linux they are the bytes they are.
#pragma once

#include <optional>
#include <string>

// The text with its defined references replaced; an empty text for a null
// one. *notFound (when given) becomes true when some %NAME% named no
// defined variable, false otherwise.
std::string ExpandEnvironmentText(const char* text, bool* notFound);

// The value of the environment variable `name`, read now; nothing when no
// variable of that name is defined (an empty name never is).
std::optional<std::string> EnvironmentValue(const std::string& name);

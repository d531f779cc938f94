// Environment variables on Linux: getenv, names compared as bytes.
#include "platform/Environment.h"

#include <cstdlib>

std::optional<std::string> EnvironmentValue(const std::string& name) {
  // "A=B" cannot be a name; getenv would find nothing for it anyway.
  if (name.empty() || name.find('=') != std::string::npos) return std::nullopt;
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

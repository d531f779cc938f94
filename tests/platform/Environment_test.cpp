// %NAME% environment expansion: defined, undefined and malformed references.
#include "platform/Environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>

TEST(Environment, ExpandsDefinedNamesAndKeepsOthers) {
  setenv("TARN_ENV_A", "alpha", 1);
  setenv("TARN_ENV_EMPTY", "", 1);
  unsetenv("TARN_ENV_UNSET");
  struct Case {
    const char* text;
    const char* expected;
    bool notFound;
  } cases[] = {
      {"%TARN_ENV_A%", "alpha", false},
      {"x%TARN_ENV_A%y%TARN_ENV_A%z", "xalphayalphaz", false},
      {"%TARN_ENV_EMPTY%", "", false},  // defined but empty still replaces
      {"%TARN_ENV_UNSET%", "%TARN_ENV_UNSET%", true},
      {"%tarn_env_a%", "%tarn_env_a%", true},  // names are case-sensitive
      {"%%", "%%", true},                      // an empty name is no variable
      {"100%", "100%", false},                 // a lone % is plain text
      {"%TARN_ENV_A", "%TARN_ENV_A", false},
      // The closing % of an unknown name may open the next reference.
      {"%TARN_ENV_UNSET%TARN_ENV_A%", "%TARN_ENV_UNSETalpha", true},
      {"", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    bool notFound = !c.notFound;
    EXPECT_EQ(ExpandEnvironmentText(c.text, &notFound), c.expected);
    EXPECT_EQ(notFound, c.notFound);
  }
}

TEST(Environment, NullTextAndNullFlag) {
  EXPECT_EQ(ExpandEnvironmentText(nullptr, nullptr), "");
  EXPECT_EQ(ExpandEnvironmentText("%TARN_ENV_UNSET%", nullptr),
            "%TARN_ENV_UNSET%");
}

TEST(Environment, SeesChangesBetweenCalls) {
  setenv("TARN_ENV_B", "one", 1);
  EXPECT_EQ(ExpandEnvironmentText("%TARN_ENV_B%", nullptr), "one");
  setenv("TARN_ENV_B", "two", 1);
  EXPECT_EQ(ExpandEnvironmentText("%TARN_ENV_B%", nullptr), "two");
}

// Which TZ values are handed to the Windows C run-time: only those it reads
// as they are meant; every other value leaves the system's zone in force.
#include "platform/LocalTime.h"

#include <gtest/gtest.h>

namespace {

TEST(IsRuntimeZoneText, TakesOnlyTheRuntimeForm) {
  const struct {
    const char* zone;
    bool taken;
  } cases[] = {
      {"UTC", true},
      {"GMT", true},
      {"UTC0", true},
      {"EST5EDT", true},
      {"MSK-3", true},
      {"IST-5:30", true},
      {"PST+08:00:00PDT", true},
      {"ABC24", true},
      {"Europe/Berlin", false},   // the run-time: "Eur", 0, daylight "ope"
      {":Europe/Berlin", false},  // POSIX's file form
      {"CET-1CEST,M3.5.0,M10.5.0/3", false},  // rules the run-time ignores
      {"CET", false},  // a bare name would be read as UTC
      {"utc", false},
      {"UTCBST", false},    // daylight without an offset
      {"EST5EDT4", false},  // a daylight offset the run-time ignores
      {"EST5ED", false},
      {"ES5", false},
      {"EST", false},
      {"EST+", false},
      {"EST25", false},
      {"EST123", false},
      {"EST5:60", false},
      {"EST5:", false},
      {"EST5:00:00:00", false},
      {"<+03>-3", false},
      {"", false},
      {nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone == nullptr ? "(unset)" : c.zone);
    EXPECT_EQ(IsRuntimeZoneText(c.zone), c.taken);
  }
}

}  // namespace

// Local calendar fields through the C library's localtime_r.
#include "platform/LocalTime.h"

bool LocalCalendar(int64_t unixSeconds, std::tm& local) {
  const time_t seconds = static_cast<time_t>(unixSeconds);
  return localtime_r(&seconds, &local) != nullptr;
}

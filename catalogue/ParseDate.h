// Reading a date back from a list cell, for the date-sorted columns.
//
// Accepted: day.month.year ("01.04.2020", as the Writed column writes it;
// the day always comes first) and ISO year-month-day ("2020-04-01"), each
// optionally followed by a time of day (hh:mm or hh:mm:ss, after a blank or,
// for ISO, a "T"), with blanks allowed around the whole text. Years run
// from 100 to 9999 and the day must exist in its month.
#pragma once

#include "string/LibString.h"

// The calendar record that ParseDate fills (the library's system-time
// record); month 1-12, day 1-31.
using DateParts = SystemTime;

// Reads `text` as a date or date-time and fills year, month and day (the
// other words become 0); false, with all eight words 0, when the text is
// null, empty or not one of the accepted forms.
bool ParseDate(const char* text, DateParts& parts);

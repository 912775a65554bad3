// The "Date" form of a system's edition date: "YYYY-MM-DD", up to four digits of year and two of
// month and day. Parts are stored as read, with no range check (a month of 13 stays 13); four
// digits cannot pass the signed 16-bit year, so the year needs no check either.
#pragma once

#include "ACAPI/ACAPinc.hpp"

// "%04d-%02u-%02u": year 800, month 3, day 7 reads "0800-03-07".
GS::UniString FormatEditionDate (const API_ClassificationEditionDate& date);

// The creation's lenient reading: the parts the text supplies, from the front, replace those of
// the date ("2024" sets the year alone, "2024-5" the year and month). A part ends at the first
// character that is not a digit, and no sign or blank is taken for one.
void ReadLeadingEditionDateParts (const GS::UniString& text, API_ClassificationEditionDate& date);

// The update's strict reading: all three parts, joined by "-", and nothing else; false (and the
// date unchanged) for any other text.
bool ReadWholeEditionDate (const GS::UniString& text, API_ClassificationEditionDate& date);

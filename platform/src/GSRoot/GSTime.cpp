#include "GSRoot/GSTime.hpp"

#include <cstdio>
#include <ctime>

GS::UniString TIGetTimeString (GSTime time, Int32)
{
	const std::time_t seconds = static_cast<std::time_t> (time);
	std::tm parts {};
	gmtime_r (&seconds, &parts);
	// Room for any year a time_t gives, so the text is never cut.
	char text[80];
	std::snprintf (text, sizeof (text), "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
				   parts.tm_hour, parts.tm_min, parts.tm_sec);
	return GS::UniString (text);
}

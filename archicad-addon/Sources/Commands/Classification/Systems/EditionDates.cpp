/*
 * Converts edition dates between the API record and text. Both readings share one forward scan,
 * which reports how many parts it found and whether it used up the text. The lenient reading
 * stores whatever was found, while the strict one first checks both reports.
 */
#include "Commands/Classification/Systems/EditionDates.hpp"

#include <string>

namespace {

// Up to maxDigits decimal digits at pos; false when there is none there.
bool ReadDatePart (const std::string& text, size_t& pos, size_t maxDigits, unsigned& value)
{
	value = 0;
	size_t count = 0;
	// The digit limit also ends a part: in "20245-01" the year stops at 2024, the separator check
	// then meets the 5, and the scan ends with one part.
	while (count < maxDigits && pos < text.size () && text[pos] >= '0' && text[pos] <= '9') {
		value = value * 10 + unsigned (text[pos] - '0');
		++pos;
		++count;
	}
	return count > 0;
}

bool ReadSeparator (const std::string& text, size_t& pos)
{
	if (pos >= text.size () || text[pos] != '-')
		return false;
	++pos;
	return true;
}

struct DateParts {
	unsigned values[3] = { 0, 0, 0 };
	int      count = 0;		// how many parts were read, from the year on
	bool     wholeText = false;
};

DateParts ReadDateParts (const std::string& text)
{
	static constexpr size_t maxDigits[3] = { 4, 2, 2 };
	DateParts parts;
	size_t pos = 0;
	for (int part = 0; part < 3; ++part) {
		if (part > 0 && !ReadSeparator (text, pos))
			break;
		if (!ReadDatePart (text, pos, maxDigits[part], parts.values[part]))
			break;
		parts.count = part + 1;
	}
	// Reaching the end does not prove a full date: "2024-" leaves pos at 5, the text's size, with
	// only one part read. That is why the strict reading tests count as well.
	parts.wholeText = pos == text.size ();
	return parts;
}

void StoreDateParts (const DateParts& parts, API_ClassificationEditionDate& date)
{
	if (parts.count > 0)
		date.year = static_cast<Int16> (parts.values[0]);
	if (parts.count > 1)
		date.month = static_cast<UInt8> (parts.values[1]);
	if (parts.count > 2)
		date.day = static_cast<UInt8> (parts.values[2]);
}

}

GS::UniString FormatEditionDate (const API_ClassificationEditionDate& date)
{
	return GS::UniString::Printf ("%04d-%02u-%02u", int (date.year), unsigned (date.month), unsigned (date.day));
}

void ReadLeadingEditionDateParts (const GS::UniString& text, API_ClassificationEditionDate& date)
{
	StoreDateParts (ReadDateParts (text.ToUTF8 ()), date);
}

bool ReadWholeEditionDate (const GS::UniString& text, API_ClassificationEditionDate& date)
{
	const DateParts parts = ReadDateParts (text.ToUTF8 ());
	if (parts.count < 3 || !parts.wholeText)
		return false;
	StoreDateParts (parts, date);
	return true;
}

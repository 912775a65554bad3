// A reader of ISO 10303-21 exchange files (the STEP text form that IFC files take), independent of
// any schema: the header's schema names and the DATA sections' instances by id. Internal to
// acplatform.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace acstub::step {

struct Value;

// A run of values that the file holds (an instance's arguments, a list's items): read only, and
// valid as long as the file is.
class Values {
public:
	Values () = default;
	Values (const Value* first, std::uint32_t count) : first (first), count (count) {}

	const Value* begin () const { return first; }
	const Value* end () const;
	size_t       size () const { return count; }
	bool         empty () const { return count == 0; }
	const Value& operator[] (size_t index) const;
	const Value& front () const;
	const Value& at (size_t index) const;

private:
	const Value*  first = nullptr;
	std::uint32_t count = 0;
};

// A value of an instance; its texts and items are held by the file.
struct Value {
	enum Kind : std::uint8_t { Null, Derived, Text, Integer, Real, Ref, Enum, Binary, List, Typed } kind = Null;
	// Text (as UTF-8), Enum, Binary, the type name of Typed; an Integer's or Real's digits as
	// written when they are more than a double keeps (empty otherwise)
	std::string_view text;
	double           number = 0.0;	// Integer and Real
	std::int64_t     ref = 0;
	Values           items;		// List; the one argument of Typed

	bool IsNumber () const { return kind == Integer || kind == Real; }
	// The value, or a Typed value's argument (IFCLENGTHMEASURE(2.5) reads 2.5).
	const Value& Bare () const { return kind == Typed && !items.empty () ? items.front () : *this; }
};

inline const Value* Values::end () const { return first + count; }
inline const Value& Values::operator[] (size_t index) const { return first[index]; }
inline const Value& Values::front () const { return first[0]; }
inline const Value& Values::at (size_t index) const
{
	if (index >= count)
		throw std::out_of_range ("a value past the end of its list");
	return first[index];
}

struct Instance {
	std::int64_t       id = 0;
	// Upper case, as the file spells it; one text for all instances of the type, held by the file,
	// so that comparing types reads no memory of the instance's own.
	const std::string& type;
	Values             args;
};

class File {
public:
	File () = default;
	// The instances refer to the file's type names: a file moves, it is never copied.
	File (File&&) = default;
	File& operator= (File&&) = default;
	File (const File&) = delete;
	File& operator= (const File&) = delete;

	std::vector<std::string> schemas;	// FILE_SCHEMA's names, upper case
	std::vector<Instance>    instances;	// in the file's order

	// The instance of the id; none for an id the file lacks or a complex instance.
	const Instance* Find (std::int64_t id) const
	{
		const std::uint32_t slot = SlotOf (id);
		return slot != None && slot != Complex ? &instances[slot - 1] : nullptr;
	}
	// The instance of the id, which must be one (std::out_of_range otherwise).
	const Instance& At (std::int64_t id) const;
	// Whether the file defines the id, as an instance or a complex one.
	bool Defines (std::int64_t id) const { return SlotOf (id) != None; }
	// Complex instances (several partial types in one) are kept by id only, so a reference to one
	// is no reference to nothing.
	size_t ComplexCount () const { return complexCount; }

	// The parser's: room for about this many instances, and ids filed as they are read (false when
	// the id is taken).
	void Reserve (size_t count);
	bool Add (std::int64_t id, const std::string& type, Values args);
	bool AddComplex (std::int64_t id);
	// The parser's: the file's own copies of values (a list of at most UINT32_MAX) and texts, in
	// blocks that never move.
	Values           Keep (const std::vector<Value>& values);
	std::string_view Keep (std::string_view text);

private:
	static constexpr std::uint32_t None = 0, Complex = UINT32_MAX;
	std::unordered_set<std::string>                 types;	// the type names, each once
	// Values and texts by the block, the last one filling: one allocation for thousands of them,
	// and none to free one by one.
	std::vector<std::unique_ptr<Value[]>>           valueBlocks;
	Value*                                          nextValue = nullptr;
	size_t                                          valuesLeft = 0;
	std::vector<std::unique_ptr<char[]>>            textBlocks;
	char*                                           nextText = nullptr;
	size_t                                          textLeft = 0;
	// By id, the instance's position + 1 (or Complex): writers number their instances from 1 up,
	// so a flat table holds them; the few ids far beyond the file's count go to the map.
	std::vector<std::uint32_t>                      slots;
	std::unordered_map<std::int64_t, std::uint32_t> farSlots;
	size_t                                          flatLimit = 1024;
	size_t                                          complexCount = 0;

	std::uint32_t SlotOf (std::int64_t id) const
	{
		if (id >= 0 && static_cast<std::uint64_t> (id) < slots.size ())
			return slots[static_cast<size_t> (id)];
		if (farSlots.empty () || (id >= 0 && static_cast<std::uint64_t> (id) < flatLimit))
			return None;
		const auto found = farSlots.find (id);
		return found != farSlots.end () ? found->second : None;
	}
	bool Place (std::int64_t id, std::uint32_t slot);
};

// How the number at a place of a STEP text reads.
enum class NumberRead { Read, None, Malformed };

// Reads the number at `at` (sign, digits, point, exponent) and moves `at` past what it spans: the
// double nearest to the digits written, whatever the process's locale; no "inf", "nan" nor hex.
// `real` says whether it has a point or an exponent, `spelled` is its text (without a leading +).
// A real too small for a double reads as zero of its sign; one too large for it is Malformed, as
// is a text that spans no number; None when no number starts there.
NumberRead ReadNumber (std::string_view text, size_t& at, double& number, bool& real, std::string_view& spelled);

// Whether a number's text has more significant digits than every double keeps (15): only then
// does the text say more of the value than the double read from it.
bool HasMoreDigitsThanADouble (std::string_view spelled);

// The number a decimal text spells times 10^shift, rounded once (a length in millimetres read in
// metres straight from its digits); none for a text that is no number or a result past the doubles.
std::optional<double> ShiftedDecimal (std::string_view spelled, int shift);

// Parses the whole text; on a fault answers false with what is wrong and where in `problem`.
// Every reference must name an instance of the file.
bool Parse (std::string_view text, File& file, std::string& problem);

}

// Stored GDL parameters: owning records, their handles as Archicad hands them out, builders, and
// their place in the project file (array items, descriptions, flags, value lists, scripts).
#include "Library/StoredAddParFile.hpp"

#include "Core/FixedText.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cstring>

namespace acstub {

namespace {

// Items of an array parameter a file may leave out, to be filled with zeros or empty texts.
constexpr size_t MaxFilledArrayItems = size_t (1) << 16;

// A size of zero or below gives no items, so a negative value cannot turn into a huge count. The
// factors are widened before multiplying, since the product of two Int32 sizes may not fit an
// Int32.
size_t StoredItemCount (const API_AddParType& par)
{
	if (par.dim1 <= 0 || par.dim2 <= 0)
		return 0;
	return static_cast<size_t> (par.dim1) * static_cast<size_t> (par.dim2);
}

// Zero-terminated UTF-16 texts one after the other, read only as far as the block goes: a last
// text without its zero ends at the block's end.
std::vector<std::u16string> StoredTextsOf (GSConstHandle handle, size_t wanted)
{
	std::vector<std::u16string> texts;
	// The size first: it answers 0 for a handle that is not live, whose block must not be read.
	const size_t units = handle == nullptr ? 0 : static_cast<size_t> (BMGetHandleSize (handle)) / sizeof (char16_t);
	if (units == 0)
		return texts;
	const char16_t* block = reinterpret_cast<const char16_t*> (*handle);
	size_t at = 0;
	// Stops at the wanted number or at the end of the block, so the result may be shorter than
	// wanted. The units a b 0 0 c 0 with three wanted give "ab", an empty text and "c".
	while (texts.size () < wanted && at < units) {
		size_t end = at;
		while (end < units && block[end] != 0)
			++end;
		texts.emplace_back (block + at, block + end);
		at = end + 1;
	}
	return texts;
}

// The reverse of StoredTextsOf: exactly count texts, each with its zero. Missing texts become
// empty and surplus ones are dropped. The new handle belongs to the caller; null means out of
// memory.
GSHandle StoredTextBlock (const std::vector<std::u16string>& texts, size_t count)
{
	// The first pass only measures, because the block is allocated once. {"ab"} with count 2 needs
	// 3 + 1 = 4 units. Both passes must treat missing texts alike, or the second would write past
	// the end.
	size_t units = 0;
	for (size_t i = 0; i < count; ++i)
		units += (i < texts.size () ? texts[i].size () : 0) + 1;
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (units * sizeof (char16_t)), ALLOCATE_CLEAR, 0);
	if (handle == nullptr)
		return nullptr;
	char16_t* block = reinterpret_cast<char16_t*> (*handle);
	for (size_t i = 0; i < count; ++i) {
		if (i < texts.size ())
			block = std::copy (texts[i].begin (), texts[i].end (), block);
		*block++ = 0;
	}
	return handle;
}

// ALLOCATE_CLEAR matters here: when there are fewer values than count, the rest of the block keeps
// its zeros and reads as 0.0.
GSHandle StoredNumberBlock (const std::vector<double>& values, size_t count)
{
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (count * sizeof (double)), ALLOCATE_CLEAR, 0);
	if (handle == nullptr)
		return nullptr;
	std::copy_n (values.begin (), std::min (count, values.size ()), reinterpret_cast<double*> (*handle));
	return handle;
}

// The members of value share their storage, so value.array is a handle only in an array parameter.
// Without the test, the bytes of a number or text would be released as a handle.
void KillStoredParHandles (API_AddParType& par)
{
	BMKillHandle (&par.paramDescriptions);
	if (par.typeMod == API_ParArray)
		BMKillHandle (&par.value.array);
}

// Takes the array by reference so that its size is part of the type. A name that fills the whole
// array without an ending zero is read to the end and no further.
std::u16string StoredFixedName (const GS::uchar_t (&units)[API_UniLibPartNameLen])
{
	return std::u16string (units, std::find (units, units + API_UniLibPartNameLen, GS::uchar_t (0)));
}

std::u16string StoredUnits (const GS::UniString& text)
{
	return text.ToUtf16 ();
}

}

// Makes a deep copy: texts and numbers behind the record's handles go into vectors, and the
// handles stay with their owner. Releasing the source afterwards does not affect this object.
StoredAddPar::StoredAddPar (const API_AddParType& record) : API_AddParType (record)
{
	// The base copy has just taken over the source's pointers. They are cleared so that this
	// object does not point at handles it does not own.
	paramDescriptions = nullptr;
	const size_t count = StoredItemCount (record);
	if (record.typeMod == API_ParArray) {
		value.array = nullptr;
		const GSConstHandle items = reinterpret_cast<GSConstHandle> (record.value.array);
		if (IsTextType ()) {
			arrayTexts = StoredTextsOf (items, count);
		} else if (items != nullptr) {
			// The sizes in the record and the size of the block may disagree, so the smaller one
			// decides. With dim1 x dim2 = 6 and a block of 32 bytes, four numbers are read;
			// StoredNumberBlock fills up the other two on the way out.
			const size_t held = std::min (count, static_cast<size_t> (BMGetHandleSize (items)) / sizeof (double));
			if (held > 0)
				arrayValues.assign (reinterpret_cast<const double*> (*items), reinterpret_cast<const double*> (*items) + held);
		}
	}
	// Read with the same count as the array items, one description for each item. A record whose
	// sizes are zero therefore gets none.
	if (record.paramDescriptions != nullptr)
		itemDescriptions = StoredTextsOf (reinterpret_cast<GSConstHandle> (record.paramDescriptions), count);
}

// Like the other builder methods here, it changes this object and returns it, so that calls can be
// chained after MakeAddPar.
StoredAddPar& StoredAddPar::Described (const GS::UniString& description, const GS::UniString& valueDescriptionText)
{
	model::CopyToFixedText (uDescname, description);
	model::CopyToFixedText (valueDescription, valueDescriptionText);
	return *this;
}

StoredAddPar& StoredAddPar::WithFlags (UInt16 parFlags)
{
	flags = parFlags;
	return *this;
}

StoredAddPar& StoredAddPar::WithIndex (short parIndex)
{
	index = parIndex;
	return *this;
}

// Replaces earlier descriptions instead of adding to them. The number is not compared with the
// array's size here; for arrays StoredParsToHandle fills up or cuts the list.
StoredAddPar& StoredAddPar::WithItemDescriptions (const std::vector<GS::UniString>& descriptions)
{
	itemDescriptions.clear ();
	for (const GS::UniString& text : descriptions)
		itemDescriptions.push_back (StoredUnits (text));
	return *this;
}

StoredAddPar MakeArrayPar (const char* name, API_AddParID type, Int32 rows, Int32 columns, const std::vector<double>& values)
{
	StoredAddPar par = MakeAddPar (name, type, 0.0);
	// The type and both sizes must be set before the resize below, which gets its count from them.
	par.typeMod = API_ParArray;
	par.dim1 = rows;
	par.dim2 = columns;
	// The numbers live in arrayValues. A handle for them is made only when StoredParsToHandle
	// hands the record out.
	par.value.array = nullptr;
	par.arrayValues = values;
	// The sizes decide, not the number of values given: 2 rows by 3 columns with four values get
	// two more zeros, and a seventh value would be dropped.
	par.arrayValues.resize (StoredItemCount (par), 0.0);
	return par;
}

StoredAddPar MakeTextArrayPar (const char* name, Int32 rows, Int32 columns, const std::vector<GS::UniString>& texts)
{
	StoredAddPar par = MakeAddPar (name, APIParT_CString, 0.0);
	par.typeMod = API_ParArray;
	par.dim1 = rows;
	par.dim2 = columns;
	// Clears the whole value and not just the pointer, since the record was first built as a
	// single text parameter.
	std::memset (&par.value, 0, sizeof (par.value));
	for (const GS::UniString& text : texts)
		par.arrayTexts.push_back (StoredUnits (text));
	par.arrayTexts.resize (StoredItemCount (par));
	return par;
}

// Builds the handle form that DisposeAddParHandle releases. The list, the array blocks and the
// descriptions are all new and belong to the caller; nothing in them points back into pars. On
// failure the caller gets a null handle and has nothing to release.
GSErrCode StoredParsToHandle (const StoredAddPars& pars, API_AddParType*** handle)
{
	*handle = nullptr;
	GSHandle list = BMAllocateHandle (static_cast<GSSize> (pars.size () * sizeof (API_AddParType)), ALLOCATE_CLEAR, 0);
	if (list == nullptr)
		return APIERR_MEMFULL;
	API_AddParType* records = reinterpret_cast<API_AddParType*> (*list);
	*handle = reinterpret_cast<API_AddParType**> (list);
	for (size_t i = 0; i < pars.size (); ++i) {
		const StoredAddPar& par = pars[i];
		// Copies only the API record. The vectors of StoredAddPar have no place in it and follow
		// below as blocks of their own.
		records[i] = static_cast<const API_AddParType&> (par);
		records[i].paramDescriptions = nullptr;
		const size_t count = StoredItemCount (par);
		bool allocated = true;
		if (par.IsArray ()) {
			records[i].value.array = par.IsTextType () ? StoredTextBlock (par.arrayTexts, count) : StoredNumberBlock (par.arrayValues, count);
			allocated = records[i].value.array != nullptr;
		}
		if (allocated && !par.itemDescriptions.empty ()) {
			// Descriptions of an array are brought to one for each item, since readers count them
			// by the array's size. For other parameters the list is written as long as it is.
			records[i].paramDescriptions = StoredTextBlock (par.itemDescriptions, par.IsArray () ? count : par.itemDescriptions.size ());
			allocated = records[i].paramDescriptions != nullptr;
		}
		if (!allocated) {
			// Only the records up to this one hold handles; the rest are still zero.
			DisposeAddParHandle (handle);
			return APIERR_MEMFULL;
		}
	}
	return NoError;
}

// The number of records comes from the size of the handle, so no count has to be passed. A null
// handle gives an empty list, and the handle itself still belongs to the caller.
StoredAddPars StoredParsFromHandle (API_AddParType** const handle)
{
	StoredAddPars pars;
	const size_t count = handle == nullptr ? 0 : static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle))) / sizeof (API_AddParType);
	pars.reserve (count);
	for (size_t i = 0; i < count; ++i)
		pars.emplace_back ((*handle)[i]);
	return pars;
}

void DisposeAddParHandle (API_AddParType*** handle)
{
	if (handle == nullptr || *handle == nullptr)
		return;
	GSHandle list = reinterpret_cast<GSHandle> (*handle);
	const size_t count = static_cast<size_t> (BMGetHandleSize (list)) / sizeof (API_AddParType);
	// The inner handles must go first: once the list is released, nothing points to them any more.
	for (size_t i = 0; i < count; ++i)
		KillStoredParHandles (reinterpret_cast<API_AddParType*> (*list)[i]);
	BMKillHandle (&list);
	*handle = nullptr;
}

// flags stays 0 here, which marks a single value. ValueListRange and ValueListStep start from this
// entry for its description and then set their own flags.
API_VLNumType ValueListSingle (double value, const GS::UniString& description)
{
	API_VLNumType entry {};
	entry.value = value;
	model::CopyToFixedText (entry.description, description);
	return entry;
}

// Both ends belong to the range, as the two Equal flags say: limits of 0.5 and 2.0 allow 0.5 and
// 2.0 themselves. The order of the limits is not checked.
API_VLNumType ValueListRange (double lower, double upper, const GS::UniString& description)
{
	API_VLNumType entry = ValueListSingle (0.0, description);
	entry.flags = API_VLNumFlag_LowerEqual | API_VLNumFlag_UpperEqual;
	entry.lowerLimit = lower;
	entry.upperLimit = upper;
	return entry;
}

// The steps start at begin, so 0.5 with a step of 0.25 allows 0.5, 0.75, 1.0 and so on. No limit
// flags are set, and both limits stay zero.
API_VLNumType ValueListStep (double begin, double step, const GS::UniString& description)
{
	API_VLNumType entry = ValueListSingle (0.0, description);
	entry.flags = API_VLNumFlag_Step;
	entry.stepBeg = begin;
	entry.stepVal = step;
	return entry;
}

// Parameters go to the end of the part's list, without a check for names it already has. The index
// counts from 1, so 1 is parts[0]; an index outside the list gives false and changes nothing.
bool AddLibraryPartParameters (Int32 libInd, const StoredAddPars& params)
{
	model::Session& session = model::TheSession ();
	// Held until the return, because parts refers straight into the shared session. The same holds
	// for the three functions below.
	model::Lock lock (session.mutex);
	auto& parts = session.project.libraryParts;
	if (libInd < 1 || static_cast<size_t> (libInd) > parts.size ())
		return false;
	auto& own = parts[static_cast<size_t> (libInd) - 1].params;
	own.insert (own.end (), params.begin (), params.end ());
	return true;
}

// Compares the whole document name, including upper and lower case, and the first match wins. 0
// means not found and cannot be mistaken for a part, since indexes start at 1.
Int32 FindLibraryPartIndex (const GS::UniString& name)
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	for (const model::LibraryPartData& part : session.project.libraryParts)
		if (StoredFixedName (part.part.docu_UName) == name.ToUtf16 ())
			return part.part.index;
	return 0;
}

// A second call with the same name replaces the earlier list. The name is not compared with the
// part's parameters, so a list may be set before its parameter is added.
bool SetParameterValueList (Int32 libInd, const std::string& name, const ParameterValueList& values)
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	auto& parts = session.project.libraryParts;
	if (libInd < 1 || static_cast<size_t> (libInd) > parts.size ())
		return false;
	parts[static_cast<size_t> (libInd) - 1].valueLists[name] = values;
	return true;
}

// Only stores the rule; nothing is computed here. Rules keep the order of the calls, and a second
// rule for the same target is added beside the first.
bool AddDerivedParameter (Int32 libInd, const std::string& target, const std::string& factor1, const std::string& factor2)
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	auto& parts = session.project.libraryParts;
	if (libInd < 1 || static_cast<size_t> (libInd) > parts.size ())
		return false;
	parts[static_cast<size_t> (libInd) - 1].derived.push_back ({ target, factor1, factor2 });
	return true;
}

}

namespace acstub::model {

namespace {

// Texts are UTF-16 in memory and UTF-8 in JSON. StoredTextsFromJson turns them back.
Json StoredTextsToJson (const std::vector<std::u16string>& texts)
{
	Json list = Json::array ();
	for (const std::u16string& text : texts)
		list.push_back (GS::UniString (text).ToUTF8 ());
	return list;
}

std::vector<std::u16string> StoredTextsFromJson (const Json& json, const std::string& where)
{
	if (!json.is_array ())
		throw std::runtime_error (where + ": expected a list of texts");
	std::vector<std::u16string> texts;
	// The item's number goes into the place, so an error names the exact text, such as
	// "arrayValues[2]" after the parameter's own place.
	for (size_t i = 0; i < json.size (); ++i)
		texts.push_back (GS::UniString (ReadText (json[i], where + "[" + std::to_string (i) + "]")).ToUtf16 ());
	return texts;
}

// Like StoredFixedName, but for a field of any capacity. A field that is full has no ending zero,
// and the search then stops at capacity.
std::u16string StoredFixedUnits (const GS::uchar_t* units, size_t capacity)
{
	return std::u16string (units, std::find (units, units + capacity, GS::uchar_t (0)));
}

}

void AddParExtrasToJson (const StoredAddPar& par, Json& json)
{
	if (par.valueDescription[0] != 0)
		json["valueDescription"] = Units (par.valueDescription, API_UniLongNameLen);
	if (par.typeMod != 0)
		json["typeMod"] = par.typeMod;
	if (par.flags != 0)
		json["flags"] = par.flags;
	// The sizes are written for arrays only, and AddParExtrasFromJson needs them to know how many
	// items to expect.
	if (par.IsArray ()) {
		json["dim1"] = par.dim1;
		json["dim2"] = par.dim2;
		if (par.IsTextType ())
			json["arrayValues"] = StoredTextsToJson (par.arrayTexts);
		else
			json["arrayValues"] = par.arrayValues;
	}
	if (!par.itemDescriptions.empty ())
		json["itemDescriptions"] = StoredTextsToJson (par.itemDescriptions);
}

// A key that is missing leaves the field of par as it was, so par must come in with its defaults.
// Type and sizes are read before the items because IsArray and the item count depend on them.
void AddParExtrasFromJson (const Json& json, const std::string& where, StoredAddPar& par)
{
	if (json.contains ("valueDescription"))
		CopyToFixedText (par.valueDescription, GS::UniString (ReadText (json["valueDescription"], where + ".valueDescription")));
	if (json.contains ("typeMod"))
		par.typeMod = ReadIntegerValue<Int32> (json["typeMod"], where + ".typeMod");
	if (json.contains ("flags"))
	{
		// Read as Int32 first, so that -1 or 65536 can be refused. Narrowed at once, they would
		// become 65535 and 0.
		const Int32 flags = ReadIntegerValue<Int32> (json["flags"], where + ".flags");
		if (flags < 0 || flags > 0xFFFF)
			throw std::runtime_error (where + ".flags: expected 16 flag bits");
		par.flags = static_cast<UInt16> (flags);
	}
	if (json.contains ("dim1"))
		par.dim1 = ReadIntegerValue<Int32> (json["dim1"], where + ".dim1");
	if (json.contains ("dim2"))
		par.dim2 = ReadIntegerValue<Int32> (json["dim2"], where + ".dim2");
	if (par.IsArray ()) {
		// An array record must not carry leftovers of a single value, which would later look like
		// a handle in value.array.
		std::memset (&par.value, 0, sizeof (par.value));
		const size_t count = StoredItemCount (par);
		// Files are written with every item of an array, older ones sometimes with fewer: those are
		// filled up, but only so far. The sizes alone must not make the reader allocate what the
		// file does not hold.
		const size_t given = json.contains ("arrayValues") && json["arrayValues"].is_array () ? json["arrayValues"].size () : 0;
		// The first comparison must come before the subtraction, which would wrap around to a huge
		// number for unsigned sizes. 300 x 300 with 10 items given lacks 89990 and is refused; 200
		// x 300 with none lacks 60000 and is filled up.
		if (count > given && count - given > MaxFilledArrayItems)
			throw std::runtime_error (where + ": dim1 x dim2 is " + std::to_string (count) + " items where the file holds " + std::to_string (given));
		if (par.IsTextType ()) {
			par.arrayTexts = json.contains ("arrayValues") ? StoredTextsFromJson (json["arrayValues"], where + ".arrayValues") : std::vector<std::u16string> {};
			// Brings the list to the size the record states, in both directions: missing texts
			// become empty and surplus ones are cut off.
			par.arrayTexts.resize (count);
		} else {
			par.arrayValues.clear ();
			if (json.contains ("arrayValues")) {
				const Json& values = json["arrayValues"];
				if (!values.is_array ())
					throw std::runtime_error (where + ".arrayValues: expected a list of numbers");
				for (size_t i = 0; i < values.size (); ++i)
					par.arrayValues.push_back (ReadNumber (values[i], where + ".arrayValues"));
			}
			// The same rule as for texts, with 0.0 for what is missing.
			par.arrayValues.resize (count, 0.0);
		}
	}
	if (json.contains ("itemDescriptions"))
		par.itemDescriptions = StoredTextsFromJson (json["itemDescriptions"], where + ".itemDescriptions");
}

// Both keys are left out when the part has nothing for them, so BehaviourJson gets no keys from
// here for a plain part.
void PartScriptToJson (const LibraryPartData& data, Json& json)
{
	if (!data.valueLists.empty ()) {
		Json lists = Json::object ();
		for (const auto& [name, values] : data.valueLists) {
			// The two flags are written even at their defaults, while texts and numbers appear
			// only when they are not empty.
			Json list = { { "locked", values.locked }, { "canCustom", values.canCustom } };
			if (!values.texts.empty ())
				list["texts"] = StoredTextsToJson (values.texts);
			if (!values.numbers.empty ()) {
				Json numbers = Json::array ();
				for (const API_VLNumType& entry : values.numbers)
					numbers.push_back ({ { "flags", entry.flags }, { "value", entry.value }, { "lowerLimit", entry.lowerLimit },
										 { "upperLimit", entry.upperLimit }, { "stepBeg", entry.stepBeg }, { "stepVal", entry.stepVal },
										 { "description", Units (entry.description, API_UniLongNameLen) } });
				list["numbers"] = std::move (numbers);
			}
			lists[name] = std::move (list);
		}
		json["valueLists"] = std::move (lists);
	}
	if (!data.derived.empty ()) {
		Json derived = Json::array ();
		for (const DerivedParameter& rule : data.derived)
			derived.push_back ({ { "target", rule.target }, { "factor1", rule.factor1 }, { "factor2", rule.factor2 } });
		json["derivedParameters"] = std::move (derived);
	}
}

// Value lists replace those of the same name in data, while derived rules are added to the ones
// already there. Reading twice into the same part would double the rules.
void PartScriptFromJson (const Json& json, const std::string& where, LibraryPartData& data)
{
	if (json.contains ("valueLists")) {
		const Json& lists = json["valueLists"];
		if (!lists.is_object ())
			throw std::runtime_error (where + ".valueLists: expected an object");
		for (const auto& [name, list] : lists.items ()) {
			const std::string place = where + ".valueLists." + name;
			ParameterValueList values;
			// A file that leaves out the flags gets an unlocked list that also allows custom
			// values.
			values.locked = list.value ("locked", false);
			values.canCustom = list.value ("canCustom", true);
			if (list.contains ("texts"))
				values.texts = StoredTextsFromJson (list["texts"], place + ".texts");
			ForEachListed (list, "numbers", [&] (const Json& entry, const std::string& at) {
				// The entry starts as all zeros, so a missing description stays empty. The limit
				// and step fields are read whatever the flags say, just as PartScriptToJson writes
				// them.
				API_VLNumType number {};
				number.flags = ReadIntegerValue<Int32> (Member (entry, "flags", place + "." + at), place + "." + at + ".flags");
				number.value = ReadNumber (Member (entry, "value", place), place + "." + at + ".value");
				number.lowerLimit = ReadNumber (Member (entry, "lowerLimit", place), place + "." + at + ".lowerLimit");
				number.upperLimit = ReadNumber (Member (entry, "upperLimit", place), place + "." + at + ".upperLimit");
				number.stepBeg = ReadNumber (Member (entry, "stepBeg", place), place + "." + at + ".stepBeg");
				number.stepVal = ReadNumber (Member (entry, "stepVal", place), place + "." + at + ".stepVal");
				if (entry.contains ("description"))
					CopyToFixedText (number.description, GS::UniString (ReadText (entry["description"], place + "." + at + ".description")));
				values.numbers.push_back (number);
			});
			// Stored only after the whole list has been read, so a list with an error in it does
			// not get into data.
			data.valueLists[name] = std::move (values);
		}
	}
	ForEachListed (json, "derivedParameters", [&] (const Json& rule, const std::string& at) {
		const std::string place = where + "." + at;
		data.derived.push_back ({ ReadText (Member (rule, "target", place), place + ".target"), ReadText (Member (rule, "factor1", place), place + ".factor1"),
								  ReadText (Member (rule, "factor2", place), place + ".factor2") });
	});
}

// Meant for a single text parameter, and the type is not checked here. In a number or an array the
// same storage holds something else, so callers must test that first. For arrays the texts are in
// arrayTexts.
std::u16string StoredParText (const StoredAddPar& par)
{
	return StoredFixedUnits (par.value.uStr, API_UniLongNameLen);
}

}

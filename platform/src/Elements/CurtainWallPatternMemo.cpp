// A curtain wall's pattern unit in the memo, the project file and the tool defaults.
#include "Elements/CurtainWallPatternMemo.hpp"

#include "Core/FixedText.hpp"
#include "Elements/CurtainWallBuild.hpp"

#include "GSRoot/MemoryHandles.hpp"

#include <cstring>

namespace acstub::model {

namespace {

// Moves a curtain wall's pattern parts between the project's own lists, the raw memory blocks of a
// caller's memo and the JSON of the project file. Giving allocates blocks and copies lists into
// them, taking copies blocks back into lists, and disposing frees the blocks; the first two follow
// the memo mask, while disposing does not. All three share the block helpers, and an absent part
// is kept apart from an empty one on each route. The JSON writers and readers form pairs that must
// agree on key names and on the order inside a cell. The fresh tool default at the end fills the
// same parts with a small working unit.
template <typename T>
T* CWPatternBlock (const std::vector<T>& entries)
{
	// An empty list still asks for a block, of zero bytes, because callers take a null result as a
	// failed allocation and TakeCWPattern takes null sizes as no pattern at all.
	GSPtr ptr = BMAllocatePtr (static_cast<GSSize> (entries.size () * sizeof (T)), ALLOCATE_CLEAR, 0);
	if (ptr != nullptr && !entries.empty ())
		std::memcpy (ptr, entries.data (), entries.size () * sizeof (T));
	return reinterpret_cast<T*> (ptr);
}

// The entries of a block, at most limit of them: a count beside the block never reads past it.
template <typename T>
std::vector<T> CWPatternEntries (const T* ptr, size_t limit = SIZE_MAX)
{
	if (ptr == nullptr)
		return {};
	// The length comes from the block's own byte size, and the division drops a partial last
	// entry: 20 bytes of 8-byte doubles hold 2 entries.
	const size_t held = static_cast<size_t> (BMGetPtrSize (reinterpret_cast<GSConstPtr> (ptr))) / sizeof (T);
	std::vector<T> entries (std::min (held, limit));
	if (!entries.empty ())
		std::memcpy (entries.data (), ptr, entries.size () * sizeof (T));
	return entries;
}

template <typename T>
void CWPatternKill (T*& ptr)
{
	// BMKillPtr works on this local copy, so the caller's pointer has to be cleared separately or
	// it would go on pointing at freed memory.
	GSPtr block = reinterpret_cast<GSPtr> (ptr);
	BMKillPtr (&block);
	ptr = nullptr;
}

// Overwrites the record without freeing it, so it must not hold live blocks on entry. Having no
// pattern counts as success and leaves the record zeroed. On false one of the two blocks may
// already sit in the record, where DisposeCWPattern can reach it.
bool GiveCWPattern (const MemoPart<CurtainWallPatternData>& data, API_CWSegmentPatternData& pattern)
{
	pattern = {};
	if (!data.has_value ())
		return true;
	pattern.logic = data->logic;
	pattern.origin = data->origin;
	pattern.repeatUnits = data->repeatUnits;
	pattern.lastSizeIndex = data->lastSizeIndex;
	pattern.sizes = CWPatternBlock (data->sizes);
	pattern.flexibleIndices = CWPatternBlock (data->flexibleIndices);
	pattern.nSizes = static_cast<UInt32> (data->sizes.size ());
	pattern.nFlexibleIndices = static_cast<UInt32> (data->flexibleIndices.size ());
	return pattern.sizes != nullptr && pattern.flexibleIndices != nullptr;
}

std::optional<CurtainWallPatternData> TakeCWPattern (const API_CWSegmentPatternData& pattern)
{
	// The sizes pointer alone decides whether there is a pattern, which mirrors the zeroed record
	// that GiveCWPattern leaves for an absent one.
	if (pattern.sizes == nullptr)
		return std::nullopt;
	CurtainWallPatternData data;
	data.logic = pattern.logic;
	data.origin = pattern.origin;
	data.repeatUnits = pattern.repeatUnits;
	data.lastSizeIndex = pattern.lastSizeIndex;
	// The smaller of count and block wins: with a block of 2 sizes, an nSizes of 5 yields 2
	// entries and an nSizes of 1 yields 1.
	data.sizes = CWPatternEntries (pattern.sizes, pattern.nSizes);
	data.flexibleIndices = CWPatternEntries (pattern.flexibleIndices, pattern.nFlexibleIndices);
	return data;
}

void DisposeCWPattern (API_CWSegmentPatternData& pattern)
{
	CWPatternKill (pattern.sizes);
	CWPatternKill (pattern.flexibleIndices);
	// Resets the counts as well, so they no longer describe blocks that are gone.
	pattern = {};
}

// A null pointer clears the part, while a block of zero bytes gives a part that is present but
// empty. No count is passed, so the block size alone sets the length.
template <typename T>
void TakeCWList (const T* ptr, MemoPart<std::vector<T>>& part)
{
	if (ptr == nullptr)
		part.reset ();
	else
		part = CWPatternEntries (ptr);
}

// ---- the project file ----------------------------------------------------------------------

Json CWPatternToJson (const CurtainWallPatternData& pattern)
{
	return { { "logic", pattern.logic }, { "origin", pattern.origin }, { "sizes", pattern.sizes }, { "flexibleIndices", pattern.flexibleIndices },
			 { "repeatUnits", pattern.repeatUnits }, { "lastSizeIndex", pattern.lastSizeIndex } };
}

// The path in where grows with each key, so "memo" becomes "memo.logic" for the first value.
// Flexible indices are not compared with the number of sizes here; SettleNewCurtainWall does that
// when the wall is created.
CurtainWallPatternData CWPatternFromJson (const Json& json, const std::string& where)
{
	CurtainWallPatternData pattern;
	pattern.logic = ReadIntegerValue<Int32> (Member (json, "logic", where), where + ".logic");
	pattern.origin = ReadIntegerValue<Int32> (Member (json, "origin", where), where + ".origin");
	pattern.repeatUnits = ReadIntegerValue<Int32> (Member (json, "repeatUnits", where), where + ".repeatUnits");
	pattern.lastSizeIndex = ReadIntegerValue<Int32> (Member (json, "lastSizeIndex", where), where + ".lastSizeIndex");
	ForEachListed (json, "sizes", [&] (const Json& item, const std::string& place) { pattern.sizes.push_back (ReadNumber (item, where + "." + place)); });
	ForEachListed (json, "flexibleIndices", [&] (const Json& item, const std::string& place) {
		pattern.flexibleIndices.push_back (ReadIntegerValue<UInt32> (item, where + "." + place));
	});
	return pattern;
}

// A cell is a bare list without keys, so the position of each number is its only meaning in the
// file. Changing the order here without CWCellFromJson would mix up the classes of saved walls.
Json CWCellToJson (const API_CWSegmentPatternCellData& cell)
{
	return Json::array ({ cell.crossingFrameType, cell.panelClass, cell.rightPanelClass, cell.leftFrameClass, cell.bottomFrameClass,
						  cell.crossingFrameClass });
}

API_CWSegmentPatternCellData CWCellFromJson (const Json& json, const std::string& where)
{
	// The size is tested before any indexing, so a list of five or seven numbers is refused as a
	// whole.
	if (!json.is_array () || json.size () != 6)
		throw std::runtime_error (where + ": expected six class numbers");
	Int32 fields[6];
	for (size_t i = 0; i < 6; ++i)
		fields[i] = ReadIntegerValue<Int32> (json[i], where);
	// Fills the struct by declaration order, which therefore has to match the order CWCellToJson
	// writes by name.
	return { fields[0], fields[1], fields[2], fields[3], fields[4], fields[5] };
}

std::string CWClassName (const GS::uchar_t (&name)[API_UniLongNameLen])
{
	return Units (name, API_UniLongNameLen);
}

}

// Either pattern bit brings both segment patterns, but the cells need APIMemoMask_CWallPatterns
// itself. The first failed allocation ends the work and leaves earlier blocks in the memo for
// DisposeCurtainWallPatternParts.
bool GiveCurtainWallPatternParts (const ElementMemoData& data, API_ElementMemo& memo, UInt64 mask)
{
	if ((mask & (APIMemoMask_CWallPatterns | APIMemoMask_CWallSegPatterns)) != 0) {
		if (!GiveCWPattern (data.cWallSegPrimaryPattern, memo.cWallSegPrimaryPattern) ||
			!GiveCWPattern (data.cWallSegSecondaryPattern, memo.cWallSegSecondaryPattern))
			return false;
	}
	if ((mask & APIMemoMask_CWallPatterns) != 0) {
		// The block is stored in the memo before it is tested. An absent list stops at the first
		// condition, so it is no failure and leaves the memo's pointer as it was.
		if (data.cWallSegPatternCells.has_value () && (memo.cWallSegPatternCells = CWPatternBlock (*data.cWallSegPatternCells)) == nullptr)
			return false;
	}
	if ((mask & APIMemoMask_CWallClasses) != 0) {
		if (data.cWallPanelClasses.has_value () && (memo.cWallPanelClasses = CWPatternBlock (*data.cWallPanelClasses)) == nullptr)
			return false;
		if (data.cWallFrameClasses.has_value () && (memo.cWallFrameClasses = CWPatternBlock (*data.cWallFrameClasses)) == nullptr)
			return false;
	}
	return true;
}

// Parts outside the mask keep what data already held; a part inside it that is null in the memo is
// cleared.
void TakeCurtainWallPatternParts (const API_ElementMemo& memo, UInt64 mask, ElementMemoData& data)
{
	if ((mask & (APIMemoMask_CWallPatterns | APIMemoMask_CWallSegPatterns)) != 0) {
		data.cWallSegPrimaryPattern = TakeCWPattern (memo.cWallSegPrimaryPattern);
		data.cWallSegSecondaryPattern = TakeCWPattern (memo.cWallSegSecondaryPattern);
	}
	if ((mask & APIMemoMask_CWallPatterns) != 0)
		TakeCWList (memo.cWallSegPatternCells, data.cWallSegPatternCells);
	if ((mask & APIMemoMask_CWallClasses) != 0) {
		TakeCWList (memo.cWallPanelClasses, data.cWallPanelClasses);
		TakeCWList (memo.cWallFrameClasses, data.cWallFrameClasses);
	}
}

void DisposeCurtainWallPatternParts (API_ElementMemo& memo)
{
	DisposeCWPattern (memo.cWallSegPrimaryPattern);
	DisposeCWPattern (memo.cWallSegSecondaryPattern);
	CWPatternKill (memo.cWallSegPatternCells);
	CWPatternKill (memo.cWallPanelClasses);
	CWPatternKill (memo.cWallFrameClasses);
}

// An absent part writes no key, so reading the file back leaves it absent too.
void CurtainWallPatternPartsToJson (const ElementMemoData& memo, Json& json)
{
	if (memo.cWallSegPrimaryPattern.has_value ())
		json["cWallSegPrimaryPattern"] = CWPatternToJson (*memo.cWallSegPrimaryPattern);
	if (memo.cWallSegSecondaryPattern.has_value ())
		json["cWallSegSecondaryPattern"] = CWPatternToJson (*memo.cWallSegSecondaryPattern);
	if (memo.cWallSegPatternCells.has_value ()) {
		// Starts as an array so that a present but empty list is written as [], which the reader
		// accepts as a list.
		Json cells = Json::array ();
		for (const API_CWSegmentPatternCellData& cell : *memo.cWallSegPatternCells)
			cells.push_back (CWCellToJson (cell));
		json["cWallSegPatternCells"] = std::move (cells);
	}
	if (memo.cWallPanelClasses.has_value ()) {
		Json classes = Json::array ();
		for (const API_CWPanelClassData& panel : *memo.cWallPanelClasses)
			classes.push_back ({ { "className", CWClassName (panel.className) }, { "thickness", panel.thickness } });
		json["cWallPanelClasses"] = std::move (classes);
	}
	if (memo.cWallFrameClasses.has_value ()) {
		Json classes = Json::array ();
		for (const API_CWFrameClassData& frame : *memo.cWallFrameClasses)
			classes.push_back ({ { "className", CWClassName (frame.className) }, { "width", frame.width }, { "depth", frame.depth } });
		json["cWallFrameClasses"] = std::move (classes);
	}
}

// An unknown name gives false and leaves the memo untouched, while a known name with unfit content
// throws.
bool CurtainWallPatternPartFromJson (const std::string& name, const Json& json, ElementMemoData& memo, const std::string& where)
{
	const auto listOf = [&] (auto& part, auto&& read) {
		if (!json.is_array ())
			throw std::runtime_error (where + ": expected a list");
		// The part is created before the loop, so an empty JSON list still yields a present, empty
		// part.
		auto& entries = part.emplace ();
		for (size_t i = 0; i < json.size (); ++i)
			entries.push_back (read (json[i], where + "[" + std::to_string (i) + "]"));
	};
	if (name == "cWallSegPrimaryPattern")
		memo.cWallSegPrimaryPattern = CWPatternFromJson (json, where);
	else if (name == "cWallSegSecondaryPattern")
		memo.cWallSegSecondaryPattern = CWPatternFromJson (json, where);
	else if (name == "cWallSegPatternCells")
		listOf (memo.cWallSegPatternCells, CWCellFromJson);
	else if (name == "cWallPanelClasses")
		listOf (memo.cWallPanelClasses, [] (const Json& item, const std::string& place) {
			API_CWPanelClassData panel {};
			CopyToFixedText (panel.className, GS::UniString (ReadText (Member (item, "className", place), place + ".className")));
			panel.thickness = ReadNumber (Member (item, "thickness", place), place + ".thickness");
			return panel;
		});
	else if (name == "cWallFrameClasses")
		listOf (memo.cWallFrameClasses, [] (const Json& item, const std::string& place) {
			API_CWFrameClassData frame {};
			CopyToFixedText (frame.className, GS::UniString (ReadText (Member (item, "className", place), place + ".className")));
			frame.width = ReadNumber (Member (item, "width", place), place + ".width");
			frame.depth = ReadNumber (Member (item, "depth", place), place + ".depth");
			return frame;
		});
	else
		return false;
	return true;
}

void FreshCurtainWallDefault (API_Element& element, ElementMemoData& memo)
{
	element.curtainWall.height = 3.0;
	// Each flexible index must be below the number of sizes, or IsSoundCWPattern rejects the wall:
	// 0 and 1 fit the two columns here, and 0 fits the single row below.
	memo.cWallSegPrimaryPattern = CurtainWallPatternData { 1, 0, { 1.5, 0.75 }, { 0, 1 }, 1, 1 };
	memo.cWallSegSecondaryPattern = CurtainWallPatternData { 1, 0, { 3.0 }, { 0 }, 1, 0 };
	// Glass in the wide column, an opaque panel in the narrow one, mullions between them.
	memo.cWallSegPatternCells = std::vector<API_CWSegmentPatternCellData> { { 0, 1, 1, 4, 4, 4 }, { 0, 2, 2, 4, 4, 4 } };
	API_CWPanelClassData glass {}, opaque {};
	CopyToFixedText (glass.className, "Glass");
	glass.thickness = DefaultCWGlassThickness;
	CopyToFixedText (opaque.className, "Opaque");
	opaque.thickness = 0.05;
	// The order matters, because the cells above refer to panel classes by number, 1 for glass and
	// 2 for opaque.
	memo.cWallPanelClasses = std::vector<API_CWPanelClassData> { glass, opaque };
	API_CWFrameClassData mullion {};
	CopyToFixedText (mullion.className, "Mullion");
	mullion.width = 0.05;
	mullion.depth = 0.15;
	memo.cWallFrameClasses = std::vector<API_CWFrameClassData> { mullion };
	// Both counts have to match the lists just filled; SettleNewCurtainWall derives them again
	// from the memo.
	element.curtainWall.nPanelClasses = 2;
	element.curtainWall.nFrameClasses = 1;
}

}

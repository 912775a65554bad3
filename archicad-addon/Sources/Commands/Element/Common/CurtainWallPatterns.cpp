// Readers of a curtain wall's segment patterns and pattern cells from JSON.
#include "Commands/Element/Common/CurtainWallPatterns.hpp"

#include "Converters/MemoHandles.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <cmath>
#include <cstring>

namespace {

// A pattern unit of more cells than this is refused before its block is allocated: patterns of
// real façades have a handful of columns and rows.
constexpr UInt64 MaxCurtainWallPatternCells = 65536;

// The cell Archicad uses when a curtain wall has none: a panel of class 1 framed by class 1.
constexpr API_CWSegmentPatternCellData CurtainWallDefaultCell { 0, 1, 1, 1, 1, 1 };

// One row of a name table: the JSON word and the number stored in the record for it.
struct CurtainWallPatternName {
	const char* name;
	Int32       value;
};

constexpr CurtainWallPatternName CurtainWallLogicNames[] = { { "FixedSizes", 0 }, { "BestDivision", 1 } };
constexpr CurtainWallPatternName CurtainWallOriginNames[] = {
	{ "StartWithPattern", 0 }, { "StartFromCenter", 1 }, { "AlignToCenter", 2 }, { "EndWithPattern", 3 } };
constexpr CurtainWallPatternName CurtainWallCrossingFrameTypeNames[] = {
	{ "None", 0 }, { "FromBottomLeftToTopRight", 1 }, { "FromTopLeftToBottomRight", 2 } };

// Compares the name exactly, case included, row by row. The value is written only on a match, so
// callers can pass a record's field directly and an unknown word leaves it as it was.
template <size_t N>
bool CurtainWallValueOfName (const CurtainWallPatternName (&table)[N], const GS::UniString& name, Int32& value)
{
	for (const CurtainWallPatternName& row : table)
		if (name == row.name) {
			value = row.value;
			return true;
		}
	return false;
}

// The block comes back zero-filled, or null when memory runs out, and belongs to the caller until
// it is handed to a record or memo. Taking the count in 64 bits lets a product of columns and rows
// arrive unwrapped.
template <typename T>
T* CurtainWallAllocateBlock (UInt64 count)
{
	return reinterpret_cast<T*> (BMAllocatePtr (static_cast<GSSize> (count * sizeof (T)), ALLOCATE_CLEAR, 0));
}

// Taking the pointer by reference lets it be nulled after the release, so a record's field cannot
// keep pointing at freed memory.
template <typename T>
void CurtainWallFreeBlock (T*& block)
{
	GSPtr ptr = reinterpret_cast<GSPtr> (block);
	BMKillPtr (&ptr);
	block = nullptr;
}

// The flexible indices of a pattern of n sizes: all of them without the key, else the listed ones
// once each in the order they first appear.
GS::Optional<GS::UniString> CurtainWallReadFlexibleIndices (const GS::ObjectState& pattern, const GS::UniString& name, USize n,
															GS::Array<UInt32>& indices)
{
	indices.Clear ();
	// Without the key, a pattern of 3 sizes gets the indices 0, 1 and 2.
	if (!pattern.Contains ("flexibleIndices")) {
		for (UInt32 i = 0; i < n; ++i)
			indices.Push (i);
		return {};
	}
	GS::Array<double> values;
	if (!GetDoubleList (pattern, "flexibleIndices", values))
		return name + ".flexibleIndices must be a list of integers.";
	for (double value : values) {
		// Relies on n being at least 1, which ApplyCurtainWallPattern ensures by refusing empty
		// sizes; with 0 the unsigned n - 1 would wrap. For 3 sizes, 2 passes while 2.5, -1 and 3
		// are refused. NaN fails the floor comparison, and the range test must come before the
		// cast, which is undefined for values that do not fit.
		if (value != std::floor (value) || value < 0.0 || value > double (n - 1))
			return name + GS::UniString::Printf (".flexibleIndices must only contain indices from 0 to %u.", n - 1);
		const UInt32 index = static_cast<UInt32> (value);
		// A list of [2, 0, 2] therefore yields 2, 0.
		if (!indices.Contains (index))
			indices.Push (index);
	}
	return {};
}

}

// ---- DoubleListCollector -------------------------------------------------------------------

void DoubleListCollector::BoolFound (bool) { failed = true; }
// Integers join the reals as doubles, so the list may mix both; readers that need whole numbers
// test for them afterwards, as CurtainWallReadFlexibleIndices does.
void DoubleListCollector::IntFound (Int64 value) { values.Push (static_cast<double> (value)); }
void DoubleListCollector::UIntFound (UInt64 value) { values.Push (static_cast<double> (value)); }
void DoubleListCollector::RealFound (double value) { values.Push (value); }
void DoubleListCollector::StringFound (const GS::UniString&) { failed = true; }

bool DoubleListCollector::ObjectFound (const GS::ObjectState&)
{
	// Besides failing the whole list, the false result declines the object's content, so numbers
	// inside it are not gathered.
	failed = true;
	return false;
}

bool DoubleListCollector::ListFound (USize) { return !failed; }

void DoubleListCollector::ListEntered ()
{
	// The list under the key is entered at depth 0. A second list entered inside it finds depth 1
	// and fails the collection, so [1, [2, 3]] is refused and not flattened.
	if (depth >= 1)
		failed = true;
	++depth;
}

void DoubleListCollector::ListExited () { --depth; }

bool GetDoubleList (const GS::ObjectState& object, const char* key, GS::Array<double>& values)
{
	// The type is checked before enumerating, because a single number under the key would
	// otherwise be gathered like a list of one.
	if (object.GetType (key) != GS::ObjectState::Type::List)
		return false;
	DoubleListCollector collector;
	object.Enumerate (key, collector);
	if (collector.HasFailed ())
		return false;
	// Assigned only after the failure test, which is what keeps the caller's array intact on a
	// false result.
	values = collector.GetValues ();
	return true;
}

// ---- patterns ------------------------------------------------------------------------------

GS::Optional<GS::UniString> ApplyCurtainWallPattern (const GS::ObjectState& pattern, const GS::UniString& name, API_CWSegmentPatternData& record,
													 GSErrCode* allocationError)
{
	// The sizes are read first because their count bounds the flexible indices and sets the length
	// of the new block.
	GS::Array<double> sizes;
	if (!GetDoubleList (pattern, "sizes", sizes) || sizes.IsEmpty ())
		return name + ".sizes must be a non-empty list of numbers.";
	// Written as a negated comparison so that NaN is refused along with zero and negative sizes.
	for (double size : sizes)
		if (!(size > 0.0))
			return name + ".sizes must only contain positive numbers.";

	GS::UniString logic;
	if (pattern.Contains ("logic")) {
		if (!pattern.Get ("logic", logic) || !CurtainWallValueOfName (CurtainWallLogicNames, logic, record.logic))
			return name + ".logic must be 'FixedSizes' or 'BestDivision'.";
	} else if (record.logic == 2) {
		// The value 2 has no row in CurtainWallLogicNames. A record holding it falls back to 0,
		// FixedSizes, when the input names no logic; 0 and 1 are kept.
		record.logic = 0;
	}
	GS::UniString origin;
	// The short circuit leaves the record's origin alone when the key is absent. A present key
	// must be text and have a row in the table.
	if (pattern.Contains ("origin") && (!pattern.Get ("origin", origin) || !CurtainWallValueOfName (CurtainWallOriginNames, origin, record.origin)))
		return name + ".origin must be 'StartWithPattern', 'StartFromCenter', 'AlignToCenter' or 'EndWithPattern'.";

	const USize       n = sizes.GetSize ();
	GS::Array<UInt32> flexible;
	if (auto message = CurtainWallReadFlexibleIndices (pattern, name, n, flexible); message.HasValue ())
		return message;

	// Both blocks first, so that a failed allocation leaves the record's lists as they were.
	double* sizeBlock = CurtainWallAllocateBlock<double> (n);
	UInt32* indexBlock = CurtainWallAllocateBlock<UInt32> (flexible.GetSize ());
	// One of the two allocations may have succeeded, so both pointers go through the release
	// before returning.
	if (sizeBlock == nullptr || indexBlock == nullptr) {
		CurtainWallFreeBlock (sizeBlock);
		CurtainWallFreeBlock (indexBlock);
		if (allocationError != nullptr)
			*allocationError = APIERR_MEMFULL;
		return name + " could not be stored: out of memory.";
	}
	for (USize i = 0; i < n; ++i)
		sizeBlock[i] = sizes[i];
	for (USize i = 0; i < flexible.GetSize (); ++i)
		indexBlock[i] = flexible[i];
	// From here on nothing can fail. The old blocks are released only now that their replacements
	// are filled, and the record takes ownership of the new ones.
	CurtainWallFreeBlock (record.sizes);
	record.sizes = sizeBlock;
	record.nSizes = n;
	// An index, not a count: three sizes give nSizes 3 and lastSizeIndex 2.
	record.lastSizeIndex = static_cast<Int32> (n - 1);
	CurtainWallFreeBlock (record.flexibleIndices);
	record.flexibleIndices = indexBlock;
	record.nFlexibleIndices = flexible.GetSize ();
	record.repeatUnits = 1;
	return {};
}

// ---- cells ---------------------------------------------------------------------------------

namespace {

struct CurtainWallClassCounts {
	UInt32 panels;
	UInt32 frames;
};

// The memo's class lists when it has them, else the counts of the record.
CurtainWallClassCounts CurtainWallClassCountsOf (const API_Element& element, const API_ElementMemo& memo)
{
	// Panels and frames fall back independently, so a memo with only panel classes still takes the
	// frame count from the record.
	const USize panels = MemoPtrCount (memo.cWallPanelClasses);
	const USize frames = MemoPtrCount (memo.cWallFrameClasses);
	return { panels > 0 ? panels : element.curtainWall.nPanelClasses, frames > 0 ? frames : element.curtainWall.nFrameClasses };
}

// Reads an integer field that may be out of every 32-bit range without wrapping it.
bool CurtainWallCellField (const GS::ObjectState& cell, const char* field, Int64& value)
{
	if (!cell.Contains (field))
		return false;
	// Presetting -1 makes a present field that Get does not fill fail the caller's class tests,
	// which refuse negatives.
	value = -1;
	cell.Get (field, value);
	return true;
}

GS::Optional<GS::UniString> CurtainWallApplyCell (const GS::ObjectState& cell, UInt32 i, UInt32 columns, UInt32 rows,
												  const CurtainWallClassCounts& counts, API_CWSegmentPatternCellData* block)
{
	// A missing index keeps -1 and is refused by the range test below, so both indices are
	// required.
	Int64 column = -1;
	Int64 row = -1;
	cell.Get ("columnIndex", column);
	cell.Get ("rowIndex", row);
	if (column < 0 || column >= Int64 (columns))
		return GS::UniString::Printf ("cells[%u].columnIndex must be between 0 and %u (the pattern has %u columns).", i, columns - 1, columns);
	if (row < 0 || row >= Int64 (rows))
		return GS::UniString::Printf ("cells[%u].rowIndex must be between 0 and %u (the pattern has %u rows).", i, rows - 1, rows);
	// Cells lie row after row: with 4 columns, column 1 of row 2 is block[1 + 4 * 2], that is 9.
	API_CWSegmentPatternCellData& target = block[UInt64 (column) + UInt64 (columns) * UInt64 (row)];

	const auto isPanelClass = [&] (Int64 value) { return value >= 0 && value <= Int64 (counts.panels); };
	// Frame classes reach 3 beyond the count: with 2 frame classes, 0 to 5 are accepted. Panel
	// classes stop at their count.
	const auto isFrameClass = [&] (Int64 value) { return value >= 0 && value <= Int64 (counts.frames) + 3; };
	Int64 value = 0;
	if (CurtainWallCellField (cell, "panelClassIndex", value)) {
		if (!isPanelClass (value))
			return GS::UniString::Printf ("cells[%u].panelClassIndex %d is not a panel class of the curtain wall (0 or 1 to %u).", i, value, counts.panels);
		// Sets both halves of the cell, so the right panel's own field must be read after this one
		// to override it.
		target.panelClass = target.rightPanelClass = static_cast<Int32> (value);
	}
	if (CurtainWallCellField (cell, "rightPanelClassIndex", value)) {
		if (!isPanelClass (value))
			return GS::UniString::Printf ("cells[%u].rightPanelClassIndex %d is not a panel class of the curtain wall (0 or 1 to %u).", i, value, counts.panels);
		target.rightPanelClass = static_cast<Int32> (value);
	}
	// Pairs each JSON field with the member it sets, so the three frame fields share one check and
	// one message.
	const struct {
		const char* field;
		Int32 API_CWSegmentPatternCellData::*member;
	} frameFields[] = {
		{ "leftFrameClassIndex", &API_CWSegmentPatternCellData::leftFrameClass },
		{ "bottomFrameClassIndex", &API_CWSegmentPatternCellData::bottomFrameClass },
		{ "crossingFrameClassIndex", &API_CWSegmentPatternCellData::crossingFrameClass },
	};
	for (const auto& frame : frameFields) {
		if (!CurtainWallCellField (cell, frame.field, value))
			continue;
		if (!isFrameClass (value))
			return GS::UniString::Printf ("cells[%u].%s %d is not a frame class of the curtain wall (0 to 3, or 4 to %u).", i, frame.field, value,
										  counts.frames + 3);
		target.*frame.member = static_cast<Int32> (value);
	}
	if (cell.Contains ("crossingFrameType")) {
		GS::UniString type;
		if (!cell.Get ("crossingFrameType", type) || !CurtainWallValueOfName (CurtainWallCrossingFrameTypeNames, type, target.crossingFrameType))
			return GS::UniString::Printf ("cells[%u].crossingFrameType must be 'None', 'FromBottomLeftToTopRight' or 'FromTopLeftToBottomRight'.", i);
	}
	return {};
}

}

GS::Optional<GS::UniString> ApplyCurtainWallPatternCells (const ObjectItems& cells, const API_Element& element, API_ElementMemo& memo,
														  bool patternChanged, GSErrCode* allocationError)
{
	// The dimensions come from the memo's patterns, so new patterns must be applied to the memo
	// before the cells.
	const UInt32 columns = memo.cWallSegPrimaryPattern.nSizes;
	const UInt32 rows = memo.cWallSegSecondaryPattern.nSizes;
	// In 64 bits: two 32-bit counts never overflow their product there.
	const UInt64 cellCount = UInt64 (columns) * UInt64 (rows);
	if (cellCount == 0)
		return GS::UniString ("The curtain wall has no pattern cells.");
	if (!patternChanged && cells.IsEmpty ())
		return {};
	// Tested after the early return, so an untouched larger pattern passes when no cells are
	// given. 256 × 256 is just accepted, 256 × 257 is not.
	if (cellCount > MaxCurtainWallPatternCells)
		return GS::UniString::Printf ("The curtain wall pattern has %u columns and %u rows: at most %u cells are supported.", columns, rows,
									  UInt32 (MaxCurtainWallPatternCells));

	// Only as many old cells as the block really holds.
	const USize oldCount = MemoPtrCount (memo.cWallSegPatternCells);
	// Copied by value, because the old block is released before the function ends.
	const API_CWSegmentPatternCellData templateCell = oldCount > 0 ? memo.cWallSegPatternCells[0] : CurtainWallDefaultCell;
	API_CWSegmentPatternCellData* block = CurtainWallAllocateBlock<API_CWSegmentPatternCellData> (cellCount);
	if (block == nullptr) {
		if (allocationError != nullptr)
			*allocationError = APIERR_MEMFULL;
		return GS::UniString ("The curtain wall's pattern cells could not be stored: out of memory.");
	}
	// When the count changes, say from 4 to 6, all six cells start as copies of the old first
	// cell.
	if (oldCount == cellCount)
		std::memcpy (block, memo.cWallSegPatternCells, static_cast<size_t> (cellCount) * sizeof (API_CWSegmentPatternCellData));
	else
		for (UInt64 c = 0; c < cellCount; ++c)
			block[c] = templateCell;

	const CurtainWallClassCounts counts = CurtainWallClassCountsOf (element, memo);
	// Cells are applied in input order, so a later object for the same cell overrides the fields
	// it names.
	for (UInt32 i = 0; i < cells.GetSize (); ++i)
		if (auto message = CurtainWallApplyCell (cells[i], i, columns, rows, counts, block); message.HasValue ()) {
			// The edits went only into the new block, so dropping it is all the undoing a refused
			// cell needs.
			CurtainWallFreeBlock (block);
			return message;
		}
	CurtainWallFreeBlock (memo.cWallSegPatternCells);
	memo.cWallSegPatternCells = block;
	return {};
}

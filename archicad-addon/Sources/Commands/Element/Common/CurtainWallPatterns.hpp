// Readers of a curtain wall's pattern unit from JSON: a segment pattern (the column or row sizes)
// and the cell assignments, shared by the creation and the modification of curtain walls.
#pragma once

#include "Framework/ObjectItems.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

struct API_Element;
struct API_ElementMemo;
struct API_CWSegmentPatternData;

// Gathers a flat JSON list of numbers; anything else in it (text, booleans, objects, nested
// lists) makes it fail.
class DoubleListCollector : public GS::ObjectState::Processor {
public:
	void BoolFound (bool value) override;
	void IntFound (Int64 value) override;
	void UIntFound (UInt64 value) override;
	void RealFound (double value) override;
	void StringFound (const GS::UniString& value) override;
	bool ObjectFound (const GS::ObjectState& value) override;
	bool ListFound (USize size) override;
	void ListEntered () override;
	void ListExited () override;

	bool                     HasFailed () const { return failed; }
	const GS::Array<double>& GetValues () const { return values; }

private:
	GS::Array<double> values;
	Int32             depth = 0;
	bool              failed = false;
};

// The numbers of the list under key, replacing values' content; false (values untouched) when the
// key is absent, is no list, or the list holds anything but numbers.
bool GetDoubleList (const GS::ObjectState& object, const char* key, GS::Array<double>& values);

// Reads one pattern object ("sizes", "logic", "origin", "flexibleIndices") into the segment
// pattern record; the message of the first refused field begins with name. A block that cannot be
// allocated sets *allocationError (when given) besides the message, and leaves the sizes as they were.
GS::Optional<GS::UniString> ApplyCurtainWallPattern (const GS::ObjectState& pattern, const GS::UniString& name, API_CWSegmentPatternData& record,
													 GSErrCode* allocationError = nullptr);

// Rebuilds the memo's cells for its patterns (columns × rows) and applies the cell objects to
// them; on a message the memo is as it was.
GS::Optional<GS::UniString> ApplyCurtainWallPatternCells (const ObjectItems& cells, const API_Element& element, API_ElementMemo& memo,
														  bool patternChanged, GSErrCode* allocationError = nullptr);

// Reading a GDL array parameter's "value" list (one- or two-dimensional) into items row by row.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/String.hpp"
#include "GSRoot/UniString.hpp"

// Walks a "value" list of numbers: numbers straight in the list, or one inner list per row.
// Anything else (texts, booleans, objects, a third level) marks the list invalid.
class NumberArrayValueCollector : public GS::ObjectState::Processor {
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

	// Appends the numbers row by row and sets the shape; false when they form no valid array.
	bool GetCollectedValues (GS::Array<double>& values, Int32& rows, Int32& columns) const;

private:
	void AddNumber (double value);

	GS::Array<double>             flatNumbers;
	GS::Array<GS::Array<double>>  numberRows;
	Int32                         depth = 0;
	bool                          invalid = false;
};

// "value" as a list of lists of T (every row as long as the first, none empty) or as a non-empty
// flat list of T (rows = items, columns = 1); the items are appended row by row. Instantiated for
// int, GS::String, bool and GS::UniString.
template <typename T>
bool GetArrayValueField (const GS::ObjectState& object, GS::Array<T>& values, Int32& rows, Int32& columns);

// The same for real numbers, integers and reals mixed.
bool GetNumberArrayValueField (const GS::ObjectState& object, GS::Array<double>& values, Int32& rows, Int32& columns);

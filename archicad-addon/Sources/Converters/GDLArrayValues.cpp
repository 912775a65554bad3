// Reading a GDL array parameter's "value" list into items row by row.
#include "Converters/GDLArrayValues.hpp"

void NumberArrayValueCollector::BoolFound (bool)
{
	// The mark is never taken back, so one wrong item spoils the whole list.
	invalid = true;
}

void NumberArrayValueCollector::IntFound (Int64 value)
{
	AddNumber (static_cast<double> (value));
}

void NumberArrayValueCollector::UIntFound (UInt64 value)
{
	AddNumber (static_cast<double> (value));
}

void NumberArrayValueCollector::RealFound (double value)
{
	AddNumber (value);
}

void NumberArrayValueCollector::StringFound (const GS::UniString&)
{
	invalid = true;
}

bool NumberArrayValueCollector::ObjectFound (const GS::ObjectState&)
{
	invalid = true;
	return false;
}

bool NumberArrayValueCollector::ListFound (USize)
{
	return !invalid;
}

void NumberArrayValueCollector::ListEntered ()
{
	// The depth before entering tells the level: 0 is the "value" list, 1 a row, 2 or more too
	// deep. It is raised even for a refused level, so that ListExited stays balanced.
	const Int32 outer = depth++;
	if (outer >= 2)
		invalid = true;
	else if (outer == 1)
		numberRows.Push (GS::Array<double> ());
}

void NumberArrayValueCollector::ListExited ()
{
	--depth;
}

void NumberArrayValueCollector::AddNumber (double value)
{
	// At depth 2 the number belongs to the last row, the one ListEntered has just added.
	if (depth == 1)
		flatNumbers.Push (value);
	else if (depth == 2)
		numberRows[numberRows.GetSize () - 1].Push (value);
	else
		invalid = true;
}

bool NumberArrayValueCollector::GetCollectedValues (GS::Array<double>& values, Int32& rows, Int32& columns) const
{
	if (invalid)
		return false;
	if (numberRows.IsEmpty ()) {
		if (flatNumbers.IsEmpty ())
			return false;
		// A flat list is one column: three numbers give 3 rows and 1 column.
		rows = static_cast<Int32> (flatNumbers.GetSize ());
		columns = 1;
		for (double number : flatNumbers)
			values.Push (number);
		return true;
	}
	// Numbers beside rows, as in [1, [2, 3]], form no table.
	if (!flatNumbers.IsEmpty ())
		return false;
	const USize width = numberRows[0].GetSize ();
	if (width == 0)
		return false;
	// All rows are checked before any output is written, so a refusal leaves the caller's values
	// and shape alone.
	for (const GS::Array<double>& row : numberRows) {
		if (row.GetSize () != width)
			return false;
	}
	rows = static_cast<Int32> (numberRows.GetSize ());
	columns = static_cast<Int32> (width);
	// [[1, 2, 3], [4, 5, 6]] gives 2 rows, 3 columns and the values 1 to 6 in order.
	for (const GS::Array<double>& row : numberRows)
		for (double number : row)
			values.Push (number);
	return true;
}

template <typename T>
bool GetArrayValueField (const GS::ObjectState& object, GS::Array<T>& values, Int32& rows, Int32& columns)
{
	GS::Array<GS::Array<T>> table;
	// The nested reading comes first. Once it succeeds, a bad shape is final and the flat reading
	// is not tried.
	if (object.Get ("value", table)) {
		if (table.IsEmpty () || table[0].IsEmpty ())
			return false;
		const USize width = table[0].GetSize ();
		for (const GS::Array<T>& row : table) {
			if (row.GetSize () != width)
				return false;
		}
		rows = static_cast<Int32> (table.GetSize ());
		columns = static_cast<Int32> (width);
		for (const GS::Array<T>& row : table)
			for (const T& item : row)
				values.Push (item);
		return true;
	}
	GS::Array<T> list;
	if (object.Get ("value", list)) {
		if (list.IsEmpty ())
			return false;
		rows = static_cast<Int32> (list.GetSize ());
		columns = 1;
		for (const T& item : list)
			values.Push (item);
		return true;
	}
	return false;
}

// The template is defined in this source file, so another item type needs its own line here or
// callers will not link.
template bool GetArrayValueField<int> (const GS::ObjectState&, GS::Array<int>&, Int32&, Int32&);
template bool GetArrayValueField<GS::String> (const GS::ObjectState&, GS::Array<GS::String>&, Int32&, Int32&);
template bool GetArrayValueField<bool> (const GS::ObjectState&, GS::Array<bool>&, Int32&, Int32&);
template bool GetArrayValueField<GS::UniString> (const GS::ObjectState&, GS::Array<GS::UniString>&, Int32&, Int32&);

bool GetNumberArrayValueField (const GS::ObjectState& object, GS::Array<double>& values, Int32& rows, Int32& columns)
{
	if (!object.IsList ("value"))
		return false;
	// A new collector for each call, since its state is never reset.
	NumberArrayValueCollector collector;
	object.Enumerate ("value", collector);
	return collector.GetCollectedValues (values, rows, columns);
}

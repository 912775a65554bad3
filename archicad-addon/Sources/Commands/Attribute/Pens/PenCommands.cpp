// Pen tables and the pens in effect in the current window.
#include "Commands/Attribute/Pens/PensCommands.hpp"

#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Converters/AttributeConverters.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/Array.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

GS::ObjectState CreatePenObjectState (const API_Pen& pen)
{
	GS::ObjectState object;
	object.Add ("index", pen.index);
	object.Add ("color", CreateColorObjectState (pen.rgb));
	object.Add ("width", pen.width);
	// A description that fills its field without a terminating zero ends at the field.
	object.Add ("description", GS::UniString (std::string (pen.description, strnlen (pen.description, sizeof (pen.description))).c_str (), CC_Default));
	return object;
}

// One asked-for pen index as sent. A value beyond the pen index's range stays out of range with
// its text as sent, so that it is answered as the invalid index it is instead of wrapping onto
// another pen.
struct PenIndex {
	Int64         value = 0;
	bool          inRange = true;	// a value a pen index can hold
	GS::UniString text;				// as sent
};

PenIndex MakePenIndex (Int64 value)
{
	return PenIndex { value, value >= std::numeric_limits<short>::min () && value <= std::numeric_limits<short>::max (),
					  GS::UniString (std::to_string (value).c_str ()) };
}

// The pens asked for: nothing when "indices" is absent or is not a list of integers (the caller
// then answers every pen).
GS::Optional<GS::Array<PenIndex>> ReadPenIndices (const GS::ObjectState& parameters)
{
	const GS::ObjectState::Value* indices = parameters.GetValue ("indices");
	if (indices == nullptr || indices->GetList () == nullptr)
		return {};
	GS::Array<PenIndex> read;
	read.SetCapacity (static_cast<USize> (indices->GetList ()->size ()));
	for (const GS::ObjectState::Value& item : *indices->GetList ()) {
		if (const Int64* integer = item.GetInteger ()) {
			read.Push (MakePenIndex (*integer));
		} else if (const double* real = item.GetReal (); real != nullptr && std::isfinite (*real) && std::trunc (*real) == *real) {
			// Integers beyond 64 bits arrive as reals; whole reals within them read as integers.
			if (std::fabs (*real) < 9.2e18)
				read.Push (MakePenIndex (static_cast<Int64> (*real)));
			else
				read.Push (PenIndex { 0, false, GS::UniString::Printf ("%.0f", *real) });
		} else {
			return {};
		}
	}
	return read;
}

}

GS::ObjectState GetPenTablesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GetFieldsFilter filter (parameters);
	GS::ObjectState answer;
	ReadAttributeItems (parameters, "attributeIds", API_PenTableID, answer, "penTables", [&] (const AttributeRecord& record, GS::ObjectState& object) {
		const API_PenTableType& table = record.Get ().penTable;
		if (filter.Allows ("isActiveForModel"))
			object.Add ("isActiveForModel", table.isActiveForModel);
		if (filter.Allows ("isActiveForLayout"))
			object.Add ("isActiveForLayout", table.isActiveForLayout);
		if (!filter.Allows ("pens"))
			return;
		DefinitionExt definition;
		if (definition.Read (API_PenTableID, record.Index ()) != NoError || definition.definition.penTable_Items == nullptr)
			return;
		const auto addPen = object.AddList<GS::ObjectState> ("pens");
		for (const API_Pen& pen : *definition.definition.penTable_Items)
			addPen (CreatePenObjectState (pen));
	});
	return answer;
}

GS::ObjectState GetCurrentPenTableCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_AttributeIndex index = 0;
	if (const GSErrCode err = ACAPI_Attribute_GetCurrPenSet (&index); err != NoError)
		return CreateErrorResponse (err, "Failed to get the current pen table.");
	GS::ObjectState answer;
	answer.Add ("index", index.ToInt32_Deprecated ());
	AttributeRecord record;
	const GSErrCode read = index.IsPositive () ? record.ReadByIndex (API_PenTableID, index) : APIERR_BADINDEX;
	// Only an index that names no pen table reads as false; a failed read would claim that falsely.
	if (read != NoError && !IsNoSuchAttribute (read))
		return CreateErrorResponse (read, "Failed to get the current pen table.");
	const bool isPenTable = read == NoError;
	answer.Add ("isPenTableAttribute", isPenTable);
	if (isPenTable) {
		answer.Add ("attributeId", CreateGuidObjectState (record.Guid ()));
		answer.Add ("name", record.Name ());
	}
	Int32 penCount = 0;
	if (ACAPI_Attribute_GetPenNum (&penCount) == NoError)
		answer.Add ("penCount", penCount);
	return answer;
}

GS::ObjectState GetPensCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	Int32 penCount = 0;
	if (const GSErrCode err = ACAPI_Attribute_GetPenNum (&penCount); err != NoError)
		return CreateErrorResponse (err, "Failed to get the number of pens.");

	GS::Optional<GS::Array<PenIndex>> asked = ReadPenIndices (parameters);
	if (!asked.HasValue ()) {
		GS::Array<PenIndex> every;
		every.SetCapacity (static_cast<USize> (std::max<Int32> (penCount, 0)));
		for (Int32 i = 1; i <= penCount; ++i)
			every.Push (MakePenIndex (i));
		asked = std::move (every);
	}

	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("pens");
	for (const PenIndex& index : *asked) {
		if (!index.inRange || index.value < 1 || index.value > penCount) {
			add (CreateErrorResponse (APIERR_BADINDEX, GS::UniString::Printf ("Invalid pen index %T, it must be between 1 and %u.", index.text.ToPrintf (),
																			   static_cast<UInt32> (penCount))));
			continue;
		}
		API_Pen pen {};
		pen.index = static_cast<short> (index.value);
		if (const GSErrCode err = ACAPI_Attribute_GetPen (&pen); err != NoError) {
			add (CreateErrorResponse (err, GS::UniString::Printf ("Failed to get the pen %d.", static_cast<Int32> (index.value))));
			continue;
		}
		add (CreatePenObjectState (pen));
	}
	return answer;
}

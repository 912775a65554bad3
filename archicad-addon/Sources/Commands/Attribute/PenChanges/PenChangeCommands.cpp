// CreatePenTables and ModifyPens: whole pen tables from a starting table with listed pens
// changed, and single pens of the table in effect changed in one write.
#include "Commands/Attribute/PenChanges/PenChangesCommands.hpp"

#include "Commands/Attribute/Common/AttributeCreation.hpp"
#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Commands/Attribute/Common/AttributeWriting.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/CharFields.hpp"
#include "Framework/CommandBase.hpp"
#include "Framework/ObjectItems.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/Array.hpp"

#include <vector>

namespace {

constexpr USize PensPerTable = 255;

// The pen number of an entry; 0 when it is missing or no whole number a 64-bit value holds, so
// that a huge number is an index outside the table rather than one cut to its low bits.
Int64 PenNumberOf (const GS::ObjectState& entry)
{
	Int64 index = 0;
	entry.Get ("index", index);
	return index;
}

void ApplyPenFields (const GS::ObjectState& entry, API_Pen& pen)
{
	GetColor (entry, "color", pen.rgb);
	entry.Get ("width", pen.width);
	SetCharProperty (entry, "description", pen.description);
}

// Black, 0.1 mm, no description: the pens a table is filled up with.
API_Pen DefaultPen (USize number)
{
	API_Pen pen {};
	pen.index = static_cast<short> (number);
	pen.width = 0.1;
	return pen;
}

// The first Pen Table of the project, index 0 when it has none; Archicad's code when the tables
// cannot be listed, since a table started from default pens would pass for a copy of the first.
GSErrCode FirstPenTable (API_AttributeIndex& first)
{
	GS::Array<API_Attribute> tables;
	const GSErrCode err = ACAPI_Attribute_GetAttributesByType (API_PenTableID, tables);
	first = tables.IsEmpty () ? API_AttributeIndex (0) : tables[0].header.index;
	return err;
}

// The starting pens copied from the table of that index (none for index 0), filled up to 255 with
// default pens. A table that is there but does not read fails the item: its pens are never
// replaced by defaults.
GS::Optional<GS::ObjectState> StartPens (API_AttributeIndex start, const GS::UniString& unreadMessage, GS::Array<API_Pen>& pens)
{
	if (start.IsPositive ()) {
		DefinitionExt source;
		const GSErrCode read = source.Read (API_PenTableID, start);
		if (auto error = StartingDefinitionError (read, source->penTable_Items != nullptr, unreadMessage); error.HasValue ())
			return error;
		for (const API_Pen& pen : *source->penTable_Items)
			pens.Push (pen);
	}
	for (USize number = pens.GetSize () + 1; number <= PensPerTable; ++number)
		pens.Push (DefaultPen (number));
	return GS::NoValue;
}

GS::ObjectState CreatePenTable (const GS::ObjectState& item, bool overwriteExisting)
{
	AttributeToWrite table (API_PenTableID, item, overwriteExisting);
	if (GS::Optional<GS::ObjectState> failed = table.ReadFailure (); failed.HasValue ())
		return *failed;
	if (table.Exists () && !overwriteExisting)
		return AttributeExistsError ();
	table.AttachItemName ();
	API_Attribute& attribute = table.Record ();
	item.Get ("isActiveForModel", attribute.penTable.isActiveForModel);
	item.Get ("isActiveForLayout", attribute.penTable.isActiveForLayout);

	API_AttributeIndex start = attribute.header.index;
	const GSErrCode listed = table.Exists () ? NoError : FirstPenTable (start);
	GS::UniString unreadMessage = table.Exists () ? "Failed to read the pens of the Pen Table to overwrite."
												  : "Failed to read the pens of the Pen Table to start from.";
	if (item.GetObject ("sourceAttributeId") != nullptr) {
		const GS::Optional<API_AttributeIndex> source = FindReferencedAttribute (item, "sourceAttributeId", API_PenTableID);
		if (!source.HasValue ())
			return CreateErrorResponse (APIERR_BADID, "Source Pen Table not found.");
		start = *source;
		unreadMessage = "Failed to read the pens of the source Pen Table.";
	} else if (listed != NoError) {
		return CreateErrorResponse (listed, "Failed to list the Pen Tables of the project to start from.");
	}

	DefinitionExt definition;
	definition->penTable_Items = new GS::Array<API_Pen> ();
	GS::Array<API_Pen>& pens = *definition->penTable_Items;
	if (auto error = StartPens (start, unreadMessage, pens); error.HasValue ())
		return std::move (*error);
	for (const GS::ObjectState& entry : GetLeadingObjectItems (item, "pens")) {
		const Int64 number = PenNumberOf (entry);
		if (number >= 1 && number <= static_cast<Int64> (PensPerTable))
			ApplyPenFields (entry, pens[static_cast<UIndex> (number - 1)]);
	}
	return table.Answer (table.WriteExt (definition.Get ()));
}

// The pen table in effect for the layouts or the model views, read with its name so that it is
// written back with it.
struct TableInEffect {
	API_Attribute attribute {};
	GS::UniString name;
};

bool FindTableInEffect (bool layouts, TableInEffect& found)
{
	GS::Array<API_Attribute> tables;
	ACAPI_Attribute_GetAttributesByType (API_PenTableID, tables);
	for (const API_Attribute& listed : tables) {
		found.attribute = {};
		found.attribute.header.typeID = API_PenTableID;
		found.attribute.header.index = listed.header.index;
		found.attribute.header.uniStringNamePtr = &found.name;
		if (ACAPI_Attribute_Get (&found.attribute) != NoError)
			continue;
		if (layouts ? found.attribute.penTable.isActiveForLayout : found.attribute.penTable.isActiveForModel)
			return true;
	}
	return false;
}

struct PenResult {
	bool          failed = false;
	GSErrCode     code = NoError;
	GS::UniString message;
};

PenResult ApplyPenChange (const GS::ObjectState& entry, GS::Array<API_Pen>& pens)
{
	const Int64 number = PenNumberOf (entry);
	if (number < 1 || number > static_cast<Int64> (pens.GetSize ()))
		return { true, APIERR_BADINDEX, GS::UniString::Printf ("index must be between 1 and %d.", static_cast<Int32> (pens.GetSize ())) };
	double width = 0.0;
	if (entry.Get ("width", width) && width < 0.0)
		return { true, APIERR_BADPARS, "width must not be negative." };
	ApplyPenFields (entry, pens[static_cast<UIndex> (number - 1)]);
	return {};
}

}

GS::ObjectState CreatePenTablesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachAttributeItem (parameters, "penTableDataArray", CreatePenTable);
}

GS::ObjectState ModifyPensCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const ObjectItems entries = GetLeadingObjectItems (parameters, "pens");
	GS::UniString target;
	parameters.Get ("target", target);
	const bool layouts = target == "layout";

	TableInEffect table;
	if (!FindTableInEffect (layouts, table))
		return CreateErrorResponse (APIERR_BADID, layouts ? "No Pen Table is active for the layouts." : "No Pen Table is active for the model views.");
	DefinitionExt definition;
	if (const GSErrCode err = definition.Read (API_PenTableID, table.attribute.header.index); err != NoError || definition->penTable_Items == nullptr)
		return CreateErrorResponse (err != NoError ? err : APIERR_GENERAL, "Failed to read the pens of the active Pen Table.");

	std::vector<PenResult> results;
	results.reserve (entries.size ());
	bool toWrite = false;
	for (const GS::ObjectState& entry : entries) {
		results.push_back (ApplyPenChange (entry, *definition->penTable_Items));
		toWrite = toWrite || !results.back ().failed;
	}
	// Every change that passed its checks goes in one write, so they succeed or fail together.
	const GSErrCode written = toWrite ? ACAPI_Attribute_ModifyExt (&table.attribute, definition.Get ()) : NoError;

	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("executionResults");
	for (const PenResult& result : results) {
		if (result.failed)
			add (CreateFailedExecutionResult (result.code, result.message));
		else if (written != NoError)
			add (CreateFailedExecutionResult (written, "Failed to modify the active Pen Table. In a Teamwork project the PenTables lockable object set must be reserved first (see ReserveLockableObjectSet)."));
		else
			add (CreateSuccessfulExecutionResult ());
	}
	return answer;
}

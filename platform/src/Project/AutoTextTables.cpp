// The autotexts that are looked up rather than kept: the property autotexts that follow the
// project's property definitions, and the fixed table of what the notes of dimensions offer.
#include "ACAPI/APIAutoTexts.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/ProjectState.hpp"
#include "Properties/PropertyDefinitions.hpp"
#include "StandIn/Calls.hpp"

#include <optional>

namespace acstub::model {

namespace {

// One note autotext: its id, its keyword, the note owners that offer it and the element types it
// reads from (a dimension's note can show what the dimensioned elements carry); none: the owner
// type itself.
struct NoteAutoTextRow {
	Int32                       id;
	const char*                 keyword;
	std::vector<API_ElemTypeID> owners;
	std::vector<API_ElemType>   elementTypes;
};

const std::vector<NoteAutoTextRow>& NoteAutoTextRows ()
{
	// Corner windows are a variation of the window type, so that one id lists a type twice.
	constexpr Int32 CornerWindowVariation = 0x434F524E;	// 'CORN'
	static const std::vector<NoteAutoTextRow> rows {
		{ 0, "MeasuredValue", { API_DimensionID, API_RadialDimensionID, API_LevelDimensionID, API_AngleDimensionID }, {} },
		{ 1, "ElementID", { API_DimensionID }, { API_WallID, API_ColumnID, API_BeamID, API_WindowID, API_DoorID, API_SlabID } },
		{ 2, "WallThickness", { API_DimensionID }, { API_WallID } },
		{ 3, "OpeningHeight", { API_DimensionID }, { API_WindowID, API_ElemType (API_WindowID, CornerWindowVariation), API_DoorID } },
		{ 4, "SillHeight", { API_DimensionID, API_LevelDimensionID }, { API_WindowID, API_ElemType (API_WindowID, CornerWindowVariation) } },
		{ 5, "LevelValue", { API_LevelDimensionID }, {} },
		{ 6, "StoryName", { API_LevelDimensionID }, {} },
		{ 7, "Radius", { API_RadialDimensionID }, {} },
		{ 8, "AngleValue", { API_AngleDimensionID }, {} },
	};
	return rows;
}

}

}

using namespace acstub::model;

GSErrCode ACAPI_AutoText_GetPropertyAutoTextKeyTable (API_Guid* elemGuid, GS::HashTable<GS::UniString, GS::UniString>* table)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AutoText_GetPropertyAutoTextKeyTable", [&] { return elemGuid == nullptr ? std::string () : GuidText (*elemGuid); }))
		return err;
	if (table == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	const ElementData* element = nullptr;
	if (elemGuid != nullptr && !IsNullGuid (*elemGuid)) {
		element = FindElement (session.project, *elemGuid);
		if (element == nullptr)
			return APIERR_BADID;
	}
	table->Clear ();
	std::optional<PropertyOwner> owner;
	if (element != nullptr)
		owner = ElementOwner (session.project, *element);
	for (const API_PropertyDefinition& definition : AllPropertyDefinitions (session.project)) {
		// Without an element: the definitions every element may have, whatever its type or classification.
		const bool listed = owner.has_value () ? IsPropertyAvailable (session.project, definition, *owner) : AppliesWithoutElement (definition);
		// Two definitions of one name: the first keeps it, as the name is the table's key.
		if (listed)
			table->Add (definition.name, GS::UniString ("PROPERTY-") + APIGuidToString (definition.guid));
	}
	return NoError;
}

GSErrCode ACAPI_AutoText_GetNoteAutotexts (const API_ElemType& noteOwnerType,
										   std::unordered_map<API_NoteAutotextID, std::unordered_set<API_ElemType>>& autotexts,
										   const GS::Optional<API_AppearID>& appearId)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_AutoText_GetNoteAutotexts", [&] {
			return std::to_string (noteOwnerType.typeID) + (appearId.HasValue () ? " " + std::to_string (appearId.Get ()) : std::string ());
		}))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	autotexts.clear ();
	for (const NoteAutoTextRow& row : NoteAutoTextRows ()) {
		if (std::find (row.owners.begin (), row.owners.end (), noteOwnerType.typeID) == row.owners.end ())
			continue;
		auto& types = autotexts[static_cast<API_NoteAutotextID> (row.id)];
		if (row.elementTypes.empty ())
			types.insert (API_ElemType (noteOwnerType.typeID));
		else
			types.insert (row.elementTypes.begin (), row.elementTypes.end ());
	}
	return NoError;
}

GSErrCode ACAPI_AutoText_GetNoteKeywordForAutotextID (API_NoteAutotextID autotextId, GS::UniString& keyword)
{
	if (GSErrCode err = acstub::Call ("ACAPI_AutoText_GetNoteKeywordForAutotextID", std::to_string (static_cast<Int32> (autotextId))))
		return err;
	for (const NoteAutoTextRow& row : NoteAutoTextRows ()) {
		if (row.id == static_cast<Int32> (autotextId)) {
			keyword = GS::UniString (row.keyword);
			return NoError;
		}
	}
	return APIERR_BADID;
}

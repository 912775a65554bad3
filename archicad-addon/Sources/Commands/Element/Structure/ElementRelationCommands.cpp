// GetConnectedElements and GetRelationsOfElements: what owner elements host, and the relations
// Archicad keeps of walls, beams, zones, openings, roofs and shells.
#include "Commands/Element/Structure/StructureCommands.hpp"

#include "Commands/Element/Structure/ElementRelationConverters.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/ElementTypes.hpp"
#include "Converters/MemoHandles.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <memory>

// Converts one connection for both AddConnectionList overloads, so walls and beams answer with the
// same fields.
GS::ObjectState ConvertConnectionGuidItem (const API_ConnectionGuidItem& item)
{
	GS::ObjectState connection;
	connection.Add ("elementId", CreateGuidObjectState (item.guid));
	connection.Add ("connectedWithBeginPoint", item.conWithBeg);
	return connection;
}

// The form for connections held in a memory handle with a separate count. The list is opened
// before the handle is tested, so an end without connections still has its key in the answer.
void AddConnectionList (GS::ObjectState& target, const GS::String& key, API_ConnectionGuidItem** handle, Int32 count)
{
	const auto add = target.AddList<GS::ObjectState> (key);
	if (handle == nullptr || *handle == nullptr || count <= 0)
		return;
	// The smaller of the stated count and what the handle holds. With a count of 3 and room for 2
	// the loop makes two passes. The cast to unsigned can be done because counts of 0 and below
	// have returned above.
	const USize held = std::min<USize> (static_cast<USize> (count), MemoHandleCount (handle));
	for (USize i = 0; i < held; ++i)
		add (ConvertConnectionGuidItem ((*handle)[i]));
}

// The form for connections held in an array, which knows its own length and so needs no count. A
// null pointer gives the same empty list as a null handle does above.
void AddConnectionList (GS::ObjectState& target, const GS::String& key, const GS::Array<API_ConnectionGuidItem>* items)
{
	const auto add = target.AddList<GS::ObjectState> (key);
	if (items == nullptr)
		return;
	for (const API_ConnectionGuidItem& item : *items)
		add (ConvertConnectionGuidItem (item));
}

// Writes wall parts and curtain wall segment parts alike; the flag is accepted but changes
// nothing. Both kinds carry the index of the room edge and the two distances along it.
GS::ObjectState ConvertZoneBoundaryPart (const API_WallPart& part, bool /*isCurtainWallSegment*/)
{
	GS::ObjectState object;
	object.Add ("elementId", CreateGuidObjectState (part.guid));
	object.Add ("roomEdgeIndex", static_cast<Int32> (part.roomEdge));
	object.Add ("begDistance", part.tBeg);
	object.Add ("endDistance", part.tEnd);
	return object;
}

namespace {

GS::ObjectState RelationErrorItem (GSErrCode code, const GS::UniString& message)
{
	return CreateErrorResponse (code, message);
}

// The type name parameter: 0 when absent, no value when it names no type (the whole command fails).
GS::Optional<API_ElemTypeID> ReadRelationTypeParameter (const GS::ObjectState& parameters, const char* field)
{
	GS::UniString name;
	// Two cases that both involve API_ZombieElemID are kept apart here. An absent field returns it
	// as a value, meaning no restriction to a type; a name that the converter does not know
	// returns no value, and the command fails.
	if (!parameters.Get (field, name))
		return API_ZombieElemID;
	const API_ElemTypeID type = GetElementTypeFromNonLocalizedName (name);
	if (type == API_ZombieElemID)
		return {};
	return type;
}

// Reads the name again for the message, because ReadRelationTypeParameter gives back no value and
// so cannot say which text it refused.
GS::ObjectState InvalidRelationType (const char* field, const GS::ObjectState& parameters)
{
	GS::UniString name;
	parameters.Get (field, name);
	return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid %s '%T'.", field, name.ToPrintf ()));
}

GS::ObjectState ConnectedElementsEntry (const GS::ObjectState& item, API_ElemTypeID type)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return RelationErrorItem (APIERR_BADPARS, "elementId of owner element is missing");
	GS::Array<API_Guid> connected;
	// The owner is not looked up beforehand; Archicad's own error code tells whether it could be
	// listed. With no type parameter the type passed is API_ZombieElemID.
	const GSErrCode err = ACAPI_Grouping_GetConnectedElements (GetGuidFromObjectState (*elementId), API_ElemType (type), &connected, APIFilt_None, APINULLGuid);
	// An owner Archicad cannot list is an error, not an owner that hosts nothing.
	if (err != NoError)
		return RelationErrorItem (err, "Failed to get the connected elements of the owner element.");
	GS::ObjectState entry;
	const auto add = entry.AddList<GS::ObjectState> ("elements");
	for (const API_Guid& guid : connected)
		add (CreateIdObjectState ("elementId", guid));
	return entry;
}

// ---- relation entries ---------------------------------------------------------------------

GS::ObjectState FailedRelation (GSErrCode err)
{
	return RelationErrorItem (err, "Failed to get the relations of the element.");
}

// Gives wall and beam relations the same five keys, although the records store them differently:
// the wall record has handles with counts, the beam record has arrays.
template <typename Relation>
GS::ObjectState RelationConnectionListsOf (const Relation& relation)
{
	GS::ObjectState lists;
	// This must be if constexpr. With a plain if both branches would be compiled for both records,
	// and the count members used in the first branch do not exist in the form the second one
	// needs.
	if constexpr (std::is_same_v<Relation, API_WallRelation>) {
		AddConnectionList (lists, "connectedToBeginPoint", relation.conBeg, relation.nConBeg);
		AddConnectionList (lists, "connectedToEndPoint", relation.conEnd, relation.nConEnd);
		AddConnectionList (lists, "connectedWithReferenceLineToEndPoints", relation.conRef, relation.nConRef);
		AddConnectionList (lists, "connectedToReferenceLine", relation.con, relation.nCon);
		AddConnectionList (lists, "crossingReferenceLine", relation.conX, relation.nConX);
	} else {
		AddConnectionList (lists, "connectedToBeginPoint", relation.conBeg);
		AddConnectionList (lists, "connectedToEndPoint", relation.conEnd);
		AddConnectionList (lists, "connectedWithReferenceLineToEndPoints", relation.conRef);
		AddConnectionList (lists, "connectedToReferenceLine", relation.con);
		AddConnectionList (lists, "crossingReferenceLine", relation.conX);
	}
	return lists;
}

GS::ObjectState WallRelationEntry (const API_Guid& guid, const API_ElemType& filter)
{
	API_WallRelation relation {};
	if (const GSErrCode err = ACAPI_Element_GetRelations (guid, filter, &relation, 0); err != NoError)
		return FailedRelation (err);
	GS::ObjectState entry;
	// The lists are copied into the entry before the handles are disposed of on the next line. The
	// other way round the conversion would read freed memory.
	entry.Add ("wallConnections", RelationConnectionListsOf (relation));
	ACAPI_DisposeWallRelationHdls (&relation);
	return entry;
}

// Beams and beam segments are returned in the same record. The flag chooses the key of the answer
// and the matching dispose function, so it has to agree with the type of the element.
GS::ObjectState BeamRelationEntry (const API_Guid& guid, const API_ElemType& filter, bool segment)
{
	API_BeamRelation relation {};
	if (const GSErrCode err = ACAPI_Element_GetRelations (guid, filter, &relation, 0); err != NoError)
		return FailedRelation (err);
	GS::ObjectState entry;
	entry.Add (segment ? "beamSegmentConnections" : "beamConnections", RelationConnectionListsOf (relation));
	// Each kind has its own dispose function, and the choice must follow the flag that named the
	// key above.
	if (segment)
		ACAPI_DisposeBeamSegmentRelationHdls (&relation);
	else
		ACAPI_DisposeBeamRelationHdls (&relation);
	return entry;
}

// Records of a part handle, no further than the handle goes.
template <typename Part, typename Write>
void RelationPartList (GS::ObjectState& target, const char* key, Part** handle, Int32 count, Write&& write)
{
	// Works like the connection lists, but for other record types: the caller supplies the
	// function that turns one record into an object. The list is opened first, so its key is there
	// even without parts.
	const auto add = target.AddList<GS::ObjectState> (key);
	if (handle == nullptr || *handle == nullptr || count <= 0)
		return;
	// Limited by the handle as well as by the count: a count of 5 with 4 records in the handle
	// writes 4.
	const USize held = std::min<USize> (static_cast<USize> (count), MemoHandleCount (handle));
	for (USize i = 0; i < held; ++i)
		add (write ((*handle)[i]));
}

// The same distances as for a wall part, but without a room edge index.
GS::ObjectState RelationBeamPart (const API_BeamPart& part)
{
	GS::ObjectState object;
	object.Add ("elementId", CreateGuidObjectState (part.guid));
	object.Add ("begDistance", part.tBeg);
	object.Add ("endDistance", part.tEnd);
	return object;
}

// Reads the record without freeing it. ZoneRelationEntry keeps it alive during the call and
// disposes of it afterwards.
GS::ObjectState ZoneRelationObject (const API_RoomRelation& relation)
{
	GS::ObjectState zone;
	const auto addGroup = zone.AddList<GS::ObjectState> ("elementsGroupedByType");
	// One group per element type in the record, each with its own list of ids. The type is written
	// by its non-localized name, so the answer does not change with the language of Archicad.
	for (const auto& [type, guids] : relation.elementsGroupedByType) {
		GS::ObjectState group;
		group.Add ("elementType", GetElementTypeNonLocalizedName (type));
		const auto addElement = group.AddList<GS::ObjectState> ("elements");
		for (const API_Guid& guid : guids)
			addElement (CreateIdObjectState ("elementId", guid));
		addGroup (group);
	}
	// The boundary parts come in three separate handles, each with its own count. They are kept in
	// separate lists because the objects for walls and curtain wall segments do not say which kind
	// they are.
	RelationPartList (zone, "wallParts", relation.wallPart, relation.nWallPart,
				 [] (const API_WallPart& part) { return ConvertZoneBoundaryPart (part, false); });
	RelationPartList (zone, "beamParts", relation.beamPart, relation.nBeamPart, RelationBeamPart);
	RelationPartList (zone, "curtainWallSegmentParts", relation.cwSegmentPart, relation.nCWSegmentPart,
				 [] (const API_CWSegmentPart& part) { return ConvertZoneBoundaryPart (part, true); });
	return zone;
}

GS::ObjectState ZoneRelationEntry (const API_Guid& guid, const API_ElemType& filter)
{
	API_RoomRelation relation {};
	if (const GSErrCode err = ACAPI_Element_GetRelations (guid, filter, &relation, 0); err != NoError)
		return FailedRelation (err);
	GS::ObjectState entry;
	entry.Add ("zoneRelations", ZoneRelationObject (relation));
	// Frees the handles inside the record once ZoneRelationObject has copied them. The error
	// return above is taken before there is a result to copy.
	ACAPI_DisposeRoomRelationHdls (&relation);
	return entry;
}

GS::ObjectState OpeningRelationEntry (const API_Guid& guid, const API_ElemType& filter)
{
	API_OpeningRelation relation {};
	if (const GSErrCode err = ACAPI_Element_GetRelations (guid, filter, &relation, 0); err != NoError)
		return FailedRelation (err);
	GS::ObjectState rooms;
	// A null guid means that there is no room on that side, so the field is left out. A door with
	// a room on one side gets one field, and with none the openingRelations object stays empty.
	if (relation.fromRoom != APINULLGuid)
		rooms.Add ("fromRoom", CreateGuidObjectState (relation.fromRoom));
	if (relation.toRoom != APINULLGuid)
		rooms.Add ("toRoom", CreateGuidObjectState (relation.toRoom));
	GS::ObjectState entry;
	entry.Add ("openingRelations", rooms);
	return entry;
}

GS::ObjectState RoofOrShellRelationEntry (const API_Guid& guid, const API_ElemType& filter)
{
	// Archicad is given the address of a pointer to this array, so after the call rooms may point
	// here, to another array or nowhere.
	GS::Array<API_Guid> own;
	GS::Array<API_Guid>* rooms = &own;
	const GSErrCode err = ACAPI_Element_GetRelations (guid, filter, &rooms, 0);
	// Archicad may answer with an array of its own in place of ours: that one is ours to free.
	const std::unique_ptr<GS::Array<API_Guid>> replaced (rooms != &own ? rooms : nullptr);
	// The error is tested after the owner of a replaced array has been set up, so that array is
	// freed on this return too.
	if (err != NoError)
		return FailedRelation (err);
	GS::ObjectState connected;
	const auto add = connected.AddList<GS::ObjectState> ("connectedRooms");
	// The pointer may have been changed by the call, so it is tested before it is followed. A null
	// one gives a list without rooms.
	if (rooms != nullptr)
		for (const API_Guid& room : *rooms)
			add (CreateIdObjectState ("elementId", room));
	GS::ObjectState entry;
	entry.Add ("roofOrShellRelations", connected);
	return entry;
}

GS::ObjectState RelationsEntry (const GS::ObjectState& item, const API_ElemType& filter)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return RelationErrorItem (APIERR_BADPARS, "elementId is missing");
	API_Elem_Head header {};
	header.guid = GetGuidFromObjectState (*elementId);
	if (ACAPI_Element_GetHeader (&header) != NoError)
		return RelationErrorItem (APIERR_BADID, "Failed to find the element.");
	// The type from the filled header decides which record is handed to Archicad.
	// ACAPI_Element_GetRelations writes through an untyped pointer, so a case that led to the
	// wrong record would not be caught by the compiler.
	switch (header.type.typeID) {
		case API_WallID:			return WallRelationEntry (header.guid, filter);
		case API_BeamID:			return BeamRelationEntry (header.guid, filter, false);
		case API_BeamSegmentID:		return BeamRelationEntry (header.guid, filter, true);
		// These four types share one record, which names the rooms on the two sides of the
		// opening.
		case API_WindowID:
		case API_DoorID:
		case API_CurtainWallPanelID:
		case API_SkylightID:		return OpeningRelationEntry (header.guid, filter);
		case API_RoofID:
		case API_ShellID:			return RoofOrShellRelationEntry (header.guid, filter);
		case API_ZoneID:			return ZoneRelationEntry (header.guid, filter);
		default:
			// The type is refused before any relation is asked for, and the message names both the
			// type found and those that would work.
			return RelationErrorItem (APIERR_BADPARS, GS::UniString::Printf (
				"Element type '%T' is not supported. Supported types: Wall, Beam, BeamSegment, Zone, CurtainWallPanel, Skylight, Window, Door, Roof, Shell.",
				GetElementTypeNonLocalizedName (header.type.typeID).ToPrintf ()));
	}
}

}

GS::ObjectState GetConnectedElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	const GS::Optional<API_ElemTypeID> type = ReadRelationTypeParameter (parameters, "connectedElementType");
	// An invalid type concerns the whole request, so the command answers with a single error
	// before it looks at an item. Errors of single items go into the list instead.
	if (!type.HasValue ())
		return InvalidRelationType ("connectedElementType", parameters);
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("connectedElements");
	// One entry per item in the order of the input, so an owner that fails keeps its place among
	// the others.
	for (const GS::ObjectState& item : items)
		add (ConnectedElementsEntry (item, *type));
	return response;
}

GS::ObjectState GetRelationsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	const GS::Optional<API_ElemTypeID> type = ReadRelationTypeParameter (parameters, "otherElementType");
	if (!type.HasValue ())
		return InvalidRelationType ("otherElementType", parameters);
	// Built once and shared by the whole list. Without otherElementType it is made from
	// API_ZombieElemID and does not restrict the relations to one type.
	const API_ElemType filter (*type);
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("relations");
	for (const GS::ObjectState& item : items)
		add (RelationsEntry (item, filter));
	return response;
}

// GetDetailsOfElements: the entry frame (common fields, field selection, elements of other
// databases, errors) and the dispatch of "details" to the writer of each element type.
#include "Commands/Element/Details/DetailsCommands.hpp"

#include "Commands/Element/Details/ElementDetailWriters.hpp"
#include "Commands/Element/Details/FloorPlanPolygons.hpp"
#include "Converters/ElementIdItems.hpp"
#include "Converters/ElementTypes.hpp"
#include "Converters/MemoHandles.hpp"

#include <algorithm>

namespace {

struct DetailWriterRow {
	API_ElemTypeID      type;
	ElementDetailWriter writer;
};

void AddObjectOrLampDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	AddObjectLampDetails (details, element, stories, reads);
}

// Types without a row get the catch-all "details".
constexpr DetailWriterRow DetailWriterRows[] = {
	{ API_WallID, AddWallDetails },
	{ API_ColumnID, AddColumnDetails },
	{ API_BeamID, AddBeamDetails },
	{ API_WindowID, AddWindowDoorDetails },
	{ API_DoorID, AddWindowDoorDetails },
	{ API_ObjectID, AddObjectOrLampDetails },
	{ API_LampID, AddObjectOrLampDetails },
	{ API_SlabID, AddSlabDetails },
	{ API_RoofID, AddRoofDetails },
	{ API_MeshID, AddMeshDetails },
	{ API_LevelDimensionID, AddLevelDimensionDetails },
	{ API_TextID, AddTextDetails },
	{ API_LabelID, AddLabelDetails },
	{ API_ZoneID, AddZoneDetails },
	{ API_HatchID, AddHatchDetails },
	{ API_LineID, AddLineDetails },
	{ API_PolyLineID, AddPolyLineDetails },
	{ API_ArcID, AddArcCircleDetails },
	{ API_CircleID, AddArcCircleDetails },
	{ API_SplineID, AddSplineDetails },
	{ API_HotspotID, AddHotspotDetails },
	{ API_CutPlaneID, AddCutPlaneDetails },
	{ API_DrawingID, AddDrawingDetails },
	{ API_DetailID, AddDetailWorksheetDetails },
	{ API_WorksheetID, AddDetailWorksheetDetails },
	{ API_HotlinkID, AddHotlinkDetails },
	{ API_CurtainWallID, AddCurtainWallDetails },
	{ API_CurtainWallSegmentID, AddCurtainWallSegmentDetails },
	{ API_CurtainWallFrameID, AddCurtainWallFrameDetails },
	{ API_CurtainWallPanelID, AddCurtainWallPanelDetails },
	{ API_ShellID, AddShellDetails },
	{ API_MorphID, AddMorphDetails },
	{ API_StairID, AddStairDetails },
	{ API_RailingID, AddRailingDetails },
	{ API_BeamSegmentID, AddBeamSegmentDetails },
	{ API_ColumnSegmentID, AddColumnSegmentDetails },
};

ElementDetailWriter FindDetailWriter (API_ElemTypeID type)
{
	for (const DetailWriterRow& row : DetailWriterRows) {
		if (row.type == type)
			return row.writer;
	}
	return nullptr;
}

// No value: every field is written. "fields" that is empty or holds anything but texts selects
// nothing in particular, so it counts as absent.
GS::Optional<GS::Array<GS::UniString>> ReadDetailFieldSelection (const GS::ObjectState& parameters)
{
	GS::Array<GS::UniString> names;
	if (!parameters.Get ("fields", names) || names.IsEmpty ())
		return GS::NoValue;
	return names;
}

class DetailFieldSelection {
public:
	explicit DetailFieldSelection (GS::Optional<GS::Array<GS::UniString>> names) : names (std::move (names)) {}

	bool Has (const char* field) const
	{
		if (!names.HasValue ())
			return true;
		const GS::UniString wanted (field);
		const GS::Array<GS::UniString>& list = names.Get ();
		return std::find (list.begin (), list.end (), wanted) != list.end ();
	}

private:
	GS::Optional<GS::Array<GS::UniString>> names;
};

void AddDetailHeaderFields (const API_Elem_Head& header, const DetailFieldSelection& selection, GS::ObjectState& entry)
{
	if (selection.Has ("type"))
		entry.Add ("type", GetElementTypeNonLocalizedName (header.type.typeID));
	if (selection.Has ("floorIndex"))
		entry.Add ("floorIndex", static_cast<Int32> (header.floorInd));
	if (selection.Has ("layerIndex"))
		entry.Add ("layerIndex", header.layer.ToInt32_Deprecated ());
	if (selection.Has ("drawIndex"))
		entry.Add ("drawIndex", static_cast<Int32> (header.drwIndex));
	if (selection.Has ("hotlinkId") && header.hotlinkGuid != APINULLGuid)
		entry.Add ("hotlinkId", CreateGuidObjectState (header.hotlinkGuid));
}

// "" for an element without an Element ID.
GS::UniString ReadDetailElementIdText (const API_Guid& guid, ReadCheck& reads)
{
	FetchedElementMemo memo (guid, APIMemoMask_ElemInfoString);
	if (reads.Note (memo.GetError ()) || memo.Get ().elemInfoString == nullptr)
		return {};
	return *memo.Get ().elemInfoString;
}

GS::ObjectState CreateElementNotReadError (GSErrCode code, const API_Guid& guid)
{
	return CreateErrorResponse (code, "Failed to get the details of element (element guid: \"" + APIGuidToString (guid) + "\")");
}

// The story map the writers resolve heights with, and the code of its read.
struct DetailStories {
	StoryMap  stories;
	GSErrCode read = NoError;
};

GS::ObjectState DescribeElementDetails (const API_Guid& guid, const DetailFieldSelection& selection, const DetailStories& stories)
{
	API_Element element {};
	element.header.guid = guid;
	const GSErrCode err = ACAPI_Element_Get (&element);
	if (err == APIERR_BADID) {
		API_Element elsewhere {};
		if (ACAPI_Element_GetElementFromAnywhere (&guid, &elsewhere) == NoError) {
			GS::ObjectState entry;
			AddDetailHeaderFields (elsewhere.header, selection, entry);
			entry.Add ("fromOtherDatabase", true);
			return entry;
		}
	}
	if (err != NoError)
		return CreateElementNotReadError (err, guid);

	GS::ObjectState entry;
	AddDetailHeaderFields (element.header, selection, entry);
	// A read that fails on the way answers the element as not read, rather than with the fields
	// that read would have given left out or written from defaults.
	ReadCheck reads;
	if (selection.Has ("id"))
		entry.Add ("id", ReadDetailElementIdText (guid, reads));
	const API_ElemTypeID type = element.header.type.typeID;
	if (selection.Has ("details") && !reads.Failed ()) {
		GS::ObjectState details;
		if (ElementDetailWriter writer = FindDetailWriter (type)) {
			// Heights worked out against stories that could not be read would be wrong, not missing.
			if (!reads.Note (stories.read))
				writer (element, stories.stories, details, reads);
		} else {
			details.Add ("error", "Not yet supported element type");
		}
		entry.Add ("details", std::move (details));
	}
	if (reads.Failed ())
		return CreateElementNotReadError (reads.Failure (), guid);
	if (selection.Has ("floorPlanPolygons"))
		AddFloorPlanPolygonsIfAvailable (guid, type, entry);
	return entry;
}

}

GS::ObjectState GetDetailsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<GS::Optional<API_Guid>> items = ReadElementIdItems (parameters, "elements");
	const DetailFieldSelection selection (ReadDetailFieldSelection (parameters));

	GS::ObjectState response;
	const auto entries = response.AddList<GS::ObjectState> ("detailsOfElements");
	// The writers resolve absolute heights with it; one read serves every element.
	DetailStories stories;
	stories.read = ReadStories (stories.stories);
	for (const GS::Optional<API_Guid>& item : items) {
		if (!item.HasValue ())
			entries (CreateErrorResponse (APIERR_BADPARS, "elementId is missing"));
		else
			entries (DescribeElementDetails (item.Get (), selection, stories));
	}
	return response;
}

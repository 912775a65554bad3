// CreateZones: zones by polygon or around a reference point, each automatic zone found while its
// story is active.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Creation/StoryGrouping.hpp"
#include "Commands/Element/Common/ZoneSettings.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

constexpr USize ZoneCreationNameUnits = 256;
constexpr USize ZoneCreationNumberUnits = 32;

GS::ObjectState ZoneCreationError (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// A 1-based memo table of exactly slots entries, cleared; false when it cannot be allocated.
template <typename T>
bool ZoneCreationSizeTable (T**& table, Int64 slots)
{
	// The memo may already hold a table under this handle, so it is released first; overwriting
	// the handle would leak it.
	KillMemoArray (table);
	table = AllocateMemoArray<T> (slots);
	return table != nullptr;
}

// An automatic zone is placed by its reference point; Archicad finds its outline.
bool ZoneItemIsAutomatic (const GS::ObjectState& item)
{
	const GS::ObjectState* geometry = item.GetObject ("geometry");
	return geometry != nullptr && geometry->Contains ("referencePosition");
}

// The outline and holes of a manual zone into its memo; the error item that refuses them.
GS::Optional<GS::ObjectState> ZoneCreationPolygon (const GS::ObjectState& geometry, API_ZoneType& zone, API_ElementMemo& memo)
{
	ObjectItems coordinates;
	if (!GetObjectItems (geometry, "polygonCoordinates", coordinates))
		return ZoneCreationError ("polygonCoordinates parameter is missing in geometry.");
	ObjectItems arcs;
	ObjectItems holes;
	GetObjectItems (geometry, "polygonArcs", arcs);
	GetObjectItems (geometry, "holes", holes);
	PolygonContours contours;
	if (auto message = CollectPolygonContours (coordinates, arcs, holes, "'polygonCoordinates' must contain at least 3 coordinates.", contours);
		message.HasValue ())
		return ZoneCreationError (*message);
	const Int64 coordinateCount = contours.coordinateCount;
	const Int64 arcCount = contours.arcCount;
	const Int64 contourCount = contours.ContourCount ();
	if (!contours.FitsMemo ())
		return CreateErrorResponse (APIERR_MEMFULL, "The zone polygon is too large.");

	// Slot 0 holds no point and no contour end, hence one entry more than the count: an outline
	// with two holes has 3 contours and takes 4 pends entries. The && stops at the first failed
	// allocation; what was allocated by then stays in the memo, which belongs to the caller.
	bool allocated = ZoneCreationSizeTable (memo.coords, coordinateCount + 1) && ZoneCreationSizeTable (memo.pends, contourCount + 1);
	// Arcs are counted from 0, so parcs needs no extra entry. Without arcs the handle is cleared,
	// so that no earlier arc table stays beside nArcs = 0.
	if (allocated && arcCount > 0)
		allocated = ZoneCreationSizeTable (memo.parcs, arcCount);
	else if (allocated)
		KillMemoArray (memo.parcs);
	if (!allocated)
		return CreateErrorResponse (APIERR_MEMFULL, "Not enough memory for the zone polygon.");

	zone.poly.nCoords = static_cast<Int32> (coordinateCount);
	zone.poly.nSubPolys = static_cast<Int32> (contourCount);
	zone.poly.nArcs = static_cast<Int32> (arcCount);
	// Coordinates and contours start at 1 and arcs at 0, matching the table sizes above. The same
	// counters serve each AddPolyToMemo call, so the outline goes first, as contour 1, and the
	// holes follow it.
	Int32 coordinateCounter = 1;
	Int32 arcCounter = 0;
	Int32 contourCounter = 1;
	AddPolyToMemo (coordinates, arcs, coordinateCounter, arcCounter, contourCounter, memo, nullptr, nullptr, false);
	for (const PolygonContour& hole : contours.holes)
		AddPolyToMemo (hole.coordinates, hole.arcs, coordinateCounter, arcCounter, contourCounter, memo, nullptr, nullptr, false);
	// The first outline point is only the default stamp position; SetTypeSpecificParameters
	// overwrites it when stampPosition is given.
	zone.pos = Get2DCoordinateFromObjectState (coordinates.GetFirst ());
	return {};
}

}

GS::ObjectState CreateZonesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const
{
	StoryGroupingRules rules;
	rules.arrayField = "zonesData";
	// Only an automatic zone needs its story active. A "floorIndex" that is no story index keeps
	// the item with the active story, where its own read refuses it.
	rules.storyOf = [] (const GS::ObjectState& item, short activeStory) {
		short story = activeStory;
		// With story 0 active, an automatic zone with floorIndex 2 answers 2, while a manual zone
		// with floorIndex 2 answers 0 and asks for no other story.
		return ZoneItemIsAutomatic (item) && IsStoryIndexFieldValid (item, "floorIndex") && item.Get ("floorIndex", story) ? story : activeStory;
	};
	rules.activationFailure = [] (short story) {
		return GS::UniString::Printf ("Failed to activate story %d in the floor plan, where an automatic zone is found around its referencePosition; "
									  "see GetStories for the valid story indices, or activate the story with ChangeWindow first.", int (story));
	};
	rules.missingAnswer = "Failed to create new Zone";
	return ExecuteGroupedByStory (parameters, rules, [&] (const GS::ObjectState& group) {
		// The qualified name calls the base class version for the group; an unqualified call would
		// come back to this override and recurse.
		return CreateElementsCommandBase::Execute (group, processControl);
	});
}

// Fills one new zone from its item, on top of the defaults already in element. Optional fields
// that are absent mostly leave those defaults, while name, numberStr and geometry are required.
// The first refusal is returned at once; an empty result means that the zone is filled in.
GS::Optional<GS::ObjectState> CreateZonesCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo, const StoryMap&,
																			  const GS::ObjectState& item) const
{
	// A story index out of the 16-bit range would put the zone on another story.
	if (!IsStoryIndexFieldValid (item, "floorIndex"))
		return CreateOutOfRangeError ("floorIndex");
	item.Get ("floorIndex", element.header.floorInd);

	API_ZoneType& zone = element.zone;
	if (const GS::ObjectState* category = item.GetObject ("categoryAttributeId")) {
		const API_Guid guid = GetGuidFromObjectState (*category);
		// A null guid counts as no category given, so catInd keeps its default; a non-null guid
		// that names no zone category is refused.
		if (guid != APINULLGuid) {
			const GS::Optional<API_AttributeIndex> index = FindAttributeIndex (API_ZoneCatID, guid);
			if (!index.HasValue ())
				return ZoneCreationError ("No Zone Category attribute was found for categoryAttributeId.");
			zone.catInd = *index;
		}
	}
	if (!SetUCharProperty (item, "name", zone.roomName, ZoneCreationNameUnits))
		return ZoneCreationError ("Invalid or missing name parameter.");
	if (!SetUCharProperty (item, "numberStr", zone.roomNoStr, ZoneCreationNumberUnits))
		return ZoneCreationError ("Invalid or missing numberStr parameter.");
	const GS::ObjectState* geometry = item.GetObject ("geometry");
	if (geometry == nullptr)
		return ZoneCreationError ("geometry parameter is missing.");

	const GS::ObjectState* stampPosition = item.GetObject ("stampPosition");
	item.Get ("stampAngle", zone.stampAngle);
	// Stored even when absent, so a favorite's fixed angle does not carry over unasked.
	bool fixedStampAngle = false;
	item.Get ("fixedStampAngle", fixedStampAngle);
	zone.fixedStampAngle = fixedStampAngle;

	// A new element has no change mask, so none is passed; SetZoneTypeSpecificDetails gives the
	// same helper one.
	if (GS::Optional<GS::UniString> message = ApplyZoneContourAndCoverFill (item, zone, nullptr); message.HasValue ())
		return ZoneCreationError (*message);
	if (GS::Optional<GS::ObjectState> error = ApplyZoneLevels (item, zone, nullptr); error.HasValue ())
		return error;

	// The presence of referencePosition decides the kind of zone: a polygon in the same geometry
	// is then not read.
	if (const GS::ObjectState* reference = geometry->GetObject ("referencePosition")) {
		zone.manual = false;
		zone.refPos = Get2DCoordinateFromObjectState (*reference);
		zone.pos = zone.refPos;
	} else {
		zone.manual = true;
		if (GS::Optional<GS::ObjectState> error = ZoneCreationPolygon (*geometry, zone, memo); error.HasValue ())
			return error;
	}
	// Must stay after both branches, since each sets zone.pos to its own default, the reference
	// point or the first outline point.
	if (stampPosition != nullptr)
		zone.pos = Get2DCoordinateFromObjectState (*stampPosition);
	return {};
}

// CreateColumns and CreateSlabs: the fields of one column or slab item on the creation pipeline.
#include "Commands/Element/Creation/CreationCommands.hpp"
#include "Converters/AttributeConverters.hpp"

#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// A story index that does not fit the 16-bit header field is refused, not wrapped.
GS::Optional<GS::ObjectState> ColumnSlabCheckStoryField (const GS::ObjectState& item)
{
	if (IsStoryIndexFieldValid (item, "floorIndex"))
		return {};
	return CreateOutOfRangeError ("floorIndex");
}

GS::ObjectState ColumnSlabAttributeError (const char* field)
{
	return CreateErrorResponse (APIERR_BADPARS, InvalidAttributeReferenceMessage (field));
}

}

// ---- CreateColumns -------------------------------------------------------------------------

GS::Optional<GS::ObjectState> CreateColumnsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo,
																				const StoryMap& stories, const GS::ObjectState& item) const
{
	if (auto error = ApplyLayerIndexFromParameters (item, element); error.HasValue ())
		return error;
	if (auto error = ColumnSlabCheckStoryField (item); error.HasValue ())
		return error;

	// An attribute id that names nothing would reach Archicad as an invalid index.
	bool               hasProfile = false;
	bool               hasMaterial = false;
	API_AttributeIndex profile;
	API_AttributeIndex material;
	// A returned value means the given id could not be resolved; hasProfile tells whether there is
	// a profile to apply. Both ids are settled before any column field is written.
	if (TryResolveAttributeField (item, "profileId", API_ProfileID, hasProfile, profile).HasValue ())
		return ColumnSlabAttributeError ("profileId");
	if (TryResolveAttributeField (item, "buildingMaterialId", API_BuildingMaterialID, hasMaterial, material).HasValue ())
		return ColumnSlabAttributeError ("buildingMaterialId");

	API_ColumnType&        column = element.column;
	const GS::ObjectState* coordinates = item.GetObject ("coordinates");
	// Without coordinates the column stands at the origin with height 0.
	const API_Coord3D      origin = coordinates != nullptr ? Get3DCoordinateFromObjectState (*coordinates) : API_Coord3D {};

	// The z value is not stored as it is: it becomes a story and an offset, and both must be
	// written together to keep the column at that height.
	const auto [floorIndex, bottomOffset] = ResolveFloorIndexAndOffset (item, "floorIndex", origin.z, stories);
	element.header.floorInd = floorIndex;
	column.bottomOffset = bottomOffset;
	column.origoPos = { origin.x, origin.y };

	// A given height only holds when the top is not linked to a story, so the link is cleared;
	// without a height the default link stays.
	if (item.Get ("height", column.height))
		column.relativeTopStory = 0;
	item.Get ("axisRotationAngle", column.axisRotationAngle);
	GS::UniString coreAnchor;
	if (item.Get ("coreAnchor", coreAnchor))
		column.coreAnchor = static_cast<API_AnchorID> (ParseAnchorPointString (coreAnchor));
	// The angle decides whether the column is slanted, and an explicit isSlanted read afterwards
	// overrides that. With slantAngle 0.2 and isSlanted false the angle is stored but the column
	// is not slanted.
	if (item.Get ("slantAngle", column.slantAngle))
		column.isSlanted = column.slantAngle != 0.0;
	item.Get ("isSlanted", column.isSlanted);
	item.Get ("slantDirectionAngle", column.slantDirectionAngle);

	// Gathers the section fields of the item, with "depth" as the name of one of them. The profile
	// and material resolved above are added next, so that one record holds everything to apply.
	SegmentSection section = ReadSegmentSection (item, "depth");
	if (hasProfile)
		section.profile = profile;
	if (hasMaterial)
		section.material = material;
	// With no section field given, the segments keep what the memo already holds.
	if (section.IsEmpty ())
		return {};

	// The count comes from the memo's own array, so the loop cannot run past it, and every segment
	// gets the same section.
	const USize segmentCount = MemoPtrCount (memo.columnSegments);
	for (USize i = 0; i < segmentCount; ++i)
		ApplySegmentSection (section, memo.columnSegments[i].assemblySegmentData);
	return {};
}

// ---- CreateSlabs ---------------------------------------------------------------------------

GS::Optional<GS::ObjectState> CreateSlabsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo,
																			  const StoryMap& stories, const GS::ObjectState& item) const
{
	if (auto error = ApplyLayerIndexFromParameters (item, element); error.HasValue ())
		return error;
	if (auto error = ColumnSlabCheckStoryField (item); error.HasValue ())
		return error;

	API_SlabType& slab = element.slab;
	// A missing level counts as 0 and still goes through the story calculation, so the floor and
	// the offset are set in either case.
	double        level = 0.0;
	item.Get ("level", level);
	const auto [floorIndex, offset] = ResolveFloorIndexAndOffset (item, "floorIndex", level, stories);
	element.header.floorInd = floorIndex;
	slab.level = offset;

	item.Get ("thickness", slab.thickness);

	bool changed = false;
	// There is no mask to mark, because a new slab is created from its whole record.
	if (auto message = ApplySlabStructure (element, nullptr, item, changed); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);

	GS::UniString referencePlane;
	// The current location is passed along as the fallback, so the tool default can survive a name
	// that is not recognised.
	if (item.Get ("referencePlaneLocation", referencePlane))
		slab.referencePlaneLocation = SlabReferencePlaneLocationFromString (referencePlane, slab.referencePlaneLocation);

	ObjectItems coordinates;
	ObjectItems arcs;
	ObjectItems holes;
	GetObjectItems (item, "polygonCoordinates", coordinates);
	GetObjectItems (item, "polygonArcs", arcs);
	GetObjectItems (item, "holes", holes);
	// Tells the two kinds of failure apart: when it is set, the caller gets that code with the
	// plain message; otherwise the geometry itself was refused and the answer is a bad parameter
	// error.
	GSErrCode allocationError = NoError;
	// Comes last, after the simple fields and the structure are in the element, which it receives
	// together with the memo.
	if (auto message = BuildSlabMemoFromGeometry (element, memo, coordinates, arcs, holes, &allocationError); message.HasValue ()) {
		if (allocationError != NoError)
			return CreateErrorResponse (allocationError, *message);
		return CreateErrorResponse (APIERR_BADPARS, "Invalid slab geometry: " + *message);
	}
	return {};
}

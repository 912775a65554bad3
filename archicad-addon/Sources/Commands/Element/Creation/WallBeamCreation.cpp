// CreateWalls and CreateBeams: the wall and beam records of one creation item.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/WallDetails.hpp"
#include "Converters/ArcAngles.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"

namespace {

// Writes one wall or beam item over the default values of its record, and for beams also into the
// segments of the memo. Both commands set the layer first, then require both end points, check the
// story index before reading it, and return the first error they meet. They differ in how height
// is read: a wall takes zCoordinate as an offset when a story is given, while a beam leaves that
// choice to a shared helper. Structure and cross section come at the end of each reader.
GS::ObjectState WallBeamInvalidInput (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// Both ends are required; the message for the first one missing.
GS::Optional<GS::ObjectState> WallBeamReadEnds (const GS::ObjectState& item, API_Coord& begin, API_Coord& end)
{
	// Both objects are looked up before either output is written, so a refused item leaves begin
	// and end unchanged.
	const GS::ObjectState* begObject = item.GetObject ("begCoordinate");
	if (begObject == nullptr)
		return WallBeamInvalidInput ("Missing required 'begCoordinate' parameter.");
	const GS::ObjectState* endObject = item.GetObject ("endCoordinate");
	if (endObject == nullptr)
		return WallBeamInvalidInput ("Missing required 'endCoordinate' parameter.");
	begin = Get2DCoordinateFromObjectState (*begObject);
	end = Get2DCoordinateFromObjectState (*endObject);
	return {};
}

// A story index that does not fit 16 bits is refused rather than wrapped onto another story.
GS::Optional<GS::ObjectState> WallBeamCheckFloorIndex (const GS::ObjectState& item)
{
	if (!IsStoryIndexFieldValid (item, "floorIndex"))
		return CreateOutOfRangeError ("floorIndex");
	return {};
}

// The attribute a beam segment's structure names; an id that names nothing fails the item, as
// Archicad must never be handed index -1.
GS::Optional<GS::ObjectState> BeamResolveSegmentAttribute (const GS::ObjectState& item, const char* field, API_AttrTypeID type,
														   API_AttributeIndex& index)
{
	// The field must be present, as its object is dereferenced unchecked; the caller tests for it
	// first.
	if (!ResolveAttributeIndex (*item.GetObject (field), type, index))
		return WallBeamInvalidInput (InvalidAttributeReferenceMessage (field));
	return {};
}

// The cross section of the item, written alike into every segment the memo holds.
GS::Optional<GS::ObjectState> BeamApplyCrossSection (API_ElementMemo& memo, const GS::ObjectState& item)
{
	SegmentSection section = ReadSegmentSection (item, "height");

	// The profile wins; the building material is then not looked at.
	API_AttributeIndex attribute;
	// A profileId that does not resolve fails the item, even if a valid buildingMaterialId is also
	// given.
	if (item.GetObject ("profileId") != nullptr) {
		if (GS::Optional<GS::ObjectState> error = BeamResolveSegmentAttribute (item, "profileId", API_ProfileID, attribute); error.HasValue ())
			return error;
		section.profile = attribute;
	} else if (item.GetObject ("buildingMaterialId") != nullptr) {
		if (GS::Optional<GS::ObjectState> error = BeamResolveSegmentAttribute (item, "buildingMaterialId", API_BuildingMaterialID, attribute); error.HasValue ())
			return error;
		section.material = attribute;
	}
	// With no section field in the item, the segments keep their default section.
	if (section.IsEmpty ())
		return {};

	// The count comes from the memo's own block, so a beam whose defaults have three segments gets
	// the same section three times.
	const USize segmentCount = MemoPtrCount (memo.beamSegments);
	for (USize i = 0; i < segmentCount; ++i)
		ApplySegmentSection (section, memo.beamSegments[i].assemblySegmentData);
	return {};
}

}

GS::Optional<GS::ObjectState> CreateWallsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo&, const StoryMap& stories,
																			const GS::ObjectState& item) const
{
	if (GS::Optional<GS::ObjectState> error = ApplyLayerIndexFromParameters (item, element); error.HasValue ())
		return error;

	API_Coord begin {}, end {};
	if (GS::Optional<GS::ObjectState> error = WallBeamReadEnds (item, begin, end); error.HasValue ())
		return error;
	// Tested on local copies, before the ends reach the record. An arcAngle does not help, since
	// an arc needs two distinct ends as well.
	if (IsSame2DCoordinate (begin, end))
		return WallBeamInvalidInput ("Zero-length wall: 'begCoordinate' and 'endCoordinate' are identical.");

	double z = 0.0;
	item.Get ("zCoordinate", z);

	API_WallType& wall = element.wall;
	// Set on every wall, so another wall type in the defaults does not carry over.
	wall.type = APIWtyp_Normal;
	wall.begC = begin;
	wall.endC = end;
	item.Get ("arcAngle", wall.angle);
	// A wall whose top is linked to a story takes its height from that link, so a given height has
	// to undo it.
	if (item.Get ("height", wall.height))
		wall.relativeTopStory = 0;
	item.Get ("thickness", wall.thickness);
	item.Get ("offset", wall.offset);
	GS::UniString location;
	// The current location is passed along with the string, as the value to fall back on.
	if (item.Get ("referenceLineLocation", location))
		wall.referenceLineLocation = WallReferenceLineLocationFromString (location, wall.referenceLineLocation);

	if (GS::Optional<GS::ObjectState> error = WallBeamCheckFloorIndex (item); error.HasValue ())
		return error;
	short floorIndex = 0;
	// With floorIndex, z is used directly as the offset from that story: floorIndex 1 and z 3.5
	// give a bottomOffset of 3.5. Without it, z is split into a story and the rest above or below
	// it.
	if (item.Get ("floorIndex", floorIndex)) {
		element.header.floorInd = floorIndex;
		wall.bottomOffset = z;
	} else {
		const auto [story, offset] = GetFloorIndexAndOffset (z, stories);
		element.header.floorInd = story;
		wall.bottomOffset = offset;
	}

	// Required by the call; a new wall has no use for it afterwards.
	bool structureChanged = false;
	if (GS::Optional<GS::UniString> message = ApplyWallStructure (element, nullptr, item, structureChanged); message.HasValue ())
		return WallBeamInvalidInput (*message);

	// The details read again what they know of the item; only a field they refuse matters here.
	API_Element scratchMask {};
	// The mask is filled and dropped, because creation does not need to know which fields changed.
	// It runs after the structure, so it works on the finished record.
	if (WallDetailsResult details = ApplyWallDetails (element, scratchMask, item); details.invalidInput.HasValue ())
		return WallBeamInvalidInput (*details.invalidInput);
	return {};
}

GS::Optional<GS::ObjectState> CreateBeamsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo, const StoryMap& stories,
																			const GS::ObjectState& item) const
{
	if (GS::Optional<GS::ObjectState> error = ApplyLayerIndexFromParameters (item, element); error.HasValue ())
		return error;

	API_BeamType& beam = element.beam;
	// The ends go straight into the record, since nothing else has to be tested on them first.
	if (GS::Optional<GS::ObjectState> error = WallBeamReadEnds (item, beam.begC, beam.endC); error.HasValue ())
		return error;

	if (GS::Optional<GS::ObjectState> error = WallBeamCheckFloorIndex (item); error.HasValue ())
		return error;
	double z = 0.0;
	item.Get ("zCoordinate", z);
	// Handles an item with or without floorIndex; the index was checked just above.
	const auto [story, level] = ResolveFloorIndexAndOffset (item, "floorIndex", z, stories);
	element.header.floorInd = story;
	beam.level = level;

	item.Get ("offset", beam.offset);
	// A given angle switches the slant on or off by itself: 0.2 turns it on, 0 turns it off.
	if (item.Get ("slantAngle", beam.slantAngle))
		beam.isSlanted = beam.slantAngle != 0.0;
	// Read after the angle, so an explicit flag wins: slantAngle 0.2 with isSlanted false leaves
	// the flag off while the angle stays stored.
	item.Get ("isSlanted", beam.isSlanted);
	item.Get ("profileAngle", beam.profileAngle);
	// Only an angle from the item is checked; a default one is taken as it is.
	if (item.Get ("arcAngle", beam.curveAngle) && !IsValidArcAngle (beam.curveAngle))
		return WallBeamInvalidInput (InvalidArcAngleMessage ("arcAngle"));
	// Looks at the record, not the item, so a curve angle from the defaults also makes the beam
	// curved in plan.
	if (beam.curveAngle != 0.0)
		beam.beamShape = API_HorizontallyCurvedBeam;
	// A vertical curve wins over a curve in plan; the plan angle is still kept.
	if (item.Get ("verticalCurveHeight", beam.verticalCurveHeight) && beam.verticalCurveHeight != 0.0)
		beam.beamShape = API_VerticallyCurvedBeam;
	GS::UniString anchor;
	// The parsed value is cast to the API type; without the field the default anchor stays.
	if (item.Get ("anchorPoint", anchor))
		beam.anchorPoint = static_cast<API_AnchorID> (ParseAnchorPointString (anchor));

	// The only step that writes to the memo, reached once the record has been accepted.
	return BeamApplyCrossSection (memo, item);
}

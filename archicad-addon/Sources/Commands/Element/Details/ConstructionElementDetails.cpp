// The "details" of walls, columns, beams and their segments.
#include "Commands/Element/Details/ElementDetailWriters.hpp"

#include "Converters/AttributeConverters.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/MemoReaders.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"

namespace {

// Writes the details of walls, columns, beams and their segments. Values are copied from the
// element record under their JSON names, with enumerations turned into strings and attribute
// indices into id objects. Polygon outlines, sections, holes and segment surfaces are not in the
// record, so helpers fetch them by the element's guid. Failures are noted in the ReadCheck that is
// passed through the calls, and writing goes on with the next field. Beam and column segments
// share one cross-section writer and differ in the name given to the height.
const char* StructureTypeName (API_ModelElemStructureType structure)
{
	switch (structure) {
		case API_CompositeStructure: return "Composite";
		case API_ProfileStructure:   return "Profile";
		default:                     return "Basic";
	}
}

const char* WallProfileTypeName (API_WallProfileTypeID profile)
{
	switch (profile) {
		case APISect_Poly:    return "Poly";
		case APISect_Slanted: return "Slanted";
		case APISect_Trapez:  return "Trapez";
		// A profile type not listed above is also reported as "Normal".
		default:              return "Normal";
	}
}

const char* BeamShapeName (API_BeamShapeTypeID shape)
{
	switch (shape) {
		case API_HorizontallyCurvedBeam: return "HorizontallyCurved";
		case API_VerticallyCurvedBeam:   return "VerticallyCurved";
		// Shapes without a case of their own come out as "Straight".
		default:                         return "Straight";
	}
}

// Line types are optional: index 0 means none, and then the field is left out.
void AddLineTypeIdIfSet (GS::ObjectState& details, const char* field, API_AttributeIndex index, ReadCheck& reads)
{
	// Leaving the field out lets a reader tell an unset line type from a real one, and no id is
	// looked up for index 0.
	if (index.ToInt32_Deprecated () != 0)
		details.Add (field, CreateAttributeIdObjectState (API_LinetypeID, index, reads));
}

GS::ObjectState CreateLinkToSettingsObjectState (const API_LinkToSettings& link)
{
	GS::ObjectState object;
	object.Add ("homeStoryDifference", static_cast<Int32> (link.homeStoryDifference));
	object.Add ("newCreationMode", link.newCreationMode);
	return object;
}

// The fields depend on the wall type: a straight wall adds its arc angle, a trapezoid one just its
// name, and a polygonal one its outline from the memo. For another type no "geometryType" is
// written.
void AddWallGeometry (const API_WallType& wall, const API_Guid& guid, GS::ObjectState& details, ReadCheck& reads)
{
	switch (wall.type) {
		case APIWtyp_Normal:
			details.Add ("geometryType", "Straight");
			details.Add ("arcAngle", wall.angle);
			break;
		case APIWtyp_Trapez:
			details.Add ("geometryType", "Trapezoid");
			break;
		case APIWtyp_Poly:
			details.Add ("geometryType", "Polygonal");
			// The outline needs a memo fetch, so it is the one case here that can note a failure
			// in reads.
			AddPolygonFromMemoCoords (guid, details, "polygonOutline", GS::String ("polygonArcs"), reads);
			break;
		default:
			break;
	}
}

// Exactly one id is written, and its field name tells which kind of attribute it is. It follows
// the same choice as "structureType", so the two fields agree.
void AddWallStructureAttribute (const API_WallType& wall, GS::ObjectState& details, ReadCheck& reads)
{
	switch (wall.modelElemStructureType) {
		case API_CompositeStructure: details.Add ("compositeId", CreateAttributeIdObjectState (API_CompWallID, wall.composite, reads)); break;
		case API_ProfileStructure:   details.Add ("profileId", CreateAttributeIdObjectState (API_ProfileID, wall.profileAttr, reads)); break;
		default:                     details.Add ("buildingMaterialId", CreateAttributeIdObjectState (API_BuildingMaterialID, wall.buildingMaterial, reads)); break;
	}
}

// Segments answer their own cross-section; a composite one names no attribute.
void AddSegmentCrossSection (const API_Guid& owner, const API_AssemblySegmentData& data,
							 const char* heightField, GS::ObjectState& details, ReadCheck& reads)
{
	// The owner is left out when the segment record has none, so that no null guid is sent.
	if (owner != APINULLGuid)
		details.Add ("ownerElementId", CreateGuidObjectState (owner));
	details.Add ("structureType", StructureTypeName (data.modelElemStructureType));
	details.Add ("width", data.nominalWidth);
	// The caller picks the field name: the same nominalHeight appears as "height" for a beam
	// segment and as "depth" for a column segment.
	details.Add (heightField, data.nominalHeight);
	details.Add ("isWidthAndHeightLinked", data.isWidthAndHeightLinked);
	details.Add ("circleBased", data.circleBased);
	// Both structure types are tested by name, with no final else. A composite segment falls
	// through and gets neither id.
	if (data.modelElemStructureType == API_ProfileStructure)
		details.Add ("profileId", CreateAttributeIdObjectState (API_ProfileID, data.profileAttr, reads));
	else if (data.modelElemStructureType == API_BasicStructure)
		details.Add ("buildingMaterialId", CreateAttributeIdObjectState (API_BuildingMaterialID, data.buildingMaterial, reads));
}

void AddColumnSegmentSurfacesFromMemo (const API_Guid& column, GS::ObjectState& details, ReadCheck& reads)
{
	FetchedElementMemo memo (column, APIMemoMask_ColumnSegment);
	// The list is added after this check, so a failed fetch or a missing segment array leaves the
	// "segments" field out entirely, not empty.
	if (reads.Note (memo.GetError ()) || memo.Get ().columnSegments == nullptr)
		return;
	const auto segments = details.AddList<GS::ObjectState> ("segments");
	const API_ColumnSegmentType* records = memo.Get ().columnSegments;
	// The number of segments is taken from the memo array itself, not from a count in the column
	// record, and is worked out once before the loop.
	for (USize i = 0, n = MemoPtrCount (records); i < n; ++i) {
		GS::ObjectState surfaces;
		surfaces.Add ("extrusionSurfaceMaterial", CreateOverriddenMaterialObjectState (records[i].extrusionSurfaceMaterial, reads));
		surfaces.Add ("endsMaterial", CreateOverriddenMaterialObjectState (records[i].endsMaterial, reads));
		surfaces.Add ("materialsChained", records[i].materialsChained);
		// The object is declared inside the loop, so moving it into the list is harmless: the next
		// segment starts with a fresh one. The list keeps the order of the memo, which lets a
		// reader match entries by position.
		segments (std::move (surfaces));
	}
}

// Works like the column version but with a material for each side of the beam. Here too "segments"
// is left out when the memo gives no segment array.
void AddBeamSegmentSurfacesFromMemo (const API_Guid& beam, GS::ObjectState& details, ReadCheck& reads)
{
	FetchedElementMemo memo (beam, APIMemoMask_BeamSegment);
	if (reads.Note (memo.GetError ()) || memo.Get ().beamSegments == nullptr)
		return;
	const auto segments = details.AddList<GS::ObjectState> ("segments");
	const API_BeamSegmentType* records = memo.Get ().beamSegments;
	for (USize i = 0, n = MemoPtrCount (records); i < n; ++i) {
		GS::ObjectState surfaces;
		surfaces.Add ("leftMaterial", CreateOverriddenMaterialObjectState (records[i].leftMaterial, reads));
		surfaces.Add ("topMaterial", CreateOverriddenMaterialObjectState (records[i].topMaterial, reads));
		surfaces.Add ("rightMaterial", CreateOverriddenMaterialObjectState (records[i].rightMaterial, reads));
		surfaces.Add ("bottomMaterial", CreateOverriddenMaterialObjectState (records[i].bottomMaterial, reads));
		// The end faces and the extrusion have materials of their own, reported next to the four
		// sides.
		surfaces.Add ("endsMaterial", CreateOverriddenMaterialObjectState (records[i].endsMaterial, reads));
		surfaces.Add ("extrusionMaterial", CreateOverriddenMaterialObjectState (records[i].extrusionMaterial, reads));
		surfaces.Add ("materialsChained", records[i].materialsChained);
		segments (std::move (surfaces));
	}
}

}

// Fills the details in one pass over the wall record. The geometry comes first because the wall
// type decides which fields it has; the type is tested once more below for the thickness.
void AddWallDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_WallType& wall = element.wall;
	const API_Guid& guid = element.header.guid;
	AddWallGeometry (wall, guid, details, reads);
	details.Add ("structureType", StructureTypeName (wall.modelElemStructureType));
	// The base is the home story's height plus the bottom offset: with the story at 3.0 and an
	// offset of -0.2, the wall starts at 2.8. The offset is also written on its own below.
	details.Add ("zCoordinate", GetZPos (element.header.floorInd, wall.bottomOffset, stories));
	details.Add ("begCoordinate", Create2DCoordinateObjectState (wall.begC));
	details.Add ("endCoordinate", Create2DCoordinateObjectState (wall.endC));
	details.Add ("height", wall.height);
	details.Add ("bottomOffset", wall.bottomOffset);
	details.Add ("offset", wall.offset);
	details.Add ("flipped", wall.flipped);
	if (wall.type == APIWtyp_Poly) {
		// A polygonal wall's thickness lives in its polygon: the fields answer the integer 0.
		details.Add ("begThickness", static_cast<Int32> (0));
		details.Add ("endThickness", static_cast<Int32> (0));
	} else {
		// The two ends are stored apart, which lets a trapezoid wall report a different thickness
		// at its end than at its beginning.
		details.Add ("begThickness", wall.thickness);
		details.Add ("endThickness", wall.thickness1);
	}
	// The id written here belongs to the "structureType" added above, and readers need that pair
	// to know which attribute builds the wall.
	AddWallStructureAttribute (wall, details, reads);
	details.Add ("referenceLineLocation", WallReferenceLineLocationToString (wall.referenceLineLocation));
	details.Add ("profileType", WallProfileTypeName (wall.profileType));
	details.Add ("slantAlpha", wall.slantAlpha);
	details.Add ("slantBeta", wall.slantBeta);
	details.Add ("topOffset", wall.topOffset);
	// The story difference is widened to Int32 before it is added, as are the pen numbers further
	// down, so that these small integers go out as one type.
	details.Add ("relativeTopStory", static_cast<Int32> (wall.relativeTopStory));
	details.Add ("zoneRel", ZoneRelToString (wall.zoneRel));
	details.Add ("visibility", CreateStoryVisibilityObjectState (wall.visibility));
	details.Add ("isAutoOnStoryVisibility", wall.isAutoOnStoryVisibility);
	// The three surface overrides need attribute lookups and so take reads. The pen overrides
	// below are converted without it.
	details.Add ("referenceMaterial", CreateOverriddenMaterialObjectState (wall.refMat, reads));
	details.Add ("oppositeMaterial", CreateOverriddenMaterialObjectState (wall.oppMat, reads));
	details.Add ("sideMaterial", CreateOverriddenMaterialObjectState (wall.sidMat, reads));
	details.Add ("cutFillPen", CreateOverriddenPenObjectState (wall.cutFillPen));
	details.Add ("cutFillBackgroundPen", CreateOverriddenPenObjectState (wall.cutFillBackgroundPen));
	details.Add ("contourPen", static_cast<Int32> (wall.contPen));
	details.Add ("contourPen3D", static_cast<Int32> (wall.contPen3D));
	// The contour line type is one of three optional ones in this function. Readers should take a
	// missing field as no line type set.
	AddLineTypeIdIfSet (details, "contourLineTypeId", wall.contLtype, reads);
	AddLineTypeIdIfSet (details, "belowViewLineTypeId", wall.belowViewLineType, reads);
	details.Add ("aboveViewLinePen", static_cast<Int32> (wall.aboveViewLinePen));
	AddLineTypeIdIfSet (details, "aboveViewLineTypeId", wall.aboveViewLineType, reads);
	details.Add ("displayOption", ElemDisplayOptionToString (wall.displayOption));
	details.Add ("viewDepthLimitation", ViewDepthLimitationToString (wall.viewDepthLimitation));
	details.Add ("connectionPriority", wall.wallConnPriority);
	details.Add ("useCompositePriority", wall.useCompositePriority);
	details.Add ("junctionSequence", wall.sequence);
	details.Add ("linkToSettings", CreateLinkToSettingsObjectState (wall.linkToSettings));
	details.Add ("inheritEndSurface", wall.inheritEndSurface);
	details.Add ("alignTexture", wall.alignTexture);
	details.Add ("offsetFromOutside", wall.offsetFromOutside);
	details.Add ("polyCanChange", wall.polyCanChange);
	details.Add ("materialsChained", wall.materialsChained);
	details.Add ("logHeight", wall.logHeight);
	details.Add ("hasWindow", wall.hasWindow);
	details.Add ("hasDoor", wall.hasDoor);
}

// Position, slant and pens come from the column record itself; the section and the segment
// surfaces at the end are each read by guid.
void AddColumnDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_ColumnType& column = element.column;
	details.Add ("origin", Create2DCoordinateObjectState (column.origoPos));
	details.Add ("coreAnchor", AnchorIdToString (column.coreAnchor));
	details.Add ("zCoordinate", GetZPos (element.header.floorInd, column.bottomOffset, stories));
	details.Add ("height", column.height);
	details.Add ("bottomOffset", column.bottomOffset);
	details.Add ("axisRotationAngle", column.axisRotationAngle);
	details.Add ("isSlanted", column.isSlanted);
	details.Add ("slantAngle", column.slantAngle);
	details.Add ("slantDirectionAngle", column.slantDirectionAngle);
	details.Add ("isFlipped", column.isFlipped);
	details.Add ("wrapping", column.wrapping);
	details.Add ("topOffset", column.topOffset);
	details.Add ("relativeTopStory", static_cast<Int32> (column.relativeTopStory));
	details.Add ("cutFillPen", CreateOverriddenPenObjectState (column.cutFillPen));
	details.Add ("cutFillBackgroundPen", CreateOverriddenPenObjectState (column.cutFillBackgroundPen));
	// The switches for the cover fill go along with its type, pens and transformation in one call,
	// so the resulting object is built from the complete setting. The beam passes its own values
	// in the same order.
	details.Add ("coverFill", CreateCoverFillObjectState (column.useCoverFill, column.useCoverFillFromSurface,
																column.coverFillOrientationComesFrom3D, column.coverFillType,
																column.coverFillForegroundPen, column.coverFillBackgroundPen,
																column.coverFillTransformationType, column.coverFillTransformation, reads));
	// The section is written before the segments, and a failure in the first does not stop the
	// second: both calls are made, and both report to the same reads.
	AddColumnSectionFromMemo (element.header.guid, details, reads);
	AddColumnSegmentSurfacesFromMemo (element.header.guid, details, reads);
}

void AddBeamDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_BeamType& beam = element.beam;
	// The beam's level plays the part that bottomOffset has for walls and columns: it is added to
	// the home story's height. A level of 2.7 on a story at 3.0 gives a zCoordinate of 5.7.
	details.Add ("zCoordinate", GetZPos (element.header.floorInd, beam.level, stories));
	details.Add ("begCoordinate", Create2DCoordinateObjectState (beam.begC));
	details.Add ("endCoordinate", Create2DCoordinateObjectState (beam.endC));
	details.Add ("level", beam.level);
	details.Add ("offset", beam.offset);
	details.Add ("slantAngle", beam.slantAngle);
	// The curve angle goes out as "arcAngle", the name a straight wall uses for its own angle, so
	// readers can treat both alike.
	details.Add ("arcAngle", beam.curveAngle);
	details.Add ("verticalCurveHeight", beam.verticalCurveHeight);
	details.Add ("beamShape", BeamShapeName (beam.beamShape));
	details.Add ("isSlanted", beam.isSlanted);
	details.Add ("isFlipped", beam.isFlipped);
	details.Add ("profileAngle", beam.profileAngle);
	details.Add ("anchorPoint", AnchorIdToString (beam.anchorPoint));
	details.Add ("cutFillPen", CreateOverriddenPenObjectState (beam.cutFillPen));
	details.Add ("cutFillBackgroundPen", CreateOverriddenPenObjectState (beam.cutFillBackgroundPen));
	details.Add ("coverFill", CreateCoverFillObjectState (beam.useCoverFill, beam.useCoverFillFromSurface,
																beam.coverFillOrientationComesFrom3D, beam.coverFillType,
																beam.coverFillForegroundPen, beam.coverFillBackgroundPen,
																beam.coverFillTransformationType, beam.coverFillTransformation, reads));
	// Holes, section and segment surfaces are read by three separate calls. None of them depends
	// on the result of another, so one that fails leaves the others to add their fields.
	AddBeamHolesFromMemo (element.header.guid, details, "holes", reads);
	AddBeamSectionFromMemo (element.header.guid, details, reads);
	AddBeamSegmentSurfacesFromMemo (element.header.guid, details, reads);
}

void AddBeamSegmentDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck& reads)
{
	// The owner and the assembly data sit side by side in the segment record, so no memo has to be
	// fetched for a segment.
	AddSegmentCrossSection (element.beamSegment.owner, element.beamSegment.assemblySegmentData, "height", details, reads);
}

void AddColumnSegmentDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck& reads)
{
	// Only the record and the field name differ from the beam segment: a nominal height of 0.4 is
	// written here as "depth" 0.4.
	AddSegmentCrossSection (element.columnSegment.owner, element.columnSegment.assemblySegmentData, "depth", details, reads);
}

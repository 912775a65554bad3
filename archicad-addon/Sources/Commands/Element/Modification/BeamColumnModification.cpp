// ModifyBeams and ModifyColumns: the element-level fields of existing beams and columns, the cross
// section of all their segments, and a beam's hole list.
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Converters/ArcAngles.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Framework/ObjectItems.hpp"

#include <cmath>

namespace {

GS::ObjectState BeamColumnInvalid (const GS::UniString& message)
{
	return CreateFailedExecutionResult (APIERR_BADPARS, message);
}

GS::ObjectState BeamColumnOutOfRange (const char* field)
{
	return CreateFailedExecutionResult (CreateOutOfRangeError (field));
}

// Writes the present fields into the record and marks them; the first field that cannot stand
// stops the reading with its failed result, before anything is written back.
class BeamColumnFieldWriter : public ModifyFieldWriter {
public:
	using ModifyFieldWriter::ModifyFieldWriter;

	// Get2DCoordinateFromObjectState replaces the whole point, so x and y are changed together. An
	// absent field leaves the record and its mask alone, as in the other methods here.
	void Coordinate (const char* name, API_Coord& field)
	{
		const GS::ObjectState* object = item.GetObject (name);
		if (Stopped () || object == nullptr)
			return;
		field = Get2DCoordinateFromObjectState (*object);
		Given (field);
	}

	// The text is converted with APIAnc_MM, the middle anchor, handed over as the fallback.
	void Anchor (const char* name, API_AnchorID& field)
	{
		GS::UniString text;
		if (Stopped () || !item.Get (name, text))
			return;
		field = AnchorIdFromString (text, APIAnc_MM);
		Given (field);
	}

	// Goes through a local value, so an angle that is refused never reaches the record.
	void ArcAngle (const char* name, double& field)
	{
		double value = 0.0;
		if (Stopped () || !item.Get (name, value))
			return;
		if (!IsValidArcAngle (value))
			return Stop (BeamColumnInvalid (InvalidArcAngleMessage (name)));
		field = value;
		Given (field);
	}

	// The slanted flag follows the angle unless the item gives the flag itself.
	void SlantAngle (double& angle, bool& slanted)
	{
		double value = 0.0;
		if (Stopped () || !item.Get ("slantAngle", value))
			return;
		angle = value;
		Given (angle);
		if (!item.Contains ("isSlanted")) {
			slanted = value != 0.0;
			Given (slanted);
		}
	}

	// The cover fill of a beam or column: each given member overwrites, and the whole group is
	// marked when the object is there at all.
	template <typename Record>
	void CoverFill (Record& record)
	{
		const GS::ObjectState* fill = item.GetObject ("coverFill");
		if (Stopped () || fill == nullptr)
			return;
		// The fill type and both pens are first read into locals that start from the record's
		// values. All three checks that can fail come before the first write, so a refused fill
		// leaves the record unchanged.
		API_AttributeIndex fillType = record.coverFillType;
		if (const GS::ObjectState* fillId = fill->GetObject ("fillId"); fillId != nullptr && !ResolveAttributeIndex (*fillId, API_FilltypeID, fillType))
			return Stop (BeamColumnInvalid (InvalidAttributeReferenceMessage ("coverFill.fillId")));
		short foreground = record.coverFillForegroundPen;
		short background = record.coverFillBackgroundPen;
		// Separates an absent pen, which keeps the present one, from a pen that is there but
		// cannot be read as a short, such as 40000.
		if (fill->Contains ("foregroundPen") && !fill->Get ("foregroundPen", foreground))
			return Stop (BeamColumnOutOfRange ("coverFill.foregroundPen"));
		if (fill->Contains ("backgroundPen") && !fill->Get ("backgroundPen", background))
			return Stop (BeamColumnOutOfRange ("coverFill.backgroundPen"));
		fill->Get ("use", record.useCoverFill);
		fill->Get ("useFromSurface", record.useCoverFillFromSurface);
		fill->Get ("orientationComesFrom3D", record.coverFillOrientationComesFrom3D);
		record.coverFillType = fillType;
		record.coverFillForegroundPen = foreground;
		record.coverFillBackgroundPen = background;
		GS::UniString transformationType;
		if (fill->Get ("transformationType", transformationType))
			record.coverFillTransformationType = CoverFillTransformationTypeFromString (transformationType, API_CoverFillTransfType_Global);
		if (const GS::ObjectState* transformation = fill->GetObject ("transformation"); transformation != nullptr)
			record.coverFillTransformation = GetCoverFillTransformationFromObjectState (*transformation);
		// Members that were not given are marked too and go back with the value the record already
		// holds.
		Given (record.useCoverFill);
		Given (record.useCoverFillFromSurface);
		Given (record.coverFillOrientationComesFrom3D);
		Given (record.coverFillType);
		Given (record.coverFillForegroundPen);
		Given (record.coverFillBackgroundPen);
		Given (record.coverFillTransformationType);
		Given (record.coverFillTransformation);
	}
};

// The cross section the item names, with its attributes resolved: a profile wins over a building
// material, and an id that names nothing fails the item before anything is written.
GS::Optional<GS::ObjectState> ReadModifiedSection (const GS::ObjectState& item, const char* heightField, SegmentSection& section)
{
	section = ReadSegmentSection (item, heightField);
	API_AttributeIndex index;
	if (const GS::ObjectState* profile = item.GetObject ("profileId"); profile != nullptr) {
		if (!ResolveAttributeIndex (*profile, API_ProfileID, index))
			return BeamColumnInvalid (InvalidAttributeReferenceMessage ("profileId"));
		section.profile = index;
	} else if (const GS::ObjectState* material = item.GetObject ("buildingMaterialId"); material != nullptr) {
		if (!ResolveAttributeIndex (*material, API_BuildingMaterialID, index))
			return BeamColumnInvalid (InvalidAttributeReferenceMessage ("buildingMaterialId"));
		section.material = index;
	}
	return {};
}

// Looks only at whether a field is present, not at its value. The callers use it to decide whether
// the segments need writing at all; its list has to grow with the fields a section can have.
bool NamesSection (const GS::ObjectState& item, const char* heightField)
{
	for (const char* field : { "width", heightField, "isWidthAndHeightLinked", "circleBased", "buildingMaterialId", "profileId" })
		if (item.Contains (field))
			return true;
	return false;
}

// Writes the section into every segment of the element's segment list; false when the list could
// not be read or written.
template <typename Segment>
bool ApplySectionToSegments (const API_Guid& guid, const SegmentSection& section, Segment* API_ElementMemo::*segments, UInt64 memoMask)
{
	// Nothing to write counts as success, without reading the memo.
	if (section.IsEmpty ())
		return true;
	OwnedElementMemo memo;
	if (ACAPI_Element_GetMemo (guid, &memo.memo, memoMask) != NoError || memo.memo.*segments == nullptr)
		return false;
	const USize count = MemoPtrCount (memo.memo.*segments);
	// Changes the segments in memory only. They are written back together by one call, so a
	// tapered or multi-segment element gets the same section throughout.
	for (USize i = 0; i < count; ++i)
		ApplySegmentSection (section, (memo.memo.*segments)[i].assemblySegmentData);
	return ACAPI_Element_ChangeMemo (guid, memoMask, &memo.memo) == NoError;
}

bool ApplyBeamSectionToMemo (const API_Guid& beam, const SegmentSection& section)
{
	return ApplySectionToSegments (beam, section, &API_ElementMemo::beamSegments, APIMemoMask_BeamSegment);
}

bool ApplyColumnSectionToMemo (const API_Guid& column, const SegmentSection& section)
{
	return ApplySectionToSegments (column, section, &API_ElementMemo::columnSegments, APIMemoMask_ColumnSegment);
}

// The beam's new hole list, one record per given hole, numbered from 1; an empty list removes
// every hole.
GS::Optional<GS::ObjectState> BuildBeamHoles (const ObjectItems& holes, API_ElementMemo& memo)
{
	// ALLOCATE_CLEAR zeroes the records, so a field the item leaves out is 0 and not leftover
	// memory.
	memo.beamHoles = reinterpret_cast<API_Beam_Hole**> (BMAllocateHandle (static_cast<GSSize> (holes.GetSize () * sizeof (API_Beam_Hole)), ALLOCATE_CLEAR, 0));
	if (memo.beamHoles == nullptr)
		return CreateFailedExecutionResult (APIERR_MEMFULL, "Failed to allocate memory for beam holes.");
	for (UIndex i = 0; i < holes.GetSize (); ++i) {
		const GS::ObjectState& hole = holes[i];
		API_Beam_Hole& record = (*memo.beamHoles)[i];
		GS::UniString type;
		// Only the exact name Circular gives a round hole; a missing or other type gives a
		// rectangular one.
		record.holeType = hole.Get ("type", type) && type == "Circular" ? API_CircularHole : API_RectangularHole;
		hole.Get ("showContour", record.holeContureOn);
		hole.Get ("centerX", record.centerx);
		hole.Get ("centerZ", record.centerz);
		hole.Get ("width", record.width);
		hole.Get ("height", record.height);
		record.holeID = static_cast<Int32> (i + 1);
	}
	return {};
}

}

GS::ObjectState ModifyBeamsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	static const ModifyKind beams { "beamsWithDetails", "beam", "Modify Beams", API_BeamID };
	// Lives outside the callback because the returned fields point to it, and the batch uses them
	// after the callback has returned. One memo serves all items in turn.
	OwnedElementMemo holeMemo;
	// For each item the callback fills the record and its mask, then returns what is to be
	// written. A result set in the fields means the item is already finished, failed or not;
	// otherwise afterChange carries the work left for after the element's change.
	return ExecuteModifyBatch (parameters, beams, [&holeMemo] (const GS::ObjectState& item, API_Element& element, API_Element& mask) {
		// Frees the holes of the item before. Without this their handle would leak when
		// BuildBeamHoles stores a new one, and it cannot happen sooner because the batch may still
		// need it.
		ACAPI_DisposeElemMemoHdls (&holeMemo.memo);
		API_BeamType& beam = element.beam;
		BeamColumnFieldWriter write (item, element, mask);
		write.Coordinate ("begCoordinate", beam.begC);
		write.Coordinate ("endCoordinate", beam.endC);
		write.Plain ("level", beam.level);
		write.Plain ("offset", beam.offset);
		write.SlantAngle (beam.slantAngle, beam.isSlanted);
		write.ArcAngle ("arcAngle", beam.curveAngle);
		write.Plain ("verticalCurveHeight", beam.verticalCurveHeight);
		GS::UniString shape;
		if (!write.Stopped () && item.Get ("beamShape", shape)) {
			// Names other than the two curved ones, misspelled ones included, give a straight
			// beam.
			beam.beamShape = shape == "HorizontallyCurved" ? API_HorizontallyCurvedBeam
							 : shape == "VerticallyCurved"	? API_VerticallyCurvedBeam
															: API_StraightBeam;
			write.Given (beam.beamShape);
		}
		write.Plain ("isSlanted", beam.isSlanted);
		write.Plain ("isFlipped", beam.isFlipped);
		write.Plain ("profileAngle", beam.profileAngle);
		write.Anchor ("anchorPoint", beam.anchorPoint);
		write.Pen ("cutFillPen", beam.cutFillPen);
		write.Pen ("cutFillBackgroundPen", beam.cutFillBackgroundPen);
		write.CoverFill (beam);
		// Takes the collected fields out of the writer, which is not to be used for writing after
		// this.
		ModifyFields fields = std::move (write.fields);
		if (fields.result.HasValue ())
			return fields;

		SegmentSection section;
		// Resolved before the holes and before any write, so an unknown profile or material fails
		// the item while the beam is still unchanged.
		if (GS::Optional<GS::ObjectState> failed = ReadModifiedSection (item, "height", section); failed.HasValue ()) {
			fields.result = failed;
			return fields;
		}
		const bool namesSection = NamesSection (item, "height");
		ObjectItems holes;
		// The holes are replaced only when the field is a list that can be read as objects.
		// Without it the beam keeps the holes it has.
		const bool hasHoles = item.IsList ("holes") && GetObjectItems (item, "holes", holes);
		if (hasHoles) {
			if (GS::Optional<GS::ObjectState> failed = BuildBeamHoles (holes, holeMemo.memo); failed.HasValue ()) {
				fields.result = failed;
				return fields;
			}
			fields.memo = &holeMemo.memo;
			fields.memoMask = APIMemoMask_BeamHole;
			fields.changeFailure = "Failed to modify beam holes.";
			// Needed for an item that gives holes alone: no record field is marked then, and the
			// branch below would otherwise take a holes and section item for one with a section
			// only.
			fields.changed = true;
		}
		// An item with width alone ends here. One with width and level has a changed field, so its
		// section waits for afterChange, once the record has been written.
		if (!fields.changed && namesSection) {
			// Only the cross section: the record is not written.
			fields.result = ApplyBeamSectionToMemo (element.header.guid, section)
								 ? CreateSuccessfulExecutionResult ()
								 : CreateFailedExecutionResult (APIERR_GENERAL, "Failed to modify beam cross section.");
			return fields;
		}
		// Captures by value, since section and namesSection are locals of a callback that has
		// returned by the time this runs. The guid is taken from the changed element.
		fields.afterChange = [section, namesSection] (const API_Element& changed) -> GS::Optional<GS::ObjectState> {
			if (namesSection && !ApplyBeamSectionToMemo (changed.header.guid, section))
				return CreateFailedExecutionResult (APIERR_GENERAL, "Failed to modify beam cross section.");
			return {};
		};
		return fields;
	});
}

GS::ObjectState ModifyColumnsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	static const ModifyKind columns { "columnsWithDetails", "column", "Modify Columns", API_ColumnID };
	// Read once for the whole batch and used to turn heights into stories and offsets.
	const StoryMap stories = GetStories ();
	return ExecuteModifyBatch (parameters, columns, [&stories] (const GS::ObjectState& item, API_Element& element, API_Element& mask) {
		API_ColumnType& column = element.column;
		BeamColumnFieldWriter write (item, element, mask);
		// Checked first, because the index goes into a short. Once stopped, the writes that follow
		// do nothing, so they need no check of their own result.
		if (GS::Optional<GS::ObjectState> error = CheckFieldRanges<short> (item, { "floorIndex" }); error.HasValue ())
			write.Stop (CreateFailedExecutionResult (*error));
		write.Coordinate ("origin", column.origoPos);
		double z = 0.0;
		short floorIndex = 0;
		// A height needs both a story and an offset from it. The story comes from the resolver,
		// which also sees a given floorIndex, and both values are written together so that the
		// column does not end up at a mix of old and new.
		if (!write.Stopped () && item.Get ("zCoordinate", z)) {
			const auto [story, offset] = ResolveFloorIndexAndOffset (item, "floorIndex", z, stories);
			element.header.floorInd = story;
			column.bottomOffset = offset;
			write.Given (element.header.floorInd);
			write.Given (column.bottomOffset);
		} else if (!write.Stopped () && item.Get ("floorIndex", floorIndex)) {
			element.header.floorInd = floorIndex;
			write.Given (element.header.floorInd);
		}
		if (!write.Stopped () && item.Get ("height", column.height)) {
			write.Given (column.height);
			// A column whose top is linked to a story takes its height from there, so the link is
			// removed for the given height to hold. A relativeTopStory in the same item is read
			// further down and sets the link again.
			column.relativeTopStory = 0;
			write.Given (column.relativeTopStory);
		}
		// Comes after the zCoordinate step on purpose of order: a bottomOffset in the same item
		// replaces the offset derived from the height.
		write.Plain ("bottomOffset", column.bottomOffset);
		write.Plain ("axisRotationAngle", column.axisRotationAngle);
		write.Anchor ("coreAnchor", column.coreAnchor);
		write.Plain ("isSlanted", column.isSlanted);
		write.SlantAngle (column.slantAngle, column.isSlanted);
		write.Plain ("slantDirectionAngle", column.slantDirectionAngle);
		write.Plain ("isFlipped", column.isFlipped);
		write.Plain ("wrapping", column.wrapping);
		write.Plain ("topOffset", column.topOffset);
		double relativeTopStory = 0.0;
		// Read as a double and cut toward zero: 2.7 becomes 2 and -1.9 becomes -1.
		if (!write.Stopped () && item.Get ("relativeTopStory", relativeTopStory)) {
			const double story = std::trunc (relativeTopStory);
			// Converting a double outside the range of short is undefined, so the range is checked
			// before the cast. The negated form also refuses NaN, for which every comparison is
			// false. 32767.9 is cut to 32767 and passes, 32768 does not.
			if (!(story >= -32768.0 && story <= 32767.0))
				write.Stop (BeamColumnOutOfRange ("relativeTopStory"));
			else {
				column.relativeTopStory = static_cast<short> (story);
				write.Given (column.relativeTopStory);
			}
		}
		write.Pen ("cutFillPen", column.cutFillPen);
		write.Pen ("cutFillBackgroundPen", column.cutFillBackgroundPen);
		write.CoverFill (column);
		ModifyFields fields = std::move (write.fields);
		if (fields.result.HasValue ())
			return fields;

		SegmentSection section;
		// The section's second size is "depth" here, as "height" was used above for the column
		// itself.
		if (GS::Optional<GS::ObjectState> failed = ReadModifiedSection (item, "depth", section); failed.HasValue ()) {
			fields.result = failed;
			return fields;
		}
		const bool namesSection = NamesSection (item, "depth");
		// With no record field marked, only the segments are written, and the item's result is
		// settled here and not by the batch.
		if (!fields.changed && namesSection) {
			fields.result = ApplyColumnSectionToMemo (element.header.guid, section)
								 ? CreateSuccessfulExecutionResult ()
								 : CreateFailedExecutionResult (APIERR_GENERAL, "Failed to modify column cross section.");
			return fields;
		}
		// Runs after the record is written and holds copies, as this callback's locals are gone by
		// then. A failure here is reported for the item although its other fields have already
		// been changed.
		fields.afterChange = [section, namesSection] (const API_Element& changed) -> GS::Optional<GS::ObjectState> {
			if (namesSection && !ApplyColumnSectionToMemo (changed.header.guid, section))
				return CreateFailedExecutionResult (APIERR_GENERAL, "Failed to modify column cross section.");
			return {};
		};
		return fields;
	});
}

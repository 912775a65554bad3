// CreateAssociativeDimensionsOnSection: linear dimensions in a section or elevation view whose
// witness points a preset picks on the section elements named.
#include "Commands/Element/Creation/CreationCommands.hpp"
#include "Converters/MemoHandles.hpp"

#include "Commands/Element/Creation/AssociativeDimensions.hpp"
#include "Commands/Element/Common/CreateElementsCommandBase.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"

#include <optional>

namespace {

// What the section element must be a cut of. SectionDimParentFits maps each kind to the element
// types it accepts.
enum class SectionDimParentKind { Wall, Slab, BeamOrColumn, DoorOrWindow };
// Selects the branch in AppendSectionDimPresetPoints that produces the witness points.
enum class SectionDimPointKind { CompositeFaces, SkinBorders, RefLineEndPoints, BoundingBoxCorners, WallHoleCorners, ModelHotspots };

// One row of the table below. A new preset needs only a new row, as long as its parent kind and
// point kind already exist.
struct SectionDimPreset {
	// Compared as a whole with the item's 'preset' text.
	const char*          name;
	SectionDimParentKind parent;
	SectionDimPointKind  points;
	// The direction of the dimension line when the item gives none: along x for the wall presets,
	// along y for the slab presets.
	API_Coord            direction;
	// The answer when the parent of a section element is of another kind.
	const char*          parentMessage;
};

// In the order the name is compared.
constexpr SectionDimPreset SectionDimPresets[] = {
	{ "WallCompositeFaces", SectionDimParentKind::Wall, SectionDimPointKind::CompositeFaces, { 1.0, 0.0 },
	  "The 'WallCompositeFaces' preset requires a wall section element." },
	{ "WallSkinBorders", SectionDimParentKind::Wall, SectionDimPointKind::SkinBorders, { 1.0, 0.0 },
	  "The 'WallSkinBorders' preset requires a wall section element." },
	{ "SlabCompositeFaces", SectionDimParentKind::Slab, SectionDimPointKind::CompositeFaces, { 0.0, 1.0 },
	  "The 'SlabCompositeFaces' preset requires a slab section element." },
	{ "SlabSkinBorders", SectionDimParentKind::Slab, SectionDimPointKind::SkinBorders, { 0.0, 1.0 },
	  "The 'SlabSkinBorders' preset requires a slab section element." },
	{ "BeamOrColumnRefLineEndPoints", SectionDimParentKind::BeamOrColumn, SectionDimPointKind::RefLineEndPoints, { 1.0, 0.0 },
	  "The 'BeamOrColumnRefLineEndPoints' preset requires a beam or column section element." },
	{ "BeamOrColumnBoundingBoxCorners", SectionDimParentKind::BeamOrColumn, SectionDimPointKind::BoundingBoxCorners, { 1.0, 2.0 },
	  "The 'BeamOrColumnBoundingBoxCorners' preset requires a beam or column section element." },
	{ "DoorWindowWallHoleCorners", SectionDimParentKind::DoorOrWindow, SectionDimPointKind::WallHoleCorners, { 1.0, 0.0 },
	  "The 'DoorWindowWallHoleCorners' preset requires a door or window section element." },
	{ "DoorWindowModelHotspots", SectionDimParentKind::DoorOrWindow, SectionDimPointKind::ModelHotspots, { 1.0, 0.0 },
	  "The 'DoorWindowModelHotspots' preset requires a door or window section element." },
};

// Archicad's codes for points of section elements.
constexpr Int16  SectionDimCompositeNode = 130;
constexpr Int16  SectionDimReferenceNode = 131;
constexpr Int16  SectionDimHoleCornerNode = 2100;
constexpr Int16  SectionDimSkinBorderStatus = 0x500;
// The points are pushed in this order, one for each status.
constexpr Int16  SectionDimCompositeFaceStatuses[] = { 0x100, 0x400, 0x200, 0x300 };
constexpr UInt32 SectionDimRefLineEndIds[] = { 0x1003F2, 0x2007E4 };
// The two planes of the box have separate bases. The id of a corner is one of these bases, plus
// the total size step if asked for, plus an offset from the list below.
constexpr UInt32 SectionDimBoxBeginPlane = 0x3F0000;
constexpr UInt32 SectionDimBoxEndPlane = 0x7E0001;
constexpr UInt32 SectionDimBoxTotalSize = 2;
constexpr UInt32 SectionDimBoxOffsets[] = { 0, 12, 4, 48, 60, 52, 16, 28, 20 };
// Even values, because the odd value after each one stands for the same corner with placeOnTop: 2
// becomes 3, and 8 becomes 9.
constexpr Int16  SectionDimHoleCornerStatuses[] = { 2, 4, 6, 8 };
constexpr UInt32 SectionDimHotspotIds[] = { 11111, 11113 };

// The pointer leads into the constant table, so it stays valid and must not be freed. It is null
// when no preset has this name.
const SectionDimPreset* FindSectionDimPreset (const GS::UniString& name)
{
	for (const SectionDimPreset& preset : SectionDimPresets)
		if (name == preset.name)
			return &preset;
	return nullptr;
}

bool SectionDimParentFits (SectionDimParentKind kind, API_ElemTypeID type)
{
	// There is no default branch, so a compiler that warns about unhandled enumerators will point
	// here when a kind is added.
	switch (kind) {
		case SectionDimParentKind::Wall:			return type == API_WallID;
		case SectionDimParentKind::Slab:			return type == API_SlabID;
		case SectionDimParentKind::BeamOrColumn:	return type == API_ColumnID || type == API_BeamID;
		case SectionDimParentKind::DoorOrWindow:	return type == API_WindowID || type == API_DoorID;
	}
	return false;
}

// The point is tied to the section element, not to its parent wall, slab or opening, so the type
// is fixed. The caller says whether the witness is a line or a single point, and which node it
// means.
AssociativeDimensionPoint SectionDimWitness (const API_Guid& sectionElement, bool line, Int16 nodeType, Int16 nodeStatus, UInt32 nodeId)
{
	AssociativeDimensionPoint point;
	point.elementGuid = sectionElement;
	point.elementType = API_SectElemID;
	point.line = line;
	point.nodeType = nodeType;
	point.nodeStatus = nodeStatus;
	point.nodeId = nodeId;
	return point;
}

// What an item asks for beyond its section elements, read once for all of them.
struct SectionDimOptions {
	bool beginPlane = true;
	bool totalSizePlane = false;
	bool placeOnTop = false;
	// An empty optional means that the list has not been read yet, which differs from a list that
	// was read.
	std::optional<GS::Array<UInt32>> skinBorders;	// read when the first section element needs it
};

// The skin border indices as node ids; the error item when the list is missing, empty or not
// integers, or an index does not fit a node id.
GS::Optional<GS::ObjectState> ReadSectionDimSkinBorders (const GS::ObjectState& item, const SectionDimPreset& preset, GS::Array<UInt32>& borders)
{
	// Shared by two cases: a list that is missing or empty, and an entry that is not an integer.
	const GS::UniString missing = "The '" + GS::UniString (preset.name) + "' preset requires a non-empty 'skinBorderIndices' array.";
	const GS::ObjectState::Value* value = item.GetValue ("skinBorderIndices");
	const GS::ObjectState::List* list = value != nullptr ? value->GetList () : nullptr;
	if (list == nullptr || list->empty ())
		return CreateErrorResponse (APIERR_BADPARS, missing);
	borders.SetCapacity (static_cast<USize> (list->size ()));
	for (const GS::ObjectState::Value& entry : *list) {
		// The entry is read twice to tell two mistakes apart. If it cannot be read as 64 bits it
		// is no integer at all; if only the second read fails, it is an integer outside the node
		// id range. For instance, 4294967296 fits 64 bits but not 32.
		Int64 whole = 0;
		if (!entry.Get (whole))
			return CreateErrorResponse (APIERR_BADPARS, missing);
		// A node id is 32 bits wide; a border past it must not wrap onto another one.
		UInt32 border = 0;
		if (!entry.Get (border))
			return CreateOutOfRangeError ("skinBorderIndices");
		borders.Push (border);
	}
	return GS::NoValue;
}

// Adds the points of one section element. options is not const because the skin borders read for
// the first element are kept there for the next ones. On an error the points already added stay in
// the list, and the caller gives up the item.
GS::Optional<GS::ObjectState> AppendSectionDimPresetPoints (const GS::ObjectState& item, const SectionDimPreset& preset, const API_Guid& sectionElement,
															SectionDimOptions& options, GS::Array<AssociativeDimensionPoint>& points)
{
	switch (preset.points) {
		case SectionDimPointKind::CompositeFaces:
			// Four composite faces and the reference line below make five witnesses for each
			// section element.
			for (Int16 status : SectionDimCompositeFaceStatuses)
				points.Push (SectionDimWitness (sectionElement, true, SectionDimCompositeNode, status, 0));
			points.Push (SectionDimWitness (sectionElement, true, SectionDimReferenceNode, 0, 0));
			break;
		case SectionDimPointKind::SkinBorders:
			// With three section elements the list is parsed once and used three times, since the
			// indices belong to the item and not to an element.
			if (!options.skinBorders.has_value ()) {
				// Read into a local list, so options is filled only after the whole input list has
				// been accepted.
				GS::Array<UInt32> borders;
				if (GS::Optional<GS::ObjectState> error = ReadSectionDimSkinBorders (item, preset, borders); error.HasValue ())
					return error;
				options.skinBorders = std::move (borders);
			}
			for (UInt32 border : *options.skinBorders)
				points.Push (SectionDimWitness (sectionElement, true, SectionDimCompositeNode, SectionDimSkinBorderStatus, border));
			break;
		// These witnesses are points, so line is false, and the node id alone tells the two ends
		// apart.
		case SectionDimPointKind::RefLineEndPoints:
			for (UInt32 id : SectionDimRefLineEndIds)
				points.Push (SectionDimWitness (sectionElement, false, 0, 0, id));
			break;
		case SectionDimPointKind::BoundingBoxCorners: {
			// With the default options the base is 0x3F0000, so offset 12 gives 0x3F000C. With
			// beginPlane false and totalSizePlane true the base is 0x7E0001 + 2 = 0x7E0003, and
			// the same offset gives 0x7E000F.
			const UInt32 base = (options.beginPlane ? SectionDimBoxBeginPlane : SectionDimBoxEndPlane) + (options.totalSizePlane ? SectionDimBoxTotalSize : 0);
			for (UInt32 offset : SectionDimBoxOffsets)
				points.Push (SectionDimWitness (sectionElement, false, 0, 0, base + offset));
			break;
		}
		case SectionDimPointKind::WallHoleCorners:
			// The sum is an int after promotion, hence the cast back to the 16-bit status.
			for (Int16 status : SectionDimHoleCornerStatuses)
				points.Push (SectionDimWitness (sectionElement, false, SectionDimHoleCornerNode, static_cast<Int16> (status + (options.placeOnTop ? 1 : 0)), 0));
			break;
		case SectionDimPointKind::ModelHotspots:
			for (UInt32 id : SectionDimHotspotIds)
				points.Push (SectionDimWitness (sectionElement, false, 0, 0, id));
			break;
	}
	return GS::NoValue;
}

// The section elements an item names, in its order; an item of the list without a readable guid
// stays a null guid, which no element has.
GS::Optional<GS::ObjectState> ReadSectionDimElementGuids (const GS::ObjectState& item, GS::Array<API_Guid>& guids)
{
	const GS::ObjectState* single = item.GetObject ("sectionElementId");
	const GS::ObjectState::Value* listValue = item.GetValue ("sectionElementIds");
	const GS::ObjectState::List* list = listValue != nullptr ? listValue->GetList () : nullptr;
	// Tested before either field is used, so an item that gives both is refused and neither one
	// silently wins.
	if (list != nullptr && single != nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Only one of 'sectionElementId' and 'sectionElementIds' can be given.");
	if (single != nullptr) {
		guids.Push (GetGuidFromObjectState (*single));
	} else if (list != nullptr) {
		guids.SetCapacity (static_cast<USize> (list->size ()));
		for (const GS::ObjectState::Value& entry : *list) {
			const GS::ObjectState* id = entry.GetObject ();
			// The null guid keeps the bad entry in the list, so CollectSectionDimPoints refuses
			// the item. Skipping it would dimension fewer elements than were asked for.
			guids.Push (id != nullptr ? GetGuidFromObjectState (*id) : APINULLGuid);
		}
	}
	// Reached with no guids when neither field can be used and when the list is empty.
	if (guids.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "Missing required field 'sectionElementId' or 'sectionElementIds'.");
	return GS::NoValue;
}

// Every point the preset picks on each section element, after checking what each one shows.
GS::Optional<GS::ObjectState> CollectSectionDimPoints (const GS::ObjectState& item, const SectionDimPreset& preset, const GS::Array<API_Guid>& guids,
													   GS::Array<AssociativeDimensionPoint>& points)
{
	SectionDimOptions options;
	item.Get ("beginPlane", options.beginPlane);
	item.Get ("totalSizePlane", options.totalSizePlane);
	item.Get ("placeOnTop", options.placeOnTop);
	// One element that fails a check fails the whole item; a dimension over the remaining elements
	// is not attempted.
	for (const API_Guid& guid : guids) {
		API_Element sectionElement {};
		sectionElement.header.guid = guid;
		// The conditions run from left to right: a null guid is never looked up, and the type is
		// read only after the element has been loaded.
		if (IsNullGuid (guid) || ACAPI_Element_Get (&sectionElement) != NoError || sectionElement.header.type.typeID != API_SectElemID)
			return CreateErrorResponse (APIERR_BADPARS, "The referenced 'sectionElementId' is not a valid section element.");
		API_Element parent {};
		// sectElem is one member of the element union, so the parent's guid has a meaning only
		// after the type check above.
		parent.header.guid = sectionElement.sectElem.parentGuid;
		if (IsNullGuid (parent.header.guid) || ACAPI_Element_Get (&parent) != NoError)
			return CreateErrorResponse (APIERR_BADPARS, "Failed to load the parent element for the referenced section element.");
		// The preset is matched against the parent because the section element itself has the same
		// type whatever it shows.
		if (!SectionDimParentFits (preset.parent, parent.header.type.typeID))
			return CreateErrorResponse (APIERR_BADPARS, preset.parentMessage);
		if (GS::Optional<GS::ObjectState> error = AppendSectionDimPresetPoints (item, preset, guid, options, points); error.HasValue ())
			return error;
	}
	return GS::NoValue;
}

// Creates one dimension. The input is checked step by step and nothing is placed before the last
// call, so a refused item leaves the project as it was. The order of the checks decides which
// mistake is reported when an item has several.
GS::ObjectState CreateSectionDimension (const GS::ObjectState& item)
{
	GS::Array<API_Guid> guids;
	if (GS::Optional<GS::ObjectState> error = ReadSectionDimElementGuids (item, guids); error.HasValue ())
		return *error;
	// Tested apart from the read below, so that a missing field and an unknown name get different
	// messages.
	if (!item.Contains ("preset"))
		return CreateErrorResponse (APIERR_BADPARS, "Missing required field 'preset'.");
	GS::UniString presetName;
	// A value that cannot be read as text takes the same path as a name that is not in the table.
	const SectionDimPreset* preset = item.Get ("preset", presetName) ? FindSectionDimPreset (presetName) : nullptr;
	if (preset == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Invalid 'preset' value for section associative dimension.");

	GS::Array<AssociativeDimensionPoint> points;
	if (GS::Optional<GS::ObjectState> error = CollectSectionDimPoints (item, *preset, guids, points); error.HasValue ())
		return *error;

	const GS::ObjectState* directionObject = item.GetObject ("direction");
	// A direction in the item wins over the one of the preset.
	const API_Coord direction = directionObject != nullptr ? Get2DCoordinateFromObjectState (*directionObject) : preset->direction;
	// The presets' own directions are non-zero, so this can only refuse one given by the item.
	if (direction.x == 0.0 && direction.y == 0.0)
		return CreateErrorResponse (APIERR_BADPARS, "Dimension direction must be non-zero.");

	API_Element element {};
	OwnedElementMemo memo;
	// Reading the defaults fills both element and memo, so the line's position and the witness
	// points have to be written after it.
	DimensionDefaults defaults;
	if (GS::Optional<GS::ObjectState> error = defaults.Read (item, element, memo.memo); error.HasValue ())
		return *error;
	// Checked only now, so that a favorite that does not apply is told first.
	const GS::ObjectState* referencePoint = item.GetObject ("referencePoint");
	if (referencePoint == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Missing required 'referencePoint' field.");
	// The story stays as the defaults give it: a section has none of its own.
	PlaceDimensionLine (element, Get2DCoordinateFromObjectState (*referencePoint), direction);
	// The points were checked while they were collected, so a message at this stage is answered as
	// a lack of memory and not as bad input.
	if (GS::Optional<GS::UniString> message = PopulateAssociativeDimensionMemo (points, element, memo.memo); message.HasValue ())
		return CreateErrorResponse (APIERR_MEMFULL, *message);
	// A success code alone is not taken as proof that the dimension exists; the second message is
	// the answer for a creation that reported success but left no element.
	return CreateAndVerifyDimension (element, memo.memo, "Failed to create associative section dimension.",
									 "The section associative dimension was not created: Archicad reported success but no such element exists.");
}

}

// The items are handled one after another and each leaves either an id or its own error in the
// results, so one bad item does not stop the others. Only an unusable 'dimensionsData' array fails
// the command as a whole.
GS::ObjectState CreateAssociativeDimensionsOnSectionCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (GS::Optional<GS::UniString> message = GetElementArray (parameters, "dimensionsData", items); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	return ExecuteCreateWithElements ("Create Associative Dimensions On Section", [&] (GS::Array<GS::ObjectState>& results) {
		for (const GS::ObjectState& item : items)
			results.Push (CreateSectionDimension (item));
	});
}

// CreateSections and CreateInteriorElevations: section and interior elevation markers on the
// floor plan, each created with its marker subelement, one per input item.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Commands/Element/Common/CreateElementsCommandBase.hpp"
#include "Commands/Element/Common/ZoneSettings.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <cmath>

namespace {

// Model lengths are in metres, so this is a thousandth of a millimetre. It also keeps the division
// by the length in CreateOneSection away from zero.
constexpr double SectionMinLineLength = 1e-6;
// Applied to each pair of neighbouring nodes, not to the whole line.
constexpr double InteriorElevationMinSegmentLength = 1e-5;

// The element's memo and its marker's memo are released when the item ends, on every path.
class SectionItemMemos {
public:
	// References are kept, not copies, so handles and lists put into the memos later are the ones
	// released. Both memos must be declared before this object, so that they outlive it.
	SectionItemMemos (API_ElementMemo& memo, API_ElementMemo& markerMemo) : memo (memo), markerMemo (markerMemo) {}
	~SectionItemMemos ()
	{
		ACAPI_DisposeElemMemoHdls (&memo);
		ACAPI_DisposeElemMemoHdls (&markerMemo);
	}
	// A copy would release the same handles a second time.
	SectionItemMemos (const SectionItemMemos&) = delete;
	SectionItemMemos& operator= (const SectionItemMemos&) = delete;

private:
	API_ElementMemo& memo;
	API_ElementMemo& markerMemo;
};

// Replaces a memo list with a zero-filled one of count entries; false when it cannot be allocated.
template <typename T>
bool SectionReplaceList (T*& list, USize count)
{
	// list is a reference to the memo's own pointer, so the swap is seen by whoever releases the
	// memo.
	GSPtr old = reinterpret_cast<GSPtr> (list);
	BMKillPtr (&old);
	// If the allocation fails, the memo is left with a null pointer and not with the freed one, so
	// the later release does not touch the old block again. Unlike handles such as coords, these
	// lists are filled from index 0.
	list = reinterpret_cast<T*> (BMAllocatePtr (static_cast<GSSize> (count * sizeof (T)), ALLOCATE_CLEAR, 0));
	return list != nullptr;
}

GS::ObjectState SectionInvalidInput (const char* message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// The story as given (Archicad decides whether it exists); a value past the 16-bit story field
// is refused, not cut to its low bits.
GS::Optional<GS::ObjectState> SectionApplyFloorIndex (const GS::ObjectState& item, API_Elem_Head& header)
{
	if (!IsStoryIndexFieldValid (item, "floorIndex"))
		return CreateOutOfRangeError ("floorIndex");
	short floorIndex = 0;
	// Without the field the element keeps the story of the defaults.
	if (item.Get ("floorIndex", floorIndex))
		header.floorInd = floorIndex;
	return {};
}

GS::ObjectState CreateOneSection (const GS::ObjectState& item)
{
	API_Element     element {};
	API_ElementMemo memo {};
	API_SubElement  marker {};
	element.header.type = API_ElemType (API_CutPlaneID);
	// The subtype has to be set before the defaults are read, as it tells the call which
	// subelement is wanted.
	marker.subType = APISubElement_MainMarker;
	// Made before the first call that can fill the memos, so the early returns below need no
	// cleanup of their own. It must have a name: an unnamed temporary would end on this very line.
	const SectionItemMemos release (memo, marker.memo);

	// Fills both the element and its marker; everything taken from the item is written over these
	// values, so it has to come later.
	if (GSErrCode err = ACAPI_Element_GetDefaultsExt (&element, &memo, 1, &marker); err != NoError)
		return CreateErrorResponse (err, "Failed to prepare section defaults.");

	const GS::ObjectState* startObject = item.GetObject ("startCoordinate");
	const GS::ObjectState* endObject = item.GetObject ("endCoordinate");
	if (startObject == nullptr || endObject == nullptr)
		return SectionInvalidInput ("Missing required 'startCoordinate' or 'endCoordinate' field.");
	const API_Coord start = Get2DCoordinateFromObjectState (*startObject);
	const API_Coord end = Get2DCoordinateFromObjectState (*endObject);

	if (auto error = SectionApplyFloorIndex (item, element.header); error.HasValue ())
		return *error;
	API_CutPlaneType& section = element.cutPlane;
	SetUCharProperty (item, "name", section.cutPlName, API_UniLongNameLen);

	const double dx = end.x - start.x;
	const double dy = end.y - start.y;
	const double length = std::sqrt (dx * dx + dy * dy);
	// Must stay ahead of the offset below, which divides by this length.
	if (length < SectionMinLineLength)
		return SectionInvalidInput ("Start and end coordinates are too close.");
	// The depth used when the item gives none. The sign is not checked: a negative depth puts the
	// depth line on the right of the section line.
	double depth = 1.0;
	item.Get ("depth", depth);

	// Both counts have to match the lists of two entries allocated below.
	section.nMainCoord = 2;
	section.nDepthCoord = 2;
	section.useDepth = true;	// the section looks as far as the memo's depth line
	// The lists of the defaults are dropped, not reused, because their length need not be two.
	if (!SectionReplaceList (memo.sectionSegmentMainCoords, 2) || !SectionReplaceList (memo.sectionSegmentDepthCoords, 2))
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate the section coordinates.");
	// The depth line is the section line moved depth along its left normal.
	const API_Coord offset { -dy * depth / length, dx * depth / length };
	memo.sectionSegmentMainCoords[0] = start;
	memo.sectionSegmentMainCoords[1] = end;
	memo.sectionSegmentDepthCoords[0] = { start.x + offset.x, start.y + offset.y };
	memo.sectionSegmentDepthCoords[1] = { end.x + offset.x, end.y + offset.y };

	if (GSErrCode err = ACAPI_Element_CreateExt (&element, &memo, 1, &marker); err != NoError)
		return CreateErrorResponse (err, "Failed to create section.");
	return CreateIdObjectState ("elementId", element.header.guid);
}

// The node points, or the error item when two consecutive ones are too close.
GS::Optional<GS::ObjectState> InteriorElevationReadNodes (const ObjectItems& coordinates, GS::Array<API_Coord>& nodes)
{
	// Converted first and checked afterwards, so the distance test works on plain coordinates.
	for (const GS::ObjectState& coordinate : coordinates)
		nodes.Push (Get2DCoordinateFromObjectState (coordinate));
	// Only neighbours are compared, so a chain that returns to its first node passes.
	for (USize i = 1; i < nodes.GetSize (); ++i)
		if (std::hypot (nodes[i].x - nodes[i - 1].x, nodes[i].y - nodes[i - 1].y) < InteriorElevationMinSegmentLength)
			return SectionInvalidInput ("Two consecutive coordinates of 'nodeCoordinates' are too close.");
	return {};
}

// Works like CreateOneSection, with two differences: the line may have more than two nodes, and
// the marker's parameters are read from its library part and not from the defaults.
GS::ObjectState CreateOneInteriorElevation (const GS::ObjectState& item)
{
	ObjectItems coordinates;
	GetObjectItems (item, "nodeCoordinates", coordinates);
	// Checked before any defaults are read. It also guarantees that nodeCount - 1 below is at
	// least 1 and cannot wrap around as an unsigned number.
	if (coordinates.GetSize () < 2)
		return SectionInvalidInput ("'nodeCoordinates' must contain at least 2 coordinates.");

	API_Element     element {};
	API_ElementMemo memo {};
	API_SubElement  marker {};
	element.header.type = API_ElemType (API_InteriorElevationID);
	// Read without its parameters: the marker takes those of its library part below.
	marker.subType = APISubElement_MainMarker | APISubElement_NoParams;
	const SectionItemMemos release (memo, marker.memo);

	if (GSErrCode err = ACAPI_Element_GetDefaultsExt (&element, &memo, 1, &marker); err != NoError)
		return CreateErrorResponse (err, "Failed to prepare interior elevation defaults.");

	// The call needs these outputs, but only the parameter list is used afterwards.
	double          a = 0.0;
	double          b = 0.0;
	Int32           parameterCount = 0;
	API_AddParType** parameters = nullptr;
	// The part index comes from the marker's defaults, so this can only follow the call above.
	if (GSErrCode err = ACAPI_LibraryPart_GetParams (marker.subElem.object.libInd, &a, &b, &parameterCount, &parameters); err != NoError)
		return CreateErrorResponse (err, "Failed to read the interior elevation marker parameters.");
	if (marker.memo.params != nullptr)
		ACAPI_DisposeAddParHdl (&marker.memo.params);	// with the records' own handles
	marker.memo.params = parameters;	// released with the marker's memo from here on
	// The marker is drawn with the pens of its library part.
	marker.subElem.object.useObjPens = true;

	if (auto error = SectionApplyFloorIndex (item, element.header); error.HasValue ())
		return *error;
	API_InteriorElevationType& elevation = element.interiorElevation;
	SetUCharProperty (item, "name", elevation.cutPlName, API_UniLongNameLen);
	SetUCharProperty (item, "id", elevation.cutPlIdStr, API_UniLongNameLen);
	// One depth serves the whole elevation; it is 1.0 unless the item gives another.
	double depth = 1.0;
	item.Get ("depth", depth);
	elevation.depth = depth;

	GS::Array<API_Coord> nodes;
	if (auto error = InteriorElevationReadNodes (coordinates, nodes); error.HasValue ())
		return *error;

	const USize nodeCount = nodes.GetSize ();
	// The number of nodes, not of segments: 4 nodes make 3 segments, hence the two list sizes
	// below.
	elevation.nMainCoord = static_cast<Int32> (nodeCount);
	// The segment records stay zero-filled; only the node list is written after this.
	if (!SectionReplaceList (memo.sectionSegmentMainCoords, nodeCount) || !SectionReplaceList (memo.intElevSegments, nodeCount - 1))
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate the interior elevation segments.");
	for (USize i = 0; i < nodeCount; ++i)
		memo.sectionSegmentMainCoords[i] = nodes[i];

	// The flag that left the parameters out was meant for reading the defaults. It is dropped here
	// so that the list now in the marker's memo is used for the new marker.
	marker.subType = APISubElement_MainMarker;
	if (GSErrCode err = ACAPI_Element_CreateExt (&element, &memo, 1, &marker); err != NoError)
		return CreateErrorResponse (err, "Failed to create interior elevation.");
	return CreateIdObjectState ("elementId", element.header.guid);
}

}

// An unusable input array fails the whole command before the undoable step begins; a mistake in a
// single item ends up in that item's result only.
GS::ObjectState CreateSectionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (GS::Optional<GS::UniString> message = GetElementArray (parameters, "sectionsData", items); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	return ExecuteCreateWithElements ("Create Sections", [&] (GS::Array<GS::ObjectState>& results) {
		for (const GS::ObjectState& item : items)
			results.Push (CreateOneSection (item));
	});
}

GS::ObjectState CreateInteriorElevationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (GS::Optional<GS::UniString> message = GetElementArray (parameters, "interiorElevationsData", items); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	// The results keep the order of the input, with an error item where a marker could not be
	// created.
	return ExecuteCreateWithElements ("Create Interior Elevations", [&] (GS::Array<GS::ObjectState>& results) {
		for (const GS::ObjectState& item : items)
			results.Push (CreateOneInteriorElevation (item));
	});
}

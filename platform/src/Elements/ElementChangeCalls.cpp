// Changing elements: create and change, inside an undoable step only (deleting: ElementDeleteCalls.cpp).
#include "Elements/ChangeGate.hpp"
#include "Elements/CurtainWallBuild.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/Hierarchy.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/HotlinkInstances.hpp"
#include "Elements/MarkerViews.hpp"
#include "Elements/NewElementDefaults.hpp"
#include "Elements/NewDrawings.hpp"
#include "Elements/MemoParts.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/SegmentElements.hpp"
#include "Elements/StairSolver.hpp"
#include "Elements/WallHosting.hpp"
#include "Library/ParameterScripts.hpp"

#include "ACAPI/APIDefaults.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

using namespace acstub::model;

namespace acstub::model {
// RailingCalls.cpp
GSErrCode SettleNewRailing (const Session& session, ElementData& data);
// ZoneOutlines.cpp
GSErrCode SettleNewZone (const Session& session, ElementData& data);
// MeshCalls.cpp
GSErrCode SettleNewMesh (const Session& session, ElementData& data);
// RoofCalls.cpp
GSErrCode SettleNewRoof (const Session& session, ElementData& data);
GSErrCode SettleChangedRoof (const Session& session, ElementData& data, const ElementData& before, UInt64 memoMask);
// OpeningCalls.cpp
GSErrCode SettleNewOpening (const Session& session, ElementData& data);
// CreateElement calls this for a new element of any type, once it is in the store.
void TouchOpeningOwner (Session& session, const ElementData& opening);
std::string OpeningMarkerKey (API_ElemTypeID type, UInt32 nSubElems, const API_SubElement* subElems);
// ObjectCalls.cpp
void SettleNewObject (const ProjectState& project, ElementData& data);
// SectionCalls.cpp: makes the section's database, and the section elements to add after it.
GSErrCode SettleNewSection (Session& session, ElementData& data, std::vector<ElementData>& shown);
// InteriorElevationCalls.cpp
GSErrCode SettleNewInteriorElevation (const Session& session, ElementData& data);
// TextLabelCalls.cpp
void SettleNewTextOrLabel (const ProjectState& project, ElementData& data);
// LevelDimensionCalls.cpp
void SettleNewLevelDimension (const ProjectState& project, ElementData& data);
// DimensionCalls.cpp
GSErrCode SettleNewDimension (const Session& session, ElementData& data, bool& shown);
// Runs after PutElement, so that the dimensions are worked out from the changed element and not
// from the one it replaces.
void RefreshDimensionsOf (ProjectState& project, const API_Guid& changed);
void SettleRebuiltTextContent (ElementData& data, UInt64 memoMask);
// A text label's text settings follow where its text stands.
void SettleLabelTextPosition (ElementData& data);
}

namespace {

// Both ends are allowed. CreateElement replaces a draw index of 0 by the type's own before the
// check; ChangeElement does not, so a change to 0 is refused.
constexpr short MinDrwIndex = 1;
constexpr short MaxDrwIndex = 14;

// Parts of assemblies and markers that Archicad makes itself.
bool IsCreatable (const ElemTypeInfo& info)
{
	// These three live in an owner but are placed by the caller, so they are let through whatever
	// their dependent flag says; CheckOwner then tests the owner.
	switch (info.id) {
		case API_WindowID:
		case API_DoorID:
		case API_SkylightID:
			return true;
		default:
			return !info.dependent;
	}
}

GSErrCode CheckPolygonOf (const ElemTypeInfo& info, const ElementData& data)
{
	// An optional polygon is checked only when coordinates are there; a required one is checked
	// even when they are missing.
	if (info.polygon == PolygonUse::Required || (info.polygon == PolygonUse::Optional && data.memo.coords.has_value ()))
		return CheckPolygon (info.id, data.memo);
	return NoError;
}

// Only windows, doors and skylights are tested. A missing owner and one of the wrong type give the
// same APIERR_BADID.
GSErrCode CheckOwner (const ProjectState& project, const StoredRecord& element)
{
	const API_ElemTypeID type = element.header.type.typeID;
	if (type != API_WindowID && type != API_DoorID && type != API_SkylightID)
		return NoError;
	// The owner is read from the member that belongs to the type. Despite its name, the local
	// "wall" below may be a roof or a shell, which are what a skylight accepts.
	const API_Guid owner = type == API_DoorID ? element.door.owner : type == API_WindowID ? element.window.owner : element.skylight.owner;
	const ElementData* wall = FindElement (project, owner);
	if (wall == nullptr)
		return APIERR_BADID;
	const API_ElemTypeID ownerType = wall->element.header.type.typeID;
	const bool fits = type == API_SkylightID ? (ownerType == API_RoofID || ownerType == API_ShellID) : ownerType == API_WallID;
	return fits ? NoError : APIERR_BADID;
}

// The header fields a caller sets: home story, layer, draw index.
GSErrCode CheckHeader (const Session& session, const ElementData& data)
{
	const API_Elem_Head& header = data.element.header;
	// The home story counts only for an element whose database guid is null; for others floorInd
	// is not looked at.
	if (IsNullGuid (data.database) && FindStory (session.project, header.floorInd) == nullptr)
		return APIERR_BADINDEX;
	if (FindAttribute (session.project, API_LayerID, header.layer) == nullptr)
		return APIERR_BADINDEX;
	if (header.drwIndex < MinDrwIndex || header.drwIndex > MaxDrwIndex)
		return APIERR_BADPARS;
	return NoError;
}

// A new element goes onto a layer that takes new elements: an existing one that is not locked.
GSErrCode CheckNewElementLayer (const Session& session, const ElementData& data)
{
	// A missing layer passes here: CheckHeader stands before this check in CreateElement's list
	// and answers for it with APIERR_BADINDEX.
	const AttributeData* layer = FindAttribute (session.project, API_LayerID, data.element.header.layer);
	if (layer != nullptr && (layer->attribute.header.flags & APILay_Locked) != 0)
		return APIERR_LAYERLOCKED;
	return NoError;
}

bool IsPositiveBodySize (double size)
{
	// The finite test is there for infinity, which is greater than 0 and would otherwise pass; NaN
	// fails either way.
	return std::isfinite (size) && size > 0.0;
}

bool HasPositiveSegments (const acstub::MemoPart<std::vector<API_ColumnSegmentType>>& columns,
						  const acstub::MemoPart<std::vector<API_BeamSegmentType>>& beams)
{
	auto positive = [] (const API_AssemblySegmentData& segment) {
		return IsPositiveBodySize (segment.nominalWidth) && IsPositiveBodySize (segment.nominalHeight);
	};
	// An absent list reads as an empty one and passes. A column or beam without segments is
	// therefore not refused, and CompleteSegments gives it one later.
	for (const API_ColumnSegmentType& segment : columns.value_or (std::vector<API_ColumnSegmentType> {}))
		if (!positive (segment.assemblySegmentData))
			return false;
	for (const API_BeamSegmentType& segment : beams.value_or (std::vector<API_BeamSegmentType> {}))
		if (!positive (segment.assemblySegmentData))
			return false;
	return true;
}

// A skylight's hole keeps a size: a width or height changed to 0 or less is refused.
GSErrCode CheckChangedSkylightSize (const StoredRecord& changed, const StoredRecord& stored)
{
	if (changed.header.type.typeID != API_SkylightID)
		return NoError;
	const API_OpeningBaseType& now = changed.skylight.openingBase;
	const API_OpeningBaseType& was = stored.skylight.openingBase;
	// Only a size that differs from the stored one is tested, so a skylight already stored with a
	// width of 0 can still have other fields changed. Going from 1.2 to 0 gives APIERR_BADPARS.
	for (const auto& [size, before] : { std::pair { now.width, was.width }, std::pair { now.height, was.height } })
		if (size != before && !IsPositiveBodySize (size))
			return APIERR_BADPARS;
	return NoError;
}

// A wall, slab, column or beam needs a body: a positive thickness and height.
GSErrCode CheckNewElementSizes (const ElementData& data)
{
	const StoredRecord& element = data.element;
	bool sound = true;
	switch (element.header.type.typeID) {
		case API_WallID:
			// A polygonal wall is not asked for a thickness. A trapezoid wall needs both of its
			// thicknesses positive, any other wall just the first.
			sound = IsPositiveBodySize (element.wall.height) &&
					(element.wall.type == APIWtyp_Poly || IsPositiveBodySize (element.wall.thickness)) &&
					(element.wall.type != APIWtyp_Trapez || IsPositiveBodySize (element.wall.thickness1));
			break;
		case API_SlabID:
			sound = IsPositiveBodySize (element.slab.thickness);
			break;
		case API_ColumnID:
			sound = IsPositiveBodySize (element.column.height);
			break;
		case API_SplineID:	// a curve needs two points to run through
			sound = data.memo.coords.has_value () && data.memo.coords->size () >= 2;
			break;
		default:
			break;
	}
	// The segments are tested for every type. Beams have no case above, so their segment sizes are
	// all that is checked of them here.
	return sound && HasPositiveSegments (data.memo.columnSegments, data.memo.beamSegments) ? NoError : APIERR_BADPARS;
}

// The tool's next automatic Element ID: its prefix and the number after the highest one that the
// project's elements of the type carry ("W-015" after "W-014").
GS::UniString NextAutomaticId (ProjectState& project, const ElemTypeInfo& info)
{
	// The project's elements are scanned only at the first request for a type; after that the
	// counter kept in automaticIds answers. Whatever changes IDs has to keep that counter in step.
	auto counter = project.automaticIds.find (info.id);
	if (counter == project.automaticIds.end ()) {
		// The prefix is the first letter of the type's name and a dash. Types whose names begin
		// alike share a prefix but count separately, since the counter is found by type.
		AutomaticIdCounter found (std::string (1, info.name[0]) + "-");
		for (const auto& [guid, element] : project.elements)
			if (element->element.header.type.typeID == info.id)
				found.Add (AutomaticIdNumber (*element, found.Prefix ()));
		counter = project.automaticIds.emplace (info.id, std::move (found)).first;
	}
	char number[24];
	// The number is padded to at least three digits and grows beyond that: a highest of 14 gives
	// "015", one of 999 gives "1000".
	std::snprintf (number, sizeof (number), "%03ld", counter->second.Highest () + 1);
	return GS::UniString ((counter->second.Prefix () + number).c_str ());
}

// A new element starts with its tool default's category values: they are its own from then on.
void TakeCategoryDefaults (ProjectState& project, const API_Elem_Head& header)
{
	auto tool = project.categoryDefaults.find (header.type.typeID);
	if (tool == project.categoryDefaults.end ())
		return;
	std::vector<CategoryChoice> choices;
	// A default with a null value means nothing chosen and is not taken over; when none is left,
	// the element gets no entry at all.
	for (const CategoryChoice& choice : tool->second)
		if (!IsNullGuid (choice.value))
			choices.push_back (choice);
	if (!choices.empty ())
		project.elementCategoryValues[header.guid] = std::move (choices);
}

// Where a new element goes: model elements onto the floor plan, others into the current database.
GSErrCode ChooseDatabase (const Session& session, const ElemTypeInfo& info, API_Guid& database)
{
	// A model element is accepted only while the floor plan is current. Any other element goes
	// into the current database, unless that is the 3D model, which holds none.
	const API_DatabaseInfo& current = CurrentDatabase (session);
	database = current.databaseUnId.elemSetId;
	if (info.model)
		return current.typeID == APIWind_FloorPlanID ? NoError : APIERR_BADDATABASE;
	return current.typeID == APIWind_3DModelID ? APIERR_BADDATABASE : NoError;
}

// Columns and beams always have at least one segment; segments know their owner.
void CompleteSegments (ElementData& data)
{
	// The element's final guid must be in the header by now, as it is written into the segments.
	// Owners are set on segments from the caller too, whose memo may carry those of another
	// element.
	const API_Guid guid = data.element.header.guid;
	if (data.element.header.type.typeID == API_ColumnID) {
		// An empty list counts like a missing one. The default is 0.3 by 0.3 for a column and 0.3
		// by 0.5 for a beam.
		if (!data.memo.columnSegments.has_value () || data.memo.columnSegments->empty ())
			data.memo.columnSegments = std::vector<API_ColumnSegmentType> { { guid, DefaultSegment (0.3, 0.3) } };
		for (API_ColumnSegmentType& segment : *data.memo.columnSegments)
			segment.owner = guid;
	}
	if (data.element.header.type.typeID == API_BeamID) {
		if (!data.memo.beamSegments.has_value () || data.memo.beamSegments->empty ())
			data.memo.beamSegments = std::vector<API_BeamSegmentType> { { guid, DefaultSegment (0.3, 0.5) } };
		for (API_BeamSegmentType& segment : *data.memo.beamSegments)
			segment.owner = guid;
	}
}

// What Archicad derives itself on a change: a text's line count from its content.
void SettleDerivedFields (ElementData& data, UInt64 memoMask)
{
	StoredRecord& element = data.element;
	const API_ElemTypeID type = element.header.type.typeID;
	// The count is renewed only when this change brought text content; otherwise the stored count
	// stands.
	if ((memoMask & APIMemoMask_TextContent) != 0 && data.memo.textContent.has_value ()) {
		const std::u16string& content = data.memo.textContent->ToUtf16 ();
		// Line breaks plus one: "a\nb" has 2 lines, and an empty text still has 1.
		const Int32 lines = static_cast<Int32> (std::count (content.begin (), content.end (), u'\n')) + 1;
		if (type == API_TextID)
			element.text.nLine = lines;
		else if (type == API_LabelID && element.label.labelClass == APILblClass_Text)
			element.label.u.nLine = lines;
	}
}

// A new library part placement without parameters of its own starts from its part's defaults.
void StartParametersFromPartDefaults (ElementData& data)
{
	// Parameters from the caller stand as they are; the part's defaults are not merged into them.
	if (data.memo.params.has_value ())
		return;
	const StoredRecord& element = data.element;
	Int32 libInd = 0;
	switch (element.header.type.typeID) {
		case API_WindowID: libInd = element.window.openingBase.libInd; break;
		case API_DoorID:   libInd = element.door.openingBase.libInd; break;
		case API_ObjectID: libInd = element.object.libInd; break;
		case API_LampID:   libInd = element.lamp.libInd; break;
		default:           return;
	}
	std::vector<acstub::StoredAddPar> params = acstub::LibraryPartDefaults (libInd);
	// A part that yields no defaults leaves the memo without parameters, which differs from an
	// empty list.
	if (!params.empty ())
		data.memo.params = std::move (params);
}

// An instance shows a node of the project; its proxies follow its placement.
GSErrCode CheckHotlinkInstance (const Session& session, const ElementData& data)
{
	// The hooks may be unset; an instance is then accepted without a check and nothing is settled
	// afterwards.
	const HotlinkInstanceHooks& hooks = TheHotlinkInstanceHooks ();
	if (data.element.header.type.typeID != API_HotlinkID || hooks.check == nullptr)
		return NoError;
	return hooks.check (session, data);
}

void SettleHotlinkInstance (Session& session, const API_Elem_Head& header)
{
	// The hook gets just the guid, so the element must already be in the store: both callers run
	// this after PutElement.
	const HotlinkInstanceHooks& hooks = TheHotlinkInstanceHooks ();
	if (header.type.typeID == API_HotlinkID && hooks.settle != nullptr)
		hooks.settle (session, header.guid);
}

// Builds the element in a local ElementData: fill in defaults, settle by type, check, and only
// then store it. Errors all return before PutElement. What needs the element in the store, such as
// segments, parts, tool settings and the event, follows after it. The caller's record is written
// only on success.
GSErrCode CreateElement (Session& session, API_Element& element, const API_ElementMemo* memo)
{
	const ElemTypeInfo* info = FindElemTypeInfo (element.header.type.typeID);
	if (info == nullptr || !IsCreatable (*info))
		return APIERR_BADELEMENTTYPE;
	ElementData data {};
	if (GSErrCode err = ChooseDatabase (session, *info, data.database); err != NoError)
		return err;
	data.element = element;
	API_Elem_Head& header = data.element.header;
	// A guid in the caller's record is ignored. The new one is set before the settling steps and
	// CompleteSegments, which write or read it.
	header.guid = NewGuid ();
	// A layer or draw index of 0 is taken as not given: the layer becomes 1, the draw index that
	// of the type.
	if (header.layer == 0)
		header.layer = 1;
	if (header.drwIndex == 0)
		header.drwIndex = info->drwIndex;
	if (memo != nullptr)
		TakeMemoParts (*memo, APIMemoMask_All, data.memo);
	// After the memo has been taken over, so that parameters from the caller are seen and kept.
	StartParametersFromPartDefaults (data);
	SettleLabelTextSize (data);
	SettleNewObject (session.project, data);
	SettleNewTextOrLabel (session.project, data);
	SettleNewLevelDimension (session.project, data);
	if (GSErrCode err = SettleNewStair (data); err != NoError)
		return err;
	if (header.type.typeID == API_RailingID)
		if (GSErrCode err = SettleNewRailing (session, data); err != NoError)
			return err;
	if (header.type.typeID == API_ZoneID)
		if (GSErrCode err = SettleNewZone (session, data); err != NoError)
			return err;
	if (header.type.typeID == API_MeshID)
		if (GSErrCode err = SettleNewMesh (session, data); err != NoError)
			return err;
	if (header.type.typeID == API_RoofID)
		if (GSErrCode err = SettleNewRoof (session, data); err != NoError)
			return err;
	if (GSErrCode err = SettleNewOpening (session, data); err != NoError)
		return err;
	if (GSErrCode err = SettleWallRecord (session.project, data.element); err != NoError)
		return err;
	if (header.type.typeID == API_InteriorElevationID)
		if (GSErrCode err = SettleNewInteriorElevation (session, data); err != NoError)
			return err;
	// All six checks run before the loop looks at the first result, so each must cope with data
	// that another refuses. The order decides which error the caller gets: a missing layer
	// together with a bad polygon reports the layer.
	for (GSErrCode err : { CheckHeader (session, data), CheckNewElementLayer (session, data), CheckOwner (session.project, data.element),
						   CheckPolygonOf (*info, data), CheckNewElementSizes (data), CheckElementContent (session.project, data) })
		if (err != NoError)
			return err;
	if (GSErrCode err = CheckHotlinkInstance (session, data); err != NoError)
		return err;
	if (header.type.typeID == API_DimensionID) {
		bool shown = true;
		if (GSErrCode err = SettleNewDimension (session, data, shown); err != NoError)
			return err;
		if (!shown) {	// Archicad answers success and drops the dimension at once
			// The caller's record gets the new guid although no element with it is stored, and no
			// event is queued.
			CopyOut (data, element);
			return NoError;
		}
	}
	// The parts are only collected here. They are added after the curtain wall itself is stored,
	// so their owner exists by then.
	std::vector<ElementData> curtainWallParts;
	if (header.type.typeID == API_CurtainWallID)
		if (GSErrCode err = SettleNewCurtainWall (data, curtainWallParts); err != NoError)
			return err;
	std::vector<ElementData> sectionElements;
	// This makes a database, so it stands after the checks above: a section they refuse leaves no
	// database behind.
	if (header.type.typeID == API_CutPlaneID)
		if (GSErrCode err = SettleNewSection (session, data, sectionElements); err != NoError)
			return err;
	if (header.type.typeID == API_DrawingID)
		if (GSErrCode err = SettleNewDrawing (session, data); err != NoError)
			return err;
	if (TheMarkerViewHooks ().made != nullptr)
		if (GSErrCode err = TheMarkerViewHooks ().made (session, data); err != NoError)
			return err;
	// Only after the checks, which accept a missing segment list, and before storing, so that a
	// stored column or beam has a segment.
	CompleteSegments (data);
	// An ID from the caller is kept. Elements that are not model elements get none.
	if (info->model && !data.memo.elemInfoString.has_value ())
		data.memo.elemInfoString = NextAutomaticId (session.project, *info);
	header.creaStamp = header.modiStamp = NextStamp (session.project);
	// The new element goes into the store whole: its memo (a morph's body, a mesh's points) was
	// copied from the caller's once and is not copied again.
	const API_Elem_Head made = header;
	// header refers into data, which is moved from here; that is why made is a copy, and why the
	// steps below use made and not header or data.
	PutElement (session.project, std::move (data));
	SettleSegmentElements (session.project, made.guid);
	// Only now, with the owner in the store: these are the parts and section elements collected
	// above, each added with its own memo and database.
	for (const ElementData& part : curtainWallParts)
		acstub::AddElement (part.element.Full (), part.memo, part.database);
	for (const ElementData& shown : sectionElements)
		acstub::AddElement (shown.element.Full (), shown.memo, shown.database);
	TakeCategoryDefaults (session.project, made);
	GiveNewElementItsToolSettings (session.project, made);
	TouchOpeningOwner (session, *FindElement (session.project, made.guid));
	SettleHotlinkInstance (session, made);
	// Looked up again after the steps above, so the caller gets the element as they left it.
	const ElementData& stored = *FindElement (session.project, made.guid);
	CopyOut (stored, element);
	// The event is only queued here; InUndoStep delivers it once the session lock is released.
	if (session.newElementEcho)
		QueueEvent (session, APINotifyElement_New, stored.element.header);
	return NoError;
}

// Works on a copy of the stored element, which is put back once the checks have passed, so a
// refused change leaves the stored record as it was. Record fields come in through mask and memo
// parts through memoMask; then the fields that a caller may not set are restored from the stored
// element.
GSErrCode ChangeElement (Session& session, API_Element& element, const API_Element* mask, const API_ElementMemo* memo, UInt64 memoMask)
{
	const ElementData* stored = FindElement (session.project, element.header.guid);
	// An element that exists but is not seen from the current database gives the same error as an
	// unknown guid.
	if (stored == nullptr || !IsSeenFromCurrentDatabase (session, *stored))
		return APIERR_BADID;
	const API_ElemTypeID type = stored->element.header.type.typeID;
	// API_ZombieElemID stands for a type the caller did not state and is accepted; any other type
	// has to match the stored one, as a type cannot be changed.
	if (element.header.type.typeID != API_ZombieElemID && element.header.type.typeID != type)
		return APIERR_BADELEMENTTYPE;
	if (GSErrCode err = CheckElementEditable (session.project, *stored); err != NoError)
		return err;
	ElementData changed = *stored;
	// Without a mask no record field is taken over, but the memo parts below still are.
	if (mask != nullptr)
		CopyMaskedRecord (element, *mask, changed.element);
	if (type == API_WallID) {
		// These flags tell what the wall holds, so the stored values are put back whatever the
		// mask marked.
		changed.element.wall.hasWindow = stored->element.wall.hasWindow;
		changed.element.wall.hasDoor = stored->element.wall.hasDoor;
	}
	// An opening keeps its marker, and an object the owner Archicad gave it (a marker its opening).
	SetMarkerGuidOf (changed, MarkerGuidOf (*stored));
	// Lamps and objects share a record type but lie in different members, so the one that fits the
	// type is chosen for both the new and the stored record.
	if (type == API_ObjectID || type == API_LampID) {
		API_ObjectType& object = type == API_LampID ? changed.element.lamp : changed.element.object;
		const API_ObjectType& before = type == API_LampID ? stored->element.lamp : stored->element.object;
		object.owner = before.owner;
		object.ownerType = before.ownerType;
	}
	// A memo counts only with a mask, and a mask only with a memo: without a memo, the steps below
	// are given a mask of 0.
	if (memo != nullptr && memoMask != 0) {
		TakeMemoParts (*memo, memoMask, changed.memo);
		SettleRebuiltTextContent (changed, memoMask);
	}
	SettleDerivedFields (changed, memo != nullptr ? memoMask : 0);
	SettleLabelTextSize (changed);
	SettleLabelTextPosition (changed);
	KeepOverriddenField (changed, *stored);
	if (type == API_RoofID)
		if (GSErrCode err = SettleChangedRoof (session, changed, *stored, memo != nullptr ? memoMask : 0); err != NoError)
			return err;
	if (type == API_HotlinkID) {
		// The node an instance shows is chosen at placement only.
		changed.element.hotlink.type = stored->element.hotlink.type;
		changed.element.hotlink.hotlinkNodeGuid = stored->element.hotlink.hotlinkNodeGuid;
		if (GSErrCode err = CheckHotlinkInstance (session, changed); err != NoError)
			return err;
	}
	if (type == API_DrawingID && !IsHoldableDrawingPlacement (changed.element.drawing, &stored->element.drawing))
		return APIERR_BADPARS;
	const ElemTypeInfo& info = *FindElemTypeInfo (type);
	// The first error in this order is returned. These checks only read; the calls in the next
	// loop alter the copy, so they run only when these have passed.
	for (GSErrCode err : { CheckHeader (session, changed), CheckOwner (session.project, changed.element), CheckPolygonOf (info, changed),
						   CheckChangedSkylightSize (changed.element, stored->element) })
		if (err != NoError)
			return err;
	// A braced list is evaluated from left to right, so CheckElementContent sees the record as the
	// two settling calls leave it. All three run even when the first one fails.
	for (GSErrCode err : { SettleChangedOpening (session.project, changed, *stored), SettleWallRecord (session.project, changed.element),
						   CheckElementContent (session.project, changed) })
		if (err != NoError)
			return err;
	// Last of the checks: it lays out a curtain wall's parts anew in the project.
	if (GSErrCode err = SettleChangedCurtainWallParts (session, changed, *stored, memo != nullptr ? memoMask : 0); err != NoError)
		return err;
	if (TheMarkerViewHooks ().changed != nullptr)
		TheMarkerViewHooks ().changed (session, changed, *stored);
	// A memo that leaves a column or beam with no segments gets the default segment here, and
	// segments from the memo get this element as owner.
	CompleteSegments (changed);
	SettleDrawingBounds (session.project, changed);
	// Only the modification stamp moves on; creaStamp keeps the value from creation.
	changed.element.header.modiStamp = NextStamp (session.project);
	// Copied and not moved, because the header of changed is still read below. From here on the
	// element is looked up by guid again and stored is no longer used.
	PutElement (session.project, changed);
	SettleSegmentElements (session.project, element.header.guid);
	RefreshDimensionsOf (session.project, element.header.guid);
	SettleHotlinkInstance (session, changed.element.header);
	// Queued before the openings are carried or dropped, so the wall's own event stands ahead of
	// any that those steps queue.
	QueueEvent (session, APINotifyElement_Change, FindElement (session.project, element.header.guid)->element.header);
	// A wall takes its windows and doors to its new story, and away when it no longer holds them.
	CarryOpeningsToWallStory (session, element.header.guid);
	DropOpeningsOutside (session, element.header.guid);
	// Read back at the end, so the caller sees what settling and the opening steps made of the
	// element, not just what was asked for.
	CopyOut (*FindElement (session.project, element.header.guid), element);
	return NoError;
}

template <typename Work>
GSErrCode InUndoStep (Work&& work)
{
	// The inner block releases the lock before DeliverPendingEvents, so events go out without it.
	// They are delivered after a failed step too, but not when there is no undo scope, which
	// returns at once.
	GSErrCode err = NoError;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		err = work (session);
	}
	DeliverPendingEvents ();
	return err;
}

}

GSErrCode ACAPI_Element_Create (API_Element* element, API_ElementMemo* memo)
{
	// The null test is needed this early because the key is built from info before the element
	// itself is checked. A null element or an unknown type gives an empty key.
	const ElemTypeInfo* info = element != nullptr ? FindElemTypeInfo (element->header.type.typeID) : nullptr;
	// Calls are keyed by the type's name, except drawings, which have a key of their own. An error
	// from CallWithKey ends the call before anything is created.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Create", [&] {
			if (info != nullptr && info->id == API_DrawingID)
				return DrawingCreationKey (*element, memo);
			return info != nullptr ? std::string (info->name) : std::string ();
		}))
		return err;
	if (element == nullptr)
		return APIERR_BADPARS;
	if (element->header.type.typeID == API_ExternalElemID) {
		// An element of a class that a domain defines (analytical supports, links, loads) is made by it.
		const ExternalClassHooks* external = FindExternalClass (element->header.type.classID);
		// An unknown class and one without a create hook are refused alike. Otherwise the hook
		// runs in the undo step in place of CreateElement.
		if (external == nullptr || external->create == nullptr)
			return APIERR_BADELEMENTTYPE;
		return InUndoStep ([&] (Session& session) { return external->create (session, *element, memo); });
	}
	return InUndoStep ([&] (Session& session) { return CreateElement (session, *element, memo); });
}

GSErrCode ACAPI_Element_CreateExt (API_Element* element, API_ElementMemo* memo, UInt32 nSubElems, API_SubElement* subElems)
{
	const ElemTypeInfo* info = element != nullptr ? FindElemTypeInfo (element->header.type.typeID) : nullptr;
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_CreateExt", [&] {
			return info != nullptr ? info->name + OpeningMarkerKey (info->id, nSubElems, subElems) : std::string ();
		}))
		return err;
	// A null subElems is fine as long as the count is 0.
	if (element == nullptr || (nSubElems > 0 && subElems == nullptr))
		return APIERR_BADPARS;
	// Only windows and doors, sections and interior elevations hold a subelement here: their
	// marker, drawn by Archicad from the element, so nothing of it is kept beside the element.
	const API_ElemTypeID type = element->header.type.typeID;
	const bool hasMarker = type == API_WindowID || type == API_DoorID || type == API_CutPlaneID || type == API_InteriorElevationID;
	// Tested before the undo step begins, so a subelement of the wrong kind is refused with
	// nothing created.
	for (UInt32 i = 0; i < nSubElems; ++i)
		if (subElems[i].subType != APISubElement_MainMarker || !hasMarker)
			return APIERR_BADPARS;
	return InUndoStep ([&] (Session& session) {
		GSErrCode err = CreateElement (session, *element, memo);
		// A window or door keeps its marker as an element of its own; a view's is drawn from it.
		if (err == NoError && nSubElems > 0 && (type == API_WindowID || type == API_DoorID)) {
			// The marker is kept only now because it needs the guid that CreateElement has just
			// given the opening. Only the first subelement is used.
			err = KeepOpeningMarker (session, element->header.guid, subElems[0]);
			// CreateElement filled the caller's record before the marker was kept, so it is copied
			// out again.
			if (err == NoError)
				CopyOut (*FindElement (session.project, element->header.guid), *element);
		}
		return err;
	});
}

GSErrCode ACAPI_Element_Change (API_Element* element, const API_Element* mask, const API_ElementMemo* memo, UInt64 memoMask, bool /*withDel*/)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_Change", element != nullptr ? ElementKey (element->header.guid) : ""))
		return err;
	if (element == nullptr)
		return APIERR_BADPARS;
	return InUndoStep ([&] (Session& session) {
		// For an external element only the header can be changed: record and memo are not looked
		// at, and without a mask the call succeeds with nothing changed. A guid found among
		// neither kind goes on to ChangeElement, which answers APIERR_BADID.
		if (FindElement (session.project, element->header.guid) == nullptr && FindExternalElement (session.project, element->header.guid) != nullptr)
			return mask != nullptr ? ChangeExternalHeader (session.project, element->header, mask->header) : NoError;
		return ChangeElement (session, *element, mask, memo, memoMask);
	});
}

// The way in for code that is already inside a step. It takes no lock, does not test for an undo
// scope and delivers no events, so the caller has to see to all three.
GSErrCode acstub::model::ChangeStoredElement (Session& session, API_Element& element, const API_Element* mask, const API_ElementMemo* memo,
											  UInt64 memoMask)
{
	return ChangeElement (session, element, mask, memo, memoMask);
}

// Giving elements the settings of a record (as a Favorite is applied): the settings-type fields
// change, the placement stays. Also the test switch that moves the next such change's floor.
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Records/RecordFields.hpp"

#include "ACAPI/APIElements.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/ChangeOverrides.hpp"

#include <atomic>
#include <cstring>
#include <optional>
#include <string_view>

using namespace acstub::model;

namespace {

std::atomic<bool> moveFloorOnNextParameterChange { false };

// Where an element stands and how far it spans on the plan: never a setting. The height, top link
// and top offset of a wall are settings, as its thickness and materials are.
bool IsPlacementField (const FieldDesc& field)
{
	if (field.kind == FieldKind::Coord || field.kind == FieldKind::Coord3D || field.kind == FieldKind::Tranmat)
		return true;
	static constexpr std::string_view names[] = { "poly", "angle", "axisRotationAngle", "curveAngle", "bottomOffset", "level",
												  "xRatio", "yRatio", "owner", "ownerType", "objLoc", "centerOffset", "type" };
	for (std::string_view name : names)
		if (name == field.name)
			return true;
	return false;
}

void KeepPlacement (const FieldTable& table, std::byte* record, const std::byte* current)
{
	for (const FieldDesc& field : table.fields)
		if (IsPlacementField (field))
			std::memcpy (record + field.offset, current + field.offset, field.size);
}

// The memo parts that are settings: the library part parameters.
constexpr UInt64 SettingsMemoParts = APIMemoMask_AddPars;

// A story beside the element's own, for the switch: the one above, else the one below.
short OtherStory (const ProjectState& project, short floorInd)
{
	if (FindStory (project, short (floorInd + 1)) != nullptr)
		return short (floorInd + 1);
	return FindStory (project, short (floorInd - 1)) != nullptr ? short (floorInd - 1) : floorInd;
}

GSErrCode ChangeParametersOf (Session& session, const API_Guid& guid, const API_Element& settings, const API_ElementMemo* memo,
							  const API_Element* mask, bool moveFloor)
{
	const ElementData* stored = FindElement (session.project, guid);
	if (stored == nullptr || !IsSeenFromCurrentDatabase (session, *stored))
		return APIERR_BADID;
	if (stored->element.header.type.typeID != settings.header.type.typeID)
		return APIERR_BADELEMENTTYPE;
	API_Element current {};
	CopyOut (*stored, current);
	API_Element record = settings;
	record.header.guid = guid;
	record.header.type = current.header.type;
	record.header.floorInd = moveFloor ? OtherStory (session.project, current.header.floorInd) : current.header.floorInd;
	if (const RecordBinding* binding = FindRecordBinding (current.header.type.typeID); binding != nullptr)
		KeepPlacement (*binding->table, reinterpret_cast<std::byte*> (&record) + binding->offset,
					   reinterpret_cast<const std::byte*> (&current) + binding->offset);
	API_Element fullMask;
	if (mask == nullptr)
		ACAPI_ELEMENT_MASK_SETFULL (fullMask);
	API_Element used = mask != nullptr ? *mask : fullMask;
	if (moveFloor)
		ACAPI_ELEMENT_MASK_SET (used, API_Elem_Head, floorInd);
	const UInt64 memoMask = memo != nullptr && memo->params != nullptr ? SettingsMemoParts : 0;
	return ChangeStoredElement (session, record, &used, memo, memoMask);
}

}

namespace acstub {

void MoveFloorOnNextParameterChange (bool move)
{
	moveFloorOnNextParameterChange = move;
}

}

GSErrCode ACAPI_Element_ChangeParameters (const GS::Array<API_Guid>& elemGuids, const API_Element* defPars, const API_ElementMemo* defMemo,
										  const API_Element* mask)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_ChangeParameters", [&] {
			std::string key;
			for (const API_Guid& guid : elemGuids)
				key += (key.empty () ? "" : " ") + ElementKey (guid);
			return key;
		}))
		return err;
	if (defPars == nullptr)
		return APIERR_BADPARS;
	const bool moveFloor = moveFloorOnNextParameterChange.exchange (false);
	GSErrCode err = NoError;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		// Every element is checked before any changes, so a refusal changes none.
		for (const API_Guid& guid : elemGuids) {
			const ElementData* stored = FindElement (session.project, guid);
			if (stored == nullptr || !IsSeenFromCurrentDatabase (session, *stored))
				return APIERR_BADID;
			if (stored->element.header.type.typeID != defPars->header.type.typeID)
				return APIERR_BADELEMENTTYPE;
			if (GSErrCode editable = CheckElementEditable (session.project, *stored); editable != NoError)
				return editable;
		}
		// A later refusal takes back the earlier changes: all or none.
		std::optional<ProjectState> before;
		if (elemGuids.GetSize () > 1)
			before = session.project;
		for (const API_Guid& guid : elemGuids)
			if (err = ChangeParametersOf (session, guid, *defPars, defMemo, mask, moveFloor); err != NoError)
				break;
		if (err != NoError && before.has_value ())
			session.project = std::move (*before);
	}
	DeliverPendingEvents ();
	return err;
}

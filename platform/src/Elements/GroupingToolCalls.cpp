// The element tools of the Edit menu: the draw order steps (one forward or backward, or back to
// the type's default index) and Locking.
#include "ACAPI/APIGrouping.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/Groups.hpp"

#include "StandIn/Calls.hpp"

#include <algorithm>

using namespace acstub::model;

namespace {

constexpr short FrontmostDrwIndex = 14;
constexpr short BackmostDrwIndex  = 1;

const char* ToolCmdName (API_ToolCmdID tool)
{
	switch (tool) {
		case APITool_BringForward: return "BringForward";
		case APITool_SendBackward: return "SendBackward";
		case APITool_ResetOrder:   return "ResetOrder";
		case APITool_Lock:         return "Lock";
		case APITool_Unlock:       return "Unlock";
		case APITool_Ungroup:      return "Ungroup";
	}
	return nullptr;
}

// "BringForward <guid>,<guid>": what the call log shows of a tool call.
std::string ToolCallKey (const GS::Array<API_Guid>& elements, API_ToolCmdID tool)
{
	const char* name = ToolCmdName (tool);
	std::string key = name != nullptr ? name : std::to_string (static_cast<UInt32> (tool));
	for (UIndex i = 0; i < elements.GetSize (); ++i)
		key += (i == 0 ? " " : ",") + ElementKey (elements[i]);
	return key;
}

short DrwIndexAfterTool (const ElementData& element, API_ToolCmdID tool)
{
	const short present = element.element.header.drwIndex;
	switch (tool) {
		case APITool_BringForward: return std::clamp<short> (present + 1, BackmostDrwIndex, FrontmostDrwIndex);
		case APITool_SendBackward: return std::clamp<short> (present - 1, BackmostDrwIndex, FrontmostDrwIndex);
		case APITool_ResetOrder:   return FindElemTypeInfo (element.element.header.type.typeID)->drwIndex;
		default:                   break;
	}
	return present;
}

// The lock is the user's Edit > Locking state, not model data: no new stamp, no change event.
void GroupingApplyLockTool (ProjectState& project, const API_Guid& guid, bool locked)
{
	const ElementData& stored = *FindElement (project, guid);
	if (stored.locked == locked)
		return;
	ElementData changed = stored;
	changed.locked = locked;
	PutElement (project, std::move (changed));
}

}

GSErrCode ACAPI_Grouping_Tool (const GS::Array<API_Guid>& elements, API_ToolCmdID tool)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Grouping_Tool", [&] { return ToolCallKey (elements, tool); }))
		return err;
	if (elements.IsEmpty () || ToolCmdName (tool) == nullptr)
		return APIERR_BADPARS;
	if (tool == APITool_Ungroup)
		return UngroupOneLevel (elements);
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		for (const API_Guid& guid : elements)
			if (FindElement (session.project, guid) == nullptr)
				return APIERR_BADID;
		if (tool == APITool_Lock || tool == APITool_Unlock) {
			for (const API_Guid& guid : elements)
				GroupingApplyLockTool (session.project, guid, tool == APITool_Lock);
			return NoError;
		}
		// The drawing order is part of the element: all of them must be editable, or none moves.
		for (const API_Guid& guid : elements)
			if (GSErrCode refused = CheckElementEditable (session.project, *FindElement (session.project, guid)); refused != NoError)
				return refused;
		for (const API_Guid& guid : elements) {
			ElementData changed = *FindElement (session.project, guid);
			const short drwIndex = DrwIndexAfterTool (changed, tool);
			if (drwIndex == changed.element.header.drwIndex)
				continue;
			changed.element.header.drwIndex = drwIndex;
			changed.element.header.modiStamp = NextStamp (session.project);
			PutElement (session.project, changed);
			QueueEvent (session, APINotifyElement_Change, FindElement (session.project, guid)->element.header);
		}
	}
	DeliverPendingEvents ();
	return NoError;
}

// Solid element links: an operator element cuts, intersects or adds to a target element. Kept in the
// project (saved with it, undone with its step) and gone with either of their elements.
#include "ACAPI/APISolidOperations.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Elements/SolidLinks.hpp"

#include "StandIn/Calls.hpp"

#include <algorithm>

namespace acstub::model {

// Looks at both ends, because a link with one end gone would fail the element check in
// LoadSolidLinks when the saved project is read back.
void ForgetSolidLinksOf (ProjectState& project, const API_Guid& guid)
{
	std::erase_if (project.solidLinks, [&] (const SolidLinkData& link) { return link.target == guid || link.operatorElem == guid; });
}

namespace {

// The stand-in's clock for link times: a fixed day plus the project's change stamp in seconds, so
// that times grow with every change and stay the same from run to run.
constexpr UInt64 SolidLinkClockBase = 1767225600;	// 2026-01-01 00:00:00 UTC

// The order matters: A cut by B and B cut by A are two separate links, and their keys differ.
std::string SolidLinkPairKey (const API_Guid& target, const API_Guid& operatorElem)
{
	return ElementKey (target) + " " + ElementKey (operatorElem);
}

// Needed for both ways in: the file holds a plain integer, and a caller can cast any integer to
// the enum.
bool SolidLinkIsKnownOperation (Int32 operation)
{
	switch (operation) {
		case APISolid_Substract: case APISolid_SubstractUp: case APISolid_SubstractDown: case APISolid_Intersect: case APISolid_Add:
			return true;
		default:
			return false;
	}
}

bool SolidLinkTakesPart (API_ElemTypeID type)
{
	switch (type) {
		case API_WallID: case API_ColumnID: case API_BeamID: case API_SlabID: case API_RoofID:
		case API_ShellID: case API_MeshID: case API_MorphID: case API_ObjectID:
			return true;
		default:
			return false;
	}
}

// Target and operator together identify a link, in that order. The pointer goes into the vector,
// so it holds only until links are added or erased; callers use it under the session lock.
SolidLinkData* FindSolidLink (ProjectState& project, const API_Guid& target, const API_Guid& operatorElem)
{
	for (SolidLinkData& link : project.solidLinks)
		if (link.target == target && link.operatorElem == operatorElem)
			return &link;
	return nullptr;
}

// Callers dereference FindElement for these ends afterwards without a null test, so this check has
// to come before that.
GSErrCode SolidLinkBothExist (const ProjectState& project, const API_Guid& target, const API_Guid& operatorElem)
{
	if (FindElement (project, target) == nullptr || FindElement (project, operatorElem) == nullptr)
		return APIERR_BADID;
	return NoError;
}

// A project without links gets no "solidLinks" entry at all, which keeps the file free of an empty
// list.
void SaveSolidLinks (const ProjectState& project, short, Json& file)
{
	Json links = Json::array ();
	for (const SolidLinkData& link : project.solidLinks)
		links.push_back ({ { "target", GuidText (link.target) }, { "operator", GuidText (link.operatorElem) },
						   { "operation", link.operation }, { "flags", link.flags }, { "time", link.time } });
	if (!links.empty ())
		file["solidLinks"] = std::move (links);
}

void LoadSolidLinks (const Json& file, ProjectState& project, short&)
{
	// Applies the rules of the create call to the ends, the operation and self-links, but throws
	// with the place in the file instead of answering an error code.
	ForEachListed (file, "solidLinks", [&] (const Json& json, const std::string& where) {
		SolidLinkData link;
		link.target = ReadGuid (Member (json, "target", where), where + ".target");
		link.operatorElem = ReadGuid (Member (json, "operator", where), where + ".operator");
		if (FindElement (project, link.target) == nullptr || FindElement (project, link.operatorElem) == nullptr)
			throw std::runtime_error (where + ": a link end names no element");
		if (link.target == link.operatorElem)
			throw std::runtime_error (where + ": an element cannot operate on itself");
		link.operation = ReadIntegerValue<Int32> (Member (json, "operation", where), where + ".operation");
		if (!SolidLinkIsKnownOperation (link.operation))
			throw std::runtime_error (where + ".operation: not a solid operation");
		// Flags and time may be missing from an entry and then read as 0; the ends and the
		// operation are fetched through Member with no such fallback.
		link.flags = json.contains ("flags") ? ReadIntegerValue<UInt32> (json["flags"], where + ".flags") : 0;
		link.time = json.contains ("time") ? ReadIntegerValue<UInt64> (json["time"], where + ".time") : 0;
		// A second entry for a pair could never be reached, since FindSolidLink stops at the first
		// match.
		if (FindSolidLink (project, link.target, link.operatorElem) != nullptr)
			throw std::runtime_error (where + ": the link is listed twice");
		project.solidLinks.push_back (link);
	});
}

// After the elements that links join.
const DomainRegistration SolidLinksDomain ({ "solidLinks", 476, nullptr, nullptr, SaveSolidLinks, LoadSolidLinks, nullptr });

}

}

using namespace acstub::model;

// Creates the link, or updates it if the pair is already linked. Checks run from the undo scope
// through the elements to the operation, and the first failure decides the answer: an element
// linked to itself gets APIERR_BADPARS only if its type may take part, otherwise
// APIERR_BADELEMENTTYPE.
GSErrCode ACAPI_Element_SolidLink_Create (const API_Guid& target, const API_Guid& operatorElem, API_SolidOperationID operation, UInt32 flags)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SolidLink_Create", [&] {
			return SolidLinkPairKey (target, operatorElem) + " " + std::to_string (static_cast<Int32> (operation)) + " " + std::to_string (flags);
		}))
		return err;
	Session& session = TheSession ();
	// Held to the end of the call, so the elements checked here are still the ones linked further
	// down.
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (GSErrCode err = SolidLinkBothExist (session.project, target, operatorElem))
		return err;
	if (!SolidLinkTakesPart (FindElement (session.project, target)->element.header.type.typeID) ||
		!SolidLinkTakesPart (FindElement (session.project, operatorElem)->element.header.type.typeID))
		return APIERR_BADELEMENTTYPE;
	if (target == operatorElem || !SolidLinkIsKnownOperation (operation))
		return APIERR_BADPARS;
	// The link changes the target's body; the operator stays as it is.
	if (GSErrCode err = CheckElementEditable (session.project, *FindElement (session.project, target)))
		return err;
	// Taken after the last check, so a refused call does not move the project's stamp. A stamp of
	// 42 gives the time 1767225642.
	const UInt64 time = SolidLinkClockBase + NextStamp (session.project);
	// Overwriting in place keeps one link per pair and its position in the list, which is the
	// order GetOperators and GetTargets answer in. The time is renewed even if operation and flags
	// are unchanged.
	if (SolidLinkData* present = FindSolidLink (session.project, target, operatorElem)) {
		present->operation = operation;
		present->flags = flags;
		present->time = time;
	} else {
		session.project.solidLinks.push_back ({ target, operatorElem, operation, flags, time });
	}
	return NoError;
}

// Tells two failures apart: APIERR_BADID when either element is missing, APIERR_BADPARS when both
// exist but are not linked. Neither changes the project.
GSErrCode ACAPI_Element_SolidLink_Remove (const API_Guid& target, const API_Guid& operatorElem)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SolidLink_Remove", [&] { return SolidLinkPairKey (target, operatorElem); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (GSErrCode err = SolidLinkBothExist (session.project, target, operatorElem))
		return err;
	if (FindSolidLink (session.project, target, operatorElem) == nullptr)
		return APIERR_BADPARS;
	std::erase_if (session.project.solidLinks, [&] (const SolidLinkData& link) { return link.target == target && link.operatorElem == operatorElem; });
	// The target's body changes back: what the 3D model and drawings are remade by moves.
	NextStamp (session.project);
	// The link goes even when the target cannot be edited, and its body with it; the call still
	// answers the target's lock error, as Archicad does when it removes a link and reports a failure.
	return CheckElementEditable (session.project, *FindElement (session.project, target));
}

// Lists the operators in the order their links are stored. An element without links gives an empty
// array and NoError; an unknown element gives APIERR_BADID.
GSErrCode ACAPI_Element_SolidLink_GetOperators (const API_Guid& target, GS::Array<API_Guid>* operators)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SolidLink_GetOperators", [&] { return ElementKey (target); }))
		return err;
	if (operators == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElement (session.project, target) == nullptr)
		return APIERR_BADID;
	// Cleared only once the checks have passed, so a failed call leaves the caller's array as it
	// was.
	operators->Clear ();
	for (const SolidLinkData& link : session.project.solidLinks)
		if (link.target == target)
			operators->Push (link.operatorElem);
	return NoError;
}

// The same search from the other end: the links are stored once, by pair, and both directions are
// read from that one list.
GSErrCode ACAPI_Element_SolidLink_GetTargets (const API_Guid& operatorElem, GS::Array<API_Guid>* targets)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SolidLink_GetTargets", [&] { return ElementKey (operatorElem); }))
		return err;
	if (targets == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElement (session.project, operatorElem) == nullptr)
		return APIERR_BADID;
	targets->Clear ();
	for (const SolidLinkData& link : session.project.solidLinks)
		if (link.operatorElem == operatorElem)
			targets->Push (link.target);
	return NoError;
}

// Looks for the link alone and not for the elements, so an unknown element answers APIERR_BADPARS
// here, where the list calls answer APIERR_BADID. The output is written only on success.
GSErrCode ACAPI_Element_SolidLink_GetOperation (const API_Guid& target, const API_Guid& operatorElem, API_SolidOperationID* operation)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SolidLink_GetOperation", [&] { return SolidLinkPairKey (target, operatorElem); }))
		return err;
	if (operation == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const SolidLinkData* link = FindSolidLink (session.project, target, operatorElem);
	if (link == nullptr)
		return APIERR_BADPARS;
	*operation = static_cast<API_SolidOperationID> (link->operation);
	return NoError;
}

// Hands back the bits exactly as the create call or the project file gave them; nothing in these
// calls interprets them.
GSErrCode ACAPI_Element_SolidLink_GetFlags (const API_Guid& target, const API_Guid& operatorElem, UInt32* flags)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SolidLink_GetFlags", [&] { return SolidLinkPairKey (target, operatorElem); }))
		return err;
	if (flags == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const SolidLinkData* link = FindSolidLink (session.project, target, operatorElem);
	if (link == nullptr)
		return APIERR_BADPARS;
	*flags = link->flags;
	return NoError;
}

// The time is that of the last create call for the pair, not of the first, or 0 for a link loaded
// from an entry without one. The sub-time may be left null; the time itself may not.
GSErrCode ACAPI_Element_SolidLink_GetTime (const API_Guid& target, const API_Guid& operatorElem, GSTime* linkTime, UInt32* linkSubTime)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SolidLink_GetTime", [&] { return SolidLinkPairKey (target, operatorElem); }))
		return err;
	if (linkTime == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const SolidLinkData* link = FindSolidLink (session.project, target, operatorElem);
	if (link == nullptr)
		return APIERR_BADPARS;
	*linkTime = link->time;
	// Link times are whole seconds, so there is no fraction to report.
	if (linkSubTime != nullptr)
		*linkSubTime = 0;
	return NoError;
}

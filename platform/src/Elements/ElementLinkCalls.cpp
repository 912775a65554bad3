// The links add-ons record between elements: directed, with flags of the add-on's own, kept in
// the project (saved with it, undone with its step) and gone with either of their elements.
#include "ACAPI/APIElementRelations.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementLinks.hpp"

#include "StandIn/Calls.hpp"

#include <algorithm>

namespace acstub::model {

// Keeps directed links in elementLinks, a map from a start element's guid to its list of end guids
// and flags. The API calls check their input and then read or change that map under the session
// lock. Linking and loading both write through SetElementLink, so a pair has at most one link in
// each direction. A start that loses its last link loses its map entry too. The registration ties
// saving, loading and comparing to the project.
void ForgetLinksOf (ProjectState& project, const API_Guid& guid)
{
	if (project.elementLinks.empty ())
		return;
	project.elementLinks.erase (guid);
	// Only the lists that link to the element change, so the undo history keeps sharing the others.
	std::vector<API_Guid> linking;
	// The starts are gathered first because the next loop may erase map entries, which must not
	// happen while this one walks the map. With links A to C, B to C and B to D, forgetting C
	// removes A's entry and leaves B with D alone.
	for (const auto& [from, links] : project.elementLinks)
		if (std::any_of (links.begin (), links.end (), [&] (const ElementLink& link) { return link.to == guid; }))
			linking.push_back (from);
	for (const API_Guid& from : linking) {
		std::vector<ElementLink>& links = project.elementLinks[from];
		links.erase (std::remove_if (links.begin (), links.end (), [&] (const ElementLink& link) { return link.to == guid; }), links.end ());
		if (links.empty ())
			project.elementLinks.erase (from);
	}
}

namespace {

std::string ElementLinkCallKey (const API_Guid& from, const API_Guid& to)
{
	return ElementKey (from) + " " + ElementKey (to);
}

// The pointer leads into the stored list, so flags can be changed through it, but it must not be
// kept once that list changes. Looking up with find means a miss adds no empty entry.
ElementLink* FindElementLink (ProjectState& project, const API_Guid& from, const API_Guid& to)
{
	const auto links = project.elementLinks.find (from);
	if (links == project.elementLinks.end ())
		return nullptr;
	for (ElementLink& link : links->second)
		if (link.to == to)
			return &link;
	return nullptr;
}

// A second link between the same two elements only takes the new flags.
void SetElementLink (ProjectState& project, const API_Guid& from, const API_Guid& to, UInt32 flags)
{
	if (ElementLink* present = FindElementLink (project, from, to))
		present->flags = flags;
	else
		project.elementLinks[from].push_back ({ to, flags });
}

// What linking and unlinking both need: a step to change in and an element at each end.
GSErrCode ElementLinkChangeRefusal (const Session& session, const API_Guid& from, const API_Guid& to)
{
	// Tested first, so a call outside an undoable step gets this error even when a guid is bad
	// too.
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (FindElement (session.project, from) == nullptr || FindElement (session.project, to) == nullptr)
		return APIERR_BADID;
	return NoError;
}

// Links in the file follow the creation order of their start elements.
void SaveElementLinks (const ProjectState& project, short, Json& file)
{
	Json links = Json::array ();
	for (const API_Guid& from : project.elementOrder) {
		const auto found = project.elementLinks.find (from);
		if (found == project.elementLinks.end ())
			continue;
		// Within one start, links keep the order in which they were first added, since linking
		// again changes only the flags.
		for (const ElementLink& link : found->second)
			links.push_back ({ { "from", GuidText (from) }, { "to", GuidText (link.to) }, { "flags", link.flags } });
	}
	if (!links.empty ())
		file["elementLinks"] = std::move (links);
}

// The elements must already be in the project, because both ends of each link are looked up there.
// A bad entry throws with its place in the list.
void LoadElementLinks (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "elementLinks", [&] (const Json& json, const std::string& where) {
		const API_Guid from = ReadGuid (Member (json, "from", where), where + ".from");
		const API_Guid to = ReadGuid (Member (json, "to", where), where + ".to");
		if (FindElement (project, from) == nullptr || FindElement (project, to) == nullptr)
			throw std::runtime_error (where + ": a link end names no element");
		if (from == to)
			throw std::runtime_error (where + ": an element cannot be linked to itself");
		// Flags may be left out and then count as 0. If a pair is listed twice, the later flags
		// win.
		const UInt32 flags = json.contains ("flags") ? ReadIntegerValue<UInt32> (json["flags"], where + ".flags") : 0;
		SetElementLink (project, from, to, flags);
	});
}

// After the elements that links join.
// The file part follows the links in creation order of their start elements alone.
bool SameElementLinks (const ProjectState& a, const ProjectState& b)
{
	return a.elementLinks.SharesAllBuckets (b.elementLinks) && a.elementOrder.SharesAll (b.elementOrder);
}

const DomainRegistration ElementLinksDomain ({ "elementLinks", 470, nullptr, nullptr, SaveElementLinks, LoadElementLinks, nullptr, nullptr,
										nullptr, nullptr, SameElementLinks });

}

}

using namespace acstub::model;

GSErrCode ACAPI_ElementLink_Link (const API_Guid& from, const API_Guid& to, UInt32 flags)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ElementLink_Link", [&] { return ElementLinkCallKey (from, to) + " " + std::to_string (flags); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = ElementLinkChangeRefusal (session, from, to))
		return err;
	// Comes after the element check, so linking an unknown guid to itself gives APIERR_BADID
	// instead.
	if (from == to)
		return APIERR_BADPARS;
	SetElementLink (session.project, from, to, flags);
	return NoError;
}

GSErrCode ACAPI_ElementLink_Unlink (const API_Guid& from, const API_Guid& to)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ElementLink_Unlink", [&] { return ElementLinkCallKey (from, to); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = ElementLinkChangeRefusal (session, from, to))
		return err;
	// Both elements exist here, so a missing link is told apart from a missing element. It also
	// ensures that the [] below finds an existing list and does not create one.
	if (FindElementLink (session.project, from, to) == nullptr)
		return APIERR_BADPARS;
	std::vector<ElementLink>& links = session.project.elementLinks[from];
	links.erase (std::remove_if (links.begin (), links.end (), [&] (const ElementLink& link) { return link.to == to; }), links.end ());
	if (links.empty ())
		session.project.elementLinks.erase (from);
	return NoError;
}

GSErrCode ACAPI_ElementLink_GetLinks (const API_Guid& guid, GS::Array<API_Guid>* linkedElements)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ElementLink_GetLinks", [&] { return ElementKey (guid); }))
		return err;
	if (linkedElements == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElement (session.project, guid) == nullptr)
		return APIERR_BADID;
	// Cleared only after the checks, so a refused call leaves the caller's array as it was. An
	// element without outgoing links gives an empty array and NoError.
	linkedElements->Clear ();
	if (const auto links = session.project.elementLinks.find (guid); links != session.project.elementLinks.end ())
		for (const ElementLink& link : links->second)
			linkedElements->Push (link.to);
	return NoError;
}

GSErrCode ACAPI_ElementLink_GetLinkFlags (const API_Guid& from, const API_Guid& to, UInt32* flags)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ElementLink_GetLinkFlags", [&] { return ElementLinkCallKey (from, to); }))
		return err;
	if (flags == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The ends are not checked on their own, so an unknown element gives APIERR_BADPARS, just like
	// a missing link.
	const ElementLink* link = FindElementLink (session.project, from, to);
	if (link == nullptr)
		return APIERR_BADPARS;
	*flags = link->flags;
	return NoError;
}

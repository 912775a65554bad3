// Trims of construction elements by roofs and shells, and merges of construction elements: kept
// in the project (saved with it, undone with its step) and gone with any of their elements.
#include "ACAPI/APITrims.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/TrimsAndMerges.hpp"

#include "StandIn/Calls.hpp"

#include <algorithm>

namespace acstub::model {

// Keeps two lists in the project, trims of one element by another and merges of two elements, and
// offers the calls that add, remove and query them. A trim is directed and has a type, while a
// merge is an unordered pair; SetTrim and SetMerge keep each pair from being listed twice. Calls
// that change a list need an undo scope and check all the elements involved before the first
// change, so a refusal leaves the lists as they were. Loading applies the same rules about types
// and pairs, and forgetting an element drops the entries that name it on either side.
void ForgetTrimsAndMergesOf (ProjectState& project, const API_Guid& guid)
{
	std::erase_if (project.elementTrims, [&] (const ElementTrim& trim) { return trim.element == guid || trim.trimmingElement == guid; });
	std::erase_if (project.elementMerges, [&] (const auto& merge) { return merge.first == guid || merge.second == guid; });
}

namespace {

// Decides which elements may take part in a trim or merge at all, for the calls and for loaded
// projects alike.
bool TrimMergeIsConstructionType (API_ElemTypeID type)
{
	switch (type) {
		case API_WallID: case API_ColumnID: case API_BeamID: case API_SlabID: case API_RoofID:
		case API_ShellID: case API_MeshID: case API_MorphID: case API_CurtainWallID:
			return true;
		default:
			return false;
	}
}

bool TrimMergeIsTrimmingType (API_ElemTypeID type)
{
	return type == API_RoofID || type == API_ShellID;
}

// Takes a plain integer so that a number read from a file can be tested before it is stored. Both
// ways in, the calls and the load, store known types only, which the cast in
// ACAPI_Element_Trim_GetTrimType builds on.
bool TrimMergeIsKnownTrimType (Int32 type)
{
	return type == APITrim_KeepInside || type == APITrim_KeepOutside || type == APITrim_KeepAll || type == APITrim_No;
}

// Joins the keys with single spaces and no trailing one; an empty list gives an empty key.
std::string TrimMergeGuidsKey (const GS::Array<API_Guid>& guids)
{
	std::string key;
	for (const API_Guid& guid : guids) {
		if (!key.empty ())
			key += ' ';
		key += ElementKey (guid);
	}
	return key;
}

std::string TrimMergePairKey (const API_Guid& first, const API_Guid& second)
{
	return ElementKey (first) + " " + ElementKey (second);
}

// The type of a construction element of the current database, or the refusal of it.
GSErrCode TrimMergeConstructionElement (const Session& session, const API_Guid& guid, API_ElemTypeID& type)
{
	const ElementData* element = FindElement (session.project, guid);
	if (element == nullptr)
		return APIERR_BADID;
	// An element that exists but is not seen from the current database gets an error of its own,
	// distinct from that of an unknown guid.
	if (!IsSeenFromCurrentDatabase (session, *element))
		return APIERR_BADDATABASE;
	type = element->element.header.type.typeID;
	return TrimMergeIsConstructionType (type) ? NoError : APIERR_BADELEMENTTYPE;
}

// A trim changes the body of what it trims, a merge those of all its elements: they must be editable.
GSErrCode TrimMergeChangeable (const Session& session, const API_Guid& guid)
{
	// The result of FindElement is dereferenced unchecked: callers must have established that the
	// element exists, through TrimMergeCheckedElements or TrimMergeBothExist, under the same lock.
	return CheckElementEditable (session.project, *FindElement (session.project, guid));
}

// The distinct elements of the list, each checked, in list order.
GSErrCode TrimMergeCheckedElements (const Session& session, const GS::Array<API_Guid>& guids, std::vector<std::pair<API_Guid, API_ElemTypeID>>& elements)
{
	for (const API_Guid& guid : guids) {
		API_ElemTypeID type = API_ZombieElemID;
		if (GSErrCode err = TrimMergeConstructionElement (session, guid, type))
			return err;
		// A guid listed twice is kept once, so ACAPI_Element_Merge_Elements counts distinct
		// elements and never pairs one with itself.
		if (std::none_of (elements.begin (), elements.end (), [&] (const auto& known) { return known.first == guid; }))
			elements.emplace_back (guid, type);
	}
	return NoError;
}

// The order of the arguments matters: A trimmed by B is a different entry from B trimmed by A. The
// pointer leads into project.elementTrims, so use it before that list changes.
ElementTrim* FindTrim (ProjectState& project, const API_Guid& element, const API_Guid& trimmingElement)
{
	for (ElementTrim& trim : project.elementTrims)
		if (trim.element == element && trim.trimmingElement == trimmingElement)
			return &trim;
	return nullptr;
}

// Trimming the same pair again replaces the type and adds no second entry. APITrim_No is stored
// like the other types, so such a pair still shows up in the queries until it is removed.
void SetTrim (ProjectState& project, const API_Guid& element, const API_Guid& trimmingElement, Int32 type)
{
	if (ElementTrim* present = FindTrim (project, element, trimmingElement))
		present->type = type;
	else
		project.elementTrims.push_back ({ element, trimmingElement, type });
}

// Matches the pair in either order, since a merge has no direction; returns the end iterator if
// there is none.
auto FindMerge (ProjectState& project, const API_Guid& first, const API_Guid& second)
{
	return std::find_if (project.elementMerges.begin (), project.elementMerges.end (), [&] (const auto& merge) {
		return (merge.first == first && merge.second == second) || (merge.first == second && merge.second == first);
	});
}

// A pair that is already merged, in whichever order, is left as it stands.
void SetMerge (ProjectState& project, const API_Guid& first, const API_Guid& second)
{
	if (FindMerge (project, first, second) == project.elementMerges.end ())
		project.elementMerges.emplace_back (first, second);
}

// Asks only whether the elements exist; unlike TrimMergeConstructionElement it looks at neither
// the current database nor the type.
GSErrCode TrimMergeBothExist (const Session& session, const API_Guid& first, const API_Guid& second)
{
	if (FindElement (session.project, first) == nullptr || FindElement (session.project, second) == nullptr)
		return APIERR_BADID;
	return NoError;
}

// Taking a merge away changes both bodies; a trim only the first's, the trimmed element's.
GSErrCode TrimMergeRemovable (const Session& session, const API_Guid& first, const API_Guid& second, bool both)
{
	// Must come first, as TrimMergeChangeable relies on both elements being there.
	if (GSErrCode err = TrimMergeBothExist (session, first, second))
		return err;
	if (GSErrCode err = TrimMergeChangeable (session, first))
		return err;
	return both ? TrimMergeChangeable (session, second) : NoError;
}

void SaveTrimsAndMerges (const ProjectState& project, short, Json& file)
{
	Json trims = Json::array ();
	for (const ElementTrim& trim : project.elementTrims)
		trims.push_back ({ { "element", GuidText (trim.element) }, { "trimmingElement", GuidText (trim.trimmingElement) }, { "type", trim.type } });
	// An empty list writes no member, so a project without trims or merges adds nothing to the
	// file.
	if (!trims.empty ())
		file["elementTrims"] = std::move (trims);
	Json merges = Json::array ();
	for (const auto& [first, second] : project.elementMerges)
		merges.push_back (Json::array ({ GuidText (first), GuidText (second) }));
	if (!merges.empty ())
		file["elementMerges"] = std::move (merges);
}

// Throws unless the guid names a construction element already in the project, so the elements have
// to be loaded before this runs.
const ElementData& TrimMergeLoadedElement (const ProjectState& project, const Json& json, const std::string& where)
{
	const ElementData* element = FindElement (project, ReadGuid (json, where));
	if (element == nullptr)
		throw std::runtime_error (where + ": names no element");
	if (!TrimMergeIsConstructionType (element->element.header.type.typeID))
		throw std::runtime_error (where + ": names no construction element");
	return *element;
}

void LoadTrimsAndMerges (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "elementTrims", [&] (const Json& json, const std::string& where) {
		const ElementData& element = TrimMergeLoadedElement (project, Member (json, "element", where), where + ".element");
		const ElementData& trimming = TrimMergeLoadedElement (project, Member (json, "trimmingElement", where), where + ".trimmingElement");
		if (!TrimMergeIsTrimmingType (trimming.element.header.type.typeID))
			throw std::runtime_error (where + ".trimmingElement: only a roof or shell trims");
		// ACAPI_Element_Trim_ElementsWith keeps the trimmer out of its own targets, and a file may
		// not bring such a pair in either.
		if (element.element.header.guid == trimming.element.header.guid)
			throw std::runtime_error (where + ": an element cannot trim itself");
		const Int32 type = ReadIntegerValue<Int32> (Member (json, "type", where), where + ".type");
		if (!TrimMergeIsKnownTrimType (type))
			throw std::runtime_error (where + ".type: no trim type");
		// Going through SetTrim collapses repeated entries: if a file lists the same pair twice,
		// the later type stays.
		SetTrim (project, element.element.header.guid, trimming.element.header.guid, type);
	});
	ForEachListed (file, "elementMerges", [&] (const Json& json, const std::string& where) {
		if (!json.is_array () || json.size () != 2)
			throw std::runtime_error (where + ": a merge is a pair of elements");
		const API_Guid first = TrimMergeLoadedElement (project, json[0], where + "[0]").element.header.guid;
		const API_Guid second = TrimMergeLoadedElement (project, json[1], where + "[1]").element.header.guid;
		if (first == second)
			throw std::runtime_error (where + ": an element cannot be merged with itself");
		// Likewise [A, B] followed by [B, A] leaves a single merge.
		SetMerge (project, first, second);
	});
}

// After the elements they join.
const DomainRegistration TrimsAndMergesDomain ({ "elementTrimsAndMerges", 475, nullptr, nullptr, SaveTrimsAndMerges, LoadTrimsAndMerges, nullptr });

}

}

using namespace acstub::model;

namespace {

// Trims every element of the list that is no roof or shell (and is not the trimmer itself) by the
// trimmers; refused as a whole before anything changes.
GSErrCode TrimListedElements (const GS::Array<API_Guid>& guids, const std::vector<API_Guid>& trimmers, Int32 type)
{
	// Takes the lock itself, so callers must not rely on holding it across this call.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	std::vector<std::pair<API_Guid, API_ElemTypeID>> elements;
	if (GSErrCode err = TrimMergeCheckedElements (session, guids, elements))
		return err;
	// An empty trimmers list means that the roofs and shells among the listed elements do the
	// trimming. Given a wall, a slab and a roof, the roof becomes the trimmer and the other two
	// the targets.
	std::vector<API_Guid> allTrimmers = trimmers;
	std::vector<API_Guid> targets;
	for (const auto& [guid, elemType] : elements) {
		// With a trimmer given, only that one is left out of the targets; another roof or shell in
		// the list is trimmed like the rest.
		if (!trimmers.empty ()) {
			if (std::find (trimmers.begin (), trimmers.end (), guid) == trimmers.end ())
				targets.push_back (guid);
		} else if (TrimMergeIsTrimmingType (elemType)) {
			allTrimmers.push_back (guid);
		} else {
			targets.push_back (guid);
		}
	}
	// Refuses a list without a trimmer, and one that holds nothing besides trimmers.
	if (allTrimmers.empty () || targets.empty ())
		return APIERR_BADPARS;
	// A separate pass ahead of the changes: one target that is not editable refuses the whole
	// call. The trimmers are not checked, because their own bodies stay the same.
	for (const API_Guid& target : targets)
		if (GSErrCode err = TrimMergeChangeable (session, target))
			return err;
	// Each target gets an entry for each trimmer: two walls and two roofs make four trims.
	for (const API_Guid& target : targets)
		for (const API_Guid& trimmer : allTrimmers)
			SetTrim (session.project, target, trimmer, type);
	return NoError;
}

}

GSErrCode ACAPI_Element_Trim_Elements (const GS::Array<API_Guid>& guids)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Trim_Elements", [&] { return TrimMergeGuidsKey (guids); }))
		return err;
	return TrimListedElements (guids, {}, APITrim_KeepInside);
}

GSErrCode ACAPI_Element_Trim_ElementsWith (const GS::Array<API_Guid>& guids, const API_Guid& trimmingElement, API_TrimTypeID trimType)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Trim_ElementsWith", [&] {
			return TrimMergeGuidsKey (guids) + " by " + ElementKey (trimmingElement) + " " + std::to_string (static_cast<Int32> (trimType));
		}))
		return err;
	{
		// The trimmer is checked here because it need not be in the list, and TrimListedElements
		// checks only listed elements. The block ends the lock before that function takes it
		// again.
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!InUndoScope (session))
			return APIERR_NEEDSUNDOSCOPE;
		API_ElemTypeID type = API_ZombieElemID;
		if (GSErrCode err = TrimMergeConstructionElement (session, trimmingElement, type))
			return err;
		if (!TrimMergeIsTrimmingType (type) || !TrimMergeIsKnownTrimType (trimType))
			return APIERR_BADPARS;
	}
	return TrimListedElements (guids, { trimmingElement }, trimType);
}

GSErrCode ACAPI_Element_Trim_Remove (const API_Guid& element, const API_Guid& trimmingElement)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Trim_Remove", [&] { return TrimMergePairKey (element, trimmingElement); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	// False, as only the trimmed element has to be editable; the roof or shell may be locked.
	if (GSErrCode err = TrimMergeRemovable (session, element, trimmingElement, false))
		return err;
	// Both elements exist but no such trim does, for instance when the two guids are swapped: this
	// is a parameter error, not a bad id.
	if (FindTrim (session.project, element, trimmingElement) == nullptr)
		return APIERR_BADPARS;
	std::erase_if (session.project.elementTrims, [&] (const ElementTrim& trim) { return trim.element == element && trim.trimmingElement == trimmingElement; });
	return NoError;
}

GSErrCode ACAPI_Element_Trim_GetTrimmingElements (const API_Guid& element, GS::Array<API_Guid>* trimmingElements)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Trim_GetTrimmingElements", [&] { return ElementKey (element); }))
		return err;
	if (trimmingElements == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElement (session.project, element) == nullptr)
		return APIERR_BADID;
	// Cleared only after the checks, so an error leaves the caller's array as it was, while an
	// element without trims gives an empty one.
	trimmingElements->Clear ();
	for (const ElementTrim& trim : session.project.elementTrims)
		if (trim.element == element)
			trimmingElements->Push (trim.trimmingElement);
	return NoError;
}

GSErrCode ACAPI_Element_Trim_GetTrimType (const API_Guid& element, const API_Guid& trimmingElement, API_TrimTypeID* trimType)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Trim_GetTrimType", [&] { return TrimMergePairKey (element, trimmingElement); }))
		return err;
	if (trimType == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (GSErrCode err = TrimMergeBothExist (session, element, trimmingElement))
		return err;
	// The direction counts here too: asking with the trimmer first finds nothing and returns
	// APIERR_BADPARS.
	const ElementTrim* trim = FindTrim (session.project, element, trimmingElement);
	if (trim == nullptr)
		return APIERR_BADPARS;
	*trimType = static_cast<API_TrimTypeID> (trim->type);
	return NoError;
}

GSErrCode ACAPI_Element_Trim_GetTrimmedElements (const API_Guid& trimmingElement, GS::Array<API_Guid>* trimmedElements)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Trim_GetTrimmedElements", [&] { return ElementKey (trimmingElement); }))
		return err;
	if (trimmedElements == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElement (session.project, trimmingElement) == nullptr)
		return APIERR_BADID;
	// The mirror of ACAPI_Element_Trim_GetTrimmingElements, reading the same list by its other
	// side, with the same handling of the array.
	trimmedElements->Clear ();
	for (const ElementTrim& trim : session.project.elementTrims)
		if (trim.trimmingElement == trimmingElement)
			trimmedElements->Push (trim.element);
	return NoError;
}

GSErrCode ACAPI_Element_Merge_Elements (const GS::Array<API_Guid>& guids)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Merge_Elements", [&] { return TrimMergeGuidsKey (guids); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	std::vector<std::pair<API_Guid, API_ElemTypeID>> elements;
	if (GSErrCode err = TrimMergeCheckedElements (session, guids, elements))
		return err;
	// Counted after duplicates are dropped, so a list naming one element twice is refused.
	if (elements.size () < 2)
		return APIERR_BADPARS;
	for (const auto& [guid, type] : elements)
		if (GSErrCode err = TrimMergeChangeable (session, guid))
			return err;
	// Every pair is recorded once, as j starts past i: A, B and C give A-B, A-C and B-C. Removing
	// one pair later therefore leaves the other two in place.
	for (size_t i = 0; i < elements.size (); ++i)
		for (size_t j = i + 1; j < elements.size (); ++j)
			SetMerge (session.project, elements[i].first, elements[j].first);
	return NoError;
}

GSErrCode ACAPI_Element_Merge_Remove (const API_Guid& element1, const API_Guid& element2)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Merge_Remove", [&] { return TrimMergePairKey (element1, element2); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	// True, since both bodies change when a merge goes, and so both elements must be editable.
	if (GSErrCode err = TrimMergeRemovable (session, element1, element2, true))
		return err;
	// The guids may come in either order, whatever order the merge was stored in.
	const auto merge = FindMerge (session.project, element1, element2);
	if (merge == session.project.elementMerges.end ())
		return APIERR_BADPARS;
	session.project.elementMerges.erase (merge);
	return NoError;
}

GSErrCode ACAPI_Element_Merge_GetMergedElements (const API_Guid& element, GS::Array<API_Guid>* mergedElements)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Merge_GetMergedElements", [&] { return ElementKey (element); }))
		return err;
	if (mergedElements == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElement (session.project, element) == nullptr)
		return APIERR_BADID;
	mergedElements->Clear ();
	// The element may stand on either side of a stored pair, and the other side is what gets
	// reported. Only direct pairs count: merges A-B and B-C do not make C a result for A.
	for (const auto& [first, second] : session.project.elementMerges) {
		if (first == element)
			mergedElements->Push (second);
		else if (second == element)
			mergedElements->Push (first);
	}
	return NoError;
}

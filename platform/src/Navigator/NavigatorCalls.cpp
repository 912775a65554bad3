// Navigator items: searched by pattern and read by guid.
#include "Navigator/NavigatorTree.hpp"
#include "Core/FileValues.hpp"
#include "Core/FixedText.hpp"

#include "StandIn/Calls.hpp"

#include <cstdio>

using namespace acstub::model;

namespace {

// Field by field: a zero field of the pattern matches anything.
bool Matches (const API_NavigatorItem& pattern, const API_NavigatorItem& item)
{
	// The tests are joined, so each field that is set narrows the result further; fields outside
	// them, such as the name or floorNum, play no part. A pattern with API_ProjectMap,
	// API_StoryNavItem and null guids matches the story items of the Project Map.
	return (pattern.mapId == API_UndefinedMap || pattern.mapId == item.mapId) &&
		   (pattern.itemType == API_UndefinedNavItem || pattern.itemType == item.itemType) &&
		   (IsNullGuid (pattern.guid) || pattern.guid == item.guid) &&
		   (IsNullGuid (pattern.db.databaseUnId.elemSetId) || pattern.db.databaseUnId.elemSetId == item.db.databaseUnId.elemSetId) &&
		   (IsNullGuid (pattern.sourceGuid) || pattern.sourceGuid == item.sourceGuid);
}

}

// Copies of the matches go onto the end of items, which is not emptied first. Finding nothing is
// no error: the array stays as it was and the answer is NoError.
GSErrCode ACAPI_Navigator_SearchNavigatorItem (API_NavigatorItem* item, GS::Array<API_NavigatorItem>* items)
{
	// This runs before the arguments are checked, so the key has to allow for a null item itself.
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_SearchNavigatorItem", item != nullptr ? std::to_string (item->itemType) : ""))
		return err;
	// Matches would take an undefined map as "any map", but a search must name one, so that
	// wildcard is refused here.
	if (item == nullptr || items == nullptr || item->mapId == API_UndefinedMap)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// A database narrows the search to its own items, found through the index.
	if (!IsNullGuid (item->db.databaseUnId.elemSetId)) {
		// The index only supplies guids; Matches still tests each item, so the map and type in the
		// pattern go on narrowing the result.
		for (const API_Guid& guid : NavigatorItemGuidsOfDatabase (session.project, item->db.databaseUnId.elemSetId))
			if (const API_NavigatorItem* candidate = session.project.navigator.Find (guid); candidate != nullptr && Matches (*item, *candidate))
				items->Push (*candidate);
		// Returning here keeps a database search from going on to the full scan, which would push
		// the same items a second time.
		return NoError;
	}
	for (const API_NavigatorItem& candidate : session.project.navigator)
		if (Matches (*item, candidate))
			items->Push (candidate);
	return NoError;
}

// On an error the caller's record is left untouched; it is written only once the item has been
// found.
GSErrCode ACAPI_Navigator_GetNavigatorItem (const API_Guid* guid, API_NavigatorItem* item)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Navigator_GetNavigatorItem", [&] { return guid != nullptr ? GuidText (*guid) : ""; }))
		return err;
	if (guid == nullptr || item == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Find gives a pointer into the project's own store, so the record is copied out while the
	// lock is still held.
	const API_NavigatorItem* found = session.project.navigator.Find (*guid);
	if (found == nullptr)
		return APIERR_BADID;
	*item = *found;
	return NoError;
}

// ---- the trees --------------------------------------------------------------------------

GSErrCode ACAPI_Navigator_GetNavigatorSet (API_NavigatorSet* set, Int32* index)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetNavigatorSet",
									  set != nullptr && index != nullptr ? std::to_string (set->mapId) + ":" + std::to_string (*index) : ""))
		return err;
	if (set == nullptr || index == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The index counts within one map's roots, in the order of the tree's list of roots, not over
	// the roots of all maps.
	const std::vector<const API_NavigatorItem*> roots = NavigatorRoots (session.project, set->mapId);
	// With two roots, 0 and 1 are valid and 2 or -1 gives APIERR_BADINDEX. A map without roots
	// refuses every index.
	if (*index < 0 || static_cast<size_t> (*index) >= roots.size ())
		return APIERR_BADINDEX;
	const API_NavigatorItem& root = *roots[static_cast<size_t> (*index)];
	// Kept aside because clearing the record on the next line would wipe the map the caller asked
	// for.
	const API_NavigatorMapID map = set->mapId;
	*set = {};
	set->mapId = map;
	set->rootGuid = root.guid;
	// Cut on a character boundary: a UTF-8 sequence is kept whole or not at all.
	std::string name = Units (root.uName, API_NavigatorItemNameLen);
	// A name as long as the field is already too long, since one byte must remain for the closing
	// zero.
	if (name.size () >= sizeof (set->name)) {
		size_t end = sizeof (set->name) - 1;
		// name[end] is the first byte to be dropped. If it has the form 10xxxxxx, its character
		// began earlier, so end steps back to the lead byte and the whole character goes. For a
		// two-byte character with its lead at end - 1, that is one step.
		while (end > 0 && (static_cast<unsigned char> (name[end]) & 0xC0) == 0x80)
			--end;
		name.resize (end);
	}
	std::snprintf (set->name, sizeof (set->name), "%s", name.c_str ());
	return NoError;
}

GSErrCode ACAPI_Navigator_GetNavigatorSetNum (Int32* count)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetNavigatorSetNum"))
		return err;
	if (count == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	size_t sets = 0;
	// The total is summed over these maps only, so a root in another map is not counted.
	for (API_NavigatorMapID map : { API_ProjectMap, API_PublicViewMap, API_MyViewMap, API_LayoutMap, API_PublisherSets })
		sets += NavigatorRoots (session.project, map).size ();
	*count = static_cast<Int32> (sets);
	return NoError;
}

namespace {

// The item of the record, which must be listed in the record's map.
GSErrCode FindParentRecord (const Session& session, const API_NavigatorItem* parent, const API_NavigatorItem*& found)
{
	// The three refusals come in this order: no record, a guid the project does not know, then a
	// map that disagrees. The last one matters because the caller fills in the record itself and
	// may pair a real guid with the wrong map.
	if (parent == nullptr)
		return APIERR_BADPARS;
	found = session.project.navigator.Find (parent->guid);
	if (found == nullptr)
		return APIERR_BADID;
	return parent->mapId == found->mapId ? NoError : APIERR_BADPARS;
}

}

GSErrCode ACAPI_Navigator_GetNavigatorChildrenItems (API_NavigatorItem* parent, GS::Array<API_NavigatorItem>* children)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Navigator_GetNavigatorChildrenItems", [&] { return parent != nullptr ? GuidText (parent->guid) : ""; }))
		return err;
	Session& session = TheSession ();
	// Locked before the arguments are checked, because FindParentRecord already reads the project,
	// and held to the end because found points into it.
	Lock lock (session.mutex);
	const API_NavigatorItem* found = nullptr;
	if (GSErrCode err = FindParentRecord (session, parent, found); err != NoError)
		return err;
	// Tested after the parent, so a call with both arguments bad reports the parent's error.
	if (children == nullptr)
		return APIERR_BADPARS;
	const std::vector<API_Guid>& listed = NavigatorChildrenOf (session.project, found->guid);
	// The array may already hold items, so its size is added: 2 held and 5 listed reserve room for
	// 7.
	children->SetCapacity (children->GetSize () + static_cast<USize> (listed.size ()));
	for (const API_Guid& child : listed)
		if (const API_NavigatorItem* item = session.project.navigator.Find (child))
			children->Push (*item);
	return NoError;
}

// Counts direct children, not the levels below them. An item without a list of children gives 0.
GSErrCode ACAPI_Navigator_GetNavigatorChildNum (API_NavigatorItem* parent, Int32* count)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Navigator_GetNavigatorChildNum", [&] { return parent != nullptr ? GuidText (parent->guid) : ""; }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_NavigatorItem* found = nullptr;
	if (GSErrCode err = FindParentRecord (session, parent, found); err != NoError)
		return err;
	if (count == nullptr)
		return APIERR_BADPARS;
	*count = static_cast<Int32> (NavigatorChildrenOf (session.project, found->guid).size ());
	return NoError;
}

GSErrCode ACAPI_Navigator_GetNavigatorParentItem (const API_Guid* guid, API_NavigatorItem* parent)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Navigator_GetNavigatorParentItem", [&] { return guid != nullptr ? GuidText (*guid) : ""; }))
		return err;
	if (guid == nullptr || parent == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// NavigatorParentOf answers the null guid for a root and for an unknown item alike, so the
	// unknown item has to be refused before it is asked.
	if (!session.project.navigator.Contains (*guid))
		return APIERR_BADID;
	// A map's root has no parent: its record comes back cleared, with the null guid.
	const API_NavigatorItem* found = session.project.navigator.Find (NavigatorParentOf (session.project, *guid));
	*parent = found != nullptr ? *found : API_NavigatorItem {};
	return NoError;
}

GSErrCode ACAPI_Navigator_SetNavigatorItemPosition (const GS::Guid* item, const GS::Guid* parent, const GS::Guid* previous)
{
	// Call may clear this flag, in which case the move is checked and answered but the tree stays
	// as it is.
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_SetNavigatorItemPosition",
									  item != nullptr && parent != nullptr
										  ? GuidText (GSGuid2APIGuid (*item)) + " under " + GuidText (GSGuid2APIGuid (*parent)) +
												(previous != nullptr ? " after " + GuidText (GSGuid2APIGuid (*previous)) : " first")
										  : "",
									  takesEffect))
		return err;
	if (item == nullptr || parent == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_Guid itemGuid = GSGuid2APIGuid (*item);
	const API_Guid parentGuid = GSGuid2APIGuid (*parent);
	// A null previous means the first place under the parent, so to put an item last the caller
	// names the present last child.
	const NavigatorPlace place = previous != nullptr ? NavigatorPlace::AfterItem (GSGuid2APIGuid (*previous)) : NavigatorPlace::AtStart ();
	// A move Archicad accepts without carrying it out is still refused where it could not be done.
	if (!takesEffect || IgnoresNavigatorMove (session.project, itemGuid, parentGuid))
		return CheckNavigatorMove (session.project, itemGuid, parentGuid, place);
	// MoveNavigatorItem begins with the same CheckNavigatorMove, so a bad move gets the same code
	// whether or not it would have been carried out.
	return MoveNavigatorItem (session.project, itemGuid, parentGuid, place);
}

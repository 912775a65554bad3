// The drawing order: elements are drawn by their draw order group (header.drwIndex, 1 at the
// back), and within a group by their rank: the creation stamp, or the place that Bring to Front
// or Send to Back gave them. Every database has its own order, over the elements it lists.
#include "Elements/ElementAccess.hpp"
#include "Selection/ElementOrders.hpp"

#include "ACAPI/APIDrawOrder.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DrawOrder.hpp"

#include <algorithm>

namespace acstub::model {

ElementOrderState& TheElementOrderState ()
{
	static ElementOrderState state;
	return state;
}

void ResetElementOrderState ()
{
	Lock lock (TheSession ().mutex);
	TheElementOrderState () = ElementOrderState {};
}

namespace {

constexpr short BackGroup = 1;
constexpr short FrontGroup = 14;

Int64 RankOf (const ElementOrderState& state, const ElementData& element)
{
	const auto it = state.drawRanks.find (element.element.header.guid);
	return it != state.drawRanks.end () ? it->second : static_cast<Int64> (element.element.header.creaStamp);
}

}

std::vector<ElementPtr> BuildDrawOrder (const Session& session, const ElementOrderState& state)
{
	struct Entry {
		short      group;
		Int64      rank;
		ElementPtr element;
	};
	std::vector<Entry> entries;
	entries.reserve (session.project.elementOrder.size ());
	for (const API_Guid& guid : session.project.elementOrder) {
		const ElementPtr& element = session.project.elements.at (guid);
		if (IsListedInCurrentDatabase (session, *element))
			entries.push_back ({ element->element.header.drwIndex, RankOf (state, *element), element });
	}
	std::stable_sort (entries.begin (), entries.end (),
					  [] (const Entry& a, const Entry& b) { return a.group != b.group ? a.group < b.group : a.rank < b.rank; });
	std::vector<ElementPtr> order;
	order.reserve (entries.size ());
	for (Entry& entry : entries)
		order.push_back (std::move (entry.element));
	return order;
}

namespace {

void StartWalk (const Session& session, ElementOrderState& state)
{
	DrawOrderWalk walk;
	walk.databaseType = session.currentType;
	walk.database = session.currentDatabase;
	walk.elementCount = session.project.elements.size ();
	walk.rankVersion = state.rankVersion;
	walk.order = BuildDrawOrder (session, state);
	walk.positions.reserve (walk.order.size ());
	for (size_t i = 0; i < walk.order.size (); ++i)
		walk.positions.emplace (walk.order[i]->element.header.guid, i);
	state.walk = std::move (walk);
}

// A walk stays usable while its database is current and no element was added, removed or
// moved in the order; a changed element is noticed when the walk reaches it.
bool IsWalkUpToDate (const Session& session, const ElementOrderState& state)
{
	const std::optional<DrawOrderWalk>& walk = state.walk;
	return walk.has_value () && walk->databaseType == session.currentType && walk->database == session.currentDatabase &&
		   walk->elementCount == session.project.elements.size () && walk->rankVersion == state.rankVersion;
}

bool IsCurrentVersion (const Session& session, const ElementPtr& element)
{
	return FindElement (session.project, element->element.header.guid) == element.get ();
}

enum class StepResult { Found, End, NotDrawn, Stale };

StepResult FindNext (const Session& session, const DrawOrderWalk& walk, API_ElemFilterFlags filterBits, API_Elem_Head& header)
{
	size_t next = 0;
	if (!IsNullGuid (header.guid)) {
		const auto it = walk.positions.find (header.guid);
		if (it == walk.positions.end ())
			return StepResult::NotDrawn;
		next = it->second + 1;
	}
	for (; next < walk.order.size (); ++next) {
		const ElementPtr& element = walk.order[next];
		if (!IsCurrentVersion (session, element))
			return StepResult::Stale;
		if (PassesFilter (session, *element, filterBits)) {
			header = element->element.header;
			return StepResult::Found;
		}
	}
	return StepResult::End;
}

// Replaces the stored element with one whose header says where it is drawn now.
bool MoveInDrawOrder (const API_Guid& guid, short group, bool toFront)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* stored = FindElement (session.project, guid);
	if (stored == nullptr)
		return false;
	ElementData moved = *stored;
	const UInt64 stamp = NextStamp (session.project);
	moved.element.header.drwIndex = group;
	moved.element.header.modiStamp = stamp;
	PutElement (session.project, std::move (moved));
	ElementOrderState& state = TheElementOrderState ();
	state.drawRanks[guid] = toFront ? static_cast<Int64> (stamp) : -static_cast<Int64> (stamp);
	++state.rankVersion;
	return true;
}

}

}

using namespace acstub::model;

GSErrCode ACAPI_DrawOrder_DrawOrderGetNext (API_ElemFilterFlags filterBits, API_Elem_Head* elemHead)
{
	if (GSErrCode err = acstub::Call ("ACAPI_DrawOrder_DrawOrderGetNext", elemHead != nullptr ? ElementKey (elemHead->guid) : ""))
		return err;
	if (elemHead == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ElementOrderState& state = TheElementOrderState ();
	bool fresh = IsNullGuid (elemHead->guid) || !IsWalkUpToDate (session, state);
	if (fresh)
		StartWalk (session, state);
	for (;;) {
		switch (FindNext (session, *state.walk, filterBits, *elemHead)) {
			case StepResult::Found:
				return NoError;
			case StepResult::End:
				// The walk holds every element of the database; a finished one lets them go.
				state.walk.reset ();
				return APIERR_NOMORE;
			case StepResult::NotDrawn:
			case StepResult::Stale:
				// A walk just taken is current; one kept from earlier steps may not be.
				if (fresh)
					return APIERR_BADID;
				StartWalk (session, state);
				fresh = true;
				break;
		}
	}
}

namespace acstub {

bool BringToFront (const API_Guid& guid)
{
	return MoveInDrawOrder (guid, FrontGroup, true);
}

bool SendToBack (const API_Guid& guid)
{
	return MoveInDrawOrder (guid, BackGroup, false);
}

std::vector<API_Guid> GetDrawOrder ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<API_Guid> guids;
	for (const ElementPtr& element : BuildDrawOrder (session, TheElementOrderState ()))
		guids.push_back (element->element.header.guid);
	return guids;
}

}

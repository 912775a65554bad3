// The design option tables of hotlink nodes: the source file's sets, options and combinations by
// name, and which of them each node shows.
#include "Commands/DesignOptions/DesignOptionsCommands.hpp"
#include "Commands/DesignOptions/DesignOptionsCommon.hpp"

#include "ACAPI/APIHotlinks.hpp"

using namespace DesignOptionsCommon;
using ACAPI::DesignOptions::HotlinkDesignOptionTable;

namespace {

// Answers, for a list of hotlink nodes, which design options each one's source offers and which
// are active. Execute creates the manager and checks the list, then ReadTableOfNode resolves one
// node at a time and CreateTableObject turns its table into an answer object. Problems with the
// manager or the list end the command, while a problem with one node becomes that node's entry.
// Everything here only reads, so no undoable step is opened.
const char* FilterModeName (const HotlinkDesignOptionTable& table)
{
	// Values other than 1 and 2 all take the default branch, so a mode this switch does not list
	// is answered as MainModelOnly.
	switch (static_cast<Int32> (table.GetFilterMode ())) {
		case 1:  return "FilterByOptions";
		case 2:  return "FilterByCombination";
		default: return "MainModelOnly";
	}
}

GS::Array<GS::UniString> ToArray (const std::vector<GS::UniString>& names)
{
	GS::Array<GS::UniString> array;
	array.SetCapacity (static_cast<USize> (names.size ()));
	for (const GS::UniString& name : names)
		array.Push (name);
	return array;
}

GS::ObjectState CreateTableObject (const HotlinkDesignOptionTable& table)
{
	GS::ObjectState answer;
	answer.Add ("nodeGuid", CreateGuidObjectState (table.GetNodeGuid ()));
	answer.Add ("filterMode", GS::UniString (FilterModeName (table)));
	const auto addSet = answer.AddList<GS::ObjectState> ("sets");
	for (const GS::UniString& setName : table.GetSetsNames ()) {
		GS::ObjectState set;
		set.Add ("name", setName);
		// Options are fetched by the name of their set, so the table links the two by name and not
		// by guid.
		set.Add ("options", ToArray (table.GetOptionsNamesOfSet (setName)));
		// The field is left out when the set has no active option, so a reader must test for its
		// presence; activeCombination below works the same way.
		if (const std::optional<GS::UniString> active = table.GetActiveOptionInSet (setName); active.has_value ())
			set.Add ("activeOption", *active);
		addSet (std::move (set));
	}
	answer.Add ("combinations", ToArray (table.GetCombinationsNames ()));
	if (const std::optional<GS::UniString> active = table.GetActiveCombination (); active.has_value ())
		answer.Add ("activeCombination", *active);
	return answer;
}

GS::ObjectState ReadTableOfNode (const DesignOptionManager& manager, const GS::ObjectState& item)
{
	const GS::ObjectState* nodeId = item.GetObject ("hotlinkNodeId");
	if (nodeId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "hotlinkNodeId is missing");
	// The record releases what the call loaded into it when it goes out of scope.
	API_HotlinkNode node;
	node.guid = GetGuidFromObjectState (*nodeId);
	bool includeUnplaced = true;
	// A guid that names no hotlink node is refused here, before the manager is asked; on success
	// the call has filled the record that the manager takes next. The flag is passed by address
	// and therefore needs a variable.
	if (ACAPI_Hotlink_GetHotlinkNode (&node, &includeUnplaced) != NoError)
		return CreateErrorResponse (APIERR_BADID, "hotlinkNodeId is not a hotlink node");
	const ACAPI::Result<HotlinkDesignOptionTable> table = manager.GetHotlinkDesignOptionTable (node);
	if (table.IsErr ())
		return CreateErrorResponse (table.UnwrapErr ().code, "Failed to get the design option table of the hotlink node.");
	return CreateTableObject (table.Unwrap ());
}

}

GS::ObjectState GetHotlinkDesignOptionTableDetailsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, "Unable to retrieve the design option tables of hotlinks."); error.HasValue ())
		return error.Get ();
	// A malformed list is refused as a whole, as the subsystem's other commands do.
	ObjectItems nodes;
	if (GS::Optional<GS::ObjectState> error = GetListParameter (parameters, "hotlinkNodes", nodes); error.HasValue ())
		return error.Get ();

	GS::ObjectState answer;
	const auto addTable = answer.AddList<GS::ObjectState> ("hotlinkDesignOptionTables");
	// A node that fails adds its error response in place of a table and the loop goes on, so the
	// entries keep the order and number of the items.
	for (const GS::ObjectState& item : nodes)
		addTable (ReadTableOfNode (*manager, item));
	return answer;
}

// The design option store: its changes, its place in the project file ("designOptions": the sets
// in order with their options and each option's elements, the combinations with their active
// options, the default, the elements whose option was deleted) and its invariants.
#include "DesignOptions/DesignOptionStore.hpp"

#include "Core/DesignOptionDisplay.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/FileValues.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "StandIn/DesignOptions.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace acstub::model {

namespace {

// Stands in for the store of a project that has none, so readers get a reference to valid empty
// data and need no null test. It is one shared constant: EditDesignOptions copies it and never
// hands it out for writing.
const DesignOptionData& EmptyDesignOptions ()
{
	static const DesignOptionData empty;
	return empty;
}

// The options and the default are not tested, because an option exists only inside a set: with no
// sets there can be neither. An element whose option was deleted still counts as content, even
// when every set is gone.
bool IsEmpty (const DesignOptionData& data)
{
	return data.sets.empty () && data.combinations.empty () && data.elementOptions.empty () && data.shownCombinations.empty ();
}

Json TextJson (const GS::UniString& text)
{
	return text.ToUTF8 ();
}

// A missing optional member reads as empty text, while a missing required one throws with its full
// place in the file. Whether a required text may be empty is left to the caller.
GS::UniString ReadUniText (const Json& json, const char* name, const std::string& where, bool required)
{
	if (!json.contains (name)) {
		if (required)
			throw std::runtime_error (where + "." + name + ": missing");
		return {};
	}
	return GS::UniString (ReadText (json[name], where + "." + name).c_str (), CC_UTF8);
}

// Gives the guids an order that depends on their text alone, so the saved file does not change
// with the order in which the map happens to be walked.
std::vector<API_Guid> SortedByText (std::vector<API_Guid> guids)
{
	std::sort (guids.begin (), guids.end (), [] (const API_Guid& a, const API_Guid& b) { return GuidText (a) < GuidText (b); });
	return guids;
}

// Writes nothing for an empty store, and LoadDesignOptions turns the absent member back into no
// store at all. Sets, options and combinations go out in their list order, which is how the order
// survives saving; the maps are used only for lookup, and at() throws if an order list names
// something that is not stored.
void SaveDesignOptions (const ProjectState& project, short, Json& file)
{
	if (project.designOptions == nullptr || IsEmpty (*project.designOptions))
		return;
	const DesignOptionData& data = *project.designOptions;
	Json sets = Json::array ();
	for (const API_Guid& setGuid : data.setOrder) {
		const DesignOptionSetData& set = data.sets.at (setGuid);
		Json options = Json::array ();
		for (const API_Guid& optionGuid : set.options) {
			const DesignOptionEntry& option = data.options.at (optionGuid);
			Json elements = Json::array ();
			for (const API_Guid& element : option.elements)
				elements.push_back (GuidText (element));
			options.push_back ({ { "guid", GuidText (option.guid) }, { "name", TextJson (option.name) }, { "id", TextJson (option.id) }, { "elements", std::move (elements) } });
		}
		sets.push_back ({ { "guid", GuidText (set.guid) }, { "name", TextJson (set.name) }, { "options", std::move (options) } });
	}
	Json combinations = Json::array ();
	for (const API_Guid& guid : data.combinationOrder) {
		const DesignOptionCombinationData& combination = data.combinations.at (guid);
		Json active = Json::array ();
		for (const API_Guid& option : combination.activeOptions)
			active.push_back (GuidText (option));
		combinations.push_back ({ { "guid", GuidText (combination.guid) }, { "name", TextJson (combination.name) }, { "activeOptions", std::move (active) } });
	}
	// Elements that are in an option were written under that option above. Those with a null
	// option stand in no option's list, so they need a list of their own or the file would lose
	// them.
	std::vector<API_Guid> missing;
	for (const auto& [element, option] : data.elementOptions)
		if (IsNullGuid (option))
			missing.push_back (element);
	Json missingElements = Json::array ();
	for (const API_Guid& element : SortedByText (std::move (missing)))
		missingElements.push_back (GuidText (element));
	file["designOptions"] = { { "sets", std::move (sets) }, { "combinations", std::move (combinations) },
							  { "default", OptionalGuid (data.defaultOption) }, { "missingElements", std::move (missingElements) } };
	if (!data.shownCombinations.empty ()) {
		Json shown = Json::array ();
		for (const auto& [window, combination] : data.shownCombinations)
			shown.push_back ({ { "window", window }, { "combination", GuidText (combination) } });
		file["designOptions"]["shownCombinations"] = std::move (shown);
	}
}

// Builds the whole store aside and puts it into the project as the last step. The old store is
// dropped first, so a file that fails halfway leaves the project without design options rather
// than with half of them. The elements must be loaded before this, since guids are checked against
// them.
void LoadDesignOptions (const Json& file, ProjectState& project, short&)
{
	project.designOptions.reset ();
	auto found = file.find ("designOptions");
	if (found == file.end ())
		return;
	if (!found->is_object ())
		throw std::runtime_error ("designOptions: expected an object");
	auto data = std::make_shared<DesignOptionData> ();
	std::unordered_set<API_Guid> taken;
	// One set of taken guids serves sets, options and combinations together, and the project's
	// elements are checked too, so a guid names at most one of all these. IsDesignOptionObject and
	// the lookups by guid rely on that.
	const auto takeGuid = [&] (const Json& json, const std::string& where) {
		const API_Guid guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		if (IsNullGuid (guid) || !taken.insert (guid).second || project.elements.contains (guid))
			throw std::runtime_error (where + ".guid: null or given twice");
		return guid;
	};
	// Records the element's link and returns the guid for the option's own list, so both
	// directions are filled from one reading. As emplace refuses a second entry, an element can be
	// neither in two options nor both in an option and among the missing ones.
	const auto takeElement = [&] (const Json& json, const std::string& where, const API_Guid& option) {
		const API_Guid element = ReadGuid (json, where);
		if (!project.elements.contains (element))
			throw std::runtime_error (where + ": no element has this guid");
		if (!data->elementOptions.emplace (element, option).second)
			throw std::runtime_error (where + ": the element is given twice");
		return element;
	};
	ForEachListed (*found, "sets", [&] (const Json& json, const std::string& at) {
		const std::string where = "designOptions." + at;
		DesignOptionSetData set;
		set.guid = takeGuid (json, where);
		set.name = ReadUniText (json, "name", where, true);
		if (set.name.IsEmpty ())
			throw std::runtime_error (where + ".name: must not be empty");
		ForEachListed (json, "options", [&] (const Json& optionJson, const std::string& optionAt) {
			const std::string optionWhere = where + "." + optionAt;
			DesignOptionEntry option;
			option.guid = takeGuid (optionJson, optionWhere);
			// The file nests options in their sets and does not repeat the set's guid, so the back
			// link is restored here.
			option.set = set.guid;
			option.name = ReadUniText (optionJson, "name", optionWhere, true);
			if (option.name.IsEmpty ())
				throw std::runtime_error (optionWhere + ".name: must not be empty");
			option.id = ReadUniText (optionJson, "id", optionWhere, false);
			ForEachListed (optionJson, "elements", [&] (const Json& element, const std::string& elementAt) {
				option.elements.push_back (takeElement (element, optionWhere + "." + elementAt, option.guid));
			});
			// The guid has to be listed before the option is moved into the map on the next line.
			set.options.push_back (option.guid);
			data->options.emplace (option.guid, std::move (option));
		});
		data->setOrder.push_back (set.guid);
		data->sets.emplace (set.guid, std::move (set));
	});
	// Read after the sets, because each active option is looked up among the options gathered
	// there.
	ForEachListed (*found, "combinations", [&] (const Json& json, const std::string& at) {
		const std::string where = "designOptions." + at;
		DesignOptionCombinationData combination;
		combination.guid = takeGuid (json, where);
		combination.name = ReadUniText (json, "name", where, true);
		if (combination.name.IsEmpty ())
			throw std::runtime_error (where + ".name: must not be empty");
		// Holds the sets that already have an active option in this combination. With options A
		// and B both in set S, reading A inserts S, and B then fails to insert it and is refused.
		std::unordered_set<API_Guid> setsActive;
		ForEachListed (json, "activeOptions", [&] (const Json& option, const std::string& optionAt) {
			const API_Guid guid = ReadGuid (option, where + "." + optionAt);
			auto entry = data->options.find (guid);
			if (entry == data->options.end ())
				throw std::runtime_error (where + "." + optionAt + ": no design option has this guid");
			if (!setsActive.insert (entry->second.set).second)
				throw std::runtime_error (where + "." + optionAt + ": a second active option of one set");
			combination.activeOptions.push_back (guid);
		});
		data->combinationOrder.push_back (combination.guid);
		data->combinations.emplace (combination.guid, std::move (combination));
	});
	data->defaultOption = ReadOptionalGuid (*found, "default", "designOptions");
	if (!IsNullGuid (data->defaultOption) && !data->options.contains (data->defaultOption))
		throw std::runtime_error ("designOptions.default: no design option has this guid");
	// A null option marks an element whose option was deleted. This differs from having no entry,
	// which means the element belongs to no option and is shown in every combination.
	ForEachListed (*found, "missingElements", [&] (const Json& element, const std::string& at) {
		takeElement (element, "designOptions." + at, APINULLGuid);
	});
	// Comes after the combinations, which it refers to. The window key is taken as it stands in
	// the file; it has to have the form WindowChoiceKey builds, or no window will match it.
	ForEachListed (*found, "shownCombinations", [&] (const Json& shown, const std::string& at) {
		const std::string where = "designOptions." + at;
		const std::string window = ReadText (Member (shown, "window", where), where + ".window");
		const API_Guid combination = ReadGuid (Member (shown, "combination", where), where + ".combination");
		if (!data->combinations.contains (combination))
			throw std::runtime_error (where + ".combination: no design option combination has this guid");
		if (!data->shownCombinations.emplace (window, combination).second)
			throw std::runtime_error (where + ".window: given twice");
	});
	project.designOptions = std::move (data);
}

bool HoldsDesignOptionGuid (const ProjectState& project, const API_Guid& guid)
{
	return IsDesignOptionObject (project, guid);
}

// Collects every breach it finds as text and changes nothing. The same facts are kept twice in the
// store (order lists and maps, options' elements and elements' options), so most of the work is
// comparing the two sides.
void CheckDesignOptions (const ProjectState& project, std::vector<std::string>& broken)
{
	const DesignOptionData& data = DesignOptionsOf (project);
	const auto brokenAt = [&] (const char* kind, const API_Guid& guid, const char* what) {
		broken.push_back (std::string (kind) + " " + GuidText (guid) + ": " + what);
	};
	size_t listedOptions = 0;
	// Turning the list into a set drops duplicates. Equal sizes of list, set and map, together
	// with the test below that each stored set is in the order, mean the order holds each set
	// exactly once.
	std::unordered_set<API_Guid> orderedSets (data.setOrder.begin (), data.setOrder.end ());
	if (orderedSets.size () != data.setOrder.size () || orderedSets.size () != data.sets.size ())
		broken.push_back ("design option sets: the order does not list every set once");
	for (const auto& [guid, set] : data.sets) {
		if (guid != set.guid || set.name.IsEmpty () || !orderedSets.contains (guid))
			brokenAt ("design option set", guid, "another guid, an empty name or not in the order");
		for (const API_Guid& option : set.options) {
			auto found = data.options.find (option);
			if (found == data.options.end () || found->second.set != guid)
				brokenAt ("design option set", guid, "lists an option that is not its own");
		}
		listedOptions += set.options.size ();
	}
	// Catches what the loop over the sets cannot see: an option no set lists. If the sets list 2
	// and 1 options while 4 are stored, 3 differs from 4 and this is reported.
	if (listedOptions != data.options.size ())
		broken.push_back ("design options: options lie outside their sets or are listed twice");
	size_t linkedElements = 0;
	for (const auto& [guid, option] : data.options) {
		if (guid != option.guid || option.name.IsEmpty () || !data.sets.contains (option.set))
			brokenAt ("design option", guid, "another guid, an empty name or no set");
		// Options are compared here with both other kinds, and combinations with sets further
		// down, so all three pairings of kinds are covered.
		if (data.combinations.contains (guid) || data.sets.contains (guid))
			brokenAt ("design option", guid, "its guid names another design option object too");
		for (const API_Guid& element : option.elements) {
			auto link = data.elementOptions.find (element);
			if (link == data.elementOptions.end () || link->second != guid)
				brokenAt ("design option", guid, "lists an element that is not in it");
		}
		linkedElements += option.elements.size ();
	}
	std::unordered_set<API_Guid> orderedCombinations (data.combinationOrder.begin (), data.combinationOrder.end ());
	if (orderedCombinations.size () != data.combinationOrder.size () || orderedCombinations.size () != data.combinations.size ())
		broken.push_back ("design option combinations: the order does not list every combination once");
	for (const auto& [guid, combination] : data.combinations) {
		if (guid != combination.guid || combination.name.IsEmpty () || !orderedCombinations.contains (guid) || data.sets.contains (guid))
			brokenAt ("design option combination", guid, "another guid, an empty name or not in the order");
		// The same rule as on loading: at most one active option from each set.
		// ActivateDesignOption and MoveDesignOptionIntoSet keep it when the store changes.
		std::unordered_set<API_Guid> setsActive;
		for (const API_Guid& option : combination.activeOptions) {
			auto found = data.options.find (option);
			if (found == data.options.end ())
				brokenAt ("design option combination", guid, "an active option that does not exist");
			else if (!setsActive.insert (found->second.set).second)
				brokenAt ("design option combination", guid, "two active options of one set");
		}
	}
	if (!IsNullGuid (data.defaultOption) && !data.options.contains (data.defaultOption))
		broken.push_back ("design options: the default option does not exist");
	for (const auto& [window, combination] : data.shownCombinations)
		if (!data.combinations.contains (combination))
			broken.push_back ("design options: window " + window + " shows a combination that does not exist");
	// Counts the elements with a null option, which no option lists, so that the sum below can
	// come out even.
	size_t missing = 0;
	for (const auto& [element, option] : data.elementOptions) {
		if (!project.elements.contains (element))
			brokenAt ("design option status of element", element, "no such element");
		if (IsNullGuid (option))
			++missing;
		else if (!data.options.contains (option))
			brokenAt ("design option status of element", element, "an option that does not exist");
	}
	// Every entry is either listed by its option or missing. With 3 listed elements, 1 missing and
	// 5 entries, some entry names an option that does not list the element, and 4 against 5 shows
	// it.
	if (linkedElements + missing != data.elementOptions.size ())
		broken.push_back ("design options: the elements of the options and the elements' options disagree");
	// What lives in an element is in its host's option.
	if (project.designOptions == nullptr)
		return;
	// Keeps three states apart: no entry gives nullopt, a deleted option gives a null guid,
	// otherwise the option's guid. Comparing plain guids would make an element without an option
	// equal to one whose option was deleted.
	const auto optionOf = [&] (const API_Guid& element) -> std::optional<API_Guid> {
		auto link = data.elementOptions.find (element);
		return link != data.elementOptions.end () ? std::optional<API_Guid> (link->second) : std::nullopt;
	};
	// Labels and the markers of openings are left out, matching FollowHostDesignOption, which does
	// not move them with their host. Pairs whose host is not in the project, or whose inhabitant
	// names another host, are passed over.
	for (const auto& [host, inhabitants] : project.inhabitants)
		for (const API_Guid& inhabitant : inhabitants) {
			const ElementData* element = FindElement (project, inhabitant);
			if (element != nullptr && element->element.header.type.typeID != API_LabelID && !IsOpeningMarker (*element) &&
				HostElementOf (*element) == host && FindElement (project, host) != nullptr && optionOf (inhabitant) != optionOf (host))
				brokenAt ("design option status of element", inhabitant, "not the design option of the element it lives in");
		}
}

// After the elements and the Teamwork state, with the other object interfaces' data.
// The file part follows the design option store alone.
bool SameDesignOptionStore (const ProjectState& a, const ProjectState& b)
{
	// Compares the pointers, not the contents: two states are the same only while they share one
	// store. This works because EditDesignOptions copies a shared store before changing it, so a
	// change always parts the pointers. Two separately built stores with equal contents count as
	// different.
	return a.designOptions == b.designOptions;
}

// Hands over the functions above, which sit in an unnamed namespace and so cannot be called by
// name from another file.
const DomainRegistration DesignOptionsDomain ({ "designOptions", 885, nullptr, nullptr, SaveDesignOptions, LoadDesignOptions,
										HoldsDesignOptionGuid, nullptr, CheckDesignOptions, nullptr, SameDesignOptionStore });

// Puts the guid right behind the given one. In the list A, B, inserting N after A gives A, N, B. A
// null or unknown guid to insert after means the end of the list, not the front and not an error.
void InsertAfter (std::vector<API_Guid>& list, const API_Guid& guid, const API_Guid& after)
{
	auto at = IsNullGuid (after) ? list.end () : std::find (list.begin (), list.end (), after);
	list.insert (at == list.end () ? list.end () : at + 1, guid);
}

}

// For reading only. The reference can be left pointing at an old store once EditDesignOptions has
// run, so fetch it again after an edit.
const DesignOptionData& DesignOptionsOf (const ProjectState& project)
{
	return project.designOptions != nullptr ? *project.designOptions : EmptyDesignOptions ();
}

// Every change of the store must go through here. Copies of the project share one store by
// pointer, and writing into a shared one would change them all, undoing the meaning of
// SameDesignOptionStore. Call it only when something will really change, as it may copy the whole
// store and create one where there was none.
DesignOptionData& EditDesignOptions (ProjectState& project)
{
	// Made by this function and held by the project alone: no copy of the project sees the change.
	if (project.designOptions != nullptr && project.designOptions.use_count () == 1)
		return const_cast<DesignOptionData&> (*project.designOptions);
	// Shared or absent: start from a copy of the current data, or of the empty store, and let this
	// project alone point to it. The other holders keep the old one.
	auto copy = std::make_shared<DesignOptionData> (DesignOptionsOf (project));
	DesignOptionData& data = *copy;
	project.designOptions = std::move (copy);
	return data;
}

const DesignOptionSetData* FindDesignOptionSet (const ProjectState& project, const API_Guid& guid)
{
	const DesignOptionData& data = DesignOptionsOf (project);
	auto found = data.sets.find (guid);
	return found != data.sets.end () ? &found->second : nullptr;
}

const DesignOptionEntry* FindDesignOption (const ProjectState& project, const API_Guid& guid)
{
	const DesignOptionData& data = DesignOptionsOf (project);
	auto found = data.options.find (guid);
	return found != data.options.end () ? &found->second : nullptr;
}

const DesignOptionCombinationData* FindDesignOptionCombination (const ProjectState& project, const API_Guid& guid)
{
	const DesignOptionData& data = DesignOptionsOf (project);
	auto found = data.combinations.find (guid);
	return found != data.combinations.end () ? &found->second : nullptr;
}

// Names are not checked here, though CheckDesignOptions and loading both refuse an empty one, so
// the caller has to pass a name. The returned reference is to the stored set, not to a copy.
DesignOptionSetData& AddDesignOptionSet (DesignOptionData& data, const API_Guid& after, const GS::UniString& name)
{
	DesignOptionSetData set;
	set.guid = NewGuid ();
	set.name = name;
	InsertAfter (data.setOrder, set.guid, after);
	return data.sets.emplace (set.guid, std::move (set)).first->second;
}

// The set must exist, as at() throws otherwise. The guid goes into the set's list and the option
// into the map; both are needed for the store to stay consistent.
DesignOptionEntry& AddDesignOption (DesignOptionData& data, const API_Guid& set, const API_Guid& after, const GS::UniString& name, const GS::UniString& id)
{
	DesignOptionEntry option;
	option.guid = NewGuid ();
	option.set = set;
	option.name = name;
	option.id = id;
	InsertAfter (data.sets.at (set).options, option.guid, after);
	return data.options.emplace (option.guid, std::move (option)).first->second;
}

DesignOptionCombinationData& AddDesignOptionCombination (DesignOptionData& data, const API_Guid& after, const GS::UniString& name)
{
	DesignOptionCombinationData combination;
	combination.guid = NewGuid ();
	combination.name = name;
	InsertAfter (data.combinationOrder, combination.guid, after);
	return data.combinations.emplace (combination.guid, std::move (combination)).first->second;
}

// Switches the option on and any other option of its set off. With A and B in set S and C in set
// T, activating B in the list A, C gives C, B. An option that is already active just moves to the
// end.
void ActivateDesignOption (DesignOptionData& data, DesignOptionCombinationData& combination, const API_Guid& option)
{
	const API_Guid set = data.options.at (option).set;
	std::erase_if (combination.activeOptions, [&] (const API_Guid& active) { return active == option || data.options.at (active).set == set; });
	combination.activeOptions.push_back (option);
}

// Removes the option from each place that refers to it, and does nothing for an unknown guid. The
// guid is taken by value because a caller may pass one out of the very lists that are changed
// here.
void RemoveDesignOption (DesignOptionData& data, API_Guid option)
{
	auto found = data.options.find (option);
	if (found == data.options.end ())
		return;
	// The elements stay in the project and keep an entry with a null option. They count as missing
	// from now on, not as elements that never had an option.
	for (const API_Guid& element : found->second.elements)
		data.elementOptions[element] = APINULLGuid;
	std::erase (data.sets.at (found->second.set).options, option);
	for (auto& [guid, combination] : data.combinations)
		std::erase (combination.activeOptions, option);
	if (data.defaultOption == option)
		data.defaultOption = APINULLGuid;
	// Erased last, because the steps above still read the option's elements and set through this
	// iterator.
	data.options.erase (found);
}

void RemoveDesignOptionSet (DesignOptionData& data, API_Guid set)
{
	auto found = data.sets.find (set);
	if (found == data.sets.end ())
		return;
	// A copy, since RemoveDesignOption takes each option out of the set's own list, which would
	// break a loop running over it.
	const std::vector<API_Guid> options = found->second.options;
	for (const API_Guid& option : options)
		RemoveDesignOption (data, option);
	std::erase (data.setOrder, set);
	data.sets.erase (set);
}

// Only the combination goes; its options and their elements are untouched.
void RemoveDesignOptionCombination (DesignOptionData& data, API_Guid combination)
{
	std::erase (data.combinationOrder, combination);
	data.combinations.erase (combination);
	// A window whose combination is gone shows every option again.
	std::erase_if (data.shownCombinations, [&] (const auto& shown) { return shown.second == combination; });
}

// Both the option and the target set must exist. The option joins the end of the new set's list
// and keeps its elements, as their links name the option and not the set.
void MoveDesignOptionIntoSet (DesignOptionData& data, API_Guid option, API_Guid set)
{
	DesignOptionEntry& entry = data.options.at (option);
	if (entry.set == set)
		return;
	std::erase (data.sets.at (entry.set).options, option);
	entry.set = set;
	data.sets.at (set).options.push_back (option);
	// A combination keeps at most one option of a set: where the new set has one active already,
	// the moved option goes off.
	for (auto& [guid, combination] : data.combinations) {
		auto active = std::find (combination.activeOptions.begin (), combination.activeOptions.end (), option);
		if (active == combination.activeOptions.end ())
			continue;
		// The option's set is already the new one at this point, so it has to be left out of the
		// search or it would find itself. Example: A of set S and C of set T are active; when A
		// moves to T, C is found and A is switched off. Had T no active option, A would stay on.
		const bool setHasOther = std::any_of (combination.activeOptions.begin (), combination.activeOptions.end (),
											  [&] (const API_Guid& other) { return other != option && data.options.at (other).set == set; });
		if (setHasOther)
			combination.activeOptions.erase (active);
	}
}

// Moves the element into the option, taking it out of its former one, and keeps both directions in
// step. A null option removes the entry altogether, so this function cannot mark an element as
// missing; callers that want that write the null entry themselves. Any other option must exist.
void LinkElementToDesignOption (DesignOptionData& data, const API_Guid& element, const API_Guid& option)
{
	auto previous = data.elementOptions.find (element);
	if (previous != data.elementOptions.end ()) {
		// Nothing to do when the element is already there, which also keeps its place in the
		// option's list. A null request goes on even if the entry is null too, because that entry
		// still has to be erased.
		if (previous->second == option && !IsNullGuid (option))
			return;
		// A missing element has a null option here, which finds nothing, so there is no list to
		// take it from.
		if (auto was = data.options.find (previous->second); was != data.options.end ())
			std::erase (was->second.elements, element);
		data.elementOptions.erase (previous);
	}
	if (IsNullGuid (option))
		return;
	data.options.at (option).elements.push_back (element);
	data.elementOptions.emplace (element, option);
}

// Puts the moved guid before the anchor, whereas InsertAfter puts it behind. In A, B, C, moving A
// with anchor C gives B, A, C. A null or unknown anchor means the end. Both guids are values, so
// erasing from the list cannot change them even if they came from it.
void MoveInList (std::vector<API_Guid>& list, API_Guid moved, API_Guid anchor)
{
	if (moved == anchor)
		return;
	std::erase (list, moved);
	// Searched only after the erase, which would have made an earlier iterator invalid.
	auto at = IsNullGuid (anchor) ? list.end () : std::find (list.begin (), list.end (), anchor);
	list.insert (at, moved);
}

// Clears the element's entry, whether it names an option or marks a deleted one. The test comes
// first so that an element without an entry does not cause a copy of the store.
void ForgetDesignOptionOf (ProjectState& project, const API_Guid& element)
{
	if (project.designOptions == nullptr || !project.designOptions->elementOptions.contains (element))
		return;
	LinkElementToDesignOption (EditDesignOptions (project), element, APINULLGuid);
}

// Gives an element the same state as its host: in the host's option, missing, or without an entry.
// Labels and the markers of openings keep their own state, and nothing happens without a host or a
// store.
void FollowHostDesignOption (ProjectState& project, const API_Guid& element, const API_Guid& host)
{
	if (project.designOptions == nullptr || IsNullGuid (host))
		return;
	const ElementData* stored = FindElement (project, element);
	if (stored == nullptr || stored->element.header.type.typeID == API_LabelID || IsOpeningMarker (*stored))
		return;
	const DesignOptionData& current = *project.designOptions;
	// Copied out as values before the edit below, which may replace the store that the current
	// reference points to.
	std::optional<API_Guid> hostOption, ownOption;
	if (auto link = current.elementOptions.find (host); link != current.elementOptions.end ())
		hostOption = link->second;
	if (auto link = current.elementOptions.find (element); link != current.elementOptions.end ())
		ownOption = link->second;
	if (hostOption == ownOption)
		return;
	DesignOptionData& data = EditDesignOptions (project);
	// Covers two of the three states: a host in an option links the element to it, and a host
	// without an entry removes the element's. For a missing host it only clears the old link, and
	// the null entry is written next.
	LinkElementToDesignOption (data, element, hostOption.value_or (APINULLGuid));
	if (hostOption.has_value () && IsNullGuid (*hostOption))
		data.elementOptions[element] = APINULLGuid;	// missing, as its host is
}

bool IsDesignOptionObject (const ProjectState& project, const API_Guid& guid)
{
	const DesignOptionData& data = DesignOptionsOf (project);
	return !IsNullGuid (guid) && (data.sets.contains (guid) || data.options.contains (guid) || data.combinations.contains (guid));
}

// Identifies a window by its type and database guid together, as in a typeID of 1 giving 1: and
// then the guid's text. These keys are saved in the project file, so another form would no longer
// match the choices in existing files.
std::string WindowChoiceKey (const API_DatabaseInfo& window)
{
	return std::to_string (window.typeID) + ":" + GuidText (window.databaseUnId.elemSetId);
}

// No value means the window has no combination chosen and nothing is filtered. An empty list is
// different: a combination is chosen but has no active options, so every element with an entry is
// hidden.
std::optional<std::vector<API_Guid>> DesignOptionsShownIn (const ProjectState& project, const API_DatabaseInfo& window)
{
	if (project.designOptions == nullptr)
		return std::nullopt;
	const DesignOptionData& data = *project.designOptions;
	auto shown = data.shownCombinations.find (WindowChoiceKey (window));
	if (shown == data.shownCombinations.end ())
		return std::nullopt;
	return data.combinations.at (shown->second).activeOptions;
}

// An element without an entry is shown everywhere. One whose option was deleted has a null option,
// which is never among the active ones, so it disappears in a window that shows a combination and
// appears in one that does not.
bool ShownByDesignOptions (const ProjectState& project, const API_Guid& element, const API_DatabaseInfo& window)
{
	if (project.designOptions == nullptr || project.designOptions->shownCombinations.empty ())
		return true;
	const DesignOptionData& data = *project.designOptions;
	auto option = data.elementOptions.find (element);
	if (option == data.elementOptions.end ())
		return true;
	const std::optional<std::vector<API_Guid>> shown = DesignOptionsShownIn (project, window);
	return !shown.has_value () || std::find (shown->begin (), shown->end (), option->second) != shown->end ();
}

// Describes the design options by names instead of guids. The lists of combinations and of their
// options run in parallel: the entry at one index in both belongs to the same combination.
HotlinkDesignOptionContent DesignOptionContentOf (const ProjectState& project)
{
	const DesignOptionData& data = DesignOptionsOf (project);
	HotlinkDesignOptionContent content;
	for (const API_Guid& setGuid : data.setOrder) {
		const DesignOptionSetData& set = data.sets.at (setGuid);
		HotlinkDesignOptionSet named { set.name.ToUTF8 (), {} };
		for (const API_Guid& option : set.options)
			named.options.push_back (data.options.at (option).name.ToUTF8 ());
		content.sets.push_back (std::move (named));
	}
	for (const API_Guid& guid : data.combinationOrder) {
		const DesignOptionCombinationData& combination = data.combinations.at (guid);
		content.combinations.push_back (combination.name.ToUTF8 ());
		std::vector<std::pair<std::string, std::string>> active;
		for (const API_Guid& option : combination.activeOptions) {
			const DesignOptionEntry& entry = data.options.at (option);
			active.emplace_back (data.sets.at (entry.set).name.ToUTF8 (), entry.name.ToUTF8 ());
		}
		content.combinationOptions.push_back (std::move (active));
	}
	for (const auto& [element, option] : data.elementOptions) {
		auto entry = data.options.find (option);
		// Stays a pair of empty texts for an element whose option was deleted. It cannot be
		// mistaken for a real option, since sets and options have names that are not empty.
		std::pair<std::string, std::string> names;
		if (entry != data.options.end ())
			names = { data.sets.at (entry->second.set).name.ToUTF8 (), entry->second.name.ToUTF8 () };
		// A window's or door's marker shows with its opening.
		if (const ElementData* stored = FindElement (project, element); stored != nullptr && !IsNullGuid (MarkerGuidOf (*stored)))
			content.elementOptions.emplace (MarkerGuidOf (*stored), names);
		content.elementOptions.emplace (element, std::move (names));
	}
	return content;
}

}

namespace acstub {

using namespace acstub::model;

// Sets which combination the current window shows; a null guid takes the choice away, so that all
// options show again. An unknown combination is refused before anything changes.
GSErrCode ShowDesignOptionCombination (const API_Guid& combination)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	if (!IsNullGuid (combination) && FindDesignOptionCombination (project, combination) == nullptr)
		return APIERR_BADID;
	const std::string window = WindowChoiceKey (CurrentDatabase (session));
	const auto& shown = DesignOptionsOf (project).shownCombinations;
	auto found = shown.find (window);
	// Leaves early if the window already is as asked: no entry for a null guid, or an entry with
	// this very combination. Without this, repeating a choice could copy the store and make the
	// project seem changed to SameDesignOptionStore.
	if (IsNullGuid (combination) ? found == shown.end () : found != shown.end () && found->second == combination)
		return NoError;
	DesignOptionData& data = EditDesignOptions (project);
	if (IsNullGuid (combination))
		data.shownCombinations.erase (window);
	else
		data.shownCombinations[window] = combination;
	return NoError;
}

}

// What hotlink nodes hold of their sources' design options: the sets, options and combinations
// by name, which source element is in which option, and the node's filter, with their place in
// the node's entry of the project file ("designOptions").
#include "Hotlinks/HotlinkState.hpp"

#include "Core/FileValues.hpp"

#include <algorithm>
#include <stdexcept>

namespace acstub::model {

namespace {

// The numbers are the modes HotlinkShowsSourceElement tells apart: 1 goes by the filter's
// activeOptions, 2 by its activeCombination, and 0 by neither, so that only elements outside every
// option show. The texts go into the project file and are read back through this same table.
const FileName<Int32> FilterModeNames[] = { { 0, "MainModelOnly" }, { 1, "FilterByOptions" }, { 2, "FilterByCombination" } };

Json NamePairJson (const std::pair<std::string, std::string>& pair)
{
	return { { "setName", pair.first }, { "optionName", pair.second } };
}

std::pair<std::string, std::string> ReadNamePair (const Json& json, const std::string& where)
{
	return { ReadText (Member (json, "setName", where), where + ".setName"), ReadText (Member (json, "optionName", where), where + ".optionName") };
}

// `json` is the object that holds the list and `name` its member; `where` only serves the place
// named in error texts.
std::vector<std::string> ReadNames (const Json& json, const char* name, const std::string& where)
{
	std::vector<std::string> names;
	ForEachListed (json, name, [&] (const Json& item, const std::string& at) { names.push_back (ReadText (item, where + "." + at)); });
	return names;
}

}

// SaveHotlinks leaves "designOptions" out of the node's entry when this is false. Any part of the
// filter that differs from its empty state counts too, even option names kept while the mode is 0,
// since they would otherwise be lost on saving.
bool HasHotlinkDesignOptions (const HotlinkNodeData& node)
{
	const HotlinkDesignOptionContent& content = node.designOptions;
	return !content.sets.empty () || !content.combinations.empty () || !content.elementOptions.empty () || node.designOptionFilter.mode != 0 ||
		   !node.designOptionFilter.activeOptions.empty () || !node.designOptionFilter.activeCombination.empty ();
}

Json HotlinkDesignOptionsJson (const HotlinkNodeData& node)
{
	const HotlinkDesignOptionContent& content = node.designOptions;
	Json sets = Json::array ();
	for (const HotlinkDesignOptionSet& set : content.sets)
		sets.push_back ({ { "name", set.name }, { "options", set.options } });
	Json combinations = Json::array ();
	// combinations and combinationOptions run in parallel: entry i of the second holds the options
	// of the combination named by entry i of the first.
	for (size_t i = 0; i < content.combinations.size (); ++i) {
		Json active = Json::array ();
		for (const auto& pair : content.combinationOptions[i])
			active.push_back (NamePairJson (pair));
		combinations.push_back ({ { "name", content.combinations[i] }, { "activeOptions", std::move (active) } });
	}
	// Sorted, so that a file written twice reads the same.
	std::vector<std::pair<std::string, const std::pair<std::string, std::string>*>> elements;
	// The pointers lead into the node's own content, which stays unchanged while the list is in
	// use. Each guid is a map key and occurs once, so the sort is decided by the guid texts and
	// not by the addresses.
	for (const auto& [guid, pair] : content.elementOptions)
		elements.emplace_back (GuidText (guid), &pair);
	std::sort (elements.begin (), elements.end ());
	Json elementOptions = Json::array ();
	for (const auto& [guid, pair] : elements)
		elementOptions.push_back ({ { "element", guid }, { "setName", pair->first }, { "optionName", pair->second } });
	Json activeOptions = Json::array ();
	for (const auto& pair : node.designOptionFilter.activeOptions)
		activeOptions.push_back (NamePairJson (pair));
	return { { "sets", std::move (sets) }, { "combinations", std::move (combinations) }, { "elementOptions", std::move (elementOptions) },
			 { "filter", { { "mode", FileNameOf (FilterModeNames, node.designOptionFilter.mode) }, { "activeOptions", std::move (activeOptions) },
						   { "activeCombination", node.designOptionFilter.activeCombination } } } };
}

// Everything is read into locals first and handed to the node at the end, so a read that throws
// leaves the node's design options and filter as they were.
void ReadHotlinkDesignOptions (const Json& json, const std::string& where, HotlinkNodeData& node)
{
	if (!json.is_object ())
		throw std::runtime_error (where + ": expected an object");
	HotlinkDesignOptionContent content;
	ForEachListed (json, "sets", [&] (const Json& set, const std::string& at) {
		content.sets.push_back ({ ReadText (Member (set, "name", where + "." + at), where + "." + at + ".name"), ReadNames (set, "options", where + "." + at) });
	});
	ForEachListed (json, "combinations", [&] (const Json& combination, const std::string& at) {
		content.combinations.push_back (ReadText (Member (combination, "name", where + "." + at), where + "." + at + ".name"));
		std::vector<std::pair<std::string, std::string>> active;
		ForEachListed (combination, "activeOptions", [&] (const Json& pair, const std::string& pairAt) { active.push_back (ReadNamePair (pair, where + "." + at + "." + pairAt)); });
		// Pushed for an empty list as well: a combination without options must still take its
		// place, or those after it would be matched with the wrong options.
		content.combinationOptions.push_back (std::move (active));
	});
	ForEachListed (json, "elementOptions", [&] (const Json& item, const std::string& at) {
		const API_Guid element = ReadGuid (Member (item, "element", where + "." + at), where + "." + at + ".element");
		// An element listed twice keeps the option of its later entry.
		content.elementOptions[element] = ReadNamePair (item, where + "." + at);
	});
	HotlinkDesignOptionFilter filter;
	// An entry without a filter gets the default one; within a filter, activeCombination may be
	// absent too.
	if (json.contains ("filter")) {
		const Json& stored = json["filter"];
		const std::string at = where + ".filter";
		filter.mode = FileIdOf (FilterModeNames, Member (stored, "mode", at), at + ".mode");
		ForEachListed (stored, "activeOptions", [&] (const Json& pair, const std::string& pairAt) { filter.activeOptions.push_back (ReadNamePair (pair, at + "." + pairAt)); });
		if (stored.contains ("activeCombination"))
			filter.activeCombination = ReadText (stored["activeCombination"], at + ".activeCombination");
	}
	node.designOptions = std::move (content);
	node.designOptionFilter = std::move (filter);
	// Runs after both moves, because the names are checked against the content the node now holds.
	KeepDesignOptionFilterWithin (node.designOptionFilter, node.designOptions);
}

// A pair stays only if one and the same set has its set name and its option name. With a single
// set "Roof" of "Flat" and "Gable", the pair Roof/Flat stays, while Roof/Hip and Wall/Flat go. The
// mode is left alone, even when the combination it relies on is cleared.
void KeepDesignOptionFilterWithin (HotlinkDesignOptionFilter& filter, const HotlinkDesignOptionContent& content)
{
	std::erase_if (filter.activeOptions, [&] (const std::pair<std::string, std::string>& pair) {
		return std::none_of (content.sets.begin (), content.sets.end (), [&] (const HotlinkDesignOptionSet& set) {
			return set.name == pair.first && std::find (set.options.begin (), set.options.end (), pair.second) != set.options.end ();
		});
	});
	if (!filter.activeCombination.empty () &&
		std::find (content.combinations.begin (), content.combinations.end (), filter.activeCombination) == content.combinations.end ())
		filter.activeCombination.clear ();
}

bool HotlinkShowsSourceElement (const HotlinkNodeData& node, const API_Guid& source)
{
	const HotlinkDesignOptionContent& content = node.designOptions;
	// No entry means the element belongs to the main model, which shows in every mode.
	auto found = content.elementOptions.find (source);
	if (found == content.elementOptions.end ())
		return true;
	// An element whose option was deleted is in no option any filter can choose.
	if (found->second.first.empty ())
		return false;
	const HotlinkDesignOptionFilter& filter = node.designOptionFilter;
	// Stays null in mode 0 and when the active combination is not among the content's, which hides
	// every element that is in an option.
	const std::vector<std::pair<std::string, std::string>>* chosen = nullptr;
	if (filter.mode == 1)
		chosen = &filter.activeOptions;
	else if (filter.mode == 2) {
		auto combination = std::find (content.combinations.begin (), content.combinations.end (), filter.activeCombination);
		// The position among the names is the index into the parallel list: the second
		// combination's options are at index 1.
		if (combination != content.combinations.end ())
			chosen = &content.combinationOptions[combination - content.combinations.begin ()];
	}
	return chosen != nullptr && std::find (chosen->begin (), chosen->end (), found->second) != chosen->end ();
}

}

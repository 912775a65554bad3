// GetNavigatorItemTree of a generated Layout Book (500 and 5,000 layouts in subsets two levels
// deep) in-process through the JSON interface, against writing the same tree text with the JSON
// library alone from the items the command reads (read once, untimed); prints the ratio (goal: at
// most 2) and how the cost per item grows from 500 to 5,000 layouts (goal: at most 1.2).
#include "BenchRuns.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "GSRoot/Array.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// With 50 layouts a subset and 10 subsets a group, a group takes 500 layouts: the small book gets
// 1 group and 10 subsets, the large one 10 groups and 100 subsets. Depth and fan-out below a group
// are therefore equal at both sizes, and only the number of groups grows.
constexpr size_t LayoutsPerSubset = 50;
constexpr size_t SubsetsPerGroup = 10;

// The Layout Book: groups of subsets, each subset holding its layouts.
void MakeLayoutBook (size_t layoutCount)
{
	// Starts from a fresh project, since main calls this once per size and the second book would
	// otherwise be added to the first.
	acstub::ResetProject ();
	API_NavigatorSet book {};
	book.mapId = API_LayoutMap;
	Int32 index = 0;
	if (ACAPI_Navigator_GetNavigatorSet (&book, &index) != NoError)
		std::abort ();
	API_Guid group {};
	API_Guid subset {};
	for (size_t i = 0; i < layoutCount; ++i) {
		// The group test has to come before the subset test: each multiple of 500 is also a
		// multiple of 50, and the new subset is attached to the group just made. At i = 500 this
		// adds Group 1, then Subset 10 inside it, then Layout 500.
		if (i % (LayoutsPerSubset * SubsetsPerGroup) == 0) {
			const std::string name = "Group " + std::to_string (i / (LayoutsPerSubset * SubsetsPerGroup));
			group = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_LayoutMap, API_SubSetNavItem, name.c_str ()), book.rootGuid);
		}
		if (i % LayoutsPerSubset == 0) {
			const std::string name = "Subset " + std::to_string (i / LayoutsPerSubset);
			subset = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_LayoutMap, API_SubSetNavItem, name.c_str ()), group);
		}
		const std::string name = "Layout " + std::to_string (i);
		const std::string id = "A." + std::to_string (i);
		// The layout's database comes first because its navigator item carries the database's
		// elemSetId.
		const API_DatabaseInfo layout = acstub::AddDatabase (APIWind_LayoutID, name.c_str (), id.c_str ());
		acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_LayoutMap, API_LayoutNavItem, name.c_str (), layout.databaseUnId.elemSetId, id.c_str ()),
								  subset);
	}
}

// These texts must equal the type texts in the command's answer, or the tree comparison in main
// ends the run.
const char* TypeName (Int32 type)
{
	switch (type) {
		case API_LayoutNavItem: return "LayoutItem";
		case API_SubSetNavItem: return "SubSetItem";
		case API_BookNavItem: return "BookItem";
		case API_MasterFolderNavItem: return "MasterFolderItem";
		case API_MasterLayoutNavItem: return "MasterLayoutItem";
		default: return "UnknownItem";
	}
}

// Holds texts already converted to UTF-8, so the timed baseline pays for building and writing
// JSON, not for reading or converting. ReadTree fills it by position, so the member order matters.
struct TreeValues {
	std::string type, name, guid, uiId;
	std::vector<TreeValues> children;
};

// What the command reads of Archicad: the root, then each item's children, depth first.
TreeValues ReadTree (API_NavigatorItem item)
{
	TreeValues values { TypeName (item.itemType), GS::UniString (item.uName).ToUTF8 (), APIGuidToString (item.guid).ToUTF8 (), item.uiId, {} };
	// Set at each level on the by-value copy before the query; the caller's item stays unchanged.
	item.mapId = API_LayoutMap;
	GS::Array<API_NavigatorItem> children;
	if (ACAPI_Navigator_GetNavigatorChildrenItems (&item, &children) != NoError)
		std::abort ();
	for (const API_NavigatorItem& child : children)
		values.children.push_back (ReadTree (child));
	return values;
}

TreeValues ReadLayoutBook ()
{
	API_NavigatorSet book {};
	book.mapId = API_LayoutMap;
	Int32 index = 0;
	API_NavigatorItem root {};
	if (ACAPI_Navigator_GetNavigatorSet (&book, &index) != NoError || ACAPI_Navigator_GetNavigatorItem (&book.rootGuid, &root) != NoError)
		std::abort ();
	return ReadTree (root);
}

nlohmann::ordered_json TreeJson (const TreeValues& values)
{
	// The ordered type writes members in the order given here. The fixed values (empty prefix, the
	// false flags) take part in the comparison with the command's answer too.
	nlohmann::ordered_json item = {
		{ "type", values.type }, { "name", values.name }, { "navigatorItemId", { { "guid", values.guid } } }, { "prefix", "" },
		{ "uiId", values.uiId }, { "customUiId", false }, { "customName", false }, { "isIndependent", false },
	};
	// A leaf gets no children member at all, rather than an empty array; the comparison in main
	// would see the difference.
	if (!values.children.empty ()) {
		nlohmann::ordered_json children = nlohmann::ordered_json::array ();
		for (const TreeValues& child : values.children)
			children.push_back ({ { "navigatorItem", TreeJson (child) } });
		item["children"] = std::move (children);
	}
	return item;
}

std::string WriteTreeWithJsonLibrary (const TreeValues& root)
{
	const nlohmann::ordered_json answer = { { "navigatorItemTree", TreeJson (root) } };
	return answer.dump ();
}

// Counts the item itself and everything below it: a subset with its 50 layouts gives 51. An item
// without children falls back to an empty array and counts 1. value() returns a copy of the
// children at each level, which is acceptable because the count is taken outside the timings.
size_t CountItems (const nlohmann::json& item)
{
	size_t count = 1;
	for (const nlohmann::json& child : item.value ("children", nlohmann::json::array ()))
		count += CountItems (child["navigatorItem"]);
	return count;
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-navigator-tree-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::printf ("GetNavigatorItemTree of a Layout Book vs writing the same tree with the JSON library alone\n");
	const nlohmann::json parameters = { { "navigatorMapId", "LayoutBook" } };
	double perItemFirst = 0;
	double baselinePerItemFirst = 0;
	for (size_t count : { size_t (500), size_t (5000) }) {
		MakeLayoutBook (count);
		const nlohmann::json answer = nlohmann::json::parse (ExecuteRequest ("GetNavigatorItemTree", parameters));
		const nlohmann::json& tree = answer["result"]["addOnCommandResponse"]["navigatorItemTree"];
		// An answer whose tree is not an object counts as 0 items and so fails the check below.
		const size_t items = tree.is_object () ? CountItems (tree) : 0;
		const TreeValues values = ReadLayoutBook ();
		// Both sides are compared as parsed trees, so member order is ignored but the order of
		// children counts. Passing shows that the baseline does the same output work as the
		// command, without which the ratio would mean nothing.
		if (items < count || nlohmann::json::parse (WriteTreeWithJsonLibrary (values)) != answer["result"]["addOnCommandResponse"]) {
			std::fprintf (stderr, "GetNavigatorItemTree answered %zu items, or not the tree the JSON library writes\n", items);
			return 1;
		}
		// The large book gets fewer runs, as each of them handles about ten times the items.
		const int runs = count < 5000 ? 31 : 11;
		const double baseline = MedianSeconds (runs, [&] {
			if (WriteTreeWithJsonLibrary (values).empty ())
				std::abort ();
		});
		// Reported for information only: the ratio's baseline excludes these reads, while the
		// command's time includes its own.
		const double reads = MedianSeconds (runs, [] { ReadLayoutBook (); });
		const double command = MedianSeconds (runs, [&] { ExecuteRequest ("GetNavigatorItemTree", parameters); });
		// With a baseline of 2.0 ms and a command of 3.6 ms the ratio is 1.80. A missed goal only
		// prints OVER; the exit code stays 0.
		const double ratio = command / baseline;
		std::printf ("  %zu layouts (%zu items): baseline %.3f ms, command %.3f ms, ratio %.2f (goal <= 2.0)%s; the stand-in's reads alone %.3f ms\n",
					 count, items, baseline * 1e3, command * 1e3, ratio, ratio <= 2.0 ? "" : "  OVER", reads * 1e3);
		const double perItem = command / double (items);
		const double baselinePerItem = baseline / double (items);
		// Zero marks the first pass, which stores the 500-layout costs; the second divides by
		// them. From 1.00 to 1.15 us an item the growth is 1.15, within the goal. The baseline's
		// own growth shows how much the JSON library alone slows down on the larger tree.
		if (perItemFirst == 0) {
			perItemFirst = perItem;
			baselinePerItemFirst = baselinePerItem;
		} else {
			const double growth = perItem / perItemFirst;
			std::printf ("  cost per item, 5,000 over 500 layouts: %.2f (goal <= 1.2)%s; the baseline's own %.2f\n", growth,
						 growth <= 1.2 ? "" : "  OVER", baselinePerItem / baselinePerItemFirst);
		}
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}

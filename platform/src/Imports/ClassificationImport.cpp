// The Classification Manager's XML import, of its own export (<BuildingInformation>) or of the
// stand-in's layout (<ClassificationSystems>), both described in README.md: the systems of the
// text are added to the project, or meet the project's system of the same name by the system
// policy (merged, replaced or skipped), and the items merged into a system meet its items of the
// same id by the item policy. The text is read and checked whole before the project changes; what
// the import changes is part of the undoable step it runs in.
#include "Classifications/ClassificationStore.hpp"
#include "Imports/ClassificationTargets.hpp"
#include "Imports/XmlImport.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Imports/ImportProblems.hpp"
#include "ACAPI/APIReport.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Teamwork.hpp"

#include <cstring>
#include <unordered_set>

namespace acstub::model::classimport {

namespace {

using namespace xmlimport;

struct ItemSpec {
	std::optional<API_Guid> guid;
	GS::UniString           id;
	GS::UniString           name;
	GS::UniString           description;
	std::vector<ItemSpec>   children;
};

struct SystemSpec {
	std::optional<API_Guid> guid;
	GS::UniString           name;
	GS::UniString           description;
	GS::UniString           source;
	GS::UniString           version;
	Int16                   year = 0;
	UInt8                   month = 0;
	UInt8                   day = 0;
	std::vector<ItemSpec>   items;
};

// ---- reading ----------------------------------------------------------------------------------

bool IsLeapYear (int year)
{
	return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool IsRealDay (int year, int month, int day)
{
	static constexpr int DaysIn[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
		   day <= DaysIn[month - 1] + (month == 2 && IsLeapYear (year) ? 1 : 0);
}

// Digits only, as a number; -1 for anything else (or too many digits to be a date's part).
int DigitsOf (const std::string& text)
{
	if (text.empty () || text.size () > 4)
		return -1;
	int value = 0;
	for (const char c : text) {
		if (c < '0' || c > '9')
			return -1;
		value = value * 10 + (c - '0');
	}
	return value;
}

void SetDate (const pugi::xml_node& node, const std::string& shown, int year, int month, int day, SystemSpec& system)
{
	if (!IsRealDay (year, month, day))
		Refuse (node, "the date \"" + shown + "\" is not a day written YYYY-MM-DD");
	system.year = static_cast<Int16> (year);
	system.month = static_cast<UInt8> (month);
	system.day = static_cast<UInt8> (day);
}

// "YYYY-MM-DD", a real day of the years 1 to 9999; an empty date is none.
void ReadDateText (const pugi::xml_node& node, const std::string& text, SystemSpec& system)
{
	if (text.empty ())
		return;
	const bool shaped = text.size () == 10 && text[4] == '-' && text[7] == '-';
	if (!shaped)
		Refuse (node, "the date \"" + text + "\" is not a day written YYYY-MM-DD");
	SetDate (node, text, DigitsOf (text.substr (0, 4)), DigitsOf (text.substr (5, 2)), DigitsOf (text.substr (8, 2)), system);
}

// The Classification Manager's <EditionDate>: a text YYYY-MM-DD, or <Year>, <Month> and <Day>.
void ReadEditionDate (const pugi::xml_node& system, SystemSpec& spec)
{
	const pugi::xml_node date = system.child ("EditionDate");
	if (!date)
		return;
	if (date.next_sibling ("EditionDate"))
		Refuse (date.next_sibling ("EditionDate"), "a second <EditionDate>");
	if (!date.first_child () || date.first_child ().type () != pugi::node_element) {
		ReadDateText (date, ChildTextOf (system, "EditionDate").ToUTF8 (), spec);
		return;
	}
	CheckShape (date, {}, { "Year", "Month", "Day" });
	const std::string year = ChildTextOf (date, "Year", true).ToUTF8 ();
	const std::string month = ChildTextOf (date, "Month", true).ToUTF8 ();
	const std::string day = ChildTextOf (date, "Day", true).ToUTF8 ();
	SetDate (date, year + "-" + month + "-" + day, DigitsOf (year), DigitsOf (month), DigitsOf (day), spec);
}

class SystemsReader {
public:
	std::vector<SystemSpec> Read (const pugi::xml_node& root)
	{
		CheckShape (root, {}, { "ClassificationSystem" });
		std::vector<SystemSpec> systems;
		std::unordered_set<std::string> names;
		for (const pugi::xml_node& node : root.children ("ClassificationSystem")) {
			CheckShape (node, { "guid", "name", "description", "source", "version", "date" }, { "Item" });
			SystemSpec system;
			system.guid = Guid (node);
			system.name = RequiredTextOf (node, "name");
			if (!names.insert (system.name.ToUTF8 ()).second)
				Refuse (node, "a second system named \"" + system.name.ToUTF8 () + "\"");
			system.description = TextOf (node, "description");
			system.source = TextOf (node, "source");
			system.version = TextOf (node, "version");
			ReadDateText (node, node.attribute ("date").value (), system);
			system.items = Items (node, 1);
			systems.push_back (std::move (system));
		}
		return systems;
	}

	// A Classification Manager export: <BuildingInformation>, its <Classification> elements holding
	// <System> elements, each with its texts as elements and its item tree in <Items>.
	std::vector<SystemSpec> ReadExport (const pugi::xml_node& root)
	{
		CheckShape (root, {}, { "Classification" });
		std::vector<SystemSpec> systems;
		std::unordered_set<std::string> names;
		for (const pugi::xml_node& classification : root.children ("Classification")) {
			CheckShape (classification, {}, { "System" });
			for (const pugi::xml_node& node : classification.children ("System")) {
				CheckShape (node, {}, { "Name", "EditionVersion", "EditionDate", "Description", "Source", "Items" });
				SystemSpec system;
				system.name = ChildTextOf (node, "Name", true);
				if (!names.insert (system.name.ToUTF8 ()).second)
					Refuse (node, "a second system named \"" + system.name.ToUTF8 () + "\"");
				system.version = ChildTextOf (node, "EditionVersion");
				ReadEditionDate (node, system);
				system.description = ChildTextOf (node, "Description");
				system.source = ChildTextOf (node, "Source");
				system.items = ExportItems (OnlyChild (node, "Items"), 1);
				systems.push_back (std::move (system));
			}
		}
		return systems;
	}

private:
	// The element's one child of the name (none when absent); a second is refused.
	static pugi::xml_node OnlyChild (const pugi::xml_node& node, const char* name)
	{
		const pugi::xml_node child = node.child (name);
		if (child && child.next_sibling (name))
			Refuse (child.next_sibling (name), std::string ("a second <") + name + ">");
		return child;
	}

	// The <Item> elements of an <Items> or <Children> element, each with its own <Children>.
	std::vector<ItemSpec> ExportItems (const pugi::xml_node& list, size_t depth)
	{
		std::vector<ItemSpec> items;
		if (!list)
			return items;
		CheckShape (list, {}, { "Item" });
		for (const pugi::xml_node& node : list.children ("Item")) {
			if (depth > MaxNesting)
				Refuse (node, "items nested deeper than " + std::to_string (MaxNesting) + " levels");
			CheckShape (node, {}, { "ID", "Name", "Description", "Children" });
			ItemSpec item;
			item.id = ChildTextOf (node, "ID", true);
			item.name = ChildTextOf (node, "Name");
			item.description = ChildTextOf (node, "Description");
			item.children = ExportItems (OnlyChild (node, "Children"), depth + 1);
			items.push_back (std::move (item));
		}
		return items;
	}

	// Systems and items share one guid space, in the text as in the project.
	std::optional<API_Guid> Guid (const pugi::xml_node& node)
	{
		const std::optional<API_Guid> guid = OptionalGuidOf (node, "guid");
		if (guid.has_value () && !guids.insert (*guid).second)
			Refuse (node, "the guid " + GuidText (*guid) + " is given twice");
		return guid;
	}

	std::vector<ItemSpec> Items (const pugi::xml_node& parent, size_t depth)
	{
		std::vector<ItemSpec> items;
		for (const pugi::xml_node& node : parent.children ("Item")) {
			if (depth > MaxNesting)
				Refuse (node, "items nested deeper than " + std::to_string (MaxNesting) + " levels");
			CheckShape (node, { "guid", "id", "name", "description" }, { "Item" });
			ItemSpec item;
			item.guid = Guid (node);
			item.id = RequiredTextOf (node, "id");
			item.name = TextOf (node, "name");
			item.description = TextOf (node, "description");
			item.children = Items (node, depth + 1);
			items.push_back (std::move (item));
		}
		return items;
	}

	std::unordered_set<API_Guid> guids;
};

// ---- applying ---------------------------------------------------------------------------------

// Applies the systems of a checked text to the project; the targets of items that went away or
// changed their guid move once, at the end.
class Importer {
public:
	Importer (ProjectState& project, API_ClassificationItemNameConflictResolutionPolicy itemPolicy) :
		project (project), store (project.classifications), itemPolicy (itemPolicy)
	{
	}

	void Import (const SystemSpec& spec, API_ClassificationSystemNameConflictResolutionPolicy systemPolicy)
	{
		const size_t position = PositionOfSystemNamed (spec.name);
		if (position == store.systems.size ())
			AddSystem (spec, position);
		else if (systemPolicy == API_ReplaceClassificationSystem)
			ReplaceSystem (spec, position);
		else if (systemPolicy == API_MergeClassificationSystems)
			MergeSystem (store.systems[position].guid, spec.items);
	}

	void Finish () { MoveClassifiedTargets (project, moves); }

private:
	size_t PositionOfSystemNamed (const GS::UniString& name) const
	{
		for (size_t at = 0; at < store.systems.size (); ++at)
			if (store.systems[at].name == name)
				return at;
		return store.systems.size ();
	}

	void AddSystem (const SystemSpec& spec, size_t position, const API_Guid& replaced = APINULLGuid)
	{
		ClassificationSystemData system;
		system.guid = ImportedGuid (project, spec.guid, replaced);
		system.name = spec.name;
		system.description = spec.description;
		system.source = spec.source;
		system.editionVersion = spec.version;
		system.year = spec.year;
		system.month = spec.month;
		system.day = spec.day;
		const API_Guid guid = system.guid;
		store.systems.insert (store.systems.begin () + static_cast<std::ptrdiff_t> (position), std::move (system));
		for (const ItemSpec& item : spec.items)
			AddItem (item, guid, APINULLGuid);
	}

	// The item and its subtree, last among its siblings; answers its guid.
	API_Guid AddItem (const ItemSpec& spec, const API_Guid& system, const API_Guid& parent)
	{
		ClassificationItemData item;
		item.guid = ImportedGuid (project, spec.guid);
		item.system = system;
		item.parent = parent;
		item.id = spec.id;
		item.name = spec.name;
		item.description = spec.description;
		const API_Guid guid = item.guid;
		store.items.push_back (std::move (item));
		SiblingsAt (system, parent).push_back (guid);
		for (const ItemSpec& child : spec.children)
			AddItem (child, system, guid);
		return guid;
	}

	std::vector<API_Guid>& SiblingsAt (const API_Guid& system, const API_Guid& parent)
	{
		return IsNullGuid (parent) ? store.systems.Find (system)->rootItems : store.items.Find (parent)->children;
	}

	// The project's system gives way to the imported one in its place: what its items classified
	// moves to the new item of the same id (the first in tree order), or is unclassified.
	void ReplaceSystem (const SystemSpec& spec, size_t position)
	{
		const ClassificationSystemData old = store.systems[position];
		std::vector<API_Guid> oldItems;
		CollectItemTree (store, old.rootItems, oldItems);
		std::vector<std::pair<API_Guid, GS::UniString>> oldIds;
		for (const API_Guid& guid : oldItems)
			oldIds.emplace_back (guid, store.items.Find (guid)->id);
		const std::unordered_set<API_Guid> gone (oldItems.begin (), oldItems.end ());
		erase_if (store.items, [&] (const ClassificationItemData& item) { return gone.contains (item.guid); });
		store.systems.erase (store.systems.begin () + static_cast<std::ptrdiff_t> (position));

		AddSystem (spec, position, old.guid);
		std::vector<API_Guid> newItems;
		CollectItemTree (store, store.systems[position].rootItems, newItems);
		std::unordered_map<std::string, API_Guid> byId;
		for (const API_Guid& guid : newItems)
			byId.emplace (store.items.Find (guid)->id.ToUTF8 (), guid);	// the first of an id stays
		std::unordered_map<API_Guid, API_Guid> batch;
		for (const auto& [guid, id] : oldIds) {
			const auto found = byId.find (id.ToUTF8 ());
			const API_Guid target = found != byId.end () ? found->second : APINULLGuid;
			if (target != guid)
				batch[guid] = target;
		}
		Compose (batch);
	}

	// Each imported item meets the first item of its id among the siblings at its place: a new id is
	// added with its subtree; a known one is taken over (replace) or kept (skip), and the imported
	// item's children merge below it the same way. Items taken over keep their guids until the
	// system is merged, then change them all in one pass.
	void MergeSystem (const API_Guid& system, const std::vector<ItemSpec>& items)
	{
		MergeItems (system, APINULLGuid, items);
		ApplyRenames ();
	}

	void MergeItems (const API_Guid& system, const API_Guid& parent, const std::vector<ItemSpec>& items)
	{
		std::unordered_map<std::string, API_Guid> byId;
		for (const API_Guid& sibling : SiblingsAt (system, parent))
			byId.try_emplace (store.items.Find (sibling)->id.ToUTF8 (), sibling);
		for (const ItemSpec& spec : items) {
			const auto found = byId.find (spec.id.ToUTF8 ());
			if (found == byId.end ()) {
				byId.emplace (spec.id.ToUTF8 (), AddItem (spec, system, parent));
				continue;
			}
			if (itemPolicy == API_ReplaceClassificationItem)
				TakeOver (found->second, spec);
			MergeItems (system, found->second, spec.children);
		}
	}

	// The project's item takes the imported guid, name and description; what it classified and its
	// children stay with it.
	void TakeOver (const API_Guid& held, const ItemSpec& spec)
	{
		ClassificationItemData& item = *store.items.Find (held);
		item.name = spec.name;
		item.description = spec.description;
		const API_Guid guid = ImportedGuid (project, spec.guid, held);
		if (guid != held)
			renames[held] = guid;
	}

	void ApplyRenames ()
	{
		if (renames.empty ())
			return;
		const auto renamed = [&] (const API_Guid& guid) {
			const auto found = renames.find (guid);
			return found != renames.end () ? found->second : guid;
		};
		store.items.Rearrange ([&] (std::vector<ClassificationItemData>& list) {
			for (ClassificationItemData& item : list) {
				item.guid = renamed (item.guid);
				item.parent = renamed (item.parent);
				for (API_Guid& child : item.children)
					child = renamed (child);
			}
		});
		for (ClassificationSystemData& system : store.systems)
			for (API_Guid& root : system.rootItems)
				root = renamed (root);
		Compose (renames);
		renames.clear ();
	}

	// The batch renames what the import's earlier changes left, all at once: a guid the import gave
	// anew may be handed on again, and the targets follow to wherever their item is last.
	void Compose (const std::unordered_map<API_Guid, API_Guid>& batch)
	{
		for (auto& [original, current] : moves)
			if (const auto next = batch.find (current); next != batch.end ())
				current = next->second;
		for (const auto& [from, to] : batch)
			moves.try_emplace (from, to);
	}

	ProjectState&        project;
	ClassificationStore& store;
	API_ClassificationItemNameConflictResolutionPolicy itemPolicy;
	std::unordered_map<API_Guid, API_Guid> moves;	// an item of before the import and where its targets go (null: nowhere)
	std::unordered_map<API_Guid, API_Guid> renames;	// items taken over in the system being merged, and their new guids
};

std::string PolicyKey (API_ClassificationSystemNameConflictResolutionPolicy systemPolicy,
					   API_ClassificationItemNameConflictResolutionPolicy itemPolicy)
{
	const char* system = systemPolicy == API_ReplaceClassificationSystem ? "replace"
						 : systemPolicy == API_SkipClassificationSystem  ? "skip"
						 : systemPolicy == API_MergeClassificationSystems ? "merge"
																		  : "unknown";
	const char* item = itemPolicy == API_ReplaceClassificationItem ? "replace" : itemPolicy == API_SkipClassificationItem ? "skip" : "unknown";
	return std::string (system) + "/" + item;
}

}

}

using namespace acstub::model;

GSErrCode ACAPI_Classification_Import (const GS::UniString& xml, API_ClassificationSystemNameConflictResolutionPolicy systemPolicy,
									   API_ClassificationItemNameConflictResolutionPolicy itemPolicy)
{
	return ACAPI_Classification_Import (xml, systemPolicy, itemPolicy, nullptr);
}

GSErrCode ACAPI_Classification_Import (const GS::UniString& xml, API_ClassificationSystemNameConflictResolutionPolicy systemPolicy,
									   API_ClassificationItemNameConflictResolutionPolicy itemPolicy, GS::UniString* problem)
{
	if (problem != nullptr)
		problem->Clear ();
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Classification_Import", [&] { return classimport::PolicyKey (systemPolicy, itemPolicy); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (GSErrCode err = acstub::CheckClassificationsRight ())
		return err;
	const bool knownPolicies = systemPolicy >= API_MergeClassificationSystems && systemPolicy <= API_SkipClassificationSystem &&
							   (itemPolicy == API_ReplaceClassificationItem || itemPolicy == API_SkipClassificationItem);
	if (!knownPolicies)
		return APIERR_BADPARS;
	std::vector<classimport::SystemSpec> systems;
	try {
		pugi::xml_document document;
		xmlimport::LoadDocument (document, xml, { "ClassificationSystems", "BuildingInformation" });
		const pugi::xml_node root = document.document_element ();
		classimport::SystemsReader reader;
		systems = std::strcmp (root.name (), "BuildingInformation") == 0 ? reader.ReadExport (root) : reader.Read (root);
	} catch (const xmlimport::FormatError& refused) {
		xmlimport::NoteImportProblem (refused.what (), problem);
		acstub::WriteReportLine (GS::UniString ((std::string ("The classification XML was not imported: ") + refused.what ()).c_str ()), false);
		return refused.code;
	}
	xmlimport::NoteImportProblem ({}, problem);
	classimport::Importer importer (session.project, itemPolicy);
	for (const classimport::SystemSpec& system : systems)
		importer.Import (system, systemPolicy);
	importer.Finish ();
	return NoError;
}

// The Classification Manager's XML import: the systems of the text are added to the project, or
// meet the project's system of the same name by the system policy (merged, replaced or skipped),
// and the items merged into a system meet its items of the same id by the item policy. The text is
// read and checked whole before the project changes; what the import changes is part of the
// undoable step it runs in.
#include "Classifications/ClassificationStore.hpp"
#include "Imports/ClassificationTargets.hpp"
#include "Imports/XmlImport.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Teamwork.hpp"

#include <unordered_set>

namespace acstub::model::classimport {

namespace {

using namespace xmlimport;

// The Teamwork right to change the classifications is this lockable object set.
constexpr const char* ClassificationsSet = "Classifications";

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

// "YYYY-MM-DD", a real day of the years 1 to 9999; an empty or absent date is none.
void ReadDate (const pugi::xml_node& node, SystemSpec& system)
{
	const std::string text = node.attribute ("date").value ();
	if (text.empty ())
		return;
	const auto digits = [&] (size_t from, size_t count) {
		int value = 0;
		for (size_t i = from; i < from + count; ++i) {
			if (text[i] < '0' || text[i] > '9')
				return -1;
			value = value * 10 + (text[i] - '0');
		}
		return value;
	};
	const bool shaped = text.size () == 10 && text[4] == '-' && text[7] == '-';
	const int year = shaped ? digits (0, 4) : -1;
	const int month = shaped ? digits (5, 2) : -1;
	const int day = shaped ? digits (8, 2) : -1;
	static constexpr int DaysIn[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	const bool valid = year >= 1 && month >= 1 && month <= 12 && day >= 1 &&
					   day <= DaysIn[month - 1] + (month == 2 && IsLeapYear (year) ? 1 : 0);
	if (!valid)
		Refuse (node, "the date \"" + text + "\" is not a day written YYYY-MM-DD");
	system.year = static_cast<Int16> (year);
	system.month = static_cast<UInt8> (month);
	system.day = static_cast<UInt8> (day);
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
			ReadDate (node, system);
			system.items = Items (node, 1);
			systems.push_back (std::move (system));
		}
		return systems;
	}

private:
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
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Classification_Import", [&] { return classimport::PolicyKey (systemPolicy, itemPolicy); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (acstub::IsTeamworkProject () && !acstub::IsLockableObjectSetReserved (classimport::ClassificationsSet))
		return APIERR_NOACCESSRIGHT;
	const bool knownPolicies = systemPolicy >= API_MergeClassificationSystems && systemPolicy <= API_SkipClassificationSystem &&
							   (itemPolicy == API_ReplaceClassificationItem || itemPolicy == API_SkipClassificationItem);
	if (!knownPolicies)
		return APIERR_BADPARS;
	std::vector<classimport::SystemSpec> systems;
	try {
		pugi::xml_document document;
		xmlimport::LoadDocument (document, xml, "ClassificationSystems");
		systems = classimport::SystemsReader ().Read (document.document_element ());
	} catch (const xmlimport::FormatError& problem) {
		xmlimport::NoteImportProblem (problem.what ());
		return problem.code;
	}
	xmlimport::NoteImportProblem ({});
	classimport::Importer importer (session.project, itemPolicy);
	for (const classimport::SystemSpec& system : systems)
		importer.Import (system, systemPolicy);
	importer.Finish ();
	return NoError;
}

// The project's classification systems with their item trees, and the items elements and attributes
// are classified with: kept in the project file ("classificationSystems", "elementClassifications",
// "attributeClassifications"), checked after every step, and what new elements take from their tool.
#include "Classifications/ClassificationStore.hpp"

#include "Core/DomainHooks.hpp"
#include "Core/FileLists.hpp"
#include "Core/FileText.hpp"
#include "Defaults/ToolDefaults.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/NewElementDefaults.hpp"

#include <algorithm>
#include <unordered_set>

namespace acstub::model {

// Attributes are kept in a separate list for each type and a guid does not tell the type, so the
// lists are searched in turn. Returns nullptr when none holds the guid.
const AttributeData* FindAttributeWithGuid (const ProjectState& project, const API_Guid& guid)
{
	for (const auto& [type, list] : project.attributes)
		if (const AttributeData* found = list.Find (guid))
			return found;
	return nullptr;
}

AttributeData* FindAttributeWithGuid (ProjectState& project, const API_Guid& guid)
{
	// as_const selects the const overload; without it this function would call itself endlessly.
	// Casting the const away is allowed because the project was passed in as non-const.
	return const_cast<AttributeData*> (FindAttributeWithGuid (std::as_const (project), guid));
}

// Appends the given items and their descendants to into, each parent before its children and
// siblings in list order. Guids already in into count as visited, so CheckClassTrees can gather
// several systems into one list through repeated calls.
void CollectItemTree (const ClassificationStore& store, const std::vector<API_Guid>& items, std::vector<API_Guid>& into)
{
	// An explicit stack: a tree read from a file may be deep, and a broken one may loop.
	std::unordered_set<API_Guid> seen (into.begin (), into.end ());
	// Filled in reverse so that the first item is on top of the stack. For items A and B, where A
	// has the child C, pending starts as B, A; A is taken and C pushed, so the result is A, C, B.
	std::vector<API_Guid> pending (items.rbegin (), items.rend ());
	while (!pending.empty ()) {
		const API_Guid guid = pending.back ();
		pending.pop_back ();
		const ClassificationItemData* item = store.items.Find (guid);
		// A guid that names no item is skipped, and one already collected is not expanded again.
		// The second test is what ends the walk when children form a loop.
		if (item == nullptr || !seen.insert (guid).second)
			continue;
		into.push_back (guid);
		pending.insert (pending.end (), item->children.rbegin (), item->children.rend ());
	}
}

// Appends a message for each broken rule and carries on, so one pass reports as much as it can.
// The text in what names the holder of the choices and opens each message. Attributes pass
// severalPerSystem as true, since they may hold several items of one system.
void CheckClassificationChoices (const ClassificationStore& store, const std::vector<ClassificationChoice>& choices,
								 const std::string& what, std::vector<std::string>& broken, bool severalPerSystem)
{
	std::unordered_set<API_Guid> systems;
	std::unordered_set<API_Guid> items;
	for (const ClassificationChoice& choice : choices) {
		const ClassificationItemData* item = store.items.Find (choice.item);
		if (item == nullptr)
			broken.push_back (what + " is classified with " + GuidText (choice.item) + ", which no system holds");
		else if (item->system != choice.system)
			broken.push_back (what + " names the item " + GuidText (choice.item) + " with the system " + GuidText (choice.system) +
							  ", not its own " + GuidText (item->system));
		// An item listed twice under the same system gives two messages when severalPerSystem is
		// false: this one and the one about two items of the system.
		if (!items.insert (choice.item).second)
			broken.push_back (what + " holds the item " + GuidText (choice.item) + " twice");
		// Compares the system recorded in the choice, not the one the item itself names; a
		// difference between those two is reported above.
		if (!severalPerSystem && !systems.insert (choice.system).second)
			broken.push_back (what + " holds two items of the system " + GuidText (choice.system));
	}
}

namespace {

// ---- the project file -----------------------------------------------------------------------

Json ClassItemToJson (const ClassificationStore& store, const ClassificationItemData& item)
{
	// Children are nested inside their parent by recursion, so the parent and system guids need
	// not be written: the reader derives both from the nesting. A listed child the store does not
	// hold is left out.
	Json children = Json::array ();
	for (const API_Guid& child : item.children)
		if (const ClassificationItemData* data = store.items.Find (child))
			children.push_back (ClassItemToJson (store, *data));
	Json json = { { "guid", GuidText (item.guid) }, { "id", item.id.ToUTF8 () }, { "name", item.name.ToUTF8 () },
				  { "description", item.description.ToUTF8 () } };
	// The hiddenFor member, and each of its two lists, is written when there is something to put
	// in it, so an item hidden for nothing has no such member.
	if (!item.hiddenForElementTypes.empty () || !item.hiddenForAttributeTypes.empty ()) {
		Json& hidden = json["hiddenFor"] = Json::object ();
		if (!item.hiddenForElementTypes.empty ()) {
			Json& types = hidden["elementTypes"] = Json::array ();
			// Types are saved by name, which is what ClassTreeReader::HiddenFor looks up on
			// loading. The result is dereferenced directly, relying on the rule, verified by
			// CheckClassTrees, that the listed types are valid.
			for (API_ElemTypeID type : item.hiddenForElementTypes)
				types.push_back (FindElemTypeInfo (type)->name);
		}
		if (!item.hiddenForAttributeTypes.empty ()) {
			Json& types = hidden["attributeTypes"] = Json::array ();
			for (API_AttrTypeID type : item.hiddenForAttributeTypes)
				types.push_back (ClassifiableAttributeTypeName (type));
		}
	}
	json["children"] = std::move (children);
	return json;
}

Json ClassSystemToJson (const ClassificationStore& store, const ClassificationSystemData& system)
{
	Json items = Json::array ();
	for (const API_Guid& root : system.rootItems)
		if (const ClassificationItemData* data = store.items.Find (root))
			items.push_back (ClassItemToJson (store, *data));
	// A date with year, month and day all zero counts as not given and is written as null. One
	// nonzero part is enough to write all three: 2020, 0, 0 is saved with its zeros.
	const bool dated = system.year != 0 || system.month != 0 || system.day != 0;
	return { { "guid", GuidText (system.guid) }, { "name", system.name.ToUTF8 () }, { "description", system.description.ToUTF8 () },
			 { "source", system.source.ToUTF8 () }, { "editionVersion", system.editionVersion.ToUTF8 () },
			 { "date", dated ? Json { { "year", system.year }, { "month", system.month }, { "day", system.day } } : Json () },
			 { "items", std::move (items) } };
}

// Writes the item guids alone. The system of each choice is found again from the item tree on
// loading, by ClassificationChoiceOf.
Json ClassChoicesToJson (const std::vector<ClassificationChoice>& choices)
{
	Json items = Json::array ();
	for (const ClassificationChoice& choice : choices)
		items.push_back (GuidText (choice.item));
	return items;
}

// Gives nullptr both for an element without an entry and for one whose list is empty, so the
// writers treat the two alike and save neither.
const std::vector<ClassificationChoice>* OwnClassChoices (const ProjectState& project, const API_Guid& element)
{
	const auto own = project.elementClassifications.find (element);
	return own != project.elementClassifications.end () && !own->second.empty () ? &own->second : nullptr;
}

// The element's "elementClassifications" item: its classification items.
bool ElementClassificationGuids (const ProjectState& project, const API_Guid& element, std::vector<API_Guid>& guids)
{
	const std::vector<ClassificationChoice>* own = OwnClassChoices (project, element);
	// False tells that the element has no entry in the list; guids is then left as it was.
	if (own == nullptr)
		return false;
	for (const ClassificationChoice& choice : *own)
		guids.push_back (choice.item);
	return true;
}

// Constructing this constant during static initialisation registers the list, with
// ElementClassificationGuids as the source of each element's guids.
const ElementFileListRegistration ElementClassificationsList ({ "elementClassifications", "items", {}, ElementClassificationGuids });

void SaveClassifications (const ProjectState& project, short, Json& file)
{
	const ClassificationStore& store = project.classifications;
	// A project without systems gets no "classificationSystems" member instead of an empty array.
	if (!store.systems.empty ()) {
		Json& systems = file["classificationSystems"] = Json::array ();
		for (const ClassificationSystemData& system : store.systems)
			systems.push_back (ClassSystemToJson (store, system));
	}
	// When the file is written as text, the member is just a null that keeps the list's place, set
	// if at least one element has classifications. Otherwise the whole list is built as Json here.
	if (WritingFileText ()) {
		// The list is written straight into the text, in this place.
		if (std::any_of (project.elementOrder.begin (), project.elementOrder.end (), [&] (const API_Guid& guid) { return OwnClassChoices (project, guid) != nullptr; }))
			file["elementClassifications"] = nullptr;
	} else {
		Json elements = Json::array ();
		// Walks elementOrder instead of the classification map, so the entries are saved in the
		// project's element order.
		for (const API_Guid& guid : project.elementOrder)
			if (const std::vector<ClassificationChoice>* own = OwnClassChoices (project, guid))
				elements.push_back ({ { "element", GuidText (guid) }, { "items", ClassChoicesToJson (*own) } });
		if (!elements.empty ())
			file["elementClassifications"] = std::move (elements);
	}
	// Walks the attribute lists and looks up each guid, so the entries follow the order of the
	// attributes. An entry whose attribute is in none of the lists is not written.
	Json attributes = Json::array ();
	for (const auto& [type, list] : project.attributes)
		for (const AttributeData& attribute : list)
			if (auto own = project.attributeClassifications.find (attribute.attribute.header.guid); own != project.attributeClassifications.end ())
				attributes.push_back ({ { "attribute", GuidText (attribute.attribute.header.guid) }, { "items", ClassChoicesToJson (own->second) } });
	if (!attributes.empty ())
		file["attributeClassifications"] = std::move (attributes);
}

// A missing member reads as an empty text. One that is present goes through ReadText, with its
// full path for error messages.
std::string OptionalText (const Json& object, const char* name, const std::string& where)
{
	return object.contains (name) ? ReadText (object[name], where + "." + name) : std::string ();
}

// Systems and items share one guid space, so a guid read twice is refused whichever it names.
class ClassTreeReader {
public:
	explicit ClassTreeReader (ClassificationStore& store) : store (store) {}

	// Reads one system with its whole item tree into the store. The where text is the place in the
	// file, extended at each level so that an error names the exact member.
	void System (const Json& json, const std::string& where)
	{
		ClassificationSystemData system;
		system.guid = Guid (json, where);
		system.name = GS::UniString (OptionalText (json, "name", where));
		system.description = GS::UniString (OptionalText (json, "description", where));
		system.source = GS::UniString (OptionalText (json, "source", where));
		system.editionVersion = GS::UniString (OptionalText (json, "editionVersion", where));
		// A missing date and a null one both mean that none was given, matching what
		// ClassSystemToJson writes for an undated system.
		if (json.contains ("date") && !json["date"].is_null ()) {
			const Json& date = json["date"];
			const std::string place = where + ".date";
			system.year = ReadIntegerValue<Int16> (Member (date, "year", place), place + ".year");
			system.month = ReadIntegerValue<UInt8> (Member (date, "month", place), place + ".month");
			system.day = ReadIntegerValue<UInt8> (Member (date, "day", place), place + ".day");
		}
		store.systems.push_back (system);
		// The system is found again by its position once its items have been read. Reading items
		// adds nothing to the list of systems, so the position still holds.
		const size_t position = store.systems.size () - 1;
		std::vector<API_Guid> roots;
		// The null parent guid marks these items as top level.
		Items (json, "items", where, system.guid, APINULLGuid, roots);
		store.systems[position].rootItems = std::move (roots);
	}

private:
	API_Guid Guid (const Json& json, const std::string& where)
	{
		const API_Guid guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		// The null guid is refused because it has a meaning of its own in the tree: as a parent it
		// stands for the top level.
		if (IsNullGuid (guid))
			throw std::runtime_error (where + ".guid: the null guid names nothing");
		// The insert fails if an earlier system or item of this load already took the guid.
		if (!seen.insert (guid).second)
			throw std::runtime_error (where + ".guid: " + GuidText (guid) + " is used twice");
		return guid;
	}

	// Reads one level of items and calls itself for the children. The guids are added to into in
	// file order, which becomes the order of the siblings; system and parent come from the caller
	// because the file shows them by nesting alone.
	void Items (const Json& json, const char* name, const std::string& where, const API_Guid& system, const API_Guid& parent,
				std::vector<API_Guid>& into)
	{
		ForEachListed (json, name, [&] (const Json& item, const std::string& place) {
			const std::string itemWhere = where + "." + place;
			ClassificationItemData data;
			data.guid = Guid (item, itemWhere);
			data.system = system;
			data.parent = parent;
			data.id = GS::UniString (OptionalText (item, "id", itemWhere));
			data.name = GS::UniString (OptionalText (item, "name", itemWhere));
			data.description = GS::UniString (OptionalText (item, "description", itemWhere));
			if (item.contains ("hiddenFor"))
				HiddenFor (item["hiddenFor"], itemWhere + ".hiddenFor", data);
			// Stored before its children are read, so parents precede their descendants in the
			// item list.
			store.items.push_back (data);
			into.push_back (data.guid);
			std::vector<API_Guid> children;
			Items (item, "children", itemWhere, system, data.guid, children);
			// Reading the children has pushed more items, which may have moved the records, so the
			// item is looked up by guid instead of through a pointer kept from before. For A with
			// the child B, the store first receives A, then B, and then A's children become B.
			store.items.Find (data.guid)->children = std::move (children);
		});
	}

	// {"elementTypes": [English type names], "attributeTypes": [classified attribute type names]}, each named once.
	static void HiddenFor (const Json& json, const std::string& where, ClassificationItemData& item)
	{
		if (!json.is_object ())
			throw std::runtime_error (where + ": an object is needed");
		// An unknown member is an error, so a misspelt list name is reported instead of being
		// silently ignored.
		for (const auto& [key, value] : json.items ())
			if (key != "elementTypes" && key != "attributeTypes")
				throw std::runtime_error (where + "." + key + ": not a member of hiddenFor");
		ForEachListed (json, "elementTypes", [&] (const Json& name, const std::string& place) {
			const std::optional<API_ElemTypeID> type = ElemTypeFromName (ReadText (name, where + "." + place));
			if (!type.has_value ())
				throw std::runtime_error (where + "." + place + ": no element type of that name");
			// A repeated type is refused on loading, which keeps the rule that CheckClassTrees
			// verifies later.
			if (std::find (item.hiddenForElementTypes.begin (), item.hiddenForElementTypes.end (), *type) != item.hiddenForElementTypes.end ())
				throw std::runtime_error (where + "." + place + ": the type is listed twice");
			item.hiddenForElementTypes.push_back (*type);
		});
		ForEachListed (json, "attributeTypes", [&] (const Json& name, const std::string& place) {
			const std::string text = ReadText (name, where + "." + place);
			std::optional<API_AttrTypeID> type;
			// The text is compared with the names ClassifiableAttributeTypeName gives for these
			// candidates, the function the writer uses, so a saved name is recognised. Another
			// type that becomes classifiable must be added here as well, or its name is refused on
			// loading.
			for (API_AttrTypeID candidate : { API_BuildingMaterialID, API_CompWallID, API_MaterialID })
				if (text == ClassifiableAttributeTypeName (candidate))
					type = candidate;
			if (!type.has_value ())
				throw std::runtime_error (where + "." + place + ": \"" + text + "\" is no classified attribute type (BuildingMaterial, Composite, Surface)");
			if (std::find (item.hiddenForAttributeTypes.begin (), item.hiddenForAttributeTypes.end (), *type) != item.hiddenForAttributeTypes.end ())
				throw std::runtime_error (where + "." + place + ": the type is listed twice");
			item.hiddenForAttributeTypes.push_back (*type);
		});
	}

	// A reference to the project's store, which must outlive the reader.
	ClassificationStore&         store;
	// The guids read so far. It is kept for the life of the reader, so one reader must serve all
	// the systems of a file for repeats between systems to be found.
	std::unordered_set<API_Guid> seen;
};

void AddClassChoice (const ClassificationStore& store, const API_Guid& guid, const std::string& itemWhere, bool severalPerSystem,
					 std::vector<ClassificationChoice>& choices)
{
	// The file names just the item, so its system is taken from the store. The trees must
	// therefore be loaded before the classifications are read.
	const std::optional<ClassificationChoice> choice = ClassificationChoiceOf (store, guid);
	if (!choice.has_value ())
		throw std::runtime_error (itemWhere + ": " + GuidText (guid) + " is no classification item");
	for (const ClassificationChoice& held : choices) {
		// Tested before the system, so that a repeated item is reported as listed twice and not as
		// a second item of its system.
		if (held.item == choice->item)
			throw std::runtime_error (itemWhere + ": " + GuidText (guid) + " is listed twice");
		// Skipped for attributes, which may hold several items of one system.
		if (!severalPerSystem && held.system == choice->system)
			throw std::runtime_error (itemWhere + ": a second item of the system " + GuidText (choice->system));
	}
	choices.push_back (*choice);
}

// A target's "items": live items, one per system (attributes: several, each once).
std::vector<ClassificationChoice> ReadClassChoices (const ClassificationStore& store, const Json& json, const std::string& where,
													bool severalPerSystem = false)
{
	std::vector<ClassificationChoice> choices;
	ForEachListed (json, "items", [&] (const Json& item, const std::string& place) {
		const std::string itemWhere = where + "." + place;
		AddClassChoice (store, ReadGuid (item, itemWhere), itemWhere, severalPerSystem, choices);
	});
	return choices;
}

void LoadClassifications (const Json& file, ProjectState& project, short&)
{
	ClassificationStore& store = project.classifications;
	ClassTreeReader reader (store);
	// The trees come first, because the element and attribute lists below are resolved against the
	// items in the store.
	ForEachListed (file, "classificationSystems", [&] (const Json& json, const std::string& where) { reader.System (json, where); });

	// Shared by the element list and the attribute list, so a guid that appears in both is refused
	// as well as one repeated within a list.
	std::unordered_set<API_Guid> targets;
	ForEachElementFileListItem (file, "elementClassifications", [&] (const Json* json, const ElementFileListItem* item, const std::string& where) {
		// An entry arrives in one of two forms: as Json to be read here, or as an
		// ElementFileListItem with its guids already read. The json pointer is null in the second
		// case.
		const API_Guid guid = json != nullptr ? ReadGuid (Member (*json, "element", where), where + ".element") : item->element;
		if (FindElement (project, guid) == nullptr)
			throw std::runtime_error (where + ".element: " + GuidText (guid) + " names no element");
		if (!targets.insert (guid).second)
			throw std::runtime_error (where + ".element: " + GuidText (guid) + " is listed twice");
		if (json != nullptr) {
			// Elements are set through SetElementClassifications and not directly in the map,
			// because the project also has an index of the elements of each item, which must agree
			// with their classifications.
			SetElementClassifications (project, guid, ReadClassChoices (store, *json, where));
			return;
		}
		std::vector<ClassificationChoice> choices;
		// Builds the place of each guid by hand, since there is no Json to walk: the second one is
		// reported as ".items[1]" after the entry's own place.
		for (size_t i = 0; i < item->guids.size (); ++i)
			AddClassChoice (store, item->guids[i], where + ".items[" + std::to_string (i) + "]", false, choices);
		SetElementClassifications (project, guid, std::move (choices));
	});
	ForEachListed (file, "attributeClassifications", [&] (const Json& json, const std::string& where) {
		const API_Guid guid = ReadGuid (Member (json, "attribute", where), where + ".attribute");
		if (FindAttributeWithGuid (project, guid) == nullptr)
			throw std::runtime_error (where + ".attribute: " + GuidText (guid) + " names no attribute");
		if (!targets.insert (guid).second)
			throw std::runtime_error (where + ".attribute: " + GuidText (guid) + " is listed twice");
		std::vector<ClassificationChoice> choices = ReadClassChoices (store, json, where, true);
		// An empty list is not stored, since CheckClassifications reports a classified attribute
		// without items as broken.
		if (!choices.empty ())
			project.attributeClassifications[guid] = std::move (choices);
	});
}

// Answers for systems and items alike, as the two share one guid space.
bool HoldsClassificationGuid (const ProjectState& project, const API_Guid& guid)
{
	return project.classifications.systems.Contains (guid) || project.classifications.items.Contains (guid);
}

// ---- the model checks -----------------------------------------------------------------------

// Every list names live items once, every child its parent, and every item is reached from its
// system's top level.
void CheckClassTrees (const ClassificationStore& store, std::vector<std::string>& broken)
{
	// The lookups below go through these indexes, so a mismatch is reported first: it can be the
	// cause of later messages.
	if (!store.systems.IndexAgrees () || !store.items.IndexAgrees ())
		broken.push_back ("the classification store's guid indexes do not match its lists");
	// Checks one list of siblings against the system and parent its entries should name. The same
	// code serves a system's top level, with the null guid as parent, and an item's children.
	const auto checkList = [&] (const std::vector<API_Guid>& list, const API_Guid& system, const API_Guid& parent, const std::string& owner) {
		std::unordered_set<API_Guid> listed;
		for (const API_Guid& guid : list) {
			if (!listed.insert (guid).second)
				broken.push_back (owner + " lists the item " + GuidText (guid) + " twice");
			const ClassificationItemData* item = store.items.Find (guid);
			if (item == nullptr)
				broken.push_back (owner + " lists " + GuidText (guid) + ", which is no classification item");
			else if (item->system != system || item->parent != parent)
				broken.push_back (owner + " lists the item " + GuidText (guid) + ", whose system or parent is another");
		}
	};
	// Grows from system to system. CollectItemTree skips guids already in it, so a tree reached
	// earlier is not walked again.
	std::vector<API_Guid> reached;
	for (const ClassificationSystemData& system : store.systems) {
		checkList (system.rootItems, system.guid, APINULLGuid, "the classification system " + GuidText (system.guid));
		CollectItemTree (store, system.rootItems, reached);
	}
	// A set, so that the test for each item below need not search the whole list.
	const std::unordered_set<API_Guid> reachable (reached.begin (), reached.end ());
	for (const ClassificationItemData& item : store.items) {
		const std::string name = "the classification item " + GuidText (item.guid);
		checkList (item.children, item.system, item.guid, name);
		if (!store.systems.Contains (item.system))
			broken.push_back (name + " names the system " + GuidText (item.system) + ", which the project lacks");
		// Stays null if the system or parent that should list the item is missing. That has its
		// own message, so the sibling test is then left out.
		const std::vector<API_Guid>* siblings = nullptr;
		if (IsNullGuid (item.parent)) {
			if (const ClassificationSystemData* system = store.systems.Find (item.system))
				siblings = &system->rootItems;
		} else if (const ClassificationItemData* parent = store.items.Find (item.parent)) {
			siblings = &parent->children;
		} else {
			broken.push_back (name + " names the parent " + GuidText (item.parent) + ", which is no classification item");
		}
		// The reverse of checkList: that tests whether listed items name the right parent, this
		// whether the parent lists the item.
		if (siblings != nullptr && std::find (siblings->begin (), siblings->end (), item.guid) == siblings->end ())
			broken.push_back (name + " is not listed by its parent");
		// Finds loops that the tests on single links miss. If A and B are each other's parent and
		// child, both are properly listed by their parents, yet no top level leads to either.
		if (!reachable.contains (item.guid))
			broken.push_back (name + " cannot be reached from its system");
		// A set drops repeats, so a smaller size than the list's reveals one: a type listed twice
		// gives 1 against 2.
		const std::unordered_set<Int32> elementTypes (item.hiddenForElementTypes.begin (), item.hiddenForElementTypes.end ());
		if (elementTypes.size () != item.hiddenForElementTypes.size () ||
			std::any_of (item.hiddenForElementTypes.begin (), item.hiddenForElementTypes.end (), [] (API_ElemTypeID type) { return !IsValidElemType (type); }))
			broken.push_back (name + " is hidden for an element type twice or for no element type");
		// The same comparison for attribute types; here a type without a name from
		// ClassifiableAttributeTypeName is one that cannot be classified.
		const std::unordered_set<Int32> attributeTypes (item.hiddenForAttributeTypes.begin (), item.hiddenForAttributeTypes.end ());
		if (attributeTypes.size () != item.hiddenForAttributeTypes.size () ||
			std::any_of (item.hiddenForAttributeTypes.begin (), item.hiddenForAttributeTypes.end (),
						 [] (API_AttrTypeID type) { return ClassifiableAttributeTypeName (type) == nullptr; }))
			broken.push_back (name + " is hidden for an attribute type twice or for one that is not classified");
	}
}

// Checks the trees first, then the holders of classification items in turn: elements, attributes,
// tool defaults and favorites. Messages are gathered in broken, and one problem does not stop the
// rest of the checks.
void CheckClassifications (const ProjectState& project, std::vector<std::string>& broken)
{
	const ClassificationStore& store = project.classifications;
	CheckClassTrees (store, broken);
	for (const auto& [guid, choices] : project.elementClassifications) {
		const std::string element = "the classified element " + GuidText (guid);
		if (FindElement (project, guid) == nullptr)
			broken.push_back (element + " is gone");
		CheckClassificationChoices (store, choices, element, broken);
	}
	// The index is kept beside the elements' own lists, so a change that updates one without the
	// other shows up here.
	if (!ClassifiedElementsIndexAgrees (project))
		broken.push_back ("the index of the elements of each classification item does not match the elements' classifications");
	for (const auto& [guid, choices] : project.attributeClassifications) {
		const std::string attribute = "the classified attribute " + GuidText (guid);
		if (FindAttributeWithGuid (project, guid) == nullptr)
			broken.push_back (attribute + " is gone");
		// An unclassified attribute should have no entry at all; the loader keeps to this by not
		// storing empty lists.
		if (choices.empty ())
			broken.push_back (attribute + " holds an empty list");
		// True because an attribute may hold several items of one system, though each item once.
		CheckClassificationChoices (store, choices, attribute, broken, true);
	}
	for (const auto& [key, data] : project.toolDefaults) {
		// The first part of the key is the element type. If no information is found for it, the
		// message gives its number instead of a name.
		const ElemTypeInfo* info = FindElemTypeInfo (API_ElemTypeID (key.first));
		CheckClassificationChoices (store, data->classificationItems,
									"the tool default of " + std::string (info != nullptr ? info->name : std::to_string (key.first)), broken);
	}
	for (const FavoritePtr& favorite : project.favorites) {
		// A favorite keeps pairs of system and item, so they are copied into choices for the
		// shared check.
		std::vector<ClassificationChoice> choices;
		for (const auto& [system, item] : favorite->classifications)
			choices.push_back ({ system, item });
		CheckClassificationChoices (store, choices, "the favorite \"" + favorite->name.ToUTF8 () + "\"", broken);
	}
}

// ---- new elements ---------------------------------------------------------------------------

// A new element is classified as its tool default is, as Archicad gives it its tool's settings.
void TakeToolClassifications (ProjectState& project, const API_Elem_Head& header)
{
	// Defaults are kept by element type and variation together, so an element whose variation has
	// no default of its own takes nothing here.
	const auto tool = project.toolDefaults.find ({ Int32 (header.type.typeID), header.type.variationID });
	if (tool == project.toolDefaults.end ())
		return;
	// Items the store no longer holds are left out, since CheckClassificationChoices would report
	// the new element as classified with an item that no system holds.
	std::vector<ClassificationChoice> choices;
	for (const ClassificationChoice& choice : tool->second->classificationItems)
		if (project.classifications.items.Contains (choice.item))
			choices.push_back (choice);
	// Set through the same function as on loading, so the index of classified elements can follow.
	SetElementClassifications (project, header.guid, std::move (choices));
}

// The comma expression calls AddNewElementTaker during static initialisation and then yields true.
// The constant exists for the sake of that call; its value carries no information.
const bool ToolClassificationsTaken = (AddNewElementTaker (TakeToolClassifications), true);

// After the elements and attributes that are classified; before the defaults and favorites, whose
// items name their system from this store, and the properties, whose availability names items.
const DomainRegistration ClassificationsDomain ({ "classifications", 430, nullptr, nullptr, SaveClassifications, LoadClassifications,
												  HoldsClassificationGuid, nullptr, CheckClassifications });

}

}

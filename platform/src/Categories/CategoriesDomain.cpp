// The element categories of a project: the standard set (BRI in the German version), the tool
// defaults, the builder shorthands and the "categories", "categoryValues" and "categoryDefaults"
// keys of the project file.
#include "Core/DomainHooks.hpp"
#include "Core/ElementCategories.hpp"
#include "Core/FileLists.hpp"
#include "Core/FileText.hpp"
#include "Core/FixedText.hpp"
#include "Elements/ElementTypes.hpp"

#include <algorithm>
#include <cstdio>

namespace acstub {

using namespace model;

namespace {

// Read and written under the session mutex by the two accessors below. AddStandardCategories
// compares it with "GER" exactly; with any other text the set is the English one, without BRI.
std::string LanguageVersion = "INT";

// The names in both languages sit in one row, so a value keeps its place in the list, and with it
// its guid, whichever language is used.
struct StandardValue {
	const char* english;
	const char* german;
	bool        usableAsCriteria;
};

struct StandardCategory {
	API_ElemCategoryID         id;
	const char*                english;
	const char*                german;
	std::vector<StandardValue> values;
	// A zero-based index into values, while the guids count from 1: index 2 of Position is
	// "Undefined", whose guid ends in 3.
	int                        defaultValue;	// the tool defaults' value; -1: none
};

const std::vector<StandardCategory>& StandardCategories ()
{
	// The place of a value in its list decides its guid. New values belong at the end: inserting
	// or reordering would make the guids in existing project files name other values, and would
	// shift what defaultValue points to.
	static const std::vector<StandardCategory> categories = {
		{ API_ElemCategory_StructuralFunction, "Structural Function", "Tragende Funktion",
		  { { "Load-Bearing Element", "Tragendes Bauteil", true }, { "Non-Load-Bearing Element", "Nichttragendes Bauteil", true }, { "Undefined", "Undefiniert", true } }, 2 },
		{ API_ElemCategory_Position, "Position", "Position",
		  { { "Exterior", "Außen", true }, { "Interior", "Innen", true }, { "Undefined", "Undefiniert", true } }, 2 },
		{ API_ElemCategory_RenovationStatus, "Renovation Status", "Renovierungsstatus",
		  { { "Existing", "Bestand", true }, { "To Be Demolished", "Abzubrechen", true }, { "New", "Neu", true } }, 2 },
		{ API_ElemCategory_RenovationFilter, "Renovation Filter", "Renovierungsfilter",
		  { { "All Relevant Filters", "Alle relevanten Filter", false }, { "Existing Plan Only", "Nur Bestandsplan", false },
			{ "Demolition Plan Only", "Nur Abbruchplan", false }, { "New Construction Only", "Nur Neubauplan", false } }, -1 },
		{ API_ElemCategory_BRI, "BRI", "BRI", { { "a", "a", true }, { "b", "b", true }, { "c", "c", true } }, 0 },
	};
	return categories;
}

// Fixed guids, so that every project shares them and new guids of the seeded generator stay as
// they were: category N is E1CA7000-000N-4000-8000-000000000000, its value V ends in V.
API_Guid StandardGuid (API_ElemCategoryID id, size_t value)
{
	// The guid text has 36 characters and a terminator, so it fits. Both numbers are written in
	// hexadecimal; value 0 stands for the category itself, which is why callers pass i + 1 for the
	// values.
	char text[64];
	std::snprintf (text, sizeof (text), "E1CA7000-%04X-4000-8000-%012zX", unsigned (id), value);
	return APIGuidFromString (text);
}

// Builds a fresh copy of the set on each call, so the result can be changed freely and also serves
// HasStandardCategories as the pattern to compare with.
std::vector<CategoryData> StandardSet (bool german)
{
	std::vector<CategoryData> categories;
	for (const StandardCategory& standard : StandardCategories ()) {
		if (standard.id == API_ElemCategory_BRI && !german)
			continue;
		CategoryData data;
		data.category = {};
		data.category.guid = StandardGuid (standard.id, 0);
		data.category.categoryID = standard.id;
		CopyToFixedText (data.category.name, GS::UniString (german ? standard.german : standard.english));
		for (size_t i = 0; i < standard.values.size (); ++i) {
			API_ElemCategoryValue value {};
			value.guid = StandardGuid (standard.id, i + 1);
			// The value gets a copy of the category's record, so guid, type and name have to be
			// filled in before this loop starts.
			value.category = data.category;
			CopyToFixedText (value.name, GS::UniString (german ? standard.values[i].german : standard.values[i].english));
			value.isVisibleOnUI = true;
			value.usableAsCriteria = standard.values[i].usableAsCriteria;
			data.values.push_back (value);
		}
		categories.push_back (data);
	}
	return categories;
}

void AddStandardCategories (ProjectState& project)
{
	// Replaces the whole list. Tool defaults and element values that name guids of the former
	// categories are not touched here.
	project.categories = StandardSet (LanguageVersion == "GER");
}

bool SameCategoryRecord (const API_ElemCategory& a, const API_ElemCategory& b)
{
	// The whole name arrays are compared, including the units after the end of the text, so both
	// sides need the same filling there to count as equal.
	return a.guid == b.guid && a.categoryID == b.categoryID && std::equal (std::begin (a.name), std::end (a.name), std::begin (b.name));
}

bool SameCategories (const std::vector<CategoryData>& a, const std::vector<CategoryData>& b)
{
	// With both ends given, std::equal also compares the lengths, so a missing or extra category
	// makes the sets differ, and so does another order. The category copy inside each value is
	// left out, as the category itself has just been compared.
	return std::equal (a.begin (), a.end (), b.begin (), b.end (), [] (const CategoryData& x, const CategoryData& y) {
		return SameCategoryRecord (x.category, y.category) &&
			   std::equal (x.values.begin (), x.values.end (), y.values.begin (), y.values.end (), [] (const API_ElemCategoryValue& v, const API_ElemCategoryValue& w) {
				   return v.guid == w.guid && std::equal (std::begin (v.name), std::end (v.name), std::begin (w.name)) &&
						  v.isVisibleOnUI == w.isVisibleOnUI && v.usableAsCriteria == w.usableAsCriteria;
			   });
	});
}

// A project with the standard set of either version keeps none in its file: opened again, it
// gets the set of the version that opens it, as BRI comes with the German version only.
bool HasStandardCategories (const ProjectState& project)
{
	// Both versions are tried whatever LanguageVersion says now, since it may have changed after
	// the project got its set. One renamed value is enough to match neither.
	return SameCategories (project.categories, StandardSet (false)) || SameCategories (project.categories, StandardSet (true));
}

// Each type's tool default holds the standard value of every category the type carries.
void AddStandardDefaults (ProjectState& project)
{
	// Starts from nothing, so defaults chosen earlier are lost. The project's categories must
	// already be in place, as the guids are taken from them.
	project.categoryDefaults.clear ();
	for (Int32 type = API_WallID; type <= API_LastElemType; ++type) {
		std::vector<CategoryChoice> choices;
		for (const CategoryData& data : project.categories) {
			if (!CarriesCategory (API_ElemTypeID (type), data.category.categoryID))
				continue;
			// The match is by type, not by guid, so a category read from a file gets a default
			// too. Such a category may have fewer values than the standard one: with index 2 and
			// only two values, no default is added. Renovation Filter has -1 and never gets one.
			for (const StandardCategory& standard : StandardCategories ())
				if (standard.id == data.category.categoryID && standard.defaultValue >= 0 && size_t (standard.defaultValue) < data.values.size ())
					choices.push_back ({ data.category.guid, data.values[size_t (standard.defaultValue)].guid });
		}
		// A type that carries no category with a default gets no entry at all, rather than an
		// empty one.
		if (!choices.empty ())
			project.categoryDefaults[type] = choices;
	}
}

void AddDefaultCategories (Session& session)
{
	// The categories come first, because the defaults are worked out from them.
	AddStandardCategories (session.project);
	AddStandardDefaults (session.project);
}

const CategoryData* FindCategoryOfType (const ProjectState& project, API_ElemCategoryID id)
{
	// If a file brought two categories of the same type, the first one is returned; the pointer
	// leads into the project's list and holds only while that list is unchanged.
	for (const CategoryData& data : project.categories)
		if (data.category.categoryID == id)
			return &data;
	return nullptr;
}

// ---- the project file -------------------------------------------------------------------------

Json ChoicesToJson (const std::vector<CategoryChoice>& choices)
{
	Json list = Json::array ();
	for (const CategoryChoice& choice : choices)
		list.push_back ({ { "category", GuidText (choice.category) }, { "value", GuidText (choice.value) } });
	return list;
}

std::vector<CategoryChoice> ChoicesFromJson (const Json& json)
{
	std::vector<CategoryChoice> choices;
	ForEachListed (json, "values", [&] (const Json& item, const std::string& where) {
		choices.push_back ({ ReadGuid (Member (item, "category", where), where + ".category"), ReadGuid (Member (item, "value", where), where + ".value") });
	});
	return choices;
}

// Order counts: the same pairs listed in another order are taken as different, and SaveCategories
// then writes them out.
bool SameChoices (const std::vector<CategoryChoice>& a, const std::vector<CategoryChoice>& b)
{
	return std::equal (a.begin (), a.end (), b.begin (), b.end (), [] (const CategoryChoice& c, const CategoryChoice& d) { return c.category == d.category && c.value == d.value; });
}

// The values the element has; none for an element without any.
const std::vector<CategoryChoice>* ElementValuesOf (const ProjectState& project, const API_Guid& element)
{
	// An entry with an empty list is treated like no entry, so the saving code never writes an
	// element without values. The pointer leads into the project's map.
	const auto own = project.elementCategoryValues.find (element);
	return own != project.elementCategoryValues.end () && !own->second.empty () ? &own->second : nullptr;
}

// The element's "categoryValues" item: its categories and values, one after the other.
bool ElementCategoryValueGuids (const ProjectState& project, const API_Guid& element, std::vector<API_Guid>& guids)
{
	const std::vector<CategoryChoice>* own = ElementValuesOf (project, element);
	if (own == nullptr)
		return false;
	// Two choices give four guids: category, value, category, value. LoadCategories takes them
	// apart again in the same steps of two. An element without values adds nothing and answers
	// false.
	for (const CategoryChoice& choice : *own) {
		guids.push_back (choice.category);
		guids.push_back (choice.value);
	}
	return true;
}

// The names "category" and "value" stand in the order in which ElementCategoryValueGuids adds its
// guids; the two must be changed together.
const ElementFileListRegistration CategoryValuesList ({ "categoryValues", "values", { "category", "value" }, ElementCategoryValueGuids });

// Each of the three keys is left out when it would say nothing beyond what LoadCategories fills in
// by itself.
void SaveCategories (const ProjectState& project, short, Json& file)
{
	// A project whose category list is empty does not match a standard set either, so an empty
	// array is written. The key's presence then stops LoadCategories from adding the standard set.
	if (!HasStandardCategories (project)) {
		Json& categories = file["categories"] = Json::array ();
		for (const CategoryData& data : project.categories) {
			Json values = Json::array ();
			for (const API_ElemCategoryValue& value : data.values)
				values.push_back ({ { "guid", GuidText (value.guid) }, { "name", Units (value.name, API_UniLongNameLen) },
									{ "isVisibleOnUI", value.isVisibleOnUI }, { "usableAsCriteria", value.usableAsCriteria } });
			categories.push_back ({ { "guid", GuidText (data.category.guid) }, { "type", Int32 (data.category.categoryID) },
									{ "name", Units (data.category.name, API_UniLongNameLen) }, { "values", values } });
		}
	}
	if (WritingFileText ()) {
		// The list is written straight into the text, in this place.
		if (std::any_of (project.elementOrder.begin (), project.elementOrder.end (), [&] (const API_Guid& guid) { return ElementValuesOf (project, guid) != nullptr; }))
			file["categoryValues"] = nullptr;
	} else {
		// The walk follows the element order, so values still kept under a guid that is no longer
		// in that order are not written.
		Json elementValues = Json::array ();
		for (const API_Guid& guid : project.elementOrder)
			if (const std::vector<CategoryChoice>* own = ElementValuesOf (project, guid))
				elementValues.push_back ({ { "element", GuidText (guid) }, { "values", ChoicesToJson (*own) } });
		if (!elementValues.empty ())
			file["categoryValues"] = std::move (elementValues);
	}
	// Only the tool defaults that differ from a fresh project's are written.
	ProjectState standard;
	// The comparison is made with the project's own categories, not the standard set, as the
	// defaults LoadCategories will work out depend on the categories in the file.
	standard.categories = project.categories;
	AddStandardDefaults (standard);
	Json defaults = Json::array ();
	for (const auto& [type, choices] : project.categoryDefaults) {
		// A type without fresh defaults is written whatever it holds. A default that was removed
		// leaves a shorter or empty list, which differs from the fresh one and is written too;
		// otherwise it would come back on loading.
		const auto fresh = standard.categoryDefaults.find (type);
		if (fresh != standard.categoryDefaults.end () && SameChoices (fresh->second, choices))
			continue;
		if (const ElemTypeInfo* info = FindElemTypeInfo (API_ElemTypeID (type)))
			defaults.push_back ({ { "elementType", info->name }, { "values", ChoicesToJson (choices) } });
	}
	if (!defaults.empty ())
		file["categoryDefaults"] = defaults;
}

// The order matters: the categories first, then the fresh tool defaults made from them, and last
// the file's own defaults on top. Categories are appended, so the project has to arrive without
// any.
void LoadCategories (const Json& file, ProjectState& project, short&)
{
	// Tests for the key, not for its content: an empty "categories" list leaves the project
	// without categories.
	if (!file.contains ("categories"))
		AddStandardCategories (project);
	ForEachListed (file, "categories", [&] (const Json& json, const std::string& where) {
		CategoryData data;
		data.category = {};
		data.category.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
		data.category.categoryID = API_ElemCategoryID (ReadIntegerValue<Int32> (Member (json, "type", where), where + ".type"));
		CopyToFixedText (data.category.name, GS::UniString (ReadText (Member (json, "name", where), where + ".name")));
		ForEachListed (json, "values", [&] (const Json& item, const std::string& itemWhere) {
			API_ElemCategoryValue value {};
			value.guid = ReadGuid (Member (item, "guid", itemWhere), itemWhere + ".guid");
			value.category = data.category;
			CopyToFixedText (value.name, GS::UniString (ReadText (Member (item, "name", itemWhere), itemWhere + ".name")));
			// A file that lacks either flag gets true for it.
			value.isVisibleOnUI = item.value ("isVisibleOnUI", true);
			value.usableAsCriteria = item.value ("usableAsCriteria", true);
			data.values.push_back (value);
		});
		project.categories.push_back (data);
	});
	ForEachElementFileListItem (file, "categoryValues", [&] (const Json* json, const ElementFileListItem* item, const std::string& where) {
		// An item comes in one of two forms: as parsed Json, or as an element with a flat list of
		// guids. Exactly the second form leaves json null.
		if (json != nullptr) {
			project.elementCategoryValues[ReadGuid (Member (*json, "element", where), where + ".element")] = ChoicesFromJson (*json);
			return;
		}
		std::vector<CategoryChoice> choices;
		choices.reserve (item->guids.size () / 2);
		// The guids are read in pairs, so four give two choices; the bound i + 1 keeps a last guid
		// without a partner from being read as a pair.
		for (size_t i = 0; i + 1 < item->guids.size (); i += 2)
			choices.push_back ({ item->guids[i], item->guids[i + 1] });
		project.elementCategoryValues[item->element] = std::move (choices);
	});
	// Has to run before the file's defaults are read, since it clears the map.
	AddStandardDefaults (project);
	ForEachListed (file, "categoryDefaults", [&] (const Json& json, const std::string& where) {
		const std::string name = ReadText (Member (json, "elementType", where), where + ".elementType");
		const std::optional<API_ElemTypeID> type = ElemTypeFromName (name);
		if (!type.has_value ())
			throw std::runtime_error (where + ".elementType: unknown element type \"" + name + "\"");
		// The file's list replaces the fresh one of that type as a whole and is not merged with
		// it, so a category missing from the list has no default for the type.
		project.categoryDefaults[*type] = ChoicesFromJson (json);
	});
}

// Looks at the guids of the categories and at those of their values.
bool HoldsCategoryGuid (const ProjectState& project, const API_Guid& guid)
{
	for (const CategoryData& data : project.categories)
		if (data.category.guid == guid || FindCategoryValue (data, guid) != nullptr)
			return true;
	return false;
}

// After the elements, whose guids the values name.
const DomainRegistration CategoriesDomain ({ "categories", 420, AddDefaultCategories, nullptr, SaveCategories, LoadCategories, HoldsCategoryGuid });

}

// The open project keeps its categories; the new code counts the next time a standard set is
// added.
void SetLanguageVersion (const std::string& code)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	LanguageVersion = code;
}

std::string GetLanguageVersion ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return LanguageVersion;
}

// The index is zero-based in the project's own value list. Unlike ACAPI_Category_SetCategoryValue,
// this needs no undo scope, gives the element no new modification stamp and queues no event.
bool ChooseElementCategoryValue (const API_Guid& element, API_ElemCategoryID category, size_t valueIndex)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* data = FindElement (session.project, element);
	const CategoryData* categoryData = FindCategoryOfType (session.project, category);
	if (data == nullptr || categoryData == nullptr || valueIndex >= categoryData->values.size () ||
		!CarriesCategory (data->element.header.type.typeID, category))
		return false;
	// Reached only after every check, because the subscript creates an entry for an element that
	// has none.
	ChooseValue (session.project.elementCategoryValues[element], categoryData->category.guid, categoryData->values[valueIndex].guid);
	return true;
}

// Without an index the type's default for this category is removed; the answer is true even if
// there was none to remove.
bool ChooseCategoryDefault (API_ElemTypeID type, API_ElemCategoryID category, std::optional<size_t> valueIndex)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const CategoryData* categoryData = FindCategoryOfType (session.project, category);
	if (categoryData == nullptr || !CarriesCategory (type, category) || (valueIndex.has_value () && *valueIndex >= categoryData->values.size ()))
		return false;
	// Creates the type's entry if needed. After a removal the entry stays, even when empty, and so
	// SaveCategories can record that the default is gone.
	std::vector<CategoryChoice>& choices = session.project.categoryDefaults[type];
	const API_Guid categoryGuid = categoryData->category.guid;
	if (valueIndex.has_value ())
		ChooseValue (choices, categoryGuid, categoryData->values[*valueIndex].guid);
	else
		std::erase_if (choices, [&] (const CategoryChoice& choice) { return choice.category == categoryGuid; });
	return true;
}

}

// The project file: stories, databases, navigator, attributes, pens, fonts and elements.
#include "Model/FixedText.hpp"
#include "Model/ElementTypes.hpp"
#include "Model/ProjectFileFormat.hpp"

#include <stdexcept>

namespace acstub::model {

namespace {

// Saves a ProjectState as one JSON object and rebuilds it from one, through pairs of functions
// that have to agree on their key names. ProjectToJson walks the project's lists and hands the
// entries to the writing helpers; ProjectFromJson checks the format and version, resets the
// project and reads the lists back through ForEach, whose place strings end up in the error
// messages. The type-specific parts of attributes and elements go through field tables applied at
// a byte offset into the API structure. The reading order matters: elements are checked against
// the databases read before them.
constexpr const char* FormatName = "archicad-standin-project";
// Raising this makes the reader refuse files of the former number, as ProjectFromJson accepts only
// an equal one.
constexpr int FormatVersion = 1;

// One row serves both directions, NameOf when writing and IdOf when reading, so the two cannot
// drift apart. Ids and names must each be unique within a table, since both look-ups stop at the
// first match.
template <typename Id>
struct NameRow {
	Id          id;
	const char* name;
};

// These strings are part of the file format: renaming one stops existing files that use it from
// reading. They need not match the identifier; APIWind_DetailID is stored as "Details".
constexpr NameRow<API_WindowTypeID> WindowTypeNames[] = {
	{ APIWind_FloorPlanID, "FloorPlan" }, { APIWind_SectionID, "Section" }, { APIWind_DetailID, "Details" },
	{ APIWind_3DModelID, "3DModel" }, { APIWind_LayoutID, "Layout" }, { APIWind_DrawingID, "Drawing" },
	{ APIWind_MyTextID, "MyText" }, { APIWind_MyDrawID, "MyDraw" }, { APIWind_MasterLayoutID, "MasterLayout" },
	{ APIWind_ElevationID, "Elevation" }, { APIWind_InteriorElevationID, "InteriorElevation" },
	{ APIWind_WorksheetID, "Worksheet" }, { APIWind_ReportID, "Report" }, { APIWind_DocumentFrom3DID, "DocumentFrom3D" },
	{ APIWind_ExternalViewID, "ExternalView" },
};

// The name also decides how an attribute's record is read, because the id found here selects the
// field table and the offset.
constexpr NameRow<API_AttrTypeID> AttributeTypeNames[] = {
	{ API_LayerID, "Layer" }, { API_LinetypeID, "LineType" }, { API_FilltypeID, "Fill" }, { API_CompWallID, "Composite" },
	{ API_MaterialID, "Surface" }, { API_LayerCombID, "LayerCombination" }, { API_ZoneCatID, "ZoneCategory" },
	{ API_ProfileID, "Profile" }, { API_PenTableID, "PenTable" }, { API_MEPSystemID, "MEPSystem" },
	{ API_OperationProfileID, "OperationProfile" }, { API_BuildingMaterialID, "BuildingMaterial" },
};

template <typename Id, size_t N>
const char* NameOf (const NameRow<Id> (&table)[N], Id id)
{
	for (const NameRow<Id>& row : table)
		if (row.id == id)
			return row.name;
	// An id without a row is written as an empty name, which IdOf does not accept, so a type that
	// is to be saved needs its row in the table.
	return "";
}

template <typename Id, size_t N>
Id IdOf (const NameRow<Id> (&table)[N], const Json& json, const std::string& where)
{
	// The comparison is exact, case included: "floorplan" does not find "FloorPlan".
	const std::string name = ReadText (json, where);
	for (const NameRow<Id>& row : table)
		if (name == row.name)
			return row.id;
	throw std::runtime_error (where + ": unknown name \"" + name + "\"");
}

std::string Units (const GS::uchar_t* units, size_t capacity)
{
	std::u16string text;
	// Stops at the terminator or one unit short of the capacity, whichever comes first, so the
	// last slot is never read as text. With a capacity of 4 and no terminator, 3 units are taken.
	for (size_t i = 0; i + 1 < capacity && units[i] != 0; ++i)
		text += units[i];
	return GS::UniString (text).ToUTF8 ();
}

Json OptionalGuid (const API_Guid& guid)
{
	// A null guid becomes JSON null rather than a guid of zeros; ReadOptionalGuid turns it back.
	return IsNullGuid (guid) ? Json () : Json (GuidText (guid));
}

API_Guid ReadOptionalGuid (const Json& object, const char* name, const std::string& where)
{
	auto it = object.find (name);
	// A missing key and an explicit null both mean no guid; any other value has to read as one, or
	// ReadGuid throws with the path of this key.
	return it == object.end () || it->is_null () ? APINULLGuid : ReadGuid (*it, where + "." + name);
}

template <typename Read>
void ForEach (const Json& json, const char* name, const std::string& where, Read&& read)
{
	auto it = json.find (name);
	// A missing list counts as an empty one, so a file may leave out the lists it has no use for.
	// A null is not a list and throws below.
	if (it == json.end ())
		return;
	if (!it->is_array ())
		throw std::runtime_error (where + name + ": expected a list");
	for (size_t i = 0; i < it->size (); ++i)
		read ((*it)[i], std::string (name) + "[" + std::to_string (i) + "]");
}

// ---- writing ----------------------------------------------------------------------------

Json StoryToJson (const API_StoryType& story)
{
	Json json = { { "index", story.index }, { "level", story.level }, { "name", Units (story.uName, API_UniLongNameLen) } };
	json["dispOnSections"] = story.dispOnSections;
	json["dispOnSectionsOn"] = story.dispOnSectionsOn;
	return json;
}

Json DatabaseToJson (const API_DatabaseInfo& database)
{
	// The database's index is not written; the reader assigns it anew from the place in the list.
	return { { "type", NameOf (WindowTypeNames, database.typeID) }, { "guid", GuidText (database.databaseUnId.elemSetId) },
			 { "name", Units (database.name, API_UniLongNameLen) }, { "ref", Units (database.ref, API_UniLongNameLen) },
			 { "linkedElement", OptionalGuid (database.linkedElement) } };
}

Json NavigatorItemToJson (const API_NavigatorItem& item)
{
	// Map and item type are stored as the numbers of their enumerations, not as names as for
	// databases and attributes, so the file depends on those values staying as they are.
	return { { "guid", GuidText (item.guid) }, { "map", item.mapId }, { "itemType", item.itemType },
			 { "database", OptionalGuid (item.db.elemSetId) }, { "source", OptionalGuid (item.sourceGuid) },
			 { "floorNum", item.floorNum }, { "name", Units (item.uName, API_UniLongNameLen) },
			 { "id", Units (item.uId, API_UniLongNameLen) } };
}

Json AttributeToJson (const AttributeData& data)
{
	const API_Attr_Head& head = data.attribute.header;
	Json json = { { "type", NameOf (AttributeTypeNames, head.typeID) }, { "index", head.index.ToInt32_Deprecated () },
				  { "guid", GuidText (head.guid) }, { "name", data.name.ToUTF8 () }, { "flags", head.flags } };
	const FieldTable& table = AttributeRecordFields (head.typeID);
	// Where the type's own record starts within the attribute. Table and offset must come from the
	// same type, and AttributeFromJson has to use the same pair for the fields to land where they
	// were taken from.
	const size_t offset = AttributeRecordOffset (head.typeID);
	Json record = FieldsToJson (table, reinterpret_cast<const char*> (&data.attribute) + offset);
	// An empty record is left out altogether; the reader then keeps the value-initialised fields.
	if (!record.empty ())
		json["record"] = std::move (record);
	return json;
}

Json ElementToJson (const ElementData& data)
{
	const API_Elem_Head& head = data.element.header;
	const ElemTypeInfo* info = FindElemTypeInfo (head.type.typeID);
	Json json = { { "guid", GuidText (head.guid) }, { "type", info != nullptr ? info->name : "" } };
	// Variation, class, group and hotlink are written only when set. The reader fills in 0 or the
	// null guid for a missing key, so nothing is lost by leaving them out.
	if (head.type.variationID != 0)
		json["variation"] = head.type.variationID;
	if (!IsNullGuid (head.type.classID))
		json["classId"] = GuidText (head.type.classID);
	json["database"] = OptionalGuid (data.database);
	json["floorInd"] = head.floorInd;
	json["layer"] = head.layer.ToInt32_Deprecated ();
	json["drwIndex"] = head.drwIndex;
	json["creaStamp"] = head.creaStamp;
	json["modiStamp"] = head.modiStamp;
	if (!IsNullGuid (head.groupGuid))
		json["groupGuid"] = GuidText (head.groupGuid);
	if (!IsNullGuid (head.hotlinkGuid))
		json["hotlinkGuid"] = GuidText (head.hotlinkGuid);
	// Types without a binding have no record in the file, and ElementFromJson rejects one given
	// for them.
	if (const RecordBinding* binding = FindRecordBinding (head.type.typeID)) {
		Json record = FieldsToJson (*binding->table, reinterpret_cast<const char*> (&data.element) + binding->offset);
		if (!record.empty ())
			json["record"] = std::move (record);
	}
	Json memo = MemoToJson (data.memo);
	if (!memo.empty ())
		json["memo"] = std::move (memo);
	return json;
}

// ---- reading ----------------------------------------------------------------------------

API_StoryType StoryFromJson (const Json& json, const std::string& where)
{
	// Starts from a value-initialised story, so optional keys that are absent keep that state.
	// Index and level are required.
	API_StoryType story {};
	story.index = ReadIntegerValue<short> (Member (json, "index", where), where + ".index");
	story.level = ReadNumber (Member (json, "level", where), where + ".level");
	if (json.contains ("name"))
		CopyToFixedText (story.uName, GS::UniString (ReadText (json["name"], where + ".name")));
	if (json.contains ("dispOnSections"))
		story.dispOnSections = ReadNumber (json["dispOnSections"], where + ".dispOnSections");
	// A value that is not a boolean counts as false instead of throwing. The type is tested first
	// because get<bool> throws on other types.
	if (json.contains ("dispOnSectionsOn"))
		story.dispOnSectionsOn = json["dispOnSectionsOn"].is_boolean () && json["dispOnSectionsOn"].get<bool> ();
	return story;
}

API_DatabaseInfo DatabaseFromJson (const Json& json, const std::string& where, Int32 index)
{
	API_DatabaseInfo database {};
	database.typeID = IdOf (WindowTypeNames, Member (json, "type", where), where + ".type");
	database.index = index;
	database.databaseUnId.elemSetId = ReadGuid (Member (json, "guid", where), where + ".guid");
	// The writer skips databases with a null guid, so an entry in the file has to carry a real
	// one; elements refer to their database by it.
	if (IsNullGuid (database.databaseUnId.elemSetId))
		throw std::runtime_error (where + ".guid: a database of its own needs a guid");
	if (json.contains ("name"))
		CopyToFixedText (database.name, GS::UniString (ReadText (json["name"], where + ".name")));
	if (json.contains ("ref"))
		CopyToFixedText (database.ref, GS::UniString (ReadText (json["ref"], where + ".ref")));
	database.linkedElement = ReadOptionalGuid (json, "linkedElement", where);
	return database;
}

API_NavigatorItem NavigatorItemFromJson (const Json& json, const std::string& where)
{
	API_NavigatorItem item {};
	item.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
	item.mapId = static_cast<API_NavigatorMapID> (ReadIntegerValue<Int32> (Member (json, "map", where), where + ".map"));
	item.itemType = static_cast<API_NavigatorItemTypeID> (ReadIntegerValue<Int32> (Member (json, "itemType", where), where + ".itemType"));
	item.db.elemSetId = ReadOptionalGuid (json, "database", where);
	item.sourceGuid = ReadOptionalGuid (json, "source", where);
	if (json.contains ("floorNum"))
		item.floorNum = ReadIntegerValue<Int32> (json["floorNum"], where + ".floorNum");
	if (json.contains ("name"))
		CopyToFixedText (item.uName, GS::UniString (ReadText (json["name"], where + ".name")));
	if (json.contains ("id"))
		CopyToFixedText (item.uId, GS::UniString (ReadText (json["id"], where + ".id")));
	return item;
}

AttributeData AttributeFromJson (const Json& json, const std::string& where)
{
	AttributeData data {};
	API_Attr_Head& head = data.attribute.header;
	// The type has to be known before the record is read, as it selects both the field table and
	// the offset.
	head.typeID = IdOf (AttributeTypeNames, Member (json, "type", where), where + ".type");
	head.index = ReadIntegerValue<Int32> (Member (json, "index", where), where + ".index");
	head.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
	data.name = GS::UniString (ReadText (Member (json, "name", where), where + ".name"));
	if (json.contains ("flags"))
		head.flags = ReadIntegerValue<UInt32> (json["flags"], where + ".flags");
	if (json.contains ("record"))
		FieldsFromJson (AttributeRecordFields (head.typeID), reinterpret_cast<char*> (&data.attribute) + AttributeRecordOffset (head.typeID),
						json["record"], where + ".record");
	return data;
}

ElementData ElementFromJson (const Json& json, const std::string& where)
{
	ElementData data {};
	API_Elem_Head& head = data.element.header;
	head.guid = ReadGuid (Member (json, "guid", where), where + ".guid");
	const std::string typeName = ReadText (Member (json, "type", where), where + ".type");
	const std::optional<API_ElemTypeID> type = ElemTypeFromName (typeName);
	if (!type.has_value ())
		throw std::runtime_error (where + ".type: unknown element type \"" + typeName + "\"");
	// Assigns the type as a whole, so classID has to be set after it, or it would be overwritten.
	head.type = API_ElemType (*type, json.contains ("variation") ? ReadIntegerValue<Int32> (json["variation"], where + ".variation") : 0);
	head.type.classID = ReadOptionalGuid (json, "classId", where);
	data.database = ReadOptionalGuid (json, "database", where);
	head.floorInd = ReadIntegerValue<short> (Member (json, "floorInd", where), where + ".floorInd");
	head.layer = ReadIntegerValue<Int32> (Member (json, "layer", where), where + ".layer");
	head.drwIndex = ReadIntegerValue<short> (Member (json, "drwIndex", where), where + ".drwIndex");
	// Missing stamps read as 0, which never raises the project's stamp in ProjectFromJson.
	head.creaStamp = json.contains ("creaStamp") ? ReadIntegerValue<UInt64> (json["creaStamp"], where + ".creaStamp") : 0;
	head.modiStamp = json.contains ("modiStamp") ? ReadIntegerValue<UInt64> (json["modiStamp"], where + ".modiStamp") : 0;
	head.groupGuid = ReadOptionalGuid (json, "groupGuid", where);
	head.hotlinkGuid = ReadOptionalGuid (json, "hotlinkGuid", where);
	if (json.contains ("record")) {
		const RecordBinding* binding = FindRecordBinding (*type);
		// A record for a type without a binding is an error, not ignored: there is no table to
		// read it with and no offset to put it at.
		if (binding == nullptr)
			throw std::runtime_error (where + ".record: a " + typeName + " has no record");
		FieldsFromJson (*binding->table, reinterpret_cast<char*> (&data.element) + binding->offset, json["record"], where + ".record");
	}
	if (json.contains ("memo"))
		data.memo = MemoFromJson (json["memo"], where + ".memo");
	return data;
}

}

// The active story is passed in separately because it is not taken from the ProjectState. Lists
// are written even when empty.
Json ProjectToJson (const ProjectState& project, short activeStory)
{
	Json json = { { "format", FormatName }, { "version", FormatVersion }, { "name", project.name.ToUTF8 () }, { "stamp", project.stamp } };
	json["activeStory"] = activeStory;
	Json& stories = json["stories"] = Json::array ();
	for (const API_StoryType& story : project.stories)
		stories.push_back (StoryToJson (story));
	Json& databases = json["databases"] = Json::array ();
	for (const API_DatabaseInfo& database : project.databases)
		if (!IsNullGuid (database.databaseUnId.elemSetId))
			databases.push_back (DatabaseToJson (database));
	Json& navigator = json["navigator"] = Json::array ();
	for (const API_NavigatorItem& item : project.navigator)
		navigator.push_back (NavigatorItemToJson (item));
	Json& attributes = json["attributes"] = Json::array ();
	// The lists per type are flattened into one; each entry carries its type, from which the
	// reader sorts it back into its list.
	for (const auto& [type, list] : project.attributes)
		for (const AttributeData& attribute : list)
			attributes.push_back (AttributeToJson (attribute));
	Json& pens = json["pens"] = Json::array ();
	for (const API_PenType& pen : project.pens)
		pens.push_back (Json::array ({ pen.index, pen.rgb.f_red, pen.rgb.f_green, pen.rgb.f_blue, pen.width }));
	Json& fonts = json["fonts"] = Json::array ();
	for (const FontData& font : project.fonts)
		fonts.push_back ({ { "name", font.name.ToUTF8 () }, { "capitalFactor", font.capitalFactor } });
	Json& elements = json["elements"] = Json::array ();
	// Follows elementOrder, so the file keeps the project's element order. A guid listed there
	// must have its element: at() throws for a missing one.
	for (const API_Guid& guid : project.elementOrder)
		elements.push_back (ElementToJson (*project.elements.at (guid)));
	return json;
}

void ProjectFromJson (const Json& json, ProjectState& project, short& activeStory)
{
	// The test for an object comes first, since value() throws an error of its own on anything
	// else. A missing format reads as empty text and is refused.
	if (!json.is_object () || json.value ("format", "") != FormatName)
		throw std::runtime_error ("not a stand-in project file (\"format\" must be \"" + std::string (FormatName) + "\")");
	// A file without a version reads as 0 and is refused too.
	if (json.value ("version", 0) != FormatVersion)
		throw std::runtime_error ("unsupported project file version");
	// Done only after the format and version checks, so a file refused by them leaves the project
	// untouched. An error further down leaves it reset and filled with what was read up to there.
	StartFreshProject (project);
	if (json.contains ("name"))
		project.name = GS::UniString (ReadText (json["name"], "name"));
	if (json.contains ("stamp"))
		project.stamp = ReadIntegerValue<UInt64> (json["stamp"], "stamp");
	ForEach (json, "stories", "", [&] (const Json& item, const std::string& where) {
		API_StoryType story = StoryFromJson (item, where);
		// Checked against the stories added so far, so the error names the later of two entries
		// with the same index.
		if (FindStory (project, story.index) != nullptr)
			throw std::runtime_error (where + ": a second story with index " + std::to_string (story.index));
		project.stories.push_back (story);
	});
	// The file may list stories in any order. Sorting has to come before the active story is
	// chosen, whose default is the first, and so the lowest, of them: stories 2, 0 and -1 without
	// an "activeStory" give -1.
	std::sort (project.stories.begin (), project.stories.end (), [] (const API_StoryType& a, const API_StoryType& b) { return a.index < b.index; });
	activeStory = json.contains ("activeStory") ? ReadIntegerValue<short> (json["activeStory"], "activeStory")
												: (project.stories.empty () ? 0 : project.stories.front ().index);
	ForEach (json, "databases", "", [&] (const Json& item, const std::string& where) {
		// The index is the place the database takes in project.databases, counting those already
		// there after the reset: with one present, the first from the file gets 1.
		API_DatabaseInfo database = DatabaseFromJson (item, where, static_cast<Int32> (project.databases.size ()));
		if (FindDatabase (project, database.databaseUnId.elemSetId) != nullptr)
			throw std::runtime_error (where + ": a second database with this guid");
		project.databases.push_back (database);
	});
	ForEach (json, "navigator", "", [&] (const Json& item, const std::string& where) { project.navigator.push_back (NavigatorItemFromJson (item, where)); });
	ForEach (json, "attributes", "", [&] (const Json& item, const std::string& where) {
		AttributeData attribute = AttributeFromJson (item, where);
		const API_Attr_Head& head = attribute.attribute.header;
		// An index has to be unique within its type, so a layer and a surface may both have index
		// 1.
		if (FindAttribute (project, head.typeID, head.index) != nullptr || FindAttributeByGuid (project, API_ZombieAttrID, head.guid) != nullptr)
			throw std::runtime_error (where + ": a second attribute with this index or guid");
		std::vector<AttributeData>& list = project.attributes[head.typeID];
		// Keeps each type's list ascending by index whatever the file's order: 2 read after 1 and
		// 3 goes in between them.
		list.insert (std::upper_bound (list.begin (), list.end (), attribute,
									   [] (const AttributeData& a, const AttributeData& b) { return a.attribute.header.index < b.attribute.header.index; }),
					 attribute);
	});
	ForEach (json, "pens", "", [&] (const Json& item, const std::string& where) {
		if (!item.is_array () || item.size () != 5)
			throw std::runtime_error (where + ": expected [index, red, green, blue, width]");
		API_PenType pen {};
		pen.index = ReadIntegerValue<short> (item[0], where);
		pen.rgb = { ReadNumber (item[1], where), ReadNumber (item[2], where), ReadNumber (item[3], where) };
		pen.width = ReadNumber (item[4], where);
		project.pens.push_back (pen);
	});
	ForEach (json, "fonts", "", [&] (const Json& item, const std::string& where) {
		// A font without a capitalFactor gets 0.7; the name is required.
		const double factor = item.contains ("capitalFactor") ? ReadNumber (item["capitalFactor"], where + ".capitalFactor") : 0.7;
		project.fonts.push_back ({ GS::UniString (ReadText (Member (item, "name", where), where + ".name")), factor });
	});
	ForEach (json, "elements", "", [&] (const Json& item, const std::string& where) {
		ElementData element = ElementFromJson (item, where);
		// Both cases share one message: a guid already taken by an earlier element, and a null
		// one.
		if (FindElement (project, element.element.header.guid) != nullptr || IsNullGuid (element.element.header.guid))
			throw std::runtime_error (where + ".guid: missing or used twice");
		// A null database is allowed, but a named one must already be in the project, which is why
		// the databases are read before the elements.
		if (!IsNullGuid (element.database) && FindDatabase (project, element.database) == nullptr)
			throw std::runtime_error (where + ".database: no such database");
		// Keeps the project's stamp at or above those of its elements, even if the file gives a
		// lower one: a stamp of 5 with an element modified at 9 becomes 9. It reads the header, so
		// it has to stay ahead of the move below.
		project.stamp = std::max ({ project.stamp, element.element.header.creaStamp, element.element.header.modiStamp });
		PutElement (project, std::move (element));
	});
}

}

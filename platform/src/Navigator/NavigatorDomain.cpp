// The navigator domain: building items in code, the fresh project's Project Map, and the
// "navigator" key of the project file.
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"

namespace acstub {

using namespace model;

API_NavigatorItem MakeNavigatorItem (API_NavigatorMapID map, API_NavigatorItemTypeID type, const GS::UniString& name,
									 const API_Guid& database, const GS::UniString& id)
{
	API_NavigatorItem item {};
	item.mapId = map;
	item.itemType = type;
	item.db.elemSetId = database;
	CopyToFixedText (item.uName, name);
	CopyToFixedText (item.uId, id);
	return item;
}

API_Guid AddNavigatorItem (const API_NavigatorItem& item)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	API_NavigatorItem stored = item;
	if (IsNullGuid (stored.guid))
		stored.guid = NewGuid ();
	session.project.navigator.push_back (stored);
	return stored.guid;
}

}

namespace acstub::model {

namespace {

Json NavigatorItemToJson (const API_NavigatorItem& item)
{
	return { { "guid", GuidText (item.guid) }, { "map", item.mapId }, { "itemType", item.itemType },
			 { "database", OptionalGuid (item.db.elemSetId) }, { "source", OptionalGuid (item.sourceGuid) },
			 { "floorNum", item.floorNum }, { "name", Units (item.uName, API_UniLongNameLen) },
			 { "id", Units (item.uId, API_UniLongNameLen) } };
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

void AddDefaultProjectMap (Session&)
{
	AddNavigatorItem (MakeNavigatorItem (API_ProjectMap, API_ProjectNavItem, "Untitled"));
	for (short index : { 0, 1 }) {
		API_NavigatorItem story = MakeNavigatorItem (API_ProjectMap, API_StoryNavItem, index == 0 ? "Ground Floor" : "First Floor");
		story.floorNum = index;
		AddNavigatorItem (story);
	}
}

void SaveNavigator (const ProjectState& project, short, Json& file)
{
	Json& navigator = file["navigator"] = Json::array ();
	for (const API_NavigatorItem& item : project.navigator)
		navigator.push_back (NavigatorItemToJson (item));
}

void LoadNavigator (const Json& file, ProjectState& project, short&)
{
	ForEachListed (file, "navigator", [&] (const Json& item, const std::string& where) { project.navigator.push_back (NavigatorItemFromJson (item, where)); });
}

bool HoldsNavigatorGuid (const ProjectState& project, const API_Guid& guid)
{
	return project.navigator.Contains (guid);
}

const DomainRegistration NavigatorDomain ({ "navigator", 200, AddDefaultProjectMap, nullptr, SaveNavigator, LoadNavigator, HoldsNavigatorGuid });

}

}

// The builders and readers of tool defaults and favorites that tests, the sample and the host use.
#include "Defaults/ToolDefaults.hpp"

#include "Core/PropertyValueForms.hpp"

#include "Elements/ElementTypes.hpp"
#include "Elements/MemoFile.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"
#include "Records/RecordFields.hpp"

namespace acstub {

using namespace model;

// Gives the tool's settings as a copy, so the caller can change them without touching the project.
// A null memo means the caller wants the element record only.
API_Element GetToolDefault (API_ElemType type, ElementMemoData* memo)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ToolDefaultData data = ToolDefaultOf (session.project, type);
	if (memo != nullptr)
		*memo = data.memo;
	API_Element element = data.element;
	// The story comes from the session each time, so whatever story the stored default carries
	// never reaches the caller.
	element.header.floorInd = session.activeStory;
	return element;
}

// Replaces the element and memo of the tool named by the element's own header type. The current
// default is read first and written back whole, so its marker and classifications survive the
// change.
void SetToolDefault (const API_Element& element, const ElementMemoData& memo)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ToolDefaultData data = ToolDefaultOf (session.project, element.header.type);
	data.element = element;
	data.memo = memo;
	PutToolDefault (session.project, element.header.type, std::move (data));
}

// The counterpart of SetToolDefault for the marker: the tool's own element and memo stay as they
// are, and an earlier marker is replaced whole.
void SetToolDefaultMarker (API_ElemType type, const API_Element& marker, const ElementMemoData& memo)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ToolDefaultData data = ToolDefaultOf (session.project, type);
	data.marker = SubElementData { APISubElement_MainMarker, marker, memo };
	// The marker is stored as an object whatever type the caller's record had. This has to follow
	// the assignment above, which is what gives the optional marker a value.
	data.marker->element.header.type = API_ElemType (API_ObjectID);
	PutToolDefault (session.project, type, std::move (data));
}

// Gives the chosen items in their stored order; the system each belongs to is dropped.
std::vector<API_Guid> GetToolDefaultClassificationItems (API_ElemType type)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<API_Guid> items;
	for (const ClassificationChoice& choice : ToolDefaultOf (session.project, type).classificationItems)
		items.push_back (choice.item);
	return items;
}

// Copies the parts that need no project before taking the lock, then resolves classifications and
// property definitions against the project, and stores the result last.
void AddFavorite (const FavoriteSpec& spec)
{
	FavoriteData data;
	data.name = spec.name;
	data.element = spec.element;
	// A favorite holds settings and is no placed element, so a guid left over from the element it
	// was built from is cleared.
	data.element.header.guid = APINULLGuid;
	data.memo = spec.memo;
	// The marker memo counts only together with a marker; without one it is ignored.
	if (spec.marker.has_value ())
		data.marker = SubElementData { APISubElement_MainMarker, *spec.marker, spec.markerMemo };
	for (const auto& [category, value] : spec.categoryValues)
		data.categoryValues.push_back ({ category, value });
	data.properties = spec.properties;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// An item names its system; one given without it is filled in.
	for (const auto& [system, item] : spec.classifications) {
		// With a null system and an item the project knows, the item's own system is stored. A
		// system that was given is kept as it is, and an unknown item without a system keeps the
		// null guid.
		const std::optional<ClassificationChoice> choice = ClassificationChoiceOf (session.project.classifications, item);
		data.classifications.push_back ({ IsNullGuid (system) && choice.has_value () ? choice->system : system, item });
	}
	// The favorite keeps the whole definition of each value it holds, as the project has it.
	for (API_Property& property : data.properties)
		if (std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (session.project, property.definition.guid))
			property.definition = std::move (*definition);
	// Adding a name twice leaves one favorite with the later settings, because the one holding the
	// name is erased before the new one is stored.
	if (const FavoriteData* held = FindFavorite (session.project, spec.name))
		EraseFavorite (session.project, held->id);
	StoreNewFavorite (session.project, std::move (data));
}

std::vector<GS::UniString> GetFavoriteNames ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<GS::UniString> names;
	for (const FavoritePtr& favorite : session.project.favorites)
		names.push_back (favorite->name);
	return names;
}

// The tool's default as JSON text; an unknown type name gives an empty string before the session
// is touched.
std::string ToolDefaultsText (const std::string& typeName)
{
	const std::optional<API_ElemTypeID> typeId = ElemTypeFromName (typeName);
	if (!typeId.has_value ())
		return {};
	const API_ElemType type (*typeId);
	Session& session = TheSession ();
	Lock lock (session.mutex);
	Json json = ToolDefaultToJson (ToolDefaultOf (session.project, type));
	Json values = Json::array ();
	// Category defaults are kept per type in the project, outside the tool default record. A type
	// with no entry still gets an empty array, so the key is always there.
	if (auto tool = session.project.categoryDefaults.find (type.typeID); tool != session.project.categoryDefaults.end ())
		for (const CategoryChoice& choice : tool->second)
			values.push_back ({ { "category", GuidText (choice.category) }, { "value", GuidText (choice.value) } });
	json["categoryValues"] = std::move (values);
	// The Opening tool keeps its settings beside the record, as the object interface gives them.
	if (type.typeID == API_OpeningID)
		json["opening"] = OpeningStateJson (session.project.openingDefault != nullptr ? *session.project.openingDefault
																						 : objectapi::DefaultOpeningSettings ());
	return json.dump ();
}

// An unknown name gives an empty string, which differs from any favorite's text, since that is a
// JSON object.
std::string FavoriteText (const GS::UniString& name)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const FavoriteData* data = FindFavorite (session.project, name);
	if (data == nullptr)
		return {};
	Json json = FavoriteToJson (*data);
	json["variation"] = data->element.header.type.variationID;
	// A favorite without a marker gets an explicit null, so readers can count on the key.
	if (!json.contains ("marker"))
		json["marker"] = nullptr;
	Json folder = Json::array ();
	for (const GS::UniString& folderName : FavoriteFolderPath (session.project, data->folder))
		folder.push_back (folderName.ToUTF8 ());
	json["folder"] = std::move (folder);
	return json.dump ();
}

// Describes a placed element from its stored data; an unknown guid gives an empty string.
std::string ElementRecordText (const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* data = FindElement (session.project, guid);
	if (data == nullptr)
		return {};
	const API_Elem_Head& head = data->element.header;
	// A type without an entry in the type table is written with an empty name instead of failing.
	const ElemTypeInfo* info = FindElemTypeInfo (head.type.typeID);
	Json json = { { "guid", GuidText (head.guid) }, { "type", info != nullptr ? info->name : "" } };
	json["floorInd"] = head.floorInd;
	json["layer"] = head.layer.ToInt32_Deprecated ();
	json["drwIndex"] = head.drwIndex;
	// The record key appears only for types that have a field table; readers must allow for its
	// absence.
	if (const RecordBinding* binding = FindRecordBinding (head.type.typeID))
		json["record"] = FieldsToJson (*binding->table, static_cast<const char*> (data->element.Record ()));
	json["memo"] = MemoToJson (data->memo);
	json["locked"] = data->locked;
	return json.dump ();
}

// Returns false, with nothing changed, when no layer has the index.
bool SetLayerLocked (API_AttributeIndex layer, bool locked)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (AttributeData& attribute : session.project.attributes[API_LayerID]) {
		if (attribute.attribute.header.index != layer)
			continue;
		GSFlags& flags = attribute.attribute.header.flags;
		// Only the lock bit is set or cleared; the layer's other flags stay, and repeating the
		// call changes nothing more.
		flags = locked ? (flags | APILay_Locked) : (flags & ~APILay_Locked);
		return true;
	}
	return false;
}

// The switch belongs to the session and not to the project, so it is no part of the project data.
void SetNewElementEcho (bool on)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.newElementEcho = on;
}

bool GetNewElementEcho ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.newElementEcho;
}

}

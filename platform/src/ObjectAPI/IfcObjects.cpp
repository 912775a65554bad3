// IFC objects of the open project. Each story is an IFC building storey whose global id follows
// from the story's floor id, so it stays the same while the stories renumber and across saves;
// each element of an IFC kind is the IFC entity that the IFC files write for it, with the same
// GlobalId (IfcIdentity.hpp). What the preview translator would export follows from the element
// (its ID, categories, geometry and classifications); local properties and classification
// references are what a person stored on it, kept in the project file and undone with their step.
// The properties are built in IfcPropertySets, for the IFC files as well. MEP elements are the
// products the IFC files write for them, as the MEP domain tells (IfcMEPProductOf).
// Uses Core, Categories (element category values), Classifications and Elements (external
// elements).
#include "ObjectAPI/IfcIdentity.hpp"
#include "ObjectAPI/IfcPropertySets.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/IFCObjectAccessor.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/Hierarchy.hpp"
#include "StandIn/Ifc.hpp"

#include <algorithm>

namespace acstub::model {

namespace {

using IFCAPI::Value;

// Searches by floor id, which outlasts renumbering, not by story index. The pointer leads into the
// project's story list and is null when the story is gone.
const API_StoryType* IfcStoryWithFloorId (const ProjectState& project, short floorId)
{
	const auto found = std::find_if (project.stories.begin (), project.stories.end (),
									 [floorId] (const API_StoryType& story) { return story.floorId == floorId; });
	return found != project.stories.end () ? &*found : nullptr;
}

// The common start of the interface's calls: an injected refusal comes first, then the token
// check. No value means that the call may go on. It runs before the caller takes the session's
// lock.
std::optional<ACAPI::Error> IfcCall (const char* function, const API_Token& token, const std::string& key = {})
{
	if (std::optional<ACAPI::Error> refused = objectapi::ObjectCall (function, key))
		return refused;
	if (!objectapi::IsValidToken (token))
		return objectapi::MakeError (APIERR_BADPARS, "The token belongs to no add-on.");
	return std::nullopt;
}

// A model element of an IFC kind: what has an IFC object of its own.
const ElementData* IfcElement (const ProjectState& project, const API_Guid& guid)
{
	const ElementData* element = FindElement (project, guid);
	// An element that carries a database guid is left out, even if its type has a row in the IFC
	// table. What passes here is sure to have a kind, so callers may dereference IfcKindOf without
	// a test.
	if (element == nullptr || !IsNullGuid (element->database) || IfcKindOf (element->element.header.type.typeID) == nullptr)
		return nullptr;
	return element;
}

// What has an IFC object of its own: a model element of an IFC kind or an MEP product.
bool IfcObjectElement (const ProjectState& project, const API_Guid& guid)
{
	return IfcElement (project, guid) != nullptr || IfcMEPProductOf (project, guid).has_value ();
}

GS::UniString Text (const std::string& text)
{
	return GS::UniString (text.c_str ());
}

std::optional<GS::UniString> TextIfAny (const GS::UniString& text)
{
	// An empty text becomes no value, so the reference reports the field as absent rather than as
	// an empty label.
	return text.IsEmpty () ? std::nullopt : std::optional<GS::UniString> (text);
}

GS::Array<IFCAPI::Attribute> AttributesOf (const ElementData& element)
{
	// Dereferenced without a test: the element must come from IfcElement, which lets through only
	// types that have a kind.
	const IfcKind& kind = *IfcKindOf (element.element.header.type.typeID);
	const API_Guid& guid = element.element.header.guid;
	GS::Array<IFCAPI::Attribute> attributes;
	attributes.Push (IFCAPI::Attribute ("Name", "IfcLabel", element.memo.elemInfoString));
	attributes.Push (IFCAPI::Attribute ("GlobalId", "IfcGloballyUniqueId", Text (IfcGlobalIdOf (guid))));
	// An attribute without a value is still listed, so the caller sees that the entity has it and
	// that it is unset.
	attributes.Push (IFCAPI::Attribute ("Description", "IfcText", std::nullopt));
	attributes.Push (IFCAPI::Attribute ("ObjectType", "IfcLabel", GS::UniString (kind.name)));
	attributes.Push (IFCAPI::Attribute ("Tag", "IfcIdentifier", Text (GuidText (guid))));
	if (kind.predefined != nullptr) {
		std::string predefined (kind.predefined);
		// The table holds the value as a STEP file spells it, with dots around it: ".COLUMN."
		// becomes "COLUMN", of the type "IfcColumnTypeEnum".
		predefined = predefined.substr (1, predefined.size () - 2);
		attributes.Push (IFCAPI::Attribute ("PredefinedType", Text (std::string (kind.entity) + "TypeEnum"), Text (predefined)));
	}
	return attributes;
}

// As the IFC files write an MEP product: no name, description or tag, its kind as object type.
GS::Array<IFCAPI::Attribute> MEPAttributesOf (const IfcMEPProduct& product, const API_Guid& guid)
{
	GS::Array<IFCAPI::Attribute> attributes;
	attributes.Push (IFCAPI::Attribute ("Name", "IfcLabel", std::nullopt));
	attributes.Push (IFCAPI::Attribute ("GlobalId", "IfcGloballyUniqueId", Text (IfcGlobalIdOf (guid))));
	attributes.Push (IFCAPI::Attribute ("Description", "IfcText", std::nullopt));
	attributes.Push (IFCAPI::Attribute ("ObjectType", "IfcLabel", GS::UniString (product.objectType)));
	attributes.Push (IFCAPI::Attribute ("Tag", "IfcIdentifier", std::nullopt));
	// As for elements, a null predefined type leaves the attribute out of the list altogether
	// instead of listing it without a value.
	if (product.predefined != nullptr) {
		std::string predefined (product.predefined);
		predefined = predefined.substr (1, predefined.size () - 2);
		attributes.Push (IFCAPI::Attribute ("PredefinedType", Text (std::string (product.entity) + "TypeEnum"), Text (predefined)));
	}
	return attributes;
}

// The GlobalId comes from the floor id and the ObjectType from the index, so renumbering the
// stories changes the second and leaves the first. A storey lists neither a Tag nor a
// PredefinedType.
GS::Array<IFCAPI::Attribute> StoreyAttributesOf (const API_StoryType& story)
{
	GS::Array<IFCAPI::Attribute> attributes;
	attributes.Push (IFCAPI::Attribute ("Name", "IfcLabel", GS::UniString (story.uName)));
	attributes.Push (IFCAPI::Attribute ("GlobalId", "IfcGloballyUniqueId", Text (IfcGlobalIdOf (IfcStoreyGuid (story.floorId)))));
	attributes.Push (IFCAPI::Attribute ("Description", "IfcText", std::nullopt));
	attributes.Push (IFCAPI::Attribute ("ObjectType", "IfcLabel", Text (std::to_string (story.index))));
	return attributes;
}

// The element's classification items, as the preview translator exports them.
GS::Array<IFCAPI::ClassificationReference> PreviewReferencesOf (const ProjectState& project, const API_Guid& guid)
{
	GS::Array<IFCAPI::ClassificationReference> references;
	const std::vector<ClassificationChoice>* choices = ElementClassificationsOf (project, guid);
	if (choices == nullptr)
		return references;
	for (const ClassificationChoice& choice : *choices) {
		const ClassificationSystemData* system = project.classifications.systems.Find (choice.system);
		const ClassificationItemData* item = project.classifications.items.Find (choice.item);
		// A choice whose system or item is no longer in the project is passed over, so the other
		// references still come out.
		if (system == nullptr || item == nullptr)
			continue;
		// The third argument is the location, for which the project's classification items supply
		// nothing here.
		references.Push (IFCAPI::ClassificationReference (TextIfAny (item->id), TextIfAny (item->name), std::nullopt, TextIfAny (item->description),
														  IFCAPI::Classification (system->name, TextIfAny (system->source), TextIfAny (system->editionVersion))));
	}
	return references;
}

// ---- the project file's form of local IFC data --------------------------------------------

const char* const PropertyTypeNames[] = { "SingleValue", "ListValue", "BoundedValue", "EnumeratedValue", "TableValue" };

// Writes the IFC type and, under one of two keys, the datum. ValueRead is its counterpart, so a
// change to the form must be made in both.
Json ValueJson (const Value& value)
{
	Json json = { { "type", value.GetType ().ToUTF8 () } };
	// Without a datum only "type" is written, which ValueRead turns back into a value with a type
	// and no datum.
	if (!value.GetAnyValue ().has_value ())
		return json;
	std::visit ([&] (const auto& datum) {
		using T = std::decay_t<decltype (datum)>;
		// A logical gets a key of its own because it is written as a word: under "value", "True"
		// would come back as a text.
		if constexpr (std::is_same_v<T, IFCAPI::IfcLogical>)
			json["logical"] = datum == IFCAPI::IfcLogical::True ? "True" : datum == IFCAPI::IfcLogical::False ? "False" : "Unknown";
		else if constexpr (std::is_same_v<T, GS::UniString>)
			json["value"] = datum.ToUTF8 ();
		else
			json["value"] = datum;
	}, *value.GetAnyValue ());
	return json;
}

// The datum's kind follows the JSON value: a boolean, an integer, a number, a text; "logical"
// holds an IFC logical ("True", "False" or "Unknown"). No value: no datum.
Value ValueRead (const Json& json, const std::string& where)
{
	if (!json.is_object ())
		throw std::runtime_error (where + ": expected an object");
	const std::string type = ReadText (Member (json, "type", where), where + ".type");
	if (json.contains ("logical")) {
		// "logical" is looked at before "value", so it wins if an entry holds both.
		const std::string logical = ReadText (json["logical"], where + ".logical");
		if (logical != "True" && logical != "False" && logical != "Unknown")
			throw std::runtime_error (where + ".logical: expected True, False or Unknown");
		return Value (Text (type), logical == "True" ? IFCAPI::IfcLogical::True : logical == "False" ? IFCAPI::IfcLogical::False : IFCAPI::IfcLogical::Unknown);
	}
	if (!json.contains ("value"))
		return Value (Text (type), std::nullopt);
	const Json& datum = json["value"];
	if (datum.is_boolean ())
		return Value (Text (type), datum.get<bool> ());
	// Must come before the general number test, which integers pass too; otherwise a stored
	// integer would come back as a real number.
	if (datum.is_number_integer ()) {
		// The JSON library keeps large positive integers as unsigned. One above INT64_MAX would
		// turn negative when read as Int64, so it is refused.
		if (datum.is_number_unsigned () && datum.get<UInt64> () > static_cast<UInt64> (INT64_MAX))
			throw std::runtime_error (where + ".value: out of the 64-bit integer range");
		return Value (Text (type), datum.get<Int64> ());
	}
	if (datum.is_number ())
		return Value (Text (type), datum.get<double> ());
	if (datum.is_string ())
		return Value (Text (type), Text (datum.get<std::string> ()));
	throw std::runtime_error (where + ".value: expected a boolean, a number or a text");
}

Json ValuesJson (const GS::Array<Value>& values)
{
	Json list = Json::array ();
	for (const Value& value : values)
		list.push_back (ValueJson (value));
	return list;
}

// Puts the owner's path before each item's own, so that an error names the full place of the bad
// value in the file.
GS::Array<Value> ValuesRead (const Json& json, const char* name, const std::string& where)
{
	GS::Array<Value> values;
	ForEachListed (json, name, [&] (const Json& item, const std::string& at) { values.Push (ValueRead (item, where + "." + at)); });
	return values;
}

Json PropertyJson (const IFCAPI::Property& property)
{
	// The type name is picked by the position of the alternative in the property's variant, so
	// PropertyTypeNames must list the names in that same order. PropertyRead then goes by the name
	// alone.
	Json json = { { "propertySetName", property.GetPropertySetName ().ToUTF8 () }, { "name", property.GetName ().ToUTF8 () },
				  { "propertyType", PropertyTypeNames[property.GetTyped ().index ()] } };
	std::visit ([&] (const auto& typed) {
		using T = std::decay_t<decltype (typed)>;
		if constexpr (std::is_same_v<T, IFCAPI::PropertySingleValue>) {
			json["value"] = ValueJson (typed.GetNominalValue ());
		} else if constexpr (std::is_same_v<T, IFCAPI::PropertyListValue>) {
			json["values"] = ValuesJson (typed.GetListValues ());
		} else if constexpr (std::is_same_v<T, IFCAPI::PropertyEnumeratedValue>) {
			json["values"] = ValuesJson (typed.GetEnumerationValues ());
		} else if constexpr (std::is_same_v<T, IFCAPI::PropertyBoundedValue>) {
			json["lowerBound"] = ValueJson (typed.GetLowerBoundValue ());
			json["upperBound"] = ValueJson (typed.GetUpperBoundValue ());
			json["setPoint"] = ValueJson (typed.GetSetPointValue ());
		} else {
			// The last branch takes whatever the tests above did not, which is the table value. A
			// further alternative in the variant would land here as well and needs its own branch
			// first.
			json["definingValues"] = ValuesJson (typed.GetDefiningValues ());
			json["definedValues"] = ValuesJson (typed.GetDefinedValues ());
		}
	}, property.GetTyped ());
	return json;
}

// The counterpart of PropertyJson. "propertyType" decides which other fields are read; an unknown
// one is an error, not a property that is skipped. Every failure is thrown with the path of the
// field.
IFCAPI::Property PropertyRead (const Json& json, const std::string& where)
{
	if (!json.is_object ())
		throw std::runtime_error (where + ": expected an object");
	const GS::UniString set = Text (ReadText (Member (json, "propertySetName", where), where + ".propertySetName"));
	const GS::UniString name = Text (ReadText (Member (json, "name", where), where + ".name"));
	const std::string kind = ReadText (Member (json, "propertyType", where), where + ".propertyType");
	// A bound may be left out and then reads as a default Value, whereas a single value must have
	// its "value" field.
	const auto bound = [&] (const char* field) {
		return json.contains (field) ? ValueRead (json[field], where + "." + field) : Value ();
	};
	if (kind == "SingleValue")
		return IFCAPI::Property (set, name, IFCAPI::PropertySingleValue (ValueRead (Member (json, "value", where), where + ".value")));
	if (kind == "ListValue")
		return IFCAPI::Property (set, name, IFCAPI::PropertyListValue (ValuesRead (json, "values", where)));
	if (kind == "EnumeratedValue")
		return IFCAPI::Property (set, name, IFCAPI::PropertyEnumeratedValue (ValuesRead (json, "values", where)));
	if (kind == "BoundedValue")
		return IFCAPI::Property (set, name, IFCAPI::PropertyBoundedValue (bound ("lowerBound"), bound ("upperBound"), bound ("setPoint")));
	if (kind == "TableValue")
		return IFCAPI::Property (set, name, IFCAPI::PropertyTableValue (ValuesRead (json, "definingValues", where), ValuesRead (json, "definedValues", where)));
	throw std::runtime_error (where + ".propertyType: expected SingleValue, ListValue, BoundedValue, EnumeratedValue or TableValue");
}

// A missing key stands for no text, so an empty text that was stored stays distinct from none.
// OptionalRead follows the same rule.
void PutOptional (Json& json, const char* name, const std::optional<GS::UniString>& text)
{
	if (text.has_value ())
		json[name] = text->ToUTF8 ();
}

std::optional<GS::UniString> OptionalRead (const Json& json, const char* name, const std::string& where)
{
	if (!json.contains (name))
		return std::nullopt;
	return Text (ReadText (json[name], where + "." + name));
}

Json ReferenceJson (const IFCAPI::ClassificationReference& reference)
{
	Json json = Json::object ();
	PutOptional (json, "identification", reference.GetIdentification ());
	PutOptional (json, "name", reference.GetName ());
	PutOptional (json, "location", reference.GetLocation ());
	PutOptional (json, "description", reference.GetDescription ());
	const IFCAPI::Classification& source = reference.GetReferencedSource ();
	// The classification's name is written without a test, and ReferenceRead demands it; its
	// source and edition are optional on both sides.
	Json classification = { { "name", source.GetName ().ToUTF8 () } };
	PutOptional (classification, "source", source.GetSource ());
	PutOptional (classification, "edition", source.GetEdition ());
	json["referencedSource"] = std::move (classification);
	return json;
}

IFCAPI::ClassificationReference ReferenceRead (const Json& json, const std::string& where)
{
	if (!json.is_object ())
		throw std::runtime_error (where + ": expected an object");
	// Required, unlike the reference's own four texts: a reference without the classification it
	// belongs to is refused.
	const Json& source = Member (json, "referencedSource", where);
	const std::string at = where + ".referencedSource";
	if (!source.is_object ())
		throw std::runtime_error (at + ": expected an object");
	IFCAPI::Classification classification (Text (ReadText (Member (source, "name", at), at + ".name")), OptionalRead (source, "source", at),
										   OptionalRead (source, "edition", at));
	return IFCAPI::ClassificationReference (OptionalRead (json, "identification", where), OptionalRead (json, "name", where),
											OptionalRead (json, "location", where), OptionalRead (json, "description", where), std::move (classification));
}

// All or nothing: the first bad entry throws and the partial list is dropped. The position goes
// into the path, so an error reads like "properties[2].value.type: ...".
std::vector<IFCAPI::Property> PropertiesRead (const Json& list, const std::string& where)
{
	if (!list.is_array ())
		throw std::runtime_error (where + ": expected a list");
	std::vector<IFCAPI::Property> properties;
	for (size_t i = 0; i < list.size (); ++i)
		properties.push_back (PropertyRead (list[i], where + "[" + std::to_string (i) + "]"));
	return properties;
}

std::vector<IFCAPI::ClassificationReference> ReferencesRead (const Json& list, const std::string& where)
{
	if (!list.is_array ())
		throw std::runtime_error (where + ": expected a list");
	std::vector<IFCAPI::ClassificationReference> references;
	for (size_t i = 0; i < list.size (); ++i)
		references.push_back (ReferenceRead (list[i], where + "[" + std::to_string (i) + "]"));
	return references;
}

// Tells whether an entry is worth keeping. SetElementIfcData drops such data, and
// CheckIfcElementData reports any that is stored nonetheless.
bool HoldsNothing (const ElementIfcData& data)
{
	return data.properties.empty () && data.classificationReferences.empty () && data.mergedFrom.empty ();
}

// Only the parts that hold something are written, so an element that was merged in but never
// edited has just its guid and "mergedFrom".
Json IfcDataEntry (const API_Guid& guid, const ElementIfcData& data)
{
	Json entry = { { "element", GuidText (guid) } };
	if (!data.properties.empty ()) {
		Json properties = Json::array ();
		for (const IFCAPI::Property& property : data.properties)
			properties.push_back (PropertyJson (property));
		entry["properties"] = std::move (properties);
	}
	if (!data.classificationReferences.empty ()) {
		Json references = Json::array ();
		for (const IFCAPI::ClassificationReference& reference : data.classificationReferences)
			references.push_back (ReferenceJson (reference));
		entry["classificationReferences"] = std::move (references);
	}
	if (!data.mergedFrom.empty ())
		entry["mergedFrom"] = data.mergedFrom;
	return entry;
}

void SaveIfcElementData (const ProjectState& project, short, Json& file)
{
	Json list = Json::array ();
	// Goes by creation order rather than by the map's own order, so the same project gives the
	// same file. Data of elements outside this list is left to SaveIfcMEPElementData.
	for (const API_Guid& guid : project.elementOrder)
		if (const ElementIfcData* data = ElementIfcDataOf (project, guid))
			list.push_back (IfcDataEntry (guid, *data));
	// The key is left out when no element has data, rather than written as an empty list.
	if (!list.empty ())
		file["ifcElementData"] = std::move (list);
}

// The MEP elements' entries, which load after the MEP elements, by guid.
void SaveIfcMEPElementData (const ProjectState& project, short, Json& file)
{
	std::vector<API_Guid> guids;
	// What FindElement does not know belongs to the MEP elements. The two save functions share one
	// map, and this test keeps an entry from being written twice.
	for (const auto& [guid, data] : project.elementIfcData)
		if (FindElement (project, guid) == nullptr)
			guids.push_back (guid);
	// The map's order means nothing and there is no creation order to follow here, so the guid
	// texts are sorted to keep the file stable from save to save.
	std::sort (guids.begin (), guids.end (), [] (const API_Guid& a, const API_Guid& b) { return GuidText (a) < GuidText (b); });
	Json list = Json::array ();
	for (const API_Guid& guid : guids)
		list.push_back (IfcDataEntry (guid, *ElementIfcDataOf (project, guid)));
	if (!list.empty ())
		file["ifcMEPElementData"] = std::move (list);
}

// Reads both file lists; "named" decides which elements the list may speak of. Anything wrong
// throws with its place in the file, before data for that entry is stored.
void LoadIfcDataEntries (const Json& file, const char* key, ProjectState& project, bool (*named) (const ProjectState&, const API_Guid&))
{
	ForEachListed (file, key, [&] (const Json& json, const std::string& where) {
		const API_Guid guid = ReadGuid (Member (json, "element", where), where + ".element");
		if (!named (project, guid))
			throw std::runtime_error (where + ": names no element of an IFC kind");
		if (ElementIfcDataOf (project, guid) != nullptr)
			throw std::runtime_error (where + ": the element is listed twice");
		ElementIfcData data;
		if (json.contains ("properties"))
			data.properties = PropertiesRead (json["properties"], where + ".properties");
		if (json.contains ("classificationReferences"))
			data.classificationReferences = ReferencesRead (json["classificationReferences"], where + ".classificationReferences");
		if (json.contains ("mergedFrom")) {
			data.mergedFrom = ReadText (json["mergedFrom"], where + ".mergedFrom");
			// The id must decode as a GlobalId, although it is kept and later looked up as text.
			if (!IfcGuidOfGlobalId (data.mergedFrom).has_value ())
				throw std::runtime_error (where + ".mergedFrom: not a GlobalId");
		}
		// Goes through SetElementIfcData rather than into the map, because that also fills the
		// merged-from index, which is not saved and has to be rebuilt from the entries.
		SetElementIfcData (project, guid, std::move (data));
	});
}

void LoadIfcElementData (const Json& file, ProjectState& project, short&)
{
	LoadIfcDataEntries (file, "ifcElementData", project, [] (const ProjectState& p, const API_Guid& guid) { return IfcElement (p, guid) != nullptr; });
}

void LoadIfcMEPElementData (const Json& file, ProjectState& project, short&)
{
	LoadIfcDataEntries (file, "ifcMEPElementData", project, [] (const ProjectState& p, const API_Guid& guid) { return IfcMEPProductOf (p, guid).has_value (); });
}

// Collects every broken rule instead of stopping at the first. It covers the whole map, MEP
// products included, and compares the map with the merged-from index in both directions.
void CheckIfcElementData (const ProjectState& project, std::vector<std::string>& broken)
{
	size_t indexed = 0;
	for (const auto& [guid, data] : project.elementIfcData) {
		if (!IfcObjectElement (project, guid))
			broken.push_back ("the IFC data of " + GuidText (guid) + " names no element of an IFC kind");
		if (HoldsNothing (data))
			broken.push_back ("the IFC data of " + GuidText (guid) + " is an empty entry");
		if (data.mergedFrom.empty ())
			continue;
		// First direction: an element that was merged in must be listed under its external
		// GlobalId, or FindElementsByGlobalId would miss it.
		const auto listed = project.ifcMergedFrom.find (data.mergedFrom);
		if (listed == project.ifcMergedFrom.end () || std::find (listed->second.begin (), listed->second.end (), guid) == listed->second.end ())
			broken.push_back ("the merged-from index lacks " + GuidText (guid));
	}
	for (const auto& [globalId, guids] : project.ifcMergedFrom)
		indexed += guids.size ();
	size_t merged = 0;
	for (const auto& [guid, data] : project.elementIfcData)
		merged += data.mergedFrom.empty () ? 0 : 1;
	// Second direction, by count: if each merged element is listed but the index holds 3 guids for
	// 2 such elements, one of them is a leftover or a duplicate.
	if (indexed != merged)
		broken.push_back ("the merged-from index holds " + std::to_string (indexed) + " elements, the elements " + std::to_string (merged));
}

// After the elements and their classifications; the MEP elements' after the MEP elements.
// The elements' file part follows their IFC data in creation order alone.
bool SameIfcElementData (const ProjectState& a, const ProjectState& b)
{
	return a.elementIfcData.SharesAllBuckets (b.elementIfcData) && a.elementOrder.SharesAll (b.elementOrder);
}

const DomainRegistration IfcElementDataDomain ({ "ifcElementData", 875, nullptr, nullptr, SaveIfcElementData, LoadIfcElementData, nullptr, nullptr,
										CheckIfcElementData, nullptr, SameIfcElementData });
// Registered without a check of its own, since CheckIfcElementData above already goes through the
// entries of both kinds.
const DomainRegistration IfcMEPElementDataDomain ({ "ifcMEPElementData", 895, nullptr, nullptr, SaveIfcMEPElementData, LoadIfcMEPElementData, nullptr, nullptr, nullptr });

}

// The pointer leads into the project's map. Setting or forgetting the element's data ends its
// life, so copy what must outlast that.
const ElementIfcData* ElementIfcDataOf (const ProjectState& project, const API_Guid& element)
{
	const auto found = project.elementIfcData.find (element);
	return found == project.elementIfcData.end () ? nullptr : &found->second;
}

// The one place that stores IFC data and keeps the merged-from index in step with it; a direct
// write to the map would leave the two apart. It replaces the element's whole entry, so a caller
// who changes one part must pass the others along.
void SetElementIfcData (ProjectState& project, const API_Guid& element, ElementIfcData data)
{
	// The old entry goes first: if the external GlobalId changes, the element would otherwise stay
	// listed under the old one too. Empty data therefore simply clears the element.
	ForgetIfcDataOf (project, element);
	if (HoldsNothing (data))
		return;
	// The index is filled before the data is moved into the map, while mergedFrom still holds its
	// text.
	if (!data.mergedFrom.empty ())
		project.ifcMergedFrom[data.mergedFrom].push_back (element);
	project.elementIfcData[element] = std::move (data);
}

void ForgetIfcDataOf (ProjectState& project, const API_Guid& element)
{
	const auto found = project.elementIfcData.find (element);
	if (found == project.elementIfcData.end ())
		return;
	// "from" refers to the text inside the entry, so the index must be cleaned up before the entry
	// is erased at the end.
	if (const std::string& from = found->second.mergedFrom; !from.empty ()) {
		const auto listed = project.ifcMergedFrom.find (from);
		if (listed != project.ifcMergedFrom.end ()) {
			std::vector<API_Guid>& guids = listed->second;
			guids.erase (std::remove (guids.begin (), guids.end (), element), guids.end ());
			// A GlobalId whose last element is gone leaves the index, so a key found there has at
			// least one element.
			if (guids.empty ())
				project.ifcMergedFrom.erase (from);
		}
	}
	project.elementIfcData.erase (element);
}

}

namespace acstub {

// Replaces an element's local properties, its classification references or both, as one undoable
// step. A null list leaves that part as it is, while an empty list clears it. The answer is the
// problem in words, empty on success; the error code goes to "code" if the caller gave one.
std::string SetLocalIfcData (const API_Guid& element, const nlohmann::ordered_json* properties, const nlohmann::ordered_json* classificationReferences,
							 GSErrCode* code)
{
	using namespace model;
	std::string problem;
	// Keeps the code of a refusal made inside the step, so that the caller gets that exact code
	// whatever the step itself answers.
	GSErrCode   refused = NoError;
	const GSErrCode result = RunUserStep ("Edit IFC Properties", [&] () -> GSErrCode {
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!session.projectOpen) {
			problem = "no project is open";
			return refused = APIERR_REFUSEDCMD;
		}
		const ElementData* stored = IfcElement (session.project, element);
		if (stored == nullptr) {
			problem = "no element of an IFC kind has the guid " + GuidText (element);
			return refused = APIERR_BADID;
		}
		// Asked before the JSON is read, so an element that may not change answers the gate's code
		// even if the lists are also wrong.
		if (GSErrCode gate = CheckElementEditable (session.project, *stored); gate != NoError) {
			problem = "Archicad does not let the element change";
			return refused = gate;
		}
		const ElementIfcData* held = ElementIfcDataOf (session.project, element);
		// Works on a copy. What the caller did not pass, and the external GlobalId, carry over,
		// and a list that fails to read leaves the stored data unchanged.
		ElementIfcData data = held != nullptr ? *held : ElementIfcData {};
		try {
			if (properties != nullptr)
				data.properties = PropertiesRead (*properties, "properties");
			if (classificationReferences != nullptr)
				data.classificationReferences = ReferencesRead (*classificationReferences, "classificationReferences");
		} catch (const std::exception& error) {
			// The readers' exceptions carry the path of the bad field, which becomes the caller's
			// message.
			problem = error.what ();
			return refused = APIERR_BADPARS;
		}
		SetElementIfcData (session.project, element, std::move (data));
		return NoError;
	});
	// No text here means that the step failed without one of the refusals above, so the message is
	// chosen by the step's own code.
	if (result != NoError && problem.empty ())
		problem = result == APIERR_REFUSEDCMD ? "an add-on command is changing the model" : "the change would break the model";
	if (code != nullptr)
		*code = refused != NoError ? refused : result;
	return problem;
}

}

size_t IFCAPI::ObjectID::Hash () const
{
	// An id uses either its guid or its floor id; hashing the one that isElement selects keeps the
	// unused field from affecting the result.
	return isElement ? std::hash<API_Guid> () (element) : std::hash<short> () (floorId);
}

namespace IFCAPI {

using namespace acstub::model;
using acstub::objectapi::MakeError;

ACAPI::Result<ObjectAccessor> ObjectAccessor::GetObjectAccessor (const API_Token& token)
{
	if (std::optional<ACAPI::Error> refused = IfcCall ("IFCAPI::ObjectAccessor::GetObjectAccessor", token))
		return *refused;
	// The accessor keeps the token: its later calls check it again, and the ids it creates carry
	// it.
	return ObjectAccessor (token);
}

ACAPI::Result<ObjectID> ObjectAccessor::CreateIfcBuildingStoreyObjectID (short storyIndex) const
{
	if (std::optional<ACAPI::Error> refused = IfcCall ("IFCAPI::ObjectAccessor::CreateIfcBuildingStoreyObjectID", token, std::to_string (storyIndex)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return MakeError (APIERR_NOPLAN);
	const API_StoryType* story = FindStory (session.project, storyIndex);
	if (story == nullptr)
		return MakeError (APIERR_BADINDEX, "The project has no story of this index.");
	// The id holds the story's floor id, not the index it was asked by, so it still means the same
	// story after the stories renumber.
	return ObjectID (story->floorId, token);
}

ACAPI::Result<ObjectID> ObjectAccessor::CreateElementObjectID (const API_Elem_Head& header) const
{
	if (std::optional<ACAPI::Error> refused = IfcCall ("IFCAPI::ObjectAccessor::CreateElementObjectID", token, GuidText (header.guid)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return MakeError (APIERR_NOPLAN);
	// Two different failures are told apart: a guid the project does not know answers
	// APIERR_BADID, while a known element that does not go out to IFC answers
	// APIERR_BADELEMENTTYPE below.
	if (FindElement (session.project, header.guid) == nullptr && FindExternalElement (session.project, header.guid) == nullptr)
		return MakeError (APIERR_BADID, "The element is not in the project.");
	if (!IfcObjectElement (session.project, header.guid))
		return MakeError (APIERR_BADELEMENTTYPE, "The element has no IFC entity.");
	return ObjectID (header.guid, token);
}

// Own GlobalIds decode to the guid they were made of; external ones come from the merge index.
ACAPI::Result<GS::HashSet<ObjectID>> ObjectAccessor::FindElementsByGlobalId (const GS::UniString& globalId) const
{
	if (std::optional<ACAPI::Error> refused = IfcCall ("IFCAPI::ObjectAccessor::FindElementsByGlobalId", token, globalId.ToUTF8 ()))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return MakeError (APIERR_NOPLAN);
	const ProjectState& project = session.project;
	GS::HashSet<ObjectID> found;
	const std::string text = globalId.ToUTF8 ();
	// A text that is no GlobalId is not an error; it only skips this part. The storey pattern is
	// tried first, and if no story has that floor id the guid is still tried as an element's.
	if (const std::optional<API_Guid> guid = IfcGuidOfGlobalId (text)) {
		if (const std::optional<short> floorId = IfcStoreyFloorIdOf (*guid); floorId.has_value () && IfcStoryWithFloorId (project, *floorId) != nullptr)
			found.Add (ObjectID (*floorId, token));
		else if (IfcObjectElement (project, *guid))
			found.Add (ObjectID (*guid, token));
	}
	// Searched whether or not the text decoded to something above, since an element may keep the
	// GlobalId it had in another file. Several elements can share one, and all of them are
	// answered.
	if (const auto merged = project.ifcMergedFrom.find (text); merged != project.ifcMergedFrom.end ())
		for (const API_Guid& guid : merged->second)
			found.Add (ObjectID (guid, token));
	return found;
}

// Does not look into the project: the id of a deleted element still answers its guid. A storey has
// no element guid, and since the result has no room for an error, a refused call also answers no
// value.
std::optional<API_Guid> ObjectAccessor::GetAPIElementID (const ObjectID& object) const
{
	if (IfcCall ("IFCAPI::ObjectAccessor::GetAPIElementID", token).has_value ())
		return std::nullopt;
	if (!object.isElement)
		return std::nullopt;
	return object.element;
}

namespace {

// The object as the model holds it now: its storey's story or its element, with its own guid
// (the storey's for a storey).
struct LiveObject {
	// Exactly one of story, element and mep is set, and the queries tell the three cases apart by
	// that. The reference and the pointers hold only during the query, while OnLive has the lock.
	const ProjectState&  project;
	const API_StoryType* story;
	const ElementData*   element;
	const IfcMEPProduct* mep;
	API_Guid             guid;
};

}

// Logs the call and runs the query on the object while the project is locked; an id of another
// add-on, or of an object that is gone, answers an error.
struct ObjectIDAccess {
	// The query may answer a plain T or a Result, so one that cannot fail needs no wrapping. Both
	// turn into the common result type on return.
	template <typename T, typename Query>
	static ACAPI::Result<T> OnLive (const char* function, const API_Token& caller, const ObjectID& object, const Query& query)
	{
		if (std::optional<ACAPI::Error> refused = IfcCall (function, caller))
			return *refused;
		// Tested before the project is locked or searched, so another add-on's id answers this
		// error even when its object is gone.
		if (object.token != caller)
			return MakeError (APIERR_BADPARS, "The IFC object belongs to another add-on.");
		Session& session = TheSession ();
		Lock lock (session.mutex);
		const ProjectState& project = session.project;
		// With no project open the element, MEP and story lookups all come out empty, so the call
		// ends in APIERR_DELETED below.
		const ElementData* element = session.projectOpen && object.isElement ? IfcElement (project, object.element) : nullptr;
		// A local copy that lives until the query has returned; LiveObject only points to it.
		IfcMEPProduct mep {};
		const bool isMEP = session.projectOpen && object.isElement && element == nullptr && IfcMEPProductOf (project, object.element).has_value ();
		if (isMEP)
			mep = *IfcMEPProductOf (project, object.element);
		const API_StoryType* story = session.projectOpen && !object.isElement ? IfcStoryWithFloorId (project, object.floorId) : nullptr;
		if (element == nullptr && !isMEP && story == nullptr)
			return MakeError (APIERR_DELETED, "The IFC object is no longer in the project.");
		// The query runs with the lock still held, so it must copy out whatever it answers and not
		// hand on pointers into the project.
		return query (LiveObject { project, story, element, isMEP ? &mep : nullptr, object.isElement ? object.element : IfcStoreyGuid (object.floorId) });
	}
};

namespace {

template <typename T, typename Query>
ACAPI::Result<T> OnLive (const char* function, const API_Token& caller, const ObjectID& object, const Query& query)
{
	return ObjectIDAccess::OnLive<T> (function, caller, object, query);
}

// What a person or an IFC file stored on an element or MEP product; a storey holds none.
const ElementIfcData* LocalDataOf (const LiveObject& live)
{
	return live.story == nullptr ? ElementIfcDataOf (live.project, live.guid) : nullptr;
}

const std::vector<ClassificationReference>& LocalReferencesOf (const LiveObject& live)
{
	// Gives callers an empty list to refer to when nothing is stored, so they need no null test.
	// Otherwise the reference leads into the project and is good only under the lock.
	static const std::vector<ClassificationReference> none;
	const ElementIfcData* data = LocalDataOf (live);
	return data != nullptr ? data->classificationReferences : none;
}

template <typename T>
GS::Array<T> ArrayOf (const std::vector<T>& items)
{
	// Copies each item, which lets the result outlive the lock under which the source list was
	// read.
	GS::Array<T> array;
	for (const T& item : items)
		array.Push (item);
	return array;
}

}

ACAPI::Result<GS::UniString> ObjectAccessor::GetGlobalId (const ObjectID& object) const
{
	return OnLive<GS::UniString> ("IFCAPI::ObjectAccessor::GetGlobalId", token, object, [] (const LiveObject& live) -> ACAPI::Result<GS::UniString> {
		return Text (IfcGlobalIdOf (live.guid));
	});
}

ACAPI::Result<GS::UniString> ObjectAccessor::GetExternalGlobalId (const ObjectID& object) const
{
	return OnLive<GS::UniString> ("IFCAPI::ObjectAccessor::GetExternalGlobalId", token, object, [] (const LiveObject& live) -> ACAPI::Result<GS::UniString> {
		// An element that was not merged in has no external id, so it answers its own GlobalId, as
		// a storey does; the call does not tell the two cases apart.
		if (live.story == nullptr)
			if (const ElementIfcData* data = ElementIfcDataOf (live.project, live.guid); data != nullptr && !data->mergedFrom.empty ())
				return Text (data->mergedFrom);
		return Text (IfcGlobalIdOf (live.guid));
	});
}

ACAPI::Result<GS::UniString> ObjectAccessor::GetIFCType (const ObjectID& object) const
{
	return OnLive<GS::UniString> ("IFCAPI::ObjectAccessor::GetIFCType", token, object, [] (const LiveObject& live) -> ACAPI::Result<GS::UniString> {
		if (live.mep != nullptr)
			return GS::UniString (live.mep->entity);
		// With neither an MEP product nor an element set, the object can only be a storey.
		if (live.element == nullptr)
			return GS::UniString ("IfcBuildingStorey");
		return GS::UniString (IfcKindOf (live.element->element.header.type.typeID)->entity);
	});
}

ACAPI::Result<GS::UniString> ObjectAccessor::GetTypeObjectIFCType (const ObjectID& object) const
{
	return OnLive<GS::UniString> ("IFCAPI::ObjectAccessor::GetTypeObjectIFCType", token, object, [] (const LiveObject& live) -> ACAPI::Result<GS::UniString> {
		// An MEP product does not name its type entity, so the name is built: "IfcValve" gives
		// "IfcValveType". Elements take theirs from the kind table.
		if (live.mep != nullptr)
			return GS::UniString ((std::string (live.mep->entity) + "Type").c_str ());
		if (live.element == nullptr)
			return MakeError (APIERR_BADPARS, "A building storey has no type object.");
		return GS::UniString (IfcKindOf (live.element->element.header.type.typeID)->typeEntity);
	});
}

// A storey carries no properties or classification references of its own here, and the preview
// translator exports no property sets for MEP products.
ACAPI::Result<GS::Array<Property>> PropertyAccessor::GetPreviewProperties () const
{
	// The accessor passes the token of its own object as the caller, so the ownership test in
	// OnLive cannot fail here; an invalid token is still refused.
	return OnLive<GS::Array<Property>> ("IFCAPI::PropertyAccessor::GetPreviewProperties", object.token, object, [] (const LiveObject& live) {
		return live.element != nullptr ? IfcPreviewPropertiesOf (live.project, *live.element) : GS::Array<Property> ();
	});
}

ACAPI::Result<GS::Array<Property>> PropertyAccessor::GetLocalProperties () const
{
	return OnLive<GS::Array<Property>> ("IFCAPI::PropertyAccessor::GetLocalProperties", object.token, object, [] (const LiveObject& live) {
		const ElementIfcData* data = LocalDataOf (live);
		// No stored data is a normal state, not an error: the answer is an empty list, for a
		// storey as well.
		return data != nullptr ? ArrayOf (data->properties) : GS::Array<Property> ();
	});
}

ACAPI::Result<GS::Array<Attribute>> PropertyAccessor::GetAttributes () const
{
	return OnLive<GS::Array<Attribute>> ("IFCAPI::PropertyAccessor::GetAttributes", object.token, object, [] (const LiveObject& live) {
		// The story is dereferenced without a test because it is the only one left once element
		// and mep are null.
		return live.element != nullptr ? AttributesOf (*live.element) : live.mep != nullptr ? MEPAttributesOf (*live.mep, live.guid) : StoreyAttributesOf (*live.story);
	});
}

ACAPI::Result<GS::Array<ClassificationReference>> PropertyAccessor::GetPreviewClassificationReferences () const
{
	return OnLive<GS::Array<ClassificationReference>> ("IFCAPI::PropertyAccessor::GetPreviewClassificationReferences", object.token, object, [] (const LiveObject& live) {
		// Covers elements and MEP products alike, as the classifications are looked up by guid
		// alone.
		return live.story == nullptr ? PreviewReferencesOf (live.project, live.guid) : GS::Array<ClassificationReference> ();
	});
}

ACAPI::Result<GS::Array<ClassificationReference>> PropertyAccessor::GetLocalClassificationReferences () const
{
	return OnLive<GS::Array<ClassificationReference>> ("IFCAPI::PropertyAccessor::GetLocalClassificationReferences", object.token, object, [] (const LiveObject& live) {
		return ArrayOf (LocalReferencesOf (live));
	});
}


}

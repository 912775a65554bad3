// The attributes an IFC file of the stand-in carries beside its elements' records: those the
// elements refer to, with those these refer to in turn. Open and merge find each in the project by
// its type and name, make the ones it lacks, and point every reference of what they read at them,
// so that no element names an attribute the project does not hold.
#include "Files/IfcFilesInternal.hpp"

#include "Attributes/AttributeFileValues.hpp"
#include "Attributes/AttributeReferences.hpp"
#include "Attributes/AttributeStore.hpp"
#include "Elements/ElementAttributeReferences.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/Hierarchy.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "MEP/MEPExchange.hpp"
#include "MEP/MEPStore.hpp"

#include <set>

namespace acstub {

using namespace model;

namespace {

using IfcAttributeKey = std::pair<API_AttrTypeID, Int32>;

// The attributes named and the ones they name, each once, in the order they were first named.
class IfcAttributeClosure {
public:
	explicit IfcAttributeClosure (const ProjectState& project) : project (project) {}

	void Element (const ElementData& element)
	{
		// Only read: the walk hands out writable indices for the visitors that move them.
		ElementData& seen = const_cast<ElementData&> (element);
		ForEachElementReference (seen.element, seen.memo, [&] (API_AttrTypeID type, API_AttributeIndex& index) { Add (type, index); });
	}

	void Add (API_AttrTypeID type, API_AttributeIndex index)
	{
		const AttributeData* attribute = FindAttribute (project, type, index);
		if (attribute == nullptr || !seen.insert ({ type, index.ToInt32_Deprecated () }).second)
			return;
		found.push_back (attribute);
		AttributeData copy = *attribute;
		ForEachAttributeReference (copy, [&] (API_AttrTypeID named, API_AttributeIndex& at) { Add (named, at); });
	}

	Json Record () const
	{
		Json record = Json::array ();
		for (const AttributeData* attribute : found)
			record.push_back (AttributeFileValue (*attribute));
		return record;
	}

private:
	const ProjectState&                 project;
	std::set<IfcAttributeKey>           seen;
	std::vector<const AttributeData*>   found;
};

// The first attribute of the type, what a reference falls back to when the file names no
// attribute of the project for it.
std::optional<API_AttributeIndex> IfcFirstAttributeOf (const ProjectState& project, API_AttrTypeID type)
{
	const auto list = project.attributes.find (type);
	if (list == project.attributes.end () || list->second.empty ())
		return std::nullopt;
	return list->second.front ().attribute.header.index;
}

}

std::string IfcAttributesRecordOf (const ProjectState& project, const std::vector<ElementPtr>& elements,
								   const std::map<API_Guid, std::vector<const ElementData*>>& carried, const std::vector<API_Guid>& mep)
{
	IfcAttributeClosure closure (project);
	for (const ElementPtr& element : elements) {
		closure.Element (*element);
		if (const ElementData* marker = FindElement (project, MarkerGuidOf (*element)))
			closure.Element (*marker);
		if (const auto parts = carried.find (element->element.header.guid); parts != carried.end ())
			for (const ElementData* part : parts->second)
				closure.Element (*part);
	}
	for (const API_Guid& guid : mep) {
		if (const ExternalElementData* external = FindExternalElement (project, guid))
			closure.Add (API_LayerID, external->header.layer);
		// The MEP system travels in the element's record; what it names (fills, line types,
		// surfaces) travels here, so that its copy in another project names that project's.
		const MEPObjectData* object = FindMEPObject (project, guid);
		if (const AttributeData* system = object != nullptr && object->mepSystem > 0 ? FindAttribute (project, API_MEPSystemID, API_AttributeIndex (object->mepSystem)) : nullptr) {
			AttributeData copy = *system;
			ForEachAttributeReference (copy, [&] (API_AttrTypeID named, API_AttributeIndex& at) { closure.Add (named, at); });
		}
	}
	return closure.Record ().dump (-1, ' ', true);
}

std::vector<AttributeData> IfcAttributesFromRecord (const std::string& text)
{
	const Json record = Json::parse (text, nullptr, false);
	if (!record.is_array ())
		throw std::runtime_error ("Orvak_Attributes: not a list of attributes");
	std::vector<AttributeData> attributes;
	for (size_t i = 0; i < record.size (); ++i) {
		AttributeData attribute = AttributeFromFileValue (record[i], "Orvak_Attributes " + std::to_string (i));
		if (attribute.name.IsEmpty () || AttributeLockableSet (attribute.attribute.header.typeID) == nullptr)
			throw std::runtime_error ("Orvak_Attributes " + std::to_string (i) + ": not a named attribute");
		attributes.push_back (std::move (attribute));
	}
	return attributes;
}

std::set<API_AttrTypeID> IfcAttributeTypesToMake (const ProjectState& project, const std::vector<AttributeData>& attributes)
{
	std::set<API_AttrTypeID> types;
	for (const AttributeData& attribute : attributes)
		if (FindAttributeByName (project, attribute.attribute.header.typeID, attribute.name) == nullptr)
			types.insert (attribute.attribute.header.typeID);
	return types;
}

IfcAttributeMap::IfcAttributeMap (ProjectState& project, std::vector<AttributeData> attributes) : project (project)
{
	// Every attribute of the file gets its index in the project first, so that those made can refer
	// to each other whatever their order.
	std::map<API_AttrTypeID, Int32> next;
	std::map<std::pair<API_AttrTypeID, std::string>, API_AttributeIndex> made;
	std::vector<AttributeData> toMake;
	for (AttributeData& attribute : attributes) {
		const StoredAttributeHead& head = attribute.attribute.header;
		const IfcAttributeKey key { head.typeID, head.index.ToInt32_Deprecated () };
		if (const AttributeData* named = FindAttributeByName (project, head.typeID, attribute.name)) {
			indices[key] = named->attribute.header.index;
			continue;
		}
		const std::pair<API_AttrTypeID, std::string> name { head.typeID, GS::UniString (attribute.name).ToLowerCase ().ToUTF8 () };
		if (const auto twin = made.find (name); twin != made.end ()) {
			indices[key] = twin->second;
			continue;
		}
		if (next.count (head.typeID) == 0) {
			const AttributeList& list = project.attributes[head.typeID];
			next[head.typeID] = list.empty () ? 1 : list.back ().attribute.header.index.ToInt32_Deprecated () + 1;
		}
		const API_AttributeIndex index (next[head.typeID]++);
		indices[key] = made[name] = index;
		attribute.attribute.header.index = index;
		toMake.push_back (std::move (attribute));
	}
	for (AttributeData& attribute : toMake) {
		ForEachAttributeReference (attribute, [&] (API_AttrTypeID type, API_AttributeIndex& index) { index = Map (type, index); });
		StoredAttributeHead& head = attribute.attribute.header;
		if (IsNullGuid (head.guid) || IsGuidInUse (project, head.guid))
			head.guid = NewGuid ();
		// Its folder and its place among what the project cannot do without were the file's project's.
		attribute.folder = APINULLGuid;
		attribute.undeletable = false;
		const API_AttrTypeID type = head.typeID;
		project.attributes[type].push_back (std::move (attribute));
	}
}

API_AttributeIndex IfcAttributeMap::Map (API_AttrTypeID type, API_AttributeIndex index) const
{
	if (const auto known = indices.find ({ type, index.ToInt32_Deprecated () }); known != indices.end ())
		return known->second;
	// A file without the attributes (or one that lacks this one) keeps an index that names an
	// attribute here; else the reference takes the type's first.
	if (FindAttribute (project, type, index) != nullptr)
		return index;
	return IfcFirstAttributeOf (project, type).value_or (index);
}

void IfcAttributeMap::Apply (ElementData& element) const
{
	ForEachElementReference (element.element, element.memo, [&] (API_AttrTypeID type, API_AttributeIndex& index) { index = Map (type, index); });
}

}

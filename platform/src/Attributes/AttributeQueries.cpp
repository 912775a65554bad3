// Archicad's JSON queries over attributes: which attributes are in use, and the line and fill
// consolidation that merges equal definitions into the first of them.
#include "Attributes/AttributeReferences.hpp"
#include "Attributes/AttributeStore.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "Core/FileValues.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <set>

using namespace acstub::model;

namespace {

// The attribute type names of the add-on's commands, by type id.
constexpr const char* TypeNames[] = { "", "Layer", "Line", "Fill", "Composite", "Surface", "LayerCombination", "ZoneCategory", "Profile",
									  "PenTable", "MEPSystem", "OperationProfile", "BuildingMaterial" };

Json AttributeEntry (const AttributeData& attribute)
{
	return { { "index", attribute.attribute.header.index.ToInt32_Deprecated () }, { "guid", GuidText (attribute.attribute.header.guid) },
			 { "name", attribute.name.ToUTF8 () } };
}

// Per type, the attributes that elements and other attributes refer to, in index order.
std::string UsedAttributes (ProjectState& project)
{
	std::map<API_AttrTypeID, std::set<Int32>> used;
	const AttributeReferenceVisitor note = [&] (API_AttrTypeID type, API_AttributeIndex& index) { used[type].insert (index.ToInt32_Deprecated ()); };
	for (const auto& [guid, element] : project.elements) {
		if (element == nullptr)
			continue;
		// Read in place: the visitor only reads.
		ElementData& seen = const_cast<ElementData&> (*element);
		ForEachElementReference (seen.element, seen.memo, note);
	}
	for (auto& [type, list] : project.attributes)
		for (AttributeData& attribute : list)
			ForEachAttributeReference (attribute, note);
	Json answer = Json::object ();
	for (Int32 type = API_LayerID; type <= API_LastAttributeID; ++type) {
		Json& entries = answer[TypeNames[type]] = Json::array ();
		for (Int32 index : used[static_cast<API_AttrTypeID> (type)])
			if (const AttributeData* attribute = FindAttribute (project, static_cast<API_AttrTypeID> (type), index))
				entries.push_back (AttributeEntry (*attribute));
	}
	return answer.dump ();
}

// Each attribute whose definition an earlier one has goes into the first of them, unless the
// project cannot do without it.
std::string Consolidate (Session& session, API_AttrTypeID type)
{
	ProjectState& project = session.project;
	std::vector<std::pair<std::string, const AttributeData*>> kept;
	std::vector<AttributeFallback> fallbacks;
	Json merges = Json::array ();
	std::map<Int32, size_t> mergeOf;	// the kept index -> its entry in merges
	for (const AttributeData& attribute : project.attributes[type]) {
		const std::string definition = DefinitionText (attribute);
		const auto equal = std::find_if (kept.begin (), kept.end (), [&] (const auto& entry) { return entry.first == definition; });
		if (equal == kept.end () || IsKeptAttribute (project, attribute)) {
			kept.emplace_back (definition, &attribute);
			continue;
		}
		const AttributeData& into = *equal->second;
		const Int32 intoIndex = into.attribute.header.index.ToInt32_Deprecated ();
		if (!mergeOf.contains (intoIndex)) {
			mergeOf[intoIndex] = merges.size ();
			merges.push_back ({ { "kept", AttributeEntry (into) }, { "merged", Json::array () } });
		}
		merges[mergeOf[intoIndex]]["merged"].push_back (AttributeEntry (attribute));
		fallbacks.push_back ({ type, attribute.attribute.header.index, into.attribute.header.index });
	}
	const std::string answer = merges.dump ();
	RemoveAttributes (session, type, fallbacks);
	return answer;
}

}

GSErrCode ACAPI_Database_JsonQuery (const GS::UniString& query, GS::UniString& answer)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Database_JsonQuery", query.ToUTF8 ()))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const std::string name = query.ToUTF8 ();
	if (name == "usedAttributes") {
		answer = GS::UniString (UsedAttributes (session.project));
		return NoError;
	}
	API_AttrTypeID consolidated = API_ZombieAttrID;
	if (name == "lineConsolidation")
		consolidated = API_LinetypeID;
	else if (name == "fillNormalization")
		consolidated = API_FilltypeID;
	else
		return APIERR_BADPARS;
	// A consolidation deletes attributes, so it needs the same reservation as a deletion.
	if (GSErrCode err = CheckAttributeTypeEditable (consolidated))
		return err;
	answer = GS::UniString (Consolidate (session, consolidated));
	return NoError;
}

/*
 * Resolves the headers that callers hand in to stored attributes, decides whether a change or
 * deletion may go ahead, and carries a deletion through the whole project. A change looks its
 * attribute up with FindAttributeToChange and asks CheckAttributeTypeEditable about the type; a
 * deletion ends in RemoveAttributes, which erases first and repairs afterwards, so that the later
 * steps see only attributes that remain. The functions take no lock, and the pointers they give
 * lead into the project's own lists, so the caller must hold the session lock while using them.
 */
#include "Attributes/AttributeStore.hpp"

#include "Attributes/AttributeReferences.hpp"
#include "Elements/ElementStore.hpp"

#include "StandIn/Teamwork.hpp"

#include <array>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace acstub::model {

bool IsAttributeType (API_AttrTypeID type)
{
	// The zombie id is the open lower bound: a header whose type was left at 0 names no attribute
	// type.
	return type > API_ZombieAttrID && type <= API_LastAttributeID;
}

const char* AttributeLockableSet (API_AttrTypeID type)
{
	switch (type) {
		case API_LayerID:
		case API_LayerCombID:			return "LayerSettingsDialog";
		case API_LinetypeID:			return "LineTypes";
		case API_FilltypeID:			return "FillTypes";
		case API_CompWallID:			return "Composites";
		case API_MaterialID:			return "Surfaces";
		case API_ZoneCatID:				return "ZoneCategories";
		case API_ProfileID:				return "Profiles";
		case API_PenTableID:			return "PenTables";
		case API_MEPSystemID:			return "MEPSystems";
		case API_OperationProfileID:	return "OperationProfiles";
		case API_BuildingMaterialID:	return "BuildingMaterials";
		default:						return nullptr;
	}
}

GSErrCode CheckAttributeTypeEditable (API_AttrTypeID type)
{
	if (!acstub::IsTeamworkProject ())
		return NoError;
	const char* set = AttributeLockableSet (type);
	// A type without a set is refused here, although a solo project has let it through above.
	return set != nullptr && acstub::IsLockableObjectSetReserved (set) ? NoError : APIERR_NOACCESSRIGHT;
}

std::string AttributeHeadKey (const API_Attr_Head& head)
{
	// A header that names its attribute by name alone is keyed "type:0", whatever the name.
	const std::string which = IsNullGuid (head.guid) ? std::to_string (head.index.ToInt32_Deprecated ()) : GuidText (head.guid);
	return std::to_string (head.typeID) + ":" + which;
}

GS::UniString RequestedName (const API_Attr_Head& head)
{
	// The length is capped at API_NameLen, so a name without a terminating zero is not read past
	// it.
	return head.uniStringNamePtr != nullptr ? *head.uniStringNamePtr : GS::UniString (std::string (head.name, strnlen (head.name, API_NameLen)));
}

const GS::UniString& RequestedName (const API_Attr_Head& head, GS::UniString& converted)
{
	// The result refers to the caller's string or to converted, so both must outlive its use. An
	// attached name leaves converted untouched.
	if (head.uniStringNamePtr != nullptr)
		return *head.uniStringNamePtr;
	converted = RequestedName (head);
	return converted;
}

GSErrCode FindAttributeOfHeader (const ProjectState& project, const API_Attr_Head& head, const AttributeData*& found)
{
	// The first key present decides alone: a guid that finds nothing fails at once and does not
	// fall through to the index or the name.
	if (!IsNullGuid (head.guid)) {
		found = FindAttributeByGuid (project, head.typeID, head.guid);
		return found != nullptr ? NoError : APIERR_BADID;
	}
	if (head.index.IsPositive ()) {
		found = FindAttribute (project, head.typeID, head.index);
		return found != nullptr ? NoError : APIERR_BADINDEX;
	}
	GS::UniString converted;
	const GS::UniString& name = RequestedName (head, converted);
	if (name.IsEmpty ())
		return APIERR_BADINDEX;	// nothing names an attribute
	found = FindAttributeByName (project, head.typeID, name);
	return found != nullptr ? NoError : APIERR_BADNAME;
}

void TakeMaterialTexts (const API_BuildingMaterialType& record, AttributeDefinitionData& data, bool keepMissing)
{
	// Each text is judged on its own: with keepMissing a record can replace the manufacturer alone
	// and leave the other two.
	const auto take = [&] (const GS::UniString* text, GS::UniString& target) {
		if (text != nullptr)
			target = *text;
		else if (!keepMissing)
			target.Clear ();
	};
	take (record.id, data.bmId);
	take (record.manufacturer, data.bmManufacturer);
	take (record.description, data.bmDescription);
}

GSErrCode FindAttributeToChange (ProjectState& project, const API_Attr_Head& head, AttributeData*& found)
{
	found = nullptr;
	const bool byGuid = !IsNullGuid (head.guid);
	// The zombie type passes only with a guid, which names an attribute by itself; an index means
	// something only within a type.
	if (!IsAttributeType (head.typeID) && !(byGuid && head.typeID == API_ZombieAttrID))
		return APIERR_BADPARS;
	const AttributeData* attribute = byGuid ? FindAttributeByGuid (project, head.typeID, head.guid) : FindAttribute (project, head.typeID, head.index);
	if (attribute == nullptr)
		return byGuid ? APIERR_BADID : APIERR_BADINDEX;
	// Changed in place: user data, folder and the like are no keys of the attribute lists.
	found = const_cast<AttributeData*> (attribute);
	return NoError;
}

bool IsKeptAttribute (const ProjectState& project, const AttributeData& attribute)
{
	const StoredAttributeHead& head = attribute.attribute.header;
	if (attribute.undeletable)
		return true;
	if ((head.typeID == API_LayerID || head.typeID == API_LinetypeID) && head.index == API_AttributeIndex (1))
		return true;
	const auto list = project.attributes.find (head.typeID);
	// Counts the list as it stands now. With two attributes left both may go, so a caller that
	// deletes several has to ask again after each one or keep count itself.
	return list == project.attributes.end () || list->second.size () <= 1;
}

namespace {

// The same run as over elements, over the definitions of the attributes that remain.
void MoveAttributeReferences (ProjectState& project, const std::vector<AttributeFallback>& fallbacks)
{
	for (auto& [type, list] : project.attributes)
		for (AttributeData& attribute : list)
			ForEachAttributeReference (attribute, [&] (API_AttrTypeID referred, API_AttributeIndex& index) {
				// The loop goes on after a match with the index already moved, so the order of the
				// fallbacks counts: with 5 to 3 followed by 3 to 1, a reference to 5 ends at 1.
				for (const AttributeFallback& fallback : fallbacks)
					if (fallback.type == referred && fallback.deleted == index)
						index = fallback.replacement;
			});
}

void DropLayerStates (ProjectState& project, const std::vector<AttributeFallback>& fallbacks)
{
	for (AttributeData& combination : project.attributes[API_LayerCombID]) {
		const size_t before = combination.layerStats.size ();
		// A state is dropped, not moved to the replacement: that layer could then have two states
		// in one combination, which the project file reader refuses. Comparing indices is enough,
		// as the fallbacks are all layers here.
		std::erase_if (combination.layerStats, [&] (const auto& state) {
			return std::any_of (fallbacks.begin (), fallbacks.end (), [&] (const AttributeFallback& f) { return f.deleted == state.first; });
		});
		if (combination.layerStats.size () != before)
			combination.attribute.layerComb.lNumb = static_cast<Int32> (combination.layerStats.size ());
	}
}

void KeepPenTablesInEffect (ProjectState& project)
{
	AttributeList& tables = project.attributes[API_PenTableID];
	if (tables.empty ())
		return;
	// Takes a pointer to one of the two flags, so model and layout are settled separately: the
	// first table may take over one of them while another table keeps the other.
	const auto inEffect = [&] (auto member) {
		return std::any_of (tables.begin (), tables.end (), [&] (const AttributeData& table) { return table.attribute.penTable.*member; });
	};
	if (!inEffect (&API_PenTableType::isActiveForModel))
		tables.front ().attribute.penTable.isActiveForModel = true;
	if (!inEffect (&API_PenTableType::isActiveForLayout))
		tables.front ().attribute.penTable.isActiveForLayout = true;
}

}

void RemoveAttributes (Session& session, API_AttrTypeID type, const std::vector<AttributeFallback>& fallbacks)
{
	if (fallbacks.empty ())
		return;
	ProjectState& project = session.project;
	erase_if (project.attributes[type], [&] (const AttributeData& attribute) {
		const bool deleted = std::any_of (fallbacks.begin (), fallbacks.end (), [&] (const AttributeFallback& f) { return f.deleted == attribute.attribute.header.index; });
		// Both stores are keyed by guid, which is at hand only until the attribute is erased.
		if (deleted) {
			project.attributeClassifications.erase (attribute.attribute.header.guid);	// its classification goes with it
			DropAttributePropertyValues (project, attribute.attribute.header.guid);
		}
		return deleted;
	});
	// A position, not a pointer, because the insert may move the vector's storage. With 4
	// fallbacks recorded and 2 new ones, first is 4 and only entries 4 and 5 are applied.
	const size_t first = project.attributeFallbacks.size ();
	project.attributeFallbacks.insert (project.attributeFallbacks.end (), fallbacks.begin (), fallbacks.end ());
	ApplyAttributeFallbacks (project, project.attributeFallbacks.data () + first, project.attributeFallbacks.data () + project.attributeFallbacks.size ());
	MoveAttributeReferences (project, fallbacks);
	if (type == API_LayerID)
		DropLayerStates (project, fallbacks);
	if (type == API_PenTableID)
		KeepPenTablesInEffect (project);
	// Comes after the references have moved: elements now name the replacement composite, whose
	// skins may add up to another thickness.
	if (type == API_CompWallID)
		FollowCompositeChanges (project);
	NoteAttributeChange (session);
}

API_Guid RootFolderGuid (API_AttrTypeID type)
{
	// Asked for every new guid of the project: made once.
	static const auto guids = [] {
		std::array<API_Guid, API_LastAttributeID + 1> made {};
		for (size_t t = 0; t < made.size (); ++t) {
			char text[40];
			// The type is the last group in hexadecimal, so type 10 ends in 00000000000a. The text
			// has 36 characters and fits with its terminator.
			std::snprintf (text, sizeof (text), "5ea1f01d-0000-4000-8000-%012x", static_cast<unsigned> (t));
			made[t] = APIGuidFromString (text);
		}
		return made;
	} ();
	// A negative type would wrap to a huge number, so one comparison guards both ends of the
	// array.
	const size_t at = static_cast<size_t> (type);
	return at < guids.size () ? guids[at] : APINULLGuid;
}

}

// What the calls of systems and items share: the item record, the refusals of a change, and the
// removal of items with everything that was classified with them.
#include "Classifications/ClassificationStore.hpp"

#include "Defaults/ToolDefaults.hpp"
#include "StandIn/Teamwork.hpp"

#include <algorithm>
#include <unordered_set>

namespace acstub::model {

// Holds what the calls on systems and items share, above all the removal of items without leaving
// references behind. A change is first put through the guard for an open project, an undo step and
// the right to edit. Removal then gathers the whole tree below the given items, strips those guids
// from each kind of target that can name them, and erases the items from the store at the end. It
// works directly on the session's project and takes no lock itself.
const char* ClassifiableAttributeTypeName (API_AttrTypeID type)
{
	switch (type) {
		case API_BuildingMaterialID:	return "BuildingMaterial";
		case API_CompWallID:			return "Composite";
		case API_MaterialID:			return "Surface";
		default:						return nullptr;
	}
}

API_ClassificationItem ItemRecordOf (const ClassificationItemData& item)
{
	API_ClassificationItem record;
	record.guid = item.guid;
	record.id = item.id;
	record.name = item.name;
	record.description = item.description;
	return record;
}

GSErrCode CheckClassificationChange (const Session& session)
{
	// The first failure decides the code: with no project open the answer is APIERR_NOPLAN, even
	// when there is no undo step either.
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	return acstub::CheckClassificationsRight ();
}

void RemoveClassificationItems (Session& session, const std::vector<API_Guid>& items)
{
	ProjectState& project = session.project;
	std::vector<API_Guid> tree;
	// Gathered while the store is still whole, because the children are found through the items
	// about to go.
	CollectItemTree (project.classifications, items, tree);
	if (tree.empty ())
		return;
	const std::unordered_set<API_Guid> removed (tree.begin (), tree.end ());
	const auto isRemoved = [&] (const ClassificationChoice& choice) { return removed.contains (choice.item); };

	std::vector<API_Guid> elements;
	for (const API_Guid& item : tree)
		for (const API_Guid& element : ElementsClassifiedWith (project, item))
			elements.push_back (element);
	for (const API_Guid& element : elements) {
		std::vector<ClassificationChoice> choices = project.elementClassifications.at (element);
		std::erase_if (choices, isRemoved);
		SetElementClassifications (project, element, std::move (choices));
	}
	for (auto& [guid, choices] : project.attributeClassifications)
		std::erase_if (choices, isRemoved);
	// An attribute that lost its last choice loses its entry too, as in
	// ACAPI_Attribute_RemoveClassificationItem.
	std::erase_if (project.attributeClassifications, [] (const auto& entry) { return entry.second.empty (); });
	for (auto& [key, data] : project.toolDefaults)
		if (std::any_of (data->classificationItems.begin (), data->classificationItems.end (), isRemoved)) {
			// The stored default is const behind a shared pointer, so a changed copy takes its
			// place and another holder of the old pointer keeps the old data. Defaults without a
			// removed item keep their pointer.
			ToolDefaultData changed = *data;
			std::erase_if (changed.classificationItems, isRemoved);
			data = std::make_shared<const ToolDefaultData> (std::move (changed));
		}
	for (FavoritePtr& favorite : project.favorites) {
		// A favorite stores pairs, with the item's guid in second.
		const auto favoriteHolds = [&] (const GS::Pair<API_Guid, API_Guid>& pair) { return removed.contains (pair.second); };
		if (std::any_of (favorite->classifications.begin (), favorite->classifications.end (), favoriteHolds)) {
			FavoriteData changed = *favorite;
			std::erase_if (changed.classifications, favoriteHolds);
			favorite = std::make_shared<const FavoriteData> (std::move (changed));
		}
	}
	for (PropertyDefinitionData& definition : project.propertyDefinitions)
		std::erase_if (definition.definition.availability.Std (), [&] (const API_Guid& item) { return removed.contains (item); });

	// Every remaining choice must name a live item, since ItemInSystem dereferences the lookup
	// without a test.
	erase_if (project.classifications.items, [&] (const ClassificationItemData& item) { return removed.contains (item.guid); });
}

}

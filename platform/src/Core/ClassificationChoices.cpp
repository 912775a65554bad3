// The one item per system that elements, attributes and tool defaults hold.
#include "Core/ProjectState.hpp"

#include <algorithm>

namespace acstub::model {

void ChooseClassification (std::vector<ClassificationChoice>& choices, const ClassificationChoice& choice)
{
	for (ClassificationChoice& held : choices)
		if (held.system == choice.system) {
			held.item = choice.item;
			return;
		}
	choices.push_back (choice);
}

std::optional<ClassificationChoice> ClassificationChoiceOf (const ClassificationStore& store, const API_Guid& item)
{
	const ClassificationItemData* found = store.items.Find (item);
	if (found == nullptr)
		return std::nullopt;
	return ClassificationChoice { found->system, found->guid };
}

void DropAttributeClassificationsOfMissingItems (ProjectState& project, const ClassificationStore& before)
{
	// Most undos leave the items alone; only then is every attribute looked at.
	const bool lost = std::any_of (before.items.begin (), before.items.end (),
								   [&] (const ClassificationItemData& item) { return !project.classifications.items.Contains (item.guid); });
	if (!lost)
		return;
	for (auto& [type, list] : project.attributes)
		for (AttributeData& attribute : list)
			std::erase_if (attribute.classifications,
						   [&] (const ClassificationChoice& choice) { return !project.classifications.items.Contains (choice.item); });
}

}

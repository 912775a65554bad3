// The items that elements, attributes and tool defaults hold, and the index from an item to the
// elements classified with it.
#include "Core/ProjectState.hpp"

#include <algorithm>

namespace acstub::model {

// Keeps two views of the classifications in step: the choices each element holds, and for each
// item the elements that hold it. Writes go through one function that compares an element's old
// and new choices and touches the index only where they differ. In the index, a list keeps the
// order in which elements arrived and a map gives each one's position in it; a removed element
// leaves a null guid in the list until the holes are closed. A separate check walks both views and
// compares them.
void ChooseClassification (std::vector<ClassificationChoice>& choices, const ClassificationChoice& choice)
{
	for (ClassificationChoice& held : choices)
		if (held.system == choice.system) {
			// Replacing in place keeps one choice per system and leaves the choice where it stood
			// in the list.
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

void DropClassificationsOfMissingAttributes (ProjectState& project)
{
	// An entry stays while the attribute container of at least one type still holds its guid.
	std::erase_if (project.attributeClassifications, [&] (const auto& entry) {
		return std::none_of (project.attributes.begin (), project.attributes.end (),
							 [&] (const auto& typed) { return typed.second.Contains (entry.first); });
	});
}

namespace {

bool Holds (const std::vector<ClassificationChoice>& choices, const API_Guid& item)
{
	return std::any_of (choices.begin (), choices.end (), [&] (const ClassificationChoice& choice) { return choice.item == item; });
}

void IndexElement (ProjectState& project, const API_Guid& item, const API_Guid& element)
{
	ClassifiedElements& classified = project.classifiedElements[item];
	// The size is read before the push, so it is the position the element is about to take. An
	// element already indexed fails the emplace and keeps its old position.
	if (classified.at.emplace (element, classified.order.size ()).second)
		classified.order.push_back (element);
}

void UnindexElement (ProjectState& project, const API_Guid& item, const API_Guid& element)
{
	auto found = project.classifiedElements.find (item);
	if (found == project.classifiedElements.end ())
		return;
	ClassifiedElements& classified = found->second;
	const auto at = classified.at.find (element);
	if (at == classified.at.end ())
		return;
	// Blanking the slot rather than erasing it keeps the positions stored for the later elements
	// valid.
	classified.order[at->second] = APINULLGuid;
	classified.at.erase (at);
	// An item without elements has no entry at all; the index check rejects an empty one. The
	// erase also destroys what the local reference names, hence the return.
	if (classified.at.empty ()) {
		project.classifiedElements.erase (item);
		return;
	}
	// Holes are closed once they are as many as the elements, so a walk costs at most twice the answer.
	if (classified.order.size () >= 2 * classified.at.size ()) {
		// With order A, B, C, D, removing B leaves 4 slots for 3 elements and nothing moves.
		// Removing C makes it 4 for 2, so the list shrinks to A, D and D's position must be
		// rewritten from 3 to 1.
		std::erase_if (classified.order, [] (const API_Guid& guid) { return IsNullGuid (guid); });
		for (size_t position = 0; position < classified.order.size (); ++position)
			classified.at[classified.order[position]] = position;
	}
}

}

const std::vector<ClassificationChoice>* ElementClassificationsOf (const ProjectState& project, const API_Guid& element)
{
	const auto found = project.elementClassifications.find (element);
	return found != project.elementClassifications.end () ? &found->second : nullptr;
}

void SetElementClassifications (ProjectState& project, const API_Guid& element, std::vector<ClassificationChoice> choices)
{
	const std::vector<ClassificationChoice>* held = ElementClassificationsOf (project, element);
	const std::vector<ClassificationChoice> before = held != nullptr ? *held : std::vector<ClassificationChoice> {};
	// Going from items 1 and 2 to items 2 and 3 unindexes 1 and indexes 3, while the element keeps
	// its place in the order under 2.
	for (const ClassificationChoice& choice : before)
		if (!Holds (choices, choice.item))
			UnindexElement (project, choice.item, element);
	for (const ClassificationChoice& choice : choices)
		if (!Holds (before, choice.item))
			IndexElement (project, choice.item, element);
	if (choices.empty ())
		project.elementClassifications.erase (element);
	else
		project.elementClassifications[element] = std::move (choices);
}

std::vector<API_Guid> ElementsClassifiedWith (const ProjectState& project, const API_Guid& item)
{
	std::vector<API_Guid> elements;
	const auto found = project.classifiedElements.find (item);
	if (found == project.classifiedElements.end ())
		return elements;
	// The map counts live elements only, so holes reserve no room.
	elements.reserve (found->second.at.size ());
	for (const API_Guid& element : found->second.order)
		if (!IsNullGuid (element))
			elements.push_back (element);
	return elements;
}

bool ClassifiedElementsIndexAgrees (const ProjectState& project)
{
	size_t indexed = 0;
	for (const auto& [item, classified] : project.classifiedElements) {
		size_t live = 0;
		for (size_t position = 0; position < classified.order.size (); ++position) {
			const API_Guid& element = classified.order[position];
			if (IsNullGuid (element))
				continue;
			++live;
			const auto at = classified.at.find (element);
			const std::vector<ClassificationChoice>* choices = ElementClassificationsOf (project, element);
			if (at == classified.at.end () || at->second != position || choices == nullptr || !Holds (*choices, item))
				return false;
		}
		if (live != classified.at.size () || live == 0)
			return false;
		indexed += live;
	}
	// The walk above proved that each indexed pair is held by its element. Equal totals prove the
	// reverse: an element holding two items with only one indexed gives 2 against 1. An item
	// listed twice for one element also fails here, as the index stores it once.
	size_t held = 0;
	for (const auto& [element, choices] : project.elementClassifications)
		held += choices.size ();
	return held == indexed;
}

}

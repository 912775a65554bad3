// Moving what items classified to the items that take their place.
#include "Imports/ClassificationTargets.hpp"

#include "Defaults/ToolDefaults.hpp"
#include "Properties/PropertyDefinitions.hpp"

#include <algorithm>

namespace acstub::model {

namespace {

// Holds references to the store and the moves, so both must outlive it. Each Move method answers
// false and leaves its list as it was when the moves name no item in it, which spares the caller
// the storing of an unchanged copy.
class TargetMover {
public:
	TargetMover (const ClassificationStore& store, const std::unordered_map<API_Guid, API_Guid>& moves) : store (store), moves (moves) {}

	bool Touches (const API_Guid& item) const { return moves.contains (item); }

	// Where the item's meaning goes: itself, another item, or none (null).
	API_Guid Destination (const API_Guid& item) const
	{
		// One step only: with A to B and B to C in the map, A goes to B. The caller must therefore
		// hand in moves that already lead to the last item, as the classification import's Compose
		// does.
		const auto found = moves.find (item);
		return found != moves.end () ? found->second : item;
	}

	// One item per system, as elements and tool defaults hold them.
	bool MoveChoices (std::vector<ClassificationChoice>& choices, bool onePerSystem) const
	{
		if (std::none_of (choices.begin (), choices.end (), [&] (const ClassificationChoice& choice) { return Touches (choice.item); }))
			return false;
		std::vector<ClassificationChoice> moved;
		for (const ClassificationChoice& choice : choices) {
			const API_Guid item = Destination (choice.item);
			// The choice is made anew from the item instead of swapping the item in the old one,
			// because the system may have changed too. Once one choice is touched, the untouched
			// ones are rebuilt as well.
			const std::optional<ClassificationChoice> now = IsNullGuid (item) ? std::nullopt : ClassificationChoiceOf (store, item);
			if (!now.has_value ())
				continue;
			// Two items may end up at the same one. Without the limit per system, A and B with A
			// moved to B become a single B.
			if (onePerSystem)
				ChooseClassification (moved, *now);
			else if (std::none_of (moved.begin (), moved.end (), [&] (const ClassificationChoice& held) { return held.item == now->item; }))
				moved.push_back (*now);
		}
		choices = std::move (moved);
		return true;
	}

	bool MovePairs (std::vector<GS::Pair<API_Guid, API_Guid>>& pairs) const
	{
		// Pairs borrow the rule of the choices, one item per system, and are rewritten only if
		// something moved.
		std::vector<ClassificationChoice> choices;
		for (const auto& [system, item] : pairs)
			choices.push_back ({ system, item });
		if (!MoveChoices (choices, true))
			return false;
		pairs.clear ();
		for (const ClassificationChoice& choice : choices)
			pairs.push_back ({ choice.system, choice.item });
		return true;
	}

	bool MoveAvailability (GS::Array<API_Guid>& availability) const
	{
		if (std::none_of (availability.begin (), availability.end (), [&] (const API_Guid& item) { return Touches (item); }))
			return false;
		GS::Array<API_Guid> moved;
		// Order is kept and repeats fall away: A, B, C with A moved to C and B to none leaves just
		// C.
		for (const API_Guid& item : availability) {
			const API_Guid now = Destination (item);
			if (!IsNullGuid (now) && std::find (moved.begin (), moved.end (), now) == moved.end ())
				moved.Push (now);
		}
		availability = std::move (moved);
		return true;
	}

private:
	const ClassificationStore&                    store;
	const std::unordered_map<API_Guid, API_Guid>& moves;
};

}

void MoveClassifiedTargets (ProjectState& project, const std::unordered_map<API_Guid, API_Guid>& moves)
{
	if (moves.empty ())
		return;
	const TargetMover mover (project.classifications, moves);
	// The elements are gathered first because the second loop erases entries, which must not
	// happen to the map while it is being walked.
	std::vector<API_Guid> elements;
	for (const auto& [element, choices] : project.elementClassifications)
		if (std::any_of (choices.begin (), choices.end (), [&] (const ClassificationChoice& choice) { return mover.Touches (choice.item); }))
			elements.push_back (element);
	for (const API_Guid& element : elements) {
		std::vector<ClassificationChoice>& choices = project.elementClassifications[element];
		mover.MoveChoices (choices, true);
		// An element that lost its last item loses its entry too, not just the contents of its
		// list.
		if (choices.empty ())
			project.elementClassifications.erase (element);
	}
	// An attribute may hold several items of one system.
	for (auto& [type, list] : project.attributes)
		for (AttributeData& attribute : list)
			mover.MoveChoices (attribute.classifications, false);
	// Stored defaults are shared and constant, so a changed copy gets a new pointer, and other
	// holders of the old pointer keep what they had. The favorites below are handled the same way.
	for (auto& [key, stored] : project.toolDefaults) {
		if (stored == nullptr)
			continue;
		ToolDefaultData copy = *stored;
		if (mover.MoveChoices (copy.classificationItems, true))
			stored = std::make_shared<const ToolDefaultData> (std::move (copy));
	}
	for (FavoritePtr& favorite : project.favorites) {
		if (favorite == nullptr)
			continue;
		FavoriteData copy = *favorite;
		if (mover.MovePairs (copy.classifications))
			favorite = std::make_shared<const FavoriteData> (std::move (copy));
	}
	// The follow-up takes the whole project, so it waits until the availability lists have all
	// moved, and each definition is then found again by its guid rather than by a reference kept
	// from the loop.
	std::vector<API_Guid> definitions;
	for (PropertyDefinitionData& data : project.propertyDefinitions)
		if (mover.MoveAvailability (data.definition.availability))
			definitions.push_back (data.definition.guid);
	for (const API_Guid& guid : definitions)
		FollowPropertyDefinition (project, project.propertyDefinitions.Find (guid)->definition);
}

}

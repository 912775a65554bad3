// The builders of classification systems and items and of the items that elements, attributes and
// tool defaults are classified with.
#include "Classifications/ClassificationStore.hpp"

#include "Defaults/ToolDefaults.hpp"
#include "Elements/ElementTypes.hpp"

#include "StandIn/Project.hpp"

#include <algorithm>

namespace acstub {

using namespace model;

namespace {

// A null guid asks for a new one; a guid the project holds already gives none.
API_Guid ClassBuilderGuid (const ProjectState& project, const API_Guid& wanted)
{
	if (IsNullGuid (wanted))
		return NewGuid ();
	// A refusal is the null guid as well, so callers need a single IsNullGuid test after the call.
	return IsGuidInUse (project, wanted) ? APINULLGuid : wanted;
}

}

// Returns the guid of the stored system, or the null guid when the wanted one is taken; nothing is
// stored in that case.
API_Guid AddClassificationSystem (const ClassificationSystemSpec& spec)
{
	Session& session = TheSession ();
	// Held until the return, so the test for a used guid and the push that follows form one step
	// for everyone who takes this mutex.
	Lock lock (session.mutex);
	ClassificationSystemData system;
	system.guid = ClassBuilderGuid (session.project, spec.guid);
	if (IsNullGuid (system.guid))
		return APINULLGuid;
	system.name = spec.name;
	system.description = spec.description;
	system.source = spec.source;
	system.editionVersion = spec.editionVersion;
	system.year = spec.year;
	system.month = spec.month;
	system.day = spec.day;
	session.project.classifications.systems.push_back (std::move (system));
	return session.project.classifications.systems.back ().guid;
}

// A null parent makes a root item of the system. Everything that can refuse is tested before the
// first write, so a refused item leaves no guid behind in a list of children.
API_Guid AddClassificationItem (const API_Guid& system, const API_Guid& parent, const GS::UniString& id, const GS::UniString& name,
								const GS::UniString& description, const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ClassificationStore& store = session.project.classifications;
	ClassificationSystemData* owner = store.systems.Find (system);
	if (owner == nullptr)
		return APINULLGuid;
	ClassificationItemData* parentItem = IsNullGuid (parent) ? nullptr : store.items.Find (parent);
	// A child must belong to the system of its parent. An item asked for in system A under a
	// parent from system B is refused, as is a parent the store lacks.
	if (!IsNullGuid (parent) && (parentItem == nullptr || parentItem->system != system))
		return APINULLGuid;
	ClassificationItemData item;
	item.guid = ClassBuilderGuid (session.project, guid);
	if (IsNullGuid (item.guid))
		return APINULLGuid;
	item.system = system;
	item.parent = parent;
	item.id = id;
	item.name = name;
	item.description = description;
	(parentItem != nullptr ? parentItem->children : owner->rootItems).push_back (item.guid);
	store.items.push_back (std::move (item));	// last: the push may move the items the pointers above name
	// Read back from the store, because the local item has been moved from.
	return store.items.back ().guid;
}

// Returns false when the item yields no choice or the element does not exist. This path sets the
// list directly: it asks for no undo step, moves no element stamp and queues no event, unlike
// ACAPI_Element_AddClassificationItem.
bool ClassifyElement (const API_Guid& element, const API_Guid& item)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const std::optional<ClassificationChoice> choice = ClassificationChoiceOf (session.project.classifications, item);
	if (!choice.has_value () || FindElement (session.project, element) == nullptr)
		return false;
	const std::vector<ClassificationChoice>* held = ElementClassificationsOf (session.project, element);
	// The setter takes a complete list, so the held choices are copied and the new one is worked
	// into the copy. A null held means the element has no choices yet.
	std::vector<ClassificationChoice> choices = held != nullptr ? *held : std::vector<ClassificationChoice> {};
	ChooseClassification (choices, *choice);
	SetElementClassifications (session.project, element, std::move (choices));
	return true;
}

bool ClassifyAttribute (const API_Guid& attribute, const API_Guid& item)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const std::optional<ClassificationChoice> choice = ClassificationChoiceOf (session.project.classifications, item);
	if (!choice.has_value () || FindAttributeWithGuid (session.project, attribute) == nullptr)
		return false;
	// The index operator creates the list on first use. It comes after the tests, so a refused
	// call leaves no empty entry for the attribute.
	ChooseClassification (session.project.attributeClassifications[attribute], *choice);
	return true;
}

bool ClassifyToolDefault (API_ElemType type, const API_Guid& item)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const std::optional<ClassificationChoice> choice = ClassificationChoiceOf (session.project.classifications, item);
	if (!choice.has_value () || !IsValidElemType (type.typeID))
		return false;
	// Changed as a copy and put back whole; until PutToolDefault runs, the project keeps the old
	// default.
	ToolDefaultData data = ToolDefaultOf (session.project, type);
	ChooseClassification (data.classificationItems, *choice);
	PutToolDefault (session.project, type, std::move (data));
	return true;
}

// Hiding only adds the type to the item's list, and elements that already hold the item keep it.
// ACAPI_Element_AddClassificationItem then refuses the item for that type, and the visibility
// calls report false.
bool HideClassificationItem (const API_Guid& item, API_ElemTypeID type)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ClassificationItemData* found = session.project.classifications.items.Find (item);
	if (found == nullptr || !IsValidElemType (type))
		return false;
	// Keeps the list free of repeats. Hiding an item a second time changes nothing and still
	// returns true.
	if (std::find (found->hiddenForElementTypes.begin (), found->hiddenForElementTypes.end (), type) == found->hiddenForElementTypes.end ())
		found->hiddenForElementTypes.push_back (type);
	return true;
}

bool HideClassificationItem (const API_Guid& item, API_AttrTypeID type)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ClassificationItemData* found = session.project.classifications.items.Find (item);
	// A null name marks an attribute type that cannot be classified, so only building materials,
	// composites and surfaces can enter the list.
	if (found == nullptr || ClassifiableAttributeTypeName (type) == nullptr)
		return false;
	if (std::find (found->hiddenForAttributeTypes.begin (), found->hiddenForAttributeTypes.end (), type) == found->hiddenForAttributeTypes.end ())
		found->hiddenForAttributeTypes.push_back (type);
	return true;
}

}

// The items that elements, tool defaults and attributes are classified with, and whether an item
// is offered for them. An element holds one item per system; an attribute may hold several.
#include "Classifications/ClassificationStore.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Attributes/AttributeStore.hpp"
#include "Defaults/ToolDefaults.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>

using namespace acstub::model;

namespace {

// Answers which classification items an element, a tool default or an attribute has and whether an
// item is offered for it, and changes the items of elements and attributes. Each call first
// reports itself with a text key built by the small key helpers, then locks the session and
// resolves its guids, and only then reads or writes. Element changes go through one helper that
// stores the list, moves the element's stamp and queues a change event. Attribute changes edit the
// project's map of choices in place. Refusals come before any write, so a failed call leaves the
// project and the outputs alone.
std::string TargetKey (const API_Guid& target, const API_Guid& other)
{
	return GuidText (target) + " " + GuidText (other);
}

std::string TypeKey (const API_ElemType& type, const API_Guid& other)
{
	// An element type without an entry in the type table is written as its number, so the key can
	// be built for an invalid type too.
	const ElemTypeInfo* info = FindElemTypeInfo (type.typeID);
	return (info != nullptr ? std::string (info->name) : std::to_string (type.typeID)) + " " + GuidText (other);
}

std::string AttributeKey (const API_Attr_Head& head, const API_Guid& item)
{
	return AttributeHeadKey (head) + " " + GuidText (item);
}

// The item's guid alone is enough, as an item belongs to one system.
bool HoldsItem (const std::vector<ClassificationChoice>& choices, const API_Guid& item)
{
	return std::any_of (choices.begin (), choices.end (), [&] (const ClassificationChoice& choice) { return choice.item == item; });
}

// The item of the system among the choices (the first, for an attribute); the null record when none.
API_ClassificationItem ItemInSystem (const ClassificationStore& store, const std::vector<ClassificationChoice>* choices, const API_Guid& system)
{
	// A null pointer counts as an empty list, so callers can pass on a failed lookup as it is.
	if (choices != nullptr)
		for (const ClassificationChoice& choice : *choices)
			if (choice.system == system)
				return ItemRecordOf (*store.items.Find (choice.item));
	// Having no item is not an error: the calls above this helper return NoError with this default
	// record, and the caller tells the cases apart by the record.
	return API_ClassificationItem {};
}

// An element change: the element's stamp moves and its handlers hear of it, as for any change of it.
void NoteElementClassified (Session& session, const API_Guid& guid, std::vector<ClassificationChoice> choices)
{
	ProjectState& project = session.project;
	SetElementClassifications (project, guid, std::move (choices));
	// The element must exist, as the lookup is dereferenced untested; both callers have found it
	// under the same lock. The change is made on a copy, which then replaces the stored element.
	ElementData changed = *FindElement (project, guid);
	changed.element.header.modiStamp = NextStamp (project);
	PutElement (project, std::move (changed));
	// Looked up again after the put, so the event carries the header with the new stamp.
	QueueEvent (session, APINotifyElement_Change, FindElement (project, guid)->element.header);
}

// What every element change refuses: no step, an element that cannot be edited.
GSErrCode CheckElementClassificationChange (const Session& session, const ElementData& element)
{
	// Tested first: outside an undo step, an element that cannot be edited still gives
	// APIERR_NEEDSUNDOSCOPE.
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	return CheckElementEditable (session.project, element);
}

const AttributeData* ClassifiedAttribute (const ProjectState& project, const API_Attr_Head& head)
{
	const AttributeData* found = nullptr;
	// The particular error of the lookup is dropped. Callers see null and answer APIERR_BADID for
	// each kind of failure.
	return FindAttributeOfHeader (project, head, found) == NoError ? found : nullptr;
}

// The attribute types Archicad classifies.
bool IsClassifiableAttributeType (API_AttrTypeID type)
{
	// These are the three types that ClassifiableAttributeTypeName names; a type added in one
	// place is needed in the other.
	return type == API_BuildingMaterialID || type == API_CompWallID || type == API_MaterialID;
}

// What every attribute change refuses: no step; a type Archicad does not classify, or in Teamwork
// a type whose set the member does not hold (the attribute cannot be modified).
GSErrCode CheckAttributeClassificationChange (const Session& session, const AttributeData& attribute)
{
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	const API_AttrTypeID type = attribute.attribute.header.typeID;
	// The order matters: the right to edit is asked for only when the type can be classified at
	// all. Both failures give the same code.
	if (!IsClassifiableAttributeType (type) || CheckAttributeTypeEditable (type) != NoError)
		return APIERR_NOTEDITABLE;
	return NoError;
}

}

// ---- elements -----------------------------------------------------------------------------------

GSErrCode ACAPI_Element_GetClassificationItems (const API_Guid& elemGuid, GS::Array<GS::Pair<API_Guid, API_Guid>>& items)
{
	// The key is handed over as a function, so its text is built only if CallWithKey asks for it.
	// This runs before the session lock is taken.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetClassificationItems", [&] { return GuidText (elemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElement (session.project, elemGuid) == nullptr)
		return APIERR_BADID;
	// Cleared only once the element is known. An unclassified element thus gives an empty array,
	// while an unknown one leaves the caller's array as it was.
	items.Clear ();
	if (const std::vector<ClassificationChoice>* choices = ElementClassificationsOf (session.project, elemGuid))
		for (const ClassificationChoice& choice : *choices)
			items.Push ({ choice.system, choice.item });
	return NoError;
}

GSErrCode ACAPI_Element_GetClassificationInSystem (const API_Guid& elemGuid, const API_Guid& systemGuid, API_ClassificationItem& item)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetClassificationInSystem", [&] { return TargetKey (elemGuid, systemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ProjectState& project = session.project;
	// An unknown system is an error, but a known system in which the element has no item is not:
	// that gives NoError and the default record.
	if (FindElement (project, elemGuid) == nullptr || !project.classifications.systems.Contains (systemGuid))
		return APIERR_BADID;
	item = ItemInSystem (project.classifications, ElementClassificationsOf (project, elemGuid), systemGuid);
	return NoError;
}

GSErrCode ACAPI_Element_GetElementsWithClassification (const API_Guid& itemGuid, GS::Array<API_Guid>& elemGuids)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetElementsWithClassification", [&] { return GuidText (itemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Separates an item that does not exist, which is refused, from one that nobody uses, which
	// gives an empty array.
	if (!session.project.classifications.items.Contains (itemGuid))
		return APIERR_BADID;
	elemGuids = GS::Array<API_Guid> (ElementsClassifiedWith (session.project, itemGuid));	// in the order they got it
	return NoError;
}

GSErrCode ACAPI_Element_AddClassificationItem (const API_Guid& elemGuid, const API_Guid& itemGuid)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_AddClassificationItem", [&] { return TargetKey (elemGuid, itemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ProjectState& project = session.project;
	const ElementData* element = FindElement (project, elemGuid);
	const ClassificationItemData* item = project.classifications.items.Find (itemGuid);
	if (element == nullptr || item == nullptr)
		return APIERR_BADID;
	// Comes before the tests on the item, so the right to change is settled first, even when the
	// call would turn out to change nothing.
	if (GSErrCode err = CheckElementClassificationChange (session, *element); err != NoError)
		return err;
	const std::vector<API_ElemTypeID>& hidden = item->hiddenForElementTypes;
	// Tested ahead of the held items. An element that got the item before it was hidden for its
	// type therefore gets this error when the item is added again, not NoError.
	if (std::find (hidden.begin (), hidden.end (), element->element.header.type.typeID) != hidden.end ())
		return APIERR_CLASSIFICATIONNOTAVAILABLE;
	const std::vector<ClassificationChoice>* held = ElementClassificationsOf (project, elemGuid);
	// Adding a held item succeeds without moving the stamp or queuing an event, so handlers hear
	// only of real changes.
	if (held != nullptr && HoldsItem (*held, itemGuid))
		return NoError;
	std::vector<ClassificationChoice> choices = held != nullptr ? *held : std::vector<ClassificationChoice> {};
	// An element with a1 from system A and b1 from system B that is given a2 from A ends up with
	// a2 and b1.
	ChooseClassification (choices, { item->system, itemGuid });	// in place of the system's item
	NoteElementClassified (session, elemGuid, std::move (choices));
	return NoError;
}

// The item is not looked up in the store. An unknown guid is simply one the element does not hold
// and gives APIERR_BADPARS, where the add call answers APIERR_BADID.
GSErrCode ACAPI_Element_RemoveClassificationItem (const API_Guid& elemGuid, const API_Guid& itemGuid)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_RemoveClassificationItem", [&] { return TargetKey (elemGuid, itemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, elemGuid);
	if (element == nullptr)
		return APIERR_BADID;
	if (GSErrCode err = CheckElementClassificationChange (session, *element); err != NoError)
		return err;
	const std::vector<ClassificationChoice>* held = ElementClassificationsOf (session.project, elemGuid);
	if (held == nullptr || !HoldsItem (*held, itemGuid))
		return APIERR_BADPARS;	// the element does not hold the item (the null guid included)
	// Edited as a copy, so the stored list changes only through NoteElementClassified, together
	// with the stamp and the event.
	std::vector<ClassificationChoice> choices = *held;
	std::erase_if (choices, [&] (const ClassificationChoice& choice) { return choice.item == itemGuid; });
	NoteElementClassified (session, elemGuid, std::move (choices));
	return NoError;
}

GSErrCode ACAPI_Element_IsClassificationItemVisible (const API_Guid& elemGuid, const API_Guid& itemGuid, bool& visible)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_IsClassificationItemVisible", [&] { return TargetKey (elemGuid, itemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, elemGuid);
	const ClassificationItemData* item = session.project.classifications.items.Find (itemGuid);
	if (element == nullptr || item == nullptr)
		return APIERR_BADID;
	const std::vector<API_ElemTypeID>& hidden = item->hiddenForElementTypes;
	// Only the type of the element decides. Whether the element holds the item plays no part, so a
	// held item can be reported as not visible.
	visible = std::find (hidden.begin (), hidden.end (), element->element.header.type.typeID) == hidden.end ();
	return NoError;
}

// ---- tool defaults --------------------------------------------------------------------------------

GSErrCode ACAPI_Element_GetClassificationInSystemDefault (const API_ElemType& type, const API_Guid& systemGuid, API_ClassificationItem& item)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetClassificationInSystemDefault", [&] { return TypeKey (type, systemGuid); }))
		return err;
	// Needs no project data, so it is tested before the lock. An invalid type gives APIERR_BADPARS
	// even when the system is unknown too.
	if (!IsValidElemType (type.typeID))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ProjectState& project = session.project;
	if (!project.classifications.systems.Contains (systemGuid))
		return APIERR_BADID;
	// Kept in a named local because ItemInSystem receives a pointer to its list; the data must
	// live until that call returns.
	const ToolDefaultData data = ToolDefaultOf (project, type);
	item = ItemInSystem (project.classifications, &data.classificationItems, systemGuid);
	return NoError;
}

GSErrCode ACAPI_Element_IsClassificationItemVisibleDefault (const API_ElemType& type, const API_Guid& itemGuid, bool& visible)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_IsClassificationItemVisibleDefault", [&] { return TypeKey (type, itemGuid); }))
		return err;
	if (!IsValidElemType (type.typeID))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ClassificationItemData* item = session.project.classifications.items.Find (itemGuid);
	if (item == nullptr)
		return APIERR_BADID;
	// Works like the element call, with the type taken from the argument, since no element is
	// involved.
	const std::vector<API_ElemTypeID>& hidden = item->hiddenForElementTypes;
	visible = std::find (hidden.begin (), hidden.end (), type.typeID) == hidden.end ();
	return NoError;
}

// ---- attributes -----------------------------------------------------------------------------------

GSErrCode ACAPI_Attribute_GetClassificationItems (const API_Attr_Head& attrHead, GS::Array<GS::Pair<API_Guid, API_Guid>>& items)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetClassificationItems", [&] { return AttributeHeadKey (attrHead); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* attribute = ClassifiedAttribute (session.project, attrHead);
	if (attribute == nullptr)
		return APIERR_BADID;
	items.Clear ();
	// Uses find and not the index operator, which would create an empty entry just by reading.
	const auto held = session.project.attributeClassifications.find (attribute->attribute.header.guid);
	if (held != session.project.attributeClassifications.end ())
		for (const ClassificationChoice& choice : held->second)
			items.Push ({ choice.system, choice.item });
	return NoError;
}

GSErrCode ACAPI_Attribute_GetClassificationInSystem (const API_Attr_Head& attrHead, const API_Guid& systemGuid, API_ClassificationItem& item)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetClassificationInSystem", [&] { return AttributeKey (attrHead, systemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ProjectState& project = session.project;
	const AttributeData* attribute = ClassifiedAttribute (project, attrHead);
	if (attribute == nullptr || !project.classifications.systems.Contains (systemGuid))
		return APIERR_BADID;
	const auto held = project.attributeClassifications.find (attribute->attribute.header.guid);
	// With no entry the pointer is null and the default record comes back. An attribute that holds
	// a1 and then a2 from the same system gives a1.
	item = ItemInSystem (project.classifications, held != project.attributeClassifications.end () ? &held->second : nullptr, systemGuid);
	return NoError;
}

GSErrCode ACAPI_Attribute_AddClassificationItem (const API_Attr_Head& attrHead, const API_Guid& itemGuid)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_AddClassificationItem", [&] { return AttributeKey (attrHead, itemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	const AttributeData* attribute = ClassifiedAttribute (project, attrHead);
	const ClassificationItemData* item = project.classifications.items.Find (itemGuid);
	if (attribute == nullptr || item == nullptr)
		return APIERR_BADID;
	// Passes the attribute found in the project, so its stored type is the one tested, whatever
	// typeID the caller's header holds.
	if (GSErrCode err = CheckAttributeClassificationChange (session, *attribute); err != NoError)
		return err;
	const std::vector<API_AttrTypeID>& hidden = item->hiddenForAttributeTypes;
	if (std::find (hidden.begin (), hidden.end (), attribute->attribute.header.typeID) != hidden.end ())
		return APIERR_CLASSIFICATIONNOTAVAILABLE;
	// Reached after the last refusal, so the entry the index operator may create always receives
	// an item. The list is changed in place, without a stamp or an event.
	std::vector<ClassificationChoice>& choices = project.attributeClassifications[attribute->attribute.header.guid];
	// The same item is never stored twice, and a repeated add still returns NoError.
	if (!HoldsItem (choices, itemGuid))
		choices.push_back ({ item->system, itemGuid });	// beside the items it holds, of its system too
	return NoError;
}

GSErrCode ACAPI_Attribute_RemoveClassificationItem (const API_Attr_Head& attrHead, const API_Guid& itemGuid)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_RemoveClassificationItem", [&] { return AttributeKey (attrHead, itemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	const AttributeData* attribute = ClassifiedAttribute (project, attrHead);
	if (attribute == nullptr)
		return APIERR_BADID;
	if (GSErrCode err = CheckAttributeClassificationChange (session, *attribute); err != NoError)
		return err;
	const auto held = project.attributeClassifications.find (attribute->attribute.header.guid);
	// The test for end comes first, as held->second may be read only when the attribute has an
	// entry.
	if (held == project.attributeClassifications.end () || !HoldsItem (held->second, itemGuid))
		return APIERR_BADPARS;	// the attribute does not hold the item
	std::erase_if (held->second, [&] (const ClassificationChoice& choice) { return choice.item == itemGuid; });
	// The entry goes with its last item, so attributes without items do not pile up as empty lists
	// in the map.
	if (held->second.empty ())
		project.attributeClassifications.erase (held);
	return NoError;
}

GSErrCode ACAPI_Attribute_IsClassificationItemVisible (const API_Attr_Head& attrHead, const API_Guid& itemGuid, bool& visible)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_IsClassificationItemVisible", [&] { return AttributeKey (attrHead, itemGuid); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* attribute = ClassifiedAttribute (session.project, attrHead);
	const ClassificationItemData* item = session.project.classifications.items.Find (itemGuid);
	if (attribute == nullptr || item == nullptr)
		return APIERR_BADID;
	const std::vector<API_AttrTypeID>& hidden = item->hiddenForAttributeTypes;
	// Compares the type of the attribute found with the item's list for attributes; the list for
	// element types is separate and has no effect here.
	visible = std::find (hidden.begin (), hidden.end (), attribute->attribute.header.typeID) == hidden.end ();
	return NoError;
}

// Classifications of the tool defaults of element types (the settings new elements get): their
// item in given systems, all their items at once, and setting or clearing an item in a system.
// Always the plain default of a type, never a variation.
#include "Commands/Classification/Defaults/DefaultsCommands.hpp"

#include "Commands/Classification/Elements/ClassificationForms.hpp"
#include "Converters/ElementTypes.hpp"

#include "ACAPI/APIDefaults.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// Maps a type name to the type that the default calls below take. A name that resolves to
// API_ZombieElemID gives an empty optional, so callers must test HasValue before dereferencing it;
// each of them answers InvalidTypeError in that case.
GS::Optional<API_ElemType> DefaultTypeOfName (const GS::UniString& typeName)
{
	const API_ElemTypeID typeID = GetElementTypeFromNonLocalizedName (typeName);
	if (typeID == API_ZombieElemID)
		return {};
	return API_ElemType (typeID);
}

// The two readers place this error object directly in their answer list, while
// SetClassificationOfDefault wraps it in a failed execution result.
GS::ObjectState InvalidTypeError (const GS::UniString& typeName)
{
	return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid elementType '%T'.", typeName.ToPrintf ()));
}

// Errors have two levels here. An unknown type replaces the whole entry with an error, while a
// problem with one system takes just that system's place in the list. For three systems of which
// the second has no id, the list holds a result, an error and a result, so it can be matched to
// the request by index.
GS::ObjectState ClassificationsOfDefault (const GS::UniString& typeName, const std::vector<RequestedClassificationSystem>& systems)
{
	const GS::Optional<API_ElemType> type = DefaultTypeOfName (typeName);
	if (!type.HasValue ())
		return InvalidTypeError (typeName);
	GS::Array<GS::ObjectState> classificationIds;
	classificationIds.SetCapacity (static_cast<USize> (systems.size ()));
	for (const RequestedClassificationSystem& system : systems) {
		if (!system.hasId) {
			classificationIds.Push (CreateErrorResponse (APIERR_BADPARS, "classificationSystemId is missing"));
			continue;
		}
		API_ClassificationItem item;
		// LeftOut drops the item id when the default has no item in this system. The entry then
		// carries the system id alone, which tells "unclassified" apart from a failed lookup.
		if (const GSErrCode err = ACAPI_Element_GetClassificationInSystemDefault (*type, system.guid, item); err != NoError)
			classificationIds.Push (CreateErrorResponse (err, "Failed to get classification item"));
		else
			classificationIds.Push (CreateClassificationIdObjectState (system.guid, item.guid, NullItem::LeftOut));
	}
	GS::ObjectState entry;
	entry.Add ("classificationIds", std::move (classificationIds));
	return entry;
}

// Needs no list of systems: Archicad answers the system and item pairs of the type's default in
// one call, and a failure of that call replaces the whole entry.
GS::ObjectState AllClassificationsOfDefault (const GS::UniString& typeName)
{
	const GS::Optional<API_ElemType> type = DefaultTypeOfName (typeName);
	if (!type.HasValue ())
		return InvalidTypeError (typeName);
	GS::Array<GS::Pair<API_Guid, API_Guid>> pairs;
	if (const GSErrCode err = ACAPI_Element_GetClassificationItemsDefault (*type, pairs); err != NoError)
		return CreateErrorResponse (err, "Failed to get the classifications of the tool defaults");
	GS::Array<GS::ObjectState> classificationIds;
	classificationIds.SetCapacity (pairs.GetSize ());
	// Pairs with a null item are skipped, so the list may end up shorter than the capacity
	// reserved for it. Because of this test, Written below never gets a null item to write.
	for (const auto& [system, item] : pairs)
		if (item != APINULLGuid)
			classificationIds.Push (CreateClassificationIdObjectState (system, item, NullItem::Written));
	GS::ObjectState entry;
	entry.Add ("classificationIds", std::move (classificationIds));
	return entry;
}

// The shape of classificationId decides the action. With a classificationItemId object the item is
// set; without one, the item the default now has in the given system is removed. A
// classificationId holding just a system id is therefore a request to clear, not an error.
GS::ObjectState SetClassificationOfDefault (const GS::ObjectState& entry)
{
	GS::UniString typeName;
	if (!entry.Get ("elementType", typeName))
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementType is missing");
	const GS::Optional<API_ElemType> type = DefaultTypeOfName (typeName);
	if (!type.HasValue ())
		return CreateFailedExecutionResult (InvalidTypeError (typeName));
	const GS::ObjectState* classificationId = entry.GetObject ("classificationId");
	if (classificationId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "classificationId is missing");

	// With an item the system is not read: Archicad replaces the default's item in the item's system.
	if (const GS::ObjectState* itemId = classificationId->GetObject ("classificationItemId"); itemId != nullptr) {
		if (const GSErrCode err = ACAPI_Element_AddClassificationItemDefault (*type, GetGuidFromObjectState (*itemId)); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to set classification item for the element defaults");
		return CreateSuccessfulExecutionResult ();
	}

	const GS::ObjectState* systemId = classificationId->GetObject ("classificationSystemId");
	if (systemId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "classificationSystemId is missing");
	// The removal call wants the guid of an item, while the entry names a system only, so the item
	// now set there has to be looked up first.
	API_ClassificationItem current;
	if (const GSErrCode err = ACAPI_Element_GetClassificationInSystemDefault (*type, GetGuidFromObjectState (*systemId), current); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get classification item for the element defaults");
	// Nothing is set in this system, so clearing it already holds and counts as success. The early
	// return also keeps the null guid out of the removal call.
	if (current.guid == APINULLGuid)
		return CreateSuccessfulExecutionResult ();
	if (const GSErrCode err = ACAPI_Element_RemoveClassificationItemDefault (*type, current.guid); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to remove classification item for the element defaults");
	return CreateSuccessfulExecutionResult ();
}

}

// The requested systems are parsed once and reused for each type. The answer has one entry per
// type name, in request order; a repeated name is simply answered again.
GS::ObjectState GetClassificationsOfElementDefaultsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> typeNames;
	parameters.Get ("elementTypes", typeNames);
	const std::vector<RequestedClassificationSystem> systems = ReadRequestedClassificationSystems (parameters, "classificationSystemIds");
	GS::Array<GS::ObjectState> classifications;
	classifications.SetCapacity (typeNames.GetSize ());
	for (const GS::UniString& typeName : typeNames)
		classifications.Push (ClassificationsOfDefault (typeName, systems));
	GS::ObjectState answer;
	answer.Add ("elementDefaultClassifications", std::move (classifications));
	return answer;
}

GS::ObjectState GetClassificationsOfToolDefaultsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> typeNames;
	parameters.Get ("elementTypes", typeNames);
	GS::Array<GS::ObjectState> classifications;
	classifications.SetCapacity (typeNames.GetSize ());
	for (const GS::UniString& typeName : typeNames)
		classifications.Push (AllClassificationsOfDefault (typeName));
	GS::ObjectState answer;
	answer.Add ("classificationsOfToolDefaults", std::move (classifications));
	return answer;
}

// The changes of all entries share one undoable step, with SetClassificationOfDefault called back
// for the single entry, so it must report problems through its result and opens no step of its
// own.
GS::ObjectState SetClassificationsOfElementDefaultsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems entries;
	GetObjectItems (parameters, "elementDefaultClassifications", entries);
	return RunItemsInUndoableStep ("SetClassificationsOfElementDefaultsCommand", entries, SetClassificationOfDefault);
}

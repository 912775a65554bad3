// The element listing commands, each in the current database or in every given database.
#include "Commands/Element/Listing/ListingCommands.hpp"

#include "Framework/Databases.hpp"
#include "Commands/Element/Listing/ElementListing.hpp"
#include "Converters/ElementTypes.hpp"
#include "Framework/ObjectItems.hpp"

#include <functional>
#include <string>

namespace {

// ---- one listing in the current database or in each given database -------------------------

using ListingStep = std::function<GSErrCode (const ElementListAdder&)>;

constexpr const char* DatabaseLoopFailure = "Failed to retrieve the starting database or to switch back to it after execution.";

// No value when "databases" is absent, empty or not a list of objects: the current database.
GS::Optional<GS::Array<API_Guid>> ReadDatabaseIds (const GS::ObjectState& parameters)
{
	ObjectItems databases;
	if (!GetObjectItems (parameters, "databases", databases) || databases.IsEmpty ())
		return GS::NoValue;
	GS::Array<API_Guid> ids;
	ids.SetCapacity (databases.GetSize ());
	for (const GS::ObjectState& database : databases)
		ids.Push (GetGuidFromDatabaseArrayItem (database));
	return ids;
}

// Every database appends to the one list, without a mark of where its items came from. A failed
// listing of the current database is answered as an error: an empty list would look like an
// empty database.
GS::ObjectState RunListing (const GS::Optional<GS::Array<API_Guid>>& databaseIds, const char* listName, const ListingStep& step,
							const char* currentDatabaseFailure)
{
	GS::ObjectState answer;
	const ElementListAdder list = answer.AddList<GS::ObjectState> (listName);
	if (!databaseIds.HasValue ()) {
		if (const GSErrCode err = step (list); err != NoError)
			return CreateErrorResponse (err, currentDatabaseFailure);
		return answer;
	}

	const ElementListAdder results = answer.AddList<GS::ObjectState> ("executionResultForDatabases");
	GS::Optional<API_WindowInfo> leftCurrent;
	const GSErrCode err = ExecuteActionForEachDatabase (
		*databaseIds,
		[&] () { return step (list); },
		[&] () { results (CreateSuccessfulExecutionResult ()); },
		[&] (GSErrCode code, const GS::UniString& message) { results (CreateFailedExecutionResult (code, message)); }, &leftCurrent);
	if (err != NoError)
		return CreateDatabaseRunErrorResponse (err, DatabaseLoopFailure, leftCurrent);
	return answer;
}

}

// ---- GetSectionElements -------------------------------------------------------------------

GS::ObjectState GetSectionElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunListing (ReadDatabaseIds (parameters), "sectionElements", GetSectionElementsFromCurrentDatabase,
					   "Failed to list the section elements of the current database.");
}

// ---- GetElementsInDrawOrder ---------------------------------------------------------------

GS::ObjectState GetElementsInDrawOrderCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ElementListingRequest request;
	if (const GS::Optional<GS::UniString> problem = ReadElementListingRequest (parameters, request); problem.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *problem);

	return RunListing (ReadDatabaseIds (parameters), "elements",
					   [&] (const ElementListAdder& elements) { return GetElementsInDrawOrderFromCurrentDatabase (request, elements); },
					   "Failed to walk the drawing order of the current database.");
}

// ---- GetElementsByType and GetAllElements -------------------------------------------------

GS::ObjectState GetElementsByTypeCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ElementListingRequest request;
	if (const GS::Optional<GS::UniString> problem = ReadElementListingRequest (parameters, request); problem.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *problem);

	return RunListing (ReadDatabaseIds (parameters), "elements",
					   [&] (const ElementListAdder& elements) { return GetElementsFromCurrentDatabase (request, elements); },
					   "Failed to list the elements of the current database.");
}

// ---- GetElementTypeNames ------------------------------------------------------------------

namespace {

// Reading stops at the first item that is not a text.
GS::Array<GS::UniString> ReadTypeNames (const GS::ObjectState& parameters)
{
	GS::Array<GS::UniString> names;
	const GS::ObjectState::Value* value = parameters.GetValue ("elementTypes");
	const GS::ObjectState::List* list = value != nullptr ? value->GetList () : nullptr;
	if (list == nullptr)
		return names;
	for (const GS::ObjectState::Value& item : *list) {
		const std::string_view* name = item.GetString ();
		if (name == nullptr)
			break;
		names.Push (GS::UniString (std::string (*name)));
	}
	return names;
}

GS::ObjectState CreateTypeNameItem (const GS::UniString& typeName)
{
	const API_ElemTypeID type = GetElementTypeFromNonLocalizedName (typeName);
	if (type == API_ZombieElemID)
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid elementType '%T'.", typeName.ToPrintf ()));

	GS::UniString localizedName;
	if (const GSErrCode err = ACAPI_Element_GetElemTypeName (API_ElemType (type), localizedName); err != NoError)
		return CreateErrorResponse (err, GS::UniString::Printf ("Failed to get the name of elementType '%T'.", typeName.ToPrintf ()));

	GS::ObjectState item;
	item.Add ("elementType", typeName);
	item.Add ("name", localizedName);
	return item;
}

}

GS::ObjectState GetElementTypeNamesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<GS::UniString> typeNames = ReadTypeNames (parameters);

	GS::ObjectState answer;
	const auto names = answer.AddList<GS::ObjectState> ("names");
	for (const GS::UniString& typeName : typeNames)
		names (CreateTypeNameItem (typeName));
	return answer;
}

// ---- GetElementsInCreationOrder -----------------------------------------------------------

GS::ObjectState GetElementsInCreationOrderCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RunListing (ReadDatabaseIds (parameters), "elements", GetElementsInCreationOrderFromCurrentDatabase,
					   "Failed to read the creation order table.");
}

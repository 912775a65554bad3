// Project data: named texts a script keeps in the project, each stored as one add-on object of
// the add-on. Listing, reading, writing (normal, client-only and unique data) and deleting.
#include "Commands/ProjectData/ProjectDataCommands.hpp"
#include "Commands/ProjectData/ProjectDataShared.hpp"

#include "ACAPI/APIAddOnObjects.hpp"
#include "Framework/ObjectItems.hpp"

#include <cstring>
#include <set>
#include <vector>

namespace {

GS::UniString Quoted (const char* before, const GS::UniString& name, const char* after)
{
	return GS::UniString (before) + name + after;
}

// A content block of exactly the text's UTF-8 bytes, all of them: the length comes from the text,
// so a U+0000 inside it is stored too. Null when no memory can be had.
GSHandle CreateProjectDataBlock (const GS::UniString& content)
{
	// Kept in a named local because Get points into it, so it has to live until the copy is done.
	const GS::UniString::CStr bytes = content.ToCStr (CC_UTF8);
	GSHandle block = BMAllocateHandle (static_cast<GSSize> (bytes.GetLength ()), ALLOCATE_CLEAR, 0);
	// The size counts bytes, not characters: "é" takes 2. No terminator is added, and an empty
	// text gives a block of size 0 with nothing to copy.
	if (block != nullptr && bytes.GetLength () > 0)
		std::memcpy (*block, bytes.Get (), bytes.GetLength ());
	return block;
}

// A new unique datum that waits for the common creation call. Its item is the index in both the
// values and the results, so a late failure still lands in the place of the item that caused it.
struct DeferredUniqueDatum {
	UIndex        item;
	GS::UniString name;
};

// Writes a new normal or client-only datum, or overwrites an existing one; the failed result of
// the item, or nothing.
GS::Optional<GS::ObjectState> WriteProjectDatum (const API_Guid& existing, const GS::UniString& name, const GS::UniString& content, bool clientOnly)
{
	// The block is owned here: whichever of the three calls below runs, and whether or not it
	// succeeds, the single BMKillHandle after them frees it.
	GSHandle block = CreateProjectDataBlock (content);
	if (block == nullptr)
		return CreateFailedExecutionResult (APIERR_MEMFULL, Quoted ("Failed to allocate the content of the project data '", name, "'."));
	GSErrCode err = NoError;
	// An existing datum keeps its kind, since clientOnly is looked at only when a new one is made.
	// Writing to an existing normal datum with clientOnly set just replaces its content.
	if (existing != APINULLGuid) {
		err = ACAPI_AddOnObject_ModifyObject (existing, nullptr, block);
	} else if (clientOnly) {
		API_Guid guid = APINULLGuid;
		err = ACAPI_AddOnObject_CreateClientOnlyObject (name, block, &guid);
	} else {
		API_Guid guid = APINULLGuid;
		err = ACAPI_AddOnObject_CreateObject (name, block, &guid);
		// The display name is set once, when a normal datum is created; overwriting does not set
		// it again, and a client-only datum gets none.
		if (err == NoError)
			SetProjectDataUIProperties (guid, name);
	}
	BMKillHandle (&block);
	if (err != NoError)
		return CreateFailedExecutionResult (err, Quoted ("Failed to set the project data '", name, "'."));
	return {};
}

// Creates all new unique data in one call, then writes each one's content.
void CreateUniqueProjectData (const ObjectItems& values, const std::vector<DeferredUniqueDatum>& deferred,
							  GS::Array<GS::ObjectState>& results)
{
	// Built in the order of deferred, because the guids that come back are matched to the data by
	// position: guids[j] belongs to deferred[j].
	GS::Array<GS::UniString> names;
	for (const DeferredUniqueDatum& datum : deferred)
		names.Push (datum.name);
	GS::Array<API_Guid> guids;
	const GSErrCode createErr = ACAPI_AddOnObject_CreateUniqueObjectMore (names, &guids);
	for (UIndex j = 0; j < deferred.size (); ++j) {
		const DeferredUniqueDatum& datum = deferred[j];
		// The list of guids may be shorter than the names or hold a null guid, so each place is
		// tested before use. Such an item fails with the error of the creation call or, when that
		// call reported none, with APIERR_GENERAL, as NoError cannot stand in a failure.
		const bool hasGuid = j < guids.GetSize () && guids[j] != APINULLGuid;
		if (createErr != NoError || !hasGuid) {
			results[datum.item] = CreateFailedExecutionResult (createErr != NoError ? createErr : APIERR_GENERAL,
															   Quoted ("Failed to create the unique project data '", datum.name, "'."));
			continue;
		}
		SetProjectDataUIProperties (guids[j], datum.name);
		// The deferred record does not carry the content, so it is read again from the item;
		// SetProjectDataItems has already checked that it is a string.
		GS::UniString content;
		values[datum.item].Get ("content", content);
		GSHandle block = CreateProjectDataBlock (content);
		if (block == nullptr) {
			results[datum.item] = CreateFailedExecutionResult (APIERR_MEMFULL, Quoted ("Failed to allocate the content of the project data '", datum.name, "'."));
			continue;
		}
		// The object exists since the common creation call, so a failure here concerns its content
		// only, and the message says so.
		const GSErrCode err = ACAPI_AddOnObject_ModifyObject (guids[j], nullptr, block);
		BMKillHandle (&block);
		if (err != NoError)
			results[datum.item] = CreateFailedExecutionResult (err, Quoted ("Failed to set the content of the unique project data '", datum.name, "'."));
	}
}

bool ReadBoolOrFalse (const GS::ObjectState& item, const char* field)
{
	// The type is tested before the value is read, so a field holding 1 or "true" counts as false
	// and is not answered with an error.
	bool value = false;
	return item.GetType (field) == GS::ObjectState::Type::Bool && item.Get (field, value) && value;
}

// Expects results to hold one success per item already and overwrites only the failures, so an
// item left untouched reads as written. Existing data and new normal or client-only data are
// written as they are met; new unique data are gathered and created together after the loop.
void SetProjectDataItems (const ObjectItems& values, GS::Array<GS::ObjectState>& results)
{
	std::set<GS::UniString> seen;
	std::vector<DeferredUniqueDatum> deferred;
	for (UIndex i = 0; i < values.GetSize (); ++i) {
		const GS::ObjectState& item = values[i];
		GS::UniString name, content;
		// An empty content is accepted and stores an empty text, but an empty name is refused.
		if (item.GetType ("name") != GS::ObjectState::Type::String || item.GetType ("content") != GS::ObjectState::Type::String ||
			!item.Get ("name", name) || !item.Get ("content", content) || name.IsEmpty ()) {
			results[i] = CreateFailedExecutionResult (APIERR_BADPARS, "Invalid or missing 'name' or 'content'.");
			continue;
		}
		// The first valid item with a name claims it, even if its write fails later. For "a" = "1"
		// followed by "a" = "2", the first is written and the second is refused. This also keeps
		// one name from entering the common creation of unique data twice.
		if (!seen.insert (name).second) {
			results[i] = CreateFailedExecutionResult (APIERR_BADPARS, Quoted ("The name '", name, "' is given more than once."));
			continue;
		}
		const bool clientOnly = ReadBoolOrFalse (item, "clientOnly");
		const bool unique = ReadBoolOrFalse (item, "unique");
		const API_Guid existing = FindProjectDatum (name);
		// The two flags describe a datum yet to be created, so their conflict is an error only
		// here; an existing datum is overwritten whatever they say.
		if (existing == APINULLGuid) {
			if (clientOnly && unique) {
				results[i] = CreateFailedExecutionResult (APIERR_BADPARS, "Project data cannot be both clientOnly and unique.");
				continue;
			}
			if (unique) {
				deferred.push_back ({ i, name });
				continue;
			}
		}
		if (GS::Optional<GS::ObjectState> failed = WriteProjectDatum (existing, name, content, clientOnly); failed.HasValue ())
			results[i] = *failed;
	}
	if (!deferred.empty ())
		CreateUniqueProjectData (values, deferred, results);
}

}

GS::ObjectState GetProjectDataKeysCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_Guid> objects;
	if (GSErrCode err = ACAPI_AddOnObject_GetObjectList (&objects))
		return CreateErrorResponse (err, "Failed to get the list of project data.");

	GS::ObjectState response;
	const auto addKey = response.AddList<GS::ObjectState> ("keys");
	for (const API_Guid& guid : objects) {
		GS::UniString name, content;
		// An object that cannot be read is left out of the list and does not make the whole
		// listing fail.
		if (GetProjectDataContent (guid, name, content) != NoError)
			continue;
		API_Guid clientOnlyGuid = APINULLGuid;
		// Finding a client-only object of this name is not enough, because a normal object may
		// bear the same name. Only an equal guid shows that the object at hand is the client-only
		// one.
		const bool clientOnly = ACAPI_AddOnObject_GetClientOnlyObjectGuidFromName (name, &clientOnlyGuid) == NoError && clientOnlyGuid == guid;
		GS::ObjectState key;
		key.Add ("name", name);
		key.Add ("guid", APIGuidToString (guid));
		key.Add ("clientOnly", clientOnly);
		if (!clientOnly) {
			short owner = 0;
			// A failed query or an owner id of 0 leaves teamworkOwner out, so a missing field
			// means that no owner is known.
			if (ACAPI_AddOnObject_GetTeamworkOwnerId (guid, &owner) == NoError && owner > 0)
				key.Add ("teamworkOwner", CreateProjectDataTeamworkUserObjectState (owner));
		}
		addKey (key);
	}
	return response;
}

GS::ObjectState GetProjectDataCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	if (!ReadProjectDataNames (parameters, names))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'names' parameter.");

	GS::ObjectState response;
	const auto addValue = response.AddList<GS::ObjectState> ("values");
	// Adds one entry per name, errors included, so the entries follow the order of the request and
	// a name given twice is answered twice.
	for (const GS::UniString& name : names) {
		const API_Guid guid = FindProjectDatum (name);
		if (guid == APINULLGuid) {
			addValue (CreateErrorResponse (APIERR_BADPARS, Quoted ("There is no project data with the name '", name, "'.")));
			continue;
		}
		GS::UniString storedName, content;
		if (GSErrCode err = GetProjectDataContent (guid, storedName, content)) {
			addValue (CreateErrorResponse (err, Quoted ("Failed to get the project data with the name '", name, "'.")));
			continue;
		}
		GS::ObjectState value;
		value.Add ("name", name);
		value.Add ("content", content);
		addValue (value);
	}
	return response;
}

GS::ObjectState SetProjectDataCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems values;
	if (!parameters.IsList ("values") || !GetObjectItems (parameters, "values", values))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'values' parameter.");

	GS::Array<GS::ObjectState> results;
	// Filled before the step because SetProjectDataItems assigns by index and does not add
	// entries.
	for (UIndex i = 0; i < values.GetSize (); ++i)
		results.Push (CreateSuccessfulExecutionResult ());
	// The body reports success whatever the items answer: items written stay when others fail.
	const GSErrCode err = CallUndoableStep ("Set Project Data", [&] () -> GSErrCode {
		SetProjectDataItems (values, results);
		return NoError;
	});
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to set the project data.");

	GS::ObjectState response;
	response.Add ("executionResults", std::move (results));
	return response;
}

GS::ObjectState DeleteProjectDataCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	if (!ReadProjectDataNames (parameters, names))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'names' parameter.");

	GS::Array<GS::ObjectState> results;
	const GSErrCode err = CallUndoableStep ("Delete Project Data", [&] () -> GSErrCode {
		// Each name is looked up just before its own deletion. With "a" listed twice, the second
		// entry meets the state after the first and is answered as missing, unless an object of
		// another kind also bears that name.
		for (const GS::UniString& name : names) {
			const API_Guid guid = FindProjectDatum (name);
			if (guid == APINULLGuid)
				results.Push (CreateMissingProjectDataExecutionResult (name));
			else if (GSErrCode deleteErr = ACAPI_AddOnObject_DeleteObject (guid))
				results.Push (CreateFailedExecutionResult (deleteErr, Quoted ("Failed to delete the project data '", name, "'.")));
			else
				results.Push (CreateSuccessfulExecutionResult ());
		}
		// As in the set command, failures are told per item in the results, and the deletions that
		// succeeded stay.
		return NoError;
	});
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to delete the project data.");

	GS::ObjectState response;
	response.Add ("executionResults", std::move (results));
	return response;
}

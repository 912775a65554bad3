// CaptureElementState, GetElementChangesSince and ReleaseElementState.
#include "Commands/Element/Listing/ListingCommands.hpp"
#include "Services/ElementStates.hpp"

namespace {

// One row ties the type name a caller sends to the generator code handed to the API and to the
// ending of the state file's name.
struct StateType {
	const char*                       name;
	API_ElemDifferenceGeneratorTypeID code;
	const char*                       fileExtension;
};

// FindStateType picks up a new row at once, but StateTypeName chooses by code on its own and has
// to be extended along with this table.
constexpr StateType StateTypes[] = {
	{ "ModificationStamp", APIDiffGen_ModificationStamp, ".pln" },
	{ "3DModel",           APIDiffGen_3DModel,           ""     },
};

// Compares whole names exactly and returns null for an unknown one. The pointer leads into the
// constant table, so it stays valid after the call and nobody frees it.
const StateType* FindStateType (const GS::UniString& name)
{
	for (const StateType& type : StateTypes)
		if (name == GS::UniString (type.name))
			return &type;
	return nullptr;
}

// Serves the message about mismatched types. Whatever is not the 3D model code reads as
// ModificationStamp, which is enough for the two codes the table can store.
const char* StateTypeName (API_ElemDifferenceGeneratorTypeID code)
{
	return code == APIDiffGen_3DModel ? "3DModel" : "ModificationStamp";
}

// Extends one location step by step, so the order of the names is the order of nesting: temporary
// folder, Orvak, ElementStates. After an error the location may be only partly built and is not to
// be used.
GSErrCode GetStateFolder (IO::Location& folder)
{
	if (GSErrCode err = IO::fileSystem.GetSpecialLocation (IO::FileSystem::TemporaryFolder, &folder); err != NoError)
		return err;
	for (const char* name : { "Orvak", "ElementStates" })
		if (GSErrCode err = folder.AppendToLocal (IO::Name (name)); err != NoError)
			return err;
	// Runs for each capture, so a folder removed between two captures is made again.
	return IO::fileSystem.CreateFolderTree (folder);
}

// The same kind of record names the file to write during a capture and the file to read during a
// comparison.
API_ElemDifferenceGeneratorState StateFileRecord (const IO::Location& file)
{
	API_ElemDifferenceGeneratorState record;
	record.kind = APIDiffGenState_File;
	record.location = file;
	return record;
}

// The name is the parameter at fault, so a comparison given two ids tells the caller which of them
// was not found.
GS::ObjectState UnknownStateIdError (const char* name, const API_Guid& stateId)
{
	return CreateErrorResponse (APIERR_BADID, GS::UniString::Printf (
		"Unknown %s %T: it was not captured by CaptureElementState in this Archicad session, or it was released - "
		"by ReleaseElementState, by closing the project or by restarting Archicad.", name, APIGuidToString (stateId)));
}

void AddElementList (GS::ObjectState& answer, const GS::String& name, const GS::HashSet<API_Guid>& guids)
{
	const auto addElement = answer.AddList<GS::ObjectState> (name);
	for (const API_Guid& guid : guids)
		addElement (CreateIdObjectState ("elementId", guid));
}

}

// ---- CaptureElementState ----------------------------------------------------------------------

GS::ObjectState CaptureElementStateCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Stays in force when the request has no type.
	GS::UniString typeName ("ModificationStamp");
	parameters.Get ("type", typeName);

	const StateType* type = FindStateType (typeName);
	if (type == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid type '%T'. Use ModificationStamp or 3DModel.", typeName));

	// This one id is both the file's name and the key in the store, so two captures never share a
	// file.
	const API_Guid stateId = GSGuid2APIGuid (GS::Guid::Generate ());
	IO::Location file;
	if (GSErrCode err = GetStateFolder (file); err != NoError)
		return CreateErrorResponse (err, "Failed to create the folder of the element states in the temporary folder.");

	const GS::UniString captureFailed = GS::UniString::Printf ("Failed to capture the %s based element state.", type->name);
	// Without its own name the location is the folder of every state: nothing may be deleted then.
	if (GSErrCode err = file.AppendToLocal (IO::Name (APIGuidToString (stateId) + GS::UniString (type->fileExtension))); err != NoError)
		return CreateErrorResponse (err, captureFailed);

	API_ElemDifferenceGeneratorState record = StateFileRecord (file);
	// The API writes the state into the file named by the record; the project's elements are only
	// read.
	const GSErrCode err = ACAPI_DifferenceGenerator_GetState (type->code, &record);
	// Freed before the error check, so success and failure both pass through it.
	BMKillHandle (&record.memHandle);
	if (err != NoError) {
		// A failed capture can leave a partial file behind. No store entry would point to it, so a
		// later release could not remove it.
		IO::fileSystem.Delete (file);
		return CreateErrorResponse (err, captureFailed);
	}

	// Stored only after the capture has succeeded, so an id handed out by this command has a
	// written state behind it. The type is kept as well, because a comparison needs it.
	StoredStates ().Put (stateId, { type->code, file });
	GS::ObjectState answer;
	answer.Add ("stateId", CreateGuidObjectState (stateId));
	answer.Add ("type", GS::String (type->name));
	return answer;
}

// ---- GetElementChangesSince -------------------------------------------------------------------

GS::ObjectState GetElementChangesSinceCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::ObjectState* stateIdObject = parameters.GetObject ("stateId");
	const GS::ObjectState* toStateIdObject = parameters.GetObject ("toStateId");
	if (stateIdObject == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "stateId is required.");

	const API_Guid stateId = GetGuidFromObjectState (*stateIdObject);
	const StoredElementState* from = FindStoredState (stateId);
	if (from == nullptr)
		return UnknownStateIdError ("stateId", stateId);

	API_ElemDifferenceGeneratorState fromRecord = StateFileRecord (from->file);
	// Keeps its default-constructed value when toStateId is absent; only a given id turns it into
	// a file record.
	API_ElemDifferenceGeneratorState toRecord;
	if (toStateIdObject != nullptr) {
		const API_Guid toStateId = GetGuidFromObjectState (*toStateIdObject);
		const StoredElementState* to = FindStoredState (toStateId);
		if (to == nullptr)
			return UnknownStateIdError ("toStateId", toStateId);
		// The generator takes a single type code for both sides, so states of different types are
		// refused before the call.
		if (to->type != from->type)
			return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf (
				"stateId was captured with type %s and toStateId with type %s; only states of the same type can be compared.",
				StateTypeName (from->type), StateTypeName (to->type)));
		toRecord = StateFileRecord (to->file);
	}

	API_ElemDifference difference;
	// The order sets the direction: the first record is the earlier side, the second the later
	// one. Swapping them would turn new elements into deleted ones.
	const GSErrCode err = ACAPI_DifferenceGenerator_GenerateDifference (from->type, fromRecord, toRecord, &difference);
	// Both handles are released before the result is looked at, so the error return below needs no
	// cleanup of its own. The difference holds its own sets of ids.
	BMKillHandle (&fromRecord.memHandle);
	BMKillHandle (&toRecord.memHandle);
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to generate the difference between the two element states.");

	GS::ObjectState answer;
	AddElementList (answer, "newElements", difference.newElements);
	AddElementList (answer, "modifiedElements", difference.modifiedElements);
	AddElementList (answer, "deletedElements", difference.deletedElements);
	return answer;
}

// ---- ReleaseElementState ----------------------------------------------------------------------

GS::ObjectState ReleaseElementStateCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::ObjectState* stateIdObject = parameters.GetObject ("stateId");
	if (stateIdObject == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "stateId is required.");

	const API_Guid stateId = GetGuidFromObjectState (*stateIdObject);
	const StoredElementState* state = FindStoredState (stateId);
	if (state == nullptr)
		return CreateFailedExecutionResult (UnknownStateIdError ("stateId", stateId));

	// The file goes first, while the entry that holds its path still exists; deleting the entry
	// first would leave the state pointer without its object.
	DeleteStateFile (*state);
	StoredStates ().Delete (stateId);
	return CreateSuccessfulExecutionResult ();
}

// The structural analysis load data: reading, creating and deleting load groups, load cases and
// load combinations, and adding load cases to a combination. Every change runs in one undoable
// step that keeps what succeeded; a step Archicad did not run is the whole answer's error.
#include "Commands/Analytical/AnalyticalCommands.hpp"
#include "Commands/Analytical/AnalyticalJson.hpp"
#include "Commands/Analytical/AnalyticalLoadData.hpp"
#include "GSRoot/ObjectState.hpp"

#include <functional>

namespace {

// This table and those below are used for writing, through AddEnumName, and for reading, through
// ReadLoadEnum. A renamed entry thus changes both the answers and the accepted input. Sizes are
// deduced, so a pair can be added without touching a count.
constexpr EnumName<API_AnalyticalLoadGroupType> AnalyticalLoadGroupTypeNames[] = {
	{ API_AnalyticalLoadGroup_PermanentLoad, "PermanentLoad" }, { API_AnalyticalLoadGroup_VariableLoad, "VariableLoad" },
	{ API_AnalyticalLoadGroup_AccidentalLoad, "AccidentalLoad" }, { API_AnalyticalLoadGroup_SeismicLoad, "SeismicLoad" },
	{ API_AnalyticalLoadGroup_MovingLoad, "MovingLoad" }, { API_AnalyticalLoadGroup_TensioningLoad, "TensioningLoad" },
	{ API_AnalyticalLoadGroup_FireLoad, "FireLoad" }
};
constexpr EnumName<API_AnalyticalLoadGroupRelation> AnalyticalLoadGroupRelationNames[] = {
	{ API_AnalyticalLoadGroup_ExclusiveRelation, "ExclusiveRelation" }, { API_AnalyticalLoadGroup_StandardRelation, "StandardRelation" },
	{ API_AnalyticalLoadGroup_TogetherRelation, "TogetherRelation" }
};
constexpr EnumName<API_AnalyticalLoadCaseActionType> AnalyticalLoadCaseActionTypeNames[] = {
	{ API_AnalyticalLoadCase_PermanentAction, "PermanentAction" }, { API_AnalyticalLoadCase_VariableAction, "VariableAction" },
	{ API_AnalyticalLoadCase_AccidentalAction, "AccidentalAction" }
};
// Names such as FireLoad, MovingLoad and SeismicLoad also occur among the group types. The tables
// hold different enum types, and ReadLoadEnum ties the table's type to that of its output, so
// passing the wrong table does not compile.
constexpr EnumName<API_AnalyticalLoadCaseLoadType> AnalyticalLoadCaseLoadTypeNames[] = {
	{ API_AnalyticalLoadCase_SelfWeightLoad, "SelfWeightLoad" }, { API_AnalyticalLoadCase_PrestressLoad, "PrestressLoad" },
	{ API_AnalyticalLoadCase_DynamicLoad, "DynamicLoad" }, { API_AnalyticalLoadCase_StaticLoad, "StaticLoad" },
	{ API_AnalyticalLoadCase_TemperatureLoad, "TemperatureLoad" }, { API_AnalyticalLoadCase_WindLoad, "WindLoad" },
	{ API_AnalyticalLoadCase_SnowLoad, "SnowLoad" }, { API_AnalyticalLoadCase_MaintenanceLoad, "MaintenanceLoad" },
	{ API_AnalyticalLoadCase_FireLoad, "FireLoad" }, { API_AnalyticalLoadCase_MovingLoad, "MovingLoad" },
	{ API_AnalyticalLoadCase_SeismicLoad, "SeismicLoad" }, { API_AnalyticalLoadCase_StandardLoad, "StandardLoad" },
	{ API_AnalyticalLoadCase_OthersLoad, "OthersLoad" }
};
// Used for a field that may be absent: a load case without a duration has no entry written for it.
constexpr EnumName<API_AnalyticalLoadCaseDuration> AnalyticalLoadCaseDurationNames[] = {
	{ API_AnalyticalLoadCase_LongDuration, "LongDuration" }, { API_AnalyticalLoadCase_MediumDuration, "MediumDuration" },
	{ API_AnalyticalLoadCase_ShortDuration, "ShortDuration" }, { API_AnalyticalLoadCase_InstantaneousDuration, "InstantaneousDuration" }
};
// category is a required field on creation, so a caller with no category to give has to send
// "NotDefined" rather than leave it out.
constexpr EnumName<API_AnalyticalLoadCombinationCategory> AnalyticalLoadCombinationCategoryNames[] = {
	{ API_AnalyticalLoadCombination_ULS, "ULS" }, { API_AnalyticalLoadCombination_SLS, "SLS" }, { API_AnalyticalLoadCombination_ALS, "ALS" },
	{ API_AnalyticalLoadCombination_ANS, "ANS" }, { API_AnalyticalLoadCombination_NotDefined, "NotDefined" }
};
// Optional in both directions, unlike the category: a combination without a national standard is
// written and accepted without the field.
constexpr EnumName<API_AnalyticalLoadCombinationNationalStandard> AnalyticalLoadCombinationNationalStandardNames[] = {
	{ API_AnalyticalLoadCombination_ENULSSTRGEOSetB, "ENULSSTRGEOSetB" }, { API_AnalyticalLoadCombination_ENULSSTRGEOSetC, "ENULSSTRGEOSetC" },
	{ API_AnalyticalLoadCombination_ENAccidental1, "ENAccidental1" }, { API_AnalyticalLoadCombination_ENAccidental2, "ENAccidental2" },
	{ API_AnalyticalLoadCombination_ENSeismic, "ENSeismic" }, { API_AnalyticalLoadCombination_ENSLSCharacteristic, "ENSLSCharacteristic" },
	{ API_AnalyticalLoadCombination_ENSLSFrequent, "ENSLSFrequent" }, { API_AnalyticalLoadCombination_ENSLSQuasipermanent, "ENSLSQuasipermanent" },
	{ API_AnalyticalLoadCombination_IBCLRFDultimate, "IBCLRFDultimate" }, { API_AnalyticalLoadCombination_IBCASDultimate, "IBCASDultimate" },
	{ API_AnalyticalLoadCombination_IBCASDserviceability, "IBCASDserviceability" }, { API_AnalyticalLoadCombination_IBCASDseismic, "IBCASDseismic" },
	{ API_AnalyticalLoadCombination_IBCLRFDseismic, "IBCLRFDseismic" }
};
constexpr EnumName<API_AnalyticalLoadCombinationType> AnalyticalLoadCombinationTypeNames[] = {
	{ API_AnalyticalLoadCombination_Envelope, "Envelope" }, { API_AnalyticalLoadCombination_Linear, "Linear" },
	{ API_AnalyticalLoadCombination_Nonlinear, "Nonlinear" }
};

// Builds the APIERR_BADPARS error that the readers return as a filled optional, where an empty
// optional means the read succeeded.
GS::ObjectState InvalidInput (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// The caller's text is data: it is joined to the message, never used as a format.
GS::ObjectState MissingField (const char* field)
{
	return InvalidInput (GS::UniString (field) + " is missing.");
}

// Reads a required enum field and tells two faults apart: no text to read, and a text not in the
// table. A groupType of "Wind" gives "Unknown groupType 'Wind'." The table's length is deduced
// from the argument.
template <typename T, size_t N>
GS::Optional<GS::ObjectState> ReadLoadEnum (const GS::ObjectState& item, const char* field, const EnumName<T> (&table)[N], T& out)
{
	GS::UniString text;
	if (!item.Get (field, text))
		return MissingField (field);
	if (!EnumFromString (table, text, out))
		return InvalidInput (GS::UniString ("Unknown ") + field + " '" + text + "'.");
	return {};
}

// An absent field is fine and leaves out untouched, but one that is present has to be valid. The
// value goes through a local first, so out is set only after a successful read.
template <typename T, size_t N>
GS::Optional<GS::ObjectState> ReadOptionalLoadEnum (const GS::ObjectState& item, const char* field, const EnumName<T> (&table)[N],
													GS::Optional<T>& out)
{
	if (!item.Contains (field))
		return {};
	T value {};
	if (GS::Optional<GS::ObjectState> error = ReadLoadEnum (item, field, table, value); error.HasValue ())
		return error;
	out = value;
	return {};
}

// Has no way to fail: without a readable text, out keeps what it held, which for the freshly made
// records here is their initial value.
void ReadOptionalText (const GS::ObjectState& item, const char* field, GS::UniString& out)
{
	GS::UniString text;
	if (item.Get (field, text))
		out = text;
}

// Writes the same fields that GetAnalyticalLoadFactorFromObjectState reads, so a factor taken from
// an answer can be sent back as input.
GS::ObjectState LoadFactorObject (const API_AnalyticalLoadFactor& factor)
{
	GS::ObjectState object;
	object.Add ("loadCaseId", CreateGuidObjectState (factor.loadCaseGuid));
	// The factor is optional in the record and is left out when unset, while the multiplier is
	// always written. A reader can so tell "no factor" from a factor of 0.
	if (factor.factor.HasValue ())
		object.Add ("factor", factor.factor.Get ());
	object.Add ("multiplier", factor.multiplier);
	return object;
}

GS::ObjectState LoadGroupObject (const API_AnalyticalLoadGroup& group)
{
	GS::ObjectState object;
	object.Add ("loadGroupId", CreateGuidObjectState (group.guid));
	object.Add ("name", group.name);
	AddEnumName (object, "groupType", AnalyticalLoadGroupTypeNames, group.groupType);
	AddEnumName (object, "relation", AnalyticalLoadGroupRelationNames, group.relation);
	// For a group loadType is free text, stored and returned as it stands. The field of the same
	// name on a load case is an enum checked against a table.
	object.Add ("loadType", group.loadType);
	return object;
}

// A load case refers to its group by id only; the group's own data comes from the load group
// command.
GS::ObjectState LoadCaseObject (const API_AnalyticalLoadCase& loadCase)
{
	GS::ObjectState object;
	object.Add ("loadCaseId", CreateGuidObjectState (loadCase.guid));
	object.Add ("name", loadCase.name);
	object.Add ("description", loadCase.description);
	AddEnumName (object, "actionType", AnalyticalLoadCaseActionTypeNames, loadCase.actionType);
	object.Add ("loadGroupId", CreateGuidObjectState (loadCase.loadGroupGuid));
	AddEnumName (object, "loadType", AnalyticalLoadCaseLoadTypeNames, loadCase.loadType);
	// Get is valid only on a filled optional, so the check is needed as well as keeping the field
	// out of the answer when no duration is set.
	if (loadCase.duration.HasValue ())
		AddEnumName (object, "duration", AnalyticalLoadCaseDurationNames, loadCase.duration.Get ());
	return object;
}

GS::ObjectState LoadCombinationObject (const API_AnalyticalLoadCombination& combination)
{
	GS::ObjectState object;
	object.Add ("loadCombinationId", CreateGuidObjectState (combination.guid));
	object.Add ("name", combination.name);
	object.Add ("description", combination.description);
	AddEnumName (object, "category", AnalyticalLoadCombinationCategoryNames, combination.category);
	if (combination.nationalStandard.HasValue ())
		AddEnumName (object, "nationalStandard", AnalyticalLoadCombinationNationalStandardNames, combination.nationalStandard.Get ());
	if (combination.type.HasValue ())
		AddEnumName (object, "type", AnalyticalLoadCombinationTypeNames, combination.type.Get ());
	// The list is added even when it is empty, so a combination without load cases still answers
	// with loadFactors as an empty array.
	GS::Array<GS::ObjectState> factors;
	for (const API_AnalyticalLoadFactor& factor : combination.loadFactors)
		factors.Push (LoadFactorObject (factor));
	object.Add ("loadFactors", std::move (factors));
	return object;
}

// Lists the records whose guids the list call gives, each fetched on its own; a record that cannot
// be fetched is an error item in its place.
template <typename Record>
GS::ObjectState ListLoadObjects (const char* answerField, const char* listFailure, const char* itemFailure,
								 const std::function<GSErrCode (GS::Array<API_Guid>&)>& list,
								 GSErrCode (*get) (const API_Token&, const API_Guid&, Record&),
								 GS::ObjectState (*write) (const Record&))
{
	GS::Array<API_Guid> guids;
	// Without the list of guids there is nothing to report on, so this failure is the whole
	// answer, unlike a failed fetch in the loop, which costs one item.
	if (const GSErrCode err = list (guids); err != NoError)
		return CreateErrorResponse (err, listFailure);
	GS::Array<GS::ObjectState> items;
	items.SetCapacity (guids.GetSize ());
	for (const API_Guid& guid : guids) {
		// A new record for each guid keeps optional values and lists of one object from showing up
		// in the next.
		Record record {};
		if (const GSErrCode err = get (ACAPI_GetToken (), guid, record); err != NoError)
			items.Push (CreateErrorResponse (err, itemFailure));
		else
			items.Push (write (record));
	}
	GS::ObjectState answer;
	answer.Add (answerField, std::move (items));
	return answer;
}

// A factor list that is present must be a list of objects: a list only partly read would lose
// factors without a word.
GS::Optional<GS::ObjectState> ReadFactorItems (const GS::ObjectState& object, ObjectItems& items)
{
	// No list at all is accepted and leaves items empty, which is how a combination is created
	// without any load cases.
	if (!object.Contains ("loadFactors"))
		return {};
	if (!GetObjectItems (object, "loadFactors", items))
		return InvalidInput ("Invalid loadFactors.");
	return {};
}

// name, groupType and relation are required and read in that order, so the first missing one is
// reported; loadType may be absent. A loadGroupId in the item is not read, as the guid belongs to
// the created object.
GS::Optional<GS::ObjectState> ReadLoadGroup (const GS::ObjectState& item, API_AnalyticalLoadGroup& group)
{
	if (!item.Get ("name", group.name))
		return InvalidInput ("name is missing.");
	if (GS::Optional<GS::ObjectState> error = ReadLoadEnum (item, "groupType", AnalyticalLoadGroupTypeNames, group.groupType); error.HasValue ())
		return error;
	if (GS::Optional<GS::ObjectState> error = ReadLoadEnum (item, "relation", AnalyticalLoadGroupRelationNames, group.relation); error.HasValue ())
		return error;
	ReadOptionalText (item, "loadType", group.loadType);
	return {};
}

// Requires the name, both enums and the id of the owning group; description and duration are
// optional. Nothing here looks the group up, so an id that matches no group gets past this reader
// and is left to the create call.
GS::Optional<GS::ObjectState> ReadLoadCase (const GS::ObjectState& item, API_AnalyticalLoadCase& loadCase)
{
	if (!item.Get ("name", loadCase.name))
		return InvalidInput ("name is missing.");
	ReadOptionalText (item, "description", loadCase.description);
	if (GS::Optional<GS::ObjectState> error = ReadLoadEnum (item, "actionType", AnalyticalLoadCaseActionTypeNames, loadCase.actionType); error.HasValue ())
		return error;
	if (GS::Optional<GS::ObjectState> error = GetRequiredGuidField (item, "loadGroupId", loadCase.loadGroupGuid); error.HasValue ())
		return error;
	if (GS::Optional<GS::ObjectState> error = ReadLoadEnum (item, "loadType", AnalyticalLoadCaseLoadTypeNames, loadCase.loadType); error.HasValue ())
		return error;
	// The last read's result is passed on directly: empty means that the whole load case was read.
	return ReadOptionalLoadEnum (item, "duration", AnalyticalLoadCaseDurationNames, loadCase.duration);
}

// Reads the combination together with its factors, so that one create call receives both. Category
// and name are required; description, national standard, type and the factor list are not.
GS::Optional<GS::ObjectState> ReadLoadCombination (const GS::ObjectState& item, API_AnalyticalLoadCombination& combination)
{
	if (!item.Get ("name", combination.name))
		return InvalidInput ("name is missing.");
	ReadOptionalText (item, "description", combination.description);
	if (GS::Optional<GS::ObjectState> error = ReadLoadEnum (item, "category", AnalyticalLoadCombinationCategoryNames, combination.category);
		error.HasValue ())
		return error;
	if (GS::Optional<GS::ObjectState> error =
			ReadOptionalLoadEnum (item, "nationalStandard", AnalyticalLoadCombinationNationalStandardNames, combination.nationalStandard);
		error.HasValue ())
		return error;
	if (GS::Optional<GS::ObjectState> error = ReadOptionalLoadEnum (item, "type", AnalyticalLoadCombinationTypeNames, combination.type);
		error.HasValue ())
		return error;
	ObjectItems factors;
	if (GS::Optional<GS::ObjectState> error = ReadFactorItems (item, factors); error.HasValue ())
		return error;
	// One bad factor rejects the entire combination. With three factors of which the second has no
	// multiplier, the error is returned and nothing is created, instead of a combination with one
	// factor.
	for (const GS::ObjectState& factorItem : factors) {
		API_AnalyticalLoadFactor factor {};
		if (GS::Optional<GS::ObjectState> error = GetAnalyticalLoadFactorFromObjectState (factorItem, factor); error.HasValue ())
			return error;
		combination.loadFactors.Push (factor);
	}
	return {};
}

// The frame of the three create commands: every item read and created inside one undoable step.
template <typename Record>
GS::ObjectState CreateLoadObjects (const GS::ObjectState& parameters, const char* listField, const char* answerField, const char* idField,
								   const char* title, const char* createFailure,
								   GS::Optional<GS::ObjectState> (*read) (const GS::ObjectState&, Record&),
								   GSErrCode (*create) (const API_Token&, Record&))
{
	ObjectItems items;
	GetObjectItems (parameters, listField, items);
	// Gets one entry per item, in the order of the input and whether it succeeded or not, so the
	// caller can match answers to requests by position.
	GS::Array<GS::ObjectState> results;
	results.SetCapacity (items.GetSize ());
	// The lambda fills results and reads items by reference; both belong to this function and stay
	// alive until the step has returned.
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep (title, [&] () -> GSErrCode {
		for (const GS::ObjectState& item : items) {
			Record record {};
			// A faulty item is recorded and the loop goes on. If the second of three items is bad,
			// the answer holds an id, an error and another id.
			if (GS::Optional<GS::ObjectState> error = read (item, record); error.HasValue ()) {
				results.Push (error.Get ());
				continue;
			}
			// create takes the record by non-const reference, and the guid answered below is read
			// from it after the call. The order matters: before the call the record holds no id
			// read from the input.
			if (const GSErrCode err = create (ACAPI_GetToken (), record); err != NoError)
				results.Push (CreateErrorResponse (err, createFailure));
			else
				results.Push (CreateIdObjectState (idField, record.guid));
		}
		// Always NoError, even when items failed: their errors are in results, and the step itself
		// counts as done.
		return NoError;
	});
	// Filled when the step did not run, in which case the collected results are dropped in favour
	// of this one error.
	if (notRun.HasValue ())
		return notRun.Get ();
	GS::ObjectState answer;
	answer.Add (answerField, std::move (results));
	return answer;
}

}

// Shared by the creation of a combination and by adding cases to an existing one, so both accept
// the same factor object: loadCaseId and multiplier are required, factor is optional. An error may
// leave the record partly filled, so callers drop it.
GS::Optional<GS::ObjectState> GetAnalyticalLoadFactorFromObjectState (const GS::ObjectState& object, API_AnalyticalLoadFactor& factor)
{
	if (GS::Optional<GS::ObjectState> error = GetRequiredGuidField (object, "loadCaseId", factor.loadCaseGuid); error.HasValue ())
		return error;
	// Read through a plain double because the record's field is an optional: it must stay unset
	// when the caller gives none. Input with only a loadCaseId and a multiplier of 1.35 leaves it
	// empty.
	double value = 0.0;
	if (object.Get ("factor", value))
		factor.factor = value;
	if (!object.Get ("multiplier", factor.multiplier))
		return InvalidInput ("multiplier is missing.");
	return {};
}

// Returns int and takes only the guid because it is passed as deleteFn, a plain function pointer
// that has no room for the token.
int ORVAK_DeleteAnalyticalLoadGroup (const API_Guid& guid)
{
	return ACAPI_Analytical_DeleteAnalyticalLoadGroup (ACAPI_GetToken (), guid);
}

int ORVAK_DeleteAnalyticalLoadCase (const API_Guid& guid)
{
	return ACAPI_Analytical_DeleteAnalyticalLoadCase (ACAPI_GetToken (), guid);
}

int ORVAK_DeleteAnalyticalLoadCombination (const API_Guid& guid)
{
	return ACAPI_Analytical_DeleteAnalyticalLoadCombination (ACAPI_GetToken (), guid);
}

// The common body of the three delete commands, which differ only in the texts and in deleteFn. A
// failed deletion does not stop the others.
GS::ObjectState DeleteAnalyticalLoadObjects (const GS::Array<API_Guid>& ids, const char* undoTitle, const char* idField, const char* failMessage,
											 int (*deleteFn) (const API_Guid&))
{
	GS::Array<GS::ObjectState> results;
	results.SetCapacity (ids.GetSize ());
	// results is handed over while still empty and filled by the lambda through its reference. The
	// answer therefore depends on the step being run before the results are read.
	return AnswerResultsOfUndoableStep (undoTitle, results, [&] {
		for (const API_Guid& id : ids) {
			// A null id is answered here without calling deleteFn. It still takes its place in the
			// results: the ids A, null, B give the outcome of A, a failure, then the outcome of B.
			if (id == APINULLGuid) {
				results.Push (CreateFailedExecutionResult (APIERR_BADPARS, GS::UniString (idField) + " is missing or invalid."));
				continue;
			}
			if (const int err = deleteFn (id); err != NoError)
				results.Push (CreateFailedExecutionResult (err, failMessage));
			else
				results.Push (CreateSuccessfulExecutionResult ());
		}
	});
}

// Takes no parameters. The lambda binds the token for the listing call, while the fetch call is
// passed as it is, because ListLoadObjects supplies the token to that one itself.
GS::ObjectState GetAnalyticalLoadGroupsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return ListLoadObjects<API_AnalyticalLoadGroup> (
		"loadGroups", "Failed to get the analytical load groups.", "Failed to get the analytical load group.",
		[] (GS::Array<API_Guid>& guids) { return ACAPI_Analytical_GetAnalyticalLoadGroups (ACAPI_GetToken (), guids); },
		ACAPI_Analytical_GetAnalyticalLoadGroup, LoadGroupObject);
}

// Lists the load cases of one group, or those of all groups when no loadGroupId is given.
GS::ObjectState GetAnalyticalLoadCasesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_Guid group = APINULLGuid;
	// Only an absent id means "all cases". An id that is present but cannot be read is an error,
	// since falling back to the full list would hide the caller's mistake.
	if (parameters.Contains ("loadGroupId")) {
		if (GS::Optional<GS::ObjectState> error = GetRequiredGuidField (parameters, "loadGroupId", group); error.HasValue ())
			return error.Get ();
	}
	return ListLoadObjects<API_AnalyticalLoadCase> (
		"loadCases", "Failed to get the analytical load cases.", "Failed to get the analytical load case.",
		[&] (GS::Array<API_Guid>& guids) {
			// The null guid set at the start is the mark for "no group asked for" and selects the
			// call that lists everything.
			return group == APINULLGuid ? ACAPI_Analytical_GetAllAnalyticalLoadCases (ACAPI_GetToken (), guids)
										: ACAPI_Analytical_GetAnalyticalLoadCases (ACAPI_GetToken (), group, guids);
		},
		ACAPI_Analytical_GetAnalyticalLoadCase, LoadCaseObject);
}

// Each combination comes with its loadFactors, so the caller needs no second command to learn
// which load cases it holds.
GS::ObjectState GetAnalyticalLoadCombinationsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return ListLoadObjects<API_AnalyticalLoadCombination> (
		"loadCombinations", "Failed to get the analytical load combinations.", "Failed to get the analytical load combination.",
		[] (GS::Array<API_Guid>& guids) { return ACAPI_Analytical_GetAnalyticalLoadCombinations (ACAPI_GetToken (), guids); },
		ACAPI_Analytical_GetAnalyticalLoadCombination, LoadCombinationObject);
}

// The answer's ids are objects with a loadGroupId field; each successful one can serve as the
// loadGroupId of a load case created afterwards.
GS::ObjectState CreateAnalyticalLoadGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return CreateLoadObjects<API_AnalyticalLoadGroup> (parameters, "loadGroups", "loadGroupIds", "loadGroupId", "Create Analytical Load Groups",
													   "Failed to create the analytical load group.", ReadLoadGroup,
													   ACAPI_Analytical_CreateAnalyticalLoadGroup);
}

// Needs the load groups to be there already, since ReadLoadCase requires a loadGroupId for every
// case.
GS::ObjectState CreateAnalyticalLoadCasesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return CreateLoadObjects<API_AnalyticalLoadCase> (parameters, "loadCases", "loadCaseIds", "loadCaseId", "Create Analytical Load Cases",
													  "Failed to create the analytical load case.", ReadLoadCase, ACAPI_Analytical_CreateAnalyticalLoadCase);
}

// Load cases come before combinations that use them, because each factor names its case by id.
// Further cases can be added later through AddLoadCasesToLoadCombinationCommand.
GS::ObjectState CreateAnalyticalLoadCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return CreateLoadObjects<API_AnalyticalLoadCombination> (
		parameters, "loadCombinations", "loadCombinationIds", "loadCombinationId", "Create Analytical Load Combinations",
		"Failed to create the analytical load combination.", ReadLoadCombination, ACAPI_Analytical_CreateAnalyticalLoadCombination);
}

// An unusable id list is answered before the undoable step is opened. Faults of single ids are
// dealt with inside the step, one result each.
GS::ObjectState DeleteAnalyticalLoadGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<API_Guid> ids;
	if (AnalyticalReadError error = GetGuidsFromIdList (parameters, "loadGroupIds", "loadGroupId", ids); error.HasValue ())
		return *error;
	// The field name is passed along only to word the error for a null id: "loadGroupId is missing
	// or invalid."
	return DeleteAnalyticalLoadObjects (ids, "Delete Analytical Load Groups", "loadGroupId", "Failed to delete the analytical load group.",
										ORVAK_DeleteAnalyticalLoadGroup);
}

// Same course as the group deletion, with the load case field names, texts and delete call. The
// three must be changed together, as a mismatch would still compile: the ids are all plain guids.
GS::ObjectState DeleteAnalyticalLoadCasesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<API_Guid> ids;
	if (AnalyticalReadError error = GetGuidsFromIdList (parameters, "loadCaseIds", "loadCaseId", ids); error.HasValue ())
		return *error;
	return DeleteAnalyticalLoadObjects (ids, "Delete Analytical Load Cases", "loadCaseId", "Failed to delete the analytical load case.",
										ORVAK_DeleteAnalyticalLoadCase);
}

// The ids name whole combinations; no call is made here for the load cases that their factors
// refer to.
GS::ObjectState DeleteAnalyticalLoadCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<API_Guid> ids;
	if (AnalyticalReadError error = GetGuidsFromIdList (parameters, "loadCombinationIds", "loadCombinationId", ids); error.HasValue ())
		return *error;
	return DeleteAnalyticalLoadObjects (ids, "Delete Analytical Load Combinations", "loadCombinationId",
										"Failed to delete the analytical load combination.", ORVAK_DeleteAnalyticalLoadCombination);
}

// Adds factors to one existing combination. The combination id and the list as a whole are checked
// before the step is opened, so an error there is the entire answer; from then on each factor has
// its own result.
GS::ObjectState AddLoadCasesToLoadCombinationCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_Guid combination = APINULLGuid;
	if (GS::Optional<GS::ObjectState> error = GetRequiredGuidField (parameters, "loadCombinationId", combination); error.HasValue ())
		return error.Get ();
	ObjectItems factors;
	// A missing loadFactors list is not an error here either: the step then has no factors to go
	// through and the results stay empty.
	if (GS::Optional<GS::ObjectState> error = ReadFactorItems (parameters, factors); error.HasValue ())
		return error.Get ();
	GS::Array<GS::ObjectState> results;
	results.SetCapacity (factors.GetSize ());
	return AnswerResultsOfUndoableStep ("Add Load Cases To Load Combination", results, [&] {
		for (const GS::ObjectState& item : factors) {
			API_AnalyticalLoadFactor factor {};
			// Here a bad factor costs only its own entry, unlike in ReadLoadCombination, where it
			// rejects the whole combination. The reader's error is rewrapped as a failed execution
			// result so that it has the same form as the other entries.
			if (GS::Optional<GS::ObjectState> error = GetAnalyticalLoadFactorFromObjectState (item, factor); error.HasValue ()) {
				results.Push (CreateFailedExecutionResult (error.Get ()));
				continue;
			}
			// Each factor is added by a call of its own, so those added earlier in the loop are
			// not affected by a later failure.
			if (const GSErrCode err = ACAPI_Analytical_AddLoadCaseToLoadCombination (ACAPI_GetToken (), factor, combination); err != NoError)
				results.Push (CreateFailedExecutionResult (err, "Failed to add the load case to the load combination."));
			else
				results.Push (CreateSuccessfulExecutionResult ());
		}
	});
}

// The three commands answer in the form of the group deletion, so they share its schema text.
GS::Optional<GS::UniString> DeleteAnalyticalLoadCasesCommand::GetRawResponseSchema () const
{
	return DeleteAnalyticalLoadGroupsCommand ().GetRawResponseSchema ();
}

// Asks a temporary group command for the text, so a change to that schema reaches this command as
// well.
GS::Optional<GS::UniString> DeleteAnalyticalLoadCombinationsCommand::GetRawResponseSchema () const
{
	return DeleteAnalyticalLoadGroupsCommand ().GetRawResponseSchema ();
}

// This fits although nothing is deleted: the results are built by the same success and failure
// helpers as in DeleteAnalyticalLoadObjects. If either side gains a field of its own, this command
// needs its own schema.
GS::Optional<GS::UniString> AddLoadCasesToLoadCombinationCommand::GetRawResponseSchema () const
{
	return DeleteAnalyticalLoadGroupsCommand ().GetRawResponseSchema ();
}

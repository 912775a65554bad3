// ModifyMEPPreferenceTables: adds tables, changes tables, deletes tables, then deletes reference
// ids and angles, in this order and each in its own undoable step, so every operation sees what
// the earlier ones left. Only a bad request fails the whole command, before anything changes.
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPPreferenceTableChanges.hpp"
#include "Commands/MEP/MEPVocabulary.hpp"

#include "Converters/FieldRanges.hpp"

#include "ACAPI/MEPPreferenceTables.hpp"
#include "GSRoot/HashSet.hpp"
#include "GSRoot/ValueToStr.hpp"

#include <cmath>
#include <limits>
#include <optional>

using namespace ACAPI::MEP;

namespace MEPPreferenceTableContainerChanges {

constexpr GSErrCode ParameterError = static_cast<GSErrCode> (0x81060068);
constexpr GSErrCode GeneralError = static_cast<GSErrCode> (0x81060001);
constexpr GSErrCode NotFoundError = static_cast<GSErrCode> (0x81060065);

template <typename Container, typename Operation>
GS::ObjectState RunOnContainer (ACAPI::Result<Container> fetched, const GS::UniString& type, Operation&& operation)
{
	// The container types differ, so operation must be callable with each of them; callers pass a
	// generic lambda. It runs only when the container could be fetched.
	if (fetched.IsErr ())
		return CreateFailedExecutionResult (fetched.UnwrapErr ().code, "Failed to get the " + type + " preference table container.");
	return operation (fetched.Unwrap ());
}

// Runs the operation on the container of the domain and the table type.
template <typename Operation>
GS::ObjectState WithPreferenceTableContainer (Domain domain, const GS::UniString& type, Operation&& operation)
{
	const API_Token token = ACAPI_GetToken ();
	// Handled first because this domain offers only one container. Past this point the choice is
	// between pipe and duct, with every domain other than Piping taken as duct.
	if (domain == Domain::CableCarrier) {
		if (type != "Segment")
			return CreateFailedExecutionResult (ParameterError, "The CableCarrier domain has only segment preference tables.");
		return RunOnContainer (CableCarrierSegmentPreferenceTableContainer::Get (token), type, operation);
	}
	const bool pipe = domain == Domain::Piping;
	// The type names are compared exactly, so "segment" in lower case reaches the error at the
	// end.
	if (type == "Segment")
		return pipe ? RunOnContainer (PipeSegmentPreferenceTableContainer::Get (token), type, operation)
					: RunOnContainer (DuctSegmentPreferenceTableContainer::Get (token), type, operation);
	if (type == "Elbow")
		return pipe ? RunOnContainer (PipeElbowPreferenceTableContainer::Get (token), type, operation)
					: RunOnContainer (DuctElbowPreferenceTableContainer::Get (token), type, operation);
	if (type == "Branch")
		return pipe ? RunOnContainer (PipeBranchPreferenceTableContainer::Get (token), type, operation)
					: RunOnContainer (DuctBranchPreferenceTableContainer::Get (token), type, operation);
	if (type == "Transition")
		return pipe ? RunOnContainer (GetPipeTransitionPreferenceTableContainer (token), type, operation)
					: RunOnContainer (GetDuctTransitionPreferenceTableContainer (token), type, operation);
	return CreateFailedExecutionResult (ParameterError, "Invalid preference table type: " + type);
}

GS::UniString Decimal (double value)
{
	char text[64];
	return GS::valuetostr (value, text, sizeof (text)) ? GS::UniString (text) : GS::UniString ();
}

// With this overload beside the one for double, a plain Int32 argument would be ambiguous, so
// callers convert to Int64 explicitly.
GS::UniString Decimal (Int64 value)
{
	char text[32];
	return GS::valuetostr (value, text, sizeof (text)) ? GS::UniString (text) : GS::UniString ();
}

// The answer of a set step: the first refused deletion, else the scope's own outcome.
GS::ObjectState SetStepAnswer (const std::optional<GSErrCode>& deletionError, const ACAPI::Result<void>& scope, const GS::UniString& message)
{
	// The deletion error has priority because the lambda of the scope returns nothing: the scope
	// can report success although a deletion was refused.
	if (deletionError.has_value ())
		return CreateFailedExecutionResult (*deletionError, message);
	if (scope.IsOk ())
		return CreateSuccessfulExecutionResult ();
	return CreateFailedExecutionResult (scope.UnwrapErr ().code, message);
}

// Checks all requested ids against the set before the step opens, so one unknown id refuses the
// whole list and nothing is deleted.
template <typename SetResult>
GS::ObjectState DeleteReferenceIds (SetResult fetched, const GS::Array<Int32>& requested)
{
	if (fetched.IsErr ())
		return CreateFailedExecutionResult (fetched.UnwrapErr ().code, "Failed to get the reference set.");
	const auto& set = fetched.Unwrap ();
	// Int64 holds every UInt32 and every Int32 value unchanged. Compared as UInt32, a requested -1
	// would become 4294967295 and could match a stored id.
	GS::HashSet<Int64> present;
	for (UInt32 i = 0; i < set.GetSize (); ++i)
		if (ACAPI::Result<UInt32> id = set.GetReferenceId (i); id.IsOk ())
			present.Add (id.Unwrap ());
	// Compared as numbers, so a negative id matches none.
	for (Int32 id : requested)
		if (!present.Contains (id))
			return CreateFailedExecutionResult (ParameterError, "The reference id " + Decimal (Int64 (id)) + " is not in the reference set.");

	std::optional<GSErrCode> deletionError;
	const ACAPI::Result<void> scope = ACAPI::ExecuteUndoableScope<ReferenceSetBase::Modifier> (
		[&] (ReferenceSetBase::Modifier& modifier) {
			for (Int32 id : requested) {
				// The cast cannot wrap: each id was found among the stored ids above, so it is not
				// negative.
				if (ACAPI::Result<void> deleted = modifier.Delete (static_cast<UInt32> (id)); deleted.IsErr ()) {
					deletionError = deleted.UnwrapErr ().code;
					break;
				}
			}
		},
		set, set, "Modify MEP Reference Set");
	return SetStepAnswer (deletionError, scope, "Failed to delete the reference ids.");
}

template <typename SetResult>
GS::ObjectState DeleteAngles (SetResult fetched, const GS::Array<double>& requested)
{
	if (fetched.IsErr ())
		return CreateFailedExecutionResult (fetched.UnwrapErr ().code, "Failed to get the angle set.");
	const auto& set = fetched.Unwrap ();
	// Each requested angle stands for the stored one within 1e-9: that value is deleted.
	GS::Array<double> stored;
	// With a stored angle of 45.0000000001, a request for 45 matches because the difference of
	// 1e-10 is below the limit, while 45.00001 does not. The first match in the order of the set
	// is taken.
	for (double angle : requested) {
		std::optional<double> match;
		for (UInt32 i = 0; i < set.GetSize () && !match.has_value (); ++i)
			if (ACAPI::Result<double> candidate = set.GetAngle (i); candidate.IsOk () && std::abs (candidate.Unwrap () - angle) < 1e-9)
				match = candidate.Unwrap ();
		if (!match.has_value ())
			return CreateFailedExecutionResult (ParameterError, "The angle " + Decimal (angle) + " is not in the angle set.");
		// Delete is called with the value read from the set, not the requested one, since the two
		// may differ in their last digits.
		stored.Push (*match);
	}

	// As with the reference ids, deletion stops at the first refusal, and its code is kept outside
	// the lambda for the answer.
	std::optional<GSErrCode> deletionError;
	const ACAPI::Result<void> scope = ACAPI::ExecuteUndoableScope<AngleSetBase::Modifier> (
		[&] (AngleSetBase::Modifier& modifier) {
			for (double angle : stored) {
				if (ACAPI::Result<void> deleted = modifier.Delete (angle); deleted.IsErr ()) {
					deletionError = deleted.UnwrapErr ().code;
					break;
				}
			}
		},
		set, set, "Modify MEP Angle Set");
	return SetStepAnswer (deletionError, scope, "Failed to delete the angles.");
}

}

namespace MEPPreferenceTableChanges {

// Answers either the guid of the new table or a failed result; the generic lambda lets the same
// code serve every container type.
GS::ObjectState AddPreferenceTable (Domain domain, const GS::UniString& type, const GS::UniString& name)
{
	using namespace MEPPreferenceTableContainerChanges;
	return WithPreferenceTableContainer (domain, type, [&] (const auto& container) {
		// Empty until the lambda has run, which keeps three outcomes apart: the step never ran,
		// the table was refused, or it was added and has an id.
		std::optional<ACAPI::Result<UniqueID>> added;
		const ACAPI::Result<void> scope = ACAPI::ExecuteUndoableScope<PreferenceTableContainerBase::Modifier> (
			[&] (PreferenceTableContainerBase::Modifier& modifier) { added.emplace (modifier.AddNewTable (name, std::nullopt)); },
			container, container, "Add MEP Preference Table");
		const GS::UniString message = "Failed to add the preference table '" + name + "'.";
		// The refusal of AddNewTable is reported before the scope's result because it is the more
		// specific cause.
		if (added.has_value () && added->IsErr ())
			return CreateFailedExecutionResult (added->UnwrapErr ().code, message);
		if (scope.IsErr ())
			return CreateFailedExecutionResult (scope.UnwrapErr ().code, message);
		// Reached when the scope reports success but the lambda did not run. Without this test,
		// the Unwrap below would read an empty optional.
		if (!added.has_value ())
			return CreateFailedExecutionResult (GeneralError, message);
		GS::ObjectState answer;
		answer.Add ("guid", added->Unwrap ().GetGuid ().ToUniString ());
		return answer;
	});
}

GS::ObjectState DeletePreferenceTable (Domain domain, const GS::UniString& guidText)
{
	using namespace MEPPreferenceTableContainerChanges;
	// A text that is no guid reads as the null guid, which names no table.
	const GS::Guid guid (guidText.ToCStr ().Get ());
	const GS::UniString message = "Failed to delete the preference table '" + guidText + "'.";
	const std::initializer_list<const char*> types = { "Segment", "Elbow", "Branch", "Transition" };
	// The request gives only a guid, not the table type, so the containers are searched one after
	// another until one of them lists it.
	for (const char* type : types) {
		// Cable carriers have only segment tables, so the search ends after the first type.
		if (domain == Domain::CableCarrier && GS::UniString (type) != "Segment")
			break;
		// Tells the two uses of the lambda's answer apart. While found is false, the answer is
		// dropped and the next container is tried; this includes the empty state returned for a
		// container that does not list the guid.
		bool found = false;
		GS::ObjectState answer = WithPreferenceTableContainer (domain, type, [&] (const auto& container) {
			std::optional<UniqueID> table;
			// The loop runs through the whole list but keeps the first match only. The id from the
			// container is what Delete receives, not one built from the text.
			for (const UniqueID& id : container.GetPreferenceTables ())
				if (!table.has_value () && id.GetGuid () == guid)
					table = id;
			if (!table.has_value ())
				return GS::ObjectState ();
			// Set before the deletion is tried, so a refused deletion is returned as the answer
			// and not mistaken for a table that was not found.
			found = true;
			std::optional<GSErrCode> deletionError;
			const ACAPI::Result<void> scope = ACAPI::ExecuteUndoableScope<PreferenceTableContainerBase::Modifier> (
				[&] (PreferenceTableContainerBase::Modifier& modifier) {
					if (ACAPI::Result<void> deleted = modifier.Delete (*table); deleted.IsErr ())
						deletionError = deleted.UnwrapErr ().code;
				},
				container, container, "Delete MEP Preference Table");
			return SetStepAnswer (deletionError, scope, message);
		});
		if (found)
			return answer;
	}
	return CreateFailedExecutionResult (NotFoundError, "'" + guidText + "' is not a preference table of the domain.");
}

// Any domain other than Piping uses the duct set, so CableCarrier must not be passed in; Execute
// refuses that combination beforehand.
GS::ObjectState DeleteReferenceIdsOfDomain (Domain domain, const GS::Array<Int32>& referenceIds)
{
	using namespace MEPPreferenceTableContainerChanges;
	if (domain == Domain::Piping)
		return DeleteReferenceIds (PipeReferenceSet::Get (ACAPI_GetToken ()), referenceIds);
	return DeleteReferenceIds (DuctReferenceSet::Get (ACAPI_GetToken ()), referenceIds);
}

GS::ObjectState DeleteAnglesOfDomain (Domain domain, const GS::Array<double>& angles)
{
	using namespace MEPPreferenceTableContainerChanges;
	// The same choice as for the reference ids: Piping has its own set and every other domain
	// falls to the duct set.
	if (domain == Domain::Piping)
		return DeleteAngles (PipeAngleSet::Get (ACAPI_GetToken ()), angles);
	return DeleteAngles (DuctAngleSet::Get (ACAPI_GetToken ()), angles);
}

}

namespace MEPPreferenceTableCommandRequest {

using MEPPreferenceTableChanges::ListReading;
using MEPPreferenceTableChanges::ReadTypedList;

constexpr GSErrCode ParameterError = static_cast<GSErrCode> (0x81060068);

struct Request {
	GS::Array<GS::ObjectState> tablesToAdd;
	GS::Array<GS::ObjectState> tables;
	GS::Array<GS::UniString>   tablesToDelete;
	// This and the angles are optional because a list that was given leads to a step and an entry
	// in the answer, while one that was not given leads to neither. The plain lists above need no
	// such distinction: without items their loops do nothing.
	std::optional<GS::Array<Int32>>  referenceIdsToDelete;
	std::optional<GS::Array<double>> anglesToDelete;
};

// A list that was not read whole would be carried out in part: refused as a whole.
template <typename T>
std::optional<GS::ObjectState> ReadList (const GS::ObjectState& parameters, const char* field, const char* itemKind, GS::Array<T>& items,
										 bool& given)
{
	const ListReading reading = ReadTypedList (parameters, field, items);
	// Only a list read whole counts as given. A list that is neither whole nor partial is not
	// refused here; it just leaves given false.
	given = reading == ListReading::Whole;
	if (reading == ListReading::Partial)
		return CreateErrorResponse (ParameterError, GS::UniString ("Invalid '") + field + "' parameter: every item must be " + itemKind + ".");
	return std::nullopt;
}

// Fills the request or returns the first refusal. It changes no table, so Execute can run it
// completely before the first step.
std::optional<GS::ObjectState> ReadRequest (const GS::ObjectState& parameters, Request& request)
{
	// Shared by all the reads below, each of which overwrites it. It is examined only after the
	// two lists that end up in optionals, so those tests must directly follow their own read.
	bool given = false;
	if (auto refused = ReadList (parameters, "tablesToAdd", "an object", request.tablesToAdd, given))
		return refused;
	if (auto refused = ReadList (parameters, "tables", "an object", request.tables, given))
		return refused;
	if (auto refused = ReadList (parameters, "tablesToDelete", "a text", request.tablesToDelete, given))
		return refused;
	// Reference ids go to 32-bit fields: a larger integer is out of range, not another type.
	GS::Array<Int64> ids;
	if (auto refused = ReadList (parameters, "referenceIdsToDelete", "an integer", ids, given))
		return refused;
	if (given) {
		request.referenceIdsToDelete.emplace ();
		for (Int64 id : ids) {
			// The test comes before the cast, which would otherwise change the number: 2147483647
			// is accepted, while 2147483648 is answered as out of range.
			if (id < std::numeric_limits<Int32>::min () || id > std::numeric_limits<Int32>::max ())
				return CreateOutOfRangeError ("referenceIdsToDelete");
			request.referenceIdsToDelete->Push (static_cast<Int32> (id));
		}
	}
	GS::Array<double> angles;
	if (auto refused = ReadList (parameters, "anglesToDelete", "a number", angles, given))
		return refused;
	if (given)
		request.anglesToDelete = angles;
	return std::nullopt;
}

GS::UniString TextOf (const GS::ObjectState& item, const char* field)
{
	GS::UniString text;
	// A field that cannot be read gives an empty text instead of an error, so refusing it is left
	// to the code that uses the text.
	if (!item.Get (field, text))
		return GS::UniString ();
	return text;
}

}

// First validates the domain and all lists, then runs the steps one item at a time. From then on
// failures are reported in the entry of their own item, and the remaining items are still carried
// out.
GS::ObjectState ModifyMEPPreferenceTablesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	using namespace MEPPreferenceTableCommandRequest;
	using namespace MEPPreferenceTableChanges;
	// The same name is defined in several namespaces of this group; the local constant settles
	// which one is meant in this function.
	constexpr GSErrCode ParameterError = MEPPreferenceTableCommandRequest::ParameterError;

	const GS::UniString domainName = TextOf (parameters, "domain");
	const std::optional<Domain> domain = MEPVocabulary::MEPDomainFromName (domainName);
	if (!domain.has_value ())
		return CreateErrorResponse (ParameterError, "Invalid MEP domain: " + domainName);
	Request request;
	if (std::optional<GS::ObjectState> refused = ReadRequest (parameters, request))
		return *refused;
	// Tested while nothing has changed yet. It also keeps this domain away from the two set
	// functions, which would otherwise use the duct sets for it.
	if (*domain == Domain::CableCarrier && (request.referenceIdsToDelete.has_value () || request.anglesToDelete.has_value ()))
		return CreateErrorResponse (ParameterError, "The CableCarrier domain has no reference set or angle set.");

	GS::ObjectState answer;
	const auto addedTables = answer.AddList<GS::ObjectState> ("addedTables");
	// Each item yields one entry in the order of the request, so a caller can match a new guid or
	// an error to the table it asked for.
	for (const GS::ObjectState& item : request.tablesToAdd)
		addedTables (AddPreferenceTable (*domain, TextOf (item, "type"), TextOf (item, "name")));
	const auto tables = answer.AddList<GS::ObjectState> ("tables");
	for (const GS::ObjectState& change : request.tables)
		tables (ModifyPreferenceTableOfDomain (*domain, change));
	const auto deletedTables = answer.AddList<GS::ObjectState> ("deletedTables");
	// Runs after the changes, so a table may be both changed and deleted in one request: the
	// change still finds it.
	for (const GS::UniString& guidText : request.tablesToDelete)
		deletedTables (DeletePreferenceTable (*domain, guidText));
	// The key appears in the answer only if the list was given, and the whole list gets a single
	// result because it is deleted in one step.
	if (request.referenceIdsToDelete.has_value ())
		answer.Add ("referenceSet", DeleteReferenceIdsOfDomain (*domain, *request.referenceIdsToDelete));
	if (request.anglesToDelete.has_value ())
		answer.Add ("angleSet", DeleteAnglesOfDomain (*domain, *request.anglesToDelete));
	return answer;
}

// The Opening commands' shared steps and the JSON form of the extrusion parameters.
#include "Commands/Element/Openings/OpeningCommon.hpp"

#include "Converters/AttributeConverters.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Framework/CommandBase.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

using namespace ACAPI::Element;

// Loads openings by guid, drives the per-item loops of the reading and changing commands, and
// turns extrusion parameters into JSON and back. Both drivers put a failed item's error in that
// item's place and go on with the next. A changing command's handler can use
// RunOpeningModifierScope to run its steps on a modifier inside one undoable scope. Extrusion
// changes take two stages: GetOpeningExtrusionParametersChange checks names and surface ids
// without touching an opening, then ApplyOpeningExtrusionParametersChange calls the setters.
constexpr OpeningEnumName OpeningConstraintNames[] = { { 0, "ForcedVertical" }, { 1, "ForcedHorizontal" }, { 2, "Aligned" }, { 3, "Free" } };
// Each table serves both directions, so a name written by a listing is accepted back by a change.
// The numbers are cast straight to the API's enumeration and must match it: "Finite" is read as
// static_cast<LimitType> (1).
constexpr OpeningEnumName OpeningLimitTypeNames[] = { { 0, "Infinite" }, { 1, "Finite" }, { 2, "HalfInfinite" } };
constexpr OpeningEnumName OpeningLinkedStatusNames[] = { { 0, "Linked" }, { 1, "NotLinked" } };
constexpr OpeningEnumName OpeningShapeTypeNames[] = { { 0, "Rectangular" }, { 1, "Circular" }, { 2, "Polygonal" } };

const char* const OpeningLoadFailureMessage = "Failed to load opening: the element is missing or is not an Opening.";

void AddOpeningOptionalNumber (GS::ObjectState& object, const char* member, const std::optional<double>& value)
{
	// An empty optional leaves the member out instead of writing a zero that would look like a
	// real size.
	if (value.has_value ())
		object.Add (member, *value);
}

void AddOpeningSurface (GS::ObjectState& object, const char* flagMember, const char* idMember, bool overridden, API_AttributeIndex index,
						OpeningAttributeIds& ids)
{
	// The flag is written in either case, the id only when the flag is true, because the index has
	// no meaning without an override.
	object.Add (flagMember, overridden);
	if (overridden)
		object.Add (idMember, ids.IdObject (API_MaterialID, index));
}

bool GetOpeningNumber (const GS::ObjectState& object, const char* member, double& value)
{
	// The type is tested first so that text or a flag under this name counts as not given. Integer
	// is let through beside Real, since a whole number such as 2 may arrive without a fraction.
	const GS::ObjectState::Type type = object.GetType (member);
	return (type == GS::ObjectState::Type::Real || type == GS::ObjectState::Type::Integer) && object.Get (member, value);
}

bool GetOpeningBool (const GS::ObjectState& object, const char* member, bool& value)
{
	// A number or text is not taken for a flag; it counts as not given.
	return object.GetType (member) == GS::ObjectState::Type::Bool && object.Get (member, value);
}

}

// ---- addressing an opening --------------------------------------------------------------------

ACAPI::UniqueID MakeOpeningUniqueID (const API_Guid& guid)
{
	return ACAPI::UniqueID (guid, ACAPI_GetToken ());
}

ACAPI::Result<Opening> LoadOpening (const API_Guid& guid)
{
	return Opening::Get (MakeOpeningUniqueID (guid));
}

GS::ObjectState CreateOpeningLoadErrorItem (const ACAPI::Error& error)
{
	return CreateErrorResponse (error.code, OpeningLoadFailureMessage);
}

GS::ObjectState CreateOpeningLoadFailedResult (const ACAPI::Error& error)
{
	return CreateFailedExecutionResult (error.code, OpeningLoadFailureMessage);
}

// ---- the drivers --------------------------------------------------------------------------------

GS::ObjectState ExecuteOpeningReadCommand (const GS::ObjectState& parameters, OpeningEntryId entryId, const OpeningEntryWriter& writeEntry)
{
	GS::ObjectState response;
	// The list is added before the loop, so the response has "openings" even when there are no
	// items.
	const auto addEntry = response.AddList<GS::ObjectState> ("openings");
	for (const GS::ObjectState& item : GetLeadingObjectItems (parameters, "elements")) {
		const API_Guid guid = GetGuidFromArrayItem ("elementId", item);
		ACAPI::Result<Opening> opening = LoadOpening (guid);
		if (opening.IsErr ()) {
			addEntry (CreateOpeningLoadErrorItem (opening.UnwrapErr ()));
			continue;
		}
		const Opening& loaded = opening.Unwrap ();
		GS::ObjectState entry;
		// The writer below gets the given guid whichever id is named here; the choice affects
		// "elementId" alone.
		const API_Guid named = entryId == OpeningEntryId::OwnId ? loaded.GetElemId ().GetAPIGuid () : guid;
		entry.Add ("elementId", CreateGuidObjectState (named));
		writeEntry (loaded, guid, entry);
		addEntry (std::move (entry));
	}
	return response;
}

GS::ObjectState ExecuteOpeningChangeCommand (const GS::ObjectState& parameters, const OpeningChangeKind& kind, const OpeningItemHandler& handleItem)
{
	GS::ObjectState response;
	const auto addResult = response.AddList<GS::ObjectState> ("executionResults");
	for (const GS::ObjectState& item : GetLeadingObjectItems (parameters, kind.arrayField)) {
		const GS::ObjectState* elementId = item.GetObject ("elementId");
		// Checked before the load, so a malformed item costs no lookup. The second member is
		// looked for only when the kind names one, and either absence gives the same message.
		if (elementId == nullptr || (kind.requiredObject != nullptr && item.GetObject (kind.requiredObject) == nullptr)) {
			addResult (CreateFailedExecutionResult (APIERR_BADPARS, kind.missingMessage));
			continue;
		}
		ACAPI::Result<Opening> opening = LoadOpening (GetGuidFromObjectState (*elementId));
		if (opening.IsErr ()) {
			addResult (CreateOpeningLoadFailedResult (opening.UnwrapErr ()));
			continue;
		}
		addResult (handleItem (opening.Unwrap (), item));
	}
	return response;
}

// ---- the modifier scope -------------------------------------------------------------------------

void OpeningChangeError::Set (int errorCode, const GS::UniString& text)
{
	// A later Set overwrites an earlier one, so the first failure is kept only if the steps stop
	// as soon as Check returns false.
	failed = true;
	code = errorCode;
	message = text;
}

void OpeningChangeError::Set (const ACAPI::Error& error, const GS::UniString& prefix)
{
	Set (error.code, prefix + error.text);
}

bool OpeningChangeError::Check (const ACAPI::Result<void>& result, const GS::UniString& prefix)
{
	if (result.IsOk ())
		return true;
	Set (result.UnwrapErr (), prefix);
	return false;
}

GS::ObjectState RunOpeningModifierScope (const Opening& opening, const GS::UniString& title, const OpeningChangeSteps& steps)
{
	// Lives outside the lambda and is captured by reference: the steps return nothing, so this is
	// their only way to report a failure.
	OpeningChangeError error;
	Opening::Modifier modifier (opening);
	const ACAPI::Result<void> scope = ACAPI::ExecuteUndoableScope ([&] (Opening::Modifier& target) { steps (target, error); },
																	modifier, opening, title);
	// Tested before the scope's own result, because a failure stored by the steps does not by
	// itself make the scope fail. Testing the scope first could answer success for a refused step.
	if (error.failed)
		return CreateFailedExecutionResult (error.code, error.message);
	if (scope.IsOk ())
		return CreateSuccessfulExecutionResult ();
	const ACAPI::Error& refused = scope.UnwrapErr ();
	return CreateFailedExecutionResult (refused.code, GS::UniString ("Failed to modify the opening: ") + refused.text);
}

// ---- extrusion parameters -------------------------------------------------------------------------

GS::ObjectState OpeningAttributeIds::IdObject (API_AttrTypeID type, API_AttributeIndex index)
{
	// An unchecked writer leaves failure at NoError whatever happens, so Failure tells something
	// only for a checked one.
	if (!checked)
		return CreateAttributeIdObjectState (type, index);
	API_Guid guid;
	// The last condition keeps the first code: if two reads fail with different codes, Failure
	// still answers the earlier one.
	if (const GSErrCode err = ReadAttributeGuidFromIndex (type, index, guid); err != NoError && failure == NoError)
		failure = err;
	return CreateGuidObjectState (guid);
}

GS::ObjectState CreateOpeningExtrusionParametersObjectState (const OpeningExtrusionParameters& parameters)
{
	// A default, unchecked writer: this overload has no way to hand a failed attribute read to its
	// caller.
	OpeningAttributeIds ids;
	return CreateOpeningExtrusionParametersObjectState (parameters, ids);
}

GS::ObjectState CreateOpeningExtrusionParametersObjectState (const OpeningExtrusionParameters& parameters, OpeningAttributeIds& ids)
{
	GS::ObjectState object;
	AddOpeningEnumName (object, "constraint", OpeningConstraintNames, parameters.GetConstraint ());
	AddOpeningEnumName (object, "limitType", OpeningLimitTypeNames, parameters.GetLimitType ());
	// The linked status is optional, so the member is missing when the parameters have none.
	if (const std::optional<LinkedStatus> linked = parameters.GetLinkedStatus (); linked.has_value ())
		AddOpeningEnumName (object, "linkedStatus", OpeningLinkedStatusNames, *linked);
	AddOpeningEnumName (object, "shapeType", OpeningShapeTypeNames, parameters.GetShapeType ());
	AddOpeningOptionalNumber (object, "width", parameters.GetWidth ());
	AddOpeningOptionalNumber (object, "height", parameters.GetHeight ());
	object.Add ("anchor", AnchorIdToString (parameters.GetAnchor ()));
	AddOpeningOptionalNumber (object, "anchorAltitude", parameters.GetAnchorAltitude ());
	AddOpeningOptionalNumber (object, "extrusionStartOffset", parameters.GetExtrusionStartOffset ());
	AddOpeningOptionalNumber (object, "finiteBodyLength", parameters.GetFiniteBodyLength ());
	AddOpeningSurface (object, "isExtrusionSurfaceOverridden", "extrusionSurfaceId", parameters.IsExtrusionSurfaceAttributeOverridden (),
					   parameters.GetOverriddenExtrusionSurfaceAttributeIndex (), ids);
	AddOpeningSurface (object, "isEndSurfaceOverridden", "endSurfaceId", parameters.IsEndSurfaceAttributeOverridden (),
					   parameters.GetOverriddenEndSurfaceAttributeIndex (), ids);
	object.Add ("areOverriddenSurfacesLinked", parameters.AreOverriddenSurfaceAttributesLinked ());
	return object;
}

std::optional<GS::UniString> GetOpeningExtrusionParametersChange (const GS::ObjectState& parameters, OpeningExtrusionParametersChange& change)
{
	// The copy lets the change be applied after the caller's object is gone, since the numbers,
	// anchor and flags are read from it only then.
	change.parameters = parameters;
	// Parsing stops at the first message. The change may then hold the values parsed before it and
	// is not meant to be applied.
	if (std::optional<GS::UniString> message = GetSurfaceIndex (parameters, "extrusionSurfaceId", change.extrusionSurface))
		return message;
	if (std::optional<GS::UniString> message = GetSurfaceIndex (parameters, "endSurfaceId", change.endSurface))
		return message;
	if (std::optional<GS::UniString> message = ReadOpeningEnumName (parameters, "constraint", OpeningConstraintNames, change.constraint))
		return message;
	if (std::optional<GS::UniString> message = ReadOpeningEnumName (parameters, "limitType", OpeningLimitTypeNames, change.limitType))
		return message;
	if (std::optional<GS::UniString> message = ReadOpeningEnumName (parameters, "linkedStatus", OpeningLinkedStatusNames, change.linkedStatus))
		return message;
	return ReadOpeningEnumName (parameters, "shapeType", OpeningShapeTypeNames, change.shapeType);
}

std::optional<GS::UniString> ApplyOpeningExtrusionParametersChange (ModifiableOpeningExtrusionParameters& parameters,
																	 const OpeningExtrusionParametersChange& change, int& errorCode)
{
	const GS::ObjectState& given = change.parameters;
	// Filled by tested, so each early return below hands back the text of the setter that was just
	// refused.
	std::optional<GS::UniString> message;
	// A refused setter stops the rest; what was set before it stays.
	const auto tested = [&] (const ACAPI::Result<void>& result, const char* what) {
		if (result.IsOk ())
			return true;
		errorCode = result.UnwrapErr ().code;
		message = GS::UniString ("Failed to set ") + GS::UniString (what) + GS::UniString (" of the opening: ") + result.UnwrapErr ().text;
		return false;
	};
	// True means carry on: the member is absent, is not a number, or its setter accepted it. With
	// "width": 1.2 SetWidth (1.2) is called; with "width": "1.2" nothing is called and the result
	// is still true.
	const auto number = [&] (const char* member, ACAPI::Result<void> (ModifiableOpeningExtrusionParameters::*setter) (double), const char* what) {
		double value = 0.0;
		return !GetOpeningNumber (given, member, value) || tested ((parameters.*setter) (value), what);
	};

	if (change.constraint.has_value () && !tested (parameters.SetConstraint (*change.constraint), "the constraint"))
		return message;
	// No result is tested for this setter, so it cannot end the change.
	if (change.limitType.has_value ())
		parameters.SetLimitType (*change.limitType);
	if (change.linkedStatus.has_value () && !tested (parameters.SetLinkedStatus (*change.linkedStatus), "the linked status"))
		return message;
	if (change.shapeType.has_value ())
		parameters.SetShapeType (*change.shapeType);
	// The || stops at the first refusal: when the width is refused, the height is not tried.
	if (!number ("width", &ModifiableOpeningExtrusionParameters::SetWidth, "the width") ||
		!number ("height", &ModifiableOpeningExtrusionParameters::SetHeight, "the height"))
		return message;
	// Anything but text leaves the anchor alone. A text is converted with APIAnc_MM as the second
	// argument, and no message is raised here for a name that is not known.
	if (given.GetType ("anchor") == GS::ObjectState::Type::String) {
		GS::UniString anchor;
		given.Get ("anchor", anchor);
		parameters.SetAnchor (AnchorIdFromString (anchor, APIAnc_MM));
	}
	if (!number ("anchorAltitude", &ModifiableOpeningExtrusionParameters::SetAnchorAltitude, "the anchor altitude") ||
		!number ("extrusionStartOffset", &ModifiableOpeningExtrusionParameters::SetExtrusionStartOffset, "the extrusion start offset") ||
		!number ("finiteBodyLength", &ModifiableOpeningExtrusionParameters::SetFiniteBodyLength, "the finite body length"))
		return message;
	bool flag = false;
	if (GetOpeningBool (given, "isExtrusionSurfaceOverridden", flag))
		parameters.SetExtrusionSurfaceAttributeOverridden (flag);
	// Independent of the flag above: an item with "extrusionSurfaceId" alone sets the index and
	// leaves the override flag uncalled. When both are given, the flag is set first.
	if (change.extrusionSurface.has_value ())
		parameters.SetOverriddenExtrusionSurfaceAttributeIndex (*change.extrusionSurface);
	if (GetOpeningBool (given, "isEndSurfaceOverridden", flag))
		parameters.SetEndSurfaceAttributeOverridden (flag);
	if (change.endSurface.has_value ())
		parameters.SetOverriddenEndSurfaceAttributeIndex (*change.endSurface);
	if (GetOpeningBool (given, "areOverriddenSurfacesLinked", flag))
		parameters.SetOverriddenSurfaceAttributesLinked (flag);
	return std::nullopt;
}

std::optional<API_AttributeIndex> FindOpeningAttributeIndex (API_AttrTypeID type, const API_Guid& guid)
{
	const API_AttributeIndex found = GetAttributeIndexFromGuid (type, guid);
	// The null guid is tested on its own, because a failed lookup that also gives a null guid
	// would compare equal to it and pass as found.
	if (IsNullGuid (guid) || GetAttributeGuidFromIndex (type, found) != guid)
		return std::nullopt;
	return found;
}

std::optional<GS::UniString> GetSurfaceIndex (const GS::ObjectState& object, const GS::String& name, std::optional<API_AttributeIndex>& index)
{
	const GS::ObjectState* id = object.GetObject (name);
	// An absent member is no error and leaves index as it was, which the callers read as no
	// change.
	if (id == nullptr)
		return std::nullopt;
	// The lookup is limited to surfaces, so the guid of another kind of attribute ends in the
	// message below.
	const std::optional<API_AttributeIndex> found = FindOpeningAttributeIndex (API_MaterialID, GetGuidFromObjectState (*id));
	if (!found.has_value ())
		return GS::UniString ("The '") + GS::UniString (name) + GS::UniString ("' is not a surface of the project.");
	index = found;
	return std::nullopt;
}

std::vector<ACAPI::UniqueID> GetUniqueIDsFromElementsArray (const GS::ObjectState& object, const GS::String& name)
{
	std::vector<ACAPI::UniqueID> ids;
	// Order and duplicates are kept, so the ids match the items one to one.
	for (const GS::ObjectState& item : GetLeadingObjectItems (object, name))
		ids.push_back (MakeOpeningUniqueID (GetGuidFromArrayItem ("elementId", item)));
	return ids;
}

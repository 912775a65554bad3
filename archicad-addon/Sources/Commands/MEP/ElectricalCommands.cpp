// The electrical project settings, panels and devices: reading them, placing panels and devices
// from their tools' settings, and changing them one undoable step per element.
#include "Commands/MEP/ElectricalVocabulary.hpp"
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPPlacement.hpp"

#include "Converters/FieldRanges.hpp"
#include "Converters/PolygonConverters.hpp"

#include <limits>

// Named, not anonymous: the group's sources are compiled as one unit.
namespace ElectricalItems {

using namespace ElectricalVocabulary;
using ACAPI::MEP::UniqueID;

// ---- project settings -----------------------------------------------------------------------------

struct NamedValue {
	GS::UniString name;
	// The cross-sectional area of a wiring type or the demand factor of a load classification; the
	// struct does not say which, that follows from the list it was read into.
	double        value = 0.0;
};

// The list's texts up to its first item that is not a text; none for a missing list.
std::vector<GS::UniString> ReadNames (const GS::ObjectState& parameters, const char* field)
{
	std::vector<GS::UniString> names;
	const GS::ObjectState::Value* value = parameters.GetValue (field);
	// A missing field and a field that holds something other than a list both end in a null
	// pointer here, so the caller gets an empty list in either case.
	const GS::ObjectState::List* list = value == nullptr ? nullptr : value->GetList ();
	if (list == nullptr)
		return names;
	for (const GS::ObjectState::Value& entry : *list) {
		GS::UniString name;
		// The stored type is tested before the value is read. For the list "A", 5, "B" the loop
		// stops at 5 and the answer holds "A" alone.
		if (entry.GetString () == nullptr || !entry.Get (name))
			break;
		names.push_back (name);
	}
	return names;
}

// The list's objects up to its first item that is not an object; "name" empty and the value 0
// when missing.
std::vector<NamedValue> ReadNamedValues (const GS::ObjectState& parameters, const char* field, const char* valueField)
{
	std::vector<NamedValue> values;
	for (const GS::ObjectState& item : GetLeadingObjectItems (parameters, field)) {
		// Built anew for each item: Get leaves its target alone when the field is missing, so a
		// variable kept across items would hand the previous item's name or value on.
		NamedValue value;
		item.Get ("name", value.name);
		item.Get (valueField, value.value);
		values.push_back (value);
	}
	return values;
}

// A missing field, a field that cannot be read as a bool and a given false all answer false, so
// callers cannot tell them apart.
bool ReadFlag (const GS::ObjectState& parameters, const char* field)
{
	bool flag = false;
	return parameters.Get (field, flag) && flag;
}

bool Contains (const std::vector<GS::UniString>& names, const GS::UniString& name)
{
	return std::find (names.begin (), names.end (), name) != names.end ();
}

// The removal checks of one kind; the failed result of the first unknown name.
std::optional<GS::ObjectState> CheckRemovals (const std::vector<GS::UniString>& present, const std::vector<GS::UniString>& removals,
											  GS::UniString (*message) (const GS::UniString&))
{
	// Removals are held against the names present before the step, in request order. The message
	// function puts the unknown name into the text, which the setter's bare error code could not
	// do.
	for (const GS::UniString& name : removals)
		if (!Contains (present, name))
			return CreateFailedExecutionResult (ParameterError, message (name));
	return std::nullopt;
}

// Checks the additions against the names as they will stand once the removals are done. With A and
// B present, A to remove and A, C, C to add, the list starts as B; A passes, the first C passes
// and the second C is refused with ExistsError.
std::optional<GS::ObjectState> CheckAdditions (const std::vector<GS::UniString>& present, const std::vector<GS::UniString>& removals,
											   const std::vector<NamedValue>& additions, const char* kind)
{
	std::vector<GS::UniString> names;
	for (const GS::UniString& name : present)
		if (!Contains (removals, name))
			names.push_back (name);
	for (const NamedValue& addition : additions) {
		if (Contains (names, addition.name))
			return CreateFailedExecutionResult (ExistsError, GS::UniString ("The ") + kind + " '" + addition.name + "' already exists in the electrical project settings.");
		// Each accepted name joins the list, which is how a name given twice in one request is
		// found.
		names.push_back (addition.name);
	}
	return std::nullopt;
}

// Everything one settings change asks for, read before anything is checked or changed.
// CheckRemovals and CheckAdditions work on its lists, and ChangeSettings carries it out.
struct SettingsRequest {
	// Empty when the request gives no voltage, so that a given 0.0 still goes to SetVoltage and is
	// judged there.
	std::optional<double>      voltage;
	bool                       clearWiringTypes = false;
	bool                       clearLoadClassifications = false;
	std::vector<NamedValue>    wiringTypesToAdd;
	// Stays empty when clearWiringTypes is set, since clearing takes these names out already; the
	// same holds for the load classifications and their flag.
	std::vector<GS::UniString> wiringTypesToRemove;
	std::vector<NamedValue>    loadClassificationsToAdd;
	std::vector<GS::UniString> loadClassificationsToRemove;
};

// The first refused setter of each kind. Any refusal takes back the whole step, so a request is
// done whole or not at all, and the answer names what was refused.
struct SettingsStepOutcome {
	// Each field holds the code of the first refused setter of its kind and stays empty when none
	// was refused. The command picks its message by the field that is set.
	std::optional<GSErrCode> voltage;
	std::optional<GSErrCode> removal;
	std::optional<GSErrCode> addition;

	// The order of the kinds follows the order of the setters in ChangeSettings, so the code
	// returned is that of the earliest refused call.
	std::optional<GSErrCode> FirstRefusal () const { return voltage ? voltage : removal ? removal : addition; }
};

void KeepFirstFailure (std::optional<GSErrCode>& kept, const ACAPI::Result<void>& result)
{
	// A success never clears a kept code and a later failure never replaces it, so the function
	// can be called after each setter without looking at the earlier ones.
	if (result.IsErr () && !kept.has_value ())
		kept = result.UnwrapErr ().code;
}

// Runs through all the setters even after one was refused and leaves the verdict to the caller,
// which reads it from outcome. The order matters: clearing and removing come before adding, as
// CheckAdditions assumes.
void ChangeSettings (ACAPI::MEP::ElectricalProjectSettings::Modifier& modifier, const SettingsRequest& request, SettingsStepOutcome& outcome)
{
	if (request.voltage)
		KeepFirstFailure (outcome.voltage, modifier.SetVoltage (*request.voltage));
	// Clearing has to come before the additions below, or it would take out the types this same
	// request adds.
	if (request.clearWiringTypes)
		modifier.ClearWiringTypes ();
	if (request.clearLoadClassifications)
		modifier.ClearLoadClassifications ();
	// Removing first lets one request replace a value: with "A" both in the removals and in the
	// additions, the old entry goes and the new one comes in with its own cross-sectional area.
	for (const GS::UniString& name : request.wiringTypesToRemove)
		KeepFirstFailure (outcome.removal, modifier.RemoveWiringType (name));
	for (const GS::UniString& name : request.loadClassificationsToRemove)
		KeepFirstFailure (outcome.removal, modifier.RemoveLoadClassification (name));
	for (const NamedValue& type : request.wiringTypesToAdd)
		KeepFirstFailure (outcome.addition, modifier.AddWiringType (type.name, type.value));
	for (const NamedValue& classification : request.loadClassificationsToAdd)
		KeepFirstFailure (outcome.addition, modifier.AddLoadClassification (classification.name, classification.value));
}

// The settings' one step: a refused setter answers its code from the body, which rolls the step
// back with nothing finalized.
ACAPI::Result<void> ChangeSettingsInOneStep (const ACAPI::MEP::ElectricalProjectSettings& settings, const SettingsRequest& request, SettingsStepOutcome& outcome)
{
	// The modifier only collects the changes; they are handed over by FinalizeModification inside
	// the step's body.
	ACAPI::MEP::ElectricalProjectSettings::Modifier modifier (settings);
	return ACAPI::CallUndoableModifier ([&] () -> GSErrCode {
		ChangeSettings (modifier, request, outcome);
		// Has to stand before FinalizeModification. The code returned here is the step's error,
		// while outcome tells the caller which kind of setter it came from.
		if (const std::optional<GSErrCode> refused = outcome.FirstRefusal ())
			return *refused;
		modifier.FinalizeModification ();
		return NoError;
	}, settings, "Modify Electrical Project Settings");
}

// ---- panels and devices -----------------------------------------------------------------------------

GS::ObjectState PanelDetails (const API_Guid& guid, const ACAPI::MEP::ElectricalPanel& panel)
{
	// The guid is passed in beside the panel, so the answer carries the same id the list was made
	// from.
	GS::ObjectState details = CreateIdObjectState ("elementId", guid);
	details.Add ("panelName", panel.GetPanelName ());
	details.Add ("circuitNamePrefix", panel.GetCircuitNamePrefix ());
	// Widened to Int32 for the answer; on the way in the style is limited to 16 bits by
	// CheckElectricalRanges.
	details.Add ("circuitIdStyle", static_cast<Int32> (panel.GetCircuitIdStyle ()));
	details.Add ("circuits", CreateElectricalIdList (panel.GetCircuitIds ()));
	// A panel without a parent circuit gets no "parentCircuitId" field at all, rather than an
	// empty guid that a reader could take for an id.
	if (const std::optional<UniqueID> parent = panel.GetParentCircuitId ())
		details.Add ("parentCircuitId", CreateGuidObjectState (parent->GetAPIGuid ()));
	AddElectricalPlacement (details, panel);
	// The total comes first, then phases A, B and C. The arguments are told apart by position
	// alone, so a swapped pair would still compile and give wrong loads.
	details.Add ("connectedLoad", CreateElectricalLoadsObjectState (panel.GetConnectedLoad (), panel.GetConnectedLoadPhaseA (),
																	   panel.GetConnectedLoadPhaseB (), panel.GetConnectedLoadPhaseC ()));
	details.Add ("demandLoad", CreateElectricalLoadsObjectState (panel.GetDemandLoad (), panel.GetDemandLoadPhaseA (), panel.GetDemandLoadPhaseB (),
																	panel.GetDemandLoadPhaseC ()));
	return details;
}

GS::ObjectState DeviceDetails (const API_Guid& guid, const ACAPI::MEP::ElectricalDevice& device)
{
	GS::ObjectState details = CreateIdObjectState ("elementId", guid);
	// As with panels, the field is left out when the device hangs on no circuit.
	if (const std::optional<UniqueID> parent = device.GetParentCircuitId ())
		details.Add ("parentCircuitId", CreateGuidObjectState (parent->GetAPIGuid ()));
	AddElectricalPlacement (details, device);
	// A double holds every 32-bit unsigned value exactly, up to 4294967295, so nothing is lost and
	// large powers do not turn negative as they could in an Int32.
	details.Add ("apparentPower", static_cast<double> (device.GetApparentPower ()));
	details.Add ("isApparentPowerEnabled", device.GetApparentPowerEnabled ());
	details.Add ("loadClassificationName", device.GetLoadClassificationName ());
	details.Add ("demandLoad", device.GetDemandLoad ());
	details.Add ("connectedElements", CreateElectricalIdList (device.GetDirectConnectedMEPElementIds ()));
	return details;
}

template <typename Object>
GS::ObjectState GetDetailsList (const GS::ObjectState& parameters, const API_Guid& classId, const char* listName, const char* kind,
								const char* message, GS::ObjectState (*details) (const API_Guid&, const Object&))
{
	// An empty list would read as a project without any.
	std::vector<API_Guid> guids;
	// A failed listing answers one error for the whole call, with kind naming what could not be
	// listed. Failures of single elements are handled in the loop below instead.
	if (const GSErrCode err = GetRequestedOrAllElements (parameters, "elements", classId, guids); err != NoError)
		return CreateListingError (err, kind);
	GS::Array<GS::ObjectState> list;
	for (const API_Guid& guid : guids) {
		// A guid that does not give an Object puts an error item in its own place. The list so
		// keeps one entry per guid in the same order, and a caller can match the answer to the
		// requested elements by index.
		const ACAPI::Result<Object> object = Object::Get (ElectricalIdOf (guid));
		if (object.IsErr ())
			list.Push (CreateErrorResponse (object.UnwrapErr ().code, message));
		else
			list.Push (details (guid, object.Unwrap ()));
	}
	GS::ObjectState answer;
	answer.Add (listName, list);
	return answer;
}

// A negative "apparentPower" and a "circuitIdStyle" outside 16 bits fail the item rather than
// wrapping into another value.
std::optional<GS::ObjectState> CheckElectricalRanges (const GS::ObjectState& item)
{
	// A missing field has to pass here, since items may leave the style out. The check protects
	// the Int16 read in SetPanelFields.
	if (GS::Optional<GS::ObjectState> outOfRange = CheckFieldRanges<Int16> (item, { "circuitIdStyle" }); outOfRange.HasValue ())
		return *outOfRange;
	if (item.Contains ("apparentPower")) {
		// Read as 64 bits so that values outside the UInt32 range are still visible here. After
		// the cast in SetDeviceFields it would be too late: -1 would become 4294967295 and
		// 4294967296 would become 0.
		Int64 power = 0;
		// A field that is there but cannot be read as a number fails as well. The limits
		// themselves, 0 and 4294967295, are allowed.
		if (!item.Get ("apparentPower", power) || power < 0 || power > static_cast<Int64> (std::numeric_limits<UInt32>::max ()))
			return CreateOutOfRangeError ("apparentPower");
	}
	return std::nullopt;
}

// The messages in which panels and devices differ, so that PlaceFromDefault and SetCreatedData can
// serve both. The tables below fill the fields by position, so a new field must be added at the
// same place in both.
struct ElectricalKindTexts {
	const char* defaultFailed;
	const char* settingsFailed;
	const char* placeFailed;
	// This text and the next describe the same failure; TakeBack chooses between them by whether
	// the placed element could be deleted again.
	const char* dataFailedDeleted;
	const char* dataFailedKept;	// %T: the element's guid
};

const ElectricalKindTexts PanelTexts {
	"Failed to get the default electrical panel.",
	"Failed to set the library part, size, rotation or mirroring of the electrical panel.",
	"Failed to place the electrical panel.",
	"The name, circuit name prefix or circuit id style of the electrical panel could not be set; nothing was placed.",
	"The electrical panel with guid %T was placed, but its name, circuit name prefix or circuit id style could not be set.",
};

const ElectricalKindTexts DeviceTexts {
	"Failed to get the default electrical device.",
	"Failed to set the library part, size, rotation or mirroring of the electrical device.",
	"Failed to place the electrical device.",
	"The electrical data or circuit of the electrical device could not be set; nothing was placed.",
	"The electrical device with guid %T was placed, but its electrical data or circuit could not be set.",
};

GS::UniString GuidMessage (const char* format, const API_Guid& guid)
{
	// The format has to hold exactly one %T, which reads the text that ToPrintf points to. The
	// temporary string lives until the end of the full expression, so it is still there while
	// Printf runs.
	return GS::UniString::Printf (format, APIGuid2GSGuid (guid).ToUniString ().ToPrintf ());
}

// Takes a placed element back; the item's error says what stayed when that fails too.
GS::ObjectState TakeBack (const API_Guid& guid, GSErrCode code, const char* deleted, const char* kept)
{
	// The code in the answer is the one of the failure that led here in both cases. An error of
	// the deletion itself shows only in the choice of the text.
	if (ACAPI_Element_Delete ({ guid }) == NoError)
		return CreateErrorResponse (code, deleted);
	return CreateErrorResponse (code, GuidMessage (kept, guid));
}

// Steps 4 to 8 of a creation item: the tool's copy, its settings, the placement and the size check.
template <typename Default, typename Object>
std::variant<API_Guid, GS::ObjectState> PlaceFromDefault (ACAPI::Result<Default> created, const GS::ObjectState& item, const ElectricalKindTexts& texts)
{
	// The result is a variant: the guid of a placed element, or the finished error item. Default
	// and Object must be of the same kind, because the id that Default places is read back through
	// Object.
	if (created.IsErr ())
		return CreateErrorResponse (created.UnwrapErr ().code, texts.defaultFailed);
	Default& elementDefault = created.Unwrap ();
	{
		// The block ends the modifier's life before the copy is read back below. Leaving it early
		// through a return skips FinalizeModification.
		ACAPI::MEP::ElementDefault::Modifier modifier (elementDefault);
		GS::ObjectState object;
		if (item.Get ("libraryPartId", object))
			modifier.SetObjectId (GetGuidFromObjectState (object));
		// Shared by the sizes and the rotation. The result of Get decides whether a setter runs,
		// so a number left over from "xSize" is never passed on as a rotation.
		double number = 0.0;
		// A refused size ends the item with the copy unchanged.
		if (item.Get ("xSize", number))
			if (const ACAPI::Result<void> set = modifier.SetObjectXSize (number); set.IsErr ())
				return CreateErrorResponse (set.UnwrapErr ().code, texts.settingsFailed);
		if (item.Get ("ySize", number))
			if (const ACAPI::Result<void> set = modifier.SetObjectYSize (number); set.IsErr ())
				return CreateErrorResponse (set.UnwrapErr ().code, texts.settingsFailed);
		if (item.Get ("rotation", number))
			modifier.SetBaseRotation (number);
		bool flag = false;
		// The result of Get is tested and not the flag, so a given false also goes to SetReflected
		// and can switch off mirroring that the tool's settings hold.
		if (item.Get ("isReflected", flag))
			modifier.SetReflected (flag);
		modifier.FinalizeModification ();
	}
	// The finalization answers nothing: only the copy read back tells that Archicad took the
	// settings, and an element placed without them would pass for the one asked for.
	double number = 0.0;
	bool flag = false;
	// Only the fields the item gives are compared, and without a tolerance: the getter has to
	// return the very number the setter received. A difference ends the item before Place, so
	// there is no element to take back yet.
	if ((item.Get ("xSize", number) && elementDefault.GetObjectXSize () != number) ||
		(item.Get ("ySize", number) && elementDefault.GetObjectYSize () != number) ||
		(item.Get ("rotation", number) && elementDefault.GetBaseRotation () != number) ||
		(item.Get ("isReflected", flag) && elementDefault.GetReflected () != flag))
		return CreateErrorResponse (APIERR_NOTDONE, texts.settingsFailed);
	GS::ObjectState libraryPart;
	// Checked apart from the other settings to answer with a message of its own. An unknown
	// library part shows here as a copy that still holds another object id.
	if (item.Get ("libraryPartId", libraryPart) && elementDefault.GetObjectId () != GetGuidFromObjectState (libraryPart))
		return CreateErrorResponse (NotFoundError, "The library part given in 'libraryPartId' was not found.");

	// CreateOnePanel and CreateOneDevice refuse an item without "position" before they call this,
	// so the result of Get is not tested again.
	GS::ObjectState position;
	item.Get ("position", position);
	// An item without "orientation" is placed with the default-constructed one.
	ACAPI::MEP::Orientation orientation;
	GS::ObjectState orientationItem;
	if (item.Get ("orientation", orientationItem))
		orientation = MEPPlacement::GetMEPOrientationFromObjectState (orientationItem);
	const ACAPI::Result<UniqueID> placed = elementDefault.Place (Get3DCoordinateFromObjectState (position), orientation, std::nullopt);
	if (placed.IsErr ())
		return CreateErrorResponse (placed.UnwrapErr ().code, texts.placeFailed);
	// From here on the element exists, so a failure has to go through TakeBack rather than return
	// a plain error item.
	const API_Guid guid = placed.Unwrap ().GetAPIGuid ();

	// The settings copy may have taken a size that the placed element does not keep, so the
	// element itself is read once more. Items that ask for no size skip this.
	if (item.Contains ("xSize") || item.Contains ("ySize")) {
		const ACAPI::Result<Object> object = Object::Get (placed.Unwrap ());
		if (object.IsOk () && !IsRequestedSizeUsed (object.Unwrap ().GetObjectXSize (), object.Unwrap ().GetObjectYSize (), item))
			return TakeBack (guid, ParameterError, "The library part does not allow the given 'xSize' or 'ySize', it keeps its own size.",
							 "The library part does not allow the given 'xSize' or 'ySize', it keeps its own size; the element with guid %T stayed placed.");
	}
	return guid;
}

// Step 9 of a creation item: the element's own data in a nested step. An element whose data could
// not be set is taken back, so no element stays behind without its id in the answer.
template <typename Object, typename Change>
GS::ObjectState SetCreatedData (const API_Guid& guid, const char* title, const ElectricalKindTexts& texts, Change&& change)
{
	// Placing gave only an id, and the step needs the element object to make a modifier from, so
	// it is fetched here. If that fails, the element is taken back just as when the step fails.
	const ACAPI::Result<Object> object = Object::Get (ElectricalIdOf (guid));
	if (object.IsErr ())
		return TakeBack (guid, object.UnwrapErr ().code, texts.dataFailedDeleted, texts.dataFailedKept);
	// The caller's change only sets fields on the modifier it is given; the step around it and its
	// error come from ModifyInUndoableStep.
	const ACAPI::Result<void> step = ModifyInUndoableStep (object.Unwrap (), title, change);
	if (step.IsErr ())
		return TakeBack (guid, step.UnwrapErr ().code, texts.dataFailedDeleted, texts.dataFailedKept);
	return CreateIdObjectState ("elementId", guid);
}

// The panel fields an item gives, set on the panel's modifier (creating and modifying alike).
void SetPanelFields (const GS::ObjectState& item, ACAPI::MEP::ElectricalPanel::Modifier& modifier)
{
	GS::UniString text;
	// Each field is set only when the item gives it, so a modification leaves the others as they
	// are. An empty text counts as given and is set.
	if (item.Get ("panelName", text))
		modifier.SetPanelName (text);
	if (item.Get ("circuitNamePrefix", text))
		modifier.SetCircuitNamePrefix (text);
	// The 16-bit read relies on CheckElectricalRanges having run on the item before; both callers
	// do that first.
	Int16 style = 0;
	if (item.Get ("circuitIdStyle", style))
		modifier.SetCircuitIdStyle (style);
}

// The power and load classification fields an item gives (the classification checked before),
// set on the device's modifier (creating and modifying alike).
void SetDeviceFields (const GS::ObjectState& item, const GS::UniString* classification, ACAPI::MEP::ElectricalDevice::Modifier& modifier)
{
	// Read with the same 64-bit type as in CheckElectricalRanges. That check has limited the value
	// to 0 to 4294967295, which is what makes the cast below exact; a new caller must run it too.
	Int64 power = 0;
	if (item.Get ("apparentPower", power))
		modifier.SetApparentPower (static_cast<UInt32> (power));
	bool enabled = false;
	if (item.Get ("isApparentPowerEnabled", enabled))
		modifier.SetApparentPowerEnabled (enabled);
	// A null pointer stands for a classification that was not given. An empty name could not serve
	// for that, as it would look the same as a given empty text.
	if (classification != nullptr)
		modifier.SetLoadClassificationName (*classification);
}

// The checks that need no element come first, so a bad item is refused before anything is placed.
// Failures are returned as error items, a success as an object with "elementId".
GS::ObjectState CreateOnePanel (const GS::ObjectState& item)
{
	GS::ObjectState position;
	if (!item.Get ("position", position))
		return CreateErrorResponse (ParameterError, "Missing 'position' parameter.");
	if (std::optional<GS::ObjectState> outOfRange = CheckElectricalRanges (item))
		return *outOfRange;
	std::variant<API_Guid, GS::ObjectState> placed =
		PlaceFromDefault<ACAPI::MEP::ElectricalPanelDefault, ACAPI::MEP::ElectricalPanel> (ACAPI::MEP::ElectricalPanelDefault::Create (ACAPI_GetToken ()), item, PanelTexts);
	if (std::holds_alternative<GS::ObjectState> (placed))
		return std::get<GS::ObjectState> (placed);
	const API_Guid guid = std::get<API_Guid> (placed);
	// Without data of its own the panel is finished, and no further step is opened. A field added
	// to SetPanelFields has to be added to this condition too, or an item giving only that field
	// would be placed without it.
	if (!item.Contains ("panelName") && !item.Contains ("circuitNamePrefix") && !item.Contains ("circuitIdStyle"))
		return CreateIdObjectState ("elementId", guid);
	return SetCreatedData<ACAPI::MEP::ElectricalPanel> (guid, "Set Electrical Panel Data", PanelTexts, [&] (ACAPI::MEP::ElectricalPanel::Modifier& modifier) {
		SetPanelFields (item, modifier);
	});
}

// Works like CreateOnePanel, with two more checks ahead of the placement: the load classification
// must be known to the project and the circuit must exist.
GS::ObjectState CreateOneDevice (const GS::ObjectState& item)
{
	GS::ObjectState position;
	if (!item.Get ("position", position))
		return CreateErrorResponse (ParameterError, "Missing 'position' parameter.");
	if (std::optional<GS::ObjectState> outOfRange = CheckElectricalRanges (item))
		return *outOfRange;
	GS::UniString classification;
	const bool hasClassification = item.Get ("loadClassificationName", classification);
	// The name is checked here because its error can then name the classification, and because
	// nothing has been placed that would have to be deleted.
	if (hasClassification && !IsKnownLoadClassification (classification))
		return CreateErrorResponse (ParameterError, UnknownLoadClassificationMessage (classification));
	GS::ObjectState circuitItem;
	const bool hasCircuit = item.Get ("circuitId", circuitItem);
	// Built even when no circuit is given, from an empty object; the uses below stand behind
	// hasCircuit, so that id never reaches the API.
	const UniqueID circuitId = ElectricalIdOf (GetGuidFromObjectState (circuitItem));
	if (hasCircuit && ACAPI::MEP::ElectricalCircuit::Get (circuitId).IsErr ())
		return CreateErrorResponse (NotFoundError, "The 'circuitId' is not an electrical circuit.");
	std::variant<API_Guid, GS::ObjectState> placed =
		PlaceFromDefault<ACAPI::MEP::ElectricalDeviceDefault, ACAPI::MEP::ElectricalDevice> (ACAPI::MEP::ElectricalDeviceDefault::Create (ACAPI_GetToken ()), item, DeviceTexts);
	if (std::holds_alternative<GS::ObjectState> (placed))
		return std::get<GS::ObjectState> (placed);
	const API_Guid guid = std::get<API_Guid> (placed);
	// The same shortcut as for panels: the list has to name every field that the step below
	// handles, the circuit included.
	if (!item.Contains ("apparentPower") && !item.Contains ("isApparentPowerEnabled") && !item.Contains ("loadClassificationName") && !item.Contains ("circuitId"))
		return CreateIdObjectState ("elementId", guid);
	return SetCreatedData<ACAPI::MEP::ElectricalDevice> (guid, "Set Electrical Device Data", DeviceTexts, [&] (ACAPI::MEP::ElectricalDevice::Modifier& modifier) {
		// The pointer to the local name stays valid, as the step runs to its end inside this call.
		SetDeviceFields (item, hasClassification ? &classification : nullptr, modifier);
		if (hasCircuit)
			(void) modifier.ConnectToCircuit (circuitId);
	});
}

// The three failures of a modification whose text depends on the kind of element. Like the tables
// above, it is filled by position.
struct ModifyTexts {
	const char* getFailed;
	const char* modifyFailed;
	// For a size the modifier refused. A size that was accepted but not kept by the library part
	// gets the common message at the end of ModifyOne.
	const char* sizeFailed;
};

// Steps 3.3 to 3.7 of a modification item, after its own checks.
template <typename Object, typename Change>
GS::ObjectState ModifyOne (const GS::ObjectState& item, const char* title, const ModifyTexts& texts, Change&& change)
{
	// ModifyItems has made sure that "elementId" is there before it calls the function that leads
	// here.
	const UniqueID id = ElectricalIdOf (GetGuidFromArrayItem ("elementId", item));
	const ACAPI::Result<Object> object = Object::Get (id);
	if (object.IsErr ())
		return CreateFailedExecutionResult (object.UnwrapErr ().code, texts.getFailed);
	// Carries the answer of ApplyElectricalPlacement out of the step. The lambda returns nothing,
	// so a refused size does not make the step itself fail.
	bool sizesUsed = true;
	const ACAPI::Result<void> step = ModifyInUndoableStep (object.Unwrap (), title, [&] (typename Object::Modifier& modifier) {
		change (modifier);
		sizesUsed = ApplyElectricalPlacement (modifier, item);
	});
	// The step's error goes first: when the step failed, the flag says nothing about the state of
	// the element.
	if (step.IsErr ())
		return CreateFailedExecutionResult (step.UnwrapErr ().code, texts.modifyFailed);
	if (!sizesUsed)
		return CreateFailedExecutionResult (ParameterError, texts.sizeFailed);
	// Fetched again, because the first object was read before the change and the checks below need
	// the sizes and library part that the element has now.
	const ACAPI::Result<Object> changed = Object::Get (id);
	// The step has already succeeded at this point, so an element that cannot be read back is
	// answered as a success; only the checks on it are left out.
	if (changed.IsErr ())
		return CreateSuccessfulExecutionResult ();
	GS::ObjectState libraryPart;
	// By now the changes are in the project and are not rolled back, which is why this message and
	// the next say that the others were made.
	if (item.Get ("libraryPartId", libraryPart) && changed.Unwrap ().GetObjectId () != GetGuidFromObjectState (libraryPart))
		return CreateFailedExecutionResult (NotFoundError, "The library part given in 'libraryPartId' was not found. The other changes were made.");
	if (!IsRequestedSizeUsed (changed.Unwrap ().GetObjectXSize (), changed.Unwrap ().GetObjectYSize (), item))
		return CreateFailedExecutionResult (ParameterError,
											"The library part does not allow the given 'xSize' or 'ySize', it keeps its own size. The other changes were made.");
	return CreateSuccessfulExecutionResult ();
}

// Answers one execution result per item, in the order of the items, and goes on after a failed
// one. Since each item has its own undoable step, a later failure leaves the earlier changes in
// place.
GS::ObjectState ModifyItems (const GS::ObjectState& parameters, const char* field, const char* message,
							 GS::ObjectState (*modifyOne) (const GS::ObjectState&))
{
	ObjectItems items;
	// Without a usable list there are no items to answer for, so the whole call gets a single
	// error response instead of "executionResults".
	if (!GetObjectItems (parameters, field, items))
		return CreateErrorResponse (ParameterError, message);
	GS::Array<GS::ObjectState> results;
	for (const GS::ObjectState& item : items) {
		GS::ObjectState elementId;
		if (!item.Get ("elementId", elementId))
			results.Push (CreateFailedExecutionResult (ParameterError, "Missing 'elementId' parameter."));
		else
			results.Push (modifyOne (item));
	}
	GS::ObjectState answer;
	answer.Add ("executionResults", results);
	return answer;
}

GS::ObjectState ModifyOnePanel (const GS::ObjectState& item)
{
	// The error item is wrapped into a failed execution result here, while the creation functions
	// return the same item as it is: the two kinds of command answer in different shapes.
	if (std::optional<GS::ObjectState> outOfRange = CheckElectricalRanges (item))
		return CreateFailedExecutionResult (*outOfRange);
	static const ModifyTexts texts { "Failed to get the electrical panel.", "Failed to modify the electrical panel.",
									 "Failed to set the size of the electrical panel." };
	// The panel's own fields are set first; ModifyOne then applies the placement fields on the
	// same modifier, so both belong to one undoable step.
	return ModifyOne<ACAPI::MEP::ElectricalPanel> (item, "Modify Electrical Panel", texts, [&] (ACAPI::MEP::ElectricalPanel::Modifier& modifier) {
		SetPanelFields (item, modifier);
	});
}

// The classification is tested before the ranges, the other way round than in CreateOneDevice. An
// item with both wrong gets the classification's message here and the range error there.
GS::ObjectState ModifyOneDevice (const GS::ObjectState& item)
{
	GS::UniString classification;
	const bool hasClassification = item.Get ("loadClassificationName", classification);
	if (hasClassification && !IsKnownLoadClassification (classification))
		return CreateFailedExecutionResult (ParameterError, UnknownLoadClassificationMessage (classification));
	if (std::optional<GS::ObjectState> outOfRange = CheckElectricalRanges (item))
		return CreateFailedExecutionResult (*outOfRange);
	static const ModifyTexts texts { "Failed to get the electrical device.", "Failed to modify the electrical device.",
									 "Failed to set the size of the electrical device." };
	return ModifyOne<ACAPI::MEP::ElectricalDevice> (item, "Modify Electrical Device", texts, [&] (ACAPI::MEP::ElectricalDevice::Modifier& modifier) {
		SetDeviceFields (item, hasClassification ? &classification : nullptr, modifier);
	});
}

}



GS::ObjectState GetElectricalProjectSettingsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// Has to come before the first electrical call; every command below starts with the same test.
	if (!ElectricalItems::IsElectricalAvailable ())
		return ElectricalItems::CreateNewerArchicadError ();
	const ACAPI::Result<ACAPI::MEP::ElectricalProjectSettings> settings = ACAPI::MEP::GetElectricalProjectSettings (ACAPI_GetToken ());
	if (settings.IsErr ())
		return CreateErrorResponse (settings.UnwrapErr ().code, "Failed to get the electrical project settings.");
	const ACAPI::MEP::ElectricalProjectSettings& s = settings.Unwrap ();
	GS::ObjectState answer;
	answer.Add ("voltage", s.GetVoltage ());
	// A value Archicad cannot give fails the answer: a zero would read as the setting.
	GS::Array<GS::ObjectState> wiringTypes;
	// The API gives the names as one list and the area by name, so each type needs a lookup of its
	// own. One failed lookup ends the command, and the part of the answer built so far is dropped.
	for (const GS::UniString& name : s.GetWiringTypeNames ()) {
		const ACAPI::Result<double> area = s.GetWiringTypeCrossSectionalArea (name);
		if (area.IsErr ())
			return CreateErrorResponse (area.UnwrapErr ().code, "Failed to get the electrical project settings.");
		GS::ObjectState type;
		type.Add ("name", name);
		type.Add ("crossSectionalArea", area.Unwrap ());
		wiringTypes.Push (type);
	}
	answer.Add ("wiringTypes", wiringTypes);
	GS::Array<GS::ObjectState> classifications;
	for (const GS::UniString& name : s.GetLoadClassificationNames ()) {
		// The same pattern as for the wiring types, with the demand factor in place of the area.
		const ACAPI::Result<double> factor = s.GetLoadClassificationDemandFactor (name);
		if (factor.IsErr ())
			return CreateErrorResponse (factor.UnwrapErr ().code, "Failed to get the electrical project settings.");
		GS::ObjectState classification;
		classification.Add ("name", name);
		classification.Add ("demandFactor", factor.Unwrap ());
		classifications.Push (classification);
	}
	answer.Add ("loadClassifications", classifications);
	return answer;
}

// Reads the request, checks it against the current settings and only then opens the step. Each
// refusal is a failed execution result, unlike the reading command, which answers error responses.
GS::ObjectState ModifyElectricalProjectSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (!ElectricalItems::IsElectricalAvailable ())
		return ElectricalItems::CreateNewerArchicadFailedResult ();
	const ACAPI::Result<ACAPI::MEP::ElectricalProjectSettings> settings = ACAPI::MEP::GetElectricalProjectSettings (ACAPI_GetToken ());
	if (settings.IsErr ())
		return CreateFailedExecutionResult (settings.UnwrapErr ().code, "Failed to get the electrical project settings.");

	ElectricalItems::SettingsRequest request;
	double voltage = 0.0;
	// The optional is filled only when the field could be read; the 0.0 of the local variable must
	// not pass for a requested voltage.
	if (parameters.Get ("voltage", voltage))
		request.voltage = voltage;
	request.clearWiringTypes = ElectricalItems::ReadFlag (parameters, "clearWiringTypes");
	request.clearLoadClassifications = ElectricalItems::ReadFlag (parameters, "clearLoadClassifications");
	request.wiringTypesToAdd = ElectricalItems::ReadNamedValues (parameters, "wiringTypesToAdd", "crossSectionalArea");
	request.loadClassificationsToAdd = ElectricalItems::ReadNamedValues (parameters, "loadClassificationsToAdd", "demandFactor");
	// With clearing asked for, the removals are not even read. They would be held against the
	// empty list below, so a name that does exist would be refused as unknown.
	if (!request.clearWiringTypes)
		request.wiringTypesToRemove = ElectricalItems::ReadNames (parameters, "wiringTypesToRemove");
	if (!request.clearLoadClassifications)
		request.loadClassificationsToRemove = ElectricalItems::ReadNames (parameters, "loadClassificationsToRemove");

	const ACAPI::MEP::ElectricalProjectSettings& s = settings.Unwrap ();
	// After clearing nothing is left, so the checks start from an empty list. With "A" present,
	// clearWiringTypes set and "A" to add, the addition passes; without the flag or a removal of
	// "A" it would be refused as existing.
	const std::vector<GS::UniString> wiringTypes = request.clearWiringTypes ? std::vector<GS::UniString> () : s.GetWiringTypeNames ();
	const std::vector<GS::UniString> classifications =
		request.clearLoadClassifications ? std::vector<GS::UniString> () : s.GetLoadClassificationNames ();
	// These four checks only read, so a refusal here leaves no trace in the undo history. The
	// removals go first, as CheckAdditions counts on their names being present.
	if (std::optional<GS::ObjectState> refused = ElectricalItems::CheckRemovals (wiringTypes, request.wiringTypesToRemove, ElectricalItems::UnknownWiringTypeMessage))
		return *refused;
	if (std::optional<GS::ObjectState> refused = ElectricalItems::CheckRemovals (classifications, request.loadClassificationsToRemove, ElectricalItems::UnknownLoadClassificationMessage))
		return *refused;
	if (std::optional<GS::ObjectState> refused = ElectricalItems::CheckAdditions (wiringTypes, request.wiringTypesToRemove, request.wiringTypesToAdd, "wiring type"))
		return *refused;
	if (std::optional<GS::ObjectState> refused =
			ElectricalItems::CheckAdditions (classifications, request.loadClassificationsToRemove, request.loadClassificationsToAdd, "load classification"))
		return *refused;

	ElectricalItems::SettingsStepOutcome outcome;
	// Settings that cannot be edited skip the step. The outcome then stays empty and the last
	// return answers with the code of IsEditable.
	ACAPI::Result<void> result = s.IsEditable ();
	if (result.IsOk ())
		result = ElectricalItems::ChangeSettingsInOneStep (s, request, outcome);
	// The outcome is asked before the result because it knows which kind of setter was refused.
	// The order of the three tests is that of FirstRefusal, so message and code belong to the
	// refusal that ended the step.
	if (outcome.voltage.has_value ())
		return CreateFailedExecutionResult (*outcome.voltage, "Failed to set the voltage of the electrical project settings.");
	if (outcome.removal.has_value ())
		return CreateFailedExecutionResult (*outcome.removal, "Failed to remove a wiring type or load classification.");
	if (outcome.addition.has_value ())
		return CreateFailedExecutionResult (*outcome.addition, "Failed to add a wiring type or load classification.");
	if (result.IsOk ())
		return CreateSuccessfulExecutionResult ();
	// Reached when no setter was refused: the settings were not editable, or the step failed for a
	// reason of its own.
	return CreateFailedExecutionResult (result.UnwrapErr ().code, "Failed to modify the electrical project settings.");
}

GS::ObjectState GetElectricalPanelsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (!ElectricalItems::IsElectricalAvailable ())
		return ElectricalItems::CreateNewerArchicadError ();
	// The template type, the class id and the details function must all be of the same kind. The
	// class id decides which elements are listed, the type how each is fetched.
	return ElectricalItems::GetDetailsList<ACAPI::MEP::ElectricalPanel> (parameters, ACAPI::MEP::ElectricalPanelID, "electricalPanels", "electrical panels",
														 "Failed to get the electrical panel.",
														 ElectricalItems::PanelDetails);
}

GS::ObjectState GetElectricalDevicesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (!ElectricalItems::IsElectricalAvailable ())
		return ElectricalItems::CreateNewerArchicadError ();
	return ElectricalItems::GetDetailsList<ACAPI::MEP::ElectricalDevice> (parameters, ACAPI::MEP::ElectricalDeviceID, "electricalDevices",
														  "electrical devices", "Failed to get the electrical device.", ElectricalItems::DeviceDetails);
}

GS::ObjectState CreateElectricalPanelsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (!ElectricalItems::IsElectricalAvailable ())
		return ElectricalItems::CreateNewerArchicadError ();
	// CreateOnePanel is handed over as the function for one item; the data step it may open lies
	// inside the step named here.
	return MEPPlacement::CreateInOneStep (parameters, "electricalPanelsData", "Invalid or missing 'electricalPanelsData' parameter.", "Create Electrical Panels",
							ElectricalItems::CreateOnePanel);
}

GS::ObjectState CreateElectricalDevicesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (!ElectricalItems::IsElectricalAvailable ())
		return ElectricalItems::CreateNewerArchicadError ();
	return MEPPlacement::CreateInOneStep (parameters, "electricalDevicesData", "Invalid or missing 'electricalDevicesData' parameter.", "Create Electrical Devices",
							ElectricalItems::CreateOneDevice);
}

GS::ObjectState ModifyElectricalPanelsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (!ElectricalItems::IsElectricalAvailable ())
		return ElectricalItems::CreateNewerArchicadError ();
	// Unlike the creation there is no common step around the items; each panel's change can be
	// undone by itself.
	return ElectricalItems::ModifyItems (parameters, "electricalPanelsData", "Invalid or missing 'electricalPanelsData' parameter.", ElectricalItems::ModifyOnePanel);
}

GS::ObjectState ModifyElectricalDevicesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	if (!ElectricalItems::IsElectricalAvailable ())
		return ElectricalItems::CreateNewerArchicadError ();
	// As with panels, each device is changed in its own step and has its own entry in
	// "executionResults".
	return ElectricalItems::ModifyItems (parameters, "electricalDevicesData", "Invalid or missing 'electricalDevicesData' parameter.", ElectricalItems::ModifyOneDevice);
}

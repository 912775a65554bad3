// ACAPI::MEP's electrical objects over the MEP store: the project settings, panels, devices and
// circuits, their modifiers and the Electrical Panel and Device tool defaults. Every call that can
// be refused is logged with its key and takes injected faults; modifiers check what they can at
// once and write in FinalizeModification, inside an undoable scope.
#include "ACAPI/MEPElectrical.hpp"

#include "Elements/Hierarchy.hpp"
#include "MEP/MEPElectricalModel.hpp"
#include "MEP/MEPRouteGeometry.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"
#include "StandIn/MEP.hpp"
#include "StandIn/Teamwork.hpp"
#include "Library/LibraryModel.hpp"

#include "ACAPI/APIErrors.hpp"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace ACAPI::MEP {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace {

// KeepsOwnSize looks for this parameter name, and SetLibraryPartElectricalTool at the end of the
// file writes the same text as a literal. Change both together, or a part set up there is no
// longer recognised as keeping its own size.
constexpr const char* ElectricalKeepsOwnSizeParameter = "keepsOwnSize";

// The log key of an object or circuit is the text of its guid alone; the token is left out.
std::string ElectricalKey (const UniqueID& id)
{
	return GuidText (id.GetAPIGuid ());
}

// Gives null for an invalid token, for an unknown guid and for an object of another kind, so a
// device's id handed to ElectricalPanel::Get is refused just like an id that names nothing. The
// pointer leads into the project, so callers keep the session lock while they use it.
const MEPObjectData* FindElectricalObject (const ProjectState& project, const UniqueID& id, MEPKind kind)
{
	if (!acstub::objectapi::IsValidToken (id.GetToken ()))
		return nullptr;
	const MEPObjectData* object = FindMEPObject (project, id.GetAPIGuid ());
	return object != nullptr && object->kind == kind ? object : nullptr;
}

// The counterpart of FindElectricalObject for circuits, which are stored apart from the MEP
// objects and have no kind to compare. Callers hold the session lock here too, since the result
// points into the project.
const MEPCircuitData* FindCircuitOf (const ProjectState& project, const UniqueID& id)
{
	return acstub::objectapi::IsValidToken (id.GetToken ()) ? FindElectricalCircuit (MEPOf (project), id.GetAPIGuid ()) : nullptr;
}

// Outside Teamwork there is nothing to reserve and the settings are open to edit. In a Teamwork
// project the member must hold the "MEPSystems" lockable object set.
bool ElectricalSettingsEditable ()
{
	return !acstub::IsTeamworkProject () || acstub::IsLockableObjectSetReserved ("MEPSystems");
}

// Returns no value when the change may go ahead. It only reads, so callers run it before their
// first write, and a refusal then leaves the model as it was.
std::optional<Error> CheckElectricalChangeable (Session& session, const API_Guid& element)
{
	// Either condition is enough: an open undo scope, or a session state in which model changes
	// are allowed without one.
	if (!InUndoScope (session) && !acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	// Only an element found among the external ones gets the second check; one that is not
	// external passes here. Whatever error CheckExternalChangeable gives, the caller sees
	// APIERR_LAYERLOCKED.
	if (const ExternalElementData* external = FindExternalElement (session.project, element))
		if (CheckExternalChangeable (session.project, *external) != NoError)
			return MakeError (APIERR_LAYERLOCKED);
	return std::nullopt;
}

// Serves both name lists of the settings, the wiring types and the load classifications, as both
// are pairs of a name and a number. An empty list knows no name.
bool IsKnownName (const std::vector<std::pair<GS::UniString, double>>& list, const GS::UniString& name)
{
	for (const auto& entry : list)
		if (entry.first == name)
			return true;
	return false;
}

// Keeps the order of the guids and gives each id the token of the object that was asked, so the
// ids pass the same token check as that object's own id.
std::vector<UniqueID> ElectricalIds (const std::vector<API_Guid>& guids, const API_Token& token)
{
	std::vector<UniqueID> ids;
	ids.reserve (guids.size ());
	for (const API_Guid& guid : guids)
		ids.emplace_back (guid, token);
	return ids;
}

// Why the circuit cannot feed the panel, if it cannot.
std::optional<Error> CheckPanelFeed (const MEPData& data, const API_Guid& panel, const MEPCircuitData* circuit)
{
	// Callers pass the result of their lookup straight in, so a circuit that is not found is
	// answered here and the next check can rely on the pointer.
	if (circuit == nullptr)
		return MakeError (APIERR_BADID, "No electrical circuit has this id.");
	// Keeps the feeding relation free of loops. If panel A's circuit feeds panel B and A is then
	// to be connected to a circuit of B, circuit->panel is B, B is fed by A, and the call is
	// refused. A panel's own circuit is refused in the same way.
	if (ElectricalPanelFedBy (data, circuit->panel, panel))
		return MakeError (APIERR_BADPARS, "A panel cannot feed itself or a panel that feeds it.");
	return std::nullopt;
}

// Null stands both for "no part chosen" (a null guid) and for a guid that no component part
// answers to. Callers must test the result before they read its sizes.
const LibraryPartData* ElectricalPartOf (const ProjectState& project, const API_Guid& part)
{
	return IsNullGuid (part) ? nullptr : FindMEPComponentPart (project, part);
}

// A part that computes its own size says so with its boolean parameter "keepsOwnSize".
bool KeepsOwnSize (const LibraryPartData* part)
{
	// No part means no size of its own. Callers depend on this: they read part->a and part->b only
	// when this function has returned true, so the pointer is not null there.
	if (part == nullptr)
		return false;
	// The first boolean parameter with the name decides, and a later one is not looked at. The
	// boolean is held as a real number: 0.0 is false and any other value true.
	for (const acstub::StoredAddPar& par : part->params)
		if (par.typeID == APIParT_Boolean && std::strcmp (par.name, ElectricalKeepsOwnSizeParameter) == 0)
			return par.value.real != 0.0;
	return false;
}

}

// ---- project settings -----------------------------------------------------------------------------

Result<ElectricalProjectSettings> GetElectricalProjectSettings (const API_Token& token)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::GetElectricalProjectSettings"))
		return *refused;
	// The token is checked once here, when the settings object is handed out. The object's getters
	// read the session without looking at it again.
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS);
	return ElectricalProjectSettings (token);
}

// The settings belong to the project and are not an element that can be deleted, so there is
// nothing to look up.
GSErrCode ElectricalProjectSettings::CheckAlive () const { return NoError; }

// Reads the project at the time of the call. The object holds no copy, so it also shows a change
// applied after it was obtained.
double ElectricalProjectSettings::GetVoltage () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return MEPOf (session.project).electrical.settings.voltage;
}

// The names come in the order in which the types are stored, and a newly added type stands last.
// The list is a copy and does not follow later edits.
std::vector<GS::UniString> ElectricalProjectSettings::GetWiringTypeNames () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<GS::UniString> names;
	for (const auto& entry : MEPOf (session.project).electrical.settings.wiringTypes)
		names.push_back (entry.first);
	return names;
}

// Finds the type by its exact name in the live settings. A missing name is an error and not an
// area of zero, which AddWiringType would not accept in any case.
Result<double> ElectricalProjectSettings::GetWiringTypeCrossSectionalArea (const GS::UniString& name) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalProjectSettings::GetWiringTypeCrossSectionalArea", name.ToUTF8 ()))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const auto& entry : MEPOf (session.project).electrical.settings.wiringTypes)
		if (entry.first == name)
			return entry.second;
	return MakeError (APIERR_BADNAME, "No wiring type has this name.");
}

std::vector<GS::UniString> ElectricalProjectSettings::GetLoadClassificationNames () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<GS::UniString> names;
	for (const auto& entry : MEPOf (session.project).electrical.settings.loadClassifications)
		names.push_back (entry.first);
	return names;
}

// Works like the wiring type lookup, but here 0 is a valid answer: AddLoadClassification accepts
// factors from 0 to 1 inclusive. Callers have to test for the error and not for zero.
Result<double> ElectricalProjectSettings::GetLoadClassificationDemandFactor (const GS::UniString& name) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalProjectSettings::GetLoadClassificationDemandFactor", name.ToUTF8 ()))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const auto& entry : MEPOf (session.project).electrical.settings.loadClassifications)
		if (entry.first == name)
			return entry.second;
	return MakeError (APIERR_BADNAME, "No load classification has this name.");
}

// Tests only the reservation. Modifier::Apply also wants an undo scope or a state that allows
// model changes, so Ok here does not promise that a modification will be accepted.
Result<void> ElectricalProjectSettings::IsEditable () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalProjectSettings::IsEditable"))
		return *refused;
	if (!ElectricalSettingsEditable ())
		return MakeError (APIERR_NOACCESSRIGHT, "The member does not hold the MEP systems' lockable object set.");
	return Ok ();
}

// The modifier's working copy of the whole settings. The flag records that a call altered the
// copy, so Apply can tell an untouched modifier from one with something to write.
struct ElectricalProjectSettings::Modifier::Pending {
	MEPElectricalSettingsData settings;
	bool                      changed = false;
};

// Takes its copy from the project under the lock; the settings object passed in is not used. From
// here on the modifier's calls see this copy, so a name added through the modifier is known to its
// next call before anything is applied.
ElectricalProjectSettings::Modifier::Modifier (const ElectricalProjectSettings&) : pending (new Pending)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	pending->settings = MEPOf (session.project).electrical.settings;
}

ElectricalProjectSettings::Modifier::~Modifier ()
{
	// The modifier owns Pending through a plain pointer. Deleting it throws away whatever Apply
	// has not written.
	delete pending;
}

// The settings have no guid of their own, so a fixed text serves as the log key.
std::string ElectricalProjectSettings::Modifier::LogKey () const { return "electrical project settings"; }

Result<void> ElectricalProjectSettings::Modifier::SetVoltage (double voltage)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalProjectSettings::Modifier::SetVoltage", std::to_string (voltage)))
		return *refused;
	// The finite test comes first because infinity is above zero and would pass the comparison
	// alone, while NaN compares false with everything and would slip past it.
	if (!std::isfinite (voltage) || voltage <= 0.0)
		return MakeError (APIERR_BADVALUE, "A voltage must be above zero.");
	pending->settings.voltage = voltage;
	pending->changed = true;
	return Ok ();
}

// There is no result to carry a refusal, so a refused call simply leaves the list as it was.
// Clearing a list that is already empty still counts as a change.
void ElectricalProjectSettings::Modifier::ClearWiringTypes ()
{
	if (ObjectCall ("ACAPI::MEP::ElectricalProjectSettings::Modifier::ClearWiringTypes").has_value ())
		return;
	pending->settings.wiringTypes.clear ();
	pending->changed = true;
}

Result<void> ElectricalProjectSettings::Modifier::RemoveWiringType (const GS::UniString& name)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalProjectSettings::Modifier::RemoveWiringType", name.ToUTF8 ()))
		return *refused;
	// The removal and the test are one step: erase_if returns how many entries went, and zero
	// means that the name was not there. Circuits that use the type are not looked at here.
	if (std::erase_if (pending->settings.wiringTypes, [&] (const auto& entry) { return entry.first == name; }) == 0)
		return MakeError (APIERR_BADNAME, "No wiring type has this name.");
	pending->changed = true;
	return Ok ();
}

Result<void> ElectricalProjectSettings::Modifier::AddWiringType (const GS::UniString& name, double area)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalProjectSettings::Modifier::AddWiringType", name.ToUTF8 ()))
		return *refused;
	if (name.IsEmpty ())
		return MakeError (APIERR_BADNAME, "A wiring type needs a name.");
	// Names are compared with the pending copy, not the project. Removing a type and adding it
	// again with another area in one modifier therefore works, while adding the same name twice is
	// refused.
	if (IsKnownName (pending->settings.wiringTypes, name))
		return MakeError (APIERR_NAMEALREADYUSED, "A wiring type has this name already.");
	if (!std::isfinite (area) || area <= 0.0)
		return MakeError (APIERR_BADVALUE, "A cross-sectional area must be above zero.");
	// Reached only when name and area have passed, so a refused call leaves both the list and the
	// changed flag alone.
	pending->settings.wiringTypes.emplace_back (name, area);
	pending->changed = true;
	return Ok ();
}

// Same behaviour as ClearWiringTypes: a refusal is silent, and an empty list still marks the copy
// as changed.
void ElectricalProjectSettings::Modifier::ClearLoadClassifications ()
{
	if (ObjectCall ("ACAPI::MEP::ElectricalProjectSettings::Modifier::ClearLoadClassifications").has_value ())
		return;
	pending->settings.loadClassifications.clear ();
	pending->changed = true;
}

Result<void> ElectricalProjectSettings::Modifier::RemoveLoadClassification (const GS::UniString& name)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalProjectSettings::Modifier::RemoveLoadClassification", name.ToUTF8 ()))
		return *refused;
	// Like RemoveWiringType, this drops the entry from the pending copy only. Devices that carry
	// the name are not visited.
	if (std::erase_if (pending->settings.loadClassifications, [&] (const auto& entry) { return entry.first == name; }) == 0)
		return MakeError (APIERR_BADNAME, "No load classification has this name.");
	pending->changed = true;
	return Ok ();
}

Result<void> ElectricalProjectSettings::Modifier::AddLoadClassification (const GS::UniString& name, double factor)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalProjectSettings::Modifier::AddLoadClassification", name.ToUTF8 ()))
		return *refused;
	if (name.IsEmpty ())
		return MakeError (APIERR_BADNAME, "A load classification needs a name.");
	if (IsKnownName (pending->settings.loadClassifications, name))
		return MakeError (APIERR_NAMEALREADYUSED, "A load classification has this name already.");
	// Written as a negated range so that NaN is refused too: both comparisons are false for it,
	// and the negation turns that into a refusal. The ends count as valid, so 0 and 1 pass and
	// 1.01 does not.
	if (!(factor >= 0.0 && factor <= 1.0))
		return MakeError (APIERR_BADVALUE, "A demand factor must be between 0 and 1.");
	pending->settings.loadClassifications.emplace_back (name, factor);
	pending->changed = true;
	return Ok ();
}

Result<void> ElectricalProjectSettings::Modifier::Apply ()
{
	// An untouched modifier succeeds without an undo scope and without the reservation, because
	// nothing is going to be written.
	if (!pending->changed)
		return Ok ();
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Both checks stand before EditMEP, so a refusal leaves the project's settings as they were.
	if (!InUndoScope (session) && !acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	if (!ElectricalSettingsEditable ())
		return MakeError (APIERR_NOACCESSRIGHT, "The member does not hold the MEP systems' lockable object set.");
	// The pending copy replaces the settings as a whole, including the fields that no call
	// touched. Circuits keep their own voltage: after a change from 230 to 400, a circuit created
	// at 230 still holds 230.
	EditMEP (session.project).electrical.settings = pending->settings;
	return Ok ();
}

// ---- placement -------------------------------------------------------------------------------------

#define ORVAK_ELECTRICAL_READ(Type, Name, Field, Fallback)                     \
	Type ElementBase::Name () const                                            \
	{                                                                          \
		Session& session = TheSession ();                                      \
		Lock lock (session.mutex);                                             \
		const MEPObjectData* object = acstub::objectapi::IsValidToken (id.GetToken ()) ? FindMEPObject (session.project, id.GetAPIGuid ()) : nullptr; \
		return object == nullptr ? Fallback : object->Field;                   \
	}

// These getters look the object up anew at each call and return the fallback when the token is
// invalid or the object is gone. A base rotation of 0.0 can therefore mean either a missing object
// or an unrotated one. The kind is not checked.
ORVAK_ELECTRICAL_READ (API_Coord3D, GetAnchorPoint, anchorPoint, API_Coord3D {})
ORVAK_ELECTRICAL_READ (Orientation, GetOrientation, orientation, Orientation {})
ORVAK_ELECTRICAL_READ (double, GetBaseRotation, baseRotation, 0.0)
ORVAK_ELECTRICAL_READ (bool, GetReflected, reflected, false)
ORVAK_ELECTRICAL_READ (API_Guid, GetObjectId, libraryPart, APINULLGuid)
ORVAK_ELECTRICAL_READ (double, GetObjectXSize, xSize, 0.0)
ORVAK_ELECTRICAL_READ (double, GetObjectYSize, ySize, 0.0)
#undef ORVAK_ELECTRICAL_READ

std::vector<UniqueID> ElementBase::GetDirectConnectedMEPElementIds () const
{
	// Goes from each port of the object to the port it is connected to, and from there to that
	// port's element. A port without a partner adds nothing, and an element joined through two
	// ports appears twice.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<UniqueID> ids;
	const MEPObjectData* object = acstub::objectapi::IsValidToken (id.GetToken ()) ? FindMEPObject (session.project, id.GetAPIGuid ()) : nullptr;
	if (object == nullptr)
		return ids;
	for (const API_Guid& port : object->ports) {
		const MEPPortData* own = FindMEPPort (session.project, port);
		// The own port is tested first because its connectedPort is read for the second lookup. If
		// either port cannot be found, the result is null and the port is passed over.
		const MEPPortData* other = own == nullptr ? nullptr : FindMEPPort (session.project, own->connectedPort);
		if (other != nullptr)
			ids.emplace_back (other->element, id.GetToken ());
	}
	return ids;
}

std::string ModifiableElementBase::Modifier::LogKey () const { return ElectricalKey (id); }

// Only remembers the wish. Whether the guid names a loaded part is decided in Apply, which ignores
// one that does not.
void ModifiableElementBase::Modifier::SetObjectId (const API_Guid& part)
{
	if (!ObjectCall ("ACAPI::MEP::ModifiableElementBase::Modifier::SetObjectId", GuidText (part)).has_value ())
		objectId = part;
}

// One sum tests all three coordinates: an infinite or NaN coordinate makes it infinite or NaN, and
// +infinity plus -infinity gives NaN. An unusable point is dropped without an error, and a point
// set earlier stays pending.
void ModifiableElementBase::Modifier::SetAnchorPoint (const API_Coord3D& point)
{
	if (!ObjectCall ("ACAPI::MEP::ModifiableElementBase::Modifier::SetAnchorPoint", ElectricalKey (id)).has_value () &&
		std::isfinite (point.x + point.y + point.z))
		anchorPoint = point;
}

// A direction shorter than 1e-9 is treated as having no direction and is dropped silently. Others
// are kept as given and not scaled to length one, so (0, 0, 2) stays (0, 0, 2).
void ModifiableElementBase::Modifier::SetOrientation (const Orientation& value)
{
	const API_Coord3D& d = value.direction;
	if (!ObjectCall ("ACAPI::MEP::ModifiableElementBase::Modifier::SetOrientation", ElectricalKey (id)).has_value () &&
		std::isfinite (d.x + d.y + d.z) && std::sqrt (d.x * d.x + d.y * d.y + d.z * d.z) > 1e-9)
		orientation = value;
}

// A rotation that is not finite is ignored in the same silent way, and the earlier pending value,
// if there is one, stays.
void ModifiableElementBase::Modifier::SetBaseRotation (double rotation)
{
	if (!ObjectCall ("ACAPI::MEP::ModifiableElementBase::Modifier::SetBaseRotation", ElectricalKey (id)).has_value () && std::isfinite (rotation))
		baseRotation = rotation;
}

void ModifiableElementBase::Modifier::SetReflected (bool value)
{
	if (!ObjectCall ("ACAPI::MEP::ModifiableElementBase::Modifier::SetReflected", ElectricalKey (id)).has_value ())
		reflected = value;
}

// Unlike the placement setters, this one reports a bad value. Success means only that the size is
// noted: if the element's part keeps its own size, Apply uses the part's size instead.
Result<void> ModifiableElementBase::Modifier::SetObjectXSize (double size)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ModifiableElementBase::Modifier::SetObjectXSize", std::to_string (size)))
		return *refused;
	if (!std::isfinite (size) || size <= 0.0)
		return MakeError (APIERR_BADVALUE, "A size must be above zero.");
	xSize = size;
	return Ok ();
}

// The two sizes are pending separately, so setting one leaves the other as it is unless the part
// is changed as well.
Result<void> ModifiableElementBase::Modifier::SetObjectYSize (double size)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ModifiableElementBase::Modifier::SetObjectYSize", std::to_string (size)))
		return *refused;
	if (!std::isfinite (size) || size <= 0.0)
		return MakeError (APIERR_BADVALUE, "A size must be above zero.");
	ySize = size;
	return Ok ();
}

// Writes the pending placement shared by panels and devices. Their own Apply methods call it
// before they write their electrical data, and they rely on the existence and permission checks
// made here.
Result<void> ModifiableElementBase::Modifier::Apply ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPObjectData* found = acstub::objectapi::IsValidToken (id.GetToken ()) ? FindMEPObject (session.project, id.GetAPIGuid ()) : nullptr;
	// FindMEPObject finds MEP objects of other kinds too, so the kind has to be tested before this
	// modifier may touch the object.
	if (found == nullptr || (found->kind != MEPKind::ElectricalPanel && found->kind != MEPKind::ElectricalDevice))
		return MakeError (APIERR_BADID, "The electrical element does not exist any more.");
	if (std::optional<Error> refused = CheckElectricalChangeable (session, found->guid))
		return *refused;
	// Comes after the checks on purpose: a modifier with no placement change still reports a
	// missing element or a missing undo scope. The panel and device modifiers need that answer
	// even when only a name or a power has changed.
	if (!objectId && !anchorPoint && !orientation && !baseRotation && !reflected && !xSize && !ySize)
		return Ok ();
	MEPObjectData& o = EditMEP (session.project).objects.at (found->guid);
	// A part id that names no loaded part changes nothing.
	if (objectId && ElectricalPartOf (session.project, *objectId) != nullptr && o.libraryPart != *objectId) {
		// Changing the part also takes over its sizes, a for x and b for y. Choosing the part the
		// element already has does not come here, so sizes set earlier survive.
		o.libraryPart = *objectId;
		const LibraryPartData* part = ElectricalPartOf (session.project, o.libraryPart);
		o.xSize = part->a;
		o.ySize = part->b;
	}
	if (anchorPoint) {
		// The element's ports move with it.
		const API_Coord3D delta { anchorPoint->x - o.anchorPoint.x, anchorPoint->y - o.anchorPoint.y, anchorPoint->z - o.anchorPoint.z };
		// The shift is worked out from the old anchor point, which is why the anchor is
		// overwritten last. Moving the anchor from x = 1 to x = 4 gives a shift of 3, and a port
		// at 1.5 goes to 4.5.
		MEPData& data = EditMEP (session.project);
		for (const API_Guid& port : o.ports) {
			MEPPortData& p = data.ports.at (port);
			p.position = { p.position.x + delta.x, p.position.y + delta.y, p.position.z + delta.z };
		}
		// Called once all of the element's ports are in their new places, so connections are
		// judged by the final positions and not halfway through the move.
		DropConnectionsPulledApart (data, o.ports);
		o.anchorPoint = *anchorPoint;
	}
	if (orientation)
		o.orientation = *orientation;
	if (baseRotation)
		o.baseRotation = *baseRotation;
	if (reflected)
		o.reflected = *reflected;
	// Looked up again because the part may just have been exchanged above; the size rule of the
	// new part has to apply.
	const LibraryPartData* part = ElectricalPartOf (session.project, o.libraryPart);
	const bool keepsOwnSize = KeepsOwnSize (part);
	// An explicit size comes after the part change and so wins over the new part's default. With a
	// part of a = 0.6 and a wish of 0.8, the result is 0.8, or 0.6 if the part keeps its own size.
	if (xSize)
		o.xSize = keepsOwnSize ? part->a : *xSize;
	if (ySize)
		o.ySize = keepsOwnSize ? part->b : *ySize;
	MarkMEPElementChanged (session, o.guid);
	return Ok ();
}

// ---- panels ---------------------------------------------------------------------------------------

Result<ElectricalPanel> ElectricalPanel::Get (const UniqueID& id)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalPanel::Get", ElectricalKey (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The returned object holds only the id. The lookup shows that the panel exists now, and later
	// calls look their data up again.
	if (FindElectricalObject (session.project, id, MEPKind::ElectricalPanel) == nullptr)
		return MakeError (APIERR_BADID, "No electrical panel has this id.");
	return ElectricalPanel (id);
}

// Defines a getter over the electrical data of a panel or device. Expression may use data, e and
// id; the cast to void keeps the compiler quiet for expressions that do not use e. The lock is
// held until the result has been built.
#define ORVAK_ELECTRICAL_DATA(Class, Type, Name, Expression)                     \
	Type Class::Name () const                                                    \
	{                                                                            \
		Session& session = TheSession ();                                        \
		Lock lock (session.mutex);                                               \
		const MEPData& data = MEPOf (session.project);                           \
		const MEPElectricalElementData& e = ElectricalElementOf (data, id.GetAPIGuid ()); \
		(void) e;                                                                \
		return Expression;                                                       \
	}

// Names and lists are returned as copies, and a null parent circuit becomes an empty optional. In
// the load arrays, index 0 answers the getter without a phase and 1 to 3 answer phases A to C. The
// loads are asked for again at each call and are not stored in the object.
ORVAK_ELECTRICAL_DATA (ElectricalPanel, GS::UniString, GetPanelName, e.panelName)
ORVAK_ELECTRICAL_DATA (ElectricalPanel, GS::UniString, GetCircuitNamePrefix, e.circuitNamePrefix)
ORVAK_ELECTRICAL_DATA (ElectricalPanel, Int16, GetCircuitIdStyle, e.circuitIdStyle)
ORVAK_ELECTRICAL_DATA (ElectricalPanel, std::vector<UniqueID>, GetCircuitIds, ElectricalIds (e.circuits, id.GetToken ()))
ORVAK_ELECTRICAL_DATA (ElectricalPanel, std::optional<UniqueID>, GetParentCircuitId,
					   IsNullGuid (e.parentCircuit) ? std::optional<UniqueID> () : std::optional<UniqueID> (UniqueID (e.parentCircuit, id.GetToken ())))
ORVAK_ELECTRICAL_DATA (ElectricalPanel, double, GetConnectedLoad, ElectricalPanelLoads (data, id.GetAPIGuid ()).connected[0])
ORVAK_ELECTRICAL_DATA (ElectricalPanel, double, GetConnectedLoadPhaseA, ElectricalPanelLoads (data, id.GetAPIGuid ()).connected[1])
ORVAK_ELECTRICAL_DATA (ElectricalPanel, double, GetConnectedLoadPhaseB, ElectricalPanelLoads (data, id.GetAPIGuid ()).connected[2])
ORVAK_ELECTRICAL_DATA (ElectricalPanel, double, GetConnectedLoadPhaseC, ElectricalPanelLoads (data, id.GetAPIGuid ()).connected[3])
ORVAK_ELECTRICAL_DATA (ElectricalPanel, double, GetDemandLoad, ElectricalPanelLoads (data, id.GetAPIGuid ()).demand[0])
ORVAK_ELECTRICAL_DATA (ElectricalPanel, double, GetDemandLoadPhaseA, ElectricalPanelLoads (data, id.GetAPIGuid ()).demand[1])
ORVAK_ELECTRICAL_DATA (ElectricalPanel, double, GetDemandLoadPhaseB, ElectricalPanelLoads (data, id.GetAPIGuid ()).demand[2])
ORVAK_ELECTRICAL_DATA (ElectricalPanel, double, GetDemandLoadPhaseC, ElectricalPanelLoads (data, id.GetAPIGuid ()).demand[3])

ORVAK_ELECTRICAL_DATA (ElectricalDevice, std::optional<UniqueID>, GetParentCircuitId,
					   IsNullGuid (e.parentCircuit) ? std::optional<UniqueID> () : std::optional<UniqueID> (UniqueID (e.parentCircuit, id.GetToken ())))
ORVAK_ELECTRICAL_DATA (ElectricalDevice, UInt32, GetApparentPower, e.apparentPower)
ORVAK_ELECTRICAL_DATA (ElectricalDevice, bool, GetApparentPowerEnabled, e.apparentPowerEnabled)
ORVAK_ELECTRICAL_DATA (ElectricalDevice, GS::UniString, GetLoadClassificationName, e.loadClassification)
ORVAK_ELECTRICAL_DATA (ElectricalDevice, double, GetDemandLoad, ElectricalDeviceDemandLoad (data, id.GetAPIGuid ()))
#undef ORVAK_ELECTRICAL_DATA

void ElectricalPanel::Modifier::SetPanelName (const GS::UniString& name)
{
	// A refused call leaves the optional as it was, so Apply does not mistake it for a wish to
	// empty the name.
	if (!ObjectCall ("ACAPI::MEP::ElectricalPanel::Modifier::SetPanelName", ElectricalKey (id)).has_value ())
		panelName = name;
}

void ElectricalPanel::Modifier::SetCircuitNamePrefix (const GS::UniString& prefix)
{
	// An empty prefix is still a value: the optional is then set, and Apply writes the empty text.
	if (!ObjectCall ("ACAPI::MEP::ElectricalPanel::Modifier::SetCircuitNamePrefix", ElectricalKey (id)).has_value ())
		circuitNamePrefix = prefix;
}

void ElectricalPanel::Modifier::SetCircuitIdStyle (Int16 style)
{
	// The style is taken without a range check, and the log key is the style's number, not the
	// panel's id.
	if (!ObjectCall ("ACAPI::MEP::ElectricalPanel::Modifier::SetCircuitIdStyle", std::to_string (style)).has_value ())
		circuitIdStyle = style;
}

// Only reserves a guid; the circuit itself is created in Apply. Until then the returned id is not
// in the store, so ElectricalCircuit::Get and ConnectToCircuit refuse it with APIERR_BADID.
Result<UniqueID> ElectricalPanel::Modifier::AddCircuit ()
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalPanel::Modifier::AddCircuit", ElectricalKey (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindElectricalObject (session.project, id, MEPKind::ElectricalPanel) == nullptr)
		return MakeError (APIERR_BADID, "No electrical panel has this id.");
	const API_Guid circuit = NewGuid ();
	addedCircuits.push_back (circuit);
	return UniqueID (circuit, id.GetToken ());
}

// Accepts a circuit that the panel owns in the store or one added earlier through this same
// modifier. A circuit of another panel is refused.
Result<void> ElectricalPanel::Modifier::RemoveCircuit (const UniqueID& circuit)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalPanel::Modifier::RemoveCircuit", ElectricalKey (circuit)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPCircuitData* found = FindCircuitOf (session.project, circuit);
	// An added circuit is not in the store yet, so the lookup above cannot find it and the pending
	// list must be searched as well.
	const bool added = std::find (addedCircuits.begin (), addedCircuits.end (), circuit.GetAPIGuid ()) != addedCircuits.end ();
	if ((found == nullptr || found->panel != id.GetAPIGuid ()) && !added)
		return MakeError (APIERR_BADID, "The circuit is not one of the panel's.");
	// Taking an added circuit off the list is enough, because it has never been stored. A stored
	// one is noted and erased in Apply.
	if (added)
		std::erase (addedCircuits, circuit.GetAPIGuid ());
	else
		removedCircuits.push_back (circuit.GetAPIGuid ());
	return Ok ();
}

// The error is returned and also kept in refusal, which makes Apply fail even if the caller
// ignores the result. A later successful call does not clear it.
Result<void> ElectricalPanel::Modifier::ConnectToCircuit (const UniqueID& circuit)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalPanel::Modifier::ConnectToCircuit", ElectricalKey (circuit))) {
		refusal = *refused;
		return *refused;
	}
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (std::optional<Error> refused = CheckPanelFeed (MEPOf (session.project), id.GetAPIGuid (), FindCircuitOf (session.project, circuit))) {
		refusal = *refused;
		return *refused;
	}
	// Only the guid is kept, not the pointer that was found, so Apply has to look the circuit up
	// again.
	parentCircuit = circuit.GetAPIGuid ();
	return Ok ();
}

Result<void> ElectricalPanel::Modifier::Apply ()
{
	// One refused connection stops the whole modification, including the placement and names that
	// were set correctly.
	if (refusal)
		return *refusal;
	{
		// This block only checks. It must come before the base Apply, which writes the placement:
		// a feed refused afterwards would leave the panel moved but not connected. Its end
		// releases the lock before the base Apply takes the lock itself.
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (FindElectricalObject (session.project, id, MEPKind::ElectricalPanel) == nullptr)
			return MakeError (APIERR_BADID, "The electrical panel does not exist any more.");
		// What the model holds now decides, not what it held when the call was made.
		if (parentCircuit)
			if (std::optional<Error> refused = CheckPanelFeed (MEPOf (session.project), id.GetAPIGuid (), FindElectricalCircuit (MEPOf (session.project), *parentCircuit)))
				return *refused;
	}
	// Called even when no placement was set, because this is where the undo scope and the external
	// element check happen. The writes below do not repeat those checks.
	if (Result<void> placed = ModifiableElementBase::Modifier::Apply (); placed.IsErr ())
		return placed;
	// With nothing electrical to write, the panel is not marked as changed a second time.
	if (!panelName && !circuitNamePrefix && !circuitIdStyle && addedCircuits.empty () && removedCircuits.empty () && !parentCircuit)
		return Ok ();
	Session& session = TheSession ();
	Lock lock (session.mutex);
	MEPData& data = EditMEP (session.project);
	const API_Guid panel = id.GetAPIGuid ();
	MEPElectricalElementData& e = EditElectricalElement (data, panel);
	if (panelName)
		e.panelName = *panelName;
	if (circuitNamePrefix)
		e.circuitNamePrefix = *circuitNamePrefix;
	if (circuitIdStyle)
		e.circuitIdStyle = *circuitIdStyle;
	for (const API_Guid& guid : removedCircuits)
		EraseElectricalCircuit (data.electrical, guid);
	// A circuit has to be entered in two places: the circuit table, where it is found by guid, and
	// the panel's list, from which GetCircuitIds reads. Its guid is the one AddCircuit returned,
	// so the caller's id becomes valid here.
	for (const API_Guid& guid : addedCircuits) {
		MEPCircuitData circuit;
		circuit.guid = guid;
		circuit.panel = panel;
		// The project voltage is copied at creation. Later edits of the settings do not reach the
		// circuit; its own modifier has to change it.
		circuit.voltage = data.electrical.settings.voltage;
		data.electrical.circuits.emplace (guid, std::move (circuit));
		EditElectricalElement (data, panel).circuits.push_back (guid);
	}
	// The flag tells the store that the element is a panel; the device modifier passes false.
	// CheckPanelFeed has ruled out loops before this point.
	if (parentCircuit)
		ConnectElectricalElement (data, panel, true, *parentCircuit);
	MarkMEPElementChanged (session, panel);
	return Ok ();
}

// ---- devices --------------------------------------------------------------------------------------

Result<ElectricalDevice> ElectricalDevice::Get (const UniqueID& id)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalDevice::Get", ElectricalKey (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Asks for the device kind, so a panel's id is refused here even though it names an existing
	// object.
	if (FindElectricalObject (session.project, id, MEPKind::ElectricalDevice) == nullptr)
		return MakeError (APIERR_BADID, "No electrical device has this id.");
	return ElectricalDevice (id);
}

// Stores the figure only; whether it is enabled is a separate setting, and setting a power does
// not switch it on.
void ElectricalDevice::Modifier::SetApparentPower (UInt32 power)
{
	if (!ObjectCall ("ACAPI::MEP::ElectricalDevice::Modifier::SetApparentPower", std::to_string (power)).has_value ())
		apparentPower = power;
}

// Leaves the power value alone, so switching it off and on again does not lose the number.
void ElectricalDevice::Modifier::SetApparentPowerEnabled (bool enabled)
{
	if (!ObjectCall ("ACAPI::MEP::ElectricalDevice::Modifier::SetApparentPowerEnabled", ElectricalKey (id)).has_value ())
		apparentPowerEnabled = enabled;
}

// Returns nothing, so an unknown name cannot be reported here. Apply checks it against the project
// settings and refuses the modification; an empty name passes there and clears the classification.
void ElectricalDevice::Modifier::SetLoadClassificationName (const GS::UniString& name)
{
	if (!ObjectCall ("ACAPI::MEP::ElectricalDevice::Modifier::SetLoadClassificationName", name.ToUTF8 ()).has_value ())
		loadClassificationName = name;
}

// Remembers a refusal for Apply, as the panel's version does. It needs no loop check, because a
// device is only fed and owns no circuits that could lead back to it.
Result<void> ElectricalDevice::Modifier::ConnectToCircuit (const UniqueID& circuit)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalDevice::Modifier::ConnectToCircuit", ElectricalKey (circuit))) {
		refusal = *refused;
		return *refused;
	}
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindCircuitOf (session.project, circuit) == nullptr) {
		refusal = MakeError (APIERR_BADID, "No electrical circuit has this id.");
		return *refusal;
	}
	parentCircuit = circuit.GetAPIGuid ();
	return Ok ();
}

// Follows the order of the panel's Apply: a remembered refusal first, then the device's own
// checks, then the placement, then the electrical data.
Result<void> ElectricalDevice::Modifier::Apply ()
{
	if (refusal)
		return *refusal;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (FindElectricalObject (session.project, id, MEPKind::ElectricalDevice) == nullptr)
			return MakeError (APIERR_BADID, "The electrical device does not exist any more.");
		// Both the name and the circuit are tested against the project as it is now, and before
		// the base Apply writes the placement. An unknown classification therefore cannot leave
		// the device moved but otherwise unchanged.
		const MEPData& data = MEPOf (session.project);
		if (loadClassificationName && !loadClassificationName->IsEmpty () &&
			!IsKnownName (data.electrical.settings.loadClassifications, *loadClassificationName))
			return MakeError (APIERR_BADNAME, "No load classification of the project settings has this name.");
		if (parentCircuit && FindElectricalCircuit (data, *parentCircuit) == nullptr)
			return MakeError (APIERR_BADID, "No electrical circuit has this id.");
	}
	// Also brings the undo scope and external element checks, so it has to run when only
	// electrical values are pending.
	if (Result<void> placed = ModifiableElementBase::Modifier::Apply (); placed.IsErr ())
		return placed;
	if (!apparentPower && !apparentPowerEnabled && !loadClassificationName && !parentCircuit)
		return Ok ();
	Session& session = TheSession ();
	Lock lock (session.mutex);
	MEPData& data = EditMEP (session.project);
	const API_Guid device = id.GetAPIGuid ();
	MEPElectricalElementData& e = EditElectricalElement (data, device);
	if (apparentPower)
		e.apparentPower = *apparentPower;
	if (apparentPowerEnabled)
		e.apparentPowerEnabled = *apparentPowerEnabled;
	if (loadClassificationName)
		e.loadClassification = *loadClassificationName;
	// Goes through the store's own function and does not set the parent field directly, because
	// the circuit also keeps a list of its devices, the one GetChildDeviceIds reads.
	if (parentCircuit)
		ConnectElectricalElement (data, device, false, *parentCircuit);
	MarkMEPElementChanged (session, device);
	return Ok ();
}

// ---- circuits -------------------------------------------------------------------------------------

Result<ElectricalCircuit> ElectricalCircuit::Get (const UniqueID& id)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalCircuit::Get", ElectricalKey (id)))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindCircuitOf (session.project, id) == nullptr)
		return MakeError (APIERR_BADID, "No electrical circuit has this id.");
	return ElectricalCircuit (id);
}

// A circuit ceases to exist when a panel modifier removes it, so an object obtained earlier can
// outlive it. An invalid token gives the same answer.
GSErrCode ElectricalCircuit::CheckAlive () const
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return FindCircuitOf (session.project, id) != nullptr ? NoError : APIERR_BADID;
}

// Defines a circuit getter that returns Fallback when the circuit cannot be found. Expression may
// use data, c and id; the cast to void covers the expressions that need only c.
#define ORVAK_CIRCUIT_DATA(Type, Name, Expression, Fallback)                 \
	Type ElectricalCircuit::Name () const                                     \
	{                                                                         \
		Session& session = TheSession ();                                     \
		Lock lock (session.mutex);                                            \
		const MEPData& data = MEPOf (session.project);                        \
		const MEPCircuitData* found = FindCircuitOf (session.project, id);    \
		if (found == nullptr)                                                 \
			return Fallback;                                                  \
		const MEPCircuitData& c = *found;                                     \
		(void) data;                                                          \
		return Expression;                                                    \
	}

// For a missing circuit the getters give empty text, empty lists, zero or false, and the owner is
// an id with a null guid. Since 0.0 is also a possible load, CheckAlive is the way to tell the
// cases apart. Loads, voltage drop and cable length are worked out at each call.
ORVAK_CIRCUIT_DATA (GS::UniString, GetCircuitNameWithPrefix, ElectricalCircuitName (data, c), GS::UniString ())
ORVAK_CIRCUIT_DATA (GS::UniString, GetCircuitDescription, c.description, GS::UniString ())
ORVAK_CIRCUIT_DATA (UniqueID, GetOwnerPanelId, UniqueID (c.panel, id.GetToken ()), UniqueID (APINULLGuid, id.GetToken ()))
ORVAK_CIRCUIT_DATA (std::vector<UniqueID>, GetChildDeviceIds, ElectricalIds (c.devices, id.GetToken ()), std::vector<UniqueID> ())
ORVAK_CIRCUIT_DATA (std::vector<UniqueID>, GetChildPanelIds, ElectricalIds (c.panels, id.GetToken ()), std::vector<UniqueID> ())
ORVAK_CIRCUIT_DATA (double, GetVoltage, c.voltage, 0.0)
ORVAK_CIRCUIT_DATA (GS::UniString, GetPhaseString, ElectricalPhaseText (c), GS::UniString ())
ORVAK_CIRCUIT_DATA (bool, IsPhaseAUsed, c.phaseA, false)
ORVAK_CIRCUIT_DATA (bool, IsPhaseBUsed, c.phaseB, false)
ORVAK_CIRCUIT_DATA (bool, IsPhaseCUsed, c.phaseC, false)
ORVAK_CIRCUIT_DATA (GS::UniString, GetWiringTypeName, c.wiringType, GS::UniString ())
ORVAK_CIRCUIT_DATA (double, GetConnectedLoad, ElectricalCircuitLoads (data, c).connected[0], 0.0)
ORVAK_CIRCUIT_DATA (double, GetConnectedLoadPhaseA, ElectricalCircuitLoads (data, c).connected[1], 0.0)
ORVAK_CIRCUIT_DATA (double, GetConnectedLoadPhaseB, ElectricalCircuitLoads (data, c).connected[2], 0.0)
ORVAK_CIRCUIT_DATA (double, GetConnectedLoadPhaseC, ElectricalCircuitLoads (data, c).connected[3], 0.0)
ORVAK_CIRCUIT_DATA (double, GetDemandLoad, ElectricalCircuitLoads (data, c).demand[0], 0.0)
ORVAK_CIRCUIT_DATA (double, GetDemandLoadPhaseA, ElectricalCircuitLoads (data, c).demand[1], 0.0)
ORVAK_CIRCUIT_DATA (double, GetDemandLoadPhaseB, ElectricalCircuitLoads (data, c).demand[2], 0.0)
ORVAK_CIRCUIT_DATA (double, GetDemandLoadPhaseC, ElectricalCircuitLoads (data, c).demand[3], 0.0)
ORVAK_CIRCUIT_DATA (double, GetVoltageDrop, ElectricalVoltageDrop (data, c), 0.0)
ORVAK_CIRCUIT_DATA (double, GetEstimatedCableLength, ElectricalCableLength (data, c), 0.0)
#undef ORVAK_CIRCUIT_DATA

std::string ElectricalCircuit::Modifier::LogKey () const { return ElectricalKey (id); }

void ElectricalCircuit::Modifier::SetCircuitDescription (const GS::UniString& value)
{
	if (!ObjectCall ("ACAPI::MEP::ElectricalCircuit::Modifier::SetCircuitDescription", ElectricalKey (id)).has_value ())
		description = value;
}

// Not checked against the settings here, as there is no result to report it with; Apply refuses an
// unknown name.
void ElectricalCircuit::Modifier::SetWiringTypeName (const GS::UniString& name)
{
	if (!ObjectCall ("ACAPI::MEP::ElectricalCircuit::Modifier::SetWiringTypeName", name.ToUTF8 ()).has_value ())
		wiringTypeName = name;
}

// Takes any number for now. Unlike the project settings' SetVoltage, this one leaves the test for
// a finite value above zero to Apply.
void ElectricalCircuit::Modifier::SetVoltage (double value)
{
	if (!ObjectCall ("ACAPI::MEP::ElectricalCircuit::Modifier::SetVoltage", std::to_string (value)).has_value ())
		voltage = value;
}

// Each phase is an optional of its own, so "not set" differs from "set to false": a modifier that
// touches only phase A leaves B and C as they are.
void ElectricalCircuit::Modifier::SetIsPhaseAUsed (bool used)
{
	if (!ObjectCall ("ACAPI::MEP::ElectricalCircuit::Modifier::SetIsPhaseAUsed", ElectricalKey (id)).has_value ())
		phaseA = used;
}

void ElectricalCircuit::Modifier::SetIsPhaseBUsed (bool used)
{
	if (!ObjectCall ("ACAPI::MEP::ElectricalCircuit::Modifier::SetIsPhaseBUsed", ElectricalKey (id)).has_value ())
		phaseB = used;
}

void ElectricalCircuit::Modifier::SetIsPhaseCUsed (bool used)
{
	if (!ObjectCall ("ACAPI::MEP::ElectricalCircuit::Modifier::SetIsPhaseCUsed", ElectricalKey (id)).has_value ())
		phaseC = used;
}

Result<void> ElectricalCircuit::Modifier::Apply ()
{
	// An empty modifier succeeds at once, without looking whether the circuit still exists. This
	// differs from the panel and device modifiers, which check that first.
	if (!description && !wiringTypeName && !voltage && !phaseA && !phaseB && !phaseC)
		return Ok ();
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPCircuitData* found = FindCircuitOf (session.project, id);
	if (found == nullptr)
		return MakeError (APIERR_BADID, "The electrical circuit does not exist any more.");
	// A circuit is not an element itself, so its owner panel stands in for it: the panel's state
	// decides whether the circuit may be changed.
	if (std::optional<Error> refused = CheckElectricalChangeable (session, found->panel))
		return *refused;
	// An empty name passes and clears the wiring type; other names must be in the project settings
	// at this moment.
	if (wiringTypeName && !wiringTypeName->IsEmpty () && !IsKnownName (MEPOf (session.project).electrical.settings.wiringTypes, *wiringTypeName))
		return MakeError (APIERR_BADNAME, "No wiring type of the project settings has this name.");
	if (voltage && !(std::isfinite (*voltage) && *voltage > 0.0))
		return MakeError (APIERR_BADVALUE, "A voltage must be above zero.");
	// All checks lie above this line, so a refused modification has changed none of the circuit's
	// fields.
	MEPCircuitData& c = EditMEP (session.project).electrical.circuits.at (found->guid);
	if (description)
		c.description = *description;
	if (wiringTypeName)
		c.wiringType = *wiringTypeName;
	if (voltage)
		c.voltage = *voltage;
	if (phaseA)
		c.phaseA = *phaseA;
	if (phaseB)
		c.phaseB = *phaseB;
	if (phaseC)
		c.phaseC = *phaseC;
	// Again the panel is reported as the changed element, since the circuit is only part of its
	// data.
	MarkMEPElementChanged (session, c.panel);
	return Ok ();
}

// ---- tool defaults --------------------------------------------------------------------------------

namespace {

// The tool's part: the first loaded part made for it; its size is the tool's size.
void ElectricalToolPart (const char* kind, API_Guid& part, double& xSize, double& ySize)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// With no part loaded for the tool, the lookups below find nothing and the sizes fall back to
	// 0.5 by 0.2, so a new default still has usable sizes.
	part = DefaultMEPComponentPart (session.project, kind, 0);
	const LibraryPartData* found = ElectricalPartOf (session.project, part);
	xSize = found != nullptr ? found->a : 0.5;
	ySize = found != nullptr ? found->b : 0.2;
}

// Shared by both tools. It does all its checks before EditMEP, then builds the object, adds it and
// returns an id that carries the caller's token. The function argument is the name under which the
// call is logged.
Result<UniqueID> PlaceElectrical (MEPKind kind, const char* function, const API_Token& token, const API_Guid& libraryPart, double xSize, double ySize,
								  double rotation, bool reflected, const API_Coord3D& position, const Orientation& orientation,
								  const std::optional<API_Guid>& guid)
{
	if (std::optional<Error> refused = ObjectCall (function))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Stricter than the modifiers: a session state that allows model changes is not enough here,
	// an undo scope must be open.
	if (!InUndoScope (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	const API_Coord3D& d = orientation.direction;
	// The orientation must have a length of at least 1e-9, and no coordinate may be infinite or
	// NaN. Here the caller gets an error, whereas the modifiers' setters drop such values
	// silently.
	if (!std::isfinite (d.x + d.y + d.z) || std::sqrt (d.x * d.x + d.y * d.y + d.z * d.z) < 1e-9 || !std::isfinite (position.x + position.y + position.z))
		return MakeError (APIERR_BADPARS, "The position or direction is not usable.");
	// Guids identify elements across the project, so a caller's own guid is taken only if nothing
	// uses it yet. Without one, a new guid is made below.
	if (guid.has_value () && IsGuidInUse (session.project, *guid))
		return MakeError (APIERR_BADPARS, "The guid is taken.");
	MEPData& data = EditMEP (session.project);
	MEPObjectData element;
	element.guid = guid.value_or (NewGuid ());
	element.kind = kind;
	element.anchorPoint = position;
	element.orientation = orientation;
	element.baseRotation = rotation;
	element.reflected = reflected;
	element.libraryPart = libraryPart;
	const LibraryPartData* part = ElectricalPartOf (session.project, libraryPart);
	// A part that keeps its own size overrides the tool's sizes here as it does in the placement
	// modifier: a tool size of 0.8 with a part of a = 0.6 places 0.6.
	const bool keepsOwnSize = KeepsOwnSize (part);
	element.xSize = keepsOwnSize ? part->a : xSize;
	element.ySize = keepsOwnSize ? part->b : ySize;
	// Copied out first, because element is moved into the store in the next step and must not be
	// read after that.
	const API_Guid placed = element.guid;
	AddMEPObject (session.project, data, std::move (element), session.activeStory, API_AttributeIndex (1));
	// The result is not used; the call is made for its effect on the new object's electrical data.
	EditElectricalElement (data, placed);
	return UniqueID (placed, token);
}

}

ElectricalPanelDefault::ElectricalPanelDefault (const API_Token& token) : ElementDefault (token, Kind::ElectricalPanel, Domain::Ventilation) {}
ElectricalDeviceDefault::ElectricalDeviceDefault (const API_Token& token) : ElementDefault (token, Kind::ElectricalDevice, Domain::Ventilation) {}

Result<ElectricalPanelDefault> ElectricalPanelDefault::Create (const API_Token& token)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalPanelDefault::Create"))
		return *refused;
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS);
	// The object is built first because ElectricalToolPart fills its part and sizes in place
	// through references.
	ElectricalPanelDefault created (token);
	ElectricalToolPart ("ElectricalPanel", created.libraryPart, created.xSize, created.ySize);
	return created;
}

Result<ElectricalDeviceDefault> ElectricalDeviceDefault::Create (const API_Token& token)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElectricalDeviceDefault::Create"))
		return *refused;
	// Checked before anything is built, because the token is kept in the default and handed on to
	// the ids that Place returns.
	if (!acstub::objectapi::IsValidToken (token))
		return MakeError (APIERR_BADPARS);
	ElectricalDeviceDefault created (token);
	ElectricalToolPart ("ElectricalDevice", created.libraryPart, created.xSize, created.ySize);
	return created;
}

// Placing does not alter the default, so it can be repeated. A repeat with the same explicit guid
// is refused while the first element still has it.
Result<UniqueID> ElectricalPanelDefault::Place (const API_Coord3D& position, const Orientation& orientation, const std::optional<API_Guid>& guid) const
{
	return PlaceElectrical (MEPKind::ElectricalPanel, "ACAPI::MEP::ElectricalPanelDefault::Place", token, libraryPart, xSize, ySize, baseRotation,
							reflected, position, orientation, guid);
}

Result<UniqueID> ElectricalDeviceDefault::Place (const API_Coord3D& position, const Orientation& orientation, const std::optional<API_Guid>& guid) const
{
	return PlaceElectrical (MEPKind::ElectricalDevice, "ACAPI::MEP::ElectricalDeviceDefault::Place", token, libraryPart, xSize, ySize, baseRotation,
							reflected, position, orientation, guid);
}

// The settings every component tool's copy has: its part and, for the electrical tools, its size,
// rotation and mirroring.
void ElementDefault::Modifier::SetObjectId (const API_Guid& part)
{
	if (ObjectCall ("ACAPI::MEP::ElementDefault::Modifier::SetObjectId", GuidText (part)).has_value ())
		return;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The part is looked up at once, unlike in the placed element's modifier, and an unknown one
	// leaves the pending part and sizes untouched. A known one brings its own sizes, so a size
	// wanted by the caller has to be set after this call, not before.
	if (const LibraryPartData* found = ElectricalPartOf (session.project, part)) {
		pending.libraryPart = part;
		pending.xSize = found->a;
		pending.ySize = found->b;
	}
}

// The part's own size rule is not applied here. The value is kept in the default, and
// PlaceElectrical decides whether the part overrides it.
Result<void> ElementDefault::Modifier::SetObjectXSize (double size)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElementDefault::Modifier::SetObjectXSize", std::to_string (size)))
		return *refused;
	if (!std::isfinite (size) || size <= 0.0)
		return MakeError (APIERR_BADVALUE, "A size must be above zero.");
	pending.xSize = size;
	return Ok ();
}

// Sets only the y size; the x size stays as the part or an earlier call left it.
Result<void> ElementDefault::Modifier::SetObjectYSize (double size)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::ElementDefault::Modifier::SetObjectYSize", std::to_string (size)))
		return *refused;
	if (!std::isfinite (size) || size <= 0.0)
		return MakeError (APIERR_BADVALUE, "A size must be above zero.");
	pending.ySize = size;
	return Ok ();
}

// A refused or non-finite rotation is dropped without notice and the pending one stays.
void ElementDefault::Modifier::SetBaseRotation (double rotation)
{
	if (!ObjectCall ("ACAPI::MEP::ElementDefault::Modifier::SetBaseRotation", std::to_string (rotation)).has_value () && std::isfinite (rotation))
		pending.baseRotation = rotation;
}

void ElementDefault::Modifier::SetReflected (bool value)
{
	if (!ObjectCall ("ACAPI::MEP::ElementDefault::Modifier::SetReflected").has_value ())
		pending.reflected = value;
}

}

namespace acstub {

// Turns a loaded library part into one for the panel or device tool. It returns false, with
// nothing changed, for an index out of range or another kind.
bool SetLibraryPartElectricalTool (Int32 libInd, const std::string& kind, bool keepsOwnSize)
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	// The index counts from 1, so index 3 means libraryParts[2]. The lower bound is tested before
	// the cast, which would turn a negative index into a huge number.
	if (libInd < 1 || static_cast<size_t> (libInd) > session.project.libraryParts.size () || (kind != "ElectricalPanel" && kind != "ElectricalDevice"))
		return false;
	model::LibraryPartData& data = session.project.libraryParts[static_cast<size_t> (libInd) - 1];
	data.mepKind = kind;
	data.mepDomain = 0;
	data.mepPorts.clear ();
	// An earlier flag has to go before the new one is appended: KeepsOwnSize stops at the first
	// match, so an old entry would hide the new value.
	std::erase_if (data.params, [] (const StoredAddPar& par) { return std::strcmp (par.name, "keepsOwnSize") == 0; });
	StoredAddPar flag;
	flag.typeID = APIParT_Boolean;
	std::strncpy (flag.name, "keepsOwnSize", sizeof flag.name - 1);
	flag.value.real = keepsOwnSize ? 1.0 : 0.0;
	data.params.push_back (flag.Described ("Keeps its own size"));
	// Rebuilt last, when the part's kind and parameters have their final values.
	model::IndexLibraryParts (session.project);
	return true;
}

}

namespace acstub {

void SetElectricalProjectSettings (double voltage, const std::vector<std::pair<GS::UniString, double>>& wiringTypes,
								   const std::vector<std::pair<GS::UniString, double>>& loadClassifications)
{
	// All factors are checked before the settings are opened for writing, so the exception leaves
	// them as they were. The negated range catches NaN as well. Voltage and areas are stored
	// unchecked.
	for (const auto& entry : loadClassifications)
		if (!(entry.second >= 0.0 && entry.second <= 1.0))
			throw std::invalid_argument ("a demand factor outside 0 to 1");
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	model::MEPElectricalSettingsData& settings = model::EditMEP (session.project).electrical.settings;
	settings.voltage = voltage;
	// Both lists are replaced, not merged, so entries that the caller leaves out are gone.
	settings.wiringTypes = wiringTypes;
	settings.loadClassifications = loadClassifications;
}

namespace {

// Adds an element directly, without the undo scope, call log or token that PlaceElectrical asks
// for. The orientation, rotation and mirroring keep their default values.
API_Guid AddElectricalElement (model::MEPKind kind, const API_Coord3D& position, const API_Guid& libraryPart)
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	model::MEPData& data = model::EditMEP (session.project);
	model::MEPObjectData element;
	element.guid = model::NewGuid ();
	element.kind = kind;
	element.anchorPoint = position;
	element.libraryPart = libraryPart;
	// If the part is not found, the element keeps its default sizes but still stores the part's
	// guid. The helper can be named from here because its unnamed namespace lies in this same
	// source file.
	if (const model::LibraryPartData* part = ACAPI::MEP::ElectricalPartOf (session.project, libraryPart)) {
		element.xSize = part->a;
		element.ySize = part->b;
	}
	const API_Guid guid = element.guid;
	// Places on story 0, whereas the tool defaults use the active story.
	model::AddMEPObject (session.project, data, std::move (element), 0, API_AttributeIndex (1));
	model::EditElectricalElement (data, guid);
	return guid;
}

}

API_Guid AddElectricalPanel (const API_Coord3D& position, const GS::UniString& name, const GS::UniString& circuitNamePrefix, Int16 circuitIdStyle,
							 const API_Guid& libraryPart)
{
	// The helper takes and releases the session lock by itself; only then is the lock taken again
	// to write the names.
	const API_Guid guid = AddElectricalElement (model::MEPKind::ElectricalPanel, position, libraryPart);
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	model::MEPElectricalElementData& panel = model::EditElectricalElement (model::EditMEP (session.project), guid);
	panel.panelName = name;
	panel.circuitNamePrefix = circuitNamePrefix;
	panel.circuitIdStyle = circuitIdStyle;
	return guid;
}

API_Guid AddElectricalCircuit (const API_Guid& panel, const GS::UniString& description, const GS::UniString& wiringType)
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	const model::MEPObjectData* owner = model::FindMEPObject (session.project, panel);
	// Tested before the store is opened for editing. A circuit without a panel would have no owner
	// to be listed under or marked through.
	if (owner == nullptr || owner->kind != model::MEPKind::ElectricalPanel)
		throw std::invalid_argument ("a circuit of no panel");
	model::MEPData& data = model::EditMEP (session.project);
	model::MEPCircuitData circuit;
	circuit.guid = model::NewGuid ();
	circuit.panel = panel;
	circuit.description = description;
	circuit.wiringType = wiringType;
	// As in the panel modifier, the circuit starts with the project voltage of this moment, so
	// SetElectricalProjectSettings has to run first if its voltage should count.
	circuit.voltage = data.electrical.settings.voltage;
	const API_Guid guid = circuit.guid;
	data.electrical.circuits.emplace (guid, std::move (circuit));
	// The second half of the registration: without it the circuit could be found by its guid but
	// would be missing from the panel's list.
	model::EditElectricalElement (data, panel).circuits.push_back (guid);
	return guid;
}

API_Guid AddElectricalDevice (const API_Coord3D& position, UInt32 apparentPower, const GS::UniString& loadClassification, const API_Guid& circuit,
							  const API_Guid& libraryPart)
{
	{
		// Checks everything that can throw before the device is added, so a failed call leaves no
		// half-configured device. The block also ends the lock before the helper takes it.
		model::Session& session = model::TheSession ();
		model::Lock lock (session.mutex);
		const model::MEPData& data = model::MEPOf (session.project);
		if (!loadClassification.IsEmpty () && !ACAPI::MEP::IsKnownName (data.electrical.settings.loadClassifications, loadClassification))
			throw std::invalid_argument ("a load classification the settings lack");
		if (!IsNullGuid (circuit) && model::FindElectricalCircuit (data, circuit) == nullptr)
			throw std::invalid_argument ("no such circuit");
	}
	const API_Guid guid = AddElectricalElement (model::MEPKind::ElectricalDevice, position, libraryPart);
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	model::MEPData& data = model::EditMEP (session.project);
	model::MEPElectricalElementData& device = model::EditElectricalElement (data, guid);
	device.apparentPower = apparentPower;
	device.loadClassification = loadClassification;
	// A null circuit guid means a device that is not connected and is not an error; the check
	// above lets it through as well.
	if (!IsNullGuid (circuit))
		model::ConnectElectricalElement (data, guid, false, circuit);
	return guid;
}

}

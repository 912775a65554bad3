// The readers, name tables and builders the analytical commands share.
#include "Commands/Analytical/AnalyticalJson.hpp"

#include "Framework/ObjectItems.hpp"

// Reads fields out of JSON parameters for the analytical commands and turns each failure into a
// finished error object. A reader returns an empty optional on success, so callers chain them and
// pass on the first error unchanged. The readers for ids and vectors first fetch the nested object
// through GetObjectField and then check its content. The name tables serve both directions, from
// text to Archicad's value and back.
const EnumName<API_AnalyticalMemberType> AnalyticalMemberTypeNames[6] = {
	{ API_AnalyticalMemberType_Unknown, "Unknown" },
	{ API_AnalyticalMemberType_Beam, "Beam" },
	{ API_AnalyticalMemberType_Column, "Column" },
	{ API_AnalyticalMemberType_Roof, "Roof" },
	{ API_AnalyticalMemberType_Slab, "Slab" },
	{ API_AnalyticalMemberType_Wall, "Wall" }
};

const EnumName<API_AnalyticalRigidityType> AnalyticalRigidityTypeNames[7] = {
	{ API_AnalyticalRigidity_Free, "Free" },
	{ API_AnalyticalRigidity_Rigid, "Rigid" },
	{ API_AnalyticalRigidity_Custom, "Custom" },
	{ API_AnalyticalRigidity_RigidCompressionOnly, "RigidCompressionOnly" },
	{ API_AnalyticalRigidity_RigidTensionOnly, "RigidTensionOnly" },
	{ API_AnalyticalRigidity_CustomCompressionOnly, "CustomCompressionOnly" },
	{ API_AnalyticalRigidity_CustomTensionOnly, "CustomTensionOnly" }
};

const EnumName<API_AnalyticalCoordSysDirection> AnalyticalCoordSysDirectionNames[2] = {
	{ API_AnalyticalCoordSys_Global, "Global" },
	{ API_AnalyticalCoordSys_Local, "Local" }
};

const EnumName<API_AnalyticalLink_RigidLinkConnectionType> AnalyticalRigidLinkConnectionTypeNames[2] = {
	{ API_AnalyticalLink_RigidConnection, "RigidConnection" },
	{ API_AnalyticalLink_HingeConnection, "HingeConnection" }
};

const EnumName<API_AnalyticalLoad_LoadForceType> AnalyticalLoadForceTypeNames[2] = {
	{ API_AnalyticalLoad_Force, "Force" },
	{ API_AnalyticalLoad_Moment, "Moment" }
};

namespace {

// Gives malformed parameters one common error code, so that only the message differs.
GS::ObjectState BadParameter (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// Owner linkSettings and field geometry give "linkSettings.geometry".
GS::UniString Dotted (const char* owner, const char* field)
{
	return GS::UniString (owner) + GS::UniString (".") + GS::UniString (field);
}

}

// The owner starts the sentence, so it may be a key or a phrase: "The link" with linkSettings
// gives "The link has no linkSettings."
GS::ObjectState MissingFieldError (const char* owner, const char* field)
{
	return BadParameter (GS::UniString (owner) + GS::UniString (" has no ") + GS::UniString (field) + GS::UniString ("."));
}

// The caller's text is appended, never used as a format.
GS::ObjectState UnknownNameError (const char* owner, const char* field, const GS::UniString& text)
{
	return BadParameter (GS::UniString ("Unknown ") + Dotted (owner, field) + GS::UniString (" '") + text + GS::UniString ("'."));
}

// On success out points to the nested object and nothing is copied, so the outer object must
// outlive its use. On failure out keeps its old value.
AnalyticalReadError GetObjectField (const GS::ObjectState& object, const char* owner, const char* field, const GS::ObjectState*& out)
{
	const GS::ObjectState* nested = object.GetObject (field);
	if (nested == nullptr)
		return MissingFieldError (owner, field);
	out = nested;
	return {};
}

AnalyticalReadError GetNumberField (const GS::ObjectState& object, const char* owner, const char* field, double& out)
{
	if (!object.Get (field, out))
		return MissingFieldError (owner, field);
	return {};
}

AnalyticalReadError GetGuidIdField (const GS::ObjectState& object, const char* owner, const char* field, API_Guid& out)
{
	const GS::ObjectState* idObject = nullptr;
	if (AnalyticalReadError error = GetObjectField (object, owner, field, idObject); error.HasValue ())
		return error;
	out = GetGuidFromObjectState (*idObject);
	// A null guid is refused here, whether the id could not be read or was given as all zeros. By
	// then out has been overwritten, so it must not be used after an error.
	if (out == APINULLGuid)
		return BadParameter (GS::UniString ("Invalid ") + Dotted (owner, field) + GS::UniString ("."));
	return {};
}

AnalyticalReadError GetVector3DField (const GS::ObjectState& object, const char* owner, const char* field, API_Coord3D& out)
{
	const GS::ObjectState* vector = nullptr;
	if (AnalyticalReadError error = GetObjectField (object, owner, field, vector); error.HasValue ())
		return error;
	// The components are read from left to right and the first missing one ends the test. If y is
	// missing, x has already been written, so out is only complete when no error is returned.
	if (!vector->Get ("x", out.x) || !vector->Get ("y", out.y) || !vector->Get ("z", out.z))
		return BadParameter (Dotted (owner, field) + GS::UniString (" needs x, y and z."));
	return {};
}

// Does the same check as GetGuidIdField for a field that has no owner to name, so the message
// begins with the field itself.
AnalyticalReadError GetRequiredGuidField (const GS::ObjectState& object, const char* field, API_Guid& out)
{
	const GS::ObjectState* idObject = object.GetObject (field);
	if (idObject == nullptr)
		return BadParameter (GS::UniString (field) + GS::UniString (" is missing."));
	out = GetGuidFromObjectState (*idObject);
	if (out == APINULLGuid)
		return BadParameter (GS::UniString ("Invalid ") + GS::UniString (field) + GS::UniString ("."));
	return {};
}

AnalyticalReadError GetGuidsFromIdList (const GS::ObjectState& object, const char* arrayField, const char* idField, GS::Array<API_Guid>& guids)
{
	// Cleared before reading, so that an error leaves an empty list and no ids from an earlier
	// call.
	guids.Clear ();
	ObjectItems items;
	if (AnalyticalReadError error = GetAnalyticalItems (object, arrayField, items); error.HasValue ())
		return error;
	guids.SetCapacity (items.GetSize ());
	for (const GS::ObjectState& item : items)
		guids.Push (GetGuidFromArrayItem (idField, item));
	return {};
}

GS::ObjectState CreateElementIdObjectState (const API_Guid& guid)
{
	return CreateIdObjectState ("elementId", guid);
}

GS::ObjectState CreateVector3DObjectState (const API_Coord3D& vector)
{
	GS::ObjectState state;
	state.Add ("x", vector.x);
	state.Add ("y", vector.y);
	state.Add ("z", vector.z);
	return state;
}

AnalyticalReadError GetElementOfType (const API_Guid& guid, const API_Guid& classId, const char* typeName, API_Element& element)
{
	// The record is reset so that nothing but the guid goes into the call; Archicad looks the
	// element up by it.
	element = {};
	element.header.guid = guid;
	if (const GSErrCode err = ACAPI_Element_Get (&element, 0); err != NoError)
		return CreateErrorResponse (err, "Failed to get the element.");
	// The message has a fixed "an" before typeName, so the name passed in must fit it, as
	// "analytical link" does.
	if (element.header.type.classID != classId)
		return CreateErrorResponse (APIERR_BADID, GS::UniString ("The element is not an ") + GS::UniString (typeName) + GS::UniString ("."));
	return {};
}

AnalyticalReadError GetAnalyticalItems (const GS::ObjectState& parameters, const char* field, ObjectItems& items)
{
	items.Clear ();
	// An absent list is a success with no items; a command that needs at least one has to test for
	// that itself.
	if (!parameters.IsList (field))
		return {};
	if (!GetObjectItems (parameters, field, items)) {
		// Items gathered before the bad one are dropped, so a caller cannot work on part of a
		// list.
		items.Clear ();
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString (field) + GS::UniString (" holds an item that is not an object."));
	}
	return {};
}

// What the analytical commands share to read their nested parameters and write Archicad's
// analytical records: field readers that answer a ready error item or nothing, the tables between
// Archicad's enumeration values and their English names, and the builders of ids and vectors.
#pragma once

#include "Framework/CommandBase.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIAnalytical.hpp"

#include <cstddef>

// Empty when the value was read (the output argument holds it); otherwise the error item to answer.
using AnalyticalReadError = GS::Optional<GS::ObjectState>;

// One row of a name table: Archicad's value and its name in parameters and answers.
template <typename T>
struct EnumName {
	T           value;
	const char* name;
};

extern const EnumName<API_AnalyticalMemberType> AnalyticalMemberTypeNames[6];
extern const EnumName<API_AnalyticalRigidityType> AnalyticalRigidityTypeNames[7];
extern const EnumName<API_AnalyticalCoordSysDirection> AnalyticalCoordSysDirectionNames[2];
extern const EnumName<API_AnalyticalLink_RigidLinkConnectionType> AnalyticalRigidLinkConnectionTypeNames[2];
extern const EnumName<API_AnalyticalLoad_LoadForceType> AnalyticalLoadForceTypeNames[2];

// True and out set to the value of the first row named exactly text (letter case included);
// false, out unchanged, when no row is.
template <typename T, size_t N>
bool EnumFromString (const EnumName<T> (&table)[N], const GS::UniString& text, T& out)
{
	for (const EnumName<T>& row : table)
		if (text == GS::UniString (row.name)) {
			out = row.value;
			return true;
		}
	return false;
}

// The name of the row that holds value; none for a value of no row.
template <typename T, size_t N>
const char* EnumNameOf (const EnumName<T> (&table)[N], T value)
{
	for (const EnumName<T>& row : table)
		if (row.value == value)
			return row.name;
	return nullptr;
}

// Adds field with the value's name; a value that no row holds adds nothing.
template <typename T, size_t N>
void AddEnumName (GS::ObjectState& target, const char* field, const EnumName<T> (&table)[N], T value)
{
	if (const char* name = EnumNameOf (table, value))
		target.Add (field, GS::UniString (name));
}

// The readers treat their field as required: a command tests an optional field for presence and
// calls a reader only when it is there. Every error is APIERR_BADPARS with the message of its kind;
// owner names the object read from in the message. A text given by the caller is quoted as data.
AnalyticalReadError GetObjectField (const GS::ObjectState& object, const char* owner, const char* field, const GS::ObjectState*& out);
AnalyticalReadError GetNumberField (const GS::ObjectState& object, const char* owner, const char* field, double& out);
AnalyticalReadError GetGuidIdField (const GS::ObjectState& object, const char* owner, const char* field, API_Guid& out);
AnalyticalReadError GetVector3DField (const GS::ObjectState& object, const char* owner, const char* field, API_Coord3D& out);
AnalyticalReadError GetRequiredGuidField (const GS::ObjectState& object, const char* field, API_Guid& out);

// The errors of the enumeration readers, apart from the table they look in.
GS::ObjectState MissingFieldError (const char* owner, const char* field);
GS::ObjectState UnknownNameError (const char* owner, const char* field, const GS::UniString& text);

template <typename T, size_t N>
AnalyticalReadError GetEnumField (const GS::ObjectState& object, const char* owner, const char* field, const EnumName<T> (&table)[N], T& out)
{
	GS::UniString text;
	if (!object.Get (field, text))
		return MissingFieldError (owner, field);
	if (!EnumFromString (table, text, out))
		return UnknownNameError (owner, field, text);
	return {};
}

// The guid under idField of each item of the array field, in input order; the null guid for an
// item without one. An absent field gives no guids; a list holding an item that is not an object
// is refused whole, as GetAnalyticalItems refuses it, rather than read as far as it goes.
AnalyticalReadError GetGuidsFromIdList (const GS::ObjectState& object, const char* arrayField, const char* idField, GS::Array<API_Guid>& guids);

// {"elementId": {"guid": text}}.
GS::ObjectState CreateElementIdObjectState (const API_Guid& guid);
// {"x", "y", "z"}, the numbers unchanged.
GS::ObjectState CreateVector3DObjectState (const API_Coord3D& vector);

// Fetches the element and checks that its class id is the expected one; typeName names the kind
// in the message ("analytical support").
AnalyticalReadError GetElementOfType (const API_Guid& guid, const API_Guid& classId, const char* typeName, API_Element& element);

class ObjectItems;
// The objects of a top-level list: a missing list, or a field that is no list, counts as empty; a
// list holding an item that is not an object is refused whole (APIERR_BADPARS), so that no item
// after it is silently left out.
AnalyticalReadError GetAnalyticalItems (const GS::ObjectState& parameters, const char* field, ObjectItems& items);

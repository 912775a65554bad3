/*
 * Turns one item of a creation request into a create or modify call. Constructing the object fills
 * the header and looks the attribute up, and the result of that lookup fixes which call a later
 * write makes and which failure message is answered. Callers check for a lookup failure first,
 * then fill the record, write, and build the answer from the same record. The free functions
 * resolve references to other attributes into indices, differing in whether a failed read is
 * reported.
 */
#include "Commands/Attribute/Common/AttributeCreation.hpp"

#include "ApiLevel/ApiLevel.hpp"
#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Framework/CommandBase.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// The creation method that marks attributes an add-on made.
constexpr Int32 CreatedByAddOn = 0;
// The literal is above the largest signed 32-bit number, so it needs the cast to become an error
// code.
constexpr GSErrCode AttributeExistsCode = static_cast<GSErrCode> (0x8106012D);

}

bool GetIndexToOverwrite (const GS::ObjectState& item, int& index)
{
	GS::UniString text;
	if (!item.Get ("index", text))
		return false;
	const GS::UniString::CStr bytes = text.ToCStr ();
	const char* begin = bytes.Get ();
	char* end = nullptr;
	// strtol sets errno on overflow but never clears it, so a value left by an earlier call would
	// otherwise reject a good number.
	errno = 0;
	const long value = std::strtol (begin, &end, 10);
	const bool digits = end != begin;
	// "12" gives 12, "12a" stops at the a and is refused, and an empty text has no digits. For
	// "2147483648" the INT_MAX test decides where long has 64 bits, and ERANGE where it has 32.
	if (!digits || *end != '\0' || errno == ERANGE || value < 0 || value > INT_MAX)
		return false;
	index = static_cast<int> (value);
	return true;
}

// Keeps a reference to item and not a copy, so item must outlive the object: AttachItemName may
// read it again later.
AttributeToWrite::AttributeToWrite (API_AttrTypeID type, const GS::ObjectState& item, bool overwriteExisting) : item (item), attribute {}
{
	attribute.header.typeID = type;
	AttachItemName ();
	if (type == API_BuildingMaterialID)
		AttachBuildingMaterialTexts (attribute, &materialTexts[0], &materialTexts[1], &materialTexts[2]);
	// Without overwriteExisting the guid and index stay zero, which leaves type and name as the
	// only things the lookup can go by.
	if (overwriteExisting) {
		attribute.header.guid = GetGuidFromArrayItem ("attributeId", item);
		int index = -1;
		if (GetIndexToOverwrite (item, index))
			attribute.header.index = index;
	}
	const GSErrCode err = ACAPI_Attribute_Get (&attribute);
	exists = err == NoError;
	// A read that found the attribute put its name into the buffer; a failed one left the item's.
	itemNameAttached = !exists;
	// exists stays false here too, so Write would take the create branch. ReadFailure has to be
	// consulted before writing.
	if (!exists && !IsNoSuchAttribute (err))
		readFailure = err;
}

GS::Optional<GS::ObjectState> AttributeToWrite::ReadFailure () const
{
	if (readFailure == NoError)
		return GS::NoValue;
	return CreateErrorResponse (readFailure, "Failed to look up the attribute.");
}

AttributeToWrite::~AttributeToWrite ()
{
	ReleaseAttributeRecord (attribute);
}

void AttributeToWrite::AttachItemName ()
{
	// Does nothing after a lookup that found no attribute, as the buffer then still holds the
	// item's name.
	if (itemNameAttached)
		return;
	if (item.Get ("name", name))
		attribute.header.uniStringNamePtr = &name;
	itemNameAttached = true;
}

GSErrCode AttributeToWrite::Write (API_AttributeDef* definition)
{
	if (exists)
		return ACAPI_Attribute_Modify (&attribute, definition);
	if (BuildArchicadVersion () >= 30)
		return ACAPI_Attribute_Create (&attribute, definition, CreatedByAddOn, GS::UniString ());
	return ACAPI_Attribute_Create (&attribute, definition);
}

GSErrCode AttributeToWrite::WriteExt (API_AttributeDefExt* definition)
{
	if (exists)
		return ACAPI_Attribute_ModifyExt (&attribute, definition);
	if (BuildArchicadVersion () >= 30)
		return ACAPI_Attribute_CreateExt (&attribute, definition, CreatedByAddOn, GS::UniString ());
	return ACAPI_Attribute_CreateExt (&attribute, definition);
}

// The guid comes from the record as it stands after the write, so this belongs after Write or
// WriteExt, with the code they returned.
GS::ObjectState AttributeToWrite::Answer (GSErrCode err, const char* createFailed, const char* modifyFailed) const
{
	if (err != NoError)
		return CreateErrorResponse (err, exists ? modifyFailed : createFailed);
	return CreateIdObjectState ("attributeId", attribute.header.guid);
}

GS::ObjectState AttributeExistsError ()
{
	return CreateErrorResponse (AttributeExistsCode, "Already exists.");
}

// An empty result does not mean that target was set: an absent field and a reference to no such
// attribute end the same way. Callers put their default into target beforehand.
GS::Optional<GS::ObjectState> ReadReferencedAttribute (const GS::ObjectState& item, const char* field, API_AttrTypeID type,
													   API_AttributeIndex& target)
{
	GS::ObjectState reference;
	if (!item.Get (field, reference))
		return GS::NoValue;
	AttributeRecord record;
	const GSErrCode err = record.ReadByGuid (type, GetGuidFromArrayItem ("attributeId", reference));
	if (err == NoError)
		target = record.Index ();
	else if (!IsNoSuchAttribute (err))
		return CreateErrorResponse (err, GS::UniString ("Failed to look up the attribute that '") + field + "' refers to.");
	return GS::NoValue;
}

// Every failed read counts as not found here, whatever its code. Use ReadReferencedAttribute where
// the caller must report other failures.
GS::Optional<API_AttributeIndex> FindReferencedAttribute (const GS::ObjectState& item, const char* field, API_AttrTypeID type)
{
	GS::ObjectState reference;
	if (!item.Get (field, reference))
		return GS::NoValue;
	AttributeRecord record;
	if (record.ReadByGuid (type, GetGuidFromArrayItem ("attributeId", reference)) != NoError)
		return GS::NoValue;
	return record.Index ();
}

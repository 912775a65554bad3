// Deleting attributes in bulk, the line and fill consolidations, and the attributes in use.
#include "Commands/Attribute/Deletion/DeletionCommands.hpp"

#include "Commands/Attribute/Common/AttributeReading.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIDatabases.hpp"
#include "Framework/ObjectItems.hpp"
#include "JSON/ObjectStateConversion.hpp"

namespace {

// One item's state, carried from the first pass to the bulk deletion and the check after it. The
// type doubles as the validity mark: both later passes skip a record whose type is still
// API_ZombieAttrID. The index feeds the bulk call, the guid finds the attribute again afterwards.
struct AttributeToDelete {
	API_AttrTypeID     type = API_ZombieAttrID;	// stays 0 for an item refused before deletion
	API_AttributeIndex index;
	API_Guid           guid = APINULLGuid;
};

API_Guid GuidOfItem (const GS::ObjectState& item)
{
	// Without an attributeId object the guid stays null, and the look-up in FindAttributeToDelete
	// decides about the item.
	const GS::ObjectState* id = item.GetObject ("attributeId");
	return id != nullptr ? GetGuidFromArrayItem ("attributeId", *id) : APINULLGuid;
}

// The first pass: each item's type and index, or its failure.
GS::ObjectState FindAttributeToDelete (const GS::ObjectState& item, AttributeToDelete& record)
{
	GS::UniString typeName;
	item.Get ("attributeType", typeName);
	const API_AttrTypeID type = ConvertAttributeTypeStringToID (typeName);
	if (type == API_ZombieAttrID)
		return CreateFailedExecutionResult (APIERR_BADPARS, GS::UniString::Printf ("Invalid attributeType '%T'.", typeName.ToPrintf ()));
	record.guid = GuidOfItem (item);
	AttributeRecord attribute;
	if (attribute.ReadByGuid (type, record.guid) != NoError)
		return CreateFailedExecutionResult (APIERR_BADID, "Attribute not found.");
	// Type and index are set only after the read has succeeded. Setting the type earlier would
	// send a refused item on to DeleteInBulk and let VerifyDeletion replace its error.
	record.type = type;
	record.index = attribute.Index ();
	return CreateSuccessfulExecutionResult ();
}

// One DeleteMore per type, in the order the types first appear, each index once.
void DeleteInBulk (const GS::Array<AttributeToDelete>& records)
{
	// Layer 5, Fill 3, Layer 5, Layer 7 lead to two calls: Layer with 5 and 7, then Fill with 3.
	GS::Array<API_AttrTypeID> types;
	for (const AttributeToDelete& record : records)
		if (record.type != API_ZombieAttrID && !types.Contains (record.type))
			types.Push (record.type);
	for (const API_AttrTypeID type : types) {
		GS::Array<API_AttributeIndex> indices;
		for (const AttributeToDelete& record : records)
			if (record.type == type && !indices.Contains (record.index))
				indices.Push (record.index);
		// Archicad passes over what it keeps without saying so: the check of each item decides.
		ACAPI_Attribute_DeleteMore (type, indices);
	}
}

// An attribute that survived the bulk call gets a deletion of its own, whose refusal is the item's.
GS::ObjectState VerifyDeletion (const AttributeToDelete& record)
{
	AttributeRecord attribute;
	// A guid that no longer reads counts as deleted, so two items naming the same attribute both
	// succeed once it is gone.
	if (attribute.ReadByGuid (record.type, record.guid) != NoError)
		return CreateSuccessfulExecutionResult ();
	API_Attr_Head header {};
	header.typeID = record.type;
	// The index comes from the read just made, not from the one before the bulk call.
	header.index = attribute.Index ();
	if (const GSErrCode err = ACAPI_Attribute_Delete (header); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to delete.");
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState DeleteAttributesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "attributesToDelete", items);
	// Both arrays get one entry per item, refused ones included, so position i means the same item
	// in each of them.
	GS::Array<AttributeToDelete> records;
	GS::Array<GS::ObjectState> results;
	records.SetCapacity (items.GetSize ());
	results.SetCapacity (items.GetSize ());
	for (const GS::ObjectState& item : items) {
		AttributeToDelete record;
		// This call also fills the record, so it has to come before the record is pushed.
		results.Push (FindAttributeToDelete (item, record));
		records.Push (record);
	}
	// Nothing is deleted until every item has been looked up; otherwise a repeated item would fail
	// as not found.
	DeleteInBulk (records);
	// The provisional success of a found item gives way to the real outcome; a refused item keeps
	// its first error.
	for (UIndex i = 0; i < records.GetSize (); ++i)
		if (records[i].type != API_ZombieAttrID)
			results[i] = VerifyDeletion (records[i]);
	GS::ObjectState response;
	response.Add ("executionResults", std::move (results));
	return response;
}

// In each initialiser the name in parentheses is the parameter, the one before it the member.
// queryName goes to Archicad, displayName only into the failure message.
ConsolidationCommandBase::ConsolidationCommandBase (const char* commandName, const char* queryName, const char* displayName) :
	CommandBase (CommonSchema::Used),
	commandName (commandName),
	queryName (queryName),
	displayName (displayName)
{
}

GS::String ConsolidationCommandBase::GetName () const
{
	return commandName;
}

GS::ObjectState ConsolidationCommandBase::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::UniString answer;
	GS::ObjectState response;
	if (const GSErrCode err = ACAPI_Database_JsonQuery (queryName, answer); err != NoError) {
		response.Add ("executionResult", CreateFailedExecutionResult (err, GS::UniString::Printf ("Failed to run the %T menu command.", displayName.ToPrintf ())));
		return response;
	}
	// Success covers the query call alone. The answer text is passed on unparsed, so a failure
	// reported inside it does not change this result.
	response.Add ("executionResult", CreateSuccessfulExecutionResult ());
	response.Add ("result", answer);
	return response;
}

GS::Optional<GS::UniString> ConsolidationCommandBase::GetRawResponseSchema () const
{
	// Additional properties are forbidden, so a field added to the response in Execute has to be
	// listed here too. ExecutionResult is referenced but not defined in this text; the constructor
	// asks the base class for the common schema.
	return GS::UniString (R"schema({
    "type": "object",
    "properties": {
        "executionResult": {
            "$ref": "#/ExecutionResult"
        },
        "result": {
            "type": "string",
            "description": "Archicad's answer text as it came, present when the command ran; it may itself report that the menu command failed."
        }
    },
    "additionalProperties": false,
    "required": [
        "executionResult"
    ]
})schema");
}

GS::ObjectState GetUsedAttributesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::UniString report;
	if (const GSErrCode err = ACAPI_Database_JsonQuery ("usedAttributes", report); err != NoError)
		return CreateErrorResponse (err, "Failed to get the used attributes.");
	GS::ObjectState response;
	GS::ObjectState usedAttributes;
	// The response holds one of two fields: the parsed object, or the report text under "raw" when
	// it does not convert. A failed conversion is not treated as an error.
	if (JSON::ConvertToObjectState (report, usedAttributes) == NoError)
		response.Add ("usedAttributes", std::move (usedAttributes));
	else
		response.Add ("raw", report);
	return response;
}

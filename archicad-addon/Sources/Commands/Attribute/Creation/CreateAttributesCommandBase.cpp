// The item loop every attribute creation command shares.
#include "Commands/Attribute/Creation/CreateAttributesCommandBase.hpp"

#include "Commands/Attribute/Common/AttributeCreation.hpp"
#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Commands/Attribute/Common/AttributeWriting.hpp"

CreateAttributesCommandBase::CreateAttributesCommandBase (const GS::String& commandName, API_AttrTypeID attributeType, const GS::String& arrayFieldName) :
	CommandBase (CommonSchema::Used),
	commandName (commandName),
	attributeType (attributeType),
	arrayFieldName (arrayFieldName)
{
}

GS::String CreateAttributesCommandBase::GetName () const
{
	return commandName;
}

// The one property allowed here has to keep the name that AnswerEachAttributeItem gives its list.
GS::Optional<GS::UniString> CreateAttributesCommandBase::GetRawResponseSchema () const
{
	return R"({
    "type": "object",
    "properties": {
        "attributeIds": {
            "$ref": "#/AttributeIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "attributeIds"
    ]
})";
}

GS::ObjectState CreateAttributesCommandBase::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Capturing by reference is enough, because the lambda is called only while
	// AnswerEachAttributeItem runs.
	return AnswerEachAttributeItem (parameters, arrayFieldName.ToCStr (),
									[&] (const GS::ObjectState& item, bool overwriteExisting) { return WriteItem (item, overwriteExisting); });
}

// Each return is the answer for this item alone, so a refused item becomes one error entry and the
// loop goes on to the next.
GS::ObjectState CreateAttributesCommandBase::WriteItem (const GS::ObjectState& item, bool overwriteExisting) const
{
	AttributeToWrite attribute (attributeType, item, overwriteExisting);
	if (GS::Optional<GS::ObjectState> failed = attribute.ReadFailure (); failed.HasValue ())
		return *failed;
	if (attribute.Exists () && !overwriteExisting)
		return AttributeExistsError ();
	attribute.AttachItemName ();
	// A fresh definition per item, so lists filled in for one attribute cannot reach the next; it
	// has to outlive the Write call below, which is given its address.
	AttributeDefinition definition;
	// Runs after the lookup, since overrides rely on the record already holding the values of an
	// attribute being overwritten.
	if (GS::Optional<GS::ObjectState> error = SetTypeSpecificParameters (item, attribute.Record (), definition.definition); error.HasValue ())
		return std::move (*error);
	return attribute.Answer (attribute.Write (&definition.definition));
}

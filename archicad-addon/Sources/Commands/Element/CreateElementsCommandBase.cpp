// The base of the element creation commands: their name and shared response schema.
#include "Commands/Element/CreateElementsCommandBase.hpp"

// Supplies what element creation commands have in common: the name given at construction, a
// response schema, an Execute that ignores its input and answers with an empty list, and an
// AfterCreate that accepts the element without doing anything. CreateElementListResponse puts the
// result items under "elements", the one key the schema requires and allows.
CreateElementsCommandBase::CreateElementsCommandBase (const GS::String& commandName, API_ElemTypeID elemType,
													  const GS::String& arrayFieldName) :
	CommandBase (CommonSchema::Used),
	commandName (commandName),
	elemType (elemType),
	arrayFieldName (arrayFieldName)
{
}

GS::String CreateElementsCommandBase::GetName () const
{
	return commandName;
}

GS::Optional<GS::UniString> CreateElementsCommandBase::GetRawResponseSchema () const
{
	return R"({
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/ElementIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
})";
}

GS::ObjectState CreateElementsCommandBase::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	return CreateElementListResponse ({});
}

GSErrCode CreateElementsCommandBase::AfterCreate (const API_Element&, const API_Guid&) const
{
	return NoError;
}

GS::ObjectState CreateElementListResponse (const GS::Array<GS::ObjectState>& results)
{
	// The key must stay the same as in the schema above, which permits no other property.
	GS::ObjectState answer;
	answer.Add ("elements", results);
	return answer;
}

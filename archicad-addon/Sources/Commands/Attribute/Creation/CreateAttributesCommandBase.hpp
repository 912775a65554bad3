// Base of the attribute creation commands: one attribute per input item, created, or overwritten
// when "overwriteExisting" allows it.
#pragma once

#include "Framework/CommandBase.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/Optional.hpp"

class CreateAttributesCommandBase : public CommandBase {
public:
	CreateAttributesCommandBase (const GS::String& commandName, API_AttrTypeID attributeType, const GS::String& arrayFieldName);

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;

protected:
	// Copies the type's own fields of the item into the record (which holds Archicad's values of an
	// attribute being overwritten, zeros otherwise) and the definition; an error item refuses the
	// item before Archicad is asked to change anything.
	virtual GS::Optional<GS::ObjectState> SetTypeSpecificParameters (const GS::ObjectState& item, API_Attribute& attribute,
																	 API_AttributeDef& definition) const = 0;

private:
	GS::ObjectState WriteItem (const GS::ObjectState& item, bool overwriteExisting) const;

	const GS::String     commandName;
	const API_AttrTypeID attributeType;
	const GS::String     arrayFieldName;	// the input field that lists the attributes
};

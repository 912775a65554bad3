// Base of the element creation commands.
#pragma once

#include "Framework/CommandBase.hpp"

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIValueTypes.hpp"

class CreateElementsCommandBase : public CommandBase {
public:
	CreateElementsCommandBase (const GS::String& commandName, API_ElemTypeID elemType, const GS::String& arrayFieldName);

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;

protected:
	const GS::String     commandName;
	const API_ElemTypeID elemType;
	const GS::String     arrayFieldName;	// the input field that lists the elements to create
};

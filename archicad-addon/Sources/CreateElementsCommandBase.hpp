// Base of the element creation commands, and the JSON arc reader they share.
#pragma once

#include "CommandBase.hpp"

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

// One record per arc object with an integer "begIndex" and "endIndex" and a numeric "arcAngle",
// in input order, with offset added to both indices; other objects are skipped, as are arcs
// whose shifted indices leave the 32-bit range.
GS::Array<API_PolyArc> GetPolyArcs (const GS::Array<GS::ObjectState>& arcs, Int32 offset);

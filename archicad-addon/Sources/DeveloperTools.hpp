/*
 * Declares the command that writes the documentation files; it supplies its own name, both schemas
 * and Execute, and inherits the remaining behaviour from CommandBase.
 */
#pragma once

#include "CommandBase.hpp"

class GenerateDocumentationCommand : public CommandBase {
public:
	GenerateDocumentationCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};

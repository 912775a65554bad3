#pragma once

#include "CommandBase.hpp"

class GetSelectedElementsCommand : public CommandBase {
public:
	GetSelectedElementsCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};

class ChangeSelectionOfElementsCommand : public CommandBase {
public:
	ChangeSelectionOfElementsCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};

/*
 * Declares two commands, one for filtering and one for highlighting elements. Each pairs an input
 * and a response schema with an Execute that has to match them, so a changed field must be changed
 * in both places. Both keep the main-thread default of CommandBase.
 */
#pragma once

#include "CommandBase.hpp"

class FilterElementsCommand : public CommandBase {
public:
	FilterElementsCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};

class HighlightElementsCommand : public CommandBase {
public:
	HighlightElementsCommand ();

	GS::String                  GetName () const override;
	GS::Optional<GS::UniString> GetInputParametersSchema () const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
};

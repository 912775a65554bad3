// A command that runs one of Archicad's consolidation menu commands through its JSON query.
#pragma once

#include "Framework/CommandBase.hpp"

class ConsolidationCommandBase : public CommandBase {
public:
	ConsolidationCommandBase (const char* commandName, const char* queryName, const char* displayName);

	GS::String                  GetName () const override;
	GS::ObjectState             Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;
	GS::Optional<GS::UniString> GetRawResponseSchema () const override;

private:
	GS::String    commandName;
	GS::UniString queryName;
	GS::UniString displayName;
};

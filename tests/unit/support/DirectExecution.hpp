// Runs a command class of the add-on linked into the test process, past the JSON interface and
// its schema check: for the add-on suites, which load no module.
#pragma once

#include "GSRoot/ObjectStateJSON.hpp"
#include "GSRoot/ProcessControl.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

template <typename Command>
nlohmann::json ExecuteDirectly (const nlohmann::json& parameters)
{
	GS::ObjectState input;
	EXPECT_TRUE (GS::ObjectStateFromJSON (parameters.dump (), input));
	GS::ProcessControl processControl;
	return nlohmann::json::parse (GS::ObjectStateToJSON (Command ().Execute (input, processControl)));
}

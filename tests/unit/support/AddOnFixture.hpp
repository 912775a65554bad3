// Runs the add-on module of the build under test inside a fresh stand-in, the way Archicad
// loads it: load, CheckEnvironment, RegisterInterface, Initialize ... FreeData, unload.
#pragma once

#include "TestRun.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/MainLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

class AddOnFixture : public ::testing::Test {
protected:
	void SetUp () override;
	void TearDown () override;

	// Loads and starts the add-on; tests that inject faults into the start call it themselves.
	void StartAddOn ();
	void StopAddOn ();

	// Calls an add-on command as the JSON interface does; answers the command's own response.
	nlohmann::json Execute (const std::string& commandName, const nlohmann::json& parameters = nlohmann::json::object ());
	// Sends a whole JSON interface request; answers the whole envelope.
	nlohmann::json Request (const nlohmann::json& request);

	std::filesystem::path TempFolder () const { return tempFolder; }

	acstub::AddOnRunState runState;
	int apiVersion = TestApiLevel ();
	// Starts and stops the add-on in one load of its module that the process keeps, as the
	// add-on must survive being started again (FreeData, then Initialize); otherwise each test
	// loads the module afresh.
	bool keepModuleLoaded = false;

private:
	acstub::AddOnEntryPoints module;
	bool started = false;
	std::filesystem::path tempFolder;
};

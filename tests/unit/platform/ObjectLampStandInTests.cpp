// The stand-in's objects and lamps: what a new placement takes from its library part whatever it
// is given, and the part's placement settings in the project file.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "Core/ProjectState.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

class ObjectLampStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		lamp = acstub::AddLibraryPart (APILib_LampID, "Spot", 0.2, 0.2, {});
		chair = acstub::AddLibraryPart (APILib_ObjectID, "Stool", 0.4, 0.4, {});
		acstub::model::Session& session = acstub::model::TheSession ();
		acstub::model::Lock     lock (session.mutex);
		// Only the parts added so far get these settings, so a part that a test adds later keeps
		// its defaults.
		for (acstub::model::LibraryPartData& part : session.project.libraryParts) {
			part.offset = { 0.1, -0.1 };
			part.fixedAngle = 1;
			part.lightColor = { 0.9, 0.8, 0.7 };
		}
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Fills the record with values that differ from the part's (offset 3.0 against 0.1 and -0.1,
	// fixedAngle 0 against 1, blue 1.0 against 0.7), so a test can tell which side won. It returns
	// the element read back from the project, not the record passed in.
	static API_Element Create (API_ElemTypeID type, Int32 libInd)
	{
		API_Element element {};
		element.header.type = API_ElemType (type);
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, nullptr), NoError);
		// Lamps and objects share one record type but are separate members of API_Element, so the
		// reference must follow the type.
		API_ObjectType& record = type == API_LampID ? element.lamp : element.object;
		record.libInd = libInd;
		record.offset = { 3.0, 3.0 };
		record.fixedAngle = 0;
		record.lightColor = { 0.0, 0.0, 1.0 };
		GSErrCode err = ACAPI_CallUndoableCommand ("Create", [&] () -> GSErrCode { return ACAPI_Element_Create (&element, nullptr); });
		EXPECT_EQ (err, NoError);
		API_Element stored {};
		// The look-up relies on ACAPI_Element_Create having written the new guid into the header.
		EXPECT_TRUE (acstub::GetStoredElement (element.header.guid, stored));
		return stored;
	}

	Int32 lamp = 0;
	Int32 chair = 0;
};

TEST_F (ObjectLampStandInTest, ANewPlacementKeepsItsPartsOffsetFixedAngleAndLampColour)
{
	const API_Element spot = Create (API_LampID, lamp);
	EXPECT_EQ (spot.lamp.offset.x, 0.1);
	EXPECT_EQ (spot.lamp.offset.y, -0.1);
	EXPECT_EQ (spot.lamp.fixedAngle, 1);
	EXPECT_EQ (spot.lamp.lightColor.f_red, 0.9);
	EXPECT_EQ (spot.lamp.lightColor.f_blue, 0.7);
	// An object has no light: its colour stays as given.
	const API_Element stool = Create (API_ObjectID, chair);
	EXPECT_EQ (stool.object.offset.y, -0.1);
	EXPECT_EQ (stool.object.fixedAngle, 1);
	EXPECT_EQ (stool.object.lightColor.f_blue, 1.0);
}

TEST_F (ObjectLampStandInTest, ThePartsPlacementSettingsSurviveTheProjectFileAndPlainPartsWriteNone)
{
	// Added after SetUp's loop, so it carries none of the settings and comes third, at index 2.
	acstub::AddLibraryPart (APILib_ObjectID, "Plain", 1.0, 1.0, {});
	const std::string text = acstub::SaveProjectText ();
	const nlohmann::json parts = nlohmann::json::parse (text)["libraryParts"];
	// Stops the test before parts[2] is indexed in a shorter array.
	ASSERT_EQ (parts.size (), 3u);
	EXPECT_EQ (parts[0]["lightColor"], nlohmann::json::parse ("[0.9, 0.8, 0.7]"));
	EXPECT_FALSE (parts[2].contains ("offset") || parts[2].contains ("fixedAngle") || parts[2].contains ("lightColor")) << parts[2].dump ();

	// Clears the parts from SetUp, so what the lamp takes below can only come from the text.
	acstub::ResetStandIn ();
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	EXPECT_EQ (acstub::SaveProjectText (), text);
	// The index dates from before the reset, so this also needs the reopened project to number its
	// parts as before.
	const API_Element spot = Create (API_LampID, lamp);
	EXPECT_EQ (spot.lamp.offset.x, 0.1);
	EXPECT_EQ (spot.lamp.lightColor.f_green, 0.8);
}

}

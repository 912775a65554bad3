// Objects and lamps: the record one item fills (sizes relative to the part's own A and B, the story
// from z, partial story visibility), what a new placement keeps of its part, and ModifyObjects
// changing only the fields it is given.
#include "Commands/Element/Creation/CreationCommands.hpp"
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Common/ObjectLampDetails.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "Core/ProjectState.hpp"
#include "DirectExecution.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <map>
#include <string>

namespace {

using nlohmann::json;

GS::ObjectState ObjectLampItem (const json& value)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (value.dump (), object)) << value.dump ();
	return object;
}

std::map<std::string, double> ObjectLampParams (const std::vector<acstub::StoredAddPar>& params)
{
	std::map<std::string, double> values;
	for (const API_AddParType& par : params)
		if (par.typeID != APIParT_CString)
			values[std::string (par.name, strnlen (par.name, sizeof (par.name)))] = par.value.real;
	return values;
}

class ObjectLampTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();	// stories 0 and 1 at 0 and 3 m
		const std::vector<acstub::StoredAddPar> params { acstub::MakeAddPar ("ZZYZX", APIParT_Length, 0.7),
												   acstub::MakeAddPar ("gs_label", APIParT_CString, 0.0, "Desk") };
		table = acstub::AddLibraryPart (APILib_ObjectID, "Test Table", 1.0, 0.5, params);
		flat = acstub::AddLibraryPart (APILib_ObjectID, "Test Flat", 0.0, 2.0, { acstub::MakeAddPar ("ZZYZX", APIParT_Length, 0.1) });
		lamp = acstub::AddLibraryPart (APILib_LampID, "Test Lamp", 0.3, 0.3, {});
		acstub::ClearCallLog ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// The record and parameter list one CreateObjects item makes of the Object defaults.
	static GS::Optional<GS::ObjectState> Fill (const json& item, API_Element& element, std::map<std::string, double>& params)
	{
		element = {};
		element.header.type = API_ElemType (API_ObjectID);
		API_ElementMemo memo {};
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, &memo), NoError);
		GS::Optional<GS::ObjectState> error = CreateObjectsCommand ().SetTypeSpecificParameters (element, memo, GetStories (), ObjectLampItem (item));
		std::vector<acstub::StoredAddPar> list;
		if (memo.params != nullptr)
			list.assign (*memo.params, *memo.params + BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.params)) / sizeof (API_AddParType));
		params = ObjectLampParams (list);
		ACAPI_DisposeElemMemoHdls (&memo);
		return error;
	}

	Int32 table = 0;
	Int32 flat = 0;
	Int32 lamp = 0;
};

TEST_F (ObjectLampTest, SizesAreRelativeToThePartsOwnAAndBUnlessFixed)
{
	struct SizeCase {
		const char* part;
		bool        fixSize;
		double      xRatio;
		double      yRatio;
	};
	const SizeCase cases[] = {
		{ "Test Table", false, 2.0, 2.0 },	// A 1 and B 0.5
		{ "Test Table", true, 2.0, 1.0 },
		{ "Test Flat", false, 2.0, 0.5 },	// A 0 divides by 1
	};
	for (const SizeCase& c : cases) {
		API_Element element {};
		std::map<std::string, double> params;
		const json item = { { "libraryPartName", c.part }, { "coordinates", { { "x", 0 }, { "y", 0 }, { "z", 0 } } },
							{ "dimensions", { { "x", 2 }, { "y", 1 }, { "z", 0.5 } } }, { "useFixSize", c.fixSize } };
		ASSERT_FALSE (Fill (item, element, params).HasValue ()) << c.part;
		EXPECT_DOUBLE_EQ (element.object.xRatio, c.xRatio) << c.part << c.fixSize;
		EXPECT_DOUBLE_EQ (element.object.yRatio, c.yRatio) << c.part << c.fixSize;
		// The part's own list, with the sizes in A, B and ZZYZX.
		EXPECT_EQ (params, (std::map<std::string, double> { { "A", 2.0 }, { "B", 1.0 }, { "ZZYZX", 0.5 } })) << c.part;
	}
}

TEST_F (ObjectLampTest, TheStoryComesFromZAndVisibilityChangesOnlyItsGivenParts)
{
	API_Element element {};
	std::map<std::string, double> params;
	const json item = { { "libraryPartName", "Test Table" }, { "coordinates", { { "x", 1 }, { "y", 2 }, { "z", 3.5 } } },
						{ "visibility", { { "showRelAbove", 2 } } }, { "linkToSettings", { { "newCreationMode", true } } } };
	ASSERT_FALSE (Fill (item, element, params).HasValue ());
	EXPECT_EQ (element.header.floorInd, 1);
	EXPECT_DOUBLE_EQ (element.object.level, 0.5);
	EXPECT_EQ (element.object.libInd, table);
	EXPECT_TRUE (element.object.visibility.showOnHome);	// from the defaults
	EXPECT_EQ (element.object.visibility.showRelAbove, 2);
	EXPECT_FALSE (element.object.visibility.showAllAbove);
	EXPECT_TRUE (element.object.linkToSettings.newCreationMode);
	EXPECT_EQ (params.at ("ZZYZX"), 0.7);	// no "dimensions": the part's own list as it stands
}

TEST_F (ObjectLampTest, ANewLampKeepsItsPartsOffsetFixedAngleAndLightColour)
{
	{
		acstub::model::Session& session = acstub::model::TheSession ();
		acstub::model::Lock     lock (session.mutex);
		acstub::model::LibraryPartData& part = session.project.libraryParts[static_cast<size_t> (lamp) - 1];
		part.offset = { 0.15, 0.1 };
		part.fixedAngle = 1;
		part.lightColor = { 1.0, 0.9, 0.7 };
	}
	const json answer = ExecuteDirectly<CreateLampsCommand> ({ { "lampsData", json::array ({ {
		{ "libraryPartName", "Test Lamp" }, { "coordinates", { { "x", 1 }, { "y", 1 }, { "z", 2.5 } } }, { "offset", { { "x", 5 }, { "y", 5 } } },
		{ "useFixedAngle", false }, { "lightColor", { { "red", 0 }, { "green", 0 }, { "blue", 1 } } }, { "lightIsOn", false } } }) } });
	ASSERT_TRUE (answer["elements"][0].contains ("elementId")) << answer.dump ();
	API_Element stored {};
	ASSERT_TRUE (acstub::GetStoredElement (APIGuidFromString (answer["elements"][0]["elementId"]["guid"].get<std::string> ().c_str ()), stored));
	EXPECT_EQ (stored.lamp.offset.x, 0.15);
	EXPECT_EQ (stored.lamp.offset.y, 0.1);
	EXPECT_EQ (stored.lamp.fixedAngle, 1);
	EXPECT_EQ (stored.lamp.lightColor.f_green, 0.9);
	EXPECT_EQ (stored.lamp.lightColor.f_blue, 0.7);
	EXPECT_FALSE (stored.lamp.lightIsOn);	// the switch is the caller's
}

TEST_F (ObjectLampTest, ModifyChangesOnlyTheGivenFieldsAndKeepsTheOtherParameters)
{
	const json created = ExecuteDirectly<CreateObjectsCommand> ({ { "objectsData", json::array ({ {
		{ "libraryPartName", "Test Table" }, { "coordinates", { { "x", 1 }, { "y", 1 }, { "z", 0 } } }, { "pen", 5 } } }) } });
	const json id = created["elements"][0]["elementId"];
	ASSERT_TRUE (id.is_object ()) << created.dump ();
	const API_Guid guid = APIGuidFromString (id["guid"].get<std::string> ().c_str ());
	acstub::ElementMemoData memo;
	API_Element before {};
	ASSERT_TRUE (acstub::GetStoredElement (guid, before, &memo));
	const size_t parameterCount = memo.params->size ();

	const json answer = ExecuteDirectly<ModifyObjectsCommand> ({ { "objectsWithDetails", json::array ({ {
		{ "elementId", id }, { "dimensions", { { "x", 3 }, { "y", 1 }, { "z", 0.9 } } }, { "visibility", { { "showAllBelow", true } } } } }) } });
	EXPECT_EQ (answer, json::parse (R"({"executionResults": [{"success": true}]})"));
	API_Element after {};
	ASSERT_TRUE (acstub::GetStoredElement (guid, after, &memo));
	EXPECT_DOUBLE_EQ (after.object.xRatio, 3.0);
	EXPECT_DOUBLE_EQ (after.object.yRatio, 2.0);
	EXPECT_EQ (after.object.pen, 5);
	EXPECT_EQ (after.object.pos.x, before.object.pos.x);
	EXPECT_TRUE (after.object.visibility.showAllBelow);
	EXPECT_EQ (after.object.visibility.showOnHome, before.object.visibility.showOnHome);
	ASSERT_EQ (memo.params->size (), parameterCount);	// the text parameter is still there
	EXPECT_EQ (ObjectLampParams (*memo.params), (std::map<std::string, double> { { "A", 3.0 }, { "B", 1.0 }, { "ZZYZX", 0.9 } }));
}

}

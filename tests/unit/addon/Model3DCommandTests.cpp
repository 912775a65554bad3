// The 3D queries of elements run on the sample project: the gathering, whole-answer and
// per-element errors, the answers read from the generated model, and the 3D window left as it was.
#include "Commands/Element/Geometry/GeometryCommands.hpp"
#include "Commands/Element/Geometry/Model3DAccess.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Converters/MemoHandles.hpp"
#include "DirectExecution.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Model3D.hpp"
#include "StandIn/Project.hpp"
#include "TestJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace TestJson;

using Runner = std::function<json (const json&)>;

// A horizontal plane through the first-floor slab (top at 3.0, 0.25 thick).
json HorizontalPlaneAt (double z)
{
	// The plane's X and Y axes are those of the world and its Z axis points straight up, so z
	// alone decides where it cuts. The slab reaches from 2.75 to 3.0, which puts 2.875 at its
	// middle.
	return { { "basePoint", { { "x", 0.0 }, { "y", 0.0 }, { "z", z } } },
			 { "axisX", { { "x", 1.0 }, { "y", 0.0 }, { "z", 0.0 } } },
			 { "axisY", { { "x", 0.0 }, { "y", 1.0 }, { "z", 0.0 } } },
			 { "axisZ", { { "x", 0.0 }, { "y", 0.0 }, { "z", 1.0 } } } };
}

// ExecuteDirectly takes the command as a template argument, so these small functions give the
// commands one common signature that fits Runner and can stand in a table.
json RunConnections (const json& p) { return ExecuteDirectly<GetElementConnectionsCommand> (p); }
json RunMaterials (const json& p) { return ExecuteDirectly<GetBodyMaterialsOfElementsCommand> (p); }
json RunSurfaceTypes (const json& p) { return ExecuteDirectly<GetSurfaceTypesOfElementsCommand> (p); }
// Supplies a plane when the parameters have none, which lets the cut command run in the shared
// tests with nothing but 'elements'. A plane that is given is left as it is, so a missing one
// cannot be tested through this function.
json RunCut (const json& p)
{
	json withPlane = p;
	if (!withPlane.contains ("cutPlane"))
		withPlane["cutPlane"] = HorizontalPlaneAt (2.875);
	return ExecuteDirectly<GetCutPolygonsOfElementsCommand> (withPlane);
}

// What the shared tests need to know about a command that answers one item per element: how to run
// it, the key of its list and the key inside an item.
struct PerElementCommand {
	const char* name;
	Runner      run;
	const char* listKey;
	const char* emptyKey;	// the key of a found element's item
};

// A command added here runs through all tests that loop over the table. GetElementConnections is
// kept out because its answer has results per element and a separate list of connections.
const PerElementCommand PerElementCommands[] = {
	{ "GetBodyMaterialsOfElements", RunMaterials, "bodyMaterials", "bodies" },
	{ "GetCutPolygonsOfElements", RunCut, "cutPolygons", "bodies" },
	{ "GetSurfaceTypesOfElements", RunSurfaceTypes, "surfaceTypes", "polygons" },
};

// Counts since the log was last cleared, so a test that counts calls per command clears the log
// before each run.
size_t CallCount (const char* function)
{
	return acstub::GetCalls (function).size ();
}

// Opens the sample project, gives the 3D window a model and then watches that model: tests call
// commands through Run, which checks the window after every one.
class Model3DCommandTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		// The 3D window holds a model of its own, which no command may touch.
		ASSERT_EQ (ACAPI_ModelAccess_GenerateModelWithSeparateComponents (GS::Array<API_Guid> ()), NoError);
		// Noted after the window's model is generated; Run compares against this number to see
		// whether a command generated into the window's sight.
		windowGeneration = acstub::SightModelGeneration (acstub::WindowSight ());
		// SetUp has itself called the generate function, and the tests that expect no such call
		// would otherwise count it.
		acstub::ClearCallLog ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Runs a command and checks that the 3D window's sight and model are as before.
	json Run (const Runner& run, const json& parameters)
	{
		// The checks below also hold for runs with an injected fault, so a command has to put the
		// window back on its error paths too.
		const json answer = run (parameters);
		EXPECT_EQ (acstub::SelectedSight (), acstub::WindowSight ());
		// One sight is left, the window's own: a temporary sight that was not deleted would make
		// it two.
		EXPECT_EQ (acstub::SightCount (), 1u);
		EXPECT_EQ (acstub::SightModelGeneration (acstub::WindowSight ()), windowGeneration);
		return answer;
	}

	// Returns the first stored element that matches. When there is none the test is marked as
	// failed and goes on with the null guid, so the failures that follow stem from this one.
	static API_Guid Find (const std::function<bool (const API_Element&)>& matches)
	{
		for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
			API_Element element {};
			if (acstub::GetStoredElement (guid, element) && matches (element))
				return guid;
		}
		ADD_FAILURE () << "no such element in the sample";
		return APINULLGuid;
	}
	// Picks a wall by story and starting point. The coordinates are compared exactly, so they have
	// to be written just as the sample has them.
	static API_Guid Wall (short story, double begX, double begY)
	{
		return Find ([=] (const API_Element& e) {
			return e.header.type.typeID == API_WallID && e.header.floorInd == story && e.wall.begC.x == begX && e.wall.begC.y == begY;
		});
	}
	static API_Guid Slab (short story)
	{
		return Find ([=] (const API_Element& e) { return e.header.type.typeID == API_SlabID && e.header.floorInd == story; });
	}
	static API_Guid OfType (API_ElemTypeID type)
	{
		return Find ([=] (const API_Element& e) { return e.header.type.typeID == type; });
	}
	// Turns a building material index, as element records hold it, into the id object found in
	// answers. It calls ACAPI_Attribute_Get itself, so it must not run while a fault on that
	// function is in force.
	static json AttributeIdOf (API_AttributeIndex index)
	{
		API_Attribute attribute {};
		attribute.header.typeID = API_BuildingMaterialID;
		attribute.header.index = index;
		EXPECT_EQ (ACAPI_Attribute_Get (&attribute), NoError);
		return Id (Text (attribute.header.guid));
	}

	UInt64 windowGeneration = 0;
};

// Items the gathering refuses, with the prepared error each position gets.
struct RefusedItem {
	// Kept side by side so that a test can build the input and the expected answer in one pass, in
	// the same order.
	json item;
	json error;
};

std::vector<RefusedItem> RefusedItems ()
{
	// An item without the 'elementId' key is a parameter error. One whose 'elementId' is an empty
	// object gets the same answer as a guid that no element has.
	return { { json::object (), ErrorAnswer (BadParameters, "elementId is missing") },
			 { { { "elementId", json::object () } }, ErrorAnswer (APIERR_BADID, "Failed to find element in Archicad") },
			 { Item (UnknownGuid), ErrorAnswer (APIERR_BADID, "Failed to find element in Archicad") } };
}

// When the gathering leaves no element there is nothing to model, so the commands must answer
// without creating a sight or generating anything.
TEST_F (Model3DCommandTest, RefusedItemsAloneAnswerTheirErrorsWithoutASight)
{
	json items = json::array ();
	json errors = json::array (), failedResults = json::array ();
	for (const RefusedItem& refused : RefusedItems ()) {
		items.push_back (refused.item);
		errors.push_back (refused.error);
		// The connections command reports the same errors as execution results, which carry an
		// additional 'success' of false.
		json failed = refused.error;
		failed["success"] = false;
		failedResults.push_back (failed);
	}
	// Run for an empty list and for a list of refused items alone: the first answers an empty
	// list, the second one error per position.
	for (const json& input : { json::array (), items }) {
		for (const PerElementCommand& command : PerElementCommands) {
			SCOPED_TRACE (command.name);
			acstub::ClearCallLog ();
			const json expected = { { command.listKey, input.empty () ? json::array () : errors } };
			EXPECT_EQ (Run (command.run, { { "elements", input } }), expected);
			EXPECT_EQ (CallCount ("ACAPI_Sight_CreateSight"), 0u);
			EXPECT_EQ (CallCount ("ACAPI_ModelAccess_GenerateModelWithSeparateComponents"), 0u);
		}
		// Cleared again, since the count below is meant for the connections command by itself.
		acstub::ClearCallLog ();
		const json expected = { { "executionResults", input.empty () ? json::array () : failedResults }, { "connections", json::array () } };
		EXPECT_EQ (Run (RunConnections, { { "elements", input } }), expected);
		EXPECT_EQ (CallCount ("ACAPI_Sight_CreateSight"), 0u);
	}
}

// Results are worked out per distinct element and then placed by position, so a repeated guid
// costs one model and still gets its answer twice.
TEST_F (Model3DCommandTest, ARepeatedElementIsGeneratedOnceAndAnsweredAtEachPosition)
{
	const API_Guid wall = Wall (0, 0.0, 0.0);
	for (const PerElementCommand& command : PerElementCommands) {
		SCOPED_TRACE (command.name);
		acstub::ClearCallLog ();
		// The unknown guid sits between the two equal ones, to show that a refused item keeps its
		// place and does not shift the answers after it.
		const json answer = Run (command.run, { { "elements", Items ({ wall, UnknownGuid, wall }) } });
		const json& list = answer[command.listKey];
		ASSERT_EQ (list.size (), 3u);
		EXPECT_FALSE (list[0][command.emptyKey].empty ());
		EXPECT_EQ (list[2], list[0]);
		EXPECT_TRUE (list[1].contains ("error"));
		const auto generations = acstub::GetCalls ("ACAPI_ModelAccess_GenerateModelWithSeparateComponents");
		ASSERT_EQ (generations.size (), 1u);
		// The key logged for the call tells how many elements were passed: three positions, but
		// one element left after dropping the unknown guid and the repetition.
		EXPECT_EQ (generations[0].key, "1 elements");
	}
	// Connections need two distinct elements: one given twice generates nothing.
	acstub::ClearCallLog ();
	// Both positions count as found, so the results are successes even though there is no pair to
	// compare.
	EXPECT_EQ (Run (RunConnections, { { "elements", Items ({ wall, wall }) } }),
			   json ({ { "executionResults", { Success (), Success () } }, { "connections", json::array () } }));
	EXPECT_EQ (CallCount ("ACAPI_ModelAccess_GenerateModelWithSeparateComponents"), 0u);
}

// A 2D line exists in the project but has no body. That is no error: it gets the normal item with
// an empty list, unlike an unknown guid.
TEST_F (Model3DCommandTest, AnElementWithoutA3DModelGetsTheEmptyItem)
{
	const API_Guid line = OfType (API_LineID);
	for (const PerElementCommand& command : PerElementCommands) {
		SCOPED_TRACE (command.name);
		EXPECT_EQ (Run (command.run, { { "elements", Items ({ line }) } }),
				   json ({ { command.listKey, { { { command.emptyKey, json::array () } } } } }));
	}
}

// A step whose failure leaves nothing to answer for any element, with the message that replaces
// the whole answer. The two flags say which commands take the step.
struct WholeAnswerFault {
	const char* function;
	const char* message;
	bool        readsModel;			// the three per-element commands only
	bool        connectionsOnly;
};

TEST_F (Model3DCommandTest, FailedModelStepsReplaceTheWholeAnswerAndRestoreTheWindow)
{
	// Creating and selecting the temporary sight share one message, as both mean that there is no
	// place to generate the model in.
	const WholeAnswerFault faults[] = {
		{ "ACAPI_Sight_CreateSight", "Failed to create a temporary sight for the 3D model", false, false },
		{ "ACAPI_Sight_SelectSight", "Failed to create a temporary sight for the 3D model", false, false },
		{ "ACAPI_ModelAccess_GenerateModelWithSeparateComponents", "Failed to generate the 3D model of the elements", false, false },
		{ "ACAPI_Sight_GetSelectedSightModel", "Failed to read the 3D model of the elements", true, false },
		{ "ACAPI_ModelAccess_GetConnectionTable", "Failed to get the connections of the elements", false, true },
	};
	// Two different elements, because the connections command generates nothing for fewer and
	// would never reach the failing step.
	const json elements = Items ({ Wall (0, 0.0, 0.0), Slab (0) });
	std::vector<std::pair<const char*, Runner>> commands { { "GetElementConnections", RunConnections } };
	for (const PerElementCommand& command : PerElementCommands)
		commands.emplace_back (command.name, command.run);
	for (const WholeAnswerFault& fault : faults) {
		for (const auto& [name, run] : commands) {
			const bool connections = std::string (name) == "GetElementConnections";
			// Skips commands that do not take the step, as the fault would never be hit. The first
			// three faults run for four commands each, the fourth for three and the last for one,
			// 16 runs in all.
			if ((fault.readsModel && connections) || (fault.connectionsOnly && !connections))
				continue;
			SCOPED_TRACE (std::string (name) + " / " + fault.function);
			acstub::ClearCallLog ();
			acstub::InjectFault (fault.function, APIERR_GENERAL);
			// The answer is the bare error object without any list, and Run checks at the same
			// time that the window was put back.
			EXPECT_EQ (Run (run, { { "elements", elements } }), ErrorAnswer (APIERR_GENERAL, fault.message));
			acstub::ClearFaults ();
		}
	}
}

// Clean-up depends on how far the set-up came: a created sight must be deleted even if it was
// never selected, and without a created sight there is nothing to select or delete.
TEST_F (Model3DCommandTest, ASightThatCannotBeSelectedIsDeletedAtOnceAndNothingElse)
{
	acstub::InjectFault ("ACAPI_Sight_SelectSight", APIERR_GENERAL);
	Run (RunMaterials, { { "elements", Items ({ Wall (0, 0.0, 0.0) }) } });
	// One call means the failed attempt itself; the window's sight was still selected, so no
	// second call is needed to return to it.
	EXPECT_EQ (CallCount ("ACAPI_Sight_SelectSight"), 1u);
	EXPECT_EQ (CallCount ("ACAPI_Sight_DeleteSight"), 1u);
	EXPECT_EQ (CallCount ("ACAPI_ModelAccess_GenerateModelWithSeparateComponents"), 0u);

	acstub::ClearCallLog ();
	acstub::InjectFault ("ACAPI_Sight_CreateSight", APIERR_GENERAL);
	Run (RunMaterials, { { "elements", Items ({ Wall (0, 0.0, 0.0) }) } });
	EXPECT_EQ (CallCount ("ACAPI_Sight_SelectSight"), 0u);
	EXPECT_EQ (CallCount ("ACAPI_Sight_DeleteSight"), 0u);
}

TEST_F (Model3DCommandTest, BodyMaterialsFollowTheSkinsOfACompositeAndTheMaterialOfABasicWall)
{
	// Found by its structure type instead of by position; the expected skins below belong to the
	// composite wall on story 0.
	const API_Guid composite = Find ([] (const API_Element& e) {
		return e.header.type.typeID == API_WallID && e.header.floorInd == 0 && e.wall.modelElemStructureType == API_CompositeStructure;
	});
	const API_Guid basic = Wall (0, 0.0, 0.0);
	const json answer = Run (RunMaterials, { { "elements", Items ({ composite, basic }) } });
	const json& items = answer["bodyMaterials"];
	ASSERT_EQ (items.size (), 2u);

	// The sample's partition: timber lining, brick core, insulation.
	const std::vector<std::string> skinNames { "Timber - Structural", "Brick - Load Bearing", "Insulation - Mineral Wool" };
	const json& skins = items[0]["bodies"];
	ASSERT_EQ (skins.size (), skinNames.size ()) << skins.dump ();
	for (size_t i = 0; i < skins.size (); ++i) {
		// bodyIndex counts from 0 and follows the order of the skins: the lining is 0, the core 1
		// and the insulation 2.
		EXPECT_EQ (skins[i]["bodyIndex"], i);
		EXPECT_EQ (skins[i]["buildingMaterialName"], skinNames[i]);
		EXPECT_TRUE (skins[i].contains ("buildingMaterialId"));
	}
	// The basic wall's material index is read from the stored element, so the expected id comes
	// from the project and not from the command being tested.
	API_Element wall {};
	ASSERT_TRUE (acstub::GetStoredElement (basic, wall));
	EXPECT_EQ (items[1], json ({ { "bodies", { { { "bodyIndex", 0 }, { "buildingMaterialId", AttributeIdOf (wall.wall.buildingMaterial) },
												 { "buildingMaterialName", "Brick - Load Bearing" } } } } }));
}

TEST_F (Model3DCommandTest, AMaterialWithoutItsAttributeIsAnsweredByItsBodyIndexAlone)
{
	// APIERR_BADINDEX stands for an attribute that does not exist. The body is still reported,
	// with its index and without id or name. Other codes make the element's item an error, as the
	// next test shows.
	acstub::InjectFault ("ACAPI_Attribute_Get", APIERR_BADINDEX, acstub::FaultMode::Always);
	EXPECT_EQ (Run (RunMaterials, { { "elements", Items ({ Wall (0, 0.0, 0.0) }) } }),
			   json ({ { "bodyMaterials", { { { "bodies", { { { "bodyIndex", 0 } } } } } } } }));
}

// A failure on the n-th body drops that element's bodies read so far; the others answer normally.
TEST_F (Model3DCommandTest, AFailedBodyOfOneElementMakesItsItemTheErrorAlone)
{
	const API_Guid composite = Find ([] (const API_Element& e) {
		return e.header.type.typeID == API_WallID && e.header.floorInd == 0 && e.wall.modelElemStructureType == API_CompositeStructure;
	});
	// The composite wall comes first and has three bodies, so the second call of a function made
	// once per body falls on its second body. With the basic wall first, call 2 would already
	// belong to the other element.
	const json elements = Items ({ composite, Wall (0, 0.0, 0.0) });
	// Both reference answers are taken before any fault is injected, so the unaffected wall can be
	// compared with its normal result.
	const json materialsBefore = Run (RunMaterials, { { "elements", elements } });
	const json cutBefore = Run (RunCut, { { "elements", elements } });
	const struct {
		const char* function;
		GSErrCode   code;
		Runner      run;
		const char* listKey;
		const char* message;
		json        before;
	} cases[] = {
		{ "ACAPI_ModelAccess_GetBuildingMaterial", APIERR_BADINDEX, RunMaterials, "bodyMaterials", "Failed to get the building material of a body of the element", materialsBefore },
		{ "ACAPI_ModelAccess_GetBuildingMaterial", APIERR_BADINDEX, RunCut, "cutPolygons", "Failed to get the building material of a body of the element", cutBefore },
		{ "ACAPI_CuttingPlane_GetCutPolygonInfo_New", APIERR_BADINDEX, RunCut, "cutPolygons", "Failed to cut a body of the element with the plane", cutBefore },
		// The material's attribute is there but cannot be read: not a body without a material.
		{ "ACAPI_Attribute_Get", APIERR_GENERAL, RunMaterials, "bodyMaterials", "Failed to get the building material of a body of the element", materialsBefore },
		{ "ACAPI_Attribute_Get", APIERR_GENERAL, RunCut, "cutPolygons", "Failed to get the building material of a body of the element", cutBefore },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.function);
		// Body 0 has been read by the time the second call fails. The element's item must then be
		// the error alone and not a partial list of bodies.
		acstub::InjectFault (c.function, c.code, acstub::FaultMode::Nth, 2);
		const json answer = Run (c.run, { { "elements", elements } });
		acstub::ClearFaults ();
		ASSERT_EQ (answer[c.listKey].size (), 2u);
		EXPECT_EQ (answer[c.listKey][0], ErrorAnswer (c.code, c.message));
		// The second wall must answer exactly as before, which shows that the loop over the
		// elements goes on after a failed one.
		EXPECT_EQ (answer[c.listKey][1], c.before[c.listKey][1]);
	}
}

TEST_F (Model3DCommandTest, APlaneThatIsMissingOrIncompleteIsRefusedBeforeAnyLookUp)
{
	// Complete apart from one axis, to show that each part is required and that an incomplete
	// plane is not filled up with defaults.
	json noAxisY = HorizontalPlaneAt (1.0);
	noAxisY.erase ("axisY");
	const struct {
		json        parameters;
		const char* message;
	} cases[] = {
		{ { { "elements", Items ({ Slab (1) }) } }, "cutPlane is missing" },
		{ { { "elements", Items ({ Slab (1) }) }, { "cutPlane", noAxisY } }, "cutPlane needs basePoint, axisX, axisY and axisZ" },
		{ { { "elements", Items ({ Slab (1) }) }, { "cutPlane", json::object () } }, "cutPlane needs basePoint, axisX, axisY and axisZ" },
	};
	for (const auto& c : cases) {
		acstub::ClearCallLog ();
		// Calls the command directly because RunCut would add the missing plane and hide the first
		// case.
		EXPECT_EQ (Run ([] (const json& p) { return ExecuteDirectly<GetCutPolygonsOfElementsCommand> (p); }, c.parameters),
				   ErrorAnswer (BadParameters, c.message));
		// No header was read, so the parameters are checked before the elements are gathered. An
		// error in the plane wins over errors in the items.
		EXPECT_EQ (CallCount ("ACAPI_Element_GetHeader"), 0u);
	}
}

TEST_F (Model3DCommandTest, AHorizontalPlaneThroughTheFirstFloorSlabAnswersItsOutlineAndHoles)
{
	const json answer = Run (RunCut, { { "elements", Items ({ Slab (1) }) }, { "cutPlane", HorizontalPlaneAt (2.875) } });
	const json& bodies = answer["cutPolygons"][0]["bodies"];
	ASSERT_EQ (bodies.size (), 1u) << answer.dump ();
	const json& body = bodies[0];
	EXPECT_EQ (body["bodyIndex"], 0);
	EXPECT_EQ (body["buildingMaterialName"], "Concrete - Structural");
	// The full outline of 80 less the two holes of 4 and 0.36 leaves 75.64. The area is net, so a
	// hole that is missed would show here as well as in the count of holes.
	EXPECT_NEAR (body["area"].get<double> (), 80.0 - 4.0 - 0.36, 1e-6);
	ASSERT_EQ (body["polygons"].size (), 1u);
	const json& polygon = body["polygons"][0];
	EXPECT_EQ (polygon["polygonOutline"].size (), 4u);	// each vertex once
	ASSERT_EQ (polygon["holes"].size (), 2u);
	for (const json& hole : polygon["holes"])
		EXPECT_EQ (hole["polygonOutline"].size (), 4u);
}

// Missing the plane is not an error: the body stays in the list with its index and material, an
// area of 0 and an empty array of polygons.
TEST_F (Model3DCommandTest, APlaneThatMissesTheBodiesAnswersThemWithNoArea)
{
	const json answer = Run (RunCut, { { "elements", Items ({ Slab (1) }) }, { "cutPlane", HorizontalPlaneAt (100.0) } });
	const json& bodies = answer["cutPolygons"][0]["bodies"];
	ASSERT_EQ (bodies.size (), 1u);
	EXPECT_EQ (bodies[0]["area"], 0.0);
	EXPECT_EQ (bodies[0]["polygons"], json::array ());
	EXPECT_EQ (bodies[0]["buildingMaterialName"], "Concrete - Structural");
}

// Walks the model a second time by hand and expects the command to have listed the same polygons,
// so neither the order nor the count is written down as a number.
TEST_F (Model3DCommandTest, SurfaceTypesListEveryPolygonBodyByBody)
{
	const API_Guid composite = Find ([] (const API_Element& e) {
		return e.header.type.typeID == API_WallID && e.header.floorInd == 0 && e.wall.modelElemStructureType == API_CompositeStructure;
	});
	const json answer = Run (RunSurfaceTypes, { { "elements", Items ({ composite }) } });
	const json& polygons = answer["surfaceTypes"][0]["polygons"];
	ASSERT_FALSE (polygons.empty ()) << answer.dump ();

	// Against the model itself: the same polygons in the same order, each classified by Archicad.
	ModelerAPI::Model model;
	// Generated straight into the selected sight, which is the window's. It has to come after Run,
	// because Run compares the generation of that sight's model.
	ASSERT_EQ (ACAPI_ModelAccess_GenerateModelWithSeparateComponents (GS::Array<API_Guid> { composite }), NoError);
	ASSERT_EQ (ACAPI_Sight_GetSelectedSightModel (&model), NoError);
	API_Element element {};
	element.header.guid = composite;
	ASSERT_EQ (ACAPI_Element_Get (&element, 0), NoError);
	ModelerAPI::Element modelElement;
	model.GetElement (model.GetElementIndex (composite).Get (), &modelElement);
	// Runs on across the bodies, while b and p restart: the answer is one flat list of the
	// polygons of all bodies.
	size_t at = 0;
	// ModelerAPI counts bodies and polygons from 1 and the answer counts from 0, hence b - 1 and p
	// - 1 in the comparison.
	for (Int32 b = 1; b <= modelElement.GetTessellatedBodyCount (); ++b) {
		ModelerAPI::MeshBody body;
		modelElement.GetTessellatedBody (b, &body);
		for (Int32 p = 1; p <= body.GetPolygonCount (); ++p, ++at) {
			// Stops the test before polygons[at] is read past the end, which nlohmann does not
			// check on a const array.
			ASSERT_LT (at, polygons.size ());
			ModelerAPI::Polygon polygon;
			body.GetPolygon (p, &polygon);
			const Int32 id = polygon.GetPolygonId ();
			API_SurfaceTypeID type = APISurfaceType_Unknown;
			ASSERT_EQ (ACAPI_Polygon_PolygonId2SurfaceType (&element, &id, &type), NoError);
			EXPECT_EQ (polygons[at], json ({ { "bodyIndex", b - 1 }, { "polygonIndex", p - 1 }, { "polygonId", id }, { "surfaceType", type } }));
		}
	}
	// The loop alone would not notice surplus entries at the end of the answer.
	EXPECT_EQ (at, polygons.size ());
	// With a single body the order from body to body would not be tested at all.
	EXPECT_GT (modelElement.GetTessellatedBodyCount (), 1);
}

TEST_F (Model3DCommandTest, SurfaceTypeFailuresConcernTheirElementOnly)
{
	const API_Guid first = Wall (0, 0.0, 0.0);
	const API_Guid second = Slab (0);
	const json before = Run (RunSurfaceTypes, { { "elements", Items ({ first, second }) } });
	// The surface type is asked once per polygon, so this count is also the number of the call
	// that belongs to the first element's last polygon.
	const size_t firstCount = before["surfaceTypes"][0]["polygons"].size ();
	ASSERT_GT (firstCount, 0u);

	// The last polygon of the first element: everything it collected goes.
	acstub::InjectFault ("ACAPI_Polygon_PolygonId2SurfaceType", APIERR_BADID, acstub::FaultMode::Nth, static_cast<int> (firstCount));
	json answer = Run (RunSurfaceTypes, { { "elements", Items ({ first, second }) } });
	EXPECT_EQ (answer["surfaceTypes"][0], ErrorAnswer (APIERR_BADID, "Failed to get the surface type of a polygon of the element"));
	EXPECT_EQ (answer["surfaceTypes"][1], before["surfaceTypes"][1]);

	// The earlier fault is removed first, so that the error below can come from ACAPI_Element_Get
	// alone.
	acstub::ClearFaults ();
	// Fails the next call and no later one: the first element gets the error and the second is
	// read normally.
	acstub::InjectFault ("ACAPI_Element_Get", APIERR_BADID, acstub::FaultMode::Next);
	answer = Run (RunSurfaceTypes, { { "elements", Items ({ first, second }) } });
	EXPECT_EQ (answer["surfaceTypes"][0], ErrorAnswer (APIERR_BADID, "Failed to get the element"));
	EXPECT_EQ (answer["surfaceTypes"][1], before["surfaceTypes"][1]);
}

TEST_F (Model3DCommandTest, ConnectionsOfTwoOppositeWallsAndTheirSlabAreTheTwoWallSlabPairs)
{
	const API_Guid south = Wall (0, 0.0, 0.0);
	const API_Guid north = Wall (0, 10.0, 8.0);
	const API_Guid slab = Slab (0);
	const json answer = Run (RunConnections, { { "elements", Items ({ south, UnknownGuid, north, slab }) } });
	// Results follow the four input positions, and the unknown guid in second place does not keep
	// the others from being compared.
	EXPECT_EQ (answer["executionResults"],
			   json ({ Success (), FailedResult (APIERR_BADID, "Failed to find element in Archicad"), Success (), Success () }));
	const json& connections = answer["connections"];
	// Three elements make three pairs. The opposite walls do not touch, so the two pairs of a wall
	// with the slab remain.
	ASSERT_EQ (connections.size (), 2u) << answer.dump ();
	std::vector<std::string> walls;
	for (const json& connection : connections) {
		const std::string a = connection["elementId1"]["guid"], b = connection["elementId2"]["guid"];
		ASSERT_TRUE (a == Text (slab) || b == Text (slab)) << connection.dump ();
		// Which of the two elements is named first is left open, so the test takes the one that is
		// not the slab.
		walls.push_back (a == Text (slab) ? b : a);
		ASSERT_FALSE (connection["polygons"].empty ());
		for (const json& polygon : connection["polygons"]) {
			const json& points = polygon["coordinates"];
			// The points are closed, with the last repeating the first, so even a triangle needs
			// four.
			ASSERT_GE (points.size (), 4u);
			EXPECT_EQ (points.front (), points.back ());
			// The walls stand on the slab at height 0, so every point of the shared surface lies
			// there.
			for (const json& point : points)
				EXPECT_NEAR (point["z"].get<double> (), 0.0, 1e-9);
		}
	}
	// Both connections involve the slab, so different walls are what shows that no pair was
	// reported twice.
	EXPECT_NE (walls[0], walls[1]);
	// Every polygon's memo handed out is released again.
	size_t polygons = 0;
	for (const json& connection : connections)
		polygons += connection["polygons"].size ();
	// Counts the releases of the whole run: one for each polygon in the answer, no memo left over
	// and none released twice.
	EXPECT_EQ (CallCount ("ACAPI_DisposeElemMemoHdls"), polygons);
}

// The touching-surface polygon of a connection table entry, from a memo made by hand.
class ConnectionPolygonTest : public ::testing::Test {
protected:
	// Releases whatever the last SetCoords allocated. The converter only reads the polygon, so the
	// handle stays with the fixture.
	void TearDown () override { KillMemoArray (polygon.memo.coords); }

	// Fills the handle with the entries, slot 0 included, and sets the count separately so that
	// the two can disagree. It overwrites the pointer, so a handle from an earlier call has to be
	// released first.
	void SetCoords (const std::vector<API_Coord>& entries, Int32 claimed)
	{
		polygon.memo.coords = AllocateMemoArray<API_Coord> (static_cast<Int64> (entries.size ()));
		ASSERT_NE (polygon.memo.coords, nullptr);
		for (size_t i = 0; i < entries.size (); ++i)
			(*polygon.memo.coords)[i] = entries[i];
		polygon.polygon.nCoords = claimed;
	}

	// Gives a JSON null when the converter returns nothing, which the tests can then compare like
	// any other answer.
	json Convert () const
	{
		const GS::Optional<GS::ObjectState> converted = CreateConnectionPolygonObjectState (polygon);
		return converted.HasValue () ? json::parse (GS::ObjectStateToJSON (converted.Get ())) : json ();
	}

	API_PolygonExt polygon {};
};

TEST_F (ConnectionPolygonTest, PointsAreTakenIntoThePlaneOfThePolygon)
{
	// Base point (1, 2, 3), X axis along world Y, and Y axis along world Z with length 2. The odd
	// axes make swapped or normalised vectors visible.
	polygon.plane = { { 1.0, 2.0, 3.0 }, { 0.0, 1.0, 0.0 }, { 0.0, 0.0, 2.0 } };
	// Slot 0 is not a point. Point (0.5, 0.25) becomes y = 2 + 0.5 = 2.5 and z = 3 + 0.25 × 2 =
	// 3.5; point (1, 1) becomes y = 3 and z = 5. x stays 1, as neither axis has an x part.
	SetCoords ({ { 0, 0 }, { 0.5, 0.25 }, { 1.0, 1.0 } }, 2);
	EXPECT_EQ (Convert (), json ({ { "coordinates", { { { "x", 1.0 }, { "y", 2.5 }, { "z", 3.5 } }, { { "x", 1.0 }, { "y", 3.0 }, { "z", 5.0 } } } } }));
}

TEST_F (ConnectionPolygonTest, TheClaimedCountIsCutToTheHandleAndNoCoordsAreSkipped)
{
	polygon.plane = { { 0.0, 0.0, 0.0 }, { 1.0, 0.0, 0.0 }, { 0.0, 1.0, 0.0 } };
	EXPECT_EQ (Convert (), json ()) << "a polygon without coordinates is left out";

	// The handle made below has 4 entries, so 3 points after slot 0. A claim of 100 is cut to 3,
	// claims of 3 and 2 stand, and 0 and -5 give no points.
	const struct {
		Int32  claimed;
		size_t answered;
	} cases[] = { { 100, 3 }, { 3, 3 }, { 2, 2 }, { 0, 0 }, { -5, 0 } };
	for (const auto& c : cases) {
		// Frees the handle of the previous round before SetCoords replaces the pointer; in the
		// first round it is still null.
		KillMemoArray (polygon.memo.coords);
		SetCoords ({ { 0, 0 }, { 1, 0 }, { 1, 1 }, { 1, 0 } }, c.claimed);
		EXPECT_EQ (Convert ()["coordinates"].size (), c.answered) << c.claimed;
	}
}

}

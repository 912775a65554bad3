// The element listings over a floor plan built for them: by type, all, in drawing order, in
// creation order, section elements, and the per-database runs.
#include "AddOnFixture.hpp"
#include "TestJson.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "StandIn/DrawOrder.hpp"
#include "StandIn/Project.hpp"

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The code is a signed 32-bit value whose top bit is set, so the decimal form that the JSON
// answers carry is negative.
constexpr int BadDatabase = -2130313110;	// 0x8106006A
constexpr int NotDone = -2130312311;		// 0x81060389
constexpr const char* FloorPlanId = "D5D16DD4-093F-4674-895D-410D634D8C7E";
constexpr const char* UnknownDatabaseId = "0BADF00D-0000-4000-8000-000000000001";
// Answers the whole command, in place of any list, when the run over several databases cannot
// begin. DatabaseFailure belongs to a single entry of executionResultForDatabases, and the other
// databases still run.
constexpr const char* LoopFailure = "Failed to retrieve the starting database or to switch back to it after execution.";
constexpr const char* DatabaseFailure = "Failed to execute command for this database.";

using TestJson::ErrorAnswer;
using TestJson::FailedResult;
using TestJson::Id;
using TestJson::Text;

// JSON arrays compare item by item, so the expected guids must be given in the exact order of the
// answer, with repeated elements repeated.
json ElementList (const std::vector<API_Guid>& guids)
{
	return TestJson::Items (guids);
}

// Builds the value of the "databases" parameter. Order and repeats are kept, because the commands
// report one result per entry in the order given.
json Databases (const std::vector<std::string>& ids)
{
	json list = json::array ();
	for (const std::string& id : ids)
		list.push_back ({ { "databaseId", Id (id) } });
	return list;
}

const json Succeeded = { { "success", true } };

// Takes the first list by value and extends that copy, so the caller's vectors stay as they are
// and calls can be nested for three or more runs.
std::vector<API_Guid> Concat (std::vector<API_Guid> first, const std::vector<API_Guid>& second)
{
	first.insert (first.end (), second.begin (), second.end ());
	return first;
}

// Gives the element a new layer of its own, so the flags affect no other element of the plan. The
// returned guid is the element's, not the layer's.
API_Guid AddOnLayer (const char* layerName, GSFlags layerFlags, API_ElemTypeID type)
{
	const API_AttributeIndex layer = acstub::AddAttribute (API_LayerID, layerName);
	acstub::SetAttributeFlags (API_LayerID, layer, layerFlags);
	API_Element element = acstub::MakeElement (type);
	element.header.layer = layer;
	return acstub::AddElement (element);
}

// A small floor plan: two walls, a zone with its stamp, a free Object, a line on a hidden and
// one on a locked layer, and a section (its marker on the floor plan) that shows the first wall
// twice and the zone.
class ElementListingTest : public AddOnFixture {
protected:
	// The order of creation here is the order the tests expect from the unsorted listings, so a
	// new element has to be added to the expected lists at the same position. The add-on starts
	// last, when the plan is complete.
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		otherWall = acstub::AddWall ({ 0, 4 }, { 5, 4 }, 0.3, 3.0);
		zone = acstub::AddZone ({ { 0, 0 }, { 5, 0 }, { 5, 4 }, { 0, 4 } }, "Room", "1");
		// The stamp is an Object like the free one below; only its owner fields tell them apart.
		// They are what makes the listings leave it out unless IncludeSubElemObjects is given.
		API_Element stampRecord = acstub::MakeElement (API_ObjectID);
		stampRecord.object.owner = zone;
		stampRecord.object.ownerType = API_ZoneID;
		stamp = acstub::AddElement (stampRecord);
		object = acstub::AddElement (acstub::MakeElement (API_ObjectID));
		hiddenLine = AddOnLayer ("Hidden", APILay_Hidden, API_LineID);
		lockedLine = AddOnLayer ("Locked", APILay_Locked, API_LineID);
		API_Guid database;
		marker = acstub::AddSection ("Section A", "S-01", { -1, 2 }, { 6, 2 }, { wall, wall, zone }, &database);
		sectionDatabase = Text (database);
		// Adding the section yields its marker and its database, but not the elements inside it,
		// so these are picked out of all stored elements by their type.
		for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
			API_Element element {};
			if (acstub::GetStoredElement (guid, element) && element.header.type.typeID == API_SectElemID)
				sectionElements.push_back (guid);
		}
		// Tests index this list up to 2. A fatal failure in SetUp keeps the test body from
		// running, so a shorter list is never indexed.
		ASSERT_EQ (sectionElements.size (), 3u);
		StartAddOn ();
	}

	// What an unfiltered listing of the floor plan answers, in creation order: the lines on the
	// hidden and locked layers are in it, the zone's stamp is not.
	std::vector<API_Guid> FloorPlanElements () const { return { wall, otherWall, zone, object, hiddenLine, lockedLine, marker }; }

	API_Guid wall, otherWall, zone, stamp, object, hiddenLine, lockedLine, marker;
	std::string sectionDatabase;
	std::vector<API_Guid> sectionElements;	// of wall, wall, zone
};

}

// When asked for, the stamp appears at its place in creation order, between the zone and the free
// Object, and not at the end.
TEST_F (ElementListingTest, AllElementsOfTheCurrentDatabaseLeaveOutOwnedObjects)
{
	EXPECT_EQ (Execute ("GetAllElements"), json ({ { "elements", ElementList (FloorPlanElements ()) } }));
	EXPECT_EQ (Execute ("GetAllElements", { { "filters", { "IncludeSubElemObjects" } } }),
			   json ({ { "elements", ElementList ({ wall, otherWall, zone, stamp, object, hiddenLine, lockedLine, marker }) } }));
}

TEST_F (ElementListingTest, ObjectsByTypeLeaveOutStampsUnlessAsked)
{
	EXPECT_EQ (Execute ("GetElementsByType", { { "elementType", "Object" } }), json ({ { "elements", ElementList ({ object }) } }));
	EXPECT_EQ (Execute ("GetElementsByType", { { "elementType", "Object" }, { "filters", { "IncludeSubElemObjects" } } }),
			   json ({ { "elements", ElementList ({ stamp, object }) } }));

	// Walls are never Objects: no element is read for the sub-element test.
	acstub::ClearCallLog ();
	EXPECT_EQ (Execute ("GetElementsByType", { { "elementType", "Wall" } }), json ({ { "elements", ElementList ({ wall, otherWall }) } }));
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_Element_Get").empty ());
}

TEST_F (ElementListingTest, EveryElementPassesAllFilters)
{
	struct Case {
		json                  filters;
		std::vector<API_Guid> expected;
	};
	// Filters combine with "and". The hidden line fails both IsVisibleByLayer and IsEditable, the
	// locked line only the latter; IsVisibleIn3D also drops the marker. IncludeSubElemObjects adds
	// the stamp instead of narrowing the list, and naming a filter twice changes nothing.
	const Case cases[] = {
		{ { "IsVisibleByLayer" }, { wall, otherWall, zone, object, lockedLine, marker } },
		{ { "IsEditable" }, { wall, otherWall, zone, object, marker } },
		{ { "IsVisibleIn3D", "IsVisibleByLayer" }, { wall, otherWall, zone, object } },
		{ { "IsVisibleByLayer", "IncludeSubElemObjects", "IsVisibleByLayer" }, { wall, otherWall, zone, stamp, object, lockedLine, marker } },
	};
	for (const Case& c : cases)
		EXPECT_EQ (Execute ("GetAllElements", { { "filters", c.filters } }), json ({ { "elements", ElementList (c.expected) } })) << c.filters;
	EXPECT_EQ (Execute ("GetElementsByType", { { "elementType", "Line" }, { "filters", { "IsVisibleByLayer" } } }),
			   json ({ { "elements", ElementList ({ lockedLine }) } }));
}

// The section shows the first wall twice and the zone once, so the commands differ visibly: three
// items where each section element counts, two where each model element does.
TEST_F (ElementListingTest, SectionDatabasesListTheModelElementsShown)
{
	const json databases = { { "databases", Databases ({ sectionDatabase }) } };
	// One item per section element; the drawing order gives each model element once.
	EXPECT_EQ (Execute ("GetAllElements", databases),
			   json ({ { "elements", ElementList ({ wall, wall, zone }) }, { "executionResultForDatabases", { Succeeded } } }));
	EXPECT_EQ (Execute ("GetElementsInDrawOrder", databases),
			   json ({ { "elements", ElementList ({ wall, zone }) }, { "executionResultForDatabases", { Succeeded } } }));

	// The drawing order compares the type of the model element.
	json walls = databases;
	walls["elementType"] = "Wall";
	EXPECT_EQ (Execute ("GetElementsInDrawOrder", walls)["elements"], ElementList ({ wall }));
	// Archicad's element list is asked for walls, and a section database holds none.
	EXPECT_EQ (Execute ("GetElementsByType", walls)["elements"], json::array ());
	// The type compared is that of the wall or zone behind the section element, so asking for the
	// section element type itself matches nothing.
	walls["elementType"] = "SectElem";
	EXPECT_EQ (Execute ("GetElementsInDrawOrder", walls)["elements"], json::array ());

	// The creation order answers the section elements themselves.
	EXPECT_EQ (Execute ("GetElementsInCreationOrder", databases),
			   json ({ { "elements", ElementList (sectionElements) }, { "executionResultForDatabases", { Succeeded } } }));
}

TEST_F (ElementListingTest, SectionElementsWithTheirOwners)
{
	// Builds one expected entry. A null ownerType leaves the key out altogether, which is not the
	// same as a key holding null when the JSON is compared.
	const auto item = [] (const API_Guid& sectionElement, const API_Guid& owner, const char* ownerType) {
		json entry = { { "sectionElementId", Id (Text (sectionElement)) }, { "ownerElementId", Id (Text (owner)) } };
		if (ownerType != nullptr)
			entry["ownerElementType"] = ownerType;
		return entry;
	};
	const json databases = { { "databases", Databases ({ sectionDatabase }) } };
	EXPECT_EQ (Execute ("GetSectionElements", databases),
			   json ({ { "sectionElements",
						 { item (sectionElements[0], wall, "Wall"), item (sectionElements[1], wall, "Wall"), item (sectionElements[2], zone, "Zone") } },
					   { "executionResultForDatabases", { Succeeded } } }));
	// The floor plan has no section elements.
	EXPECT_EQ (Execute ("GetSectionElements"), json ({ { "sectionElements", json::array () } }));

	// A section element that cannot be read is left out; an owner that cannot be read has no type.
	acstub::RemoveElement (zone);
	// The last argument limits the lasting fault to the first section element, so the other two
	// are still read. The zone was removed just before, yet its section element remains and still
	// names it as owner.
	acstub::InjectFault ("ACAPI_Element_Get", NotDone, acstub::FaultMode::Always, 1, Text (sectionElements[0]));
	EXPECT_EQ (Execute ("GetSectionElements", databases)["sectionElements"],
			   json ({ item (sectionElements[1], wall, "Wall"), item (sectionElements[2], zone, nullptr) }));
}

TEST_F (ElementListingTest, PerDatabaseRunsShareOneListAndReportEachDatabase)
{
	// The section is listed twice on purpose: a repeated database runs again. The answer holds 7 +
	// 3 + 3 = 13 elements and four results, and the unknown database adds a failed result but no
	// element.
	const json answer = Execute ("GetAllElements", { { "databases", Databases ({ FloorPlanId, UnknownDatabaseId, sectionDatabase, sectionDatabase }) } });
	const std::vector<API_Guid> shown = { wall, wall, zone };
	EXPECT_EQ (answer, json ({ { "elements", ElementList (Concat (Concat (FloorPlanElements (), shown), shown)) },
							   { "executionResultForDatabases",
								 { Succeeded, FailedResult (BadDatabase, "Failed to get database info"), Succeeded, Succeeded } } }));

	// The last database visited was the section, so finding the floor plan current shows that the
	// run switched back to where it started.
	API_WindowInfo current {};
	ASSERT_EQ (ACAPI_Database_GetCurrentDatabase (&current), NoError);
	EXPECT_EQ (current.typeID, APIWind_FloorPlanID);

	// An empty list is no list: the current database, without per-database results.
	EXPECT_EQ (Execute ("GetAllElements", { { "databases", json::array () } }), Execute ("GetAllElements"));
}

TEST_F (ElementListingTest, AFailedDatabaseDoesNotStopTheOthers)
{
	// The floor plan comes first because a fault injected without a mode hits the next call, which
	// makes it the database that fails while the section succeeds.
	const json databases = { { "databases", Databases ({ FloorPlanId, sectionDatabase }) } };
	acstub::InjectFault ("ACAPI_Element_GetElemList", NotDone);
	EXPECT_EQ (Execute ("GetAllElements", databases),
			   json ({ { "elements", ElementList ({ wall, wall, zone }) },
					   { "executionResultForDatabases", { FailedResult (NotDone, DatabaseFailure), Succeeded } } }));

	// Failing to switch has a message of its own, distinct from the one for a listing that fails
	// after the switch.
	acstub::InjectFault ("ACAPI_Database_ChangeCurrentDatabase", NotDone);
	EXPECT_EQ (Execute ("GetSectionElements", databases)["executionResultForDatabases"],
			   json ({ FailedResult (NotDone, "Failed to switch to database"), Succeeded }));

	// Elements listed before the creation order failed stay.
	acstub::InjectFault ("ACAPI_DrawOrder_CreationOrderGetNext", NotDone, acstub::FaultMode::Nth, 3);
	// The first two calls deliver the two walls and the third fails, so the answer holds 2 + 3 = 5
	// elements although the floor plan is reported as failed.
	EXPECT_EQ (Execute ("GetElementsInCreationOrder", databases),
			   json ({ { "elements", ElementList (Concat ({ wall, otherWall }, sectionElements)) },
					   { "executionResultForDatabases", { FailedResult (NotDone, DatabaseFailure), Succeeded } } }));
	// The creation order table has to be closed on the failing path too, not only when the walk
	// reaches its end.
	EXPECT_FALSE (acstub::IsCreationOrderTableOpen ());
}

TEST_F (ElementListingTest, AStartingDatabaseThatCannotBeReadFailsTheWholeRun)
{
	for (const char* command : { "GetAllElements", "GetElementsByType", "GetElementsInDrawOrder", "GetElementsInCreationOrder", "GetSectionElements" }) {
		json parameters = { { "databases", Databases ({ FloorPlanId }) } };
		if (std::string (command) == "GetElementsByType")
			parameters["elementType"] = "Wall";
		// Injected anew for each command, since each run uses the fault up. The starting database
		// is read before anything is listed, so the answer is one error without per-database
		// results.
		acstub::InjectFault ("ACAPI_Database_GetCurrentDatabase", NotDone);
		EXPECT_EQ (Execute (command, parameters), ErrorAnswer (NotDone, LoopFailure)) << command;
	}
}

// Without a "databases" parameter there is no per-database result to carry a failure, so the same
// faults turn the whole answer into an error.
TEST_F (ElementListingTest, FailuresInTheCurrentDatabaseAreErrors)
{
	struct Case {
		const char* command;
		json        parameters;
		const char* failingCall;
		// Which call of the function fails, counted from 1. With 2, one element has already been
		// read from the creation order, and the answer must still be the error alone, without a
		// partial list.
		int         nth;
		const char* message;
	};
	const char* const listFailure = "Failed to list the elements of the current database.";
	const char* const creationOrderFailure = "Failed to read the creation order table.";
	const Case cases[] = {
		{ "GetAllElements", json::object (), "ACAPI_Element_GetElemList", 1, listFailure },
		{ "GetElementsByType", { { "elementType", "Wall" } }, "ACAPI_Element_GetElemList", 1, listFailure },
		{ "GetSectionElements", json::object (), "ACAPI_Element_GetElemList", 1, "Failed to list the section elements of the current database." },
		{ "GetElementsInCreationOrder", json::object (), "ACAPI_DrawOrder_InitCreationOrderTable", 1, creationOrderFailure },
		{ "GetElementsInCreationOrder", json::object (), "ACAPI_DrawOrder_CreationOrderGetNext", 2, creationOrderFailure },
	};
	for (const Case& c : cases) {
		acstub::InjectFault (c.failingCall, NotDone, acstub::FaultMode::Nth, c.nth);
		EXPECT_EQ (Execute (c.command, c.parameters), ErrorAnswer (NotDone, c.message)) << c.command << " " << c.failingCall;
		EXPECT_FALSE (acstub::IsCreationOrderTableOpen ()) << c.command;
	}
}

// Unlike GetAllElements, this command lists the zone's stamp without being asked. The log is
// cleared first so that only this run's calls are counted: one opening and one closing of the
// table for all eight elements.
TEST_F (ElementListingTest, CreationOrderAnswersEveryElementAsItIs)
{
	acstub::ClearCallLog ();
	EXPECT_EQ (Execute ("GetElementsInCreationOrder"),
			   json ({ { "elements", ElementList ({ wall, otherWall, zone, stamp, object, hiddenLine, lockedLine, marker }) } }));
	EXPECT_EQ (acstub::GetCalls ("ACAPI_DrawOrder_InitCreationOrderTable").size (), 1u);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_DrawOrder_DisposeCreationOrderTable").size (), 1u);
	EXPECT_FALSE (acstub::IsCreationOrderTableOpen ());
}

TEST_F (ElementListingTest, DrawOrderFollowsBringToFrontAndSendToBack)
{
	// By draw order group: the zone (6), the walls (7), the Object (8), the lines (9), the marker (10).
	EXPECT_EQ (Execute ("GetElementsInDrawOrder"),
			   json ({ { "elements", ElementList ({ zone, wall, otherWall, object, hiddenLine, lockedLine, marker }) } }));

	// The list runs from back to front. The wall therefore moves to the end, and the locked line,
	// sent back after the marker, comes before it.
	ASSERT_TRUE (acstub::BringToFront (wall));
	ASSERT_TRUE (acstub::SendToBack (marker));
	ASSERT_TRUE (acstub::SendToBack (lockedLine));
	EXPECT_EQ (Execute ("GetElementsInDrawOrder"),
			   json ({ { "elements", ElementList ({ lockedLine, marker, zone, otherWall, object, hiddenLine, wall }) } }));
	EXPECT_EQ (Execute ("GetElementsInDrawOrder", { { "filters", { "IsVisibleByLayer" } }, { "elementType", "Line" } }),
			   json ({ { "elements", ElementList ({ lockedLine }) } }));
	EXPECT_EQ (Execute ("GetElementsInDrawOrder", { { "elementType", "Object" }, { "filters", { "IncludeSubElemObjects" } } }),
			   json ({ { "elements", ElementList ({ stamp, object }) } }));
}

TEST_F (ElementListingTest, DrawOrderWalkErrorsAreAnsweredAndItsEndIsNot)
{
	// APIERR_NOMORE is how the walk says it has ended.
	acstub::InjectFault ("ACAPI_DrawOrder_DrawOrderGetNext", APIERR_NOMORE, acstub::FaultMode::Nth, 3);
	// The walk delivered the zone and the first wall before its third call reported the end, so
	// these two are a complete, successful answer.
	EXPECT_EQ (Execute ("GetElementsInDrawOrder"), json ({ { "elements", ElementList ({ zone, wall }) } }));

	// The same third call with a real error discards the zone and wall already found when the
	// current database is listed.
	acstub::InjectFault ("ACAPI_DrawOrder_DrawOrderGetNext", NotDone, acstub::FaultMode::Nth, 3);
	EXPECT_EQ (Execute ("GetElementsInDrawOrder"), ErrorAnswer (NotDone, "Failed to walk the drawing order of the current database."));

	// Over several databases the error stays with the floor plan, whose first call fails, and the
	// section still adds its wall, once, and its zone.
	acstub::InjectFault ("ACAPI_DrawOrder_DrawOrderGetNext", NotDone);
	EXPECT_EQ (Execute ("GetElementsInDrawOrder", { { "databases", Databases ({ FloorPlanId, sectionDatabase }) } }),
			   json ({ { "elements", ElementList ({ wall, zone }) },
					   { "executionResultForDatabases", { FailedResult (NotDone, DatabaseFailure), Succeeded } } }));
}

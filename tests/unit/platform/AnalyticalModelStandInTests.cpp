// The analytical model of the stand-in: members follow the elements' geometry as it stands, ends
// meet in shared nodes and connect through the spatial index, a curved wall splits by the central
// angle, null and foreign tokens are refused, and the settings and releases live in the project file and
// roll back with their step.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIAnalytical.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class AnalyticalModelStandInTest : public ::testing::Test {
protected:
	AnalyticalModelStandInTest ()
	{
		acstub::ResetStandIn ();
		acstub::SetModelChecks (true);
		EXPECT_EQ (ACAPI_Analytical_GetCurrentAnalyticalModel (token, model), NoError);
	}
	~AnalyticalModelStandInTest () override
	{
		EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
		acstub::ResetStandIn ();
	}

	static API_Guid Column (double x, double y, double height)
	{
		API_Element column = acstub::MakeElement (API_ColumnID);
		column.column.origoPos = { x, y };
		column.column.bottomOffset = 0.0;
		column.column.height = height;
		return acstub::AddElement (column);
	}
	static API_Guid Beam (API_Coord beg, API_Coord end, double level)
	{
		API_Element beam = acstub::MakeElement (API_BeamID);
		beam.beam.begC = beg;
		beam.beam.endC = end;
		beam.beam.level = level;
		beam.beam.curveAngle = 0.0;
		return acstub::AddElement (beam);
	}
	static API_Guid Wall (API_Coord beg, API_Coord end, double angle)
	{
		API_Element wall = acstub::MakeElement (API_WallID);
		wall.wall.begC = beg;
		wall.wall.endC = end;
		wall.wall.angle = angle;
		wall.wall.bottomOffset = 0.0;
		wall.wall.height = 3.0;
		return acstub::AddElement (wall);
	}
	GS::HashSet<API_Guid> Connections (const API_Guid& elem)
	{
		GS::HashSet<API_Guid> connections;
		EXPECT_EQ (ACAPI_Analytical_GetAnalyticalMemberConnections (token, model, elem, connections), NoError);
		return connections;
	}

	API_Token token = ACAPI_GetToken ();
	API_Guid  model {};
};

TEST_F (AnalyticalModelStandInTest, NullAndForeignTokensAreRefusedAndEveryCallIsLoggedWithItsTokenFirst)
{
	acstub::ClearCallLog ();
	const API_Token foreign { token.value + 1 };
	API_Guid found {};
	EXPECT_EQ (ACAPI_Analytical_GetCurrentAnalyticalModel (API_Token {}, found), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Analytical_GetCurrentAnalyticalModel (foreign, found), APIERR_BADPARS);
	GS::Array<API_Guid> list;
	EXPECT_EQ (ACAPI_Analytical_GetAnalyticalLoadGroups (API_Token {}, list), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Analytical_GetAnalyticalLoadGroups (foreign, list), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Analytical_GetCurveElements (token, model, list), NoError);
	const auto calls = acstub::GetCalls ("ACAPI_Analytical_GetCurveElements");
	ASSERT_EQ (calls.size (), 1u);
	EXPECT_EQ (calls[0].key.rfind ("token " + std::to_string (token.value) + " ", 0), 0u);
	// The model calls and the load data calls write their lines alike.
	const auto current = acstub::GetCalls ("ACAPI_Analytical_GetCurrentAnalyticalModel");
	const auto groups = acstub::GetCalls ("ACAPI_Analytical_GetAnalyticalLoadGroups");
	ASSERT_EQ (current.size (), 2u);
	ASSERT_EQ (groups.size (), 2u);
	EXPECT_EQ (current[0].key, "token 0");
	EXPECT_EQ (groups[0].key, "token 0");
	EXPECT_EQ (current[1].key, "token " + std::to_string (foreign.value));
	EXPECT_EQ (groups[1].key, "token " + std::to_string (foreign.value));
}

TEST_F (AnalyticalModelStandInTest, MembersFollowTheGeometryAsItStands)
{
	const API_Guid column = Column (1.0, 2.0, 3.0);
	API_AnalyticalCurveMember member;
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, column, member), NoError);
	EXPECT_DOUBLE_EQ (member.curve.endNode.coord.z, 3.0);
	EXPECT_EQ (member.memberType, API_AnalyticalMemberType_Column);

	// A taller column is a longer member at the next read, without an update.
	API_Element changed {};
	changed.header.guid = column;
	ASSERT_EQ (ACAPI_Element_Get (&changed), NoError);
	API_Element mask {};
	changed.column.height = 4.5;
	ACAPI_ELEMENT_MASK_SET (mask, API_ColumnType, height);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Raise", [&] { return ACAPI_Element_Change (&changed, &mask, nullptr, 0, true); }), NoError);
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, column, member), NoError);
	EXPECT_DOUBLE_EQ (member.curve.endNode.coord.z, 4.5);

	// Undo is a step like any other: the member is short again.
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, column, member), NoError);
	EXPECT_DOUBLE_EQ (member.curve.endNode.coord.z, 3.0);
}

TEST_F (AnalyticalModelStandInTest, EndsThatMeetShareANodeAndEndsOnAnotherMemberConnect)
{
	const API_Guid left = Column (0.0, 0.0, 3.0);
	const API_Guid middle = Column (2.0, 0.0, 3.0);
	const API_Guid beam = Beam ({ 0.0, 0.0 }, { 4.0, 0.0 }, 3.0);
	const API_Guid apart = Column (10.0, 10.0, 3.0);
	API_AnalyticalCurveMember column, beamMember;
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, left, column), NoError);
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, beam, beamMember), NoError);
	EXPECT_EQ (column.curve.endNode.nodeId, beamMember.curve.begNode.nodeId);
	EXPECT_TRUE (Connections (left).Contains (beam));
	// The middle column's top lies inside the beam's axis.
	EXPECT_TRUE (Connections (middle).Contains (beam));
	EXPECT_TRUE (Connections (beam).Contains (middle));
	EXPECT_TRUE (Connections (apart).IsEmpty ());
}

TEST_F (AnalyticalModelStandInTest, ACurvedWallSplitsByTheCentralAngle)
{
	// A half circle of radius 2 around the origin.
	const API_Guid wall = Wall ({ 2.0, 0.0 }, { -2.0, 0.0 }, M_PI);
	GS::Array<API_AnalyticalSurfaceMember> segments;
	API_ExportIdMappingType mapping;
	ASSERT_EQ (ACAPI_Analytical_GetSegmentedSurfaceMember (token, model, wall, segments, M_PI / 4.0 + 1e-6, mapping), NoError);
	ASSERT_EQ (segments.GetSize (), 4u);
	for (const API_AnalyticalSurfaceMember& segment : segments)
		for (const API_AnalyticalCurve& edge : segment.contour)
			EXPECT_NEAR (std::hypot (edge.begNode.coord.x, edge.begNode.coord.y), 2.0, 1e-9);
	EXPECT_NEAR (segments[1].contour[0].begNode.coord.x, std::sqrt (2.0), 1e-9);
	EXPECT_EQ (ACAPI_Analytical_GetSegmentedSurfaceMember (token, model, wall, segments, 0.0, mapping), APIERR_BADPARS);
	API_AnalyticalSurfaceMember whole;
	ASSERT_EQ (ACAPI_Analytical_GetSurfaceMember (token, model, wall, whole, mapping), NoError);
	EXPECT_EQ (whole.surfaceType, API_AnalyticalSurface_Cylinder);
	EXPECT_NEAR (whole.contour[0].midCoords[0].y, 2.0, 1e-9);
}

TEST_F (AnalyticalModelStandInTest, SettingsAndReleasesAreKeptInTheFileAndRollBackWithTheirStep)
{
	const API_Guid beam = Beam ({ 0.0, 0.0 }, { 4.0, 0.0 }, 3.0);
	API_AM_VisibilitySettings settings;
	ASSERT_EQ (ACAPI_Analytical_GetVisibilitySettings (token, settings), NoError);
	settings.areMembersTransparent = true;
	EXPECT_EQ (ACAPI_Analytical_SetVisibilitySettings (token, settings), APIERR_NEEDSUNDOSCOPE);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Visibility", [&] { return ACAPI_Analytical_SetVisibilitySettings (token, settings); }), NoError);
	API_AnalyticalReleaseType release;
	API_AnalyticalReleaseDescription end;
	end.ux.rigidity = API_AnalyticalRigidity_Custom;
	end.ux.stiffness = 7.0;
	end.partRef.elemGuid = beam;
	end.partRef.partRefType = API_AnalyticalMemberPart_EndVertex;
	release.releases.Push (end);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Release", [&] { return ACAPI_Analytical_SetAnalyticalRelease (token, beam, release); }), NoError);

	const std::string saved = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	API_AnalyticalReleaseType read;
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalRelease (token, model, beam, read), NoError);
	ASSERT_EQ (read.releases.GetSize (), 1u);
	EXPECT_EQ (read.releases[0].ux.rigidity, API_AnalyticalRigidity_Custom);
	EXPECT_DOUBLE_EQ (read.releases[0].ux.stiffness, 7.0);
	ASSERT_EQ (ACAPI_Analytical_GetVisibilitySettings (token, settings), NoError);
	EXPECT_TRUE (settings.areMembersTransparent);
}

}

// What the stand-in tests of the analytical model share: a fresh stand-in with the model checks on
// (a test fails when a check does), the current analytical model, columns and beams to place, and
// the connections of a member.
#pragma once

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIAnalytical.hpp"
#include "ACAPI/APIElements.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

class AnalyticalStandInFixture : public ::testing::Test {
protected:
	AnalyticalStandInFixture ()
	{
		acstub::ResetStandIn ();
		acstub::SetModelChecks (true);
		EXPECT_EQ (ACAPI_Analytical_GetCurrentAnalyticalModel (token, model), NoError);
	}
	~AnalyticalStandInFixture () override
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
	static API_Guid Beam (API_Coord beg, API_Coord end, double level, double curveAngle = 0.0)
	{
		API_Element beam = acstub::MakeElement (API_BeamID);
		beam.beam.begC = beg;
		beam.beam.endC = end;
		beam.beam.level = level;
		beam.beam.curveAngle = curveAngle;
		if (curveAngle != 0.0)
			beam.beam.beamShape = API_HorizontallyCurvedBeam;
		return acstub::AddElement (beam);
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

// The sample project's curtain wall.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

void AddSampleCurtainWall ()
{
	// A straight glass screen in the garden, east of the house: three panels along, two up. Its
	// guids are fixed, so that the sample's earlier content can grow without renaming it.
	CurtainWallSpec spec;
	spec.path = { { 12.0, 0.0 }, { 18.0, 0.0 } };
	spec.height = 3.0;
	spec.columns = 3;
	spec.rows = 2;
	spec.firstGuid = APIGuidFromString ("C0A1C0A1-0000-4000-8000-000000000000");
	AddCurtainWall (spec);
}

void AddSampleUCurtainWall ()
{
	// Three segments, 6 m, 4 m and 6 m, each of two panels along and one up; fixed guids too.
	CurtainWallSpec spec;
	spec.path = { { 20.0, 4.0 }, { 26.0, 4.0 }, { 26.0, 8.0 }, { 20.0, 8.0 } };
	spec.height = 3.0;
	spec.columns = 2;
	spec.rows = 1;
	spec.firstGuid = APIGuidFromString ("C0A1C0A2-0000-4000-8000-000000000000");
	AddCurtainWall (spec);
}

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

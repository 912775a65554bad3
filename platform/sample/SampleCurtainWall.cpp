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

void AddSampleCurtainWallJunctionAndAccessory ()
{
	// On the U's first segment (6 m along y = 4 from x = 20, two panels along, one up): a junction
	// at the top of its middle mullion (23, 4, 3), where that mullion meets the top frame of the
	// first panel, and an accessory up the middle mullion. Neither names a library part, so both
	// take the default size. Fixed guids, after the rest of the sample.
	const API_Guid wall = APIGuidFromString ("C0A1C0A2-0000-4000-8000-000000000000");
	API_Element element {};
	ElementMemoData memo;
	if (!GetStoredElement (wall, element, &memo) || !memo.cWallFrames.has_value () || memo.cWallFrames->size () < 5)
		return;
	// The first segment's frames: its two mullions from the west (x = 20, 23), then its bottom
	// frames and its top frames, each from the west.
	const std::vector<API_CWFrameType>& frames = *memo.cWallFrames;
	AddCurtainWallJunction (wall, frames[1].guid, frames[4].guid, 0, APIGuidFromString ("C0A1C0A3-0000-4000-8000-000000000001"));
	AddCurtainWallAccessory (wall, frames[1].guid, 0, APIGuidFromString ("C0A1C0A3-0000-4000-8000-000000000002"));
}

// The sample project's 2D drafting elements.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

void AddSampleDrafting ()
{
	// A garden path edge east of the house. A spline's memo points start at index 0: no unused
	// first entry as polygons have.
	API_Element spline = MakeElement (API_SplineID, 0);
	spline.header.layer = 7;
	spline.spline.closed = false;
	spline.spline.autoSmooth = true;
	spline.spline.linePen.penIndex = 3;
	spline.spline.ltypeInd = 1;
	ElementMemoData memo;
	memo.coords = std::vector<API_Coord> { { 11, -2 }, { 12, 0 }, { 11.5, 2.5 }, { 12.5, 5 } };
	AddElement (spline, memo);
}

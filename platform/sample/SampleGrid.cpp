// The sample project's grid markers: "Grid Marker 30" (its line length in "AC_Length") and "Grid
// Marker Plain 30" (its length in A only), and the Grid Tool's defaults, which place the first.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

#include <algorithm>

using namespace acstub;

namespace {

// Adds two grid marker parts and makes the first the default of the Object tool's grid variation.
// GridPar builds their parameters, and AddSampleGridMarkers must add the marker before it touches
// the tool, which needs the returned index and the part's defaults.
constexpr Int32 GridToolVariation = 0x4752454C;	// 'GREL'

API_AddParType GridPar (const char* name, API_AddParID type, double value, const char* description, const char* text = "")
{
	API_AddParType par = MakeAddPar (name, type, value, GS::UniString (text));
	const std::u16string units = GS::UniString (description).ToUtf16 ();
	// At most API_UniLongNameLen - 1 units are copied, and no terminator is written, so the buffer
	// must come zeroed from MakeAddPar. "Grid Name" copies 9 units.
	std::copy_n (units.begin (), std::min<size_t> (units.size (), API_UniLongNameLen - 1), par.uDescname);
	// MakeAddPar receives the title type unchanged here, so the title's text is written into the
	// value separately.
	if (type == APIParT_Title) {
		const std::u16string title = GS::UniString (text).ToUtf16 ();
		std::copy_n (title.begin (), std::min<size_t> (title.size (), API_UniLongNameLen - 1), par.value.uStr);
	}
	return par;
}

}

void AddSampleGridMarkers ()
{
	const Int32 marker = AddLibraryPart (APILib_ObjectID, "Grid Marker 30", 1.0, 0.6,
		{ GridPar ("AC_Length", APIParT_Length, 10.0, "Grid Line Length"), GridPar ("gs_sep_marker", APIParT_Separator, 0.0, "Marker"),
		  GridPar ("gs_grid_name", APIParT_CString, 0.0, "Grid Name", "A"), GridPar ("gs_bubble_diameter", APIParT_Length, 0.6, "Bubble Diameter"),
		  GridPar ("gs_show_bubble", APIParT_Boolean, 1.0, "Show Bubble"), GridPar ("gs_title_text", APIParT_Title, 0.0, "Title", "Grid") },
		"{6A0B1C2D-3E4F-4A50-8B61-7C8D9EA0B1C2}-{7B1C2D3E-4F50-4B61-9C72-8D9EA0B1C2D3}",
		"{8C2D3E4F-5061-4C72-AD83-9EA0B1C2D3E4}-{9D3E4F50-6172-4D83-BE94-A0B1C2D3E4F5}");
	AddLibraryPart (APILib_ObjectID, "Grid Marker Plain 30", 2.0, 0.5,
		{ GridPar ("gs_grid_name", APIParT_CString, 0.0, "Grid Name", "1") },
		"{AE4F5061-7283-4E94-8FA5-B1C2D3E4F506}-{BF506172-8394-4FA5-90B6-C2D3E4F50617}",
		"{C0617283-94A5-40B6-A1C7-D3E4F5061728}-{D1728394-A5B6-41C7-B2D8-E4F506172839}");

	ElementMemoData memo;
	API_Element tool = GetToolDefault (API_ElemType (API_ObjectID, GridToolVariation), &memo);
	// SetToolDefault gets no separate tool argument, so the type in the header, variation
	// included, has to say which default is meant.
	tool.header.type = API_ElemType (API_ObjectID, GridToolVariation);
	tool.object.libInd = marker;
	tool.object.xRatio = tool.object.yRatio = 1.0;
	// The previous default's parameters are replaced, so that the list matches the part set above.
	memo.params = LibraryPartDefaults (marker);
	SetToolDefault (tool, memo);
}

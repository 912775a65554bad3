// The names of Archicad's window types.
#include "Converters/WindowTypes.hpp"

namespace {

// One row serves both directions, so a type added to the table can be written and read back at
// once.
struct WindowTypeName {
	API_WindowTypeID type;
	const char*      name;
};

// These texts are what callers send and receive, so changing one changes the interface. They don't
// follow one pattern: "Interactive Schedule" has a space and "Details" is plural.
constexpr WindowTypeName WindowTypeNames[] = {
	{ APIWind_FloorPlanID,           "FloorPlan" },
	{ APIWind_SectionID,             "Section" },
	{ APIWind_DetailID,              "Details" },
	{ APIWind_3DModelID,             "3DModel" },
	{ APIWind_LayoutID,              "Layout" },
	{ APIWind_DrawingID,             "Drawing" },
	{ APIWind_MyTextID,              "CustomText" },
	{ APIWind_MyDrawID,              "CustomDraw" },
	{ APIWind_MasterLayoutID,        "MasterLayout" },
	{ APIWind_ElevationID,           "Elevation" },
	{ APIWind_InteriorElevationID,   "InteriorElevation" },
	{ APIWind_WorksheetID,           "Worksheet" },
	{ APIWind_ReportID,              "Report" },
	{ APIWind_DocumentFrom3DID,      "3DDocument" },
	{ APIWind_ExternalViewID,        "External3D" },
	{ APIWind_Movie3DID,             "Movie3D" },
	{ APIWind_MovieRenderingID,      "MovieRendering" },
	{ APIWind_RenderingID,           "Rendering" },
	{ APIWind_ModelCompareID,        "ModelCompare" },
	{ APIWind_InteractiveScheduleID, "Interactive Schedule" },
};

}

// Scans the rows in order and returns the first match.
GS::UniString ConvertWindowTypeToString (API_WindowTypeID type)
{
	for (const WindowTypeName& row : WindowTypeNames) {
		if (row.type == type)
			return row.name;
	}
	return "Unknown";
}

// The same scan by name. The fallback "Unknown" has no row, so it can't be turned back into the
// type it came from.
API_WindowTypeID ConvertStringToWindowType (const GS::UniString& name)
{
	for (const WindowTypeName& row : WindowTypeNames) {
		if (name == row.name)
			return row.type;
	}
	return APIWind_NoneID;
}

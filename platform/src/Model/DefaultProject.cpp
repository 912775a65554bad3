// The fresh small project that every test and a new host session start from.
#include "Model/ProjectState.hpp"

namespace acstub {

using namespace model;

namespace {

// One row of the table that ResetProject passes to AddAttribute from top to bottom.
struct NamedAttribute {
	API_AttrTypeID type;
	const char*    name;
};

// Index order within each type; records with more than a name are filled below.
constexpr NamedAttribute DefaultAttributes[] = {
	{ API_LayerID, "Archicad Layer" },
	{ API_LayerID, "Structural - Bearing" },
	{ API_LayerID, "Interior - Furniture" },
	{ API_LayerID, "2D Drafting - General" },
	{ API_LinetypeID, "Solid Line" },
	{ API_LinetypeID, "Dashed Line" },
	{ API_FilltypeID, "Empty Fill" },
	{ API_FilltypeID, "Background" },
	{ API_FilltypeID, "Solid Fill" },
	{ API_FilltypeID, "Brick" },
	{ API_FilltypeID, "Concrete" },
	{ API_MaterialID, "Paint - White" },
	{ API_MaterialID, "Concrete - Exposed" },
	{ API_MaterialID, "Brick - Red" },
	{ API_MaterialID, "Wood - Oak" },
	{ API_MaterialID, "Glass - Clear" },
	{ API_BuildingMaterialID, "Concrete - Structural" },
	{ API_BuildingMaterialID, "Brick - Load Bearing" },
	{ API_BuildingMaterialID, "Timber - Structural" },
	{ API_BuildingMaterialID, "Insulation - Mineral Wool" },
	{ API_CompWallID, "Brick Cavity Wall 300" },
	{ API_ProfileID, "Steel I-Beam 200" },
	{ API_ZoneCatID, "Living Area" },
	{ API_ZoneCatID, "Service Area" },
	{ API_PenTableID, "Model View Pens" },
	{ API_LayerCombID, "All Visible" },
};

constexpr const char* DefaultFonts[] = { "Arial", "Helvetica", "Times New Roman", "Courier New" };

// Fills the type's own fields by looking at the name. The header stays zero because AddAttribute
// writes its own, taking over nothing but the flags.
API_Attribute Record (API_AttrTypeID type, const char* name)
{
	API_Attribute record {};
	// A std::string makes the == tests below compare characters; on the bare pointers they would
	// compare addresses.
	const std::string text = name;
	if (type == API_FilltypeID)
		record.filltype.subType = text == "Empty Fill" ? APIFill_Empty : text == "Solid Fill" || text == "Background" ? APIFill_Solid : APIFill_Vector;
	if (type == API_LinetypeID)
		record.linetype.type = text == "Solid Line" ? APILine_SolidLine : APILine_DashedLine;
	if (type == API_MaterialID)
		record.material.surfaceRGB = text.starts_with ("Brick") ? API_RGBColor { 0.7, 0.3, 0.2 } : API_RGBColor { 0.9, 0.9, 0.9 };
	if (type == API_BuildingMaterialID) {
		// These numbers are positions among the fills of DefaultAttributes: "Solid Fill" is 3,
		// "Brick" 4 and "Concrete" 5. The cutMaterial values count the materials likewise, with
		// "Concrete - Exposed" 2 and "Brick - Red" 3. Inserting a row earlier in either group
		// shifts them.
		record.buildingMaterial.cutFill = text.starts_with ("Brick") ? 4 : text.starts_with ("Concrete") ? 5 : 3;
		record.buildingMaterial.cutFillPen = 1;
		record.buildingMaterial.cutMaterial = text.starts_with ("Brick") ? 3 : 2;
		record.buildingMaterial.connPriority = text.starts_with ("Insulation") ? 100 : 800;
	}
	if (type == API_CompWallID) {
		record.compWall.nComps = 3;
		record.compWall.totalThick = 0.3;
	}
	if (type == API_ProfileID) {
		record.profile.beamType = record.profile.coluType = true;
		record.profile.width = 0.1;
		record.profile.height = 0.2;
	}
	// Matches the pens 1 to 255 that ResetProject sets.
	if (type == API_PenTableID)
		record.penTable.nPens = 255;
	return record;
}

// A grey ramp with a few colours, so that pens differ without looking random.
API_RGBColor PenColor (short index)
{
	// Pens 1, 9 and 17 are black and pens 2, 10 and 18 red. Remainders 0, 5, 6 and 7 take the grey
	// ramp, so pen 8 is about 0.03 and pen 255 is white.
	switch (index % 8) {
		case 1:		return { 0.0, 0.0, 0.0 };
		case 2:		return { 1.0, 0.0, 0.0 };
		case 3:		return { 0.0, 0.6, 0.0 };
		case 4:		return { 0.0, 0.0, 1.0 };
		default:	return { index / 255.0, index / 255.0, index / 255.0 };
	}
}

}

namespace model {

void StartFreshProject (ProjectState& project)
{
	project = ProjectState ();
	project.name = "Untitled";
	API_DatabaseInfo floorPlan {};
	floorPlan.typeID = APIWind_FloorPlanID;
	API_DatabaseInfo model3D {};
	model3D.typeID = APIWind_3DModelID;
	model3D.index = 1;
	const std::u16string floorPlanName = u"Floor Plan";
	const std::u16string modelName = u"3D";
	// copy writes no terminating zero; the zero-initialised record supplies it.
	floorPlanName.copy (floorPlan.name, floorPlanName.size ());
	modelName.copy (model3D.name, modelName.size ());
	// The order matters: FloorPlanDatabase reads entry 0 and Model3DDatabase entry 1. Neither gets
	// a guid, so lookups find them by type.
	project.databases = { floorPlan, model3D };
}

}

void ClearProject ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The project comes first because ResetSession takes the active story from its stories.
	StartFreshProject (session.project);
	ResetSession (session);
}

void ResetProject ()
{
	Session& session = TheSession ();
	// Held through the whole rebuild, while ClearProject and the builder calls lock the same mutex
	// again on this thread, so the mutex has to allow recursive locking.
	Lock lock (session.mutex);
	// Seeded before AddNavigatorItem and AddAttribute draw their guids through NewGuid; seeding
	// later would leave those guids out of the seeded sequence.
	GS::Guid::SeedGenerator (1);
	ClearProject ();
	SetStory (0, 0.0, "Ground Floor");
	SetStory (1, 3.0, "First Floor");
	AddNavigatorItem (MakeNavigatorItem (API_ProjectMap, API_ProjectNavItem, "Untitled"));
	for (short index : { 0, 1 }) {
		API_NavigatorItem story = MakeNavigatorItem (API_ProjectMap, API_StoryNavItem, index == 0 ? "Ground Floor" : "First Floor");
		story.floorNum = index;
		AddNavigatorItem (story);
	}
	for (const NamedAttribute& attribute : DefaultAttributes) {
		const API_Attribute record = Record (attribute.type, attribute.name);
		AddAttribute (attribute.type, attribute.name, &record);
	}
	// Every tenth pen, from 10 to 250, gets width 0.5 and the others 0.18.
	for (short index = 1; index <= 255; ++index)
		SetPen (index, PenColor (index), index % 10 == 0 ? 0.5 : 0.18);
	for (const char* font : DefaultFonts)
		AddFont (font);
	// Repeated because the reset inside ClearProject ran before the two stories were added.
	ResetSession (session);
}

void ResetProjectStandIn ()
{
	ResetProject ();
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// ResetSession leaves the registered handlers in place, so they are dropped here.
	session.newElementCatchers.clear ();
	session.observer = nullptr;
}

}

// A skylight in the sample roof with its part, and a garden room slab west of the house whose composite has a
// finish skin on top of its insulation and concrete core.
#include "SampleParts.hpp"

#include "ACAPI/APILibraryParts.hpp"
#include "StandIn/Project.hpp"

#include <stdexcept>

using namespace acstub;

namespace {

// Building materials of the fresh project, by index.
constexpr API_AttributeIndex ConcreteMaterial = 1;
constexpr API_AttributeIndex TimberMaterial = 3;
constexpr API_AttributeIndex InsulationMaterial = 4;

API_Guid SampleSinglePlaneRoof ()
{
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		if (GetStoredElement (guid, element) && element.header.type.typeID == API_RoofID && element.roof.roofClass == API_PlaneRoofID)
			return guid;
	}
	return APINULLGuid;
}

}

void AddSampleSkylight ()
{
	const API_Guid roof = SampleSinglePlaneRoof ();
	API_Element roofElement {};
	GetStoredElement (roof, roofElement);
	API_Element element = MakeElement (API_SkylightID, roofElement.header.floorInd);
	element.header.layer = roofElement.header.layer;
	API_SkylightType& skylight = element.skylight;
	skylight.owner = roof;
	// From the south-west corner of the roof's box: 2.5 m east, 3 m north.
	skylight.objLoc = 2.5;
	skylight.lower = 3.0;
	skylight.openingBase.width = 0.8;
	skylight.openingBase.height = 1.2;
	skylight.openingBase.pen = 1;
	AddElement (element);
}

void AddSampleSkylightPart ()
{
	const Int32 part = AddLibraryPart (APILib_SkylightID, "Skylight 30", 1.0, 1.0,
									   { MakeAddPar ("gs_frame_thk", APIParT_Length, 0.06), MakeAddPar ("gs_curb_height", APIParT_Length, 0.15) },
									   "{2E7A9C41-5B3D-4F86-A1C2-D3E4F5A6B7C8}-{3F8BAD52-6C4E-4097-B2D3-E4F5A6B7C8D9}",
									   "{00000000-0000-0000-0000-000000000000}-{00000000-0000-0000-0000-000000000000}");
	if (!SetLibraryPartFile (part, SampleLibraryIndexNamed ("Orvak Built-in Library"), "Skylight 30.gsm"))
		throw std::runtime_error ("the sample's skylight part could not be made");
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		ElementMemoData memo;
		if (GetStoredElement (guid, element, &memo) && element.header.type.typeID == API_SkylightID) {
			element.skylight.openingBase.libInd = part;
			SetStoredElement (element, memo);
		}
	}
}

void AddSampleFinishedSlab ()
{
	API_Attribute record {};
	record.compWall.nComps = 3;
	record.compWall.totalThick = 0.28;
	const API_AttributeIndex composite = AddAttribute (API_CompWallID, "Floor Slab 280 Finished", &record);
	// From the top down: a timber floor finish, the insulation, the concrete core.
	SetCompositeSkins (composite, { { 0.02, TimberMaterial, false, true }, { 0.06, InsulationMaterial, false }, { 0.20, ConcreteMaterial, true } });

	const API_Guid slab = AddSlab ({ { { -8, 0 }, { -4, 0 }, { -4, 4 }, { -8, 4 } } }, 0.28, 0.0, 0);
	API_Element element {};
	ElementMemoData memo;
	GetStoredElement (slab, element, &memo);
	element.slab.modelElemStructureType = API_CompositeStructure;
	element.slab.composite = composite;
	SetStoredElement (element, memo);
}

// Two Opening elements: one in the ground floor slab with the cut symbol "Opening Symbol 30", one
// in the south wall of the ground floor.
#include "SampleParts.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIUndo.hpp"
#include "ACAPI/Opening.hpp"
#include "StandIn/Project.hpp"

#include <cstdio>

using namespace acstub;

namespace {

// The first element of the type: the sample's first slab and wall are the ground floor's.
API_Guid SampleFirstOf (API_ElemTypeID type)
{
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		if (GetStoredElement (guid, element) && element.header.type.typeID == type)
			return guid;
	}
	return APINULLGuid;
}

}

void AddSampleOpeningElements ()
{
	const char* symbolUnID = "{3F6B2A1C-7D4E-4C8B-9A15-6E2D0B7C5A31}-{8C1E5F2A-4B3D-4E6F-A7B8-9C0D1E2F3A4B}";
	AddLibraryPart (APILib_ObjectID, "Opening Symbol 30", 0.6, 0.8,
					{ MakeAddPar ("symbolPen", APIParT_PenCol, 2), MakeAddPar ("showCross", APIParT_Boolean, 1),
					  MakeAddPar ("crossOverhang", APIParT_Length, 0.05) },
					symbolUnID);
	const API_Guid slab = SampleFirstOf (API_SlabID);
	const API_Guid wall = SampleFirstOf (API_WallID);
	using namespace ACAPI::Element;
	OpeningDefault settings = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
	ACAPI_CallUndoableCommand ("Place Opening", [&] {
		const ACAPI::UniqueID inSlab = settings.Place (ACAPI::UniqueID (slab, ACAPI_GetToken ()), { 2.5, 2.0, 0.0 }).Unwrap ();
		settings.Place (ACAPI::UniqueID (wall, ACAPI_GetToken ()), { 3.0, -1.0, 1.0 }).Unwrap ();
		const Opening opening = Opening::Get (inSlab).Unwrap ();
		Opening::Modifier modifier (opening);
		modifier.GetFloorPlanParameters ().SetCutSymbol (APIGuidFromString ("3F6B2A1C-7D4E-4C8B-9A15-6E2D0B7C5A31")).Unwrap ();
		modifier.FinalizeModification ();
		return NoError;
	});
}

// The sample's property objects of the old listing, as a project migrated from an older Archicad
// carries them.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

namespace {

// Fixed unique ids: the parts take no guids from the stream. The second one's main guid is no guid,
// as some migrated parts have it.
constexpr const char* WallListingUnID = "{5A3C9E10-7B42-4F1D-8C6E-2D9B0A4F7E31}-{5A3C9E10-7B42-4F1D-8C6E-2D9B0A4F7E32}";
constexpr const char* FinishListingUnID = "{FINISH-LISTING-30}-{5A3C9E10-7B42-4F1D-8C6E-2D9B0A4F7E42}";

API_Guid FirstSlab ()
{
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		if (GetStoredElement (guid, element) && element.header.type.typeID == API_SlabID)
			return guid;
	}
	return APINULLGuid;
}

}

void AddSamplePropertyObjects ()
{
	const Int32 wallListing = AddPropertyObjectPart ("Wall Listing 30", { API_WallID },
													 { { 0, 1, 3, 0 }, { 0, 1, 4, 1 } }, WallListingUnID, WallListingUnID);
	AddPropertyObjectPart ("Finish Listing 30", { API_WallID, API_SlabID }, { { 0, 0, 1, 2 } }, FinishListingUnID, FinishListingUnID);
	const std::vector<API_Guid> exterior = SampleExteriorWalls ();
	for (size_t i = 0; i < exterior.size () && i < 3; ++i)
		SetPropertyObjectLinks (exterior[i], true, 0);
	SetPropertyObjectLinks (FirstSlab (), true, 0);
	SetDefaultPropertyObjectLinks (API_WallID, true, wallListing);
}

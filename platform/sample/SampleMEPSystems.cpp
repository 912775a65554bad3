// The sample's MEP system group "Ventilation" with the physical system of the supply air duct: it
// starts from the duct's ceiling diffuser and takes the "Supply Air" MEP system as its category.
#include "SampleParts.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIElements.hpp"
#include "ACAPI/MEPElementKinds.hpp"
#include "GSRoot/Guid.hpp"
#include "StandIn/MEPSystems.hpp"

#include <stdexcept>

namespace {

constexpr UInt64 SampleMEPSystemsGuidSeed = 0x4D45505359535447ull;

API_Guid FirstTerminal ()
{
	GS::Array<API_Guid> elements;
	if (ACAPI_Element_GetElemList (API_ElemType (API_ExternalElemID), &elements) == NoError)
		for (const API_Guid& guid : elements)
			if (ACAPI::MEP::IsTerminal (ACAPI::MEP::UniqueID (guid, ACAPI_GetToken ())))
				return guid;
	throw std::runtime_error ("the sample's supply diffuser is missing");
}

Int32 MEPSystemNamed (const char* name)
{
	API_Attr_Head head {};
	head.typeID = API_MEPSystemID;
	GS::UniString text (name);
	head.uniStringNamePtr = &text;
	if (ACAPI_Attribute_Search (&head) != NoError)
		throw std::runtime_error (std::string ("the sample's MEP system is missing: ") + name);
	return head.index.ToInt32_Deprecated ();
}

}

void AddSampleMEPSystems ()
{
	GS::Guid::SeedGenerator (SampleMEPSystemsGuidSeed);
	acstub::AddMEPSystemGroup ("Ventilation", { { "Supply Air", FirstTerminal (), MEPSystemNamed ("Supply Air") } });
}

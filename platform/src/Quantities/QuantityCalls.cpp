// The quantity calls of the C interface: one element, many elements in one call, and the exposed
// surfaces of elements under covering elements.
#include "Quantities/QuantityCalculation.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementStore.hpp"
#include "Model3D/BodyBuilders.hpp"
#include "StandIn/Calls.hpp"

#include <cstring>

using namespace acstub::model;

namespace {

std::string QuantityGuidsKey (const GS::Array<API_Guid>* guids)
{
	std::string key;
	if (guids != nullptr)
		for (const API_Guid& guid : *guids)
		{
			if (!key.empty ())
				key += ',';
			key += ElementKey (guid);
		}
	return key;
}

// Only the fields the mask selects keep their values: every byte of the result is masked by the
// mask's byte at the same place.
template <typename Record>
void QuantityMasked (Record& record, const Record& mask)
{
	unsigned char* bytes = reinterpret_cast<unsigned char*> (&record);
	const unsigned char* selected = reinterpret_cast<const unsigned char*> (&mask);
	for (size_t i = 0; i < sizeof (Record); ++i)
		bytes[i] &= selected[i];
}

// An MEP element: a model element held apart from element records, seen where model elements are.
bool IsSeenMEPElement (const Session& session, const API_Guid& guid)
{
	return MEPDisplayOf (session.project, guid).has_value () && IsModelView (CurrentDatabase (session).typeID);
}

// An element of the floor plan or current database that has quantities; Archicad's quantity
// record has none of MEP elements.
GSErrCode QuantityElement (const Session& session, const API_Guid& guid, const ElementData*& element)
{
	element = FindElement (session.project, guid);
	if (element == nullptr || !IsSeenFromCurrentDatabase (session, *element))
		return element == nullptr && IsSeenMEPElement (session, guid) ? APIERR_BADELEMENTTYPE : APIERR_BADID;
	return HasQuantities (element->element.header.type.typeID) ? NoError : APIERR_BADELEMENTTYPE;
}

void QuantityWrite (const ProjectState& project, const ElementData& element, const API_QuantityPar& params, const API_Quantities& target,
					const API_QuantitiesMask* mask)
{
	API_ElementQuantity quantity {};
	std::vector<API_CompositeQuantity> composites;
	CalculateQuantities (project, element, params, quantity, composites);
	if (mask != nullptr)
		QuantityMasked (quantity, mask->elements);
	if (target.elements != nullptr)
		*target.elements = quantity;
	if (target.composites != nullptr) {
		target.composites->Clear ();
		for (API_CompositeQuantity& composite : composites) {
			if (mask != nullptr)
				QuantityMasked (composite, mask->composites);
			target.composites->Push (composite);
		}
	}
}

}

GSErrCode ACAPI_Element_GetQuantities (API_Guid elemGuid, const API_QuantityPar* params, API_Quantities* quantities, const API_QuantitiesMask* mask)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetQuantities", ElementKey (elemGuid)))
		return err;
	if (params == nullptr || quantities == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = nullptr;
	if (const GSErrCode err = QuantityElement (session, elemGuid, element); err != NoError)
		return err;
	if (!QuantitiesCanBeCalculated (session.project, *element))
		return APIERR_GENERAL;
	QuantityWrite (session.project, *element, *params, *quantities, mask);
	return NoError;
}

GSErrCode ACAPI_Element_GetMoreQuantities (const GS::Array<API_Guid>* elemGuids, const API_QuantityPar* params, GS::Array<API_Quantities>* quantities,
										   const API_QuantitiesMask* mask)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetMoreQuantities", [&] { return QuantityGuidsKey (elemGuids); }))
		return err;
	if (elemGuids == nullptr || params == nullptr || quantities == nullptr || quantities->GetSize () != elemGuids->GetSize ())
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Every element is checked before anything is written.
	std::vector<const ElementData*> elements;
	for (const API_Guid& guid : *elemGuids) {
		const ElementData* element = nullptr;
		if (const GSErrCode err = QuantityElement (session, guid, element); err != NoError)
			return err;
		elements.push_back (element);
	}
	// An element without quantities gets none: its record is not written and its place says so.
	for (size_t i = 0; i < elements.size (); ++i) {
		API_Quantities& target = (*quantities)[static_cast<UIndex> (i)];
		if (QuantitiesCanBeCalculated (session.project, *elements[i]))
			QuantityWrite (session.project, *elements[i], *params, target, mask);
		else
			target.elements = nullptr;
	}
	return NoError;
}

GSErrCode ACAPI_Element_GetSurfaceQuantities (const GS::Array<API_Guid>* elemGuids, const GS::Array<API_Guid>* coverElemGuids,
											  GS::Array<API_ElemPartSurfaceQuantity>* quantities)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetSurfaceQuantities", [&] {
			return QuantityGuidsKey (elemGuids) + " covers=" + std::to_string (coverElemGuids != nullptr ? coverElemGuids->GetSize () : 0);
		}))
		return err;
	if (elemGuids == nullptr || quantities == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<API_Guid> covers;
	if (coverElemGuids != nullptr)
		for (const API_Guid& guid : *coverElemGuids)
			if (const ElementData* cover = FindElement (session.project, guid);
				cover != nullptr ? IsSeenFromCurrentDatabase (session, *cover) : IsSeenMEPElement (session, guid))
				covers.push_back (guid);
	quantities->Clear ();
	for (const API_Guid& guid : *elemGuids) {
		const ElementData* element = FindElement (session.project, guid);
		if (element != nullptr ? !IsSeenFromCurrentDatabase (session, *element) : !IsSeenMEPElement (session, guid))
			return APIERR_BADID;
		for (const API_ElemPartSurfaceQuantity& surface : ExposedSurfacesOf (session.project, guid, covers))
			quantities->Push (surface);
	}
	return NoError;
}

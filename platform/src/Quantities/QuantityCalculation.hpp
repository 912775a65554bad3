// Archicad's quantity calculation in the stand-in: per-type quantities and skins from the element's
// geometry (its generated bodies, its openings, holes and segments), and the exposed surfaces of
// elements under covering elements. Internal to acplatform.
#pragma once

#include "ACAPI/APIQuantities.hpp"
#include "Core/ProjectState.hpp"

#include <vector>

namespace acstub::model {

bool HasQuantities (API_ElemTypeID type);

// Shells are measured on their bodies only: one the model gives no body has no quantities, as it
// has no 3D box. Every other type has them from its record.
bool QuantitiesCanBeCalculated (const ProjectState& project, const ElementData& element);

// The element's quantities of its type and one record per skin, in skin order.
void CalculateQuantities (const ProjectState& project, const ElementData& element, const API_QuantityPar& params,
						  API_ElementQuantity& quantity, std::vector<API_CompositeQuantity>& composites);

// Each surface and building material pair of the element once, in the order its faces give them,
// with the area that the covering elements' bodies touch taken off.
// An MEP element (held apart from records) is measured on its bodies, a part of a route on its piece.
std::vector<API_ElemPartSurfaceQuantity> ExposedSurfacesOf (const ProjectState& project, const API_Guid& element,
															const std::vector<API_Guid>& covers);

}

// Measures of a profile's cross-section: where an anchor of its dimension control tools stands,
// and the present length of a modifier's parameter setup.
#pragma once

#include "GSRoot/Optional.hpp"
#include "Geometry/Point2.hpp"
#include "VectorImage/ProfileAnchors.hpp"

class HatchObject;
class ProfileVectorImage;
namespace GS {
template <typename K, typename V> class HashTable;
}

// An edge-bound anchor stands at its edge's midpoint, or, given a reference point, at the foot of
// the perpendicular from it onto the edge's line; nothing when the anchor or its hatch vertex or
// edge is not in the image.
GS::Optional<Geometry::Point2<double>> GetProfileAnchorPosition (const ProfileVectorImage& image, const PVI::AnchorID& anchorId,
																 const GS::HashTable<GS::Guid, HatchObject>& hatches,
																 const GS::Optional<Geometry::Point2<double>>& reference);

// The length of the edge-offset parameter's dimension control tool; nothing for another kind of
// parameter or a dimension whose anchors cannot be placed.
GS::Optional<double> GetModifierLength (const ProfileVectorImage& image, const PVI::ProfileParameterSetupID& setup);

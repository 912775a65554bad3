// The sample project's Dimension favorite "Dimension 1:50".
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

// Copies the Dimension tool's default element and memo into a favorite, then overrides the floor,
// layer, pen, marker and witness line settings before storing it. Settings not assigned here keep
// the tool default's values.
void AddSampleDimensionFavorite ()
{
	FavoriteSpec favorite;
	favorite.name = "Dimension 1:50";
	favorite.element = GetToolDefault (API_ElemType (API_DimensionID), &favorite.memo);
	favorite.element.header.floorInd = 0;
	favorite.element.header.layer = 4;	// "2D Drafting - General"
	API_DimensionType& dimension = favorite.element.dimension;
	dimension.linPen = 3;
	dimension.markerType = 2;
	dimension.markerSize = 1.5;
	dimension.defWitnessForm = 2;
	dimension.defWitnessVal = 0.5;
	AddFavorite (favorite);
}

// Archicad's quantity calculation: the per-type quantities of elements, the volume and projected
// area of each skin, and the exposed area of each surface of an element that covering elements
// leave visible. Lengths in meters, areas in square meters, volumes in cubic meters.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"

// "Conditional" values leave out the openings smaller than the minimum opening size.
struct API_WallQuantity {
	double volume;
	double volumeConditional;
	double grossVolume;
	double referenceSideSurface;
	double oppositeSideSurface;
	double edgeSurface;
	double referenceSideSurfaceConditional;
	double oppositeSideSurfaceConditional;
	double grossReferenceSideSurface;
	double grossOppositeSideSurface;
	double length;
	double referenceSideLength;
	double oppositeSideLength;
	double centerLength;
	double referenceLineLength;
	double minHeight;
	double maxHeight;
	double area;
	double perimeter;
	double windowsSurface;
	double doorsSurface;
	double emptyOpeningsSurface;
	double emptyOpeningsVolume;
};

struct API_ColumnQuantity {
	double coreVolume;
	double veneerVolume;
	double coreGrossVolume;
	double veneerGrossVolume;
	double coreSurface;
	double veneerSurface;
	double coreGrossSurface;
	double veneerGrossSurface;
	double area;
	double perimeter;
	double minHeight;
	double maxHeight;
	double crossSectionAreaCutBegin;
	double crossSectionAreaCutEnd;
};

struct API_BeamQuantity {
	double volume;
	double volumeConditional;
	double holesVolume;
	double area;
	double leftLength;
	double rightLength;
	double topSurface;
	double bottomSurface;
	double leftSurface;
	double rightSurface;
	double endSurface;
	double holesSurface;
	double holesEdgeSurface;
	Int32  holesNumber;
	double crossSectionAreaCutBegin;
	double crossSectionAreaCutEnd;
};

struct API_SlabQuantity {
	double volume;
	double volumeConditional;
	double grossVolume;
	double topSurface;
	double bottomSurface;
	double edgeSurface;
	double topSurfaceConditional;
	double bottomSurfaceConditional;
	double grossTopSurface;
	double grossBottomSurface;
	double grossEdgeSurface;
	double perimeter;
	double holesSurface;
	double holesPerimeter;
};

struct API_RoofQuantity {
	double volume;
	double volumeConditional;
	double grossVolume;
	double topSurface;
	double bottomSurface;
	double edgeSurface;
	double topSurfaceConditional;
	double bottomSurfaceConditional;
	double grossTopSurface;
	double grossBottomSurface;
	double grossEdgeSurface;
	double contourArea;
	double perimeter;
	double holesSurface;
	double holesPerimeter;
	double openingsSurface;
	double ridgesLength;
	double valleysLength;
	double hipsLength;
	double gablesLength;
	double eavesLength;
	double peaksLength;
};

struct API_ZoneAllQuantity {
	double area;
	double netArea;
	double calculatedArea;
	double perimeter;
	double netPerimeter;
	double volume;
	double height;
	double wallsPerimeter;
	double wallsSurface;
	double doorsSurface;
	double windowsSurface;
};

struct API_ShellQuantity {
	double volume;
	double volumeConditional;
	double grossVolume;
	double referenceSurface;
	double oppositeSurface;
	double edgeSurface;
	double referenceSurfaceConditional;
	double oppositeSurfaceConditional;
	double grossReferenceSurface;
	double grossOppositeSurface;
	double grossEdgeSurface;
	double perimeter;
	double holesSurface;
	double holesPerimeter;
	double floorPlanArea;
};

struct API_MorphQuantity {
	double volume;
	double surface;
	double floorPlanArea;
	double floorPlanPerimeter;
	double height;
};

struct API_BeamSegmentQuantity {
	double volume;
	double holesVolume;
	double length;
	double leftLength;
	double rightLength;
	double topSurface;
	double bottomSurface;
	double leftSurface;
	double rightSurface;
	double endSurface;
	double holesSurface;
};

struct API_ColumnSegmentQuantity {
	double volume;
	double grossVolume;
	double coreVolume;
	double coreGrossVolume;
	double veneerVolume;
	double veneerGrossVolume;
	double coreSurface;
	double veneerSideSurface;
	double length;
	double area;
	double height;
	double minHeight;
	double maxHeight;
};

// The quantities of one element: the member of its type is filled, the others stay zero.
struct API_ElementQuantity {
	API_WallQuantity          wall;
	API_ColumnQuantity        column;
	API_BeamQuantity          beam;
	API_SlabQuantity          slab;
	API_RoofQuantity          roof;
	API_ZoneAllQuantity       zone;
	API_ShellQuantity         shell;
	API_MorphQuantity         morph;
	API_BeamSegmentQuantity   beamSegment;
	API_ColumnSegmentQuantity columnSegment;
};

constexpr UInt32 APISkin_Core = 0x0002;
constexpr UInt32 APISkin_Finish = 0x0020;

// One skin of an element (one per skin of a composite or complex profile, one for a basic
// element); subElementGuid names the segment of a column or beam the skin belongs to, else null.
struct API_CompositeQuantity {
	API_AttributeIndex buildMatIndices;
	double             volumes;
	double             projectedArea;
	UInt32             flags;
	API_Guid           subElementGuid;
};

struct API_QuantityPar {
	double minOpeningSize;		// square meters
};

// A field is calculated where its bytes in the mask are set; every byte set selects everything.
struct API_QuantitiesMask {
	API_ElementQuantity   elements;
	API_CompositeQuantity composites;
};

// Where the calculation writes: either pointer may be null to leave that part out.
struct API_Quantities {
	API_ElementQuantity*                 elements;
	GS::Array<API_CompositeQuantity>*    composites;
};

// One surface attribute and building material pair of an element, with the area of it that no
// covering element touches.
struct API_ElemPartSurfaceQuantity {
	API_AttributeIndex materialIndex;		// the surface
	API_AttributeIndex buildMatIdx;			// the building material
	double             exposedSurface;
};

// APIERR_BADID for an element that does not exist, APIERR_BADELEMENTTYPE for one of a type that has
// no quantities, APIERR_BADPARS for null records.
GSErrCode ACAPI_Element_GetQuantities (API_Guid elemGuid, const API_QuantityPar* params, API_Quantities* quantities,
									   const API_QuantitiesMask* mask);
// One quantities record per element, in the same order; every element must be valid.
GSErrCode ACAPI_Element_GetMoreQuantities (const GS::Array<API_Guid>* elemGuids, const API_QuantityPar* params,
										   GS::Array<API_Quantities>* quantities, const API_QuantitiesMask* mask);
// The surfaces of the elements, each pair once, less what the covering elements touch.
GSErrCode ACAPI_Element_GetSurfaceQuantities (const GS::Array<API_Guid>* elemGuids, const GS::Array<API_Guid>* coverElemGuids,
											  GS::Array<API_ElemPartSurfaceQuantity>* quantities);

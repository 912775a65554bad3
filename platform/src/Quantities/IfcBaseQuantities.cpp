// The IFC base quantities of an element (ObjectAPI/IfcPropertySets.hpp), read off the quantity
// calculation, so that an IFC export measures an element as the quantity commands do: a curved
// wall along its arc, net areas and volumes less the openings.
#include "ObjectAPI/IfcPropertySets.hpp"
#include "Quantities/QuantityCalculation.hpp"

namespace acstub::model {

namespace {

// The strings are literals, so a row owns nothing and copies freely.
struct IfcQuantity {
	const char* name;
	const char* measure;	// "IfcLengthMeasure", "IfcAreaMeasure", "IfcVolumeMeasure"
	double      value;
};

constexpr const char* Length = "IfcLengthMeasure";
constexpr const char* Area = "IfcAreaMeasure";
constexpr const char* Volume = "IfcVolumeMeasure";

// Reads only the member of q that matches the element's type, so q must come from
// CalculateQuantities for this same element.
std::vector<IfcQuantity> IfcQuantitiesOf (const ElementData& element, const API_ElementQuantity& q)
{
	const StoredRecord& e = element.element;
	switch (e.header.type.typeID) {
		// The length runs along the reference line, as an arc for a curved wall; the width comes
		// from the wall's record, so it is reported even when no body could be measured.
		case API_WallID:
			return { { "Length", Length, q.wall.length }, { "Width", Length, e.wall.thickness }, { "Height", Length, q.wall.maxHeight },
					 { "GrossFootprintArea", Area, q.wall.area }, { "GrossSideArea", Area, q.wall.grossReferenceSideSurface },
					 { "NetSideArea", Area, q.wall.referenceSideSurface }, { "GrossVolume", Volume, q.wall.grossVolume },
					 { "NetVolume", Volume, q.wall.volume } };
		// Height is plumb and the section is cut level, so a leaning column of one segment still
		// multiplies out: at a lean cosine of 0.5, 3 high with a section of 0.1, 3 x 0.2 equals
		// the 6 x 0.1 along its axis. QtyColumn leaves the veneer fields at zero.
		case API_ColumnID:
			return { { "Length", Length, q.column.maxHeight }, { "CrossSectionArea", Area, q.column.crossSectionAreaCutBegin },
					 { "OuterSurfaceArea", Area, q.column.coreSurface + q.column.veneerSurface },
					 { "GrossVolume", Volume, q.column.coreGrossVolume + q.column.veneerGrossVolume },
					 { "NetVolume", Volume, q.column.coreVolume + q.column.veneerVolume } };
		// QtyBeam has already taken the holes off the volume, so they are added back: 1.9 net and
		// 0.1 of holes give 2.0.
		case API_BeamID:
			return { { "Length", Length, q.beam.leftLength }, { "CrossSectionArea", Area, q.beam.crossSectionAreaCutBegin },
					 { "GrossVolume", Volume, q.beam.volume + q.beam.holesVolume }, { "NetVolume", Volume, q.beam.volume } };
		// The perimeter is the outline's alone, without the edges of holes.
		case API_SlabID:
			return { { "Depth", Length, e.slab.thickness }, { "Perimeter", Length, q.slab.perimeter },
					 { "GrossArea", Area, q.slab.grossTopSurface }, { "NetArea", Area, q.slab.topSurface },
					 { "GrossVolume", Volume, q.slab.grossVolume }, { "NetVolume", Volume, q.slab.volume } };
		// Gross and net areas lie in the roof's slope; the projected area is its plan contour less
		// holes.
		case API_RoofID:
			return { { "GrossArea", Area, q.roof.grossTopSurface }, { "NetArea", Area, q.roof.topSurface },
					 { "ProjectedArea", Area, q.roof.contourArea } };
		case API_ZoneID:
			return { { "Height", Length, q.zone.height }, { "GrossFloorArea", Area, q.zone.area }, { "NetFloorArea", Area, q.zone.netArea },
					 { "GrossPerimeter", Length, q.zone.perimeter }, { "NetPerimeter", Length, q.zone.netPerimeter },
					 { "NetVolume", Volume, q.zone.volume } };
		// Shells, morphs and segments pass HasQuantities but end here, so they add no properties.
		default:
			return {};
	}
}

}

void AddIfcBaseQuantities (const ProjectState& project, const ElementData& element, const GS::UniString& set,
						   GS::Array<IFCAPI::Property>& properties)
{
	if (!HasQuantities (element.element.header.type.typeID) || !QuantitiesCanBeCalculated (project, element))
		return;
	// Every opening counts, as the quantity commands count them by default.
	const API_QuantityPar params { 0.0 };
	API_ElementQuantity quantity {};
	// CalculateQuantities needs somewhere to put the skins; they are not exported.
	std::vector<API_CompositeQuantity> composites;
	CalculateQuantities (project, element, params, quantity, composites);
	for (const IfcQuantity& q : IfcQuantitiesOf (element, quantity))
		properties.Push (IFCAPI::Property (set, q.name, IFCAPI::PropertySingleValue (IFCAPI::Value (q.measure, q.value))));
}

}

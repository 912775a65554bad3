// The key table of the quantities of each element type: every key names one member of its type's
// quantity record, in the order the answers list them.
#include "Commands/Element/Geometry/ElementQuantityKeys.hpp"

#include <initializer_list>
#include <utility>

namespace {

// Each row pairs an answer name with a pointer to a member, so one loop can serve every record
// type. Only members of type double fit; a member of another type has to be added by hand, as
// AddBeamQuantities does.
template <typename Record>
using QuantityKeys = std::initializer_list<std::pair<const char*, double Record::*>>;

// Reads the members from one record and appends them after the fields already in quantities. The
// reserve therefore counts both: the second call for a beam finds 13 measures and holesNumber, and
// asks for 14 + 2 = 16 fields.
template <typename Record>
void AddQuantityKeys (const Record& record, QuantityKeys<Record> keys, GS::ObjectState& quantities)
{
	// An answer has some twenty of these an element: no name index, no look-up text for each.
	ReserveFields (quantities, USize (quantities.GetFieldCount () + keys.size ()));
	// For a wall, the row "volume" reads record.volume through its pointer and writes it under
	// that name. The loop does not look for repeated names, so a key must stand only once among
	// the tables written into one object.
	for (const auto& [name, field] : keys)
		AddAnswerField (quantities, name, GS::ObjectState::Value (record.*field));
}

// The row order is the order of the answer, and the names are what callers read, so moving or
// renaming a row changes the answer. The compiler checks that the member belongs to the wall
// record, but not that the text matches it; keep the two spelled alike.
const QuantityKeys<API_WallQuantity> WallQuantityKeys {
	{ "volume", &API_WallQuantity::volume },
	{ "volumeConditional", &API_WallQuantity::volumeConditional },
	{ "grossVolume", &API_WallQuantity::grossVolume },
	{ "referenceSideSurface", &API_WallQuantity::referenceSideSurface },
	{ "oppositeSideSurface", &API_WallQuantity::oppositeSideSurface },
	{ "edgeSurface", &API_WallQuantity::edgeSurface },
	{ "referenceSideSurfaceConditional", &API_WallQuantity::referenceSideSurfaceConditional },
	{ "oppositeSideSurfaceConditional", &API_WallQuantity::oppositeSideSurfaceConditional },
	{ "grossReferenceSideSurface", &API_WallQuantity::grossReferenceSideSurface },
	{ "grossOppositeSideSurface", &API_WallQuantity::grossOppositeSideSurface },
	{ "length", &API_WallQuantity::length },
	{ "referenceSideLength", &API_WallQuantity::referenceSideLength },
	{ "oppositeSideLength", &API_WallQuantity::oppositeSideLength },
	{ "centerLength", &API_WallQuantity::centerLength },
	{ "referenceLineLength", &API_WallQuantity::referenceLineLength },
	{ "minHeight", &API_WallQuantity::minHeight },
	{ "maxHeight", &API_WallQuantity::maxHeight },
	{ "area", &API_WallQuantity::area },
	{ "perimeter", &API_WallQuantity::perimeter },
	{ "windowsSurface", &API_WallQuantity::windowsSurface },
	{ "doorsSurface", &API_WallQuantity::doorsSurface },
	{ "emptyOpeningsSurface", &API_WallQuantity::emptyOpeningsSurface },
	{ "emptyOpeningsVolume", &API_WallQuantity::emptyOpeningsVolume },
};

// Core and veneer are answered apart and there is no combined volume here, unlike the column
// segment table, which has a "volume" row as well.
const QuantityKeys<API_ColumnQuantity> ColumnQuantityKeys {
	{ "coreVolume", &API_ColumnQuantity::coreVolume },
	{ "veneerVolume", &API_ColumnQuantity::veneerVolume },
	{ "coreGrossVolume", &API_ColumnQuantity::coreGrossVolume },
	{ "veneerGrossVolume", &API_ColumnQuantity::veneerGrossVolume },
	{ "coreSurface", &API_ColumnQuantity::coreSurface },
	{ "veneerSurface", &API_ColumnQuantity::veneerSurface },
	{ "coreGrossSurface", &API_ColumnQuantity::coreGrossSurface },
	{ "veneerGrossSurface", &API_ColumnQuantity::veneerGrossSurface },
	{ "area", &API_ColumnQuantity::area },
	{ "perimeter", &API_ColumnQuantity::perimeter },
	{ "minHeight", &API_ColumnQuantity::minHeight },
	{ "maxHeight", &API_ColumnQuantity::maxHeight },
	{ "crossSectionAreaCutBegin", &API_ColumnQuantity::crossSectionAreaCutBegin },
	{ "crossSectionAreaCutEnd", &API_ColumnQuantity::crossSectionAreaCutEnd },
};

// Beams need a function instead of a table because one of their quantities is not a double. The
// list is split in two around it, which keeps holesNumber between the hole surfaces and the cross
// sections in the answer.
void AddBeamQuantities (const API_BeamQuantity& q, GS::ObjectState& quantities)
{
	// The holes are counted, every other quantity is a measure.
	AddQuantityKeys<API_BeamQuantity> (q, {
		{ "volume", &API_BeamQuantity::volume },
		{ "volumeConditional", &API_BeamQuantity::volumeConditional },
		{ "holesVolume", &API_BeamQuantity::holesVolume },
		{ "area", &API_BeamQuantity::area },
		{ "leftLength", &API_BeamQuantity::leftLength },
		{ "rightLength", &API_BeamQuantity::rightLength },
		{ "topSurface", &API_BeamQuantity::topSurface },
		{ "bottomSurface", &API_BeamQuantity::bottomSurface },
		{ "leftSurface", &API_BeamQuantity::leftSurface },
		{ "rightSurface", &API_BeamQuantity::rightSurface },
		{ "endSurface", &API_BeamQuantity::endSurface },
		{ "holesSurface", &API_BeamQuantity::holesSurface },
		{ "holesEdgeSurface", &API_BeamQuantity::holesEdgeSurface },
	}, quantities);
	// Added directly, so that it keeps its own number type; a pointer to it would not fit the
	// rows.
	quantities.Add ("holesNumber", q.holesNumber);
	AddQuantityKeys<API_BeamQuantity> (q, {
		{ "crossSectionAreaCutBegin", &API_BeamQuantity::crossSectionAreaCutBegin },
		{ "crossSectionAreaCutEnd", &API_BeamQuantity::crossSectionAreaCutEnd },
	}, quantities);
}

// The first eleven rows have the same names and order as those of the roof table. The tables still
// cannot be shared, since a pointer to a slab member cannot read a roof record.
const QuantityKeys<API_SlabQuantity> SlabQuantityKeys {
	{ "volume", &API_SlabQuantity::volume },
	{ "volumeConditional", &API_SlabQuantity::volumeConditional },
	{ "grossVolume", &API_SlabQuantity::grossVolume },
	{ "topSurface", &API_SlabQuantity::topSurface },
	{ "bottomSurface", &API_SlabQuantity::bottomSurface },
	{ "edgeSurface", &API_SlabQuantity::edgeSurface },
	{ "topSurfaceConditional", &API_SlabQuantity::topSurfaceConditional },
	{ "bottomSurfaceConditional", &API_SlabQuantity::bottomSurfaceConditional },
	{ "grossTopSurface", &API_SlabQuantity::grossTopSurface },
	{ "grossBottomSurface", &API_SlabQuantity::grossBottomSurface },
	{ "grossEdgeSurface", &API_SlabQuantity::grossEdgeSurface },
	{ "perimeter", &API_SlabQuantity::perimeter },
	{ "holesSurface", &API_SlabQuantity::holesSurface },
	{ "holesPerimeter", &API_SlabQuantity::holesPerimeter },
};

// Continues after the eleven rows it has in common with slabs with the contour area, the openings
// and the lengths of six kinds of roof edges, from ridges to peaks.
const QuantityKeys<API_RoofQuantity> RoofQuantityKeys {
	{ "volume", &API_RoofQuantity::volume },
	{ "volumeConditional", &API_RoofQuantity::volumeConditional },
	{ "grossVolume", &API_RoofQuantity::grossVolume },
	{ "topSurface", &API_RoofQuantity::topSurface },
	{ "bottomSurface", &API_RoofQuantity::bottomSurface },
	{ "edgeSurface", &API_RoofQuantity::edgeSurface },
	{ "topSurfaceConditional", &API_RoofQuantity::topSurfaceConditional },
	{ "bottomSurfaceConditional", &API_RoofQuantity::bottomSurfaceConditional },
	{ "grossTopSurface", &API_RoofQuantity::grossTopSurface },
	{ "grossBottomSurface", &API_RoofQuantity::grossBottomSurface },
	{ "grossEdgeSurface", &API_RoofQuantity::grossEdgeSurface },
	{ "contourArea", &API_RoofQuantity::contourArea },
	{ "perimeter", &API_RoofQuantity::perimeter },
	{ "holesSurface", &API_RoofQuantity::holesSurface },
	{ "holesPerimeter", &API_RoofQuantity::holesPerimeter },
	{ "openingsSurface", &API_RoofQuantity::openingsSurface },
	{ "ridgesLength", &API_RoofQuantity::ridgesLength },
	{ "valleysLength", &API_RoofQuantity::valleysLength },
	{ "hipsLength", &API_RoofQuantity::hipsLength },
	{ "gablesLength", &API_RoofQuantity::gablesLength },
	{ "eavesLength", &API_RoofQuantity::eavesLength },
	{ "peaksLength", &API_RoofQuantity::peaksLength },
};

// Zones have quantities of their own but are not among the default covering elements, so this
// table and CoverElemTypes need not list the same types.
const QuantityKeys<API_ZoneAllQuantity> ZoneQuantityKeys {
	{ "area", &API_ZoneAllQuantity::area },
	{ "netArea", &API_ZoneAllQuantity::netArea },
	{ "calculatedArea", &API_ZoneAllQuantity::calculatedArea },
	{ "perimeter", &API_ZoneAllQuantity::perimeter },
	{ "netPerimeter", &API_ZoneAllQuantity::netPerimeter },
	{ "volume", &API_ZoneAllQuantity::volume },
	{ "height", &API_ZoneAllQuantity::height },
	{ "wallsPerimeter", &API_ZoneAllQuantity::wallsPerimeter },
	{ "wallsSurface", &API_ZoneAllQuantity::wallsSurface },
	{ "doorsSurface", &API_ZoneAllQuantity::doorsSurface },
	{ "windowsSurface", &API_ZoneAllQuantity::windowsSurface },
};

// Sides are named reference and opposite, as for walls, and not top and bottom as for slabs and
// roofs.
const QuantityKeys<API_ShellQuantity> ShellQuantityKeys {
	{ "volume", &API_ShellQuantity::volume },
	{ "volumeConditional", &API_ShellQuantity::volumeConditional },
	{ "grossVolume", &API_ShellQuantity::grossVolume },
	{ "referenceSurface", &API_ShellQuantity::referenceSurface },
	{ "oppositeSurface", &API_ShellQuantity::oppositeSurface },
	{ "edgeSurface", &API_ShellQuantity::edgeSurface },
	{ "referenceSurfaceConditional", &API_ShellQuantity::referenceSurfaceConditional },
	{ "oppositeSurfaceConditional", &API_ShellQuantity::oppositeSurfaceConditional },
	{ "grossReferenceSurface", &API_ShellQuantity::grossReferenceSurface },
	{ "grossOppositeSurface", &API_ShellQuantity::grossOppositeSurface },
	{ "grossEdgeSurface", &API_ShellQuantity::grossEdgeSurface },
	{ "perimeter", &API_ShellQuantity::perimeter },
	{ "holesSurface", &API_ShellQuantity::holesSurface },
	{ "holesPerimeter", &API_ShellQuantity::holesPerimeter },
	{ "floorPlanArea", &API_ShellQuantity::floorPlanArea },
};

// A morph has a single surface value, with no division into sides and no gross or conditional
// variants.
const QuantityKeys<API_MorphQuantity> MorphQuantityKeys {
	{ "volume", &API_MorphQuantity::volume },
	{ "surface", &API_MorphQuantity::surface },
	{ "floorPlanArea", &API_MorphQuantity::floorPlanArea },
	{ "floorPlanPerimeter", &API_MorphQuantity::floorPlanPerimeter },
	{ "height", &API_MorphQuantity::height },
};

// Unlike the whole beam, a segment has no hole count among its keys, so a plain table is enough.
// It does have a "length" besides the left and right ones.
const QuantityKeys<API_BeamSegmentQuantity> BeamSegmentQuantityKeys {
	{ "volume", &API_BeamSegmentQuantity::volume },
	{ "holesVolume", &API_BeamSegmentQuantity::holesVolume },
	{ "length", &API_BeamSegmentQuantity::length },
	{ "leftLength", &API_BeamSegmentQuantity::leftLength },
	{ "rightLength", &API_BeamSegmentQuantity::rightLength },
	{ "topSurface", &API_BeamSegmentQuantity::topSurface },
	{ "bottomSurface", &API_BeamSegmentQuantity::bottomSurface },
	{ "leftSurface", &API_BeamSegmentQuantity::leftSurface },
	{ "rightSurface", &API_BeamSegmentQuantity::rightSurface },
	{ "endSurface", &API_BeamSegmentQuantity::endSurface },
	{ "holesSurface", &API_BeamSegmentQuantity::holesSurface },
};

// The veneer key is "veneerSideSurface" here and "veneerSurface" for whole columns, so a caller
// cannot read both types with one set of names.
const QuantityKeys<API_ColumnSegmentQuantity> ColumnSegmentQuantityKeys {
	{ "volume", &API_ColumnSegmentQuantity::volume },
	{ "grossVolume", &API_ColumnSegmentQuantity::grossVolume },
	{ "coreVolume", &API_ColumnSegmentQuantity::coreVolume },
	{ "coreGrossVolume", &API_ColumnSegmentQuantity::coreGrossVolume },
	{ "veneerVolume", &API_ColumnSegmentQuantity::veneerVolume },
	{ "veneerGrossVolume", &API_ColumnSegmentQuantity::veneerGrossVolume },
	{ "coreSurface", &API_ColumnSegmentQuantity::coreSurface },
	{ "veneerSideSurface", &API_ColumnSegmentQuantity::veneerSideSurface },
	{ "length", &API_ColumnSegmentQuantity::length },
	{ "area", &API_ColumnSegmentQuantity::area },
	{ "height", &API_ColumnSegmentQuantity::height },
	{ "minHeight", &API_ColumnSegmentQuantity::minHeight },
	{ "maxHeight", &API_ColumnSegmentQuantity::maxHeight },
};

}

// The type picks the one member of the quantity record that is read, so it must be the type of the
// element the record was calculated for; nothing here can detect a mismatch.
void AddTypeSpecificQuantities (API_ElemTypeID type, const API_ElementQuantity& quantity, GS::ObjectState& quantities)
{
	// These ten cases are the same as in HasElementQuantities and must stay in step with it. A
	// type added only there would be answered with empty quantities, and one added only here would
	// still be refused by the commands before reaching this switch.
	switch (type) {
		// The record type is deduced from both the member and the table, so pairing quantity.wall
		// with SlabQuantityKeys does not compile.
		case API_WallID:	AddQuantityKeys (quantity.wall, WallQuantityKeys, quantities); break;
		case API_ColumnID:	AddQuantityKeys (quantity.column, ColumnQuantityKeys, quantities); break;
		case API_BeamID:	AddBeamQuantities (quantity.beam, quantities); break;
		case API_SlabID:	AddQuantityKeys (quantity.slab, SlabQuantityKeys, quantities); break;
		case API_RoofID:	AddQuantityKeys (quantity.roof, RoofQuantityKeys, quantities); break;
		case API_ZoneID:	AddQuantityKeys (quantity.zone, ZoneQuantityKeys, quantities); break;
		case API_ShellID:	AddQuantityKeys (quantity.shell, ShellQuantityKeys, quantities); break;
		case API_MorphID:	AddQuantityKeys (quantity.morph, MorphQuantityKeys, quantities); break;
		case API_BeamSegmentID:	AddQuantityKeys (quantity.beamSegment, BeamSegmentQuantityKeys, quantities); break;
		case API_ColumnSegmentID:	AddQuantityKeys (quantity.columnSegment, ColumnSegmentQuantityKeys, quantities); break;
		// Leaves the object as it came. CreateQuantitiesOfElement does not check the type, so a
		// mesh passed to it ends here and gets an empty "quantities" object, not an error.
		default:	break;
	}
}

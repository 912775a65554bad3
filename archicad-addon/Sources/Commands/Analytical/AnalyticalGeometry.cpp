// The geometry records of the analytical model.
#include "Commands/Analytical/AnalyticalGeometry.hpp"

#include "Converters/PolygonConverters.hpp"

// Turns Archicad's analytical geometry records into JSON objects, and names their enumeration
// values through fixed tables. The writers build on each other: a curve writes its two end nodes
// through the node writer, and the list writers call the single-record writers for each entry in
// order. They keep no state and report no errors; an enumeration value without a row in its table
// simply leaves its field out of the answer.
const EnumName<API_AnalyticalCurveType> AnalyticalCurveTypeNames[5] = {
	{ API_AnalyticalCurve_Line, "Line" }, { API_AnalyticalCurve_Arc, "Arc" }, { API_AnalyticalCurve_Spline, "Spline" },
	{ API_AnalyticalCurve_Bezier, "Bezier" }, { API_AnalyticalCurve_Ellipse, "Ellipse" }
};

const EnumName<API_AnalyticalCrossSectionType> AnalyticalCrossSectionTypeNames[4] = {
	{ API_AnalyticalCrossSection_Rectangle, "Rectangle" }, { API_AnalyticalCrossSection_Circle, "Circle" },
	{ API_AnalyticalCrossSection_Attribute, "Attribute" }, { API_AnalyticalCrossSection_Custom, "Custom" }
};

// The size in brackets is repeated in the extern declaration of the header, so a new row means
// changing both numbers. The names are part of the JSON format that clients read, so renaming one
// changes the answers.
const EnumName<API_AnalyticalAlignmentType> AnalyticalAlignmentTypeNames[10] = {
	{ API_AnalyticalAlignment_TopLeft, "TopLeft" }, { API_AnalyticalAlignment_Top, "Top" }, { API_AnalyticalAlignment_TopRight, "TopRight" },
	{ API_AnalyticalAlignment_Left, "Left" }, { API_AnalyticalAlignment_Center, "Center" }, { API_AnalyticalAlignment_Right, "Right" },
	{ API_AnalyticalAlignment_BottomLeft, "BottomLeft" }, { API_AnalyticalAlignment_Bottom, "Bottom" },
	{ API_AnalyticalAlignment_BottomRight, "BottomRight" }, { API_AnalyticalAlignment_None, "None" }
};

const EnumName<API_Analytical1DFEMType> Analytical1DFEMTypeNames[4] = {
	{ API_Analytical1DFEM_Standard, "Standard" }, { API_Analytical1DFEM_AxialForceOnly, "AxialForceOnly" },
	{ API_Analytical1DFEM_CompressionOnly, "CompressionOnly" }, { API_Analytical1DFEM_TensionOnly, "TensionOnly" }
};

const EnumName<API_Analytical2DFEMType> Analytical2DFEMTypeNames[3] = {
	{ API_Analytical2DFEM_Plate, "Plate" }, { API_Analytical2DFEM_Wall, "Wall" }, { API_Analytical2DFEM_Shell, "Shell" }
};

const EnumName<API_AnalyticalSurfaceType> AnalyticalSurfaceTypeNames[2] = {
	{ API_AnalyticalSurface_Plane, "Plane" }, { API_AnalyticalSurface_Cylinder, "Cylinder" }
};

GS::ObjectState CreateAnalyticalNodeObjectState (const API_AnalyticalNode& node)
{
	GS::ObjectState state;
	state.Add ("nodeId", node.nodeId);
	state.Add ("coord", Create3DCoordinateObjectState (node.coord));
	return state;
}

// The end nodes carry their ids, while the points between them are bare coordinates.
GS::ObjectState CreateAnalyticalCurveObjectState (const API_AnalyticalCurve& curve)
{
	GS::ObjectState state;
	AddEnumName (state, "type", AnalyticalCurveTypeNames, curve.type);
	state.Add ("begNode", CreateAnalyticalNodeObjectState (curve.begNode));
	state.Add ("endNode", CreateAnalyticalNodeObjectState (curve.endNode));
	// The list is created before the loop, so a curve without middle points still answers an empty
	// midCoords and clients need no presence test.
	const auto add = state.AddList<GS::ObjectState> ("midCoords");
	for (const API_Coord3D& coord : curve.midCoords)
		add (Create3DCoordinateObjectState (coord));
	return state;
}

void AddAnalyticalCurves (GS::ObjectState& target, const char* key, const GS::Array<API_AnalyticalCurve>& curves)
{
	const auto add = target.AddList<GS::ObjectState> (key);
	for (const API_AnalyticalCurve& curve : curves)
		add (CreateAnalyticalCurveObjectState (curve));
}

void AddAnalyticalNodes (GS::ObjectState& target, const char*, const GS::Array<API_AnalyticalNode>& nodes)
{
	const auto add = target.AddList<GS::ObjectState> ("internalNodes");
	for (const API_AnalyticalNode& node : nodes)
		add (CreateAnalyticalNodeObjectState (node));
}

// Writes every field whatever the section type is, so a reader has to look at crossSectionType to
// know which of them matter. The type and the alignment are the two fields that can be absent,
// when their value has no name.
GS::ObjectState CreateAnalyticalCrossSectionObjectState (const API_AnalyticalCrossSection& section)
{
	GS::ObjectState state;
	AddEnumName (state, "crossSectionType", AnalyticalCrossSectionTypeNames, section.type);
	state.Add ("width", section.width);
	state.Add ("height", section.height);
	state.Add ("veneerThickness", section.veneerThickness);
	state.Add ("profileAttrIndex", section.profileAttrIndex);
	const auto addMaterial = state.AddList<Int32> ("materialAttrIndices");
	for (Int32 index : section.materialAttrIndices)
		addMaterial (index);
	const auto addParameter = state.AddList<GS::ObjectState> ("profileParameters");
	// The parameters come as pairs of id and value. Each becomes its own small record in a list,
	// which keeps the id in the same guid form as elsewhere in the answers.
	for (const auto& [parameter, value] : section.profileParameters) {
		GS::ObjectState entry;
		entry.Add ("parameterId", CreateGuidObjectState (parameter));
		entry.Add ("value", value);
		addParameter (std::move (entry));
	}
	AddEnumName (state, "alignment", AnalyticalAlignmentTypeNames, section.alignment);
	return state;
}

// The first two keys are shorter than the record's field names: contourIndex is written as
// contourIdx and edgeOrVertexIndex as edgeOrVertexIdx. The element part records of the mapping
// table use the long forms, so the two kinds of part id cannot share one reader.
GS::ObjectState CreateInternalAnalyticalMemberPartIdObjectState (const API_InternalAnalyticalMemberPartId& partId)
{
	GS::ObjectState state;
	state.Add ("contourIdx", partId.contourIndex);
	state.Add ("edgeOrVertexIdx", partId.edgeOrVertexIndex);
	state.Add ("edgeFragmentIndex", partId.edgeFragmentIndex);
	return state;
}

// One internal part can map to several element parts, hence the nested lists. A table with one
// part mapped to two element parts gives one item whose elemPartIds has two entries.
GS::ObjectState CreateExportMappingTableObjectState (const API_ExportIdMappingTable& table)
{
	GS::ObjectState state;
	const auto addItem = state.AddList<GS::ObjectState> ("items");
	for (const auto& [partId, elemPartIds] : table) {
		GS::ObjectState item;
		item.Add ("partId", CreateInternalAnalyticalMemberPartIdObjectState (partId));
		// The inner list belongs to item, so it has to be complete before item is moved into the
		// outer list at the end of the round.
		const auto addPart = item.AddList<GS::ObjectState> ("elemPartIds");
		for (const API_AnalyticalElemPartId& part : elemPartIds) {
			GS::ObjectState entry;
			entry.Add ("memberGuid", CreateGuidObjectState (part.memberGuid));
			entry.Add ("contourIndex", part.contourIndex);
			entry.Add ("edgeOrVertexIndex", part.edgeOrVertexIndex);
			addPart (std::move (entry));
		}
		addItem (std::move (item));
	}
	return state;
}

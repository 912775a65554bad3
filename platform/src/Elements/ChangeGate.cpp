// The change gate. Each check is a look-up (the layer, an attribute by its index, the holder of a
// reservation) or a walk over the element's own fields: nothing here walks the project.
#include "Elements/ChangeGate.hpp"

#include "Elements/ElementAttributeReferences.hpp"
#include "Elements/MemoParts.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "StandIn/Teamwork.hpp"

#include "ACAPI/APIErrors.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace acstub::model {

namespace {

bool IsOnLockedLayer (const ProjectState& project, const ElementData& element)
{
	const AttributeData* layer = FindAttribute (project, API_LayerID, element.element.header.layer);
	return layer != nullptr && (layer->attribute.header.flags & APILay_Locked) != 0;
}

std::string AttributeTypeName (API_AttrTypeID type)
{
	switch (type) {
		case API_LayerID:            return "layer";
		case API_LinetypeID:         return "line type";
		case API_FilltypeID:         return "fill";
		case API_CompWallID:         return "composite";
		case API_MaterialID:         return "surface";
		case API_ZoneCatID:          return "zone category";
		case API_ProfileID:          return "profile";
		case API_BuildingMaterialID: return "building material";
		default:                     return "attribute of type " + std::to_string (type);
	}
}

// The first attribute index of the element that names no attribute of its type.
std::optional<std::string> FindMissingAttribute (const ProjectState& project, const ElementData& element)
{
	std::optional<std::string> missing;
	// Only read: the walk hands out writable indices for the visitors that move them.
	ElementData& seen = const_cast<ElementData&> (element);
	ForEachElementReference (seen.element, seen.memo, [&] (API_AttrTypeID type, API_AttributeIndex& index) {
		if (!missing.has_value () && FindAttribute (project, type, index) == nullptr)
			missing = AttributeTypeName (type) + " " + std::to_string (index.ToInt32_Deprecated ()) + ", which the project lacks";
	});
	return missing;
}

// The record fields that are model lengths, levels or offsets, by the table that holds them: a
// length beyond the model's range cannot lie in the model. Angles, ratios, areas and the paper
// sizes of texts and dimensions are only held to be finite.
const std::pair<const char*, const char*> ModelLengthFields[] = {
	{ "API_WallType", "height bottomOffset topOffset offset thickness thickness1 logHeight offsetFromOutside" },
	{ "API_ColumnType", "bottomOffset height topOffset" },
	{ "API_BeamType", "level offset verticalCurveHeight" },
	{ "API_WindowType", "objLoc lower centerOffset" },
	{ "API_OpeningBaseType", "width height revealDepthOffset revealDepthFromSide" },
	{ "API_ObjectType", "level xRatio yRatio" },
	{ "API_SlabType", "thickness level offsetFromTop" },
	{ "API_RoofType", "thickness level eavesOverhang" },
	{ "API_RoofLevelData", "levelHeight" },
	{ "API_MeshType", "level skirtLevel" },
	{ "API_ZoneType", "bottomOffset roomHeight topOffset roomFlThick" },
	{ "API_ArcType", "r" },
	{ "API_HotspotType", "height" },
	{ "API_LevelDimensionType", "level" },
	{ "API_CutPlaneType", "depth" },
	{ "API_InteriorElevationType", "depth" },
	{ "API_CurtainWallType", "height offset storyRelLevel segmentStoryRelLevel" },
	{ "API_CWFrameType", "d w a1 a2 b1 b2" },
	{ "API_ShellType", "thickness" },
	{ "API_MorphType", "level" },
	{ "API_StairType", "riserHeight treadDepth flightWidth totalHeight zCoordinate" },
	{ "API_RailingType", "bottomOffset height" },
	{ "API_RailingSegmentType", "height" },
	{ "API_AssemblySegmentData", "nominalWidth nominalHeight" },
	{ "API_SectionSegment", "depth" },
	{ "API_Beam_Hole", "centerx centerz width height" },
};

bool IsNamedIn (const char* name, const char* names)
{
	const std::string_view wanted (name);
	for (std::string_view rest (names); !rest.empty ();) {
		const size_t end = std::min (rest.find (' '), rest.size ());
		if (rest.substr (0, end) == wanted)
			return true;
		rest.remove_prefix (std::min (end + 1, rest.size ()));
	}
	return false;
}

void MarkModelLengths (const FieldTable& table, std::unordered_set<const FieldDesc*>& lengths)
{
	for (const FieldDesc& field : table.fields) {
		if (field.kind == FieldKind::Struct)
			MarkModelLengths (*field.sub, lengths);
		if (field.kind != FieldKind::Double)
			continue;
		for (const auto& [tableName, names] : ModelLengthFields)
			if (std::strcmp (table.name, tableName) == 0 && IsNamedIn (field.name, names))
				lengths.insert (&field);
	}
}

// Marked once, by the field's entry: the walk over an element then asks a set, not the names.
bool IsModelLength (const FieldDesc& field)
{
	static const std::unordered_set<const FieldDesc*> lengths = [] {
		std::unordered_set<const FieldDesc*> marked;
		for (int type = 0; type <= API_LastElemType; ++type)
			if (const RecordBinding* binding = FindRecordBinding (static_cast<API_ElemTypeID> (type)))
				MarkModelLengths (*binding->table, marked);
		for (const FieldTable* table : { &ColumnSegmentFields (), &BeamSegmentFields (), &CWSegmentFields (), &CWFrameFields (), &CWPanelFields (),
										 &RailingSegmentFields (), &SectionSegmentFields (), &DimElemFields (), &BeamHoleFields () })
			MarkModelLengths (*table, marked);
		return marked;
	} ();
	return lengths.contains (&field);
}


// The values of records: coordinates (points, 2D and 3D, and the translation of a placement
// matrix, whose whole matrix must be finite) within the model's range; every other number finite,
// and a model length within the range too.
class ValueCheck {
public:
	void Value (double value, const char* what)
	{
		if (!coordinateFault.has_value () && !IsWithinModelRange (value))
			coordinateFault = std::string (what) + " " + FaultNumberText (value);
	}
	void Point (const API_Coord& c, const char* what)
	{
		Value (c.x, what);
		Value (c.y, what);
	}
	void Point (const API_Coord3D& c, const char* what)
	{
		Value (c.x, what);
		Value (c.y, what);
		Value (c.z, what);
	}
	void Size (double value, const char* what, bool length)
	{
		if (!sizeFault.has_value () && !(length ? IsWithinModelRange (value) : std::isfinite (value)))
			sizeFault = std::string (what) + " " + FaultNumberText (value);
	}
	template <typename T>
	void Points (const MemoPart<std::vector<T>>& list, const char* what)
	{
		if (list.has_value ())
			for (const T& point : *list)
				Point (point, what);
	}
	void Record (const FieldTable& table, const void* record)
	{
		for (const FieldDesc& field : table.fields)
			for (size_t i = 0; i < field.count && !(coordinateFault.has_value () && sizeFault.has_value ()); ++i)
				Field (field, static_cast<const char*> (record) + field.offset + i * field.stride);
	}
	template <typename T>
	void Records (const MemoPart<std::vector<T>>& list, const FieldTable& table)
	{
		if (list.has_value ())
			for (const T& entry : *list)
				Record (table, &entry);
	}

	std::optional<std::string> coordinateFault;
	std::optional<std::string> sizeFault;

private:
	void Field (const FieldDesc& field, const char* at)
	{
		switch (field.kind) {
			case FieldKind::Coord:
				Point (*reinterpret_cast<const API_Coord*> (at), field.name);
				break;
			case FieldKind::Coord3D:
				Point (*reinterpret_cast<const API_Coord3D*> (at), field.name);
				break;
			case FieldKind::Tranmat: {
				const API_Tranmat& matrix = *reinterpret_cast<const API_Tranmat*> (at);
				for (int k = 0; k < 12; ++k)
					if (!std::isfinite (matrix.tmx[k]) && !coordinateFault.has_value ())
						coordinateFault = std::string (field.name) + " " + FaultNumberText (matrix.tmx[k]);
				for (int k : { 3, 7, 11 })
					Value (matrix.tmx[k], field.name);
				break;
			}
			case FieldKind::Double:
				Size (*reinterpret_cast<const double*> (at), field.name, IsModelLength (field));
				break;
			case FieldKind::Struct:
				Record (*field.sub, at);
				break;
			default:
				break;
		}
	}
};

// A wall's or beam's arc is less than a full turn either way: at a full turn the chord between its
// ends fixes no circle.
std::optional<std::string> FindImpossibleArc (const ElementData& element)
{
	const StoredRecord& record = element.element;
	const auto impossible = [] (double angle) { return !(std::abs (angle) < 2.0 * std::numbers::pi); };
	if (record.header.type.typeID == API_WallID && impossible (record.wall.angle))
		return "the wall's arc angle " + std::to_string (record.wall.angle);
	if (record.header.type.typeID == API_BeamID && impossible (record.beam.curveAngle))
		return "the beam's arc angle " + std::to_string (record.beam.curveAngle);
	return std::nullopt;
}

// Whether the element's numbers fit the model: its coordinates and its sizes, angles and other
// numbers of the record and of the memo's tables.
ValueCheck CheckElementValues (const ElementData& element)
{
	ValueCheck check;
	if (const RecordBinding* binding = FindRecordBinding (element.element.header.type.typeID))
		check.Record (*binding->table, element.element.Record ());
	const ElementMemoData& memo = element.memo;
	for (const auto* points : { &memo.coords, &memo.pivotPolyCoords, &memo.sectionSegmentMainCoords, &memo.sectionSegmentDepthCoords,
								&memo.shellProfileCoords })
		check.Points (*points, "a polygon point");
	check.Points (memo.meshLevelCoords, "a level line point");
	for (double z : memo.meshPolyZ.value_or (std::vector<double> {}))
		check.Value (z, "a polygon point's height");
	if (memo.morphBody.has_value ())
		for (const Modeler::MeshBodyVertex& vertex : memo.morphBody->vertices)
			check.Point (API_Coord3D { vertex.x, vertex.y, vertex.z }, "a body vertex");
	check.Records (memo.columnSegments, ColumnSegmentFields ());
	check.Records (memo.beamSegments, BeamSegmentFields ());
	check.Records (memo.cWallSegments, CWSegmentFields ());
	check.Records (memo.cWallFrames, CWFrameFields ());
	check.Records (memo.cWallPanels, CWPanelFields ());
	check.Records (memo.railingSegments, RailingSegmentFields ());
	check.Records (memo.intElevSegments, SectionSegmentFields ());
	check.Records (memo.dimElems, DimElemFields ());
	check.Records (memo.beamHoles, BeamHoleFields ());
	for (const auto* arcs : { &memo.parcs, &memo.shellProfileArcs })
		if (arcs->has_value ())
			for (const API_PolyArc& arc : **arcs)
				check.Size (arc.arcAngle, "an edge's arc angle", false);
	if (memo.edgeTrims.has_value ())
		for (const API_EdgeTrim& trim : *memo.edgeTrims)
			check.Size (trim.sideAngle, "an edge's side angle", false);
	return check;
}

ContentFault CoordinateFault (const ValueCheck& check)
{
	return ContentFault { APIERR_BADPARS, "has a coordinate outside the model's range: " + check.coordinateFault.value_or (std::string ()) };
}

std::optional<ContentFault> SizeFault (const ValueCheck& check)
{
	if (!check.sizeFault.has_value ())
		return std::nullopt;
	return ContentFault { APIERR_BADPARS, "has a number that is not finite or a length outside the model's range: " + *check.sizeFault };
}

}

std::string FaultNumberText (double value)
{
	char text[32];
	return std::string (text, std::to_chars (text, text + sizeof text, value).ptr);
}

bool IsWithinModelRange (double coordinate)
{
	return std::isfinite (coordinate) && std::abs (coordinate) <= ModelRange;
}

// A marker is as editable as its window or door.
GSErrCode CheckElementEditable (const ProjectState& project, const ElementData& element)
{
	const ElementData* opening = IsOpeningMarker (element) ? FindElement (project, element.element.object.owner) : nullptr;
	for (const ElementData* checked : { &element, opening }) {
		if (checked == nullptr)
			continue;
		if (IsOnLockedLayer (project, *checked))
			return APIERR_LAYERLOCKED;
		if (checked->locked)
			return APIERR_NOACCESSRIGHT;
		// In Teamwork only the member holding an element may change it: one held by another member
		// and a free one alike wait for a reservation.
		if (acstub::IsTeamworkProject () && acstub::ElementHolder (checked->element.header.guid) != acstub::CurrentTeamworkMember ())
			return APIERR_NOACCESSRIGHT;
		// What a hotlink placed is its source file's: only the source changes it.
		if (!IsNullGuid (checked->element.header.hotlinkGuid))
			return APIERR_NOACCESSRIGHT;
	}
	return NoError;
}

GSErrCode CheckExternalElementEditable (const ProjectState& project, const ExternalElementData& external)
{
	const AttributeData* layer = FindAttribute (project, API_LayerID, external.header.layer);
	if (layer != nullptr && (layer->attribute.header.flags & APILay_Locked) != 0)
		return APIERR_LAYERLOCKED;
	if (acstub::IsTeamworkProject () && acstub::ElementHolder (external.header.guid) != acstub::CurrentTeamworkMember ())
		return APIERR_NOACCESSRIGHT;
	if (!IsNullGuid (external.header.hotlinkGuid))
		return APIERR_NOACCESSRIGHT;
	return NoError;
}

std::optional<ContentFault> FindContentFault (const ProjectState& project, const ElementData& element)
{
	if (std::optional<std::string> missing = FindMissingAttribute (project, element))
		return ContentFault { APIERR_BADINDEX, "refers to the " + *missing };
	const ValueCheck values = CheckElementValues (element);
	if (values.coordinateFault.has_value ())
		return CoordinateFault (values);
	if (std::optional<ContentFault> size = SizeFault (values))
		return size;
	if (std::optional<std::string> arc = FindImpossibleArc (element))
		return ContentFault { APIERR_BADPARS, "has an arc of a full turn or more: " + *arc };
	return FindPolygonFault (element);
}

std::optional<ContentFault> FindStoredElementFault (const ElementData& element)
{
	const ValueCheck values = CheckElementValues (element);
	if (values.coordinateFault.has_value ())
		return CoordinateFault (values);
	if (std::optional<ContentFault> size = SizeFault (values))
		return size;
	return FindPolygonFault (element);
}

std::optional<ContentFault> FindPolygonFault (const ElementData& element)
{
	if (HolesMustLieApart (element.element.header.type.typeID) && !PolygonHolesLieApart (element.memo))
		return ContentFault { APIERR_IRREGULARPOLY, "has a hole that is not inside its outline, or that crosses or holds another hole" };
	return std::nullopt;
}

GSErrCode CheckElementContent (const ProjectState& project, const ElementData& element)
{
	const std::optional<ContentFault> fault = FindContentFault (project, element);
	return fault.has_value () ? fault->code : NoError;
}

}

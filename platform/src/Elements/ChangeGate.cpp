// The change gate. Each check is a look-up (the layer, an attribute by its index, the holder of a
// reservation) or a walk over the element's own fields: nothing here walks the project.
#include "Elements/ChangeGate.hpp"

#include "Elements/ElementAttributeReferences.hpp"
#include "Elements/MemoParts.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "StandIn/Teamwork.hpp"

#include "ACAPI/APIErrors.hpp"

#include <cmath>
#include <numbers>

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

// Coordinates of records: points (2D and 3D) and the translation of a placement matrix, whose
// whole matrix must be finite.
class CoordinateCheck {
public:
	void Value (double value, const char* what)
	{
		if (!fault.has_value () && !IsWithinModelRange (value))
			fault = std::string (what) + " " + std::to_string (value);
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
			for (size_t i = 0; i < field.count && !fault.has_value (); ++i)
				Field (field, static_cast<const char*> (record) + field.offset + i * field.stride);
	}
	template <typename T>
	void Records (const MemoPart<std::vector<T>>& list, const FieldTable& table)
	{
		if (list.has_value ())
			for (const T& entry : *list)
				Record (table, &entry);
	}

	std::optional<std::string> fault;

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
					if (!std::isfinite (matrix.tmx[k]) && !fault.has_value ())
						fault = std::string (field.name) + " " + std::to_string (matrix.tmx[k]);
				for (int k : { 3, 7, 11 })
					Value (matrix.tmx[k], field.name);
				break;
			}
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

std::optional<std::string> FindCoordinateOutOfRange (const ElementData& element)
{
	CoordinateCheck check;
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
	return check.fault;
}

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
	if (std::optional<std::string> outside = FindCoordinateOutOfRange (element))
		return ContentFault { APIERR_BADPARS, "has a coordinate outside the model's range: " + *outside };
	if (std::optional<std::string> arc = FindImpossibleArc (element))
		return ContentFault { APIERR_BADPARS, "has an arc of a full turn or more: " + *arc };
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

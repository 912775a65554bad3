// The plan geometry calls: triangulating a memo polygon, the hole of a skylight, and the skins an
// element keeps in a Partial Structure Display mode.
#include "ACAPI/APIGeometryQueries.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Core/ProjectState.hpp"
#include "Drawing/ElementShapes.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/MemoParts.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/ModelBodies.hpp"
#include "Model3D/PolygonTriangulation.hpp"
#include "StandIn/Calls.hpp"

#include <optional>

using namespace acstub;
using namespace acstub::model;

namespace {

// The skins of the element's structure, listed as the composite lists them; no value for a type
// without one.
std::optional<std::vector<CompositeSkin>> GeometryQuerySkinsOf (const ProjectState& project, const StoredRecord& element)
{
	// These defaults stand for columns, beams and their segments, which take no structure from the
	// record here and so end up with the single basic skin.
	API_ModelElemStructureType structure = API_BasicStructure;
	API_AttributeIndex composite = 0;
	switch (element.header.type.typeID) {
		case API_WallID:	structure = element.wall.modelElemStructureType;	composite = element.wall.composite;		break;
		case API_SlabID:	structure = element.slab.modelElemStructureType;	composite = element.slab.composite;		break;
		case API_RoofID:	structure = element.roof.modelElemStructureType;	composite = element.roof.composite;		break;
		case API_ShellID:	structure = element.shell.modelElemStructureType;	composite = element.shell.composite;	break;
		case API_ColumnID:
		case API_BeamID:
		case API_ColumnSegmentID:
		case API_BeamSegmentID:
			break;
		// No value differs from an empty list: ACAPI_Element_ElemHasVisibleSkin turns it into
		// APIERR_BADELEMENTTYPE.
		default:
			return std::nullopt;
	}
	const CompositeSkin basic { 1.0, 0, true };
	// Only a composite is looked up by attribute; any other structure, a complex profile included,
	// counts as one basic skin.
	if (structure != API_CompositeStructure)
		return std::vector<CompositeSkin> { basic };
	const AttributeData* attribute = FindAttribute (project, API_CompWallID, composite);
	// A composite that is gone draws as the element's own material, like a basic structure.
	if (attribute == nullptr || attribute->skins.empty ())
		return std::vector<CompositeSkin> { basic };
	return attribute->skins;
}

// Decides for one skin at a time. A skin that is neither core nor finish shows with
// API_WithoutFinishes but not with API_CoreOnly or API_StructureOnly, which give the same answer.
bool GeometryQueryShows (const CompositeSkin& skin, API_StructureDisplayModeID mode)
{
	switch (mode) {
		case API_EntireStructure:	return true;
		case API_CoreOnly:
		case API_StructureOnly:		return skin.core;
		case API_WithoutFinishes:	return !skin.finish;
	}
	return false;
}

}

// Hands the triangles back as a flat list of corners in a new handle that passes to the caller. On
// an error after the parameter check, *coords is null.
GSErrCode ACAPI_Polygon_TriangulatePoly (const API_ElementMemo* memo, API_Coord*** coords)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Polygon_TriangulatePoly"))
		return err;
	if (memo == nullptr || coords == nullptr)
		return APIERR_BADPARS;
	*coords = nullptr;
	ElementMemoData polygon;
	TakeMemoParts (*memo, APIMemoMask_Polygon, polygon);
	// Arcs become chords first, because the triangles have straight sides only.
	std::vector<std::vector<API_Coord>> contours;
	for (const ShapeContour& contour : ContoursOfMemo (polygon))
		contours.push_back (ChordCorners (contour.corners, contour.arcAngles));
	if (contours.empty ())
		return APIERR_IRREGULARPOLY;
	const std::vector<PlanTriangle> triangles = TriangulateContours (contours);
	// Index 0 is left unused, as in memo arrays, and triangle i takes the slots 1 + 3i to 3 + 3i.
	// Two triangles need 7 coordinates, the second filling slots 4 to 6. The number of triangles
	// is not returned separately; it follows from the handle's size.
	const size_t count = 1 + 3 * triangles.size ();
	// ALLOCATE_CLEAR matters for slot 0, which the loop below never writes.
	GSHandle handle = BMAllocateHandle (static_cast<GSSize> (count * sizeof (API_Coord)), ALLOCATE_CLEAR, 0);
	if (handle == nullptr)
		return APIERR_MEMFULL;
	API_Coord* out = reinterpret_cast<API_Coord*> (*handle);
	for (size_t i = 0; i < triangles.size (); ++i)
		for (size_t k = 0; k < 3; ++k)
			out[1 + 3 * i + k] = triangles[i][k];
	*coords = reinterpret_cast<API_Coord**> (handle);
	return NoError;
}

GSErrCode ACAPI_Element_GetSkylightHolePolygon (const API_Guid& guid, Geometry::CustomPolygon2D& polygon)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetSkylightHolePolygon", ElementKey (guid)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The lock stays held to the end, since element points into the project's own data.
	const ElementData* element = FindElement (session.project, guid);
	if (element == nullptr)
		return APIERR_BADID;
	if (element->element.header.type.typeID != API_SkylightID)
		return APIERR_BADELEMENTTYPE;
	// The hole is cut in the host, so a skylight whose owner is not in the project gives the same
	// error as an unknown guid.
	if (FindElement (session.project, element->element.skylight.owner) == nullptr)
		return APIERR_BADID;
	// The hole as it is cut: none for a skylight of no size or whose hole misses its host.
	polygon = Geometry::CustomPolygon2D {};
	// With no contours the loop adds nothing, and the caller gets an empty polygon with NoError.
	for (const std::vector<API_Coord>& contour : SkylightHoleContours (session.project, *element)) {
		std::vector<Geometry::Point2D> points;
		for (const API_Coord& p : contour)
			points.push_back ({ p.x, p.y });
		polygon.AddContour (Geometry::CustomContour2D (points));
	}
	return NoError;
}

GSErrCode ACAPI_Element_ElemHasVisibleSkin (const API_Guid& guid, API_StructureDisplay structureDisplay, bool* hasVisibleSkin)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_ElemHasVisibleSkin", ElementKey (guid) + " " + std::to_string (structureDisplay.structureDisplay)))
		return err;
	// The range test takes API_EntireStructure as the lowest mode and API_StructureOnly as the
	// highest, so a value outside them is refused here rather than reported as showing no skin.
	if (hasVisibleSkin == nullptr || structureDisplay.structureDisplay < API_EntireStructure || structureDisplay.structureDisplay > API_StructureOnly)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, guid);
	if (element == nullptr)
		return APIERR_BADID;
	// The skins come from the element's settings and its composite attribute alone; no 3D body is
	// generated for the answer.
	const std::optional<std::vector<CompositeSkin>> skins = GeometryQuerySkinsOf (session.project, element->element);
	if (!skins.has_value ())
		return APIERR_BADELEMENTTYPE;
	*hasVisibleSkin = false;
	// One matching skin is enough. A composite of a finish, a core and another finish is visible
	// with API_CoreOnly through its core, while one made of finishes alone, none marked as core,
	// gives false there and with API_WithoutFinishes.
	for (const CompositeSkin& skin : *skins)
		if (GeometryQueryShows (skin, structureDisplay.structureDisplay))
			*hasVisibleSkin = true;
	return NoError;
}

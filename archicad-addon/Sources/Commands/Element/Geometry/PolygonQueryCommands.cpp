// TriangulatePolygonsOfElements, GetSkylightHolePolygons and GetVisibleSkinStatus: the plan
// polygons and skins Archicad's geometry services compute for given elements.
#include "Commands/Element/Geometry/GeometryCommands.hpp"
#include "Commands/Element/Common/ElementItemFrame.hpp"

#include "Converters/EnumerationNames.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"

#include <vector>

namespace {

constexpr UInt64 PolygonQueryPolygonMask = 1;

// A handle Archicad hands out, freed when the guard goes (a null one too).
template <typename T>
class OwnedPolygonQueryHandle {
public:
	OwnedPolygonQueryHandle () = default;
	~OwnedPolygonQueryHandle ()
	{
		GSHandle raw = reinterpret_cast<GSHandle> (handle);
		if (raw != nullptr)
			BMKillHandle (&raw);
	}
	// Two guards over one handle would free it twice, so the guard cannot be copied.
	OwnedPolygonQueryHandle (const OwnedPolygonQueryHandle&) = delete;
	OwnedPolygonQueryHandle& operator= (const OwnedPolygonQueryHandle&) = delete;

	// Gives the host call the address to write its handle to. Use it once on a fresh guard:
	// writing through it again replaces the held handle without freeing it.
	T*** Out () { return &handle; }
	T**  Get () const { return handle; }
	// Entries as far as the allocation really goes.
	USize Count () const { return handle != nullptr && *handle != nullptr ? MemoHandleCount (handle) : 0; }

private:
	T** handle = nullptr;
};

// ---- triangles of the plan polygon --------------------------------------------------------

bool HasPlanPolygon (API_ElemTypeID type)
{
	switch (type) {
		case API_SlabID:
		case API_RoofID:
		case API_MeshID:
		case API_ZoneID:
		case API_HatchID:
			return true;
		default:
			return false;
	}
}

// Three coordinates per triangle; a handle of 3k + 1 coordinates holds a leading dummy, and one
// or two coordinates left at the end make no triangle.
GS::ObjectState TrianglesOfHandle (const OwnedPolygonQueryHandle<API_Coord>& handle)
{
	GS::ObjectState item;
	const auto addTriangle = item.AddList<GS::ObjectState> ("triangles");
	// The layout is judged from the entry count alone. Seven entries start at 1 and give triangles
	// 1-2-3 and 4-5-6; six start at 0 and give two as well; five start at 0, give one triangle and
	// leave two coordinates unused. An empty or null handle gives an empty list.
	const USize count = handle.Count ();
	const API_Coord* coords = count > 0 ? *handle.Get () : nullptr;
	for (USize start = count % 3 == 1 ? 1 : 0; start + 2 < count; start += 3) {
		GS::ObjectState triangle;
		const auto addVertex = triangle.AddList<GS::ObjectState> ("vertices");
		for (USize k = 0; k < 3; ++k)
			addVertex (Create2DCoordinateObjectState (coords[start + k]));
		addTriangle (triangle);
	}
	return item;
}

// Works on the 2D polygon from the element's memo, while ConvexPolygonsOfElement works on the 3D
// model. Each failure becomes this element's own error item.
GS::ObjectState TrianglesOfElement (const API_Elem_Head& header)
{
	if (!HasPlanPolygon (header.type.typeID))
		return CreateErrorResponse (APIERR_BADPARS, "The element has no polygon to triangulate. Supported types: Slab, Zone, Hatch, Mesh, Roof.");
	const FetchedElementMemo memo (header.guid, PolygonQueryPolygonMask);
	if (!memo.IsRead ())
		return CreateErrorResponse (memo.GetError (), "Failed to get the polygon of the element.");
	// The memo's coordinates are 1-based: a list of the dummy alone holds none.
	if (MemoHandleCount (memo.Get ().coords) < 2)
		return CreateErrorResponse (APIERR_GENERAL, "Failed to get the polygon of the element.");
	// The guard is declared before the call, so a handle that was handed out is freed on the error
	// return too.
	OwnedPolygonQueryHandle<API_Coord> triangles;
	if (const GSErrCode err = ACAPI_Polygon_TriangulatePoly (&memo.Get (), triangles.Out ()); err != NoError)
		return CreateErrorResponse (err, "Failed to triangulate the polygon of the element.");
	return TrianglesOfHandle (triangles);
}

// ---- convex parts of the 3D faces ------------------------------------------------------------

GSErrCode ReadPolygonQueryComponent (API_3DTypeID type, Int32 index, API_Component3D& component)
{
	// The structure carries both the request and the answer: type and index go in, the component's
	// data comes out. Clearing it first keeps values of an earlier read from passing as new ones.
	component = {};
	component.header.typeID = type;
	component.header.index = index;
	return ACAPI_ModelAccess_GetComponent (&component);
}

// The body's vertices 1 to its count in project coordinates; one that cannot be read stands at
// the origin so that the others keep their indices.
std::vector<API_Coord3D> BodyVertexTable (const API_BodyType& body)
{
	std::vector<API_Coord3D> table;
	// A negative vertex count must not reach the cast, where it would turn into a huge size. The
	// loop below simply does not run for it.
	table.reserve (body.nVert > 0 ? static_cast<size_t> (body.nVert) : 0);
	// The matrix is used as three rows of four, with the shift in m[3], m[7] and m[11]. If the
	// rest is the identity and m[3] is 5, the local point (1, 2, 3) becomes (6, 2, 3).
	const double* m = body.tranmat.tmx;
	for (Int32 index = 1; index <= body.nVert; ++index) {
		API_Coord3D point {};
		API_Component3D vertex;
		if (ReadPolygonQueryComponent (API_VertID, index, vertex) == NoError) {
			const double x = vertex.vert.x, y = vertex.vert.y, z = vertex.vert.z;
			point = { m[0] * x + m[1] * y + m[2] * z + m[3], m[4] * x + m[5] * y + m[6] * z + m[7], m[8] * x + m[9] * y + m[10] * z + m[11] };
		}
		// Runs for failed reads too. Vertex index i must stand at table[i - 1], which is how
		// AddConvexParts looks it up.
		table.push_back (point);
	}
	return table;
}

// The decomposition [-parts, -c, c indices, -c, ...], read only as far as the handle goes.
void AddConvexParts (const OwnedPolygonQueryHandle<Int32>& handle, const std::vector<API_Coord3D>& table,
					 const std::function<void (const GS::ObjectState&)>& add)
{
	// Example: -2, -3, 1, 2, 3, -4, 1, 3, 4, 5 has k = 10 and 2 parts. At position 1 c is -3, the
	// indices stand at 2 to 4 and the next part begins at 5. There c is -4, the indices stand at 6
	// to 9 and position ends at 10.
	const Int64 k = static_cast<Int64> (handle.Count ());
	if (k < 2 || (*handle.Get ())[0] >= 0)
		return;
	const Int32* data = *handle.Get ();
	const Int64 parts = -static_cast<Int64> (data[0]);
	Int64 position = 1;
	for (Int64 part = 0; part < parts && position < k; ++part) {
		const Int64 c = data[position];
		// Without a negative count, or with one that runs past the handle, the start of the next
		// part is unknown, so reading ends here. Parts already added stay.
		if (c >= 0 || position + 1 - c > k)
			return;
		// A vertex index outside the table drops only its own part. The count is still good, so
		// the walk can go on to the next one.
		bool valid = true;
		for (Int64 i = position + 1; i <= position - c && valid; ++i)
			valid = data[i] >= 1 && static_cast<size_t> (data[i]) <= table.size ();
		// Fewer than three vertices enclose no area, so such a part is skipped.
		if (valid && -c >= 3) {
			GS::ObjectState polygon;
			const auto addVertex = polygon.AddList<GS::ObjectState> ("vertices");
			for (Int64 i = position + 1; i <= position - c; ++i)
				addVertex (Create3DCoordinateObjectState (table[static_cast<size_t> (data[i] - 1)]));
			add (polygon);
		}
		position += 1 - c;
	}
}

// Appends the convex parts of every face of the element's own bodies; Archicad's code when its 3D
// information cannot be read.
GSErrCode CollectConvexPolygons (const API_Elem_Head& header, const std::function<void (const GS::ObjectState&)>& add)
{
	API_ElemInfo3D info {};
	if (const GSErrCode err = ACAPI_ModelAccess_Get3DInfo (header, &info); err != NoError)
		return err;
	// Bodies that cannot be read or have no faces are passed over, so they shorten the list
	// without failing the element.
	for (Int32 bodyIndex = info.fbody; bodyIndex <= info.lbody; ++bodyIndex) {
		API_Component3D component;
		if (ReadPolygonQueryComponent (API_BodyID, bodyIndex, component) != NoError || component.body.nPgon <= 0)
			continue;
		const API_BodyType body = component.body;
		// The body is read just before this because vertex and polygon indices count from 1 within
		// the current body. The table is built once per body and shared by all its faces.
		const std::vector<API_Coord3D> table = BodyVertexTable (body);
		for (Int32 polygonIndex = 1; polygonIndex <= body.nPgon; ++polygonIndex) {
			OwnedPolygonQueryHandle<Int32> parts;
			// A face that cannot be decomposed is skipped and the others still count. The guard
			// lives inside the loop, so each face's handle is freed before the next is requested.
			if (ACAPI_ModelAccess_DecomposePgon (polygonIndex, parts.Out ()) != NoError || parts.Get () == nullptr)
				continue;
			AddConvexParts (parts, table, add);
		}
	}
	return NoError;
}

GS::ObjectState ConvexPolygonsOfElement (const API_Elem_Head& header)
{
	GS::ObjectState item;
	const auto add = item.AddList<GS::ObjectState> ("convexPolygons");
	// On failure the started item is dropped and only the error is returned. An element with no
	// usable faces gives an empty list instead.
	if (const GSErrCode err = CollectConvexPolygons (header, add); err != NoError)
		return CreateErrorResponse (err, "Failed to get the 3D model of the element");
	return item;
}

// ---- skylight holes ---------------------------------------------------------------------------

// The contour's coordinates, the closing one dropped when it repeats the first exactly.
GS::Array<API_Coord> SkylightContourCoordinates (const Geometry::CustomContour2D& contour)
{
	GS::Array<API_Coord> coords;
	for (UIndex i = 0; i < contour.GetVertexCount (); ++i)
		coords.Push ({ contour.GetVertex (i).x, contour.GetVertex (i).y });
	// Needs at least two points, so that a single point is not compared with itself and removed.
	// Only the vertices are copied; the contour's curves are not part of the answer.
	if (coords.GetSize () > 1 && coords[0].x == coords[coords.GetSize () - 1].x && coords[0].y == coords[coords.GetSize () - 1].y)
		coords.Pop ();
	return coords;
}

// The outline and each hole use the same field name, with the holes nested in their own objects.
void AddSkylightCoordinates (GS::ObjectState& target, const GS::Array<API_Coord>& coords)
{
	const auto add = target.AddList<GS::ObjectState> ("polygonOutline");
	for (const API_Coord& coord : coords)
		add (Create2DCoordinateObjectState (coord));
}

GS::ObjectState SkylightHoleOfElement (const API_Elem_Head& header)
{
	if (header.type.typeID != API_SkylightID)
		return CreateErrorResponse (APIERR_BADPARS, "The element is not a Skylight.");
	Geometry::CustomPolygon2D polygon;
	if (const GSErrCode err = ACAPI_Element_GetSkylightHolePolygon (header.guid, polygon); err != NoError)
		return CreateErrorResponse (err, "Failed to get the hole polygon of the Skylight.");
	std::vector<GS::Array<API_Coord>> contours;
	for (UIndex i = 0; i < polygon.GetContourCount (); ++i)
		contours.push_back (SkylightContourCoordinates (polygon.GetContour (i)));
	// Contour 0 is taken as the outline. Without at least three points in it there is no hole to
	// describe, and this is reported as an error, not as an empty polygon.
	if (contours.empty () || contours.front ().GetSize () < 3)
		return CreateErrorResponse (APIERR_GENERAL, "The Skylight cuts no hole into its host.");
	GS::ObjectState item;
	AddSkylightCoordinates (item, contours.front ());
	const auto addHole = item.AddList<GS::ObjectState> ("holes");
	for (size_t i = 1; i < contours.size (); ++i) {
		// Degenerate inner contours are left out, so the position in the holes list can differ
		// from the contour's index in the polygon.
		if (contours[i].GetSize () < 3)
			continue;
		GS::ObjectState hole;
		AddSkylightCoordinates (hole, contours[i]);
		addHole (hole);
	}
	return item;
}

// ---- visible skins --------------------------------------------------------------------------

GS::Optional<API_StructureDisplayModeID> ReadStructureDisplay (const GS::ObjectState& parameters)
{
	// A missing name and an unknown one both give the empty optional; there is no silent default,
	// and the initial mode is never returned unless the conversion succeeds.
	GS::UniString name;
	Int32 mode = API_EntireStructure;
	if (!parameters.Get ("structureDisplay", name) || !StructureDisplayFromString (name, mode))
		return {};
	return static_cast<API_StructureDisplayModeID> (mode);
}

GS::ObjectState VisibleSkinOfElement (const API_Elem_Head& header, API_StructureDisplayModeID mode)
{
	API_StructureDisplay display {};
	display.structureDisplay = mode;
	bool hasVisibleSkin = false;
	if (const GSErrCode err = ACAPI_Element_ElemHasVisibleSkin (header.guid, display, &hasVisibleSkin); err != NoError)
		return CreateErrorResponse (err, "Failed to check the visible skins of the element");
	GS::ObjectState item;
	item.Add ("hasVisibleSkin", hasVisibleSkin);
	return item;
}

}

GS::ObjectState TriangulatePolygonsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	bool convex = false;
	parameters.Get ("convex", convex);
	// One flag picks the method for the whole call, so all items carry the same kind of list: 2D
	// triangles, or convex 3D parts in project coordinates.
	return AnswerEachElementItem (parameters, "triangulations", [convex] (const API_Elem_Head& header) {
		return convex ? ConvexPolygonsOfElement (header) : TrianglesOfElement (header);
	});
}

GS::ObjectState GetSkylightHolePolygonsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachElementItem (parameters, "skylightHolePolygons", SkylightHoleOfElement);
}

GS::ObjectState GetVisibleSkinStatusCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Checked once before any element is touched, because the mode applies to all of them. A bad
	// value fails the whole command with a single error, not with one per element.
	const GS::Optional<API_StructureDisplayModeID> mode = ReadStructureDisplay (parameters);
	if (!mode.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, "structureDisplay must be one of EntireStructure, CoreOnly, WithoutFinishes, StructureOnly.");
	return AnswerEachElementItem (parameters, "visibleSkinStatuses", [&mode] (const API_Elem_Head& header) {
		return VisibleSkinOfElement (header, *mode);
	});
}

// Morph bodies from their JSON description, built through Archicad's body builder with one edge
// per pair of vertices shared by the faces that meet there.
#include "Commands/Element/Common/MorphGeometry.hpp"

#include "ACAPI/APIBody.hpp"
#include "ACAPI/APIElementMemo.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Modeler/MeshBody.hpp"

namespace {

using MorphBodyList = GS::ObjectState::List;

// Handed out by reference in place of a missing or unsuitable list, so it must outlive the callers
// that hold that reference; a local empty list would leave them dangling.
const MorphBodyList MorphBodyNoEntries;

// The entries of a list of objects; a missing field, or one that is not a list of objects only,
// reads as empty. Read in place: a body of many faces is not copied.
const MorphBodyList& MorphBodyObjectList (const GS::ObjectState& object, const char* field)
{
	const GS::ObjectState::Value* value = object.GetValue (field);
	const MorphBodyList* list = value != nullptr ? value->GetList () : nullptr;
	if (list == nullptr)
		return MorphBodyNoEntries;
	// One entry that is no object empties the whole list, so callers may dereference GetObject ()
	// on every entry without a check of their own.
	for (const GS::ObjectState::Value& entry : *list)
		if (entry.GetObject () == nullptr)
			return MorphBodyNoEntries;
	return *list;
}

// Unlike MorphBodyObjectList this does not look at the entries: they are numbers, and
// MorphBodyVertexOf checks each one when it is used. A missing list reads as empty and then fails
// the caller's count check.
const MorphBodyList& MorphBodyVertexIds (const GS::ObjectState& object)
{
	const GS::ObjectState::Value* value = object.GetValue ("vertexIds");
	const MorphBodyList* list = value != nullptr ? value->GetList () : nullptr;
	return list != nullptr ? *list : MorphBodyNoEntries;
}

// The body vertex of an input position, or false when the entry is no index of an input vertex.
bool MorphBodyVertexOf (const GS::ObjectState::Value& entry, const GS::Array<UInt32>& bodyVertices, UInt32& vertex)
{
	// Read as a signed 64-bit number so that negative and very large positions are compared as
	// they are, before the cast to UIndex. With 8 vertices, 0 to 7 pass, while -1 and 8 are
	// refused.
	Int64 position = -1;
	if (!entry.Get (position) || position < 0 || position >= static_cast<Int64> (bodyVertices.GetSize ()))
		return false;
	vertex = bodyVertices[static_cast<UIndex> (position)];
	return true;
}

// Appends the edges of one closed contour to the face's list; false with the message set when an
// index is out of range or an edge could not be added. contour is scratch space, kept between
// contours so that a large body allocates it once.
bool MorphBodyAddContourEdges (void* builder, const MorphBodyList& ids, const GS::Array<UInt32>& bodyVertices, MorphEdgeMap& edges,
							   GS::Array<UInt32>& contour, GS::Array<Int32>& faceEdges, GS::UniString& message)
{
	// Every id is resolved before the first edge is asked for, so a bad index in a contour adds
	// none of that contour's edges to the builder.
	contour.Clear ();
	for (const GS::ObjectState::Value& id : ids) {
		UInt32 vertex = 0;
		if (!MorphBodyVertexOf (id, bodyVertices, vertex)) {
			message = "A face or hole references a vertex index that is out of range.";
			return false;
		}
		contour.Push (vertex);
	}
	const USize count = contour.GetSize ();
	for (USize j = 0; j < count; ++j) {
		// The last vertex pairs with the first, so the input must not repeat the first vertex at
		// the end. Vertices 0, 1, 2 give the pairs 0-1, 1-2 and 2-0; the last one runs from high
		// to low and comes back as a negative index.
		const Int32 edge = GetOrAddEdge (builder, contour[j], contour[j + 1 < count ? j + 1 : 0], edges);
		if (edge == 0) {
			message = "Failed to build one of the morph's faces - check winding order and vertex indices.";
			return false;
		}
		faceEdges.Push (edge);
	}
	return true;
}

// Adds one face: outline first, then its holes, then the surface, and the polygon last, when the
// signed edge list is complete. faceEdges and contour are the caller's scratch arrays and hold
// nothing that a later face relies on.
bool MorphBodyAddFace (void* builder, const GS::ObjectState& face, const GS::Array<UInt32>& bodyVertices, MorphEdgeMap& edges,
					   GS::Array<UInt32>& contour, GS::Array<Int32>& faceEdges, GS::UniString& message)
{
	const MorphBodyList& outline = MorphBodyVertexIds (face);
	if (outline.size () < 3) {
		message = "Every face needs at least 3 vertices.";
		return false;
	}
	faceEdges.Clear ();
	if (!MorphBodyAddContourEdges (builder, outline, bodyVertices, edges, contour, faceEdges, message))
		return false;
	// A face counts as filled unless it says otherwise. An unfilled one stops here: its outline
	// edges are already in the builder, but no polygon is made and its holes and surface are not
	// read.
	bool filled = true;
	face.Get ("filled", filled);
	if (!filled)
		return true;
	for (const GS::ObjectState::Value& hole : MorphBodyObjectList (face, "holes")) {
		const MorphBodyList& holeIds = MorphBodyVertexIds (*hole.GetObject ());
		if (holeIds.size () < 3) {
			message = "Every hole needs at least 3 vertices.";
			return false;
		}
		// Zero separates one contour from the next in the edge list, which works because no edge
		// has index 0. An outline with edges 1, 2, 3 and a hole with 4, 5, 6 gives 1, 2, 3, 0, 4,
		// 5, 6.
		faceEdges.Push (0);
		if (!MorphBodyAddContourEdges (builder, holeIds, bodyVertices, edges, contour, faceEdges, message))
			return false;
	}
	// Left without a value when the face names no surface, and passed on that way to the polygon
	// call.
	APIOptional<API_AttributeIndex> material;
	if (const GS::ObjectState* surface = face.GetObject ("surfaceId")) {
		const GS::Optional<API_AttributeIndex> index = FindAttributeIndex (API_MaterialID, GetGuidFromObjectState (*surface));
		if (!index.HasValue ()) {
			message = "Invalid per-face surface.";
			return false;
		}
		// A "surfaceId" that is present but no object is refused below, rather than being treated
		// as a face without a surface.
		material = index.Get ();
	} else if (face.Contains ("surfaceId")) {
		message = "Invalid per-face surface.";
		return false;
	}
	UInt32 faceIndex = 0;
	if (ACAPI_Body_AddPolygon (builder, faceEdges, 0, material, faceIndex) != NoError) {
		message = "Failed to build one of the morph's faces - check winding order and vertex indices.";
		return false;
	}
	return true;
}

// Goes through the same edge map as the faces, so a wire along an existing face edge reuses that
// edge instead of adding a second one.
bool MorphBodyAddWireEdge (void* builder, const GS::ObjectState& wire, const GS::Array<UInt32>& bodyVertices, MorphEdgeMap& edges,
						   GS::UniString& message)
{
	const MorphBodyList& ids = MorphBodyVertexIds (wire);
	if (ids.size () != 2) {
		message = "Every wire edge needs exactly 2 vertex indices.";
		return false;
	}
	UInt32 from = 0;
	UInt32 to = 0;
	if (!MorphBodyVertexOf (ids[0], bodyVertices, from) || !MorphBodyVertexOf (ids[1], bodyVertices, to)) {
		message = "A wire edge references a vertex index that is out of range.";
		return false;
	}
	if (GetOrAddEdge (builder, from, to, edges) == 0) {
		message = "Failed to add a wire edge to the morph body.";
		return false;
	}
	return true;
}

// Checks the counts before a builder is started. Any body type other than "Surface", a missing one
// included, is held to the solid's limits; the smallest body that passes them is a tetrahedron,
// with 4 vertices and 4 faces.
bool MorphBodyCountsAreEnough (const GS::ObjectState& body, size_t vertices, size_t faces, size_t wires, GS::UniString& message)
{
	GS::UniString bodyType;
	body.Get ("bodyType", bodyType);
	if (bodyType == "Surface") {
		if (vertices < 2 || (faces == 0 && wires == 0)) {
			message = "A Morph body needs at least 2 vertices and 1 face or wire edge.";
			return false;
		}
	} else if (vertices < 4 || faces < 4) {
		message = "A Solid Morph body needs at least 4 vertices and 4 faces to form a closed volume.";
		return false;
	}
	return true;
}

// The builder, released on every way out.
class MorphBodyBuilder {
public:
	MorphBodyBuilder () = default;
	~MorphBodyBuilder () { ACAPI_Body_Dispose (&data); }
	// A copy would dispose of the same builder a second time.
	MorphBodyBuilder (const MorphBodyBuilder&) = delete;
	MorphBodyBuilder& operator= (const MorphBodyBuilder&) = delete;

	bool  Start () { return ACAPI_Body_Create (nullptr, nullptr, &data) == NoError && data != nullptr; }
	void* Get () const { return data; }

private:
	void* data = nullptr;
};

// The finished body replaces the memo's own only once it is whole.
bool MorphBodyFinishInto (void* builder, API_ElementMemo& memo)
{
	Modeler::MeshBody*               body = nullptr;
	APIOptional<API_AttributeIndex>* materials = nullptr;
	if (ACAPI_Body_Finish (builder, &body, &materials) != NoError || body == nullptr) {
		// A failed finish may still have set one of the two pointers, so both are released here
		// and the memo is not touched.
		delete body;
		GSPtr raw = reinterpret_cast<GSPtr> (materials);
		BMKillPtr (&raw);
		return false;
	}
	// The memo owns its body and material table, so the old ones are freed before the new ones
	// take their place. Both are replaced together, because the table belongs to the body it was
	// finished with.
	delete memo.morphBody;
	memo.morphBody = body;
	GSPtr old = reinterpret_cast<GSPtr> (memo.morphMaterialMapTable);
	BMKillPtr (&old);
	memo.morphMaterialMapTable = materials;
	return true;
}

}

MorphEdgeMap::MorphEdgeMap (std::size_t expectedEdges)
{
	// The size stays a power of two, which the mask in SlotOf needs, and at least twice the
	// expected edges. A cube of 12 triangles expects 18 edges, so 16 doubles to 32 and then to 64
	// slots.
	std::size_t size = 16;
	while (size < expectedEdges * 2)
		size *= 2;
	slots.resize (size);
}

std::size_t MorphEdgeMap::SlotOf (std::uint64_t key) const
{
	// Fibonacci hashing spreads the neighbouring pairs of one mesh over the whole table.
	const std::size_t mask = slots.size () - 1;
	std::size_t at = static_cast<std::size_t> ((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
	// Linear probing ends at the key's own slot or at the first free one. It needs a free slot to
	// stop on, which Add guarantees by keeping at least half of the table empty.
	while (slots[at].index != 0 && slots[at].key != key)
		at = (at + 1) & mask;
	return at;
}

Int32 MorphEdgeMap::Find (UInt32 low, UInt32 high) const
{
	return slots[SlotOf ((std::uint64_t (low) << 32) | high)].index;
}

void MorphEdgeMap::Add (UInt32 low, UInt32 high, Int32 index)
{
	// Grown before the slot is looked up, since growing moves the entries. With 16 slots the
	// eighth pair still fits (8 * 2 = 16), and the ninth doubles the table to 32.
	if ((count + 1) * 2 > slots.size ())
		Grow ();
	const std::uint64_t key = (std::uint64_t (low) << 32) | high;
	Slot& slot = slots[SlotOf (key)];
	if (slot.index == 0)
		++count;
	slot = { key, index };
}

void MorphEdgeMap::Grow ()
{
	std::vector<Slot> old (slots.size () * 2);
	// After the swap slots is the larger, empty table and old holds the entries. SlotOf takes its
	// mask from slots, so each entry must be placed anew.
	old.swap (slots);
	for (const Slot& slot : old)
		if (slot.index != 0)
			slots[SlotOf (slot.key)] = slot;
}

Int32 GetOrAddEdge (void* builder, UInt32 a, UInt32 b, MorphEdgeMap& edges)
{
	// The sign carries the direction: the stored edge runs from low to high. If the pair (2, 5)
	// has index 7, walking 2 to 5 gives 7 and walking 5 to 2 gives -7.
	const bool reversed = b < a;
	const UInt32 low = reversed ? b : a;
	const UInt32 high = reversed ? a : b;
	if (const Int32 known = edges.Find (low, high); known != 0)
		return reversed ? -known : known;
	Int32 index = 0;
	if (ACAPI_Body_AddEdge (builder, low, high, index) != NoError || index <= 0)
		return 0;
	edges.Add (low, high, index);
	return reversed ? -index : index;
}

bool BuildMorphBodyFromGeometry (const GS::ObjectState& body, API_ElementMemo& memo, GS::UniString& message)
{
	const MorphBodyList& vertices = MorphBodyObjectList (body, "vertices");
	const MorphBodyList& faces = MorphBodyObjectList (body, "polygons");
	const MorphBodyList& wires = MorphBodyObjectList (body, "wireEdges");
	if (!MorphBodyCountsAreEnough (body, vertices.size (), faces.size (), wires.size (), message))
		return false;

	MorphBodyBuilder builder;
	if (!builder.Start ()) {
		message = "Failed to start building the morph body.";
		return false;
	}
	// Position i holds the builder's index for input vertex i. Faces and wires refer to input
	// positions, so all vertices must be added before either of them.
	GS::Array<UInt32> bodyVertices;
	bodyVertices.SetCapacity (static_cast<USize> (vertices.size ()));
	for (const GS::ObjectState::Value& vertex : vertices) {
		UInt32 index = 0;
		if (ACAPI_Body_AddVertex (builder.Get (), Get3DCoordinateFromObjectState (*vertex.GetObject ()), index) != NoError) {
			message = "Failed to add a vertex to the morph body.";
			return false;
		}
		bodyVertices.Push (index);
	}
	// A closed triangle mesh has one and a half edges a face.
	MorphEdgeMap      edges (faces.size () * 3 / 2 + wires.size ());
	GS::Array<UInt32> contour;
	GS::Array<Int32>  faceEdges;
	for (const GS::ObjectState::Value& face : faces)
		if (!MorphBodyAddFace (builder.Get (), *face.GetObject (), bodyVertices, edges, contour, faceEdges, message))
			return false;
	for (const GS::ObjectState::Value& wire : wires)
		if (!MorphBodyAddWireEdge (builder.Get (), *wire.GetObject (), bodyVertices, edges, message))
			return false;
	// The memo is first written here, so a failure in any earlier step leaves it as it was.
	if (!MorphBodyFinishInto (builder.Get (), memo)) {
		message = "Failed to finalize the morph body.";
		return false;
	}
	return true;
}

// Hatches of vector images: the polygon layout check and the skin data that follows the vertices.
#include "VectorImage/HatchObject.hpp"

#include <cmath>

namespace {

// The contour that holds a vertex index: its first vertex and its closing copy; false when none.
bool ContourOf (const GS::Array<UInt32>& ends, Int32 vertex, UInt32& first, UInt32& closing)
{
	// Index 0 belongs to no contour, and ruling out negatives here keeps the cast to unsigned
	// below from turning them into large indices.
	if (vertex <= 0)
		return false;
	// Each entry is the index of a contour's closing copy, so a contour spans the previous entry
	// plus one up to its own. With ends 0, 4, 9, vertex 6 passes over 4, stops at 9 and yields
	// first 5 and closing 9.
	for (UIndex k = 1; k < ends.GetSize (); ++k)
		if (static_cast<UInt32> (vertex) <= ends[k]) {
			first = ends[k - 1] + 1;
			closing = ends[k];
			return true;
		}
	return false;
}

bool Finite (const Geometry::Point2<double>& p) { return std::isfinite (p.x) && std::isfinite (p.y); }

}

// Answers an empty text when the layout holds, never a null pointer, so callers may test the first
// character directly. The steps build on each other: the sizes are proved before any coordinate is
// read through a contour end.
const char* HatchObject::CheckPolygon (const GS::Array<Geometry::Point2<double>>& coords, const GS::Array<PolyArcRec>& arcs,
									   const GS::Array<UInt32>& contourEnds)
{
	if (contourEnds.GetSize () < 2 || contourEnds[0] != 0)
		return "the contour ends must start with 0 and name at least one contour";
	// The extra one is the unused slot 0: ends 0, 4 need five coordinates.
	if (coords.GetSize () != contourEnds.GetLast () + 1)
		return "the last contour must end at the last vertex";
	for (UIndex k = 1; k < contourEnds.GetSize (); ++k) {
		// The order test comes first because the difference is unsigned: ends going from 9 to 4
		// would wrap to a huge count and pass as long enough.
		if (contourEnds[k] <= contourEnds[k - 1] || contourEnds[k] - contourEnds[k - 1] < 4)
			return "every contour needs three vertices and its closing copy";
		if (!(coords[contourEnds[k - 1] + 1] == coords[contourEnds[k]]))
			return "a contour is not closed by a copy of its first vertex";
	}
	for (const Geometry::Point2<double>& p : coords)
		if (!Finite (p))
			return "a vertex is not a finite point";
	for (const PolyArcRec& arc : arcs) {
		UInt32 first = 0, closing = 0, otherFirst = 0, otherClosing = 0;
		// The closing copy counts as a vertex of its contour, so an arc on the last edge may end
		// there.
		if (!ContourOf (contourEnds, arc.begIndex, first, closing) || !ContourOf (contourEnds, arc.endIndex, otherFirst, otherClosing) ||
			first != otherFirst)
			return "an arc's ends are not vertices of one contour";
		if (arc.begIndex == arc.endIndex || !std::isfinite (arc.arcAngle))
			return "an arc needs two vertices and a finite angle";
	}
	return "";
}

bool HatchObject::SetPolygonGeometry (const GS::Array<Geometry::Point2<double>>& newCoords, const GS::Array<PolyArcRec>& newArcs,
									  const GS::Array<UInt32>& newEnds)
{
	// Everything is tested before anything is assigned, so a refused call leaves the old geometry
	// whole.
	if (*CheckPolygon (newCoords, newArcs, newEnds) != '\0')
		return false;
	// Edge records already present are matched to vertices by index, slot 0 included, so the new
	// geometry must keep their number.
	if (skinData && !skinData->edges.IsEmpty () && skinData->edges.GetSize () != newCoords.GetSize ())
		return false;
	coords = newCoords;
	arcs = newArcs;
	contourEnds = newEnds;
	return true;
}

bool HatchObject::SetProfileSkinData (const ProfileSkinData& data)
{
	// The records are counted against the current vertices, so the polygon has to be set before
	// its skin data.
	if (data.edges.GetSize () != coords.GetSize ())
		return false;
	skinData = data;
	return true;
}

bool HatchObject::SetSkinFlags (UInt16 value)
{
	if (!skinData)
		return false;
	skinData->flags = value;
	return true;
}

bool HatchObject::SetCutEndLinePen (short pen)
{
	if (!skinData)
		return false;
	skinData->cutEndLinePen = pen;
	return true;
}

bool HatchObject::SetCutEndLineType (ADB::AttributeIndex index)
{
	if (!skinData)
		return false;
	skinData->cutEndLineType = index;
	return true;
}

ProfileEdgeData* HatchObject::GetProfileEdgeData (UIndex index)
{
	// The pointer leads into the stored array; replacing the skin data may leave it dangling.
	return skinData && index < skinData->edges.GetSize () ? &skinData->edges[index] : nullptr;
}

const ProfileEdgeData* HatchObject::GetProfileEdgeData (UIndex index) const
{
	// The other overload only looks up and changes nothing, so the const one can share it.
	return const_cast<HatchObject*> (this)->GetProfileEdgeData (index);
}

const char* HatchObject::Check () const
{
	if (const char* problem = CheckPolygon (coords, arcs, contourEnds); *problem != '\0')
		return problem;
	if (skinData && skinData->edges.GetSize () != coords.GetSize ())
		return "the skin data needs one edge record per vertex";
	return "";
}

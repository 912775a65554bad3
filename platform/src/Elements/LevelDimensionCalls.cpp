// What Archicad settles itself when a level dimension is created: the level it shows (on a mesh,
// its surface's height, which the Model3D domain answers through the mesh surface hook).
#include "Core/ProjectState.hpp"
#include "Core/PlanGeometry.hpp"
#include "Elements/MeshSurfaceHooks.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace acstub::model {

namespace {

double LevelDimStoryLevel (const ProjectState& project, short floorInd)
{
	for (const API_StoryType& story : project.stories)
		if (story.index == floorInd)
			return story.level;
	return 0.0;
}

// The contours of a polygon memo: coords from index 1, each contour closed at its pends entry
// (the closing point left out); read only as far as the lists go.
std::vector<std::vector<API_Coord>> LevelDimContours (const ElementMemoData& memo)
{
	std::vector<std::vector<API_Coord>> contours;
	if (!memo.coords.has_value () || !memo.pends.has_value ())
		return contours;
	const std::vector<API_Coord>& coords = *memo.coords;
	const std::vector<Int32>&     pends = *memo.pends;
	for (size_t c = 1; c < pends.size (); ++c) {
		const size_t from = static_cast<size_t> (std::max<Int32> (pends[c - 1], 0)) + 1;
		const size_t to = std::min<size_t> (static_cast<size_t> (std::max<Int32> (pends[c], 0)), coords.size ());
		if (to >= from + 3)
			contours.emplace_back (coords.begin () + static_cast<std::ptrdiff_t> (from), coords.begin () + static_cast<std::ptrdiff_t> (to));
	}
	return contours;
}


bool LevelDimOnEdge (const std::vector<API_Coord>& contour, const API_Coord& point)
{
	constexpr double Eps = 1e-6;
	for (size_t i = 0, j = contour.size () - 1; i < contour.size (); j = i++) {
		const API_Coord& a = contour[j];
		const API_Coord& b = contour[i];
		const double dx = b.x - a.x;
		const double dy = b.y - a.y;
		const double length2 = dx * dx + dy * dy;
		const double t = length2 > 0.0 ? std::clamp (((point.x - a.x) * dx + (point.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
		if (std::hypot (a.x + t * dx - point.x, a.y + t * dy - point.y) < Eps)
			return true;
	}
	return false;
}

// Inside the outline or on its edge, and not inside any of its holes.
bool LevelDimOnPolygon (const ElementMemoData& memo, const API_Coord& point)
{
	const std::vector<std::vector<API_Coord>> contours = LevelDimContours (memo);
	if (contours.empty () || !(LevelDimOnEdge (contours.front (), point) || PlanPointInside (contours.front (), point)))
		return false;
	return std::none_of (contours.begin () + 1, contours.end (), [&] (const std::vector<API_Coord>& hole) {
		return PlanPointInside (hole, point) && !LevelDimOnEdge (hole, point);
	});
}

// The parent's height at the point, when the parent is a slab or mesh that the point lies on.
std::optional<double> LevelDimParentLevel (const ProjectState& project, const ElementData& parent, const API_Coord& point)
{
	const API_ElemTypeID type = parent.element.header.type.typeID;
	const double story = LevelDimStoryLevel (project, parent.element.header.floorInd);
	if (type == API_SlabID)
		return LevelDimOnPolygon (parent.memo, point) ? std::optional<double> (story + parent.element.slab.level) : std::nullopt;
	if (type != API_MeshID || TheMeshSurfaceHooks ().heightAt == nullptr)
		return std::nullopt;
	// The mesh's own surface, the one its body shows.
	const std::optional<double> height = TheMeshSurfaceHooks ().heightAt (parent, point);
	return height.has_value () ? std::optional<double> (story + parent.element.mesh.level + *height) : std::nullopt;
}

}

// The level shown is the parent's height at the marker (a slab's top, a mesh's surface), else the
// fixed level, else the level of the dimension's story.
void SettleNewLevelDimension (const ProjectState& project, ElementData& data)
{
	if (data.element.header.type.typeID != API_LevelDimensionID)
		return;
	API_LevelDimensionType& dimension = data.element.levelDimension;
	if (dimension.parentGuid != APINULLGuid) {
		const ElementData* parent = FindElement (project, dimension.parentGuid);
		const std::optional<double> level = parent != nullptr ? LevelDimParentLevel (project, *parent, dimension.loc) : std::nullopt;
		dimension.level = level.value_or (LevelDimStoryLevel (project, data.element.header.floorInd));
		return;
	}
	if (!dimension.staticLevel)
		dimension.level = LevelDimStoryLevel (project, data.element.header.floorInd);
}

}

// The points that witness references name on section elements: the parent's composite faces and
// skin borders, its box and reference line ends, its wall hole corners and hotspots, all taken in
// the plane of the section that shows it.
#include "Elements/SectionDimensionPoints.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::model {

namespace {

SectionParentShapeReader SectionDimShapeReader = nullptr;

constexpr double SectionDimTolerance = 1e-9;

constexpr Int16  SectionDimCompositeNode = 130;
constexpr Int16  SectionDimReferenceNode = 131;
constexpr Int16  SectionDimHoleCornerNode = 2100;
constexpr Int16  SectionDimFaceStatus = 0x100;
constexpr Int16  SectionDimOppositeFaceStatus = 0x200;
constexpr Int16  SectionDimCoreOppositeStatus = 0x300;
constexpr Int16  SectionDimCoreFaceStatus = 0x400;
constexpr Int16  SectionDimSkinBorderStatus = 0x500;
constexpr UInt32 SectionDimRefLineBegin = 0x1003F2;
constexpr UInt32 SectionDimRefLineEnd = 0x2007E4;
constexpr UInt32 SectionDimBeginPlane = 0x3F;
constexpr UInt32 SectionDimEndPlane = 0x7E;
constexpr UInt32 SectionDimHotspotBegin = 11111;
constexpr UInt32 SectionDimHotspotEnd = 11113;

// The section's plane: x runs from the start of the section line along its first segment.
struct SectionDimFrame {
	API_Coord origin;
	API_Coord axis;		// unit

	double Along (const API_Coord& p) const { return (p.x - origin.x) * axis.x + (p.y - origin.y) * axis.y; }
};

std::optional<SectionDimFrame> SectionDimFrameOf (const ProjectState& project, const ElementData& sectionElement)
{
	const API_DatabaseInfo* database = IsNullGuid (sectionElement.database) ? nullptr : FindDatabase (project, sectionElement.database);
	const ElementData* marker = database != nullptr ? FindElement (project, database->linkedElement) : nullptr;
	if (marker == nullptr)
		return std::nullopt;
	API_Coord beg {};
	API_Coord end {};
	if (marker->memo.sectionSegmentMainCoords.has_value () && marker->memo.sectionSegmentMainCoords->size () >= 2) {
		beg = (*marker->memo.sectionSegmentMainCoords)[0];
		end = (*marker->memo.sectionSegmentMainCoords)[1];
	} else if (marker->element.header.type.typeID == API_CutPlaneID) {
		beg = marker->element.cutPlane.begC;
		end = marker->element.cutPlane.endC;
	} else {
		return std::nullopt;
	}
	const double length = std::hypot (end.x - beg.x, end.y - beg.y);
	if (!(length > SectionDimTolerance))
		return std::nullopt;
	return SectionDimFrame { beg, { (end.x - beg.x) / length, (end.y - beg.y) / length } };
}

// The borders between the skins as fractions of the total thickness from the reference side, and
// the borders of the core; an element without usable skins is one core skin.
struct SectionDimLayers {
	std::vector<double> borders { 0.0, 1.0 };
	size_t              coreFirst = 0;
	size_t              coreLast = 1;
};

SectionDimLayers SectionDimLayersOf (const ProjectState& project, API_ModelElemStructureType structure, API_AttributeIndex composite)
{
	SectionDimLayers layers;
	const AttributeData* attribute = structure == API_CompositeStructure ? FindAttribute (project, API_CompWallID, composite) : nullptr;
	if (attribute == nullptr || attribute->skins.empty ())
		return layers;
	double total = 0.0;
	for (const CompositeSkin& skin : attribute->skins)
		total += std::max (skin.thickness, 0.0);
	if (!(total > SectionDimTolerance) || !std::isfinite (total))
		return layers;
	layers.borders.assign (1, 0.0);
	double sum = 0.0;
	bool   coreSeen = false;
	for (size_t index = 0; index < attribute->skins.size (); ++index) {
		const CompositeSkin& skin = attribute->skins[index];
		sum += std::max (skin.thickness, 0.0);
		layers.borders.push_back (sum / total);
		if (skin.core) {
			if (!coreSeen)
				layers.coreFirst = index;
			layers.coreLast = index + 1;
			coreSeen = true;
		}
	}
	if (!coreSeen) {
		layers.coreFirst = 0;
		layers.coreLast = layers.borders.size () - 1;
	}
	return layers;
}

// The fraction through the layers that a composite reference names; the reference line is asked
// of the caller, which alone knows where it lies.
enum class SectionDimLayerPick { None, Fraction, Reference };

SectionDimLayerPick SectionDimPickLayer (const SectionDimLayers& layers, Int16 nodeType, Int16 nodeStatus, UInt32 nodeId, double& fraction)
{
	if (nodeType == SectionDimReferenceNode)
		return nodeStatus == 0 ? SectionDimLayerPick::Reference : SectionDimLayerPick::None;
	if (nodeType != SectionDimCompositeNode)
		return SectionDimLayerPick::None;
	size_t border = 0;
	switch (nodeStatus) {
		case SectionDimFaceStatus:			border = 0; break;
		case SectionDimOppositeFaceStatus:	border = layers.borders.size () - 1; break;
		case SectionDimCoreFaceStatus:		border = layers.coreFirst; break;
		case SectionDimCoreOppositeStatus:	border = layers.coreLast; break;
		case SectionDimSkinBorderStatus:
			if (nodeId >= layers.borders.size ())
				return SectionDimLayerPick::None;
			border = nodeId;
			break;
		default:
			return SectionDimLayerPick::None;
	}
	fraction = layers.borders[border];
	return SectionDimLayerPick::Fraction;
}

API_Coord3D SectionDimPoint (const SectionDimFrame& frame, const API_Coord& plan, double height)
{
	return { frame.Along (plan), height, 0.0 };
}

// A straight wall's layers run between its two faces; the cut line crosses each at one point.
bool SectionDimWallPoint (const ProjectState& project, const ElementData& wall, const SectionParentShape& shape, const SectionDimFrame& frame,
						  Int16 nodeType, Int16 nodeStatus, UInt32 nodeId, API_Coord3D& point)
{
	const API_WallType& record = wall.element.wall;
	const double length = std::hypot (record.endC.x - record.begC.x, record.endC.y - record.begC.y);
	if (record.type == APIWtyp_Poly || std::abs (record.angle) > SectionDimTolerance || !(length > SectionDimTolerance) || shape.outline.size () != 4)
		return false;
	const API_Coord left { -(record.endC.y - record.begC.y) / length, (record.endC.x - record.begC.x) / length };
	const auto offsetOf = [&] (const API_Coord& p) { return (p.x - record.begC.x) * left.x + (p.y - record.begC.y) * left.y; };
	// The body's sides at its start; the reference side is the right one, the left once flipped.
	const double nearSide = offsetOf (shape.outline[0]);
	const double farSide = offsetOf (shape.outline[3]);
	const double referenceSide = record.flipped ? std::max (nearSide, farSide) : std::min (nearSide, farSide);
	const double oppositeSide = record.flipped ? std::min (nearSide, farSide) : std::max (nearSide, farSide);

	double fraction = 0.0;
	double offset = 0.0;
	switch (SectionDimPickLayer (SectionDimLayersOf (project, record.modelElemStructureType, record.composite), nodeType, nodeStatus, nodeId, fraction)) {
		case SectionDimLayerPick::None:			return false;
		case SectionDimLayerPick::Reference:	offset = 0.0; break;
		case SectionDimLayerPick::Fraction:		offset = referenceSide + fraction * (oppositeSide - referenceSide); break;
	}
	// Where the cut line meets the line beside the reference line at that offset.
	const double across = frame.axis.x * left.x + frame.axis.y * left.y;
	if (std::abs (across) < SectionDimTolerance)
		return false;
	const double t = (offset - offsetOf (frame.origin)) / across;
	const API_Coord crossing { frame.origin.x + frame.axis.x * t, frame.origin.y + frame.axis.y * t };
	point = SectionDimPoint (frame, crossing, shape.bottom);
	return true;
}

// Where the cut line first meets the outline; the outline's nearest corner along it when the
// section sees the element beyond the cut.
double SectionDimNearestAlong (const SectionDimFrame& frame, const std::vector<API_Coord>& outline)
{
	const API_Coord normal { -frame.axis.y, frame.axis.x };
	const auto side = [&] (const API_Coord& p) { return (p.x - frame.origin.x) * normal.x + (p.y - frame.origin.y) * normal.y; };
	double nearest = HUGE_VAL;
	for (size_t index = 0; index < outline.size (); ++index) {
		const API_Coord& a = outline[index];
		const API_Coord& b = outline[(index + 1) % outline.size ()];
		const double sa = side (a);
		const double sb = side (b);
		if ((sa > 0.0) == (sb > 0.0) && sa != 0.0 && sb != 0.0)
			continue;
		const double s = sa == sb ? 0.0 : sa / (sa - sb);
		nearest = std::min (nearest, frame.Along ({ a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s }));
	}
	if (nearest != HUGE_VAL)
		return nearest;
	for (const API_Coord& corner : outline)
		nearest = std::min (nearest, frame.Along (corner));
	return nearest;
}

// A slab's layers lie one above the other, from its top down.
bool SectionDimSlabPoint (const ProjectState& project, const ElementData& slab, const SectionParentShape& shape, const SectionDimFrame& frame,
						  Int16 nodeType, Int16 nodeStatus, UInt32 nodeId, API_Coord3D& point)
{
	const API_SlabType& record = slab.element.slab;
	const SectionDimLayers layers = SectionDimLayersOf (project, record.modelElemStructureType, record.composite);
	double fraction = 0.0;
	switch (SectionDimPickLayer (layers, nodeType, nodeStatus, nodeId, fraction)) {
		case SectionDimLayerPick::None:
			return false;
		case SectionDimLayerPick::Reference:
			switch (record.referencePlaneLocation) {
				case APISlabRefPlane_CoreTop:		fraction = layers.borders[layers.coreFirst]; break;
				case APISlabRefPlane_CoreBottom:	fraction = layers.borders[layers.coreLast]; break;
				case APISlabRefPlane_Bottom:		fraction = 1.0; break;
				default:							fraction = 0.0; break;
			}
			break;
		case SectionDimLayerPick::Fraction:
			break;
	}
	if (shape.outline.empty ())
		return false;
	point = { SectionDimNearestAlong (frame, shape.outline), shape.top - fraction * (shape.top - shape.bottom), 0.0 };
	return true;
}

double SectionDimStoryLevel (const ProjectState& project, const ElementData& element)
{
	const API_StoryType* story = FindStory (project, element.element.header.floorInd);
	return story != nullptr ? story->level : 0.0;
}

// The grid position of a box reference: 0 the box's start, 1 its middle, 3 its end.
std::optional<double> SectionDimGridFraction (UInt32 code)
{
	switch (code) {
		case 0:		return 0.0;
		case 1:		return 0.5;
		case 3:		return 1.0;
		default:	return std::nullopt;
	}
}

// Beams and columns: their reference line's ends, and a 3 x 3 grid over the box of their begin or
// end plane (a beam's cross-section at its start or end, a column's bottom or top face). The
// stand-in's elements have one box per plane, so the total size plane is that box too.
bool SectionDimBeamColumnPoint (const ProjectState& project, const ElementData& parent, const SectionParentShape& shape, const SectionDimFrame& frame,
								Int16 nodeType, Int16 nodeStatus, UInt32 nodeId, API_Coord3D& point)
{
	const bool beam = parent.element.header.type.typeID == API_BeamID;
	if (nodeType != 0 || nodeStatus != 0)
		return false;
	if (nodeId == SectionDimRefLineBegin || nodeId == SectionDimRefLineEnd) {
		const bool begin = nodeId == SectionDimRefLineBegin;
		if (beam) {
			const API_BeamType& record = parent.element.beam;
			point = SectionDimPoint (frame, begin ? record.begC : record.endC, SectionDimStoryLevel (project, parent) + record.level);
		} else {
			point = SectionDimPoint (frame, parent.element.column.origoPos, begin ? shape.bottom : shape.top);
		}
		return true;
	}
	const UInt32 plane = nodeId >> 16;
	const UInt32 grid = nodeId & 0xFFFF;
	const bool   endPlane = plane == SectionDimEndPlane;
	if ((plane != SectionDimBeginPlane && !endPlane) || (grid & ~UInt32 (0x3F)) != 0 || (grid & 1) != (endPlane ? 1u : 0u))
		return false;
	const std::optional<double> a = SectionDimGridFraction ((grid >> 2) & 3);
	const std::optional<double> b = SectionDimGridFraction ((grid >> 4) & 3);
	if (!a.has_value () || !b.has_value () || shape.outline.size () != 4)
		return false;
	const std::vector<API_Coord>& c = shape.outline;
	if (beam) {
		// Across the width at the beam's start (corners 0, 3) or end (1, 2), up its height.
		const API_Coord& from = endPlane ? c[1] : c[0];
		const API_Coord& to = endPlane ? c[2] : c[3];
		const API_Coord at { from.x + (to.x - from.x) * *a, from.y + (to.y - from.y) * *a };
		point = SectionDimPoint (frame, at, shape.bottom + (shape.top - shape.bottom) * *b);
	} else {
		const API_Coord at { c[0].x + (c[1].x - c[0].x) * *a + (c[3].x - c[0].x) * *b, c[0].y + (c[1].y - c[0].y) * *a + (c[3].y - c[0].y) * *b };
		point = SectionDimPoint (frame, at, endPlane ? shape.top : shape.bottom);
	}
	return true;
}

// Windows and doors: the corners of their wall hole as the section shows it, and two hotspots on
// the wall's reference line.
bool SectionDimOpeningPoint (const ProjectState& project, const ElementData& parent, const SectionParentShape& shape, const SectionDimFrame& frame,
							 Int16 nodeType, Int16 nodeStatus, UInt32 nodeId, API_Coord3D& point)
{
	if (shape.outline.empty ())
		return false;
	if (nodeType == SectionDimHoleCornerNode) {
		if (nodeStatus < 2 || nodeStatus > 9)
			return false;
		double low = HUGE_VAL;
		double high = -HUGE_VAL;
		for (const API_Coord& corner : shape.outline) {
			low = std::min (low, frame.Along (corner));
			high = std::max (high, frame.Along (corner));
		}
		const int corner = (nodeStatus - 2) / 2;
		point = { corner == 0 || corner == 3 ? low : high, corner < 2 ? shape.bottom : shape.top, 0.0 };
		return true;
	}
	if (nodeType != 0 || nodeStatus != 0 || (nodeId != SectionDimHotspotBegin && nodeId != SectionDimHotspotEnd))
		return false;
	const API_WindowType& opening = parent.element.header.type.typeID == API_DoorID ? parent.element.door : parent.element.window;
	const ElementData* wall = FindElement (project, opening.owner);
	if (wall == nullptr || wall->element.header.type.typeID != API_WallID)
		return false;
	const API_WallType& record = wall->element.wall;
	const double length = std::hypot (record.endC.x - record.begC.x, record.endC.y - record.begC.y);
	if (!(length > SectionDimTolerance))
		return false;
	const bool   begin = nodeId == SectionDimHotspotBegin;
	const double along = opening.objLoc + (begin ? -0.5 : 0.5) * opening.openingBase.width;
	const API_Coord at { record.begC.x + (record.endC.x - record.begC.x) / length * along, record.begC.y + (record.endC.y - record.begC.y) / length * along };
	point = SectionDimPoint (frame, at, begin ? shape.bottom : shape.top);
	return true;
}

}

void SetSectionParentShapeReader (SectionParentShapeReader reader)
{
	SectionDimShapeReader = reader;
}

bool ResolveSectionElementPoint (const ProjectState& project, const ElementData& sectionElement, bool /*line*/, Int32 /*inIndex*/,
								 Int16 nodeType, Int16 nodeStatus, UInt32 nodeId, API_Coord3D& point)
{
	if (sectionElement.element.header.type.typeID != API_SectElemID || SectionDimShapeReader == nullptr)
		return false;
	const ElementData* parent = FindElement (project, sectionElement.element.sectElem.parentGuid);
	const std::optional<SectionDimFrame> frame = SectionDimFrameOf (project, sectionElement);
	if (parent == nullptr || !frame.has_value ())
		return false;
	const std::optional<SectionParentShape> shape = SectionDimShapeReader (project, *parent);
	if (!shape.has_value ())
		return false;
	API_Coord3D resolved {};
	bool found = false;
	switch (parent->element.header.type.typeID) {
		case API_WallID:	found = SectionDimWallPoint (project, *parent, *shape, *frame, nodeType, nodeStatus, nodeId, resolved); break;
		case API_SlabID:	found = SectionDimSlabPoint (project, *parent, *shape, *frame, nodeType, nodeStatus, nodeId, resolved); break;
		case API_BeamID:
		case API_ColumnID:	found = SectionDimBeamColumnPoint (project, *parent, *shape, *frame, nodeType, nodeStatus, nodeId, resolved); break;
		case API_WindowID:
		case API_DoorID:	found = SectionDimOpeningPoint (project, *parent, *shape, *frame, nodeType, nodeStatus, nodeId, resolved); break;
		default:			break;
	}
	if (!found || !std::isfinite (resolved.x) || !std::isfinite (resolved.y))
		return false;
	point = resolved;
	return true;
}

}

// The bodies of columns that lean and of beams that are swept along their axis (round sections,
// sloping beams, beams curved in elevation): each segment's section square to the axis, a leaning
// column cut level at its ends and joints, a beam square at its ends.
#include "Model3D/BodyBuilders.hpp"

#include "Core/ProjectState.hpp"
#include "Elements/ElementStore.hpp"

#include <cmath>
#include <numbers>

namespace acstub::model {

// Named apart: the folder is built as one unit.
namespace slantbody {

constexpr double SlantBodyTolerance = 1e-9;

Vec3 FromCoord (const API_Coord3D& p) { return { p.x, p.y, p.z }; }


double StoryLevelAt (const ProjectState& project, short floorInd)
{
	const API_StoryType* story = FindStory (project, floorInd);
	return story != nullptr ? story->level : 0.0;
}

// A point of a beam's reference line and the direction it runs there on the plan, at a share of its
// length (along the arc of a curved beam).
struct BeamStation {
	API_Coord point;
	API_Coord tangent;
};

BeamStation BeamStationAt (const API_BeamType& beam, double arcAngle, double share)
{
	if (std::abs (arcAngle) < SlantBodyTolerance) {
		const double length = std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y);
		return { { beam.begC.x + (beam.endC.x - beam.begC.x) * share, beam.begC.y + (beam.endC.y - beam.begC.y) * share },
				 { (beam.endC.x - beam.begC.x) / length, (beam.endC.y - beam.begC.y) / length } };
	}
	const ArcGeometry arc = ArcThrough (beam.begC, beam.endC, arcAngle);
	const double angle = std::atan2 (beam.begC.y - arc.center.y, beam.begC.x - arc.center.x) + arcAngle * share;
	const double sign = arcAngle > 0.0 ? 1.0 : -1.0;
	return { { arc.center.x + arc.radius * std::cos (angle), arc.center.y + arc.radius * std::sin (angle) },
			 { -sign * std::sin (angle), sign * std::cos (angle) } };
}

// A leaning column's section (its outline, then its holes) along its axis, cut level at two elevations.
ModelBody LeaningPrism (const ColumnFrame& frame, const std::vector<ShapeContour>& contours, double bottom, double top, API_AttributeIndex material,
						Int32& nextPolygonId)
{
	// The level plane at an elevation, in the frame: z along the axis over the section's x and y.
	const auto levelAt = [&] (double elevation) {
		return HeightPlane { (elevation - frame.origin.z) / frame.axis.z, -frame.xAxis.z / frame.axis.z, -frame.yAxis.z / frame.axis.z };
	};
	PrismSpec spec;
	for (size_t c = 0; c < contours.size (); ++c)
		spec.contours.push_back (ChordContour (contours[c], {}, c == 0 ? APISurfaceType_Side : APISurfaceType_HoleSide).corners);
	spec.bottom = levelAt (bottom);
	spec.top = levelAt (top);
	return PlacedPrismBody (spec, FromCoord (frame.origin), FromCoord (frame.xAxis), FromCoord (frame.yAxis), FromCoord (frame.axis), material,
						  nextPolygonId);
}

}

using namespace slantbody;

ModelBody LeaningColumnBody (const ProjectState& project, const ElementData& column, size_t segment, double bottom, double top, Int32& nextPolygonId)
{
	const std::optional<ShapeContour> section = ColumnSectionOf (column, segment);
	if (!section.has_value () || !(top > bottom))
		return {};
	return LeaningPrism (ColumnFrameOf (project, column), { *section }, bottom, top,
						 (*column.memo.columnSegments)[segment].assemblySegmentData.buildingMaterial, nextPolygonId);
}

std::vector<ModelBody> LeaningProfiledColumnBodies (const ProjectState& project, const ElementData& column, size_t segment, double bottom, double top,
													 Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const std::optional<ProfiledSection> profile = ColumnProfileOf (project, column, segment);
	if (!profile.has_value () || !(top > bottom))
		return bodies;
	const ColumnFrame frame = ColumnFrameOf (project, column);
	for (const SectionSkin& skin : profile->skins) {
		ModelBody body = LeaningPrism (frame, skin.contours, bottom, top, skin.buildingMaterial, nextPolygonId);
		if (!body.faces.empty ())
			bodies.push_back (std::move (body));
	}
	return bodies;
}

std::optional<BeamAxisFrame> BeamAxisAt (const ProjectState& project, const ElementData& data, double distance)
{
	const API_BeamType& beam = data.element.beam;
	const double chord = std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y);
	const double arcAngle = beam.beamShape == API_HorizontallyCurvedBeam ? beam.curveAngle : 0.0;
	const bool curved = std::abs (arcAngle) >= SlantBodyTolerance;
	const double planLength = curved ? chord / (2.0 * std::sin (std::abs (arcAngle) / 2.0)) * std::abs (arcAngle) : chord;
	if (!(chord > SlantBodyTolerance) || !std::isfinite (planLength) || !std::isfinite (distance))
		return std::nullopt;
	// Bowed in elevation: along the arc through its ends.
	if (const std::optional<BeamVerticalArc> bowed = BeamVerticalArcOf (beam)) {
		const BeamAxisPoint axis = BeamAxisAt (beam, StoryLevelAt (project, data.element.header.floorInd) + beam.level, distance / bowed->Length ());
		return BeamAxisFrame { FromCoord (axis.point), FromCoord (axis.along), FromCoord (axis.up), { -axis.left.x, -axis.left.y, -axis.left.z } };
	}
	const BeamSlope slope = BeamSlopeOf (beam);
	const double share = distance * slope.cosine / planLength;
	const BeamStation station = BeamStationAt (beam, curved ? arcAngle : 0.0, share);
	const double sine = slope.rise * slope.cosine;
	return BeamAxisFrame { { station.point.x, station.point.y, StoryLevelAt (project, data.element.header.floorInd) + beam.level + slope.rise * planLength * share },
						   { station.tangent.x * slope.cosine, station.tangent.y * slope.cosine, sine },
						   { -station.tangent.x * sine, -station.tangent.y * sine, slope.cosine },
						   { station.tangent.y, -station.tangent.x, 0.0 } };
}

bool BeamIsSwept (const ElementData& beam, size_t segment)
{
	if (!beam.memo.beamSegments.has_value () || beam.memo.beamSegments->size () <= segment)
		return false;
	return (*beam.memo.beamSegments)[segment].assemblySegmentData.circleBased || BeamSlopeOf (beam.element.beam).rise != 0.0 ||
		   BeamVerticalArcOf (beam.element.beam).has_value () || BeamProfileTurns (beam.element.beam.profileAngle);
}

ModelBody SweptBeamBody (const ProjectState& project, const ElementData& data, size_t segment, Int32& nextPolygonId)
{
	const API_BeamType& beam = data.element.beam;
	if (!data.memo.beamSegments.has_value () || data.memo.beamSegments->size () <= segment)
		return {};
	const API_AssemblySegmentData& section = (*data.memo.beamSegments)[segment].assemblySegmentData;
	const double width = section.nominalWidth;
	const double height = section.circleBased ? width : section.nominalHeight;
	const double chord = std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y);
	if (!(width > 0.0) || !(height > 0.0) || !(chord > SlantBodyTolerance))
		return {};
	// The section about the reference line: across to its left on the plan and up square to the
	// axis, placed by the anchor and turned by the profile angle as the beam's plan shape is.
	const std::optional<ShapeContour> nominal = BeamNominalSectionOf (data, segment);
	if (!nominal.has_value ())
		return {};
	const int anchor = static_cast<int> (beam.anchorPoint);
	const double sign = beam.isFlipped ? -1.0 : 1.0;
	const double nearSide = sign * (-width + width / 2.0 * (anchor % 3)) + beam.offset;
	const double farSide = sign * (-width + width / 2.0 * (anchor % 3) + width) + beam.offset;
	const double low = -height + height / 2.0 * (anchor / 3);
	std::vector<API_Coord> ring = section.circleBased ? ChordContour (*nominal, {}, APISurfaceType_Side).corners : nominal->corners;
	std::vector<API_SurfaceTypeID> edgeTypes;
	if (!section.circleBased)
		edgeTypes = { APISurfaceType_Bottom, APISurfaceType_OppositeSide, APISurfaceType_Top, APISurfaceType_ReferenceSide };
	const double arcAngle = beam.beamShape == API_HorizontallyCurvedBeam ? beam.curveAngle : 0.0;
	const std::optional<BeamVerticalArc> bowed = BeamVerticalArcOf (beam);
	const bool curved = std::abs (arcAngle) >= SlantBodyTolerance || bowed.has_value ();
	const double planLength = std::abs (arcAngle) >= SlantBodyTolerance ? chord / (2.0 * std::sin (std::abs (arcAngle) / 2.0)) * std::abs (arcAngle) : chord;
	const double count = static_cast<double> (data.memo.beamSegments->size ());
	const double from = static_cast<double> (segment) / count, to = static_cast<double> (segment + 1) / count;
	// Chord points where the plan shape of a curved beam has them.
	const int steps = bowed.has_value () ? bowed->StepsBetween (from, to) : curved ? ChordStepsOf (arcAngle * (to - from)) : 1;
	const BeamSlope slope = BeamSlopeOf (beam);
	const double sine = slope.rise * slope.cosine;
	const double level = StoryLevelAt (project, data.element.header.floorInd) + beam.level;
	if (!curved && !section.circleBased && !BeamProfileTurns (beam.profileAngle)) {
		// Built in its elevation square to the axis and swept across its width: from its start along
		// the axis, up square to it and to the right across it.
		const BeamStation start = BeamStationAt (beam, 0.0, from);
		const Vec3 along { start.tangent.x * slope.cosine, start.tangent.y * slope.cosine, sine };
		const Vec3 up { -start.tangent.x * sine, -start.tangent.y * sine, slope.cosine };
		const Vec3 right { start.tangent.y, -start.tangent.x, 0.0 };
		const double length = planLength * (to - from) / slope.cosine;
		PrismSpec spec;
		spec.contours.push_back ({ { 0.0, low }, { length, low }, { length, low + height }, { 0.0, low + height } });
		spec.sideTypes.push_back ({ APISurfaceType_Bottom, APISurfaceType_EndEnd, APISurfaceType_Top, APISurfaceType_BeginEnd });
		// Across to the right is against the plan's left: the near side is the reference side.
		const bool nearOnLeft = nearSide > farSide;
		spec.bottom = HeightPlane { -std::max (nearSide, farSide), 0.0, 0.0 };
		spec.top = HeightPlane { -std::min (nearSide, farSide), 0.0, 0.0 };
		spec.bottomType = nearOnLeft ? APISurfaceType_ReferenceSide : APISurfaceType_OppositeSide;
		spec.topType = nearOnLeft ? APISurfaceType_OppositeSide : APISurfaceType_ReferenceSide;
		const Vec3 origin { start.point.x, start.point.y, level + slope.rise * planLength * from };
		return PlacedPrismBody (spec, origin, along, up, right, section.buildingMaterial, nextPolygonId);
	}
	std::vector<std::vector<Vec3>> rings;
	for (int k = 0; k <= steps; ++k) {
		const BeamAxisPoint axis = BeamAxisAt (beam, level, from + (to - from) * k / steps);
		const Vec3 base = FromCoord (axis.point), left = FromCoord (axis.left), up = FromCoord (axis.up);
		std::vector<Vec3>& placed = rings.emplace_back ();
		for (const API_Coord& p : ring)
			placed.push_back ({ base.x + p.x * left.x + p.y * up.x, base.y + p.x * left.y + p.y * up.y, base.z + p.x * left.z + p.y * up.z });
	}
	return LoftBody (rings, section.buildingMaterial, nextPolygonId, edgeTypes);
}

}

// What the body generator's files share: skins of composite structures, contours divided into
// chords with a surface type per chord, wall bodies and the mitres of wall corners.
// Internal to acplatform.
#pragma once

#include "Drawing/ElementShapes.hpp"
#include "Model3D/ModelBodies.hpp"

#include <unordered_map>
#include <vector>

namespace acstub::model {

// The part of an element's thickness one body takes, as fractions from one side (0) to the other
// (1), and the body's building material.
struct SkinSpan {
	double             from;
	double             to;
	API_AttributeIndex buildingMaterial;
};

// A basic or profile structure is one span of its own material; a composite one span per skin of
// non-zero thickness, its skins scaled to the element's own thickness. A composite that cannot be
// found or has no skins falls back to one span of the element's own material.
std::vector<SkinSpan> SkinSpansOf (const ProjectState& project, API_ModelElemStructureType structure, API_AttributeIndex composite,
								   API_AttributeIndex ownMaterial);

// Corners of a contour with its arcs divided into chords, each chord typed as the edge it comes from
// (edgeTypes[i] for edge i; fallback past its end). Corners repeating the previous one are dropped.
struct ChordedContour {
	std::vector<API_Coord>         corners;
	std::vector<API_SurfaceTypeID> types;
};
ChordedContour ChordContour (const ShapeContour& contour, const std::vector<API_SurfaceTypeID>& edgeTypes, API_SurfaceTypeID fallback);

// The footprints of straight walls whose reference lines meet end to end with exactly one other
// given wall at an angle, mitred so that both share one vertical face at that corner. Walls not in
// the result keep their plan footprint.
std::unordered_map<API_Guid, ShapeContour> MitredWallFootprints (const ProjectState& project, const std::vector<const ElementData*>& walls);

// The bodies of morphs (from their memo body) and meshes (from their surface); none for other types.
std::vector<ModelBody> FreeFormBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId);

// The bodies of a shell, one per skin, from its profiles and sweep; none where its shape makes none.
std::vector<ModelBody> ShellBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId);

// The bodies of a wall, one per skin, cut by the given boxes; footprint, when given, replaces its
// plan footprint.
std::vector<ModelBody> WallBodies (const ProjectState& project, const ElementData& wall, const ShapeContour* footprint,
								   const std::vector<WallCut>& cuts, Int32& nextPolygonId);

}

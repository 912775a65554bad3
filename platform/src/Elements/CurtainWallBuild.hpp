// A curtain wall with its segments, frames and panels laid out but not yet in the project: what
// the sample's builder and the creation of a curtain wall share. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// No grid of a curtain wall has more panels than this: a pattern of tiny sizes along a long wall
// is refused rather than laid out.
constexpr size_t MaxCurtainWallPanels = 20000;

// The thickness of the Curtain Wall tool's default glass panel class.
constexpr double DefaultCWGlassThickness = 0.024;

struct CurtainWallBuild {
	bool                     fits = false;	// false: nothing to lay out, or too many panels
	API_Element              wall {};
	ElementMemoData          wallMemo;		// the segment, frame and panel lists
	std::vector<ElementData> parts;			// segments, then frames, then panels
	CurtainWallParts         ids;
};

// The wall takes wallGuid, or the spec's first guid when that is null.
CurtainWallBuild BuildCurtainWall (const CurtainWallSpec& spec, const API_Guid& wallGuid);

// What Archicad settles when a curtain wall is created: its reference line and patterns checked,
// its grid laid out into the parts to add after it. APIERR_BADPARS for what cannot be built.
GSErrCode SettleNewCurtainWall (ElementData& data, std::vector<ElementData>& parts);

// The pattern unit a segment of the spec carries in its memo: the spec's sizes, or one size that
// divides the segment's length (the wall's height) evenly; the spec's cells when they fit it.
void GiveSegmentPatterns (const CurtainWallSpec& spec, double length, ElementMemoData& memo);

// What Archicad settles when a placed curtain wall changes its reference line, height or base
// (every segment laid out again, their number kept), or a segment its patterns (that segment's
// frames and panels laid out again); APIERR_BADPARS for what cannot be laid out.
GSErrCode SettleChangedCurtainWallParts (Session& session, ElementData& changed, const ElementData& before, UInt64 memoMask);

// Puts back the field that a test asked to keep on this change (StandIn/ChangeOverrides.hpp).
void KeepOverriddenField (ElementData& changed, const ElementData& before);

}

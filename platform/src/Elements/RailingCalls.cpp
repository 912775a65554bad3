// What Archicad settles itself when a railing is created: its story, its segments, and the check of its reference line.
#include "Core/ProjectState.hpp"

#include "ACAPI/APIErrors.hpp"

#include <cmath>

namespace acstub::model {

// Archicad places a new railing on the story that is active in the floor plan, whatever its
// record says, and makes one segment per pair of consecutive reference points.
GSErrCode SettleNewRailing (const Session& session, ElementData& data)
{
	API_RailingType& railing = data.element.railing;
	data.element.header.floorInd = session.activeStory;
	const MemoPart<std::vector<API_Coord>>& coords = data.memo.coords;
	// The reference line is 1-based: entry 0 is empty, entries 1..n are the points.
	if (railing.nVertices < 2 || !coords.has_value () || coords->size () != size_t (railing.nVertices) + 1)
		return APIERR_BADPARS;
	if (data.memo.meshPolyZ.has_value () && data.memo.meshPolyZ->size () != coords->size ())
		return APIERR_BADPARS;
	if (!std::isfinite (railing.height) || railing.height <= 0.0 || !std::isfinite (railing.bottomOffset))
		return APIERR_BADPARS;
	railing.nSegments = railing.nVertices - 1;
	std::vector<API_RailingSegmentType> segments;
	segments.reserve (railing.nSegments);
	for (UInt32 i = 0; i < railing.nSegments; ++i)
		segments.push_back ({ NewGuid (), railing.height });
	data.memo.railingSegments = std::move (segments);
	return NoError;
}

}

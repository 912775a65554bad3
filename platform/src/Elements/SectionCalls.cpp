// What Archicad does when a section is created on the floor plan: checks its lines, makes its
// section database with a navigator item, and shows in it every model element its band crosses.
#include "Elements/ElementTypes.hpp"
#include "Core/PlanGeometry.hpp"
#include "Elements/SectionViews.hpp"
#include "Core/DomainHooks.hpp"

#include "ACAPI/APIErrors.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace acstub::model {

namespace {

PlanOutlineReader SectionOutlineReader = nullptr;
ExternalOutlineReader SectionExternalOutlineReader = nullptr;

// How far a section looks when its depth line does not limit it.
constexpr double SectionUnlimitedDepth = 1.0e5;

GS::UniString SectionFixedText (const GS::uchar_t (&field)[API_UniLongNameLen])
{
	const GS::uchar_t* end = std::find (std::begin (field), std::end (field), GS::uchar_t (0));
	return GS::UniString (std::u16string (field, end));
}

bool SectionPointIsFinite (const API_Coord& c)
{
	return std::isfinite (c.x) && std::isfinite (c.y);
}

// A line of at least two finite points, no two consecutive ones the same.
bool SectionLineIsSound (const std::vector<API_Coord>& line)
{
	if (line.size () < 2)
		return false;
	for (size_t i = 0; i < line.size (); ++i) {
		if (!SectionPointIsFinite (line[i]))
			return false;
		if (i > 0 && std::hypot (line[i].x - line[i - 1].x, line[i].y - line[i - 1].y) <= 0.0)
			return false;
	}
	return true;
}

double SectionCross (const API_Coord& o, const API_Coord& a, const API_Coord& b)
{
	return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool SectionOnSegment (const API_Coord& a, const API_Coord& b, const API_Coord& p)
{
	return std::min (a.x, b.x) <= p.x && p.x <= std::max (a.x, b.x) && std::min (a.y, b.y) <= p.y && p.y <= std::max (a.y, b.y);
}

// Closed segments ab and cd meet, touching included.
bool SectionSegmentsMeet (const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d)
{
	const double d1 = SectionCross (c, d, a);
	const double d2 = SectionCross (c, d, b);
	const double d3 = SectionCross (a, b, c);
	const double d4 = SectionCross (a, b, d);
	if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
		return true;
	return (d1 == 0 && SectionOnSegment (c, d, a)) || (d2 == 0 && SectionOnSegment (c, d, b)) ||
		   (d3 == 0 && SectionOnSegment (a, b, c)) || (d4 == 0 && SectionOnSegment (a, b, d));
}


// Where the line's direction points to from its start: its end, or for a line that comes back to
// its start, its second point.
const API_Coord& SectionDirectionEnd (const std::vector<API_Coord>& main)
{
	return main.back ().x == main.front ().x && main.back ().y == main.front ().y ? main[1] : main.back ();
}

// The band's corners: the section line, then the depth line back to its start.
std::vector<API_Coord> SectionBand (const API_CutPlaneType& section, const std::vector<API_Coord>& main, const std::vector<API_Coord>& depth)
{
	std::vector<API_Coord> band = main;
	if (section.useDepth) {
		band.insert (band.end (), depth.rbegin (), depth.rend ());
		return band;
	}
	// Without the depth line the section sees everything on its left.
	const API_Coord& last = SectionDirectionEnd (main);
	const double dx = last.x - main.front ().x;
	const double dy = last.y - main.front ().y;
	const double length = std::hypot (dx, dy);
	const API_Coord reach { -dy / length * SectionUnlimitedDepth, dx / length * SectionUnlimitedDepth };
	for (auto it = main.rbegin (); it != main.rend (); ++it)
		band.push_back ({ it->x + reach.x, it->y + reach.y });
	return band;
}

bool SectionBandCrosses (const std::vector<API_Coord>& band, const std::vector<std::vector<API_Coord>>& outlines)
{
	for (const std::vector<API_Coord>& outline : outlines) {
		if (outline.empty ())
			continue;
		if (PlanPointInside (outline, band.front ()))
			return true;
		for (size_t i = 0; i < outline.size (); ++i) {
			const API_Coord& a = outline[i];
			const API_Coord& b = outline[(i + 1) % outline.size ()];
			if (PlanPointInside (band, a))
				return true;
			for (size_t k = 0; k < band.size (); ++k)
				if (SectionSegmentsMeet (a, b, band[k], band[(k + 1) % band.size ()]))
					return true;
		}
	}
	return false;
}

bool SectionCanShow (const ElementData& element)
{
	const ElemTypeInfo* info = FindElemTypeInfo (element.element.header.type.typeID);
	return info != nullptr && info->model && !info->dependent && IsNullGuid (element.database);
}

// Where a plan outline or a band lies, corner by corner; a shape with a corner that is not finite
// is tested point by point, never passed over.
struct PlanBox {
	double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
	bool   empty = true;
	bool   bounded = true;

	void Add (const API_Coord& c)
	{
		if (!SectionPointIsFinite (c)) {
			bounded = false;
			return;
		}
		if (empty) {
			minX = maxX = c.x;
			minY = maxY = c.y;
			empty = false;
			return;
		}
		minX = std::min (minX, c.x);
		maxX = std::max (maxX, c.x);
		minY = std::min (minY, c.y);
		maxY = std::max (maxY, c.y);
	}
};

PlanBox BoxOf (const std::vector<std::vector<API_Coord>>& outlines)
{
	PlanBox box;
	for (const std::vector<API_Coord>& outline : outlines)
		for (const API_Coord& c : outline)
			box.Add (c);
	return box;
}

// Whether an outline within this box could meet the band: every way SectionBandCrosses finds a
// crossing (a corner inside, the band's first corner inside, two edges meeting) puts a point in
// both boxes, touching included.
bool MayCross (const PlanBox& outline, const PlanBox& band)
{
	if (!outline.bounded || !band.bounded)
		return true;
	if (outline.empty)
		return false;
	return outline.minX <= band.maxX && band.minX <= outline.maxX && outline.minY <= band.maxY && band.minY <= outline.maxY;
}

// A floor-plan model element a section may show, with where its outline lies. The element's
// outline corners follow from its own record and memo alone, and a changed element is a new
// record (the store never changes one in place), so the box holds while the record held here is
// the project's; holding it keeps its address from being taken by another.
struct SectionCandidate {
	API_Guid   guid;
	ElementPtr record;	// null: not read yet, or not in the store when last looked for
	PlanBox    box;
	UInt16     bucket;	// of the element map
};

using ElementBuckets = SharedBucketMap<ElementPtr>;

// The floor-plan model elements, kept up with the element order, so that a new section looks at
// them alone and not at the section elements of every section made before it, and builds again
// only the outlines of elements changed since the last section.
struct SectionCandidateCache {
	std::vector<SectionCandidate> candidates;
	size_t                        scanned = 0;		// entries of the element order looked at, gaps included
	API_Guid                      lastScanned = APINULLGuid;
	UInt64                        revision = 0;
	// The element map's bucket stamps when the records were last taken: a candidate whose bucket
	// kept its stamp still has the record held here, so a section on a large model looks up only
	// the elements of the buckets changed since the section before.
	std::vector<UInt64>           bucketStamps;
};

SectionCandidateCache& Candidates ()
{
	static SectionCandidateCache cache;
	return cache;
}

std::vector<SectionCandidate>& SectionCandidates (const ProjectState& project)
{
	SectionCandidateCache& cache = Candidates ();
	const ElementOrder& order = project.elementOrder;
	// An erased element changes the order's revision; another project or an undo shows in the
	// revision or in the last entry looked at.
	const size_t slots = order.SlotCount ();
	if (cache.scanned > slots || cache.revision != order.Revision () || (cache.scanned > 0 && order.SlotAt (cache.scanned - 1).guid != cache.lastScanned)) {
		cache = {};
		cache.revision = order.Revision ();
	}
	for (; cache.scanned < slots; ++cache.scanned) {
		const ElementOrder::Entry& entry = order.SlotAt (cache.scanned);
		if (ElementOrder::IsGap (entry))
			continue;
		const ElementData* element = FindElement (project, entry.guid);
		if (element != nullptr && SectionCanShow (*element))
			cache.candidates.push_back ({ entry.guid, nullptr, {}, UInt16 (ElementBuckets::BucketOf (entry.guid)) });
	}
	if (cache.scanned > 0)
		cache.lastScanned = order.SlotAt (cache.scanned - 1).guid;
	return cache.candidates;
}

// One section element for each floor-plan model element of any story that the band crosses.
std::vector<ElementData> SectionElementsInBand (const ProjectState& project, const std::vector<API_Coord>& band, const API_Guid& database)
{
	std::vector<ElementData> shown;
	if (SectionOutlineReader == nullptr)
		return shown;
	PlanBox bandBox;
	for (const API_Coord& c : band)
		bandBox.Add (c);
	// A little wider than the band, so that rounding in the exact test never finds a crossing the
	// boxes rule out.
	const double slack = 1.0e-7 * (1.0 + std::max ({ std::abs (bandBox.minX), std::abs (bandBox.maxX), std::abs (bandBox.minY), std::abs (bandBox.maxY) }));
	bandBox.minX -= slack;
	bandBox.minY -= slack;
	bandBox.maxX += slack;
	bandBox.maxY += slack;
	std::vector<SectionCandidate>& candidates = SectionCandidates (project);
	std::vector<UInt64>& stamps = Candidates ().bucketStamps;
	const bool stampsKnown = stamps.size () == ElementBuckets::BucketCount;
	for (SectionCandidate& candidate : candidates) {
		const ElementPtr* current = &candidate.record;
		if (!stampsKnown || candidate.record == nullptr || stamps[candidate.bucket] != project.elements.BucketStamp (candidate.bucket)) {
			const auto found = project.elements.find (candidate.guid);
			if (found == project.elements.end () || found->second == nullptr) {
				candidate.record = nullptr;
				continue;
			}
			current = &found->second;
		}
		const ElementPtr& record = *current;
		std::optional<std::vector<std::vector<API_Coord>>> outlines;
		if (candidate.record != record) {
			outlines = SectionOutlineReader (project, *record);
			candidate.record = record;
			candidate.box = BoxOf (*outlines);
		}
		if (!MayCross (candidate.box, bandBox))
			continue;
		if (!outlines.has_value ())
			outlines = SectionOutlineReader (project, *record);
		if (!SectionBandCrosses (band, *outlines))
			continue;
		ElementData sectElem {};
		sectElem.element = MakeElement (API_SectElemID, 0);
		sectElem.element.sectElem.parentGuid = candidate.guid;
		sectElem.element.sectElem.parentType = record->element.header.type.typeID;
		sectElem.element.header.layer = record->element.header.layer;
		sectElem.database = database;
		shown.push_back (std::move (sectElem));
	}
	if (SectionExternalOutlineReader != nullptr)
		for (const ExternalPlanOutlines& external : SectionExternalOutlineReader (project)) {
			if (!MayCross (BoxOf (external.outlines), bandBox) || !SectionBandCrosses (band, external.outlines))
				continue;
			ElementData sectElem {};
			sectElem.element = MakeElement (API_SectElemID, 0);
			sectElem.element.sectElem.parentGuid = external.guid;
			sectElem.element.sectElem.parentType = API_ExternalElemID;
			sectElem.element.header.layer = external.layer;
			sectElem.database = database;
			shown.push_back (std::move (sectElem));
		}
	stamps.resize (ElementBuckets::BucketCount);
	for (size_t i = 0; i < ElementBuckets::BucketCount; ++i)
		stamps[i] = project.elements.BucketStamp (i);
	return shown;
}

// The records held for the boxes go with the project they came from.
void ForgetSectionCandidates (Session&, ResetDepth)
{
	Candidates () = {};
}

const DomainRegistration SectionCandidatesDomain ({ "sectionCandidates", 485, nullptr, ForgetSectionCandidates, nullptr, nullptr, nullptr });

}

void SetPlanOutlineReader (PlanOutlineReader reader)
{
	SectionOutlineReader = reader;
}

void SetExternalOutlineReader (ExternalOutlineReader reader)
{
	SectionExternalOutlineReader = reader;
}

GSErrCode SettleNewSection (Session& session, ElementData& data, std::vector<ElementData>& shown)
{
	if (CurrentDatabase (session).typeID != APIWind_FloorPlanID)
		return APIERR_BADDATABASE;
	API_CutPlaneType& section = data.element.cutPlane;
	const std::vector<API_Coord> main = data.memo.sectionSegmentMainCoords.value_or (std::vector<API_Coord> {});
	const std::vector<API_Coord> depth = data.memo.sectionSegmentDepthCoords.value_or (std::vector<API_Coord> {});
	// The record's counts are what Archicad reads the lines by, so they must describe them.
	if (section.nMainCoord != static_cast<Int32> (main.size ()) || section.nDepthCoord != static_cast<Int32> (depth.size ()))
		return APIERR_BADPARS;
	if (!SectionLineIsSound (main) || (section.useDepth && depth.size () != main.size ()))
		return APIERR_BADPARS;
	if (!std::all_of (depth.begin (), depth.end (), SectionPointIsFinite))
		return APIERR_BADPARS;

	section.begC = main.front ();
	section.endC = main.back ();
	if (section.useDepth) {
		// The depth is the depth line's distance to the section line, positive on its left.
		const double dx = SectionDirectionEnd (main).x - section.begC.x;
		const double dy = SectionDirectionEnd (main).y - section.begC.y;
		section.depth = ((depth.front ().y - section.begC.y) * dx - (depth.front ().x - section.begC.x) * dy) / std::hypot (dx, dy);
	}
	const std::vector<API_Coord> band = SectionBand (section, main, depth);

	const GS::UniString name = SectionFixedText (section.cutPlName);
	const GS::UniString ref = SectionFixedText (section.cutPlIdStr);
	const API_DatabaseInfo view = AddDatabase (APIWind_SectionID, name, ref, data.element.header.guid);
	section.databaseID = view.databaseUnId.elemSetId;
	AddNavigatorItem (MakeNavigatorItem (API_ProjectMap, API_SectionNavItem, name, view.databaseUnId.elemSetId, ref));
	shown = SectionElementsInBand (session.project, band, view.databaseUnId.elemSetId);
	return NoError;
}

}

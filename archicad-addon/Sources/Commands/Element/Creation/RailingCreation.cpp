// CreateRailings: railings along a reference polyline, each created while its home story is active.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "Commands/Element/Creation/StoryGrouping.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"

#include <vector>

namespace {

// The reference line of the item, or the error item that refuses it.
GS::Optional<GS::ObjectState> RailingReadPoints (const GS::ObjectState& item, std::vector<API_Coord>& points)
{
	const GS::ObjectState::Value* value = item.GetValue ("coordinates");
	const GS::ObjectState::List*  list = value != nullptr ? value->GetList () : nullptr;
	// A missing field, a value that is not a list and a list with a single point all get the same
	// answer.
	if (list == nullptr || list->size () < 2)
		return CreateErrorResponse (APIERR_BADPARS, "coordinates must have at least 2 points.");
	for (const GS::ObjectState::Value& entry : *list) {
		const GS::ObjectState* point = entry.GetObject ();
		// An entry that is not an object becomes the origin instead of being skipped, so the
		// indices in the message below still match the input list.
		points.push_back (point != nullptr ? Get2DCoordinateFromObjectState (*point) : API_Coord {});
	}
	// Only neighbours are compared, so a line that ends where it began is accepted. With 3 points
	// the pairs are 0-1 and 1-2.
	for (size_t i = 0; i + 1 < points.size (); ++i) {
		if (IsSame2DCoordinate (points[i], points[i + 1]))
			return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Zero-length segment: coordinates[%u] and coordinates[%u] are identical.",
																			  static_cast<unsigned> (i), static_cast<unsigned> (i + 1)));
	}
	return {};
}

}

// The items are grouped by their home story and each group goes through the base class's Execute.
// The call is qualified with the class name because a plain one would come back to this override
// without end.
GS::ObjectState CreateRailingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const
{
	StoryGroupingRules rules;
	rules.arrayField = "railingsData";
	// A "floorIndex" that is no story index stays with the active story, where the item is refused.
	rules.storyOf = [] (const GS::ObjectState& item, short activeStory) {
		// The local copy starts as the active story and is returned only when the read succeeds,
		// so an item without the field goes with the active story.
		short story = activeStory;
		return item.Get ("floorIndex", story) ? story : activeStory;
	};
	rules.activationFailure = [] (short story) {
		return GS::UniString::Printf (
			"Failed to activate story %d in the floor plan, where the railing is created; see GetStories for the valid story indices.", int (story));
	};
	rules.missingAnswer = "Failed to create the Railing.";
	return ExecuteGroupedByStory (parameters, rules, [&] (const GS::ObjectState& group) {
		return CreateElementsCommandBase::Execute (group, processControl);
	});
}

// The points and the story index are checked before the element is touched, so a refused item
// leaves both element and memo as they came.
GS::Optional<GS::ObjectState> CreateRailingsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo,
																				 const StoryMap& stories, const GS::ObjectState& item) const
{
	std::vector<API_Coord> points;
	if (auto error = RailingReadPoints (item, points); error.HasValue ())
		return error;

	// A story index out of the 16-bit range would land the railing on another story.
	if (!IsStoryIndexFieldValid (item, "floorIndex"))
		return CreateOutOfRangeError ("floorIndex");
	API_RailingType& railing = element.railing;
	// These fields are optional: where one is missing, the value already in the element stays.
	item.Get ("floorIndex", element.header.floorInd);
	item.Get ("bottomOffset", railing.bottomOffset);
	item.Get ("height", railing.height);

	// The lists that came with the memo are released before new ones take their place. The arcs
	// are not allocated again, so the reference line has straight segments only.
	KillMemoArray (memo.coords);
	KillMemoArray (memo.parcs);
	KillMemoArray (memo.meshPolyZ);
	// Memo arrays of coordinates are counted from 1, hence the extra entry: 3 points need 4
	// entries, of which 1 to 3 are filled and 0 stays unused.
	memo.coords = AllocateMemoArray<API_Coord> (static_cast<Int64> (points.size ()) + 1);
	memo.meshPolyZ = AllocateMemoArray<double> (static_cast<Int64> (points.size ()) + 1);
	if (memo.coords == nullptr || memo.meshPolyZ == nullptr)
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate memory for the reference line of the railing.");

	// One height serves the whole line. It must be computed after floorInd and bottomOffset have
	// taken the item's values, as it is derived from both.
	const double z = GetZPos (element.header.floorInd, railing.bottomOffset, stories);
	for (size_t i = 0; i < points.size (); ++i) {
		(*memo.coords)[i + 1] = points[i];
		(*memo.meshPolyZ)[i + 1] = z;
	}
	// The number of real points, without the unused entry 0.
	railing.nVertices = static_cast<UInt32> (points.size ());
	return {};
}

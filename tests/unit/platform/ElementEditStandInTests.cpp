// The stand-in's drag, rotate and mirror edits: per-type geometry, walls with their windows,
// copies, and the refusals that leave the project as it was.
#include "ACAPI/ACAPinc.hpp"
#include "Model3D/ModelBodies.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <regex>
#include <string>

namespace {

// Serves for lengths and for angles in radians alike; it only absorbs floating point noise from
// sines, cosines and sums.
constexpr double EditTol = 1e-9;

class ElementEditTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

// begC stays at the zero given by the initialiser, so endC is the displacement itself. A copy is
// asked for by withDelete = false, which leaves the original where it was.
API_EditPars EditDrag (double x, double y, double z, bool copy = false)
{
	API_EditPars pars {};
	pars.typeID = APIEdit_Drag;
	pars.withDelete = !copy;
	pars.endC = { x, y, z };
	return pars;
}

// A quarter turn to the left around the origin.
API_EditPars EditQuarterTurn (bool copy = false)
{
	// origC stays zero, which makes the origin the centre. begC and endC lie 1 and 2 away from it
	// on purpose: only their directions count, and the edit must turn without scaling.
	API_EditPars pars {};
	pars.typeID = APIEdit_Rotate;
	pars.withDelete = !copy;
	pars.begC = { 1.0, 0.0, 0.0 };
	pars.endC = { 0.0, 2.0, 0.0 };
	return pars;
}

// About the line x = 1.
API_EditPars EditMirrorAtXOne (bool copy = false)
{
	// Two points give the axis, and how far apart they are makes no difference. A point (x, y)
	// goes to (2 - x, y), for example (3, 1) to (-1, 1).
	API_EditPars pars {};
	pars.typeID = APIEdit_Mirror;
	pars.withDelete = !copy;
	pars.begC = { 1.0, 0.0, 0.0 };
	pars.endC = { 1.0, 5.0, 0.0 };
	return pars;
}

// Wraps the edit in an undo scope, without which ACAPI_Element_Edit answers APIERR_NEEDSUNDOSCOPE.
// The edit's own error code comes back through the command, so tests can compare it directly.
GSErrCode RunEdit (const std::vector<API_Guid>& guids, const API_EditPars& pars)
{
	GS::Array<API_Neig> neigs;
	for (const API_Guid& guid : guids)
		neigs.Push (API_Neig (guid));
	return ACAPI_CallUndoableCommand ("Edit", [&] () -> GSErrCode { return ACAPI_Element_Edit (neigs, pars); });
}

// Reads the element afresh from the project, so a record fetched before an edit is never mistaken
// for the result. A missing guid is reported with EXPECT, since gtest's ASSERT macros cannot be
// used in a function that returns a value; the caller then runs on.
API_Element EditStored (const API_Guid& guid, acstub::ElementMemoData* memo = nullptr)
{
	API_Element element {};
	EXPECT_TRUE (acstub::GetStoredElement (guid, element, memo));
	return element;
}

// Compares the plan position only; z is left out, so a change of height needs a check of its own.
void EditExpectAt (const API_Coord& actual, double x, double y)
{
	EXPECT_NEAR (actual.x, x, EditTol);
	EXPECT_NEAR (actual.y, y, EditTol);
}

// All cases share one project: each adds its element beside those of the cases before it and edits
// that one alone.
TEST_F (ElementEditTest, EachTypeTakesTheEditOnItsRecordAndMemo)
{
	// The guid from make is handed to the edit and then to check. That works because every edit in
	// the table moves in place; a copy would leave this guid on the untouched original.
	struct Case {
		const char*                              name;
		std::function<API_Guid ()>               make;
		API_EditPars                             pars;
		std::function<void (const API_Guid&)>    check;
	};
	const std::vector<Case> cases {
		{ "column dragged up and aside", [] { return acstub::AddColumn ({ 1.0, 2.0 }, 0.3, 0.3, 3.0); }, EditDrag (2.0, -1.0, 0.5),
		  [] (const API_Guid& guid) {
			  // The drag splits in two: (1, 2) + (2, -1) = (3, 1) goes to the plan position, and
			  // the 0.5 upwards is added to the bottom offset.
			  const API_Element column = EditStored (guid);
			  EditExpectAt (column.column.origoPos, 3.0, 1.0);
			  EXPECT_NEAR (column.column.bottomOffset, 0.5, EditTol);
		  } },
		{ "line turned", [] {
			  API_Element line = acstub::MakeElement (API_LineID);
			  line.line.begC = { 1.0, 0.0 };
			  line.line.endC = { 2.0, 0.0 };
			  return acstub::AddElement (line);
		  }, EditQuarterTurn (),
		  [] (const API_Guid& guid) {
			  // A quarter turn to the left takes (x, y) to (-y, x), so (1, 0) becomes (0, 1) and
			  // (2, 0) becomes (0, 2).
			  const API_Element line = EditStored (guid);
			  EditExpectAt (line.line.begC, 0.0, 1.0);
			  EditExpectAt (line.line.endC, 0.0, 2.0);
		  } },
		{ "slab polygon dragged, memo from index 1", [] { return acstub::AddSlab ({ { { 0, 0 }, { 2, 0 }, { 2, 1 }, { 0, 1 } } }, 0.2, 0.0); },
		  EditDrag (1.0, 1.0, 0.0),
		  [] (const API_Guid& guid) {
			  acstub::ElementMemoData memo;
			  EditStored (guid, &memo);
			  // Reading an empty optional would be undefined, so this has to stop the check before
			  // the corners are looked at. It leaves only the lambda, not the whole test.
			  ASSERT_TRUE (memo.coords.has_value ());
			  // Entry 0 of the memo's coordinates is a filler and not a corner, so it must stay at
			  // zero while the corners from 1 on move: [3] goes from (2, 1) to (3, 2).
			  EditExpectAt ((*memo.coords)[0], 0.0, 0.0);
			  EditExpectAt ((*memo.coords)[1], 1.0, 1.0);
			  EditExpectAt ((*memo.coords)[3], 3.0, 2.0);
		  } },
		{ "object mirrored: place, angle and reflection", [] {
			  API_Element object = acstub::MakeElement (API_ObjectID);
			  object.object.pos = { 3.0, 1.0 };
			  object.object.angle = 0.5;
			  return acstub::AddElement (object);
		  }, EditMirrorAtXOne (),
		  [] (const API_Guid& guid) {
			  const API_Element object = EditStored (guid);
			  EditExpectAt (object.object.pos, -1.0, 1.0);
			  // reflected mirrors the part's own x axis, so the frame turns to 2 * 90 deg - 0.5 and half round.
			  EXPECT_NEAR (std::remainder (object.object.angle - (2 * M_PI - 0.5), 2 * M_PI), 0.0, EditTol);
			  // Angle and flag only make sense together. The part's x axis pointed to 0.5, whose
			  // mirror image points to pi - 0.5. The flag turns the local axis round to pi, and
			  // the angle 2 pi - 0.5 then brings it to pi - 0.5.
			  EXPECT_TRUE (object.object.reflected);
		  } },
		{ "text mirrored: readable, anchored and justified from its other side", [] {
			  API_Element text = acstub::MakeElement (API_TextID);
			  text.text.loc = { 3.0, 1.0 };
			  text.text.angle = 0.0;
			  text.text.anchor = APIAnc_LB;
			  text.text.just = APIJust_Left;
			  return acstub::AddElement (text);
		  }, EditMirrorAtXOne (),
		  [] (const API_Guid& guid) {
			  // A true mirror image would read backwards, so the text keeps angle 0 and changes
			  // its hold instead: a text that ran to the right from x = 3 now runs to the left
			  // from x = -1, hence the right anchor and right justification.
			  const API_Element text = EditStored (guid);
			  EditExpectAt (text.text.loc, -1.0, 1.0);
			  // std::remainder folds the difference into -pi to pi, so an angle stored a full turn
			  // off still counts as equal.
			  EXPECT_NEAR (std::remainder (text.text.angle, 2 * M_PI), 0.0, EditTol);
			  EXPECT_EQ (text.text.anchor, APIAnc_RB);
			  EXPECT_EQ (text.text.just, APIJust_Right);
		  } },
		{ "arc mirrored: its ends swap", [] {
			  API_Element arc = acstub::MakeElement (API_ArcID);
			  arc.arc.origC = { 2.0, 0.0 };
			  arc.arc.r = 1.0;
			  arc.arc.begAng = 0.0;
			  arc.arc.endAng = M_PI / 2;
			  return acstub::AddElement (arc);
		  }, EditMirrorAtXOne (),
		  [] (const API_Guid& guid) {
			  // The mirror takes a direction a to pi - a, so the begin at 0 lands on pi and the
			  // end at pi / 2 stays. Arcs run counterclockwise from begAng to endAng; without the
			  // swap the result would be the other three quarters of the circle.
			  const API_Element arc = EditStored (guid);
			  EditExpectAt (arc.arc.origC, 0.0, 0.0);
			  EXPECT_NEAR (std::remainder (arc.arc.begAng - M_PI / 2, 2 * M_PI), 0.0, EditTol);
			  EXPECT_NEAR (std::remainder (arc.arc.endAng - M_PI, 2 * M_PI), 0.0, EditTol);
		  } },
	};
	for (const Case& c : cases) {
		// The name shows up in failures raised inside check as well, which otherwise would not
		// tell which case was running.
		SCOPED_TRACE (c.name);
		const API_Guid guid = c.make ();
		ASSERT_EQ (RunEdit ({ guid }, c.pars), NoError);
		c.check (guid);
	}
}

using EditCorners = std::vector<std::array<double, 3>>;

// The corners of the element's 3D bodies, taken through map, sorted, to the micrometre.
EditCorners EditBodyCorners (const API_Guid& guid, const std::function<API_Coord (API_Coord)>& map = [] (API_Coord p) { return p; })
{
	// Held until the function returns, because the model is built straight from the session's
	// project.
	acstub::model::Lock lock (acstub::model::TheSession ().mutex);
	GS::Array<API_Guid> elements;
	elements.Push (guid);
	EditCorners corners;
	const std::shared_ptr<const acstub::model::Model3DData> model = acstub::model::GenerateModel (acstub::model::TheSession ().project, elements);
	for (const acstub::model::ModelElement& element : model->elements)
		for (const acstub::model::ModelBody& body : element.bodies)
			for (const acstub::model::Vec3& v : body.vertices) {
				// Only x and y pass through map: the mirror axis lies in the plan, so heights stay
				// as they are.
				const API_Coord plan = map ({ v.x, v.y });
				// Rounding lets the lists be compared with plain equality despite noise from the
				// mirror's arithmetic. Adding 0.0 turns -0.0 into 0.0, which compares the same but
				// would print differently in a failure.
				corners.push_back ({ std::round (plan.x * 1e6) / 1e6 + 0.0, std::round (plan.y * 1e6) / 1e6 + 0.0, std::round (v.z * 1e6) / 1e6 + 0.0 });
			}
	// A mirrored body may list its vertices in another order, so the order is taken out of the
	// comparison. Repeated corners are kept, so a change in their number still shows.
	std::sort (corners.begin (), corners.end ());
	return corners;
}

// Placements whose footprint is not symmetric about their origin: each mirrored body is the
// mirror image of the original's, and mirroring again gives the original back.
TEST_F (ElementEditTest, AMirroredBodyIsTheMirrorImageOfTheOriginals)
{
	const Int32 box = acstub::AddLibraryPart (APILib_ObjectID, "Box 30", 1.6, 0.9, { acstub::MakeAddPar ("ZZYZX", APIParT_Length, 0.75) });
	// Returns a maker, not an element, so that each case adds its element only when its turn
	// comes. The inner lambda captures by value because it runs after this call has returned and
	// its parameters are gone.
	const auto object = [box] (API_ElemTypeID type, double angle, bool reflected) {
		return [=] {
			API_Element element = acstub::MakeElement (type);
			API_ObjectType& record = type == API_LampID ? element.lamp : element.object;
			record.libInd = box;
			record.pos = { 3.0, 6.0 };
			record.xRatio = record.yRatio = 1.0;
			record.angle = angle;
			record.reflected = reflected;
			return acstub::AddElement (element);
		};
	};
	// AddColumn takes neither anchor nor angle, so the stored record is read, changed and written
	// back, together with its memo.
	const auto column = [] (API_AnchorID anchor, double angle) {
		return [=] {
			const API_Guid guid = acstub::AddColumn ({ 3.0, 6.0 }, 0.6, 0.3, 3.0);
			API_Element element {};
			acstub::ElementMemoData memo;
			acstub::GetStoredElement (guid, element, &memo);
			element.column.coreAnchor = anchor;
			element.column.axisRotationAngle = angle;
			acstub::SetStoredElement (element, memo);
			return guid;
		};
	};
	const std::vector<std::pair<const char*, std::function<API_Guid ()>>> cases {
		{ "object", object (API_ObjectID, 0.0, false) },
		{ "object turned and reflected", object (API_ObjectID, 0.7, true) },
		{ "lamp turned", object (API_LampID, -2.0, false) },
		{ "column at its top left corner, turned", column (APIAnc_LT, 0.3) },
		{ "column at its bottom middle", column (APIAnc_MB, 0.0) },
		{ "beam", [] { return acstub::AddBeam ({ 1.0, 1.0 }, { 4.0, 3.0 }, 0.3, 0.5, 2.5); } },
		{ "slab", [] { return acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 1 }, { 1, 3 } } }, 0.2, 0.0); } },
	};
	// Across the line through (1, 0) and (2, 2).
	API_EditPars pars {};
	pars.typeID = APIEdit_Mirror;
	// The element is mirrored in place, so the same guid can be mirrored a second time.
	pars.withDelete = true;
	pars.begC = { 1.0, 0.0, 0.0 };
	pars.endC = { 2.0, 2.0, 0.0 };
	// Works out the expected image independently of the edit. The axis has direction (1, 2) with
	// squared length 5, t gives the foot of the perpendicular at (1 + t, 2t), and the image is
	// twice the foot minus the point. For (3, 6), t = 14 / 5 = 2.8, the foot is (3.8, 5.6) and the
	// image (4.6, 5.2).
	const auto mirror = [] (API_Coord p) {
		const double t = ((p.x - 1.0) * 1.0 + p.y * 2.0) / 5.0;
		return API_Coord { 2.0 * (1.0 + t) - p.x, 2.0 * (2.0 * t) - p.y };
	};
	for (const auto& [name, make] : cases) {
		SCOPED_TRACE (name);
		const API_Guid guid = make ();
		// Both lists have to be taken before the edit, which changes the element in place.
		const EditCorners original = EditBodyCorners (guid);
		const EditCorners image = EditBodyCorners (guid, mirror);
		// Without a body, every comparison below would hold between empty lists and prove nothing.
		ASSERT_FALSE (original.empty ());
		ASSERT_EQ (RunEdit ({ guid }, pars), NoError);
		EXPECT_EQ (EditBodyCorners (guid), image);
		ASSERT_EQ (RunEdit ({ guid }, pars), NoError);
		EXPECT_EQ (EditBodyCorners (guid), original);
	}
}

TEST_F (ElementEditTest, AWallCarriesItsWindowAndAWindowAloneSlidesAlongItsWall)
{
	const API_Guid wall = acstub::AddWall ({ 2.0, 0.0 }, { 6.0, 0.0 }, 0.3, 3.0);
	const API_Guid window = acstub::AddWallOpening (API_WindowID, wall, 1.0, 0.8, 1.2, 0.9);

	ASSERT_EQ (RunEdit ({ wall }, EditQuarterTurn ()), NoError);
	EditExpectAt (EditStored (wall).wall.begC, 0.0, 2.0);
	EditExpectAt (EditStored (wall).wall.endC, 0.0, 6.0);
	// objLoc is measured along the wall from its begin, so it stays the same when the wall turns,
	// although the window was not listed in the edit.
	EXPECT_NEAR (EditStored (window).window.objLoc, 1.0, EditTol);
	EXPECT_EQ (EditStored (window).window.owner, wall);

	ASSERT_EQ (RunEdit ({ wall }, EditMirrorAtXOne ()), NoError);
	// The wall still runs upwards from its begin, now at x = 2 - 0 = 2; its change of hand is
	// recorded in flipped.
	EditExpectAt (EditStored (wall).wall.begC, 2.0, 2.0);
	EXPECT_TRUE (EditStored (wall).wall.flipped);
	// Its place along the wall is kept: the mirror image has it to the wall's other side, not reflected.
	EXPECT_TRUE (EditStored (window).window.openingBase.oSide);
	EXPECT_FALSE (EditStored (window).window.openingBase.reflected);

	// The wall now runs up from (2, 2): a drag along it and across it moves the window by the part along it.
	ASSERT_EQ (RunEdit ({ window }, EditDrag (0.5, 1.5, 0.0)), NoError);
	// The 1.5 along the wall is added to 1.0, and the 0.5 across it is dropped.
	EXPECT_NEAR (EditStored (window).window.objLoc, 2.5, EditTol);
	EditExpectAt (EditStored (wall).wall.begC, 2.0, 2.0);
	// 2.5 + 10 lies far beyond the end of the 4 m wall. Such a slide is refused, not cut short at
	// the end, and the window keeps its place.
	EXPECT_EQ (RunEdit ({ window }, EditDrag (0.0, 10.0, 0.0)), APIERR_BADPARS);
	EXPECT_NEAR (EditStored (window).window.objLoc, 2.5, EditTol);

	// A copy of the window alone is a second window in the same wall.
	const size_t before = acstub::GetAllElementGuids ().size ();
	ASSERT_EQ (RunEdit ({ window }, EditDrag (0.0, 1.0, 0.0, true)), NoError);
	const std::vector<API_Guid> all = acstub::GetAllElementGuids ();
	ASSERT_EQ (all.size (), before + 1);
	// New elements come last in the list of guids, which is how the copy is found.
	const API_Element copy = EditStored (all.back ());
	EXPECT_NE (copy.header.guid, window);
	EXPECT_EQ (copy.window.owner, wall);
	EXPECT_NEAR (copy.window.objLoc, 3.5, EditTol);
	EXPECT_NEAR (EditStored (window).window.objLoc, 2.5, EditTol);
}

// Sets all three points at fixed offsets from at, so a test can tell whether the whole label moved
// and not just its begin. APINULLGuid as parent makes a label that follows nothing.
API_Guid EditAddLabel (const API_Guid& parent, API_Coord at)
{
	API_Element label = acstub::MakeElement (API_LabelID);
	label.label.labelClass = APILblClass_Text;
	label.label.parent = parent;
	label.label.begC = at;
	label.label.midC = { at.x + 1.0, at.y + 1.0 };
	label.label.endC = { at.x + 2.0, at.y + 1.0 };
	return acstub::AddElement (label);
}

TEST_F (ElementEditTest, AssociativeLabelsFollowTheMoveOfWhatTheyLabelOnce)
{
	const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 4.0, 0.0 }, 0.3, 3.0);
	const API_Guid window = acstub::AddWallOpening (API_WindowID, wall, 1.0, 0.8, 1.2, 0.9);
	const API_Guid wallLabel = EditAddLabel (wall, { 2.0, 0.0 });
	const API_Guid windowLabel = EditAddLabel (window, { 1.0, 0.0 });
	const API_Guid freeLabel = EditAddLabel (APINULLGuid, { 2.0, 0.5 });

	// The wall and its label listed together: the label moves 5 m once, as the wall does.
	ASSERT_EQ (RunEdit ({ wall, wallLabel }, EditDrag (5.0, 0.0, 0.0)), NoError);
	EditExpectAt (EditStored (wall).wall.begC, 5.0, 0.0);
	// Taking the shift both from the list and from the wall would put the label at 12 instead of
	// 7.
	EditExpectAt (EditStored (wallLabel).label.begC, 7.0, 0.0);
	EditExpectAt (EditStored (wallLabel).label.endC, 9.0, 1.0);
	// Reached in two steps, from the wall to its window and from there to the window's label,
	// though neither was listed.
	EditExpectAt (EditStored (windowLabel).label.begC, 6.0, 0.0);
	EditExpectAt (EditStored (freeLabel).label.begC, 2.0, 0.5);

	// A window sliding along its wall takes its label by the same shift.
	ASSERT_EQ (RunEdit ({ window }, EditDrag (1.5, 0.0, 0.0)), NoError);
	EXPECT_NEAR (EditStored (window).window.objLoc, 2.5, EditTol);
	EditExpectAt (EditStored (windowLabel).label.begC, 7.5, 0.0);
	EditExpectAt (EditStored (wallLabel).label.begC, 7.0, 0.0);

	// A copy of the wall comes without labels; the labels stay on the original.
	const size_t before = acstub::GetAllElementGuids ().size ();
	ASSERT_EQ (RunEdit ({ wall }, EditDrag (0.0, 5.0, 0.0, true)), NoError);
	EXPECT_EQ (acstub::GetAllElementGuids ().size (), before + 2) << "the wall and its window";
	EditExpectAt (EditStored (wallLabel).label.begC, 7.0, 0.0);
	EXPECT_EQ (EditStored (wallLabel).label.parent, wall);
}

TEST_F (ElementEditTest, ACopyIsANewElementWithCopiesOfItsWindows)
{
	const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 4.0, 0.0 }, 0.3, 3.0);
	const API_Guid window = acstub::AddWallOpening (API_WindowID, wall, 1.0, 0.8, 1.2, 0.9);
	const size_t before = acstub::GetAllElementGuids ().size ();

	ASSERT_EQ (RunEdit ({ wall }, EditDrag (0.0, 5.0, 0.0, true)), NoError);
	EditExpectAt (EditStored (wall).wall.begC, 0.0, 0.0);
	const std::vector<API_Guid> all = acstub::GetAllElementGuids ();
	// Asserted before the indexing below, which relies on the copies being appended in order: the
	// wall first, then its window.
	ASSERT_EQ (all.size (), before + 2);
	const API_Element copiedWall = EditStored (all[before]);
	const API_Element copiedWindow = EditStored (all[before + 1]);
	EXPECT_NE (copiedWall.header.guid, wall);
	EditExpectAt (copiedWall.wall.begC, 0.0, 5.0);
	EXPECT_NE (copiedWindow.header.guid, window);
	// The copied window must belong to the copied wall; with the old owner, the original wall
	// would end up with two windows.
	EXPECT_EQ (copiedWindow.window.owner, copiedWall.header.guid);
	EXPECT_EQ (EditStored (window).window.owner, wall);
}

TEST_F (ElementEditTest, RefusalsChangeNothing)
{
	const API_Guid column = acstub::AddColumn ({ 1.0, 1.0 }, 0.3, 0.3, 3.0);
	const API_Guid other = acstub::AddColumn ({ 5.0, 1.0 }, 0.3, 0.3, 3.0);
	const API_Guid missing = acstub::AddColumn ({ 9.0, 1.0 }, 0.3, 0.3, 3.0);
	// Leaves a well formed guid that no longer belongs to an element.
	acstub::RemoveElement (missing);
	const API_DatabaseInfo detail = acstub::AddDatabase (APIWind_DetailID, "Detail");
	API_Element line = acstub::MakeElement (API_LineID);
	line.line.endC = { 1.0, 0.0 };
	const API_Guid detailLine = acstub::AddElement (line, {}, detail.databaseUnId.elemSetId);
	// Taken after all the setup, so that the comparison at the end covers only the refused edits
	// and the locks, which are set and released in pairs.
	const std::string before = acstub::ProjectStateText ();

	// The good column is listed ahead of the bad guid, so an edit that moved elements one by one
	// until it met the error would show up in the final comparison.
	EXPECT_EQ (RunEdit ({ column, missing }, EditDrag (1, 0, 0)), APIERR_BADID);
	EXPECT_EQ (RunEdit ({ detailLine }, EditDrag (1, 0, 0)), APIERR_BADDATABASE);
	acstub::SetElementLocked (other, true);
	EXPECT_EQ (RunEdit ({ column, other }, EditDrag (1, 0, 0)), APIERR_NOACCESSRIGHT);
	// Each lock is released before the next check. One left on could hide the error expected next,
	// and would also show in the project's state at the end.
	acstub::SetElementLocked (other, false);
	acstub::SetLayerLocked (EditStored (column).header.layer, true);
	EXPECT_EQ (RunEdit ({ column }, EditDrag (1, 0, 0)), APIERR_LAYERLOCKED);
	acstub::SetLayerLocked (EditStored (column).header.layer, false);
	API_EditPars pointAxis = EditMirrorAtXOne ();
	// With both points the same, the axis has no direction to mirror about.
	pointAxis.endC = pointAxis.begC;
	EXPECT_EQ (RunEdit ({ column }, pointAxis), APIERR_BADPARS);
	GS::Array<API_Neig> neigs;
	neigs.Push (API_Neig (column));
	// Called directly and not through RunEdit, because the missing undo scope is the very thing
	// under test.
	EXPECT_EQ (ACAPI_Element_Edit (neigs, EditDrag (1, 0, 0)), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (acstub::ProjectStateText (), before);
}

TEST_F (ElementEditTest, CallsAreLoggedAndCanBeFailed)
{
	const API_Guid column = acstub::AddColumn ({ 1.0, 1.0 }, 0.3, 0.3, 3.0);
	// The fault is used up by a single call: the copy further down succeeds without anything being
	// cleared.
	acstub::InjectFault ("ACAPI_Element_Edit", APIERR_GENERAL);
	EXPECT_EQ (RunEdit ({ column }, EditDrag (1, 0, 0)), APIERR_GENERAL);
	EditExpectAt (EditStored (column).column.origoPos, 1.0, 1.0);
	// Drops the failed call from the log, so that exactly one record is left to look at.
	acstub::ClearCallLog ();
	EXPECT_EQ (RunEdit ({ column }, EditDrag (1, 0, 0, true)), NoError);
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_Element_Edit");
	ASSERT_EQ (calls.size (), 1u);
	// rfind with position 0 can match only at the very start, so this is a test for the prefix;
	// the rest of the key is left open.
	EXPECT_EQ (calls[0].key.rfind ("DRAG:copy:", 0), 0u);
	EXPECT_EQ (acstub::GetAllElementGuids ().size (), 2u);
	EditExpectAt (EditStored (column).column.origoPos, 1.0, 1.0);
}


// Every element of the sample project takes each edit, or is refused for a reason of its own:
// parts move only with their owners, and a drawing's elements only from their own window.
TEST_F (ElementEditTest, EverySampleElementTakesEachEditAndUndoPutsItBack)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const std::string opened = acstub::ProjectStateText ();
	// Listed once, before any edit, so the copies made by the last edit are not edited in turn.
	const std::vector<API_Guid> elements = acstub::GetAllElementGuids ();
	API_EditPars turn = EditQuarterTurn ();
	turn.origC = { 5.0, 4.0 };
	// The edits pile up: each starts from what the one before left behind, and nothing is undone
	// until all four have run.
	for (const API_EditPars& pars : { EditDrag (1.0, -2.0, 0.5), turn, EditMirrorAtXOne (), EditDrag (0.0, 20.0, 0.0, true) }) {
		size_t edited = 0;
		// One step per edit, so that undo reaches back to the project as it was opened.
		ACAPI_CallUndoableCommand ("Edit all", [&] () -> GSErrCode {
			for (const API_Guid& guid : elements) {
				GS::Array<API_Neig> neigs;
				neigs.Push (API_Neig (guid));
				const GSErrCode err = ACAPI_Element_Edit (neigs, pars);
				// A window or door alone only slides in its wall, a skylight over its roof: an edit that takes it off its host is refused.
				const API_ElemTypeID type = EditStored (guid).header.type.typeID;
				SCOPED_TRACE (std::to_string (type));
				const bool slides = (type == API_WindowID || type == API_DoorID || type == API_SkylightID) && err == APIERR_BADPARS;
				// What a hotlink placed moves only with its instance.
				const bool hotlinked = !IsNullGuid (EditStored (guid).header.hotlinkGuid) && err == APIERR_NOACCESSRIGHT;
				EXPECT_TRUE (err == NoError || slides || hotlinked || err == APIERR_BADELEMENTTYPE || err == APIERR_BADDATABASE) << err;
				if (err == NoError)
					++edited;
			}
			// Refusals of single elements are judged inside the loop and do not fail the command,
			// so the edits that succeeded stay in the project as one step.
			return NoError;
		});
		EXPECT_GT (edited, elements.size () / 3);
	}
	std::string title;
	// Runs until there is no step left to undo, without counting on the number of edits above.
	while (acstub::UndoLastStep (title) == NoError)
		;
	// The project's stamp counter goes on growing through undo; everything else is as it was.
	const std::regex stamp ("\"stamp\":[0-9]+");
	const std::string undone = std::regex_replace (acstub::ProjectStateText (), stamp, "");
	const std::string expected = std::regex_replace (opened, stamp, "");
	// The form with both ends copes with texts of different length, where the shorter one may
	// simply run out.
	const auto differs = std::mismatch (expected.begin (), expected.end (), undone.begin (), undone.end ());
	// The state text is long, so the message shows a window around the first difference: one at
	// 1000 prints 700 to 1300, and one at 120 prints from 0, as max keeps the start from going
	// negative.
	EXPECT_EQ (undone, expected) << expected.substr (std::max<ptrdiff_t> (0, differs.first - expected.begin () - 300), 600);
}

}

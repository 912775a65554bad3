// Opening elements through the object interface in the stand-in: placement onto the parent's
// surface, the linked sizes, modifiers that count once finalized, stale handles, the tool's
// settings, symbols with their GDL parameters, connected openings, and the project file.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/Opening.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ACAPI::Element;

// The main half of the symbol's unID. The symbol test joins it with a revision GUID to register
// the library part, then finds and compares the part by this half alone.
constexpr const char* OpeningSymbolMain = "6A3D1F52-0C2B-4E1D-9A47-3B5E8C2F1D90";

// Every test starts with exactly three elements: a slab and a wall that can be cut, and a zone
// that cannot. The refusal test counts on that number to show that nothing was added, so another
// element in SetUp means changing the count there.
class OpeningObjectStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		// A 4 x 3 slab whose top is at 0.3 on the ground floor, and a 5 m wall along X.
		slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 3 } } }, 0.3, 0.3);
		wall = acstub::AddWall ({ 0, 5 }, { 5, 5 }, 0.3, 3.0);
		// The zone is a real element of a type that takes no opening. It tells the wrong type
		// error apart from the one for an element that does not exist.
		zone = acstub::AddZone ({ { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 3 } }, "Room", "1");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Pairs the guid with the current token. The token matters: the lookup test passes an empty
	// one and is answered with APIERR_BADPARS.
	static ACAPI::UniqueID Id (const API_Guid& guid) { return ACAPI::UniqueID (guid, ACAPI_GetToken ()); }

	// Places with the tool's settings changed by change, in a step of its own.
	template <typename Change>
	static ACAPI::Result<ACAPI::UniqueID> PlaceWith (const API_Guid& parent, API_Coord3D point, Change&& change)
	{
		// These settings belong to this call. Nothing here makes them the tool's default, so what
		// change sets does not carry over to a later placement in the same test.
		OpeningDefault settings = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
		{
			// The modifier lives in a block of its own, so it is finalized and gone before the
			// settings are used to place.
			OpeningDefault::Modifier modifier (settings);
			change (modifier);
			// Until this call the changes are held by the modifier, and Place would work from the
			// settings as they were created.
			modifier.FinalizeModification ();
		}
		// Starts as an error so that a command which never runs its lambda shows up as a failed
		// placement and not as a success.
		ACAPI::Result<ACAPI::UniqueID> placed = ACAPI::Error { APIERR_GENERAL, "not run" };
		// The lambda answers NoError even when the placement is refused. The refusal travels in
		// placed, so callers can check its exact code, and the command's own result is not looked
		// at.
		ACAPI_CallUndoableCommand ("Place Opening", [&] {
			placed = settings.Place (Id (parent), point);
			return NoError;
		});
		return placed;
	}
	static ACAPI::Result<ACAPI::UniqueID> Place (const API_Guid& parent, API_Coord3D point)
	{
		// An empty change leaves the tool's settings as they are, which gives the 0.9 x 0.9
		// opening that the geometry tests calculate with.
		return PlaceWith (parent, point, [] (OpeningDefault::Modifier&) {});
	}

	// Gives the first contour's corners in the opening's own plane, measured from the anchor
	// point. Without a polygon or a contour the result is an empty vector, so callers assert the
	// size before they index into it.
	static std::vector<Geometry::Point2D> Vertices (const Opening& opening)
	{
		const std::optional<Geometry::CustomPolygon2D> polygon = opening.GetOpeningGeometry ().GetPolygon ();
		return polygon.has_value () && polygon->GetContourCount () > 0 ? polygon->GetContour (0).GetVertices () : std::vector<Geometry::Point2D> {};
	}

	API_Guid slab, wall, zone;
};

// Compares component by component with a tolerance of 1e-9. It serves for points and also for the
// translation and axis columns of a matrix.
void ExpectCoord (const API_Coord3D& actual, const API_Coord3D& expected)
{
	EXPECT_NEAR (actual.x, expected.x, 1e-9);
	EXPECT_NEAR (actual.y, expected.y, 1e-9);
	EXPECT_NEAR (actual.z, expected.z, 1e-9);
}

TEST_F (OpeningObjectStandInTest, PlacedOnTheSlabTopItCutsTheSlabDownwards)
{
	// The height of 7.0 is far above the slab on purpose. Placement keeps x and y and moves the
	// point vertically to the top at 0.3.
	const ACAPI::Result<ACAPI::UniqueID> placed = Place (slab, { 1.0, 1.0, 7.0 });
	ASSERT_TRUE (placed.IsOk ());
	const Opening opening = Opening::Get (placed.Unwrap ()).Unwrap ();
	EXPECT_TRUE (opening.Exists ());
	ASSERT_TRUE (opening.GetParentElement ().has_value ());
	EXPECT_EQ (opening.GetParentElement ()->GetAPIGuid (), slab);
	ASSERT_EQ (opening.GetCutElements ().size (), 1u);
	EXPECT_EQ (opening.GetCutElements ()[0].GetAPIGuid (), slab);
	const OpeningGeometry geometry = opening.GetOpeningGeometry ();
	ExpectCoord (geometry.GetAnchorPoint (), { 1.0, 1.0, 0.3 });
	// Directions are reported as end points and not as free vectors: the anchor point plus a unit
	// vector. Here 0.3 - 1 = -0.7 means straight down, and the X axis below ends at 1 + 1 = 2.
	ExpectCoord (geometry.GetExtrusionDirection (), { 1.0, 1.0, -0.7 });
	ExpectCoord (geometry.GetVectorX (), { 2.0, 1.0, 0.3 });
	// The tool's 0.9 square around the anchor point (its anchor is the centre).
	const std::vector<Geometry::Point2D> vertices = Vertices (opening);
	ASSERT_EQ (vertices.size (), 4u);
	EXPECT_NEAR (vertices[0].x, -0.45, 1e-9);
	EXPECT_NEAR (vertices[2].y, 0.45, 1e-9);
	// The step carries the title given to the command, which shows that the placement was recorded
	// as that command's step.
	EXPECT_EQ (acstub::GetUndoSteps ().back ().title, "Place Opening");
}

TEST_F (OpeningObjectStandInTest, PlacedOnAWallItLiesInTheNearerFaceAndCutsIntoTheWall)
{
	// The wall's body lies to the left of its reference line (y 5 to 5.3): a point above it finds the far face.
	const Opening opening = Opening::Get (Place (wall, { 2.0, 9.0, 1.2 }).Unwrap ()).Unwrap ();
	const OpeningGeometry geometry = opening.GetOpeningGeometry ();
	// The faces lie at y 5.0 and 5.3, and the given y of 9.0 is nearer to 5.3. Just y is replaced;
	// x 2.0 and z 1.2 stay.
	ExpectCoord (geometry.GetAnchorPoint (), { 2.0, 5.3, 1.2 });
	// One unit from the anchor point back through the body: 5.3 - 1 = 4.3. The Y axis below points
	// up, 1.2 + 1 = 2.2.
	ExpectCoord (geometry.GetExtrusionDirection (), { 2.0, 4.3, 1.2 });
	ExpectCoord (geometry.GetVectorY (), { 2.0, 5.3, 2.2 });
	// X x Y points out of the face, against the extrusion.
	ExpectCoord (geometry.GetVectorX (), { 1.0, 5.3, 1.2 });
}

TEST_F (OpeningObjectStandInTest, AGivenPolygonStandsWithThePointItsAnchorNamesAtTheAnchorPoint)
{
	// A 0.6 x 0.8 rectangle drawn from (1, 1): its box's centre, top left or bottom right corner
	// (as the anchor names it) comes to the anchor point, the local origin.
	struct Case {
		API_AnchorID anchor;
		// The expected lower left corner in local coordinates. With APIAnc_LT the top left corner
		// is at the origin, so the 0.8 high rectangle hangs below it and starts at (0.0, -0.8).
		// With APIAnc_RB it extends 0.6 to the left and starts at (-0.6, 0.0).
		double       minX, minY;
	};
	for (const Case& c : { Case { APIAnc_MM, -0.3, -0.4 }, Case { APIAnc_LT, 0.0, -0.8 }, Case { APIAnc_RB, -0.6, 0.0 } }) {
		SCOPED_TRACE (int (c.anchor));
		OpeningDefault settings = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
		{
			OpeningDefault::Modifier modifier (settings);
			// The anchor has to be in the settings before PlacePolygonal, as the polygon itself
			// does not say which of its points goes to the anchor point.
			modifier.GetExtrusionParameters ().SetAnchor (c.anchor);
			modifier.FinalizeModification ();
		}
		Geometry::CustomPolygon2D rectangle;
		// Drawn away from the origin so that a missing shift is noticed: an unmoved polygon would
		// keep its first corner at (1.0, 1.0).
		rectangle.AddContour (Geometry::CustomContour2D ({ { 1.0, 1.0 }, { 1.6, 1.0 }, { 1.6, 1.8 }, { 1.0, 1.8 } }));
		ACAPI::Result<ACAPI::UniqueID> placed = ACAPI::Error { APIERR_GENERAL, "not run" };
		ACAPI_CallUndoableCommand ("Place Opening", [&] {
			placed = settings.PlacePolygonal (Id (slab), { 2.0, 1.5, 0.0 }, rectangle);
			return NoError;
		});
		ASSERT_TRUE (placed.IsOk ());
		const Opening opening = Opening::Get (placed.Unwrap ()).Unwrap ();
		ExpectCoord (opening.GetOpeningGeometry ().GetAnchorPoint (), { 2.0, 1.5, 0.3 });
		const std::vector<Geometry::Point2D> vertices = Vertices (opening);
		ASSERT_EQ (vertices.size (), 4u);
		// The corners keep the order they were drawn in, so 0 is the lower left one and 2 the one
		// opposite. Checking these two fixes both position and size, for example -0.3 + 0.6 = 0.3
		// for the centre anchor.
		EXPECT_NEAR (vertices[0].x, c.minX, 1e-12);
		EXPECT_NEAR (vertices[0].y, c.minY, 1e-12);
		EXPECT_NEAR (vertices[2].x, c.minX + 0.6, 1e-12);
		EXPECT_NEAR (vertices[2].y, c.minY + 0.8, 1e-12);
	}
}

TEST_F (OpeningObjectStandInTest, PlacementIsRefusedForWhatCannotBeCutAndOutsideAStep)
{
	// Two kinds of refusal inside a proper step: an element that exists but has the wrong type,
	// and a guid that names no element.
	for (const auto& [parent, code] : { std::pair { zone, APIERR_BADELEMENTTYPE }, std::pair { APINULLGuid, APIERR_BADID } }) {
		const ACAPI::Result<ACAPI::UniqueID> placed = Place (parent, { 1.0, 1.0, 0.0 });
		ASSERT_TRUE (placed.IsErr ());
		EXPECT_EQ (placed.UnwrapErr ().code, code);
	}
	OpeningDefault settings = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
	// The parent and the point are fit for a placement and just the surrounding command is absent,
	// so the error can come from nothing but the missing undo step.
	const ACAPI::Result<ACAPI::UniqueID> outside = settings.Place (Id (slab), { 1.0, 1.0, 0.0 });
	ASSERT_TRUE (outside.IsErr ());
	EXPECT_EQ (outside.UnwrapErr ().code, APIERR_NEEDSUNDOSCOPE);
	// The slab, wall and zone from SetUp: none of the three refused placements left an element
	// behind.
	EXPECT_EQ (acstub::GetAllElementGuids ().size (), 3u);
}

TEST_F (OpeningObjectStandInTest, LinkedSizesMakeASquareOfTheLastOneAndBadSizesAreRefused)
{
	// Places an opening with the width set first and the height second, and reads both back from
	// the placed element. Without a status the tool's own link setting applies.
	const auto sizes = [&] (std::optional<LinkedStatus> status) {
		const Opening opening = Opening::Get (PlaceWith (slab, { 2, 1.5, 0 }, [&] (OpeningDefault::Modifier& m) {
			if (status.has_value ()) {
				// The status goes in ahead of the sizes, so both of them are set under it.
				EXPECT_TRUE (m.GetExtrusionParameters ().SetLinkedStatus (*status).IsOk ());
			}
			EXPECT_TRUE (m.GetExtrusionParameters ().SetWidth (0.5).IsOk ());
			EXPECT_TRUE (m.GetExtrusionParameters ().SetHeight (0.8).IsOk ());
		}).Unwrap ()).Unwrap ();
		const OpeningExtrusionParameters extrusion = opening.GetExtrusionParameters ();
		return std::pair { *extrusion.GetWidth (), *extrusion.GetHeight () };
	};
	// Linked, the height of 0.8 comes last and also replaces the width of 0.5. Not linked, each
	// size keeps its own value.
	EXPECT_EQ (sizes (std::nullopt), (std::pair { 0.8, 0.8 }));
	EXPECT_EQ (sizes (LinkedStatus::NotLinked), (std::pair { 0.5, 0.8 }));

	OpeningDefault settings = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
	OpeningDefault::Modifier modifier (settings);
	// NaN is tried because comparisons with it are false: a plain test for width <= 0 would let it
	// through.
	for (double bad : { 0.0, -1.0, std::nan ("") }) {
		const ACAPI::Result<void> refused = modifier.GetExtrusionParameters ().SetWidth (bad);
		ASSERT_TRUE (refused.IsErr ());
		EXPECT_EQ (refused.UnwrapErr ().code, APIERR_BADPARS);
	}
	// The refused values left no trace; the width is still the tool's 0.9.
	EXPECT_EQ (*modifier.GetExtrusionParameters ().GetWidth (), 0.9);
}

TEST_F (OpeningObjectStandInTest, ModifierChangesCountOnlyOnceFinalizedInAStepAndUndoTakesThemBack)
{
	const Opening opening = Opening::Get (Place (slab, { 1, 1, 0 }).Unwrap ()).Unwrap ();
	// Three rows of four, with the translation at the end of each row (indexes 3, 7 and 11). This
	// one adds 1 to x and changes nothing else.
	const API_Tranmat moveX { { 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0 } };
	{
		Opening::Modifier modifier (opening);
		ASSERT_TRUE (modifier.GetOpeningGeometry ().Transform (moveX).IsOk ());
		// The opening still answers with its stored state while the modifier holds a pending move.
		ExpectCoord (opening.GetOpeningGeometry ().GetAnchorPoint (), { 1, 1, 0.3 });
		modifier.FinalizeModification ();	// outside every step: the model refuses it
	}
	ExpectCoord (opening.GetOpeningGeometry ().GetAnchorPoint (), { 1, 1, 0.3 });

	// A new modifier starts from the stored opening, at x = 1. The refused move is not carried
	// over, so a single move leads to x = 2 and not to 3.
	Opening::Modifier modifier (opening);
	// The lambda does not finalize: ExecuteUndoableScope does that itself, inside a step with the
	// given title. CallUndoableModifier, used in other tests, leaves the finalizing to its lambda.
	const ACAPI::Result<void> scope = ACAPI::ExecuteUndoableScope ([&] (Opening::Modifier& m) {
		EXPECT_TRUE (m.GetOpeningGeometry ().Transform (moveX).IsOk ());
		// The third row is all zeros, so every point would land at height 0 and the matrix has no
		// inverse. The refusal does not spoil the move made just before it, as the check after the
		// scope shows.
		const API_Tranmat flat { { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0 } };
		EXPECT_EQ (m.GetOpeningGeometry ().Transform (flat).UnwrapErr ().code, APIERR_BADPARS);
	}, modifier, opening, "Set Opening Details");
	ASSERT_TRUE (scope.IsOk ());
	ExpectCoord (opening.GetOpeningGeometry ().GetAnchorPoint (), { 2, 1, 0.3 });

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Set Opening Details");
	// The same handle reads the model anew each time, so it follows the undo without another
	// lookup.
	ExpectCoord (opening.GetOpeningGeometry ().GetAnchorPoint (), { 1, 1, 0.3 });
}

TEST_F (OpeningObjectStandInTest, ParentAndCutElementChanges)
{
	const Opening opening = Opening::Get (Place (slab, { 1, 1, 0 }).Unwrap ()).Unwrap ();
	Opening::Modifier modifier (opening);
	// Three refusals, none of which prevents the later changes of the same modifier: a type that
	// cannot be cut, an element that is not among the cut ones, and no element at all.
	EXPECT_EQ (modifier.ChangeParentElement (Id (zone)).UnwrapErr ().code, APIERR_BADELEMENTTYPE);
	EXPECT_EQ (modifier.RemoveCutElement (Id (wall)).UnwrapErr ().code, APIERR_BADID);
	EXPECT_EQ (modifier.AddCutElement (Id (APINULLGuid)).UnwrapErr ().code, APIERR_BADID);
	// The wall is first added as a cut element and then made the parent. It must not be listed
	// twice afterwards, which is why one cut element is expected below and not two.
	EXPECT_TRUE (modifier.AddCutElement (Id (wall)).IsOk ());
	EXPECT_TRUE (modifier.ChangeParentElement (Id (wall)).IsOk ());
	ASSERT_TRUE (ACAPI::CallUndoableModifier ([&] { modifier.FinalizeModification (); return NoError; }, opening, "Change").IsOk ());
	EXPECT_EQ (opening.GetParentElement ()->GetAPIGuid (), wall);
	ASSERT_EQ (opening.GetCutElements ().size (), 1u);	// the old parent went with its parenthood
	EXPECT_EQ (opening.GetCutElements ()[0].GetAPIGuid (), wall);
}

TEST_F (OpeningObjectStandInTest, LookupsAndStaleHandlesAnswerErrors)
{
	EXPECT_EQ (Opening::Get (Id (wall)).UnwrapErr ().code, APIERR_BADELEMENTTYPE);
	EXPECT_EQ (Opening::Get (Id (APINULLGuid)).UnwrapErr ().code, APIERR_BADID);
	// The slab is no opening either, yet the answer is not APIERR_BADELEMENTTYPE: the token is
	// checked ahead of the element's type.
	EXPECT_EQ (Opening::Get (ACAPI::UniqueID (slab, API_Token {})).UnwrapErr ().code, APIERR_BADPARS);
	// The fault takes precedence over the type error that the slab would get, and it lasts for one
	// call: the next Get of a real opening succeeds.
	acstub::InjectFault ("ACAPI::Element::Opening::Get", APIERR_GENERAL);
	EXPECT_EQ (Opening::Get (Id (slab)).UnwrapErr ().code, APIERR_GENERAL);

	const ACAPI::UniqueID id = Place (slab, { 1, 1, 0 }).Unwrap ();
	const Opening opening = Opening::Get (id).Unwrap ();
	// Made while the opening still exists, so what is tested is a modifier that goes stale and not
	// one built on a missing element.
	Opening::Modifier modifier (opening);
	ASSERT_TRUE (acstub::RemoveElement (id.GetAPIGuid ()));
	EXPECT_FALSE (opening.Exists ());
	ExpectCoord (opening.GetOpeningGeometry ().GetAnchorPoint (), { 1, 1, 0.3 });	// what it was
	// The lambda changes nothing, so the error stems from the removed opening alone.
	const ACAPI::Result<void> scope = ACAPI::ExecuteUndoableScope ([] (Opening::Modifier&) {}, modifier, opening, "Stale");
	ASSERT_TRUE (scope.IsErr ());
	EXPECT_EQ (scope.UnwrapErr ().code, APIERR_BADID);
	EXPECT_TRUE (Opening::GetConnectedOpenings (id, ACAPI_GetToken ()).IsErr ());
}

TEST_F (OpeningObjectStandInTest, ToolSettingsChangeOnlyWhenMadeTheDefault)
{
	OpeningDefault settings = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
	EXPECT_EQ (settings.GetElemType ().typeID, API_OpeningID);
	{
		OpeningDefault::Modifier modifier (settings);
		ASSERT_TRUE (modifier.GetExtrusionParameters ().SetConstraint (Constraint::Free).IsOk ());
		modifier.GetFloorPlanParameters ().SetCoverFillsPenIndex (7);
		modifier.FinalizeModification ();
	}
	// The finalized change is visible in this settings object at once, while a newly created one
	// still has the tool's Aligned.
	EXPECT_EQ (settings.GetExtrusionParameters ().GetConstraint (), Constraint::Free);
	EXPECT_EQ (OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ().GetExtrusionParameters ().GetConstraint (), Constraint::Aligned);
	ASSERT_TRUE (settings.SetAsArchicadDefault ().IsOk ());
	const OpeningDefault fresh = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
	EXPECT_EQ (fresh.GetExtrusionParameters ().GetConstraint (), Constraint::Free);
	EXPECT_EQ (fresh.GetFloorPlanParameters ().GetCoverFillsPenIndex (), 7);

	// Each injected fault names one function and is answered by the next call of it.
	acstub::InjectFault ("ACAPI::Element::OpeningDefault::SetAsArchicadDefault", APIERR_REFUSEDCMD);
	EXPECT_EQ (settings.SetAsArchicadDefault ().UnwrapErr ().code, APIERR_REFUSEDCMD);
	acstub::InjectFault ("ACAPI::Element::OpeningDefault::Create", APIERR_GENERAL);
	EXPECT_EQ (OpeningDefault::Create (ACAPI_GetToken ()).UnwrapErr ().code, APIERR_GENERAL);
}

TEST_F (OpeningObjectStandInTest, SymbolsComeFromTheLibraryWithTheirParameters)
{
	// A unID is two GUIDs in braces joined by a hyphen, the main one first and the revision
	// second.
	const std::string unID = std::string ("{") + OpeningSymbolMain + "}-{11111111-2222-3333-4444-555555555555}";
	acstub::AddLibraryPart (APILib_ObjectID, "Opening Cut Symbol", 0.4, 0.2,
							{ acstub::MakeAddPar ("penCut", APIParT_PenCol, 3), acstub::MakeAddPar ("label", APIParT_CString, 0, "Cut"),
							  acstub::MakeArrayPar ("steps", APIParT_Length, 3, 2, { 1, 2, 3, 4, 5, 6 }) },
							unID.c_str ());
	const Opening opening = Opening::Get (Place (slab, { 1, 1, 0 }).Unwrap ()).Unwrap ();
	// A newly placed opening has no cut symbol, so there are no parameters to give: the optional
	// is empty.
	EXPECT_FALSE (opening.GetFloorPlanParameters ().GetCutSymbolParameters ().has_value ());

	Opening::Modifier modifier (opening);
	ModifiableOpeningFloorPlanParameters& floorPlan = modifier.GetFloorPlanParameters ();
	// A well-formed GUID that no loaded library part has.
	EXPECT_EQ (floorPlan.SetCutSymbol (APIGuidFromString ("00000000-0000-0000-0000-00000000ABCD")).UnwrapErr ().code, APIERR_BADID);
	ASSERT_TRUE (floorPlan.SetCutSymbol (APIGuidFromString (OpeningSymbolMain)).IsOk ());
	// The edits below are made on this object and reach the modifier through
	// SetCutSymbolParameters.
	GDL::Parameters parameters = *floorPlan.GetCutSymbolParameters ();
	// Three parameters were passed to AddLibraryPart; the part brings two more of its own.
	ASSERT_EQ (parameters.GetParameterCount (), 5);
	// The name is found regardless of case; the part spells it in lower case.
	const Int32 steps = parameters.GetParameterIndex ("STEPS");
	bool isArray = false;
	Int32 dim1 = 0, dim2 = 0;
	EXPECT_EQ (parameters.GetParameterType (steps, isArray, dim1, dim2), GDL::ParLengthType);
	EXPECT_TRUE (isArray);
	EXPECT_EQ (std::pair (dim1, dim2), std::pair (3, 2));
	// Indexes start at 1 and the values fill the array row by row. With 2 columns, row 3 column 1
	// is value (3 - 1) * 2 + 1 = 5.
	EXPECT_EQ (parameters.GetRealItem (steps, 3, 1), 5.0);
	EXPECT_EQ (parameters.GetParameterType (parameters.GetParameterIndex ("penCut"), isArray, dim1, dim2), GDL::ParPenColorType);
	EXPECT_EQ (parameters.GetParameterIndex ("nothing"), -1);
	// The setters answer 0 for success. Row 4 is past the 3 rows, and SetReal is refused because
	// the parameter is an array.
	EXPECT_EQ (parameters.SetRealItem (steps, 2, 2, 9.5), 0);
	EXPECT_EQ (parameters.SetRealItem (steps, 4, 1, 1.0), GDL::ParametersBadIndex);
	EXPECT_EQ (parameters.SetReal (steps, 1.0), GDL::ParametersWrongKind);
	EXPECT_EQ (parameters.SetString (parameters.GetParameterIndex ("label"), "Changed"), 0);
	EXPECT_EQ (parameters.SetInteger (parameters.GetParameterIndex ("penCut"), 12), 0);
	ASSERT_TRUE (floorPlan.SetCutSymbolParameters (parameters).IsOk ());
	// No uncut symbol has been chosen, so there is nothing these parameters could belong to.
	EXPECT_EQ (floorPlan.SetUnCutSymbolParameters (parameters).UnwrapErr ().code, APIERR_BADPARS);
	ASSERT_TRUE (ACAPI::CallUndoableModifier ([&] { modifier.FinalizeModification (); return NoError; }, opening, "Symbols").IsOk ());

	// The project file keeps the opening's own data.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	// The saved text was loaded back, and the opening is looked up again by the same ID, which has
	// to survive the round trip.
	const Opening reopened = Opening::Get (opening.GetElemId ()).Unwrap ();
	const std::optional<GDL::Parameters> read = reopened.GetFloorPlanParameters ().GetCutSymbolParameters ();
	ASSERT_TRUE (read.has_value ());
	EXPECT_EQ (read->GetRealItem (read->GetParameterIndex ("steps"), 2, 2), 9.5);
	EXPECT_EQ (read->GetString (read->GetParameterIndex ("label")), GS::UniString ("Changed"));
	EXPECT_EQ (read->GetInteger (read->GetParameterIndex ("penCut")), 12);
	EXPECT_EQ (*reopened.GetFloorPlanParameters ().GetCutSymbolLibpartId (), APIGuidFromString (OpeningSymbolMain));
	ExpectCoord (reopened.GetOpeningGeometry ().GetAnchorPoint (), { 1, 1, 0.3 });
	EXPECT_EQ (reopened.GetParentElement ()->GetAPIGuid (), slab);
}

TEST_F (OpeningObjectStandInTest, ConnectedOpeningsShareTheParentAndOverlap)
{
	// Each opening is 0.9 wide and 0.9 high around its point. The first covers 0.55 to 1.45 in x
	// and y, the second 1.05 to 1.95 in x and 0.75 to 1.65 in y, so they overlap. The third begins
	// at x = 3.05.
	const ACAPI::UniqueID first = Place (slab, { 1.0, 1.0, 0 }).Unwrap ();
	const ACAPI::UniqueID overlapping = Place (slab, { 1.5, 1.2, 0 }).Unwrap ();
	Place (slab, { 3.5, 2.5, 0 }).Unwrap ();	// apart
	Place (wall, { 1.0, 5.0, 1.0 }).Unwrap ();	// another parent
	const ACAPI::Result<std::vector<ACAPI::UniqueID>> connected = Opening::GetConnectedOpenings (first, ACAPI_GetToken ());
	ASSERT_TRUE (connected.IsOk ());
	// One entry: the opening that was asked about is not listed itself.
	ASSERT_EQ (connected.Unwrap ().size (), 1u);
	EXPECT_EQ (connected.Unwrap ()[0], overlapping);
}

TEST_F (OpeningObjectStandInTest, WindowTransformationFollowsTheWallAndMirrorsWhenReflected)
{
	const API_Guid window = acstub::AddWallOpening (API_WindowID, wall, 2.0, 1.0, 1.2, 0.9);
	API_Tranmat matrix {};
	ASSERT_EQ (ACAPI_Element_GetOpeningTransformation (window, &matrix), NoError);
	// The determinant of the 3 x 3 part, leaving out the translation at 3, 7 and 11. It is 1 for a
	// pure rotation and -1 when one axis is mirrored.
	const auto determinant = [] (const API_Tranmat& m) {
		const double* t = m.tmx;
		return t[0] * (t[5] * t[10] - t[6] * t[9]) - t[1] * (t[4] * t[10] - t[6] * t[8]) + t[2] * (t[4] * t[9] - t[5] * t[8]);
	};
	// The wall starts at (0, 5) and runs along X, so 2.0 along it gives (2, 5); the height is the
	// sill of 0.9.
	ExpectCoord ({ matrix.tmx[3], matrix.tmx[7], matrix.tmx[11] }, { 2.0, 5.0, 0.9 });
	ExpectCoord ({ matrix.tmx[0], matrix.tmx[4], matrix.tmx[8] }, { 1.0, 0.0, 0.0 });
	EXPECT_NEAR (determinant (matrix), 1.0, 1e-12);

	API_Element element {};
	ASSERT_TRUE (acstub::GetStoredElement (window, element));
	element.window.openingBase.reflected = true;
	// The element read above is a copy, so the flag has to be written back before the
	// transformation can see it.
	ASSERT_TRUE (acstub::SetStoredElement (element, {}));
	ASSERT_EQ (ACAPI_Element_GetOpeningTransformation (window, &matrix), NoError);
	EXPECT_NEAR (determinant (matrix), -1.0, 1e-12);

	EXPECT_EQ (ACAPI_Element_GetOpeningTransformation (wall, &matrix), APIERR_BADELEMENTTYPE);
	EXPECT_EQ (ACAPI_Element_GetOpeningTransformation (APINULLGuid, &matrix), APIERR_BADID);
	acstub::InjectFault ("ACAPI_Element_GetOpeningTransformation", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_Element_GetOpeningTransformation (window, &matrix), APIERR_GENERAL);
}

TEST_F (OpeningObjectStandInTest, TheSampleHasAnOpeningWithACutSymbolInASlabAndOneInAWall)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	std::vector<Opening> openings;
	// The lookup doubles as a filter, since it answers an error for elements of other types. The
	// checks below rely on the order of this list: the slab's opening comes before the wall's.
	for (const API_Guid& guid : acstub::GetAllElementGuids ())
		if (ACAPI::Result<Opening> opening = Opening::Get (Id (guid)); opening.IsOk ())
			openings.push_back (opening.Unwrap ());
	ASSERT_EQ (openings.size (), 2u);
	API_Element parent {};
	ASSERT_TRUE (acstub::GetStoredElement (openings[0].GetParentElement ()->GetAPIGuid (), parent));
	EXPECT_EQ (parent.header.type.typeID, API_SlabID);
	const std::optional<GDL::Parameters> symbol = openings[0].GetFloorPlanParameters ().GetCutSymbolParameters ();
	ASSERT_TRUE (symbol.has_value ());
	// A missing name would give -1, so 0 or more means that the parameter exists.
	EXPECT_GE (symbol->GetParameterIndex ("symbolPen"), 0);
	ASSERT_TRUE (acstub::GetStoredElement (openings[1].GetParentElement ()->GetAPIGuid (), parent));
	EXPECT_EQ (parent.header.type.typeID, API_WallID);
	EXPECT_FALSE (openings[1].GetFloorPlanParameters ().HasCutSymbol ());

	// Turned to a rotated cover fill, each keeps the identity a drawn opening holds, not a
	// singular all-zero layout.
	for (const Opening& opening : openings) {
		// Each opening is turned in a step of its own, and the modifier is finalized inside it, as
		// the model refuses changes outside a step.
		ASSERT_EQ (ACAPI_CallUndoableCommand ("Rotate the cover fill", [&] {
			Opening::Modifier modifier (opening);
			modifier.GetFloorPlanParameters ().SetCoverFillOrientation (API_HatchRotated).Unwrap ();
			modifier.FinalizeModification ();
			return NoError;
		}), NoError);
		const std::optional<API_CoverFillTransformation> layout = opening.GetFloorPlanParameters ().GetCoverFillTransformation ();
		ASSERT_TRUE (layout.has_value ());
		EXPECT_EQ (layout->origo.x, 0.0);
		EXPECT_EQ (layout->origo.y, 0.0);
		EXPECT_EQ (layout->xAxis.x, 1.0);
		EXPECT_EQ (layout->xAxis.y, 0.0);
		EXPECT_EQ (layout->yAxis.x, 0.0);
		EXPECT_EQ (layout->yAxis.y, 1.0);
	}
}

}

// Analytical supports and links as type-150 elements: made from their tool's defaults through the
// element calls, kept with their records in the project file, undone with their step, deleted with
// their record and with the member they sit on; their geometry follows the member part as the model stands, and a shortest link's
// conversion fixes its end where it reaches.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIAnalytical.hpp"
#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test starts with one column and one beam, and the expected coordinates below come from
// their sizes. The column stands at (2, 1) from z = 0 to z = 3; the beam's axis runs from (0, 5,
// 3) to (4, 5, 3). Change a number here and the geometry tests need new ones. Elements go through
// Create, which opens one undoable step per element, so a single UndoLastStep takes back a single
// creation.
class AnalyticalElementsStandInTest : public ::testing::Test {
protected:
	AnalyticalElementsStandInTest ()
	{
		acstub::ResetStandIn ();
		acstub::SetModelChecks (true);
		// EXPECT and not ASSERT, because a fatal googletest assertion returns from its function in
		// a way a constructor does not allow.
		EXPECT_EQ (ACAPI_Analytical_GetCurrentAnalyticalModel (token, model), NoError);
		API_Element column = acstub::MakeElement (API_ColumnID);
		column.column.origoPos = { 2.0, 1.0 };
		column.column.bottomOffset = 0.0;
		column.column.height = 3.0;
		// The local element hides the member of the same name, hence this->; the member keeps only
		// the guid, and a test that wants the element reads it again.
		this->column = acstub::AddElement (column);
		API_Element beam = acstub::MakeElement (API_BeamID);
		beam.beam.begC = { 0.0, 5.0 };
		beam.beam.endC = { 4.0, 5.0 };
		beam.beam.level = 3.0;
		this->beam = acstub::AddElement (beam);
	}
	~AnalyticalElementsStandInTest () override
	{
		// The failures are taken before the state is reset. A test whose own expectations hold
		// still fails here if a model check failed along the way.
		EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
		acstub::ResetStandIn ();
	}

	// Fills in the element and the kind of part only. For a custom vertex the coordinate would
	// have to be set as well.
	API_AnalyticalMemberPartRef Part (const API_Guid& elem, API_AnalyticalMemberPartRefType kind) const
	{
		API_AnalyticalMemberPartRef ref;
		ref.elemGuid = elem;
		ref.partRefType = kind;
		return ref;
	}

	// Defaults, fill, create: what the add-on does for each new element.
	template <typename Fill>
	GSErrCode Create (const API_Guid& classId, Fill&& fill, API_Guid& created)
	{
		// Everything runs inside one step, and the body's error comes out as the result of the
		// command. The refusal tests compare that code directly.
		return ACAPI_CallUndoableCommand ("Create", [&] () -> GSErrCode {
			API_Element element {};
			API_ElementMemo memo {};
			// The external type and the class are both set before the defaults are asked for,
			// because the class says which tool's defaults are wanted.
			element.header.type = API_ElemType (API_ExternalElemID);
			element.header.type.classID = classId;
			if (GSErrCode err = ACAPI_Element_GetDefaults (&element, &memo); err != NoError)
				return err;
			// The callback writes its record into the element after the defaults are in place, so
			// the defaults cannot overwrite it. Its error ends the step before anything is
			// created.
			if (GSErrCode err = fill (element); err != NoError)
				return err;
			GSErrCode err = ACAPI_Element_Create (&element, &memo);
			ACAPI_DisposeElemMemoHdls (&memo);
			// The guid is copied out whether or not the creation succeeded, so a caller has to
			// look at the error code before using it. On the earlier returns the caller's variable
			// is left as it was.
			created = element.header.guid;
			return err;
		});
	}

	// Puts a point support on the fixture's column, with a custom z rigidity of 4.0. That value is
	// what the tests look for later, both in the record read back and in the z component of the
	// translation stiffness. A failed creation is reported here, but the guid is still returned
	// and the test goes on.
	API_Guid Support (API_AnalyticalMemberPartRefType kind)
	{
		API_AnalyticalSupportType support {};
		support.type = API_AnalyticalSupport_Point;
		support.z = { API_AnalyticalRigidity_Custom, 4.0 };
		support.partRef = Part (column, kind);
		API_Guid created {};
		EXPECT_EQ (Create (API_AnalyticalSupportID, [&] (API_Element& element) { return ACAPI_Analytical_SetElementFromSupport (token, support, element); }, created),
				   NoError);
		return created;
	}

	API_Token token = ACAPI_GetToken ();
	API_Guid  model {};
	API_Guid  column {};
	API_Guid  beam {};
};

TEST_F (AnalyticalElementsStandInTest, ASupportIsAnExternalElementOfItsClassKeptInTheFileAndGoneWithItsStepsUndo)
{
	const API_Guid support = Support (API_AnalyticalMemberPart_BegVertex);
	GS::Array<API_Guid> listed;
	API_ElemType type (API_ExternalElemID);
	// An element list for the external type is narrowed by the class, so the column and the beam
	// of the fixture are not counted.
	type.classID = API_AnalyticalSupportID;
	ASSERT_EQ (ACAPI_Element_GetElemList (type, &listed, 0, APINULLGuid), NoError);
	ASSERT_EQ (listed.GetSize (), 1u);
	EXPECT_EQ (listed[0], support);

	// From here on the support exists only as read from the file: the guid taken before the save
	// must still find both the element and its record.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	API_Element element {};
	element.header.guid = support;
	ASSERT_EQ (ACAPI_Element_Get (&element, 0), NoError);
	EXPECT_EQ (element.header.type.classID, API_AnalyticalSupportID);
	API_AnalyticalSupportType read {};
	ASSERT_EQ (ACAPI_Analytical_GetSupportFromElement (token, element, read), NoError);
	EXPECT_EQ (read.z.rigidity, API_AnalyticalRigidity_Custom);
	EXPECT_DOUBLE_EQ (read.z.value, 4.0);
	EXPECT_EQ (read.partRef.elemGuid, column);

	// Undo is a step like any other: the next support and its record go, the first stays.
	API_Element next {};
	next.header.guid = Support (API_AnalyticalMemberPart_EndVertex);
	// The second support is read while it exists, so that after the undo there is a complete
	// element to ask about. The record call then has to answer from the model and not from the
	// header it is handed.
	ASSERT_EQ (ACAPI_Element_Get (&next, 0), NoError);
	std::string title;
	// The last step is the creation of the second support. The first one came in with the opened
	// file and is not touched, which the final check confirms.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (ACAPI_Analytical_GetSupportFromElement (token, next, read), APIERR_BADID);
	EXPECT_EQ (ACAPI_Element_Get (&next, 0), APIERR_BADID);
	EXPECT_EQ (ACAPI_Analytical_GetSupportFromElement (token, element, read), NoError);
}

TEST_F (AnalyticalElementsStandInTest, DeletingASupportTakesItsRecordAlong)
{
	const API_Guid support = Support (API_AnalyticalMemberPart_EndVertex);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ support }); }), NoError);
	API_AnalyticalSupportGeometry geometry;
	// The geometry call takes a bare guid, so it can be asked about a deleted support without
	// reading the element first.
	EXPECT_EQ (ACAPI_Analytical_GetAnalyticalSupportGeometry (token, model, support, geometry), APIERR_BADID);
	// The project file holds no record of it either: it opens and checks clean.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
}

TEST_F (AnalyticalElementsStandInTest, ASupportGoesWithItsColumnAndComesBackWithTheUndo)
{
	const API_Guid support = Support (API_AnalyticalMemberPart_BegVertex);
	// Supports at both ends of the same column make sure the deletion takes along more than the
	// first one it finds.
	const API_Guid other = Support (API_AnalyticalMemberPart_EndVertex);
	// Only the column is named; the supports go because their part reference points at it.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ column }); }), NoError);
	API_Element element {};
	for (const API_Guid& guid : { support, other }) {
		element.header.guid = guid;
		EXPECT_EQ (ACAPI_Element_Get (&element, 0), APIERR_BADID);
	}
	std::string title;
	// One undo has to bring back the column and its supports together, as the deletion was one
	// step.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	element.header.guid = support;
	ASSERT_EQ (ACAPI_Element_Get (&element, 0), NoError);
	API_AnalyticalSupportGeometry geometry;
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalSupportGeometry (token, model, support, geometry), NoError);
	// The x of 2.0 is the column's origin. It can be answered only if the column is back too,
	// since the support's record holds a reference and no coordinates.
	EXPECT_DOUBLE_EQ (geometry.points[0].x, 2.0);
}

TEST_F (AnalyticalElementsStandInTest, TheGeometryFollowsTheMemberPartAsTheColumnMoves)
{
	const API_Guid support = Support (API_AnalyticalMemberPart_EndVertex);
	API_AnalyticalSupportGeometry geometry;
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalSupportGeometry (token, model, support, geometry), NoError);
	ASSERT_EQ (geometry.points.GetSize (), 1u);
	// The end vertex is the column's top: bottom offset 0 plus height 3 gives z = 3.
	EXPECT_DOUBLE_EQ (geometry.points[0].z, 3.0);
	// The stiffness comes from the support's own record, while the point comes from the column.
	EXPECT_DOUBLE_EQ (geometry.translationStiffnessVector.z, 4.0);

	API_Element changed {}, mask {};
	changed.header.guid = column;
	ASSERT_EQ (ACAPI_Element_Get (&changed, 0), NoError);
	changed.column.origoPos = { 3.5, 1.0 };
	// Only fields set in the mask are changed, so the height and the offsets stay as they were
	// read.
	ACAPI_ELEMENT_MASK_SET (mask, API_ColumnType, origoPos);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Move", [&] { return ACAPI_Element_Change (&changed, &mask, nullptr, 0, true); }), NoError);
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalSupportGeometry (token, model, support, geometry), NoError);
	// The support itself was not edited: the same guid now answers x = 3.5 because its point is
	// worked out from the column when asked for.
	EXPECT_DOUBLE_EQ (geometry.points[0].x, 3.5);
}

TEST_F (AnalyticalElementsStandInTest, ASlantedColumnsMemberLeansAndASlantedBeamsRisesAsTheirBodiesDo)
{
	// The column leans 0.3 rad toward +x over its 3 m; the beam rises 0.2 rad over its 4 m.
	const auto slant = [] (const API_Guid& guid, double angle) {
		API_Element changed {}, mask {};
		changed.header.guid = guid;
		ASSERT_EQ (ACAPI_Element_Get (&changed, 0), NoError);
		// The column and beam data are alternatives within one element, so the type read from the
		// model decides which fields and which mask may be used.
		if (changed.header.type.typeID == API_ColumnID) {
			changed.column.isSlanted = true;
			changed.column.slantAngle = angle;
			ACAPI_ELEMENT_MASK_SET (mask, API_ColumnType, isSlanted);
			ACAPI_ELEMENT_MASK_SET (mask, API_ColumnType, slantAngle);
		} else {
			changed.beam.isSlanted = true;
			changed.beam.slantAngle = angle;
			ACAPI_ELEMENT_MASK_SET (mask, API_BeamType, isSlanted);
			ACAPI_ELEMENT_MASK_SET (mask, API_BeamType, slantAngle);
		}
		ASSERT_EQ (ACAPI_CallUndoableCommand ("Slant", [&] { return ACAPI_Element_Change (&changed, &mask, nullptr, 0, true); }), NoError);
	};
	slant (column, 0.3);
	slant (beam, 0.2);
	API_AnalyticalSupportGeometry geometry;
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalSupportGeometry (token, model, Support (API_AnalyticalMemberPart_EndVertex), geometry), NoError);
	ASSERT_EQ (geometry.points.GetSize (), 1u);
	// The top moves sideways by height times tangent: 3 * tan (0.3) is about 0.928, so x is about
	// 2.928. The height is measured upright, so z stays at 3 and does not shrink with the lean.
	EXPECT_NEAR (geometry.points[0].x, 2.0 + 3.0 * std::tan (0.3), 1e-12);
	EXPECT_NEAR (geometry.points[0].z, 3.0, 1e-12);

	// Support () is tied to the column, so the support at the beam's end is put together by hand.
	API_AnalyticalSupportType support {};
	support.type = API_AnalyticalSupport_Point;
	support.z = { API_AnalyticalRigidity_Custom, 4.0 };
	support.partRef = Part (beam, API_AnalyticalMemberPart_EndVertex);
	API_Guid atBeamEnd {};
	ASSERT_EQ (Create (API_AnalyticalSupportID, [&] (API_Element& element) { return ACAPI_Analytical_SetElementFromSupport (token, support, element); },
					   atBeamEnd),
			   NoError);
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalSupportGeometry (token, model, atBeamEnd, geometry), NoError);
	ASSERT_EQ (geometry.points.GetSize (), 1u);
	EXPECT_NEAR (geometry.points[0].x, 4.0, 1e-12);
	// The beam's plan length stays 4, so x is still 4, and the end rises by 4 * tan (0.2), about
	// 0.811, to z of about 3.811.
	EXPECT_NEAR (geometry.points[0].z, 3.0 + 4.0 * std::tan (0.2), 1e-12);
}

TEST_F (AnalyticalElementsStandInTest, TheHostRefusesPartsNotInTheModelUnfilledElementsAndForeignTokens)
{
	API_AnalyticalSupportType support {};
	support.type = API_AnalyticalSupport_Point;
	// The column exists, but as a line member it has no surface part. That is a bad parameter,
	// whereas an element that is not in the model, tried next, is a bad id.
	support.partRef = Part (column, API_AnalyticalMemberPart_Surface);
	API_Element element {};
	element.header.type = API_ElemType (API_ExternalElemID);
	element.header.type.classID = API_AnalyticalSupportID;
	EXPECT_EQ (ACAPI_Analytical_SetElementFromSupport (token, support, element), APIERR_BADPARS);
	support.partRef = Part (APIGuidFromString ("A3000000-0000-4000-8000-0000000000FF"), API_AnalyticalMemberPart_BegVertex);
	EXPECT_EQ (ACAPI_Analytical_SetElementFromSupport (token, support, element), APIERR_BADID);
	API_Token foreign = token;
	// A token one off from the add-on's own stands for somebody else's; the default token further
	// down is the case of none given. The part is made valid first, so the token is the only thing
	// left to refuse.
	foreign.value += 1;
	support.partRef = Part (column, API_AnalyticalMemberPart_BegVertex);
	EXPECT_EQ (ACAPI_Analytical_SetElementFromSupport (foreign, support, element), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Analytical_SetElementFromSupport (API_Token {}, support, element), APIERR_BADPARS);
	// Created without a filled record, there is nothing to create.
	API_Guid created {};
	// The callback reports success but stores no record and clears the guid, so the refusal has to
	// come from the creation itself.
	EXPECT_EQ (Create (API_AnalyticalSupportID, [] (API_Element& e) { e.header.guid = APINULLGuid; return NoError; }, created), APIERR_BADPARS);
}

TEST_F (AnalyticalElementsStandInTest, AShortestLinkRunsToTheEdgesNearestPointAndIsFixedThereByTheConversion)
{
	API_AnalyticalLinkType link {};
	link.geometry = API_AnalyticalLink_1D;
	link.type = API_AnalyticalLink_Rigid;
	link.startPartRef = Part (column, API_AnalyticalMemberPart_EndVertex);
	// Naming the whole edge as the end part leaves the end point open, to be found as the nearest
	// one. The start is a fixed vertex.
	link.endPartRef = Part (beam, API_AnalyticalMemberPart_Edge);
	API_Guid created {};
	ASSERT_EQ (Create (API_AnalyticalLinkID, [&] (API_Element& element) { return ACAPI_Analytical_SetElementFromLink (token, link, element); }, created), NoError);
	API_AnalyticalLinkGeometry geometry;
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalLinkGeometry (token, model, created, geometry), NoError);
	ASSERT_EQ (geometry.points.GetSize (), 2u);
	// The column's top (2, 1, 3) is nearest to (2, 5, 3) of the beam's axis along y = 5.
	EXPECT_DOUBLE_EQ (geometry.points[1].x, 2.0);
	EXPECT_DOUBLE_EQ (geometry.points[1].y, 5.0);
	// A straight link between its two points is a single curve.
	EXPECT_EQ (geometry.curves.GetSize (), 1u);

	API_AnalyticalLinkType converted {};
	// The conversion edits the link's record, so it is refused outside a step. The same call
	// succeeds inside one just below.
	EXPECT_EQ (ACAPI_Analytical_ConvertAnalyticalLinkToNonShortest (token, model, created, converted), APIERR_NEEDSUNDOSCOPE);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Convert", [&] { return ACAPI_Analytical_ConvertAnalyticalLinkToNonShortest (token, model, created, converted); }),
			   NoError);
	// The conversion swaps the edge for a custom vertex at the point it had reached, so the record
	// now carries a coordinate of its own.
	EXPECT_EQ (converted.endPartRef.partRefType, API_AnalyticalMemberPart_CustomVertex);
	EXPECT_DOUBLE_EQ (converted.endPartRef.customVertexCoord.x, 2.0);
	// Fixed: it stays where it was when the column moves, and it converts no more.
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Again", [&] { return ACAPI_Analytical_ConvertAnalyticalLinkToNonShortest (token, model, created, converted); }),
			   APIERR_REFUSEDCMD);
	std::string title;
	// This undoes the conversion and not the refused second try: a command that ends in an error
	// leaves no step behind to undo.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	API_Element element {};
	element.header.guid = created;
	// The element is read afresh after the undo, and converted is filled again from it, so the
	// last check looks at the restored record and not at the earlier answer.
	ASSERT_EQ (ACAPI_Element_Get (&element, 0), NoError);
	ASSERT_EQ (ACAPI_Analytical_GetLinkFromElement (token, element, converted), NoError);
	EXPECT_EQ (converted.endPartRef.partRefType, API_AnalyticalMemberPart_Edge);
}

TEST_F (AnalyticalElementsStandInTest, ALinkToACurvedBeamReachesTheNearestPointOfItsArc)
{
	// A half circle of radius 2 about the origin, at the level 3.
	API_Element curved = acstub::MakeElement (API_BeamID);
	// The chord from (-2, 0) to (2, 0) is 4 long, and with an angle of pi it is a diameter; the
	// centre is therefore the origin and the radius 2.
	curved.beam.begC = { -2.0, 0.0 };
	curved.beam.endC = { 2.0, 0.0 };
	curved.beam.level = 3.0;
	curved.beam.curveAngle = M_PI;
	curved.beam.beamShape = API_HorizontallyCurvedBeam;
	const API_Guid arcBeam = acstub::AddElement (curved);
	API_AnalyticalCurveMember member;
	ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, arcBeam, member), NoError);
	// midCoords[0] is read on the next line, so the curve has to be known as an arc first.
	ASSERT_EQ (member.curve.type, API_AnalyticalCurve_Arc);
	// The side to which the arc bends is taken from the member and not assumed, so the test does
	// not depend on the sign convention of the curve angle.
	const double side = member.curve.midCoords[0].y > 0.0 ? 1.0 : -1.0;
	API_Element post = acstub::MakeElement (API_ColumnID);
	// The post stands on the bulging side. Across the chord the nearest point would be an end of
	// the arc and not a point along it.
	post.column.origoPos = { 1.0, 5.0 * side };
	post.column.bottomOffset = 0.0;
	post.column.height = 3.0;
	const API_Guid postGuid = acstub::AddElement (post);

	API_AnalyticalLinkType link {};
	link.geometry = API_AnalyticalLink_1D;
	link.type = API_AnalyticalLink_Rigid;
	link.startPartRef = Part (postGuid, API_AnalyticalMemberPart_EndVertex);
	link.endPartRef = Part (arcBeam, API_AnalyticalMemberPart_Edge);
	API_Guid created {};
	ASSERT_EQ (Create (API_AnalyticalLinkID, [&] (API_Element& element) { return ACAPI_Analytical_SetElementFromLink (token, link, element); }, created), NoError);
	API_AnalyticalLinkGeometry geometry;
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalLinkGeometry (token, model, created, geometry), NoError);
	// The nearest point of a circle lies on the ray from its centre to the given point. For (1, 5)
	// the distance is the root of 26, about 5.099, so the link ends at about (0.392, 1.961), with
	// y negated if the arc bends the other way. The post's top is at the beam's level, so height
	// plays no part.
	const double length = std::sqrt (1.0 + 25.0);
	EXPECT_NEAR (geometry.points[1].x, 2.0 / length, 1e-9);
	EXPECT_NEAR (geometry.points[1].y, 2.0 * 5.0 * side / length, 1e-9);
	EXPECT_NEAR (geometry.points[1].z, 3.0, 1e-9);
}

}

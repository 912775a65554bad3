// The stand-in's one-off solid operations on morphs and its solid links.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIElementEdit.hpp"
#include "ACAPI/APIQuantities.hpp"
#include "ACAPI/APISolidOperations.hpp"
#include "BodyVolume.hpp"
#include "Model3D/ModelBodies.hpp"
#include "Modeler/MeshBody.hpp"
#include "PlanCutArea.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The enclosed volume of a body of outward faces, in world units (the placement only moves it):
// each contour fanned from its first corner, the holes running against their outline.
double BodyVolume (const Modeler::MeshBody& body)
{
	double sixfold = 0.0;
	for (const Modeler::MeshBodyPolygon& polygon : body.polygons) {
		std::vector<size_t> starts { 0 };
		for (Int32 start : polygon.holeStarts)
			starts.push_back (static_cast<size_t> (start));
		starts.push_back (polygon.vertices.size ());
		for (size_t c = 0; c + 1 < starts.size (); ++c) {
			const Modeler::MeshBodyVertex& a = body.vertices[polygon.vertices[starts[c]]];
			for (size_t k = starts[c] + 1; k + 1 < starts[c + 1]; ++k) {
				const Modeler::MeshBodyVertex& b = body.vertices[polygon.vertices[k]];
				const Modeler::MeshBodyVertex& d = body.vertices[polygon.vertices[k + 1]];
				sixfold += a.x * (b.y * d.z - b.z * d.y) - a.y * (b.x * d.z - b.z * d.x) + a.z * (b.x * d.y - b.y * d.x);
			}
		}
	}
	return sixfold / 6.0;
}

// Every edge of the body runs between faces as often one way as the other.
bool EveryEdgeHasTwoFaces (const Modeler::MeshBody& body)
{
	std::map<std::pair<Int32, Int32>, int> runs;
	for (const Modeler::MeshBodyPolygon& polygon : body.polygons) {
		std::vector<size_t> starts { 0 };
		for (Int32 start : polygon.holeStarts)
			starts.push_back (static_cast<size_t> (start));
		starts.push_back (polygon.vertices.size ());
		for (size_t c = 0; c + 1 < starts.size (); ++c)
			for (size_t k = starts[c]; k < starts[c + 1]; ++k)
				++runs[{ polygon.vertices[k], polygon.vertices[k + 1 < starts[c + 1] ? k + 1 : starts[c]] }];
	}
	for (const auto& [edge, count] : runs)
		if (runs.count ({ edge.second, edge.first }) == 0 || runs.at ({ edge.second, edge.first }) != count)
			return false;
	return !runs.empty ();
}

// The element's quantities as Archicad lists them.
API_ElementQuantity QuantityOf (const API_Guid& element)
{
	API_ElementQuantity quantity {};
	GS::Array<API_CompositeQuantity> composites;
	API_Quantities quantities { &quantity, &composites };
	const API_QuantityPar params { 0.0 };
	EXPECT_EQ (ACAPI_Element_GetQuantities (element, &params, &quantities, nullptr), NoError);
	return quantity;
}

API_MorphQuantity MorphQuantityOf (const API_Guid& morph) { return QuantityOf (morph).morph; }

// A prism of the counter-clockwise outline from z = 0 to height, faces outward; without a top
// when open.
Modeler::MeshBody Prism (const std::vector<API_Coord>& outline, double height, bool open = false)
{
	Modeler::MeshBody body;
	const Int32 n = static_cast<Int32> (outline.size ());
	for (double z : { 0.0, height })
		for (const API_Coord& c : outline)
			body.vertices.push_back ({ c.x, c.y, z });
	Modeler::MeshBodyPolygon bottom, top;
	for (Int32 k = 0; k < n; ++k) {
		bottom.vertices.push_back (n - 1 - k);
		top.vertices.push_back (n + k);
		body.polygons.push_back ({ { k, (k + 1) % n, n + (k + 1) % n, n + k }, {} });
	}
	body.polygons.push_back (bottom);
	if (!open)
		body.polygons.push_back (top);
	body.status = open ? 0u : Modeler::MeshBodyClosed;
	return body;
}

class SolidOperationStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		target = acstub::AddMorph (acstub::BoxMeshBody ({ 2, 1, 1 }), { 10, 0, 0 });
		operatorMorph = acstub::AddMorph (acstub::BoxMeshBody ({ 1, 1, 1 }), { 11.5, 0.5, -0.5 });
	}
	void TearDown () override { acstub::ResetStandIn (); }

	GSErrCode Operate (const API_Guid& a, const API_Guid& b, API_SolidOperationID operation, GS::Array<API_Guid>& result)
	{
		GSErrCode answer = NoError;
		ACAPI_CallUndoableCommand ("Solid operation", [&] {
			answer = ACAPI_Element_SolidOperation_Create (a, b, operation, &result);
			return NoError;
		});
		return answer;
	}

	API_Guid target;
	API_Guid operatorMorph;
};

TEST_F (SolidOperationStandInTest, ResultMorphReplacesBothWithTheVolumeOfTheOperation)
{
	// The boxes share 0.5 x 0.5 x 0.5 m; the target holds 2 m3, the operator 1 m3.
	const struct {
		API_SolidOperationID operation;
		double               volume;
	} cases[] = { { APISolid_Intersect, 0.125 }, { APISolid_Substract, 1.875 }, { APISolid_SubstractUp, 1.875 }, { APISolid_Add, 2.875 } };
	for (const auto& c : cases) {
		SetUp ();
		GS::Array<API_Guid> result;
		ASSERT_EQ (Operate (target, operatorMorph, c.operation, result), NoError) << c.operation;
		ASSERT_EQ (result.GetSize (), 1u);
		EXPECT_NE (result[0], target);
		API_Element element {};
		EXPECT_FALSE (acstub::GetStoredElement (target, element));
		EXPECT_FALSE (acstub::GetStoredElement (operatorMorph, element));
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (result[0], element, &memo));
		EXPECT_EQ (element.header.type.typeID, API_MorphID);
		ASSERT_TRUE (memo.morphBody.has_value ());
		EXPECT_NEAR (BodyVolume (*memo.morphBody), c.volume, 1e-9) << c.operation;
		// The body stays in the target's coordinates: its placement is the target's.
		EXPECT_DOUBLE_EQ (element.morph.tranmat.tmx[3], 10.0);
		if (c.operation == APISolid_Intersect) {
			EXPECT_EQ (memo.morphBody->polygons.size (), 6u);
			EXPECT_EQ (memo.morphBody->vertices.size (), 8u);
			EXPECT_NE (memo.morphBody->status & Modeler::MeshBodyClosed, 0u);
		}
	}
}

TEST_F (SolidOperationStandInTest, ThePiecesOfAResultAreOneBodyWithoutTheFacesWhereTheyTouch)
{
	// A 2 x 2 x 2 box less a 1 x 1 bar through it is a square ring: 4 outer sides, the top and the
	// bottom each one face with a hole, 4 walls of the hole, 16 corners. Two cubes side by side
	// are one 2 x 1 x 1 box.
	const struct {
		API_SolidOperationID operation;
		Modeler::MeshBody    first, second;
		API_Coord3D          secondAt;
		double               volume;
		size_t               faces, holes, corners;
	} cases[] = {
		{ APISolid_Substract, acstub::BoxMeshBody ({ 2, 2, 2 }), acstub::BoxMeshBody ({ 1, 1, 4 }), { 30.5, 0.5, -1 }, 6.0, 10, 2, 16 },
		{ APISolid_Add, acstub::BoxMeshBody ({ 1, 1, 1 }), acstub::BoxMeshBody ({ 1, 1, 1 }), { 31, 0, 0 }, 2.0, 6, 0, 8 },
		// Cubes that meet along an edge only: four faces run it, and it still closes the body.
		{ APISolid_Add, acstub::BoxMeshBody ({ 1, 1, 1 }), acstub::BoxMeshBody ({ 1, 1, 1 }), { 31, 1, 0 }, 2.0, 12, 0, 14 },
	};
	for (const auto& c : cases) {
		const API_Guid first = acstub::AddMorph (c.first, { 30, 0, 0 });
		const API_Guid second = acstub::AddMorph (c.second, c.secondAt);
		GS::Array<API_Guid> result;
		ASSERT_EQ (Operate (first, second, c.operation, result), NoError) << c.operation;
		API_Element element {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (result[0], element, &memo));
		const Modeler::MeshBody& body = *memo.morphBody;
		EXPECT_NEAR (BodyVolume (body), c.volume, 1e-9) << c.operation;
		EXPECT_EQ (body.polygons.size (), c.faces) << c.operation;
		size_t holes = 0;
		for (const Modeler::MeshBodyPolygon& polygon : body.polygons)
			holes += polygon.holeStarts.size ();
		EXPECT_EQ (holes, c.holes) << c.operation;
		EXPECT_EQ (body.vertices.size (), c.corners) << c.operation;
		EXPECT_TRUE (EveryEdgeHasTwoFaces (body)) << c.operation;
		EXPECT_NE (body.status & Modeler::MeshBodyClosed, 0u);
		for (const Modeler::MeshBodyEdge& edge : body.edges)
			EXPECT_GE (edge.pgon2, 0);
	}
}

TEST_F (SolidOperationStandInTest, BodiesThatAreNotConvexAreCombinedAsTheSolidsTheyAre)
{
	// The L: a 2 x 2 x 1 box less its 1 x 1 corner at x, y > 1 (3 m3). Each result is worked out
	// by hand from the pieces it keeps.
	const std::vector<API_Coord> l { { 0, 0 }, { 2, 0 }, { 2, 1 }, { 1, 1 }, { 1, 2 }, { 0, 2 } };
	const struct {
		const char*          what;
		API_SolidOperationID operation;
		Modeler::MeshBody    other;
		API_Coord3D          otherAt;
		double               volume, surface, planArea, planPerimeter;
		size_t               faces, corners;
	} cases[] = {
		// A 1 x 1 x 3 bar upright over x 1.5..2.5, y 0..1, flush with the arm's sides, takes off
		// the arm's last half metre: the L of plan (0,0) (1.5,0) (1.5,1) (1,1) (1,2) (0,2), 2.5 m2,
		// outline 7 m; surface 2 x 2.5 + 7 x 1.
		{ "less a bar", APISolid_Substract, acstub::BoxMeshBody ({ 1, 1, 3 }), { 1.5, 0, -1 }, 2.5, 12.0, 2.5, 7.0, 8, 12 },
		// The same bar from below cuts as a plain subtraction.
		{ "less a bar downwards", APISolid_SubstractDown, acstub::BoxMeshBody ({ 1, 1, 3 }), { 1.5, 0, -1 }, 2.5, 12.0, 2.5, 7.0, 8, 12 },
		// A unit cube over 0.5..1.5 in x and y, 0.5..1.5 high, keeps the L of plan 0.75 m2
		// (outline 1 + 0.5 + 0.5 + 0.5 + 0.5 + 1 = 4 m) from 0.5 to 1 m: 0.375 m3, 2 x 0.75 + 4 x 0.5.
		{ "with a cube", APISolid_Intersect, acstub::BoxMeshBody ({ 1, 1, 1 }), { 0.5, 0.5, 0.5 }, 0.375, 3.5, 0.75, 4.0, 8, 12 },
		// A 1 x 2 x 1 box over x 1..2 overlaps the arm's end (1 m3) and fills the corner: one
		// 2 x 2 x 1 box of 6 faces, 3 + 2 - 1 = 4 m3.
		{ "and a box filling the corner", APISolid_Add, acstub::BoxMeshBody ({ 1, 2, 1 }), { 1, 0, 0 }, 4.0, 16.0, 4.0, 8.0, 6, 8 },
		// The cube of the intersection adds 1 - 0.375 m3. Surface: the L's bottom 3, its top less
		// the cube's 0.75 m2 there 2.25, the cube's top 1 and its bottom over the corner 0.25, the
		// L's sides 8 less 2 x 0.25 inside the cube, the cube's sides 4 less 0.5 + 0.5 + 0.25 +
		// 0.25 inside the L. In plan the L gains the corner's 0.25 m2, its outline stays 8 m.
		{ "and a raised cube", APISolid_Add, acstub::BoxMeshBody ({ 1, 1, 1 }), { 0.5, 0.5, 0.5 }, 3.625, 16.5, 3.25, 8.0, 14, 24 },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.what);
		acstub::ResetStandIn ();
		const API_Guid shape = acstub::AddMorph (Prism (l, 1.0), { 0, 0, 0 });
		const API_Guid other = acstub::AddMorph (c.other, c.otherAt);
		GS::Array<API_Guid> result;
		ASSERT_EQ (Operate (shape, other, c.operation, result), NoError);
		ASSERT_EQ (result.GetSize (), 1u);
		API_Element element {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (result[0], element, &memo));
		const Modeler::MeshBody& body = *memo.morphBody;
		EXPECT_NEAR (BodyVolume (body), c.volume, 1e-9);
		EXPECT_EQ (body.polygons.size (), c.faces);
		EXPECT_EQ (body.vertices.size (), c.corners);
		EXPECT_TRUE (EveryEdgeHasTwoFaces (body));
		EXPECT_NE (body.status & Modeler::MeshBodyClosed, 0u);

		const API_MorphQuantity quantity = MorphQuantityOf (result[0]);
		EXPECT_NEAR (quantity.volume, c.volume, 1e-9);
		EXPECT_NEAR (quantity.surface, c.surface, 1e-9);
		EXPECT_NEAR (quantity.floorPlanArea, c.planArea, 1e-9);
		EXPECT_NEAR (quantity.floorPlanPerimeter, c.planPerimeter, 1e-9);

		// Undo brings both morphs back and takes the result away.
		std::string title;
		ASSERT_EQ (acstub::UndoLastStep (title), NoError);
		EXPECT_FALSE (acstub::GetStoredElement (result[0], element));
		for (const API_Guid& back : { shape, other }) {
			acstub::ElementMemoData kept;
			ASSERT_TRUE (acstub::GetStoredElement (back, element, &kept));
			ASSERT_TRUE (kept.morphBody.has_value ());
		}
	}
}

TEST_F (SolidOperationStandInTest, AResultWithHolesInItsFacesTakesPartInTheNextOperation)
{
	// A 2 x 2 x 2 box less a 1 x 1 x 4 bar through its middle is a ring (6 m3) whose top and bottom
	// have a hole. The same bar again: added, it stands out 1 m above and below (10 m3; the ring's
	// 4 outer and 4 inner walls go for the box's 4 sides, the top and bottom each a face with a
	// hole, the bar's 8 sides and 2 ends outside the box; surface 16 + 2 x 3 + 8 + 2); taken away,
	// it touches the ring's inner walls only and leaves the ring as it was.
	const struct {
		const char*          what;
		API_SolidOperationID operation;
		double               volume, surface;
		size_t               faces, holes, corners;
	} cases[] = {
		{ "added", APISolid_Add, 10.0, 32.0, 16, 2, 24 },
		{ "taken away", APISolid_Substract, 6.0, 4 * 4.0 + 2 * 3.0 + 4 * 2.0, 10, 2, 16 },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.what);
		acstub::ResetStandIn ();
		const API_Guid box = acstub::AddMorph (acstub::BoxMeshBody ({ 2, 2, 2 }), { 60, 0, 0 });
		GS::Array<API_Guid> ring;
		ASSERT_EQ (Operate (box, acstub::AddMorph (acstub::BoxMeshBody ({ 1, 1, 4 }), { 60.5, 0.5, -1 }), APISolid_Substract, ring), NoError);
		GS::Array<API_Guid> result;
		ASSERT_EQ (Operate (ring[0], acstub::AddMorph (acstub::BoxMeshBody ({ 1, 1, 4 }), { 60.5, 0.5, -1 }), c.operation, result), NoError);
		API_Element element {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (result[0], element, &memo));
		const Modeler::MeshBody& body = *memo.morphBody;
		EXPECT_NEAR (BodyVolume (body), c.volume, 1e-9);
		EXPECT_EQ (body.polygons.size (), c.faces);
		size_t holes = 0;
		for (const Modeler::MeshBodyPolygon& polygon : body.polygons)
			holes += polygon.holeStarts.size ();
		EXPECT_EQ (holes, c.holes);
		EXPECT_EQ (body.vertices.size (), c.corners);
		EXPECT_TRUE (EveryEdgeHasTwoFaces (body));
		const API_MorphQuantity quantity = MorphQuantityOf (result[0]);
		EXPECT_NEAR (quantity.surface, c.surface, 1e-9);
		EXPECT_NEAR (quantity.floorPlanArea, c.operation == APISolid_Add ? 4.0 : 3.0, 1e-9);
	}
}

TEST_F (SolidOperationStandInTest, ABodyThatDoesNotCloseMakesNoResult)
{
	// The L without its top is a surface: no operation on it answers success, and nothing changes.
	const std::vector<API_Coord> l { { 0, 0 }, { 2, 0 }, { 2, 1 }, { 1, 1 }, { 1, 2 }, { 0, 2 } };
	const API_Guid open = acstub::AddMorph (Prism (l, 1.0, true), { 50, 0, 0 });
	const API_Guid box = acstub::AddMorph (acstub::BoxMeshBody ({ 1, 1, 3 }), { 51.5, 0, -1 });
	for (API_SolidOperationID operation : { APISolid_Substract, APISolid_Intersect, APISolid_Add }) {
		GS::Array<API_Guid> result;
		EXPECT_EQ (Operate (open, box, operation, result), APIERR_BADPARS) << operation;
		EXPECT_EQ (Operate (box, open, operation, result), APIERR_BADPARS) << operation;
		EXPECT_TRUE (result.IsEmpty ());
	}
	API_Element element {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (open, element, &memo));
	EXPECT_EQ (memo.morphBody->polygons.size (), 7u);
	EXPECT_TRUE (acstub::GetStoredElement (box, element));
}

TEST_F (SolidOperationStandInTest, RefusalsChangeNothing)
{
	const API_Guid apart = acstub::AddMorph (acstub::BoxMeshBody ({ 1, 1, 1 }), { 20, 0, 0 });
	const API_Guid shell = acstub::AddShell (1, 0.2);
	GS::Array<API_Guid> result;
	EXPECT_EQ (ACAPI_Element_SolidOperation_Create (target, operatorMorph, APISolid_Add, &result), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (Operate (target, apart, APISolid_Intersect, result), APIERR_BADPARS);	// nothing in common
	EXPECT_EQ (Operate (target, target, APISolid_Add, result), APIERR_BADPARS);
	EXPECT_EQ (Operate (target, shell, APISolid_Add, result), APIERR_BADELEMENTTYPE);
	EXPECT_EQ (Operate (target, APINULLGuid, APISolid_Add, result), APIERR_BADID);
	EXPECT_EQ (Operate (target, operatorMorph, static_cast<API_SolidOperationID> (7), result), APIERR_BADPARS);
	API_Element element {};
	for (const API_Guid& kept : { target, operatorMorph, apart })
		EXPECT_TRUE (acstub::GetStoredElement (kept, element));
}

TEST_F (SolidOperationStandInTest, LinksGoWithTheirElementsAndALockedTargetStillLosesItsLink)
{
	const API_Guid shell = acstub::AddShell (1, 0.2);
	const auto link = [&] (const API_Guid& t, const API_Guid& o) {
		return ACAPI_CallUndoableCommand ("Link", [&] { return ACAPI_Element_SolidLink_Create (t, o, APISolid_Intersect, 5); });
	};
	ASSERT_EQ (link (target, shell), NoError);
	ASSERT_EQ (link (operatorMorph, shell), NoError);
	GS::Array<API_Guid> targets;
	ASSERT_EQ (ACAPI_Element_SolidLink_GetTargets (shell, &targets), NoError);
	EXPECT_EQ (targets.GetSize (), 2u);

	ASSERT_TRUE (acstub::SetElementLocked (operatorMorph, true));
	GSErrCode removed = NoError;
	ACAPI_CallUndoableCommand ("Unlink", [&] {
		removed = ACAPI_Element_SolidLink_Remove (operatorMorph, shell);
		return NoError;
	});
	EXPECT_EQ (removed, APIERR_NOACCESSRIGHT);
	GS::Array<API_Guid> operators;
	ASSERT_EQ (ACAPI_Element_SolidLink_GetOperators (operatorMorph, &operators), NoError);
	EXPECT_TRUE (operators.IsEmpty ());

	ASSERT_TRUE (acstub::SetElementLocked (operatorMorph, false));
	GS::Array<API_Guid> result;
	ASSERT_EQ (Operate (target, operatorMorph, APISolid_Add, result), NoError);
	ASSERT_EQ (ACAPI_Element_SolidLink_GetTargets (shell, &targets), NoError);
	EXPECT_TRUE (targets.IsEmpty ());	// the link of the replaced target went with it
}

// A wall 5 m long, 0.3 m thick and 3 m high, and a 1 m box morph through it: while the link lives
// the wall's body, box, plan cut, quantities and gross (IFC) body are the wall's less the box.
class SolidLinkBodyTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		box = acstub::AddMorph (acstub::BoxMeshBody ({ 1, 1, 1 }), { 2, -0.5, 1 });
	}
	void TearDown () override { acstub::ResetStandIn (); }

	GSErrCode Link (API_SolidOperationID operation)
	{
		return ACAPI_CallUndoableCommand ("Link", [&] { return ACAPI_Element_SolidLink_Create (wall, box, operation, 0); });
	}

	API_WallQuantity WallQuantity () { return QuantityOf (wall).wall; }
	double WallVolume () { return WallQuantity ().volume; }

	// The volume of the gross bodies, those the IFC writer writes, each checked closed.
	double GrossVolume ()
	{
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		GS::Array<API_Guid> one;
		one.Push (wall);
		double volume = 0.0;
		const std::shared_ptr<const acstub::model::Model3DData> model = acstub::model::GenerateModel (acstub::model::TheSession ().project, one, false);
		for (const acstub::model::ModelElement& element : model->elements)
			for (const acstub::model::ModelBody& body : element.bodies) {
				std::string problem;
				volume += acstub::test::ClosedBodyVolume (body, problem);
				EXPECT_EQ (problem, "");
			}
		return volume;
	}

	API_Box3D Bounds ()
	{
		API_Elem_Head head {};
		head.guid = wall;
		API_Box3D bounds {};
		EXPECT_EQ (ACAPI_Element_CalcBounds (&head, &bounds), NoError);
		return bounds;
	}

	API_Guid wall;
	API_Guid box;
};

TEST_F (SolidLinkBodyTest, EachOperationChangesTheTargetsBodyWhileTheLinkLives)
{
	const double yMin = Bounds ().yMin, yMax = Bounds ().yMax;
	ASSERT_NEAR (yMax - yMin, 0.3, 1e-9);
	ASSERT_NEAR (WallVolume (), 4.5, 1e-9);
	// The box spans x 2..3, y -0.5..0.5 (through the wall's thickness) and z 1..2.
	const struct {
		API_SolidOperationID operation;
		double               volume;		// 4.5 m3 of wall
		double               cutAt15;		// plan cut area at 1.5 m (1.5 m2 whole)
		double               zMin, zMax, xMin, xMax;
	} cases[] = {
		{ APISolid_Substract, 4.5 - 0.3, 1.5 - 0.3, 0, 3, 0, 5 },
		{ APISolid_SubstractUp, 4.5 - 0.3 * 2.0, 1.5 - 0.3, 0, 3, 0, 5 },	// z 1..3 of the metre goes
		{ APISolid_SubstractDown, 4.5 - 0.3 * 2.0, 1.5 - 0.3, 0, 3, 0, 5 },	// z 0..2
		{ APISolid_Intersect, 0.3, 0.3, 1, 2, 2, 3 },
		{ APISolid_Add, 4.5 + 1.0 - 0.3, 1.5 + 1.0 - 0.3, 0, 3, 0, 5 },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (static_cast<Int32> (c.operation));
		ASSERT_EQ (Link (c.operation), NoError);
		EXPECT_NEAR (WallVolume (), c.volume, 1e-9);
		EXPECT_NEAR (GrossVolume (), c.volume, 1e-9);
		EXPECT_NEAR (acstub::test::PlanCutAreaOf (wall, 1.5), c.cutAt15, 1e-9);
		const API_Box3D bounds = Bounds ();
		EXPECT_NEAR (bounds.zMin, c.zMin, 1e-9);
		EXPECT_NEAR (bounds.zMax, c.zMax, 1e-9);
		EXPECT_NEAR (bounds.xMin, c.xMin, 1e-9);
		EXPECT_NEAR (bounds.xMax, c.xMax, 1e-9);
		// Only the addition reaches out of the wall's thickness, to the box's sides.
		EXPECT_NEAR (bounds.yMin, c.operation == APISolid_Add ? -0.5 : c.operation == APISolid_Intersect ? yMin : yMin, 1e-9);
		EXPECT_NEAR (bounds.yMax, c.operation == APISolid_Add ? 0.5 : yMax, 1e-9);
		ASSERT_EQ (ACAPI_CallUndoableCommand ("Unlink", [&] { return ACAPI_Element_SolidLink_Remove (wall, box); }), NoError);
		EXPECT_NEAR (WallVolume (), 4.5, 1e-9);
		EXPECT_NEAR (acstub::test::PlanCutAreaOf (wall, 1.5), 1.5, 1e-9);
	}
	// Below the box the plan cut is the whole wall's.
	ASSERT_EQ (Link (APISolid_Substract), NoError);
	EXPECT_NEAR (acstub::test::PlanCutAreaOf (wall, 0.5), 1.5, 1e-9);
}

TEST_F (SolidLinkBodyTest, TheCutFollowsTheOperatorAndUndoesWithTheLink)
{
	ASSERT_EQ (Link (APISolid_Substract), NoError);
	ASSERT_NEAR (WallVolume (), 4.2, 1e-9);
	// Each 15 m2 side loses the box's square metre.
	EXPECT_NEAR (WallQuantity ().referenceSideSurface, 14.0, 1e-9);
	EXPECT_NEAR (WallQuantity ().oppositeSideSurface, 14.0, 1e-9);
	// Moved 2.5 m along the wall the box stands half past its end: 0.5 x 0.3 x 1 goes.
	API_Neig neig {};
	neig.guid = box;
	API_EditPars drag {};
	drag.typeID = APIEdit_Drag;
	drag.endC = { 2.5, 0.0, 0.0 };
	drag.withDelete = true;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Move", [&] { return ACAPI_Element_Edit ({ neig }, drag); }), NoError);
	EXPECT_NEAR (WallVolume (), 4.5 - 0.15, 1e-9);
	EXPECT_NEAR (acstub::test::PlanCutAreaOf (wall, 1.5), 1.5 - 0.15, 1e-9);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Unlink", [&] { return ACAPI_Element_SolidLink_Remove (wall, box); }), NoError);
	EXPECT_NEAR (WallVolume (), 4.5, 1e-9);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_NEAR (WallVolume (), 4.35, 1e-9);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_NEAR (WallVolume (), 4.2, 1e-9);
	EXPECT_NEAR (acstub::test::PlanCutAreaOf (wall, 1.5), 1.2, 1e-9);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_NEAR (WallVolume (), 4.5, 1e-9);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_NEAR (WallVolume (), 4.2, 1e-9);
	EXPECT_NEAR (GrossVolume (), 4.2, 1e-9);
	// The box deleted, its link goes with it and the wall is whole again.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ box }); }), NoError);
	EXPECT_NEAR (WallVolume (), 4.5, 1e-9);
}

TEST_F (SolidLinkBodyTest, AnOperatorThatIsNotConvexCutsAsTheSolidItIs)
{
	// An L 1 m high from z = 1: its arm x 2..2.5 reaches through the wall, the other (y 0.6..1) passes by.
	const API_Guid ell = acstub::AddMorph (Prism ({ { 0, 0 }, { 0.5, 0 }, { 0.5, 1.6 }, { 2, 1.6 }, { 2, 2 }, { 0, 2 } }, 1.0), { 2, -1, 1 });
	const struct {
		API_SolidOperationID operation;
		double               volume;
		double               side;		// of each 5 x 3 side, what is left
	} cases[] = {
		{ APISolid_Substract, 4.5 - 0.5 * 0.3 * 1.0, 15.0 - 0.5 },
		{ APISolid_SubstractUp, 4.5 - 0.5 * 0.3 * 2.0, 15.0 - 1.0 },	// and all above it, to the wall's top
		{ APISolid_Intersect, 0.5 * 0.3 * 1.0, 0.5 },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (static_cast<Int32> (c.operation));
		ASSERT_EQ (ACAPI_CallUndoableCommand ("Link", [&] { return ACAPI_Element_SolidLink_Create (wall, ell, c.operation, 0); }), NoError);
		EXPECT_NEAR (WallVolume (), c.volume, 1e-9);
		EXPECT_NEAR (GrossVolume (), c.volume, 1e-9);
		EXPECT_NEAR (WallQuantity ().referenceSideSurface, c.side, 1e-9);
		EXPECT_NEAR (WallQuantity ().oppositeSideSurface, c.side, 1e-9);
		ASSERT_EQ (ACAPI_CallUndoableCommand ("Unlink", [&] { return ACAPI_Element_SolidLink_Remove (wall, ell); }), NoError);
	}
}

TEST_F (SolidLinkBodyTest, EachSkinOfACompositeIsCutAndAnAdditionCountsNoVolumeTwice)
{
	API_Element element {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (wall, element, &memo));
	element.wall.modelElemStructureType = API_CompositeStructure;
	element.wall.composite = 1;
	acstub::SetStoredElement (element, memo);
	const auto skins = [&] {
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		GS::Array<API_Guid> one;
		one.Push (wall);
		const std::shared_ptr<const acstub::model::Model3DData> model = acstub::model::GenerateModel (acstub::model::TheSession ().project, one);
		return model->elements.front ().bodies.size ();
	};
	const size_t whole = skins ();
	ASSERT_GT (whole, 1u);
	for (const auto& [operation, volume] : { std::pair { APISolid_Substract, 4.2 }, std::pair { APISolid_Add, 5.2 } }) {
		SCOPED_TRACE (static_cast<Int32> (operation));
		ASSERT_EQ (Link (operation), NoError);
		EXPECT_NEAR (WallVolume (), volume, 1e-9);
		EXPECT_NEAR (GrossVolume (), volume, 1e-9);
		EXPECT_EQ (skins (), whole);
		ASSERT_EQ (ACAPI_CallUndoableCommand ("Unlink", [&] { return ACAPI_Element_SolidLink_Remove (wall, box); }), NoError);
	}
}

TEST_F (SolidLinkBodyTest, ALockedTargetTakesNoLinkWhileALockedOperatorMayCutIt)
{
	ASSERT_TRUE (acstub::SetElementLocked (wall, true));
	EXPECT_EQ (Link (APISolid_Substract), APIERR_NOACCESSRIGHT);
	GS::Array<API_Guid> operators;
	ASSERT_EQ (ACAPI_Element_SolidLink_GetOperators (wall, &operators), NoError);
	EXPECT_TRUE (operators.IsEmpty ());
	EXPECT_NEAR (WallVolume (), 4.5, 1e-9);
	ASSERT_TRUE (acstub::SetElementLocked (wall, false));
	ASSERT_TRUE (acstub::SetElementLocked (box, true));
	EXPECT_EQ (Link (APISolid_Substract), NoError);
	EXPECT_NEAR (WallVolume (), 4.2, 1e-9);
}

TEST_F (SolidLinkBodyTest, ATargetWhollyInsideItsOperatorHasNoBodyLeft)
{
	const API_Guid block = acstub::AddMorph (acstub::BoxMeshBody ({ 7, 2, 4 }), { -1, -1, -0.5 });
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Link", [&] { return ACAPI_Element_SolidLink_Create (wall, block, APISolid_Substract, 0); }), NoError);
	EXPECT_NEAR (acstub::test::PlanCutAreaOf (wall, 1.5), 0.0, 1e-12);
	EXPECT_NEAR (GrossVolume (), 0.0, 1e-12);
	// The link taken back, the wall stands again.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Unlink", [&] { return ACAPI_Element_SolidLink_Remove (wall, block); }), NoError);
	EXPECT_NEAR (WallVolume (), 4.5, 1e-9);
}

}

// The stand-in's one-off solid operations on morphs and its solid links.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APISolidOperations.hpp"
#include "Modeler/MeshBody.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

namespace {

// The enclosed volume of a body of outward faces, in world units (the placement only moves it).
double BodyVolume (const Modeler::MeshBody& body)
{
	double sixfold = 0.0;
	for (const Modeler::MeshBodyPolygon& polygon : body.polygons) {
		const size_t end = polygon.holeStarts.empty () ? polygon.vertices.size () : static_cast<size_t> (polygon.holeStarts.front ());
		const Modeler::MeshBodyVertex& a = body.vertices[polygon.vertices[0]];
		for (size_t k = 1; k + 1 < end; ++k) {
			const Modeler::MeshBodyVertex& b = body.vertices[polygon.vertices[k]];
			const Modeler::MeshBodyVertex& c = body.vertices[polygon.vertices[k + 1]];
			sixfold += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
		}
	}
	return sixfold / 6.0;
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

}

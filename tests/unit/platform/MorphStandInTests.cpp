// The stand-in's morph edge type change and its morph tool defaults.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIBody.hpp"
#include "Modeler/MeshBody.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

namespace {

class MorphStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		morph = acstub::AddMorph (acstub::BoxMeshBody ({ 1, 2, 3 }), { 5, 5, 0 });
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Runs the change inside an undoable command, because a bare call is refused with
	// APIERR_NEEDSUNDOSCOPE. The lambda stores the call's own error in result and also returns it
	// to the command.
	GSErrCode ChangeEdgeType (const API_Guid& guid, Int32 type)
	{
		GSErrCode result = NoError;
		const GSErrCode step = ACAPI_CallUndoableCommand ("Edge type", [&] {
			result = ACAPI_Element_ChangeMorphEdgeType (guid, type);
			return result;
		});
		// The change's own error wins; the command's code counts only when the change succeeded.
		return result != NoError ? result : step;
	}

	API_Guid morph;
};

TEST_F (MorphStandInTest, EdgeTypeSetsEveryEdgesHiddenAndHardBitsAndTheDefault)
{
	using namespace Modeler;
	const struct {
		Int32  type;
		UInt32 bits;
	} cases[] = { { 1, MeshBodyEdgeHidden | MeshBodyEdgeHard }, { 0, MeshBodyEdgeHidden }, { 2, MeshBodyEdgeHard } };
	// An untouched morph has edge type 2, so the order 1, 0, 2 makes each step a real change, and
	// a call that did nothing would fail.
	for (const auto& c : cases) {
		ASSERT_EQ (ChangeEdgeType (morph, c.type), NoError) << c.type;
		API_Element          element {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (morph, element, &memo));
		EXPECT_EQ (element.morph.edgeType, c.type);
		ASSERT_TRUE (memo.morphBody.has_value ());
		// A box has 12 edges; without this check the loop below would pass on an empty list.
		ASSERT_EQ (memo.morphBody->edges.size (), 12u);
		// The mask keeps other status bits out of the comparison.
		for (const MeshBodyEdge& edge : memo.morphBody->edges)
			EXPECT_EQ (edge.status & (MeshBodyEdgeHidden | MeshBodyEdgeHard), c.bits) << c.type;
	}
}

TEST_F (MorphStandInTest, EdgeTypeIsRefusedForWhatItCannotChange)
{
	EXPECT_EQ (ACAPI_Element_ChangeMorphEdgeType (morph, 1), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (ChangeEdgeType (morph, 3), APIERR_BADPARS);
	EXPECT_EQ (ChangeEdgeType (APINULLGuid, 1), APIERR_BADID);
	const API_Guid shell = acstub::AddShell (1, 0.2);
	EXPECT_EQ (ChangeEdgeType (shell, 1), APIERR_BADELEMENTTYPE);

	// The arguments are valid here, so the error can only come from the injected fault.
	acstub::InjectFault ("ACAPI_Element_ChangeMorphEdgeType", APIERR_GENERAL);
	EXPECT_EQ (ChangeEdgeType (morph, 1), APIERR_GENERAL);
	API_Element element {};
	ASSERT_TRUE (acstub::GetStoredElement (morph, element));
	EXPECT_EQ (element.morph.edgeType, 2);	// the refused calls changed nothing
	// Refused calls are recorded too: the bare one, the three with bad arguments and the faulted
	// one make 5.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Element_ChangeMorphEdgeType").size (), 5u);
}

TEST_F (MorphStandInTest, MorphToolDefaultsAreASolidWithHardVisibleEdges)
{
	API_Element element {};
	// The type in the header is the only input; it selects the tool whose defaults are read.
	element.header.type = API_ElemType (API_MorphID);
	ASSERT_EQ (ACAPI_Element_GetDefaults (&element, nullptr), NoError);
	EXPECT_EQ (element.morph.bodyType, 1);
	EXPECT_EQ (element.morph.edgeType, 2);
	EXPECT_EQ (element.morph.cutLinePen, 1);
	EXPECT_EQ (element.morph.coverFillPen, 1);
	EXPECT_EQ (element.morph.textureProjectionType, 5);
	EXPECT_DOUBLE_EQ (element.morph.tranmat.tmx[0], 1.0);
	EXPECT_DOUBLE_EQ (element.morph.tranmat.tmx[10], 1.0);
	EXPECT_TRUE (element.morph.showContour.showOnHome);
}

}

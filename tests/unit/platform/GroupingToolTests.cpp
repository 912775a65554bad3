// The stand-in's draw order tools: one step forward or backward, reset to the type's default.
#include "ACAPI/ACAPinc.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

namespace {

// Moves elements through the draw order with ACAPI_Grouping_Tool and reads the resulting index
// back from their headers. Elements are stored directly at a chosen index, then the tool runs
// inside an undoable command, since it refuses to work outside one. The tests cover the limits of
// the order, refused calls, the call log and undo.
class GroupingToolTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

API_Guid AddElementAt (API_ElemTypeID type, short drwIndex)
{
	API_Element element = acstub::MakeElement (type);
	element.header.drwIndex = drwIndex;
	// A line gets an end point of its own; other types are stored as MakeElement built them.
	if (type == API_LineID)
		element.line.endC = { 1, 0 };
	return acstub::AddElement (element);
}

short DrwIndexOf (const API_Guid& guid)
{
	API_Elem_Head header {};
	header.guid = guid;
	EXPECT_EQ (ACAPI_Element_GetHeader (&header), NoError);
	return header.drwIndex;
}

// Repeats the tool within one step and stops at the first error. The result is the tool's own
// code, and the same code is returned to the command, which keeps or rolls back the step by it.
GSErrCode RunTool (const GS::Array<API_Guid>& elements, API_ToolCmdID tool, int times = 1)
{
	GSErrCode result = NoError;
	ACAPI_CallUndoableCommand ("Tool", [&] () -> GSErrCode {
		for (int i = 0; i < times && result == NoError; ++i)
			result = ACAPI_Grouping_Tool (elements, tool);
		return result;
	});
	return result;
}

}

TEST_F (GroupingToolTest, StepsStayWithinOneToFourteenAndResetGoesToTheTypesDefault)
{
	const API_Guid line = AddElementAt (API_LineID, 12);
	const API_Guid circle = AddElementAt (API_CircleID, 2);

	// Four steps would take the line from 12 to 16, so it stops at 14, while the circle goes from
	// 2 to 6. The eight steps back below would take the circle to -2, so it stops at 1.
	ASSERT_EQ (RunTool ({ line, circle }, APITool_BringForward, 4), NoError);
	EXPECT_EQ (DrwIndexOf (line), 14);
	EXPECT_EQ (DrwIndexOf (circle), 6);

	ASSERT_EQ (RunTool ({ circle }, APITool_SendBackward, 8), NoError);
	EXPECT_EQ (DrwIndexOf (circle), 1);

	ASSERT_EQ (RunTool ({ line, circle }, APITool_ResetOrder), NoError);
	EXPECT_EQ (DrwIndexOf (line), 9);
	EXPECT_EQ (DrwIndexOf (circle), 7);
}

TEST_F (GroupingToolTest, RefusedCallsChangeNothing)
{
	const API_Guid line = AddElementAt (API_LineID, 5);
	const API_Guid missing = acstub::model::NewGuid ();

	struct RefusedCase {
		const char*         name;
		GS::Array<API_Guid> elements;
		API_ToolCmdID       tool;
		GSErrCode           expected;
	};
	const RefusedCase cases[] = {
		{ "an element that is not there", { line, missing }, APITool_BringForward, APIERR_BADID },
		{ "no element", {}, APITool_BringForward, APIERR_BADPARS },
		{ "an unknown tool", { line }, static_cast<API_ToolCmdID> (0x41424344), APIERR_BADPARS },
	};
	for (const RefusedCase& refused : cases) {
		// In the first case the line is valid and listed before the missing element, so its
		// unchanged index shows that nothing is moved before the whole list is accepted.
		EXPECT_EQ (RunTool (refused.elements, refused.tool), refused.expected) << refused.name;
		EXPECT_EQ (DrwIndexOf (line), 5) << refused.name;
	}

	// Called without RunTool, so no undoable command is open.
	EXPECT_EQ (ACAPI_Grouping_Tool ({ line }, APITool_BringForward), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (DrwIndexOf (line), 5);
}

TEST_F (GroupingToolTest, CallsAreLoggedCanBeFailedAndAreUndoneWithTheirStep)
{
	const API_Guid line = AddElementAt (API_LineID, 5);
	acstub::ClearCallLog ();
	acstub::InjectFault ("ACAPI_Grouping_Tool", APIERR_GENERAL, acstub::FaultMode::Nth, 2);

	// Three steps are asked for and the second fails, so the loop ends with two logged calls. The
	// first had already moved the line from 5 to 4.
	EXPECT_EQ (RunTool ({ line }, APITool_SendBackward, 3), APIERR_GENERAL);
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_Grouping_Tool");
	ASSERT_EQ (calls.size (), 2u);
	EXPECT_EQ (calls[0].key, "SendBackward " + acstub::model::GuidText (line));

	// The failed body rolled its step back.
	EXPECT_EQ (DrwIndexOf (line), 5);

	ASSERT_EQ (RunTool ({ line }, APITool_ResetOrder), NoError);
	EXPECT_EQ (DrwIndexOf (line), 9);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Tool");
	EXPECT_EQ (DrwIndexOf (line), 5);
}

// The model's checks of itself and the user's Undo and Redo: a step, undo or redo that leaves the
// project broken fails loudly and is taken back; undo and redo hand out fresh stamps, tell the
// event handlers what came back, went or changed, and a new step ends what can be redone.
#include "ACAPI/ACAPinc.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace acstub::model;

// Events in the order the handlers got them. It sits outside the fixture because Hear is a plain
// function without access to a test object; FreshProject empties it.
std::vector<std::pair<API_ElementDBEventID, API_Guid>> heard;

GSErrCode Hear (const API_NotifyElementType* record)
{
	heard.push_back ({ record->notifID, record->elemHead.guid });
	return NoError;
}

// Runs the body as an undoable command under the fixed title that ExpectReported and the undo
// tests look for. The result is the command's, not the body's: a body that returns NoError still
// gives APIERR_GENERAL when the check after it fails.
GSErrCode Step (const std::function<GSErrCode ()>& body)
{
	return ACAPI_CallUndoableCommand ("Checked Step", body);
}

GSErrCode DeleteInStep (const API_Guid& guid)
{
	return Step ([&] { return ACAPI_Element_Delete ({ guid }); });
}

// Gives a copy, since the store holds its elements as const; a test changes the copy and puts it
// back with Store. A guid the project lacks makes at() throw.
ElementData Stored (const API_Guid& guid)
{
	return *TheSession ().project.elements.at (guid);
}

// Writes into the store as no ACAPI call would: how a broken project is made here. The creation
// order's stamp of the key follows, as every replacement keeps it.
void Store (const API_Guid& key, ElementData data)
{
	// Has to come before the next line, which moves data away. The key need not be the guid in the
	// header: Store (column, Stored (wall)) leaves the wall's guid under two keys.
	TheSession ().project.elementOrder.SetStamp (key, data.creationIndex, data.element.header.modiStamp);
	TheSession ().project.elements[key] = std::make_shared<const ElementData> (std::move (data));
}

class ModelCheckTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::SetModelChecks (true);
		// The reporter in place before is kept, so that TearDown can put it back.
		previousReporter = acstub::SetModelCheckReporter ([this] (const std::string& line) { reported.push_back (line); });
		FreshProject ();
	}

	// Also called once per case by the table test, so wall and column hold new guids after each
	// call.
	void FreshProject ()
	{
		acstub::ResetStandIn ();
		acstub::TakeModelCheckFailures ();
		reported.clear ();
		heard.clear ();
		// Both elements are added outside a step, so the undo history holds only what the test
		// itself runs.
		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		column = acstub::AddColumn ({ 8, 8 }, 0.4, 0.4, 3.0);
	}

	void TearDown () override
	{
		// The installed reporter captures this fixture, so it must be replaced before the fixture
		// is destroyed.
		acstub::SetModelCheckReporter (previousReporter);
		acstub::TakeModelCheckFailures ();
		acstub::ResetStandIn ();
	}

	// Whether exactly the invariants that name the text broke, after the step of the title.
	void ExpectReported (const std::string& step, const std::string& invariant)
	{
		ASSERT_FALSE (reported.empty ()) << "nothing was reported";
		// Finding the prefix at position 0 means that the line starts with it; this holds for
		// every reported line, while the invariant's text need only occur in one of them.
		for (const std::string& line : reported)
			EXPECT_EQ (line.rfind ("model check failed after '" + step + "': ", 0), 0u) << line;
		EXPECT_TRUE (std::any_of (reported.begin (), reported.end (), [&] (const std::string& line) { return line.find (invariant) != std::string::npos; }))
			<< invariant << " is not among: " << ::testing::PrintToString (reported);
		EXPECT_EQ (acstub::TakeModelCheckFailures (), reported) << "the lines stay until taken";
	}

	std::function<void (const std::string&)> previousReporter;
	std::vector<std::string> reported;
	API_Guid wall;
	API_Guid column;
};

}

TEST_F (ModelCheckTest, ABrokenProjectFailsTheStepThatFindsItNamingStepAndInvariant)
{
	// Each fresh project draws its wall's guid anew: the invariant names the wall of its own case.
	const struct {
		const char*                                       name;
		// The lambdas read wall and column when they are called, so they see the elements of the
		// latest FreshProject.
		std::function<void ()>                            breakIt;
		std::function<std::string (const std::string&)>   invariant;
	} cases[] = {
		{ "two elements share a guid", [&] { Store (column, Stored (wall)); },
		  [] (const std::string& wallText) { return "the guid " + wallText + " is held by an element and by an element"; } },
		{ "the creation order lists one twice",
		  [&] { TheSession ().project.elementOrder.Append (wall, Stored (wall).creationIndex, Stored (wall).element.header.modiStamp); },
		  [] (const std::string& wallText) { return "the creation order lists " + wallText + " twice"; } },
		{ "the creation order holds a stale stamp",
		  [&] {
			  // Goes round Store on purpose, because Store would update the creation order too.
			  // With a wall stamped S, the order keeps S while the element now says S + 1000.
			  ElementData changed = Stored (wall);
			  changed.element.header.modiStamp += 1000;
			  TheSession ().project.elements[wall] = std::make_shared<const ElementData> (std::move (changed));
		  },
		  [&] (const std::string& wallText) {
			  // Read after the failed step. The damage was done before that step, so taking it
			  // back leaves the raised stamp, and subtracting 1000 gives the one the order still
			  // holds.
			  const UInt64 stamp = Stored (wall).element.header.modiStamp;
			  return "the creation order holds the stamp " + std::to_string (stamp - 1000) + " of " + wallText + ", the element " + std::to_string (stamp);
		  } },
		{ "a link names a gone element", [&] { TheSession ().project.elementLinks[wall].push_back ({ APIGuidFromString ("0badf00d-0000-4000-8000-0000000000d1"), 0 }); },
		  [] (const std::string& wallText) { return "the link from " + wallText + " names 0BADF00D-0000-4000-8000-0000000000D1, which is no element"; } },
	};
	for (const auto& broken : cases) {
		SCOPED_TRACE (broken.name);
		FreshProject ();
		broken.breakIt ();
		const std::string before = acstub::ProjectStateText ();
		// The step itself changes nothing; it fails because the check after it looks at the
		// project as a whole.
		EXPECT_EQ (Step ([] { return NoError; }), APIERR_GENERAL);
		ExpectReported ("Checked Step", broken.invariant (APIGuidToString (wall).ToUTF8 ()));
		EXPECT_EQ (acstub::ProjectStateText (), before) << "the failed step is taken back";
	}
}

TEST_F (ModelCheckTest, AStepThatChangesAnElementUnderItsOldStampIsRefused)
{
	const UInt64 stamp = Stored (wall).element.header.modiStamp;
	EXPECT_EQ (Step ([&] {
		ElementData moved = Stored (wall);
		moved.element.wall.endC.x = 7.0;
		// Store keeps the creation order in agreement with the element, so what remains to be
		// found is the changed content: endC.x goes from 5 to 7 under the same stamp.
		Store (wall, std::move (moved));
		return NoError;
	}), APIERR_GENERAL);
	ExpectReported ("Checked Step", "changed in the step but kept the stamp " + std::to_string (stamp));
	EXPECT_DOUBLE_EQ (Stored (wall).element.wall.endC.x, 5.0);
	// The refused step is still listed, with its failure as the result.
	EXPECT_TRUE (acstub::GetUndoSteps ().back ().result == APIERR_GENERAL);
}

TEST_F (ModelCheckTest, ChecksThatAreOffLetABrokenStepThrough)
{
	acstub::SetModelChecks (false);
	Store (column, Stored (wall));
	EXPECT_EQ (Step ([] { return NoError; }), NoError);
	EXPECT_TRUE (reported.empty ());
	// TearDown has no call of its own that switches the checks on. The expectations above do not
	// end the test, so this line is reached even if one fails.
	acstub::SetModelChecks (true);
}

TEST_F (ModelCheckTest, AnUndoThatWouldBreakTheModelIsRefusedAndKept)
{
	ASSERT_EQ (DeleteInStep (column), NoError);
	// What the undo would bring back now clashes with a guid the project holds.
	ElementData impostor = Stored (wall);
	impostor.element.header.guid = column;
	// Alters the saved state, not the current project. That state still has the column under its
	// own key, so with the impostor under the wall's key two elements would carry the column's
	// guid after the undo.
	TheSession ().undoHistory.back ().before.elements[wall] = std::make_shared<const ElementData> (impostor);
	const std::string before = acstub::ProjectStateText ();
	std::string title;
	EXPECT_EQ (acstub::UndoLastStep (title), APIERR_GENERAL);
	ExpectReported ("Undo Checked Step", "is held by an element and by an element");
	EXPECT_EQ (acstub::ProjectStateText (), before);
	EXPECT_EQ (TheSession ().undoHistory.size (), 1u) << "the step can still be undone once mended";
}

TEST_F (ModelCheckTest, UndoAndRedoHandOutFreshStampsAndTellTheHandlers)
{
	ASSERT_EQ (ACAPI_Element_CatchNewElement (nullptr, Hear), NoError);
	ASSERT_EQ (ACAPI_Element_InstallElementObserver (Hear), NoError);
	ASSERT_EQ (ACAPI_Element_AttachObserver (column, 0), NoError);

	ASSERT_EQ (DeleteInStep (column), NoError);
	const UInt64 afterStep = TheSession ().project.stamp;
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Checked Step");
	const UInt64 afterUndo = TheSession ().project.stamp;
	EXPECT_GT (afterUndo, afterStep) << "an undo hands out a stamp no earlier state had";
	// The undo has brought the column back, so it can be observed again before the redo deletes it
	// a second time.
	ASSERT_EQ (ACAPI_Element_AttachObserver (column, 0), NoError);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (title, "Checked Step");
	// Stamps rise in both directions: after the step < after the undo < after the redo, although
	// the redo restores the content the step had left.
	EXPECT_GT (TheSession ().project.stamp, afterUndo);
	EXPECT_EQ (TheSession ().project.elements.count (column), 0u);

	const std::vector<std::pair<API_ElementDBEventID, API_Guid>> expected {
		{ APINotifyElement_Delete, column }, { APINotifyElement_Undo_Deleted, column }, { APINotifyElement_Redo_Deleted, column } };
	// Both handlers write to the same list, so the exact match also shows that the returning
	// column was not announced as a new element.
	EXPECT_EQ (heard, expected);
	EXPECT_TRUE (reported.empty ()) << ::testing::PrintToString (reported);
}

TEST_F (ModelCheckTest, AnUndoneChangeIsHeardAsModifiedAndAnUndoneCreationAsGone)
{
	ASSERT_EQ (ACAPI_Element_InstallElementObserver (Hear), NoError);
	API_Guid made {};
	ASSERT_EQ (Step ([&] {
		made = acstub::AddColumn ({ 1, 9 }, 0.3, 0.3, 3.0);
		return NoError;
	}), NoError);
	ASSERT_EQ (Step ([&] {
		ElementData moved = Stored (column);
		moved.element.column.origoPos.x = 9.0;
		// Without a new stamp the step would be refused, as in
		// AStepThatChangesAnElementUnderItsOldStampIsRefused.
		moved.element.header.modiStamp = NextStamp (TheSession ().project);
		Store (column, std::move (moved));
		return NoError;
	}), NoError);
	// Observers are attached only after both steps, so the list holds what the undos cause and
	// nothing from the steps.
	ASSERT_EQ (ACAPI_Element_AttachObserver (made, 0), NoError);
	ASSERT_EQ (ACAPI_Element_AttachObserver (column, 0), NoError);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_DOUBLE_EQ (Stored (column).element.column.origoPos.x, 8.0);
	// Undo runs backwards: the column's move from 8 to 9 is undone first, then the creation of the
	// other column.
	const std::vector<std::pair<API_ElementDBEventID, API_Guid>> expected {
		{ APINotifyElement_Undo_Modified, column }, { APINotifyElement_Undo_Created, made } };
	EXPECT_EQ (heard, expected);
	EXPECT_TRUE (reported.empty ()) << ::testing::PrintToString (reported);
}

TEST_F (ModelCheckTest, RedoFollowsOnlyTheProjectTheUndoLeft)
{
	std::string title;
	// Nothing has been undone yet, so there is nothing to redo.
	EXPECT_EQ (acstub::RedoLastStep (title), APIERR_NOTDONE);
	ASSERT_EQ (DeleteInStep (column), NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	// Step passes on what its body returned, here the refusal of the nested redo.
	EXPECT_EQ (Step ([&] { return acstub::RedoLastStep (title); }), APIERR_REFUSEDCMD) << "no redo while a step runs";

	ASSERT_EQ (DeleteInStep (wall), NoError);
	EXPECT_EQ (acstub::RedoLastStep (title), APIERR_NOTDONE) << "a new step ends what can be redone";

	// Undoing the wall's deletion makes a redo available again, so the next refusal comes from the
	// column added in between.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	acstub::AddColumn ({ 2, 9 }, 0.3, 0.3, 3.0);	// a change outside the journal
	EXPECT_EQ (acstub::RedoLastStep (title), APIERR_NOTDONE);
	EXPECT_TRUE (TheSession ().project.elements.count (wall) == 1) << "the refused redo left the wall";
}

TEST_F (ModelCheckTest, ADeletionMovesTheStampAndTakesWhatIsKeptByElementAndUndoBringsItBack)
{
	ProjectState& project = TheSession ().project;
	// Both entries are written before the step, so they belong to the state its undo restores.
	project.elementCategoryValues[column] = { { APIGuidFromString ("0badf00d-0000-4000-8000-0000000000c1"), APIGuidFromString ("0badf00d-0000-4000-8000-0000000000c2") } };
	project.urlReferences[column] = { "https://example.invalid/column", "the column" };

	// A copy of the number; project refers to the live state, whose stamp moves on with the
	// deletion.
	const UInt64 stamp = project.stamp;
	ASSERT_EQ (DeleteInStep (column), NoError);
	EXPECT_TRUE (reported.empty ()) << ::testing::PrintToString (reported);
	EXPECT_GT (TheSession ().project.stamp, stamp) << "a removal changes what the 3D model is made of";
	EXPECT_EQ (TheSession ().project.elementCategoryValues.count (column), 0u);
	EXPECT_EQ (TheSession ().project.urlReferences.count (column), 0u);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (TheSession ().project.elementCategoryValues.count (column), 1u);
	EXPECT_EQ (TheSession ().project.urlReferences.at (column).description, "the column");
}

// The marker, hotspot and parameter script commands on every way through an item: whatever
// Archicad refuses, each memo and hotspot list the commands were handed is freed.
#include "Commands/Element/LibraryParts/LibraryPartsCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DirectExecution.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Each sample is a complete item for an elements list. The marker test takes the inner elementId
// out of it to build its set items.
const json SampleWindow = { { "elementId", { { "guid", "5A95BA96-3FA8-4BB0-A9A7-CEE0BB8683B8" } } } };
const json SampleTable = { { "elementId", { { "guid", "C7F3E321-A1D2-4FDD-9E0C-3CE2044FB344" } } } };

// Counts live handles and pointers once the project is open, and lets a test compare against those
// counts after every command.
class GDLMarkerCommandTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		// The counts are taken last, so that whatever the open project itself holds belongs to the
		// baseline and is not reported as a leak.
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		handles = acstub::LiveHandleCount ();
		ptrs = acstub::LivePtrCount ();
	}
	void TearDown () override { acstub::ClearFaults (); }

	// Equality works both ways: a higher count means something was kept, a lower one that
	// something was freed which the command did not allocate.
	void ExpectNothingLeft () const
	{
		EXPECT_EQ (acstub::LiveHandleCount (), handles);
		EXPECT_EQ (acstub::LivePtrCount (), ptrs);
	}

	// One refusal with the outcome expected from each command. setSucceeds speaks for the first
	// set item only; the second is expected to fail in every row.
	struct FaultCase {
		const char* function;	// null: no fault
		Int32       nth;
		bool        readSucceeds;
		bool        setSucceeds;
	};

	// Drops whatever is still armed before arming again. The test calls it before the read and
	// again before the set, so that each command meets the refusal on its own nth call.
	static void Inject (const FaultCase& c)
	{
		acstub::ClearFaults ();
		if (c.function != nullptr)
			acstub::InjectFault (c.function, APIERR_GENERAL, acstub::FaultMode::Nth, c.nth);
	}

	Int64 handles = 0;
	Int64 ptrs = 0;
};

TEST_F (GDLMarkerCommandTest, MarkerMemosAreFreedWhateverFails)
{
	const json setItem = { { "elementId", SampleWindow["elementId"] },
						   { "markerParameters", { { { "name", "gs_mark_size" }, { "value", 0.6 } } } } };
	// The first parameter is valid and the second has an unknown name, so the item fails although
	// part of its input could be applied.
	const json badItem = { { "elementId", SampleWindow["elementId"] },
						   { "markerParameters", { { { "name", "gs_mark_size" }, { "value", 0.6 } }, { { "name", "nope" }, { "value", 1 } } } } };
	// The read gets a single element, so the row for the second ACAPI_Element_Get call shows that
	// one item makes at least two. Refusing ACAPI_Element_ChangeExt leaves the read successful, as
	// it only reads.
	const FaultCase cases[] = {
		{ nullptr, 0, true, true },
		{ "ACAPI_Element_Get", 1, false, false },
		{ "ACAPI_Element_Get", 2, false, false },
		{ "ACAPI_Element_GetMemo", 1, false, false },
		{ "ACAPI_Element_ChangeExt", 1, true, false },
	};
	for (const FaultCase& c : cases) {
		SCOPED_TRACE (c.function != nullptr ? c.function : "no fault");
		SCOPED_TRACE (c.nth);
		Inject (c);
		const json read = ExecuteDirectly<GetMarkerParametersOfElementsCommand> ({ { "elements", { SampleWindow } } });
		EXPECT_EQ (read["markerParametersOfElements"][0].contains ("error"), !c.readSucceeds) << read.dump ();
		ExpectNothingLeft ();

		Inject (c);
		const json set = ExecuteDirectly<SetMarkerParametersOfElementsCommand> ({ { "elementsWithMarkerParameters", { setItem, badItem } } });
		ASSERT_EQ (set["executionResults"].size (), 2u) << set.dump ();
		EXPECT_EQ (set["executionResults"][0]["success"], c.setSucceeds) << set.dump ();
		EXPECT_EQ (set["executionResults"][1]["success"], false) << set.dump ();
		ExpectNothingLeft ();
	}
}

TEST_F (GDLMarkerCommandTest, HotspotListsAreFreedAndScriptsRunInOneStep)
{
	for (const bool refused : { false, true }) {
		SCOPED_TRACE (refused);
		acstub::ClearFaults ();
		// Next refuses one call only: the table's hotspots fail, while the window after it must
		// still be answered without an error.
		if (refused)
			acstub::InjectFault ("ACAPI_LibraryPart_GetHotspots", APIERR_GENERAL, acstub::FaultMode::Next);
		const json hotspots = ExecuteDirectly<GetHotspotsOfElementsCommand> ({ { "elements", { SampleTable, SampleWindow } } });
		ASSERT_EQ (hotspots["hotspotsOfElements"].size (), 2u) << hotspots.dump ();
		EXPECT_EQ (hotspots["hotspotsOfElements"][0].contains ("error"), refused) << hotspots.dump ();
		EXPECT_FALSE (hotspots["hotspotsOfElements"][1].contains ("error")) << hotspots.dump ();
		ExpectNothingLeft ();
	}

	acstub::ClearFaults ();
	// Emptying the log here makes the count below cover the script run alone.
	acstub::ClearCallLog ();
	const json run = ExecuteDirectly<RunParameterScriptOfElementsCommand> ({ { "elements", { SampleTable, SampleWindow } } });
	EXPECT_EQ (run, json::parse (R"({"executionResults": [{"success": true}, {"success": true}]})"));
	// Two elements but one undoable command, so the user takes the whole run back with a single
	// undo.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_CallUndoableCommand").size (), 1u);
	ExpectNothingLeft ();
}

}

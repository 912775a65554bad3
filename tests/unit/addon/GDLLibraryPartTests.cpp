// ChangeLibraryPartOfElements on every way through an item: whatever fails, every parameter list
// and memo it was handed is freed and every list it opened is closed.
#include "Commands/Element/LibraryParts/LibraryPartsCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/StoredAddPar.hpp"

#include "DirectExecution.hpp"
#include "ParameterListChecks.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

using nlohmann::json;

// The fixture only names the project to open. The handle baseline the test compares against is not
// declared here but inherited.
class LibSwapListsTest : public CaseProjectTest {
protected:
	void SetUp () override { OpenCaseProject ("LibraryPartSwap.project"); }
};

TEST_F (LibSwapListsTest, EveryPathFreesItsListsAndClosesWhatItOpened)
{
	// A null fault runs the item undisturbed. Otherwise the nth call of the named function is
	// refused, and success is the result expected for the item in spite of it.
	struct Case {
		const char* what;
		const char* fault;
		int         nth;
		json        item;
		bool        success;
	};
	const json desk = { { "guid", "5A4B0000-0000-4000-8000-000000000001" } };
	const json tag = { { "guid", "5A4B0000-0000-4000-8000-000000000004" } };
	const json wide = { { "guid", "{D0000002-0000-4000-8000-000000000000}" } };
	const json round = { { "index", 5 } };
	// update merges the extra keys at the top level, so options such as keepSize sit beside
	// elementId and libraryPart.
	const auto item = [] (const json& element, const json& part, json extra = json::object ()) {
		json result = { { "elementId", element }, { "libraryPart", part } };
		result.update (extra);
		return result;
	};
	// Two refusals still count as success: an unreadable default size and a refused single value
	// do not fail the item. The two GetActParameters rows separate the first read from the read
	// back, by call number.
	const Case cases[] = {
		{ "parameters and size kept", nullptr, 0, item (desk, wide), true },
		{ "nothing kept", nullptr, 0, item (desk, wide, { { "keepParameters", false }, { "keepSize", false } }), true },
		{ "a symbol label", nullptr, 0, item (tag, round), true },
		{ "the element's list unreadable", "ACAPI_Element_GetMemo", 1, item (desk, wide), false },
		{ "the default size unreadable", "ACAPI_LibraryPart_GetParams", 1, item (desk, wide), true },
		{ "the open failing", "ACAPI_LibraryPart_OpenParameters", 1, item (desk, wide), false },
		{ "the first read failing", "ACAPI_LibraryPart_GetActParameters", 1, item (desk, wide), false },
		{ "the read back failing", "ACAPI_LibraryPart_GetActParameters", 2, item (desk, wide), false },
		{ "a value refused", "ACAPI_LibraryPart_ChangeAParameter", 1, item (desk, wide), true },
		{ "the change refused", "ACAPI_Element_Change", 1, item (desk, wide), false },
		{ "the library not counted", "ACAPI_LibraryPart_GetNum", 1, item (desk, wide), false },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		acstub::ClearFaults ();
		acstub::ClearCallLog ();
		if (c.fault != nullptr)
			acstub::InjectFault (c.fault, APIERR_GENERAL, acstub::FaultMode::Nth, c.nth);
		const json answer = ExecuteDirectly<ChangeLibraryPartOfElementsCommand> ({ { "elementsWithLibraryPart", { c.item } } });
		// The size check comes first because the next line indexes entry 0.
		ASSERT_EQ (answer["executionResults"].size (), 1u) << answer.dump ();
		EXPECT_EQ (answer["executionResults"][0]["success"], c.success) << answer.dump ();
		ExpectParameterListsBalanced (handles, c.fault);
		// An item that changed nothing leaves the element as it was: the next case starts from it.
		if (c.success) {
			// A successful swap has altered the element, so the project is opened afresh. Faults
			// go first, so that one still armed cannot hit the reopening; the macro stops the test
			// if SetUp fails, since a fatal failure inside it only leaves SetUp.
			acstub::ClearFaults ();
			ASSERT_NO_FATAL_FAILURE (SetUp ());
		}
	}
	// The last row arms a fault and expects failure, so the loop itself does not clear it.
	acstub::ClearFaults ();
}

}

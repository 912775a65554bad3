// For tests of the commands that open library part parameter lists: a fixture on one of the case
// projects, and the check that a command left no list or handle behind.
#pragma once

#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/StoredAddPar.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A test that starts from tests/unit/cases/Element/Projects/<fileName>; handles holds the live
// handle count once it is open, which every way through a command must come back to.
class CaseProjectTest : public ::testing::Test {
protected:
	void OpenCaseProject (const char* fileName)
	{
		acstub::ResetStandIn ();
		const std::filesystem::path project = std::filesystem::path (__FILE__).parent_path () / "../cases/Element/Projects" / fileName;
		ASSERT_EQ (acstub::OpenProjectFile (project.string ()), "");
		handles = acstub::LiveHandleCount ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	Int64 handles = 0;
};

// Since the call log was last cleared: no handle is left beyond handlesBefore, no list is open,
// and every list opened was closed (an open refused through the injected fault opened nothing).
inline void ExpectParameterListsBalanced (Int64 handlesBefore, const char* injectedFault)
{
	EXPECT_EQ (acstub::LiveHandleCount (), handlesBefore);
	EXPECT_FALSE (acstub::IsParameterListOpen ());
	const size_t refusedOpens = injectedFault != nullptr && std::string (injectedFault) == "ACAPI_LibraryPart_OpenParameters" ? 1 : 0;
	EXPECT_EQ (acstub::GetCalls ("ACAPI_LibraryPart_CloseParameters").size () + refusedOpens,
			   acstub::GetCalls ("ACAPI_LibraryPart_OpenParameters").size ());
}

// The stand-in's user data blocks of elements: what SetElementUserData and GetElementUserData
// rely on of Archicad (refusals, copies each way, the block going with its element).
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Stores the bytes as a block in an undo step of its own and returns the code of that step. The
// handle is freed here whether or not the store succeeded, so a later read can only work from a
// copy.
GSErrCode Store (const API_Guid& guid, const std::string& bytes)
{
	API_Elem_Head head {};
	head.guid = guid;
	API_UserData block {};
	block.dataVersion = 1;
	block.platformSign = GS_ACTUAL_PLATFORM_SIGN;
	block.dataHdl = BMAllocateHandle (static_cast<GSSize> (bytes.size ()), ALLOCATE_CLEAR, 0);
	// Copies by length and not as text, so zero bytes within the data are kept.
	std::memcpy (*block.dataHdl, bytes.data (), bytes.size ());
	const GSErrCode err = ACAPI_CallUndoableCommand ("Store", [&] { return ACAPI_Element_SetUserData (&head, &block); });
	BMKillHandle (&block.dataHdl);
	return err;
}

// The stored bytes, or the code of the read.
std::string Read (const API_Guid& guid, GSErrCode& err)
{
	API_Elem_Head head {};
	head.guid = guid;
	API_UserData block {};
	err = ACAPI_Element_GetUserData (&head, &block);
	// No handle is freed on failure. The empty string says nothing by itself; callers look at err.
	if (err != NoError)
		return {};
	// The length comes from the handle, as the bytes may contain zeros; the handle is the reader's
	// to free.
	std::string bytes (*block.dataHdl, static_cast<size_t> (BMGetHandleSize (block.dataHdl)));
	BMKillHandle (&block.dataHdl);
	return bytes;
}

class ElementUserDataTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Gives the wall a layer of its own, so that locking or hiding it concerns this wall.
	void PutOnNewLayer ()
	{
		layer = acstub::AddAttribute (API_LayerID, "User data layer");
		API_Element element {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (wall, element, &memo));
		element.header.layer = layer;
		ASSERT_TRUE (acstub::SetStoredElement (element, memo));
	}

	API_Guid           wall;
	// Set by PutOnNewLayer only; not to be read before that.
	API_AttributeIndex layer;
};

TEST_F (ElementUserDataTest, StoredBlockIsReadAsACopyAndGoesWithItsElement)
{
	GSErrCode err = NoError;
	Read (wall, err);
	EXPECT_EQ (err, APIERR_NOUSERDATA);
	// The explicit length of 4 keeps the zero bytes; without it the string would end after "k".
	ASSERT_EQ (Store (wall, std::string ("k\0v\0", 4)), NoError);
	EXPECT_EQ (Read (wall, err), std::string ("k\0v\0", 4));
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete ({ wall }); }), NoError);
	Read (wall, err);
	EXPECT_EQ (err, APIERR_BADID);
	std::string undone;
	ASSERT_EQ (acstub::UndoLastStep (undone), NoError);
	// The block must come back together with its element when the deletion is undone.
	EXPECT_EQ (Read (wall, err), std::string ("k\0v\0", 4));
}

TEST_F (ElementUserDataTest, StoreIsRefusedOutsideAStepAndWhereTheElementIsNotEditable)
{
	API_Elem_Head head {};
	head.guid = wall;
	API_UserData block {};
	EXPECT_EQ (ACAPI_Element_SetUserData (&head, &block), APIERR_NEEDSUNDOSCOPE);

	// An assertion inside a helper ends just the helper, so its failure has to be passed on here.
	ASSERT_NO_FATAL_FAILURE (PutOnNewLayer ());
	const struct {
		const char*              what;
		std::function<void (bool)> refuse;
		GSErrCode                code;
	} refusals[] = {
		{ "locked element", [&] (bool on) { acstub::SetElementLocked (wall, on); }, APIERR_NOACCESSRIGHT },
		{ "locked layer", [&] (bool on) { acstub::SetLayerLocked (layer, on); }, APIERR_LAYERLOCKED },
		{ "hidden layer", [&] (bool on) { acstub::SetLayerHidden (layer, on); }, APIERR_NOACCESSRIGHT },
	};
	for (const auto& refusal : refusals) {
		refusal.refuse (true);
		EXPECT_EQ (Store (wall, "a"), refusal.code) << refusal.what;
		// Lifted again before the next case, so that each code has one cause and the final store
		// can succeed.
		refusal.refuse (false);
	}
	GSErrCode err = NoError;
	Read (wall, err);
	EXPECT_EQ (err, APIERR_NOUSERDATA) << "a refused store keeps nothing";
	EXPECT_EQ (Store (wall, "a"), NoError);
	EXPECT_EQ (Store (APIGuidFromString ("0badf00d-0000-4000-8000-0000000000d1"), "a"), APIERR_BADID);
}

}

// The stand-in's drawing order, creation order table and shown type names.
#include "ACAPI/ACAPinc.hpp"
#include "Core/ElementOrder.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DrawOrder.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

class ElementOrderTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

API_Guid AddLine (short drwIndex, double y)
{
	API_Element line = acstub::MakeElement (API_LineID);
	line.header.drwIndex = drwIndex;
	line.line.begC = { 0, y };
	line.line.endC = { 1, y };
	return acstub::AddElement (line);
}

// The whole walk with the filter, as an add-on walks it.
std::vector<API_Guid> Walk (API_ElemFilterFlags filterBits = APIFilt_None, GSErrCode* end = nullptr)
{
	std::vector<API_Guid> walked;
	API_Elem_Head header {};
	GSErrCode err = NoError;
	while ((err = ACAPI_DrawOrder_DrawOrderGetNext (filterBits, &header)) == NoError)
		walked.push_back (header.guid);
	if (end != nullptr)
		*end = err;
	return walked;
}

std::vector<API_Guid> CreationOrder (GSErrCode* end = nullptr)
{
	std::vector<API_Guid> order;
	API_Guid guid = APINULLGuid;
	API_Guid next = APINULLGuid;
	GSErrCode err = NoError;
	while ((err = ACAPI_DrawOrder_CreationOrderGetNext (&guid, &next)) == NoError)
		order.push_back (guid = next);
	if (end != nullptr)
		*end = err;
	return order;
}

}

TEST_F (ElementOrderTest, DrawnByGroupThenAsBroughtToFrontOrSentToBack)
{
	const API_Guid a = AddLine (9, 0);
	const API_Guid b = AddLine (5, 1);
	const API_Guid c = AddLine (9, 2);
	const API_Guid d = AddLine (9, 3);
	GSErrCode end = NoError;
	EXPECT_EQ (Walk (APIFilt_None, &end), (std::vector<API_Guid> { b, a, c, d }));
	EXPECT_EQ (end, APIERR_NOMORE);

	ASSERT_TRUE (acstub::BringToFront (a));
	ASSERT_TRUE (acstub::SendToBack (d));
	ASSERT_TRUE (acstub::SendToBack (c));
	EXPECT_EQ (Walk (), (std::vector<API_Guid> { c, d, b, a }));
	EXPECT_EQ (Walk (), acstub::GetDrawOrder ());

	API_Elem_Head header {};
	header.guid = a;
	ASSERT_EQ (ACAPI_Element_GetHeader (&header), NoError);
	EXPECT_EQ (header.drwIndex, 14);
	header.guid = c;
	ASSERT_EQ (ACAPI_Element_GetHeader (&header), NoError);
	EXPECT_EQ (header.drwIndex, 1);

	// Elements created later are drawn in front within their group.
	const API_Guid e = AddLine (14, 4);
	EXPECT_EQ (Walk ().back (), e);
	EXPECT_FALSE (acstub::BringToFront (APINULLGuid));
}

TEST_F (ElementOrderTest, WalkHonoursTheFilterAndTheCurrentDatabase)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_Guid line = AddLine (9, 1);
	API_Guid database;
	acstub::AddSection ("Section", "S", { 0, -1 }, { 5, -1 }, { wall }, &database);
	const std::vector<API_Guid> floorPlan = Walk ();
	ASSERT_EQ (floorPlan.size (), 3u);
	EXPECT_EQ (Walk (APIFilt_In3D), (std::vector<API_Guid> { wall }));

	API_DatabaseInfo section {};
	section.typeID = APIWind_SectionID;
	section.databaseUnId.elemSetId = database;
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&section), NoError);
	const std::vector<API_Guid> sectionWalk = Walk ();
	ASSERT_EQ (sectionWalk.size (), 1u);
	API_Element sectionElement {};
	sectionElement.header.guid = sectionWalk[0];
	ASSERT_EQ (ACAPI_Element_Get (&sectionElement), NoError);
	EXPECT_EQ (sectionElement.sectElem.parentGuid, wall);

	// A guid that the current database does not draw.
	API_Elem_Head header {};
	header.guid = line;
	EXPECT_EQ (ACAPI_DrawOrder_DrawOrderGetNext (APIFilt_None, &header), APIERR_BADID);
}

TEST_F (ElementOrderTest, AWalkNoticesChangesOnTheWay)
{
	const API_Guid a = AddLine (9, 0);
	const API_Guid b = AddLine (9, 1);
	const API_Guid c = AddLine (9, 2);
	API_Elem_Head header {};
	ASSERT_EQ (ACAPI_DrawOrder_DrawOrderGetNext (APIFilt_None, &header), NoError);
	ASSERT_EQ (header.guid, a);

	// Sent to the back while the walk stands on a: the walk goes on from a's place in the new order.
	ASSERT_TRUE (acstub::SendToBack (c));
	ASSERT_EQ (ACAPI_DrawOrder_DrawOrderGetNext (APIFilt_None, &header), NoError);
	EXPECT_EQ (header.guid, b);

	const API_Guid d = AddLine (9, 3);
	ASSERT_EQ (ACAPI_DrawOrder_DrawOrderGetNext (APIFilt_None, &header), NoError);
	EXPECT_EQ (header.guid, d);

	acstub::RemoveElement (b);
	header.guid = b;
	EXPECT_EQ (ACAPI_DrawOrder_DrawOrderGetNext (APIFilt_None, &header), APIERR_BADID);
}

TEST_F (ElementOrderTest, CreationOrderTableIsASnapshotThatMustBeDisposed)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const API_Guid line = AddLine (9, 1);
	const API_Guid column = acstub::AddColumn ({ 1, 1 }, 0.3, 0.3, 3.0);
	const API_Guid nothing = APINULLGuid;
	API_Guid next;

	EXPECT_EQ (ACAPI_DrawOrder_CreationOrderGetNext (&nothing, &next), APIERR_GENERAL);
	EXPECT_EQ (ACAPI_DrawOrder_DisposeCreationOrderTable (), APIERR_GENERAL);

	ASSERT_EQ (ACAPI_DrawOrder_InitCreationOrderTable (), NoError);
	EXPECT_TRUE (acstub::IsCreationOrderTableOpen ());
	EXPECT_EQ (ACAPI_DrawOrder_InitCreationOrderTable (), APIERR_GENERAL);
	AddLine (9, 2);
	GSErrCode end = NoError;
	EXPECT_EQ (CreationOrder (&end), (std::vector<API_Guid> { wall, line, column }));
	EXPECT_EQ (end, APIERR_NOMORE);
	const API_Guid unknown = APIGuidFromString ("0BADF00D-0000-4000-8000-000000000001");
	EXPECT_EQ (ACAPI_DrawOrder_CreationOrderGetNext (&unknown, &next), APIERR_BADID);
	EXPECT_EQ (ACAPI_DrawOrder_DisposeCreationOrderTable (), NoError);
	EXPECT_FALSE (acstub::IsCreationOrderTableOpen ());

	const API_ElemType walls (API_WallID);
	ASSERT_EQ (ACAPI_DrawOrder_InitCreationOrderTable (&walls), NoError);
	EXPECT_EQ (CreationOrder (), (std::vector<API_Guid> { wall }));

	// A project opened afresh has no open table.
	acstub::ResetProject ();
	EXPECT_FALSE (acstub::IsCreationOrderTableOpen ());
}

TEST_F (ElementOrderTest, TypeNamesAreTheShownNames)
{
	struct Case {
		API_ElemTypeID type;
		const char*    name;
	};
	const Case cases[] = {
		{ API_WallID, "Wall" }, { API_CurtainWallID, "Curtain Wall" }, { API_HatchID, "Fill" }, { API_SectElemID, "Section Element" },
		{ API_RailingToprailEndID, "Railing Toprail End" }, { API_OpeningID, "Opening" },
	};
	for (const Case& c : cases) {
		GS::UniString name;
		EXPECT_EQ (ACAPI_Element_GetElemTypeName (API_ElemType (c.type), name), NoError) << c.name;
		EXPECT_EQ (name.ToUTF8 (), c.name);
	}
	GS::UniString name;
	EXPECT_EQ (ACAPI_Element_GetElemTypeName (API_ElemType (API_ZombieElemID), name), APIERR_BADELEMENTTYPE);
	EXPECT_EQ (ACAPI_Element_GetElemTypeName (API_ElemType (static_cast<API_ElemTypeID> (73)), name), APIERR_BADELEMENTTYPE);
}

// Erasing leaves the rest in creation order, whichever elements go and however many: through the
// gaps that erasing leaves, their closing once most of the project is gone, undo and redo.
TEST_F (ElementOrderTest, ErasingKeepsTheRestInCreationOrderThroughUndoAndRedo)
{
	std::vector<API_Guid> lines;
	for (int i = 0; i < 5000; ++i)
		lines.push_back (AddLine (1, double (i)));
	const auto erase = [] (const std::vector<API_Guid>& guids) {
		GS::Array<API_Guid> list;
		for (const API_Guid& guid : guids)
			list.Push (guid);
		return ACAPI_CallUndoableCommand ("Delete", [&] { return ACAPI_Element_Delete (list); });
	};
	// The creation order as the add-on walks it: a table opened, walked and disposed of.
	const auto creationOrder = [] {
		EXPECT_EQ (ACAPI_DrawOrder_InitCreationOrderTable (), NoError);
		std::vector<API_Guid> order = CreationOrder ();
		EXPECT_EQ (ACAPI_DrawOrder_DisposeCreationOrderTable (), NoError);
		return order;
	};
	const auto without = [] (const std::vector<API_Guid>& all, const std::vector<API_Guid>& gone) {
		std::vector<API_Guid> rest;
		for (const API_Guid& guid : all)
			if (std::find (gone.begin (), gone.end (), guid) == gone.end ())
				rest.push_back (guid);
		return rest;
	};
	// The first, the last and every third between: the gaps stay open.
	std::vector<API_Guid> first { lines.front (), lines.back () };
	for (size_t i = 3; i + 1 < lines.size (); i += 3)
		first.push_back (lines[i]);
	ASSERT_EQ (erase (first), NoError);
	const std::vector<API_Guid> afterFirst = without (lines, first);
	EXPECT_EQ (acstub::GetAllElementGuids (), afterFirst);
	EXPECT_EQ (creationOrder (), afterFirst);
	// Four of five of the rest, from the back: more gaps than elements, so they are closed.
	std::vector<API_Guid> second;
	for (size_t i = afterFirst.size (); i-- > 0;)
		if (i % 5 != 2)
			second.push_back (afterFirst[i]);
	ASSERT_EQ (erase (second), NoError);
	const std::vector<API_Guid> afterSecond = without (afterFirst, second);
	ASSERT_EQ (afterSecond.size (), afterFirst.size () / 5 + (afterFirst.size () % 5 > 2 ? 1 : 0));
	EXPECT_EQ (acstub::GetAllElementGuids (), afterSecond);
	// New elements go after the rest, and a changed one is found again where it stands.
	const API_Guid added = AddLine (1, -1.0);
	std::vector<API_Guid> withAdded = afterSecond;
	withAdded.push_back (added);
	EXPECT_EQ (acstub::GetAllElementGuids (), withAdded);
	ASSERT_EQ (erase ({ afterSecond[afterSecond.size () / 2] }), NoError);
	EXPECT_EQ (acstub::GetAllElementGuids (), without (withAdded, { afterSecond[afterSecond.size () / 2] }));

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (acstub::GetAllElementGuids (), withAdded);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);	// the line added after the step was made goes with it
	EXPECT_EQ (creationOrder (), afterFirst);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (acstub::GetAllElementGuids (), withAdded);
}

// The undo history keeps copies of the order that share its chunks: what one copy changes (an
// erased entry, a new stamp, a new element, closed gaps) the others never see.
TEST_F (ElementOrderTest, CopiesOfTheOrderStayApart)
{
	using acstub::model::ElementOrder;
	const auto guidOf = [] (UInt32 i) {
		API_Guid guid {};
		guid.bytes[0] = 1;
		std::memcpy (guid.bytes.data () + 4, &i, sizeof (i));
		return guid;
	};
	const auto entriesOf = [] (const ElementOrder& order) {
		std::vector<std::pair<API_Guid, UInt64>> entries;
		order.ForEachEntry ([&] (const ElementOrder::Entry& entry) { entries.push_back ({ entry.guid, entry.stamp }); });
		return entries;
	};
	ElementOrder original;
	for (UInt32 i = 0; i < 5000; ++i)
		original.Append (guidOf (i), i, 100 + i);
	const std::vector<std::pair<API_Guid, UInt64>> was = entriesOf (original);

	ElementOrder copy = original;
	EXPECT_FALSE (copy.Erase (guidOf (7), 8)) << "found by its own creation index only";
	EXPECT_TRUE (copy.Erase (guidOf (7), 7));
	EXPECT_FALSE (copy.Erase (guidOf (7), 7));
	copy.SetStamp (guidOf (4999), 4999, 1);
	copy.Append (guidOf (6000), 6000, 2);
	EXPECT_EQ (entriesOf (original), was);
	EXPECT_EQ (original.size (), 5000u);

	std::vector<std::pair<API_Guid, UInt64>> expected = was;
	expected.erase (expected.begin () + 7);
	expected.back ().second = 1;
	expected.push_back ({ guidOf (6000), 2 });
	EXPECT_EQ (entriesOf (copy), expected);
	EXPECT_EQ (copy.Guids ().size (), copy.size ());

	// Most of the copy erased closes its gaps; the rest is still found by creation index.
	ElementOrder closing = copy;
	for (UInt32 i = 0; i < 5000; ++i)
		if (i % 10 != 0)
			closing.Erase (guidOf (i), i);
	EXPECT_LT (closing.SlotCount (), 2 * closing.size () + 66) << "gaps are closed once they outnumber the elements";
	closing.SetStamp (guidOf (4990), 4990, 3);
	EXPECT_TRUE (closing.Erase (guidOf (10), 10));
	std::vector<std::pair<API_Guid, UInt64>> rest;
	for (UInt32 i = 0; i < 5000; i += 10)
		if (i != 10)
			rest.push_back ({ guidOf (i), i == 4990 ? 3 : 100 + i });
	rest.push_back ({ guidOf (6000), 2 });
	EXPECT_EQ (entriesOf (closing), rest);
	EXPECT_EQ (entriesOf (copy), expected);
	EXPECT_EQ (entriesOf (original), was);
}

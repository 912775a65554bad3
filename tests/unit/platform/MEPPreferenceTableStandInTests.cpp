// The stand-in's MEP preference tables: kinds that open only as themselves, value tables kept
// sorted, keyed fitting rows, circular tables tied to the reference set, the editable-object
// scope, fault injection down to one row, the file and undo round trips, and the rows that go
// with the size or angle their set loses.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/MEPPreferenceTables.hpp"
#include "ACAPI/MEPRouting.hpp"
#include "ACAPI/MEPDefaults.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/MEP.hpp"
#include "StandIn/MEPPreferences.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

namespace {

using namespace ACAPI::MEP;
using acstub::model::GuidText;
using acstub::model::TheSession;
using F = PreferenceRowField;
using Keys = std::vector<std::vector<double>>;

UniqueID Id (const API_Guid& guid)
{
	return UniqueID (guid, ACAPI_GetToken ());
}

// Three ventilation tables share one reference set and one angle set. The fixtures further down
// derive from this one and add to the same project, so a change to these rows or sets shifts
// positions and counts that many tests expect.
class MEPPreferenceTableStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		// The flag tells whether a size is defined. 200 is in the set but not defined, so a row
		// may name it and still count as invalid.
		acstub::SetMEPReferenceSet (Domain::Ventilation, "Duct Sizes", { { 100, true }, { 160, true }, { 200, false } });
		acstub::SetMEPAngleSet (Domain::Ventilation, "Duct Angles", { { 45.0, true }, { 90.0, true } });
		circular = acstub::AddMEPPreferenceTable (Domain::Ventilation, "Round Duct", { { 100, 0.1 }, { 160, 0.16 }, { 200, 0.2 } });
		rectangular = acstub::AddMEPPreferenceTableOfKind ({ PreferenceTableKind::DuctRectangularSegment, "Rect",
			{ { { { F::Value, 0.1 } }, "a" }, { { { F::Value, 0.2 } }, "b" }, { { { F::Value, 0.3 } }, "c" } } });
		// Size 160 is passed in before 100, so that reading 100 from row 0 later proves that the
		// table sorted its rows.
		elbows = acstub::AddMEPPreferenceTableOfKind ({ PreferenceTableKind::DuctElbow, "Elbows",
			{ { { { F::ReferenceId, 160 }, { F::Angle, 90.0 }, { F::Diameter, 0.16 }, { F::Radius, 0.2 } }, "" },
			  { { { F::ReferenceId, 100 }, { F::Angle, 90.0 }, { F::Diameter, 0.1 }, { F::Radius, 0.15 } }, "" } } });
	}
	void TearDown () override
	{
		EXPECT_EQ (acstub::model::CheckDomains (TheSession ().project), std::vector<std::string> {});
		acstub::ResetStandIn ();
	}

	template <typename Modifier, typename Target, typename Change>
	ACAPI::Result<void> Modify (const Target& target, Change&& change)
	{
		// The caller spells out the modifier type because some targets, such as the containers,
		// are changed through the modifier of a base class. Each call is one undoable step; its
		// result tells about the step, while refusals of single setters have to be read inside the
		// lambda.
		return ACAPI::ExecuteUndoableScope<Modifier> (change, target, target, "Change");
	}

	API_Guid circular;
	API_Guid rectangular;
	API_Guid elbows;
};

TEST_F (MEPPreferenceTableStandInTest, TheDuctSegmentContainerListsBothShapesAndEachOpensOnlyAsItsKind)
{
	const DuctSegmentPreferenceTableContainer container = DuctSegmentPreferenceTableContainer::Get (ACAPI_GetToken ()).Unwrap ();
	const std::vector<UniqueID> ids = container.GetPreferenceTables ();
	// Both duct segment kinds share one container, so an id from it does not tell the kind.
	// Opening it as the wrong kind gives an error.
	ASSERT_EQ (ids, (std::vector<UniqueID> { Id (circular), Id (rectangular) }));
	EXPECT_TRUE (DuctCircularSegmentPreferenceTable::Get (ids[0]).IsOk ());
	EXPECT_TRUE (DuctRectangularSegmentPreferenceTable::Get (ids[0]).IsErr ());
	EXPECT_TRUE (DuctCircularSegmentPreferenceTable::Get (ids[1]).IsErr ());
	EXPECT_TRUE (PipeSegmentPreferenceTable::Get (ids[0]).IsErr ());
	EXPECT_EQ (DuctElbowPreferenceTableContainer::Get (ACAPI_GetToken ()).Unwrap ().GetPreferenceTables (), std::vector<UniqueID> { Id (elbows) });
	EXPECT_TRUE (PipeSegmentPreferenceTableContainer::Get (ACAPI_GetToken ()).Unwrap ().GetPreferenceTables ().empty ());
	EXPECT_TRUE (DuctSegmentPreferenceTableContainer::Get (API_Token {}).IsErr ());
}

TEST_F (MEPPreferenceTableStandInTest, ValueRowsStaySortedAndTheSettersAnswerWhereTheRowWent)
{
	const DuctRectangularSegmentPreferenceTable table = DuctRectangularSegmentPreferenceTable::Get (Id (rectangular)).Unwrap ();
	std::vector<UInt32> positions;
	// A position answered by a setter holds only until the next change. The moved row "a" is
	// answered as 1, behind 0.2 and ahead of 0.3; once Delete (0) takes 0.2 away it stands at 0,
	// where the checks below find it.
	ASSERT_TRUE (Modify<DuctRectangularSegmentPreferenceTable::Modifier> (table, [&] (DuctRectangularSegmentPreferenceTable::Modifier& m) {
		positions.push_back (m.SetValue (0, 0.25).Unwrap ());	// 0.1 moves between 0.2 and 0.3
		positions.push_back (m.AddNewPreference ().Unwrap ());	// 0.4, at the end
		EXPECT_TRUE (m.Delete (0).IsOk ());					// 0.2 goes, the rest move up
		EXPECT_TRUE (m.Delete (9).IsErr ());
	}).IsOk ());
	EXPECT_EQ (positions, (std::vector<UInt32> { 1, 3 }));
	ASSERT_EQ (table.GetSize (), 3u);
	EXPECT_DOUBLE_EQ (table.GetValue (0).Unwrap (), 0.25);
	// The description has moved with its value, so the whole row was moved and not just the
	// number.
	EXPECT_EQ (table.GetDescription (0).Unwrap (), "a");
	EXPECT_DOUBLE_EQ (table.GetValue (1).Unwrap (), 0.3);
	EXPECT_NEAR (table.GetValue (2).Unwrap (), 0.4, 1e-12);
}

TEST_F (MEPPreferenceTableStandInTest, FittingRowsAreKeyedAndPlacedInKeyOrder)
{
	const DuctElbowPreferenceTable table = DuctElbowPreferenceTable::Get (Id (elbows)).Unwrap ();
	EXPECT_EQ (table.GetReferenceId (0).Unwrap (), 100u);	// sorted on the way in
	// This angle is near enough to the set's 45 for a row to be added, but as a key it is a number
	// of its own, so looking up exactly 45.0 misses the row.
	const double angle = 45.0 + 4e-10;
	std::optional<UInt32> added;
	ASSERT_TRUE (Modify<DuctElbowPreferenceTable::Modifier> (table, [&] (DuctElbowPreferenceTable::Modifier& m) {
		added = m.AddNewRow ({ 160, angle }).Unwrap ();
		EXPECT_EQ (m.AddNewRow ({ 160, angle }).UnwrapErr ().code, APIERR_NAMEALREADYUSED);
		EXPECT_TRUE (m.SetRadiusByKey ({ 160, angle }, 0.3).IsOk ());
		EXPECT_TRUE (m.SetRadiusByKey ({ 160, 45.0 }, 0.3).IsErr ());	// the key is exact
		EXPECT_TRUE (m.DeleteRowByKey ({ 100, 90.0 }).IsOk ());
	}).IsOk ());
	// Index 1 was right when the row went in between (100, 90) and (160, 90). Deleting the 100 row
	// afterwards moves it to 0, which is why the checks below read row 0.
	EXPECT_EQ (added, 1u);
	ASSERT_EQ (table.GetSize (), 2u);
	EXPECT_EQ (table.GetAngle (0).Unwrap (), angle);	// stored as given
	EXPECT_DOUBLE_EQ (table.GetRadiusByKey ({ 160, angle }).Unwrap (), 0.3);
	EXPECT_DOUBLE_EQ (table.GetDiameter (0).Unwrap (), 0.0);
	// Its reference id is defined in the set: the row is valid.
	EXPECT_TRUE (table.IsRowValid (0).Unwrap ());
}

TEST_F (MEPPreferenceTableStandInTest, CircularTablesFollowTheReferenceSetAndEmptiedRowsStay)
{
	const DuctReferenceSet set = DuctReferenceSet::Get (ACAPI_GetToken ()).Unwrap ();
	const DuctCircularSegmentPreferenceTable table = DuctCircularSegmentPreferenceTable::Get (Id (circular)).Unwrap ();
	EXPECT_FALSE (table.IsRowValidByKey (200).Unwrap ());	// 200 is not defined in the set
	std::optional<UniqueID> added;
	const DuctSegmentPreferenceTableContainer container = DuctSegmentPreferenceTableContainer::Get (ACAPI_GetToken ()).Unwrap ();
	ASSERT_TRUE (Modify<PreferenceTableContainerBase::Modifier> (container, [&] (PreferenceTableContainerBase::Modifier& m) {
		added = m.AddNewTable ("New", {}).Unwrap ();
	}).IsOk ());
	const DuctCircularSegmentPreferenceTable fresh = DuctCircularSegmentPreferenceTable::Get (*added).Unwrap ();
	// A new circular table gets a row for each size of the reference set, the undefined 200
	// included. The row of 200 has no size yet, so asking for its diameter is an error and not a
	// zero.
	ASSERT_EQ (fresh.GetSize (), 3u);
	EXPECT_EQ (fresh.GetReferenceId (2).Unwrap (), 200u);
	EXPECT_TRUE (fresh.GetDiameter (2).IsErr ());

	ASSERT_TRUE (Modify<DuctCircularSegmentPreferenceTable::Modifier> (table, [&] (DuctCircularSegmentPreferenceTable::Modifier& m) {
		// Emptying takes the size out of the row and keeps the row itself: the count stays 3,
		// while reading the diameter by its key fails.
		EXPECT_TRUE (m.EmptyRowByKey (160).IsOk ());
		EXPECT_TRUE (m.SetWallThicknessByKey (160, 0.001).IsErr ());	// an empty row has no size
	}).IsOk ());
	EXPECT_EQ (table.GetSize (), 3u);
	EXPECT_TRUE (table.GetDiameterByKey (160).IsErr ());

	// Deleting a size from the set also takes its row out of both circular tables: row 0 of the
	// older one is now 160, and the new one drops from 3 rows to 2. The table objects opened
	// earlier show this without being opened again, and one undo brings back the set and the rows
	// together.
	ASSERT_TRUE (Modify<ReferenceSetBase::Modifier> (set, [&] (ReferenceSetBase::Modifier& m) { EXPECT_TRUE (m.Delete (100).IsOk ()); }).IsOk ());
	EXPECT_EQ (set.GetSize (), 2u);
	EXPECT_EQ (table.GetReferenceId (0).Unwrap (), 160u);
	EXPECT_EQ (fresh.GetSize (), 2u);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (table.GetReferenceId (0).Unwrap (), 100u);
	EXPECT_EQ (set.GetReferenceId (0).Unwrap (), 100u);
}

TEST_F (MEPPreferenceTableStandInTest, AnUneditableTableOpensNoStepAndSettersNeedAScope)
{
	const DuctCircularSegmentPreferenceTable table = DuctCircularSegmentPreferenceTable::Get (Id (circular)).Unwrap ();
	// A modifier can be built outside a scope, but this setter then fails with an error of its
	// own. That is stricter than the routing segment's modifier, whose size setter answers Ok
	// there.
	DuctCircularSegmentPreferenceTable::Modifier outside (table);
	EXPECT_EQ (outside.SetDiameter (0, 0.12).UnwrapErr ().code, APIERR_NEEDSUNDOSCOPE);

	acstub::SetMEPPreferenceTableEditable (circular, false);
	// The log is cleared so that only the attempt below is counted. An uneditable table is turned
	// away before the lambda runs and before an undoable call is logged.
	acstub::ClearCallLog ();
	bool ran = false;
	const ACAPI::Result<void> result = Modify<DuctCircularSegmentPreferenceTable::Modifier> (table, [&] (auto&) { ran = true; });
	EXPECT_EQ (result.UnwrapErr ().code, APIERR_NOTEDITABLE);
	EXPECT_FALSE (ran);
	EXPECT_TRUE (acstub::GetCalls ("ACAPI::CallUndoableModifier").empty ());
}

TEST_F (MEPPreferenceTableStandInTest, FaultsReachOneFieldOfOneRowAndCallsAreLoggedByKind)
{
	const DuctCircularSegmentPreferenceTable table = DuctCircularSegmentPreferenceTable::Get (Id (circular)).Unwrap ();
	const std::string guid = GuidText (circular);
	// The key is the table's GUID and a row number, so the fault hits row 1 alone while row 0
	// still answers.
	acstub::InjectFault ("ACAPI::MEP::DuctCircularSegmentPreferenceTable::GetDiameter", APIERR_GENERAL, acstub::FaultMode::Always, 1, guid + " 1");
	EXPECT_TRUE (table.GetDiameter (0).IsOk ());
	EXPECT_EQ (table.GetDiameter (1).UnwrapErr ().code, APIERR_GENERAL);
	EXPECT_TRUE (table.GetWallThickness (1).IsErr ());	// the sample rows carry no wall thickness
	acstub::ClearFaults ();

	acstub::ClearCallLog ();
	ASSERT_TRUE (Modify<DuctCircularSegmentPreferenceTable::Modifier> (table, [&] (DuctCircularSegmentPreferenceTable::Modifier& m) {
		m.SetName ("Renamed");
		// This call is refused and still has to appear in the list below, because the log records
		// calls and not successes.
		EXPECT_TRUE (m.SetSegmentationLengths (2.0, 1.0).IsErr ());
		EXPECT_TRUE (m.SetDiameter (0, 0.11).IsOk ());
	}).IsOk ());
	std::vector<std::string> setters;
	// The log can hold other calls too, so only names with a modifier in them are kept. The key is
	// the GUID for calls on the whole table, and the GUID with the row number for calls on one
	// row.
	for (const acstub::CallRecord& call : acstub::GetCallLog ())
		if (call.function.find ("::Modifier::") != std::string::npos)
			setters.push_back (call.function + " " + call.key);
	EXPECT_EQ (setters, (std::vector<std::string> {
		"ACAPI::MEP::DuctCircularSegmentPreferenceTable::Modifier::SetName " + guid,
		"ACAPI::MEP::DuctCircularSegmentPreferenceTable::Modifier::SetSegmentationLengths " + guid,
		"ACAPI::MEP::DuctCircularSegmentPreferenceTable::Modifier::SetDiameter " + guid + " 0" }));
	EXPECT_EQ (table.GetName (), "Renamed");
}

TEST_F (MEPPreferenceTableStandInTest, TheProjectFileKeepsTablesAndSets)
{
	acstub::AddMEPPreferenceTableOfKind ({ PreferenceTableKind::PipeTransition, "Reducers",
		{ { { { F::BeginReferenceId, 25 }, { F::EndReferenceId, 20 }, { F::BeginDiameter, 0.025 }, { F::EndDiameter, 0.02 }, { F::Length, 0.04 } }, "r" } },
		false, true, 0.5, 3.0 });
	const std::string saved = acstub::SaveProjectText ();
	const std::string state = acstub::ProjectStateText ();
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (acstub::ProjectStateText (), state);
	// Saving again must give the same text to the letter, so neither a field nor the order of the
	// rows may get lost on the way.
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	const std::vector<UniqueID> ids = PipeTransitionPreferenceTableContainer::Get (ACAPI_GetToken ()).Unwrap ().GetPreferenceTables ();
	ASSERT_EQ (ids.size (), 1u);
	const PipeTransitionPreferenceTable reducers = PipeTransitionPreferenceTable::Get (ids[0]).Unwrap ();
	EXPECT_TRUE (reducers.IsEditable ().IsErr ());
	EXPECT_DOUBLE_EQ (reducers.GetLengthByKey ({ 25, 20 }).Unwrap (), 0.04);
	EXPECT_EQ (reducers.GetDescription (0).Unwrap (), "r");
	EXPECT_DOUBLE_EQ (DuctAngleSet::Get (ACAPI_GetToken ()).Unwrap ().GetAngle (1).Unwrap (), 90.0);
	EXPECT_FALSE (DuctReferenceSet::Get (ACAPI_GetToken ()).Unwrap ().IsReferenceIdDefined (2).Unwrap ());
	EXPECT_FALSE (PipeReferenceSet::Get (ACAPI_GetToken ()).Unwrap ().Exists ());
}

// The keys of a table's rows, in row order, read through its own kind's getters.
Keys ElbowKeys (const API_Guid& guid)
{
	const DuctElbowPreferenceTable table = DuctElbowPreferenceTable::Get (Id (guid)).Unwrap ();
	Keys keys;
	for (UInt32 i = 0; i < table.GetSize (); ++i)
		keys.push_back ({ double (table.GetReferenceId (i).Unwrap ()), table.GetAngle (i).Unwrap () });
	return keys;
}

// Order within a key: main axis size, angle, branch axis size. { 200, 45, 100 } is a branch of
// size 100 at 45 on a main axis of size 200.
Keys BranchKeys (const API_Guid& guid)
{
	const DuctBranchPreferenceTable table = DuctBranchPreferenceTable::Get (Id (guid)).Unwrap ();
	Keys keys;
	for (UInt32 i = 0; i < table.GetSize (); ++i)
		keys.push_back ({ double (table.GetMainAxisReferenceId (i).Unwrap ()), table.GetBranchAxisAngle (i).Unwrap (),
						  double (table.GetBranchAxisReferenceId (i).Unwrap ()) });
	return keys;
}

Keys TransitionKeys (const API_Guid& guid)
{
	const DuctTransitionPreferenceTable table = DuctTransitionPreferenceTable::Get (Id (guid)).Unwrap ();
	Keys keys;
	for (UInt32 i = 0; i < table.GetSize (); ++i)
		keys.push_back ({ double (table.GetBeginReferenceId (i).Unwrap ()), double (table.GetEndReferenceId (i).Unwrap ()) });
	return keys;
}

// Ventilation fittings over the sizes 100, 160, 200 and the angles 30 (elbows only), 45 (tees
// only), 60 (no row) and 90 (both).
class MEPPreferenceSetRowsTest : public MEPPreferenceTableStandInTest {
protected:
	void SetUp () override
	{
		// The base comes first: it resets the project and creates the sizes. The angle set is then
		// replaced before the tables are added, because the builder throws on a row whose angle
		// the set lacks, and the base's set has no 30.
		MEPPreferenceTableStandInTest::SetUp ();
		acstub::SetMEPAngleSet (Domain::Ventilation, "Duct Angles", { { 30.0, true }, { 45.0, true }, { 60.0, true }, { 90.0, true } });
		bends = acstub::AddMEPPreferenceTableOfKind ({ PreferenceTableKind::DuctElbow, "Bends",
			{ { { { F::ReferenceId, 100 }, { F::Angle, 30.0 }, { F::Diameter, 0.1 }, { F::Radius, 0.1 } }, "" },
			  { { { F::ReferenceId, 100 }, { F::Angle, 90.0 }, { F::Diameter, 0.1 }, { F::Radius, 0.15 } }, "" },
			  { { { F::ReferenceId, 160 }, { F::Angle, 90.0 }, { F::Diameter, 0.16 }, { F::Radius, 0.24 } }, "" } } });
		tees = acstub::AddMEPPreferenceTableOfKind ({ PreferenceTableKind::DuctBranch, "Tees",
			{ { { { F::MainAxisReferenceId, 200 }, { F::BranchAxisAngle, 45.0 }, { F::BranchAxisReferenceId, 100 } }, "" },
			  { { { F::MainAxisReferenceId, 200 }, { F::BranchAxisAngle, 90.0 }, { F::BranchAxisReferenceId, 160 } }, "" } } });
		reducers = acstub::AddMEPPreferenceTableOfKind ({ PreferenceTableKind::DuctTransition, "Reducers",
			{ { { { F::BeginReferenceId, 160 }, { F::EndReferenceId, 100 } }, "" }, { { { F::BeginReferenceId, 200 }, { F::EndReferenceId, 160 } }, "" } } });
	}

	// The saved project but its stamp, which every step, undo and redo moves on.
	static nlohmann::json Saved ()
	{
		nlohmann::json saved = nlohmann::json::parse (acstub::SaveProjectText ());
		saved.erase ("stamp");
		return saved;
	}

	// Runs the set change as its own step and checks that undo and redo give back the project
	// files before and after it exactly.
	template <typename Set, typename Change>
	void ChangeSetAndUndo (const Set& set, Change&& change, const std::function<void ()>& checkAfter)
	{
		const nlohmann::json before = Saved ();
		ASSERT_TRUE (Modify<typename Set::Modifier> (set, change).IsOk ());
		const nlohmann::json after = Saved ();
		checkAfter ();
		// Checked here as well as in the teardown, because the teardown sees the project only
		// after the final undo.
		EXPECT_EQ (acstub::model::CheckDomains (TheSession ().project), std::vector<std::string> {});
		std::string title;
		ASSERT_EQ (acstub::UndoLastStep (title), NoError);
		EXPECT_EQ (title, "Change");
		EXPECT_EQ (nlohmann::json::diff (Saved (), before), nlohmann::json::array ());
		ASSERT_EQ (acstub::RedoLastStep (title), NoError);
		EXPECT_EQ (nlohmann::json::diff (Saved (), after), nlohmann::json::array ());
		checkAfter ();
		// Undone once more, so that the caller's next change starts from the full tables. A fatal
		// failure further up leaves this method early and skips it.
		ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	}

	API_Guid bends;
	API_Guid tees;
	API_Guid reducers;
};

TEST_F (MEPPreferenceSetRowsTest, TheElbowAndBranchRowsOfADeletedAngleGoWithItInTheSameStep)
{
	struct Case {
		double angle;
		Keys   bends;
		Keys   tees;
	};
	const Keys allBends { { 100, 30 }, { 100, 90 }, { 160, 90 } };
	const Keys allTees { { 200, 45, 100 }, { 200, 90, 160 } };
	const std::vector<Case> cases {
		{ 30.0, { { 100, 90 }, { 160, 90 } }, allTees },	// elbow rows only
		{ 45.0, allBends, { { 200, 90, 160 } } },			// branch rows only
		{ 60.0, allBends, allTees },						// no row
		{ 90.0, { { 100, 30 } }, { { 200, 45, 100 } } },	// both, and the fixture's elbows
	};
	const DuctAngleSet set = DuctAngleSet::Get (ACAPI_GetToken ()).Unwrap ();
	for (const Case& c : cases) {
		SCOPED_TRACE (c.angle);
		// The deletion is by angle value, not by row number. The check runs after the change and
		// once more after the redo, so it must not change anything itself. Transitions have no
		// angle and keep both rows in each case.
		ChangeSetAndUndo (set, [&] (AngleSetBase::Modifier& m) { EXPECT_TRUE (m.Delete (c.angle).IsOk ()); }, [&] {
			EXPECT_EQ (set.GetSize (), 3u);
			EXPECT_EQ (ElbowKeys (bends), c.bends);
			EXPECT_EQ (BranchKeys (tees), c.tees);
			EXPECT_EQ (TransitionKeys (reducers), (Keys { { 160, 100 }, { 200, 160 } }));
			// Both rows of the fixture's elbow table are at 90, so that case empties the table;
			// the other angles leave its two rows.
			EXPECT_EQ (ElbowKeys (elbows).size (), c.angle == 90.0 ? 0u : 2u);
		});
		EXPECT_EQ (ElbowKeys (bends), allBends);
		EXPECT_EQ (BranchKeys (tees), allTees);
	}
}

TEST_F (MEPPreferenceSetRowsTest, EveryRowKeyedByADeletedSizeGoesWithIt)
{
	const DuctReferenceSet set = DuctReferenceSet::Get (ACAPI_GetToken ()).Unwrap ();
	// Both elbows of size 100, at 30 and at 90, go in one deletion, which leaves (160, 90). The
	// circular table, tied to the set, falls from 3 rows to 2.
	ChangeSetAndUndo (set, [&] (ReferenceSetBase::Modifier& m) { EXPECT_TRUE (m.Delete (100).IsOk ()); }, [&] {
		EXPECT_EQ (ElbowKeys (bends), (Keys { { 160, 90 } }));
		EXPECT_EQ (BranchKeys (tees), (Keys { { 200, 90, 160 } }));	// 100 as the branch axis
		EXPECT_EQ (TransitionKeys (reducers), (Keys { { 200, 160 } }));	// 100 as the end
		EXPECT_EQ (DuctCircularSegmentPreferenceTable::Get (Id (circular)).Unwrap ().GetSize (), 2u);
	});
	// The first change was undone, so this one starts from the full tables again. No elbow is of
	// size 200 and all three stay, while both tees have it as their main axis and their table ends
	// up empty.
	ChangeSetAndUndo (set, [&] (ReferenceSetBase::Modifier& m) { EXPECT_TRUE (m.Delete (200).IsOk ()); }, [&] {
		EXPECT_EQ (ElbowKeys (bends).size (), 3u);
		EXPECT_EQ (BranchKeys (tees), Keys {});	// 200 as the main axis
		EXPECT_EQ (TransitionKeys (reducers), (Keys { { 160, 100 } }));	// 200 as the begin
	});
}

TEST_F (MEPPreferenceSetRowsTest, ANewRowNeedsADefinedAngleAndAnUndefinedAngleMakesARowInvalid)
{
	// 60 stays in the set with its flag off, so the test covers an angle that is missing, 75, and
	// one that is present but not defined. The two are refused with the same message.
	acstub::SetMEPAngleSet (Domain::Ventilation, "Duct Angles", { { 30.0, true }, { 45.0, true }, { 60.0, false }, { 90.0, true } });
	const DuctElbowPreferenceTable table = DuctElbowPreferenceTable::Get (Id (bends)).Unwrap ();
	ASSERT_TRUE (Modify<DuctElbowPreferenceTable::Modifier> (table, [&] (DuctElbowPreferenceTable::Modifier& m) {
		const ACAPI::Error lacking = m.AddNewRow ({ 100, 75.0 }).UnwrapErr ();
		EXPECT_EQ (lacking.code, APIERR_BADPARS);
		EXPECT_EQ (lacking.text, "The angle 75 is not defined.");
		EXPECT_EQ (m.AddNewRow ({ 100, 60.0 }).UnwrapErr ().text, "The angle 60 is not defined.");
		// This angle is 1e-9 off 90 and refused, whereas 5e-10 off 45 is accepted next. The
		// message has to show all the digits, or it would seem to deny the defined 90.
		EXPECT_EQ (m.AddNewRow ({ 100, 90.000000001 }).UnwrapErr ().text, "The angle 90.000000001 is not defined.");
		EXPECT_TRUE (m.AddNewRow ({ 160, 45.0 + 5e-10 }).IsOk ());	// names 45
	}).IsOk ());
	EXPECT_EQ (ElbowKeys (bends).size (), 4u);
	EXPECT_TRUE (table.IsRowValidByKey ({ 160, 45.0 + 5e-10 }).Unwrap ());

	// A row of an angle the set keeps but no longer defines stays, and is invalid.
	acstub::SetMEPAngleSet (Domain::Ventilation, "Duct Angles", { { 30.0, false }, { 45.0, true }, { 60.0, true }, { 90.0, true } });
	EXPECT_FALSE (table.IsRowValidByKey ({ 100, 30.0 }).Unwrap ());
	EXPECT_TRUE (table.IsRowValidByKey ({ 100, 90.0 }).Unwrap ());
}

TEST_F (MEPPreferenceSetRowsTest, TheModelCheckNamesARowOfASizeOrAnAngleItsSetLacks)
{
	const nlohmann::json sound = nlohmann::json::parse (acstub::SaveProjectText ());
	// Gives back a reference into the project passed in, so that assigning through it edits that
	// very copy. A missing table throws, which keeps a case from going on with nothing broken.
	const auto rowsOf = [] (nlohmann::json& project, const API_Guid& table) -> nlohmann::json& {
		for (nlohmann::json& stored : project["mep"]["preferenceTables"])
			if (stored["guid"] == GuidText (table))
				return stored["rows"];
		throw std::runtime_error ("no such table in the file");
	};
	struct Case {
		const char* what;
		std::function<void (nlohmann::json&)> breakIt;
		std::string message;
	};
	const std::vector<Case> cases {
		{ "an angle the set lacks", [&] (nlohmann::json& p) { rowsOf (p, bends)[0]["angle"] = 75.0; },
		  "MEP preference table " + GuidText (bends) + ": row 0 names the angle 75 that its domain's set lacks" },
		{ "a branch axis size the set lacks", [&] (nlohmann::json& p) { rowsOf (p, tees)[1]["branchAxisReferenceId"] = 125; },
		  "MEP preference table " + GuidText (tees) + ": row 1 names the reference id 125 that its domain's set lacks" },
		{ "a transition size the set lacks", [&] (nlohmann::json& p) { rowsOf (p, reducers)[0]["endReferenceId"] = 125; },
		  "MEP preference table " + GuidText (reducers) + ": row 0 names the reference id 125 that its domain's set lacks" },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		nlohmann::json broken = sound;
		c.breakIt (broken);
		// The broken file opens without an error; it is the model check that names the row.
		ASSERT_EQ (acstub::OpenProjectText (broken.dump ()), "");
		EXPECT_EQ (acstub::model::CheckDomains (TheSession ().project), std::vector<std::string> { c.message });
	}
	ASSERT_EQ (acstub::OpenProjectText (sound.dump ()), "");
	EXPECT_EQ (acstub::model::CheckDomains (TheSession ().project), std::vector<std::string> {});

	// A table found sound is looked at again once the angle set changes under it.
	acstub::SetMEPAngleSet (Domain::Ventilation, "Duct Angles", { { 45.0, true }, { 60.0, true }, { 90.0, true } });
	EXPECT_EQ (acstub::model::CheckDomains (TheSession ().project),
			   std::vector<std::string> { "MEP preference table " + GuidText (bends) + ": row 0 names the angle 30 that its domain's set lacks" });
	ASSERT_EQ (acstub::OpenProjectText (sound.dump ()), "");
}

TEST_F (MEPPreferenceSetRowsTest, TheBuildersRefuseAFittingRowOfASizeOrAnAngleTheSetLacks)
{
	// Size 100 is in the set in both calls, so the angle 75 and the size 125 are the causes. The
	// builders throw where the modifiers answer with an error.
	EXPECT_THROW (acstub::AddMEPPreferenceTableOfKind ({ PreferenceTableKind::DuctElbow, "Odd", { { { { F::ReferenceId, 100 }, { F::Angle, 75.0 } }, "" } } }),
				  std::invalid_argument);
	EXPECT_THROW (acstub::AddMEPPreferenceTableOfKind ({ PreferenceTableKind::DuctTransition, "Odd", { { { { F::BeginReferenceId, 125 }, { F::EndReferenceId, 100 } }, "" } } }),
				  std::invalid_argument);
}

}

namespace {

// A duct route drawn in Round Duct's size 160, beside the fixture's tables.
class MEPPreferenceUseTest : public MEPPreferenceTableStandInTest {
protected:
	void SetUp () override
	{
		// The base creates the table that the route is drawn with, so it has to run before the
		// spec reads circular.
		MEPPreferenceTableStandInTest::SetUp ();
		acstub::MEPRouteSpec spec;
		spec.points = { { 0.0, 0.0, 3.0 }, { 2.0, 0.0, 3.0 }, { 2.0, 2.0, 3.0 } };
		spec.preferenceTable = circular;
		spec.referenceId = 160;
		route = acstub::AddMEPRoute (spec);
	}

	API_Guid route;
};

TEST_F (MEPPreferenceUseTest, ASizeThatARouteIsDrawnInStaysInItsSet)
{
	const DuctReferenceSet set = DuctReferenceSet::Get (ACAPI_GetToken ()).Unwrap ();
	// Both deletions run in one step: 160 is refused because the route uses it, and 100 still
	// goes. 160 moves up to row 0, and the elbow row of size 100 disappears with its size.
	ASSERT_TRUE (Modify<ReferenceSetBase::Modifier> (set, [&] (ReferenceSetBase::Modifier& m) {
		const ACAPI::Error used = m.Delete (160).UnwrapErr ();
		EXPECT_EQ (used.code, APIERR_BADPARS);
		EXPECT_EQ (used.text, "MEP elements of the project use the reference id.");
		EXPECT_TRUE (m.Delete (100).IsOk ());
	}).IsOk ());
	EXPECT_EQ (set.GetSize (), 2u);
	EXPECT_EQ (set.GetReferenceId (0).Unwrap (), 160u);
	EXPECT_EQ (ElbowKeys (elbows), (Keys { { 160, 90 } }));
}

TEST_F (MEPPreferenceUseTest, ATableThatStoredRoutingParametersNameStays)
{
	// The table's id sits three levels deep: route, node defaults, elbow defaults. They are
	// changed from the inside out, each finalized before it is handed to the next level, and the
	// scope below then stores the node defaults in the route.
	const RoutingElement routing = RoutingElement::Get (Id (route)).Unwrap ();
	RoutingNodeDefault node = routing.GetRoutingNodeDefaultParameters ();
	ElbowDefault elbow = node.GetElbowDefault ();
	{
		ElbowDefault::Modifier elbowModifier (elbow);
		ASSERT_TRUE (elbowModifier.SetPreferenceTable (Id (elbows)).IsOk ());
		elbowModifier.FinalizeModification ();
		RoutingNodeDefault::Modifier nodeModifier (node);
		ASSERT_TRUE (nodeModifier.SetElbowDefault (elbow).IsOk ());
		nodeModifier.FinalizeModification ();
	}
	RoutingElement::Modifier routeModifier (routing);
	ASSERT_TRUE (ACAPI::ExecuteUndoableScope ([&] (RoutingElement::Modifier& m) { EXPECT_TRUE (m.SetRoutingNodeDefaultParameters (node).IsOk ()); },
											  routeModifier, routing, "Change").IsOk ());
	// Confirms that the route really names the table, or the refusal below would have no ground to
	// stand on.
	ASSERT_EQ (routing.GetRoutingNodeDefaultParameters ().GetElbowDefault ().GetPreferenceTable ().Unwrap (), Id (elbows));

	const DuctElbowPreferenceTableContainer container = DuctElbowPreferenceTableContainer::Get (ACAPI_GetToken ()).Unwrap ();
	ASSERT_TRUE (Modify<PreferenceTableContainerBase::Modifier> (container, [&] (PreferenceTableContainerBase::Modifier& m) {
		EXPECT_EQ (m.Delete (Id (elbows)).UnwrapErr ().text, "MEP elements of the project use the preference table.");
	}).IsOk ());
	EXPECT_TRUE (DuctElbowPreferenceTable::Get (Id (elbows)).IsOk ());
}

TEST_F (MEPPreferenceUseTest, TheModelCheckNamesARouteOfATableOrASizeTheProjectLacks)
{
	const nlohmann::json sound = nlohmann::json::parse (acstub::SaveProjectText ());
	// Has the form of a GUID but names no table of the project, so the file can be read and only
	// the reference leads nowhere.
	const std::string gone = "0B0B0B0B-0B0B-4B0B-8B0B-0B0B0B0B0B0B";
	struct Case {
		const char* field;
		nlohmann::json value;
		std::string lacking;
	};
	const std::vector<Case> cases {
		{ "preferenceTable", gone, "names the preference table " + gone + " that the project lacks" },
		{ "referenceId", 125, "names the reference id 125 that its domain's set lacks" },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.field);
		nlohmann::json broken = sound;
		std::string segment;
		// Only the first routing segment is changed, and its GUID is kept to build the expected
		// message. The assertion after the loop makes sure that there was one.
		for (nlohmann::json& object : broken["mep"]["objects"])
			if (object["kind"] == "RoutingSegment" && segment.empty ()) {
				object[c.field] = c.value;
				segment = object["guid"];
			}
		ASSERT_FALSE (segment.empty ());
		ASSERT_EQ (acstub::OpenProjectText (broken.dump ()), "");
		const std::vector<std::string> found = acstub::model::CheckDomains (TheSession ().project);
		// The message is searched for and not compared with the whole list, so further messages
		// about the same broken segment do no harm; the list is printed on failure.
		EXPECT_NE (std::find (found.begin (), found.end (), "MEP " + segment + ": " + c.lacking), found.end ()) << testing::PrintToString (found);
	}
	ASSERT_EQ (acstub::OpenProjectText (sound.dump ()), "");
}

}

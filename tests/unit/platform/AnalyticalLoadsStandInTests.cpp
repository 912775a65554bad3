// Analytical loads of the stand-in: made through the element calls from the tool's defaults, an
// edge load with its curve in the memo; a load needs a load case and a member part of its form;
// loads live in the project file, go with a deletion (their own, their member's, their load case's)
// and come back with its undo.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIAnalytical.hpp"
#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIUndo.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test gets a beam and a load group with one case, since an edge load cannot be made without
// a case and a member. CreateEdgeLoad makes a load as an add-on does, ExpectTheEdgeLoad checks the
// whole of it, and the tests call that check again after a save, a deletion or an undo.
class AnalyticalLoadsStandInTest : public ::testing::Test {
protected:
	AnalyticalLoadsStandInTest ()
	{
		acstub::ResetStandIn ();
		acstub::SetModelChecks (true);
		EXPECT_EQ (ACAPI_Analytical_GetCurrentAnalyticalModel (token, model), NoError);
		beam = acstub::AddBeam ({ 0.0, 0.0 }, { 4.0, 0.0 }, 0.3, 0.5, 3.0);
		API_AnalyticalLoadGroup group;
		group.name = "Dead";
		EXPECT_EQ (InStep ([&] { return ACAPI_Analytical_CreateAnalyticalLoadGroup (token, group); }), NoError);
		// The guids are kept because the tests delete the case and the group by them.
		groupGuid = group.guid;
		API_AnalyticalLoadCase loadCase;
		loadCase.name = "Finishes";
		loadCase.loadGroupGuid = group.guid;
		EXPECT_EQ (InStep ([&] { return ACAPI_Analytical_CreateAnalyticalLoadCase (token, loadCase); }), NoError);
		caseGuid = loadCase.guid;
	}
	~AnalyticalLoadsStandInTest () override
	{
		EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
		acstub::ResetStandIn ();
	}

	template <typename Body>
	static GSErrCode InStep (Body&& body)
	{
		// Keeps the body's own error apart from the command's. An error of the command comes
		// first; otherwise the body's is returned, so a refusal cannot get lost between the two.
		GSErrCode result = NoError;
		const GSErrCode step = ACAPI_CallUndoableCommand ("Loads", [&] { return result = body (); });
		return step != NoError ? step : result;
	}

	// Returns a valid record that is not yet in the model. The refusal tests spoil one field of it
	// at a time, so each refusal has one cause.
	API_AnalyticalEdgeLoadType EdgeLoad () const
	{
		API_AnalyticalEdgeLoadType load;
		load.loadCaseGuid = caseGuid;
		load.forceType = API_AnalyticalLoad_Moment;
		load.distribution = static_cast<API_AnalyticalLoad_DistributionType> (7);	// no name of the add-on's
		// Start and end values differ, so a mix-up of the two would show when the end value is
		// read back.
		load.startValue = { 0.0, 0.0, -1.0 };
		load.endValue = { 0.0, 0.0, -2.0 };
		load.partRef.elemGuid = beam;
		load.partRef.partRefType = API_AnalyticalMemberPart_Edge;
		return load;
	}

	// Runs from x = 1 to x = 3 and bows out to y = 0.5, while the beam runs straight from x = 0 to
	// x = 4. The drawn curve and the beam's axis can therefore be told apart when the load is read
	// back.
	static API_AnalyticalCurve Arc ()
	{
		API_AnalyticalCurve curve;
		curve.type = API_AnalyticalCurve_Arc;
		curve.begNode = { 0, { 1.0, 0.0, 3.0 } };
		curve.endNode = { 0, { 3.0, 0.0, 3.0 } };
		curve.midCoords.Push ({ 2.0, 0.5, 3.0 });
		return curve;
	}

	// Defaults, record, memo, creation, as an add-on makes a load.
	GSErrCode CreateEdgeLoad (const API_AnalyticalEdgeLoadType& load, const GS::Array<API_AnalyticalCurve>& curves, API_Guid& made)
	{
		API_Element element {};
		API_ElementMemo memo {};
		element.header.type = API_ElemType (API_ExternalElemID);
		element.header.type.classID = API_AnalyticalEdgeLoadID;
		// Defaults come first, then the record, then the curves in the memo, and the creation
		// last. A step runs only if those before it succeeded, so the code returned is the first
		// error. Only the creation needs the undoable step.
		GSErrCode err = ACAPI_Element_GetDefaults (&element, &memo);
		if (err == NoError)
			err = ACAPI_Analytical_SetElementFromEdgeLoad (token, load, element);
		API_EdgeLoadCustomData customData;
		customData.curves = curves;
		if (err == NoError)
			err = ACAPI_Analytical_SetMemoFromEdgeLoadCustomData (token, customData, memo);
		if (err == NoError)
			err = InStep ([&] { return ACAPI_Element_Create (&element, &memo); });
		// Reached on every path, so the memo's handles are freed after a refusal too.
		ACAPI_DisposeElemMemoHdls (&memo);
		// Set even when the load was refused, so a guid from here means something only together
		// with NoError.
		made = element.header.guid;
		return err;
	}

	// The expected values are those of EdgeLoad () and Arc (), so a change there has to be made
	// here as well. The load must be on the fixture's case. An ASSERT ends this helper but not the
	// test that called it.
	void ExpectTheEdgeLoad (const API_Guid& guid)
	{
		API_Element element {};
		element.header.guid = guid;
		ASSERT_EQ (ACAPI_Element_Get (&element, 0), NoError);
		EXPECT_EQ (element.header.type.classID, API_AnalyticalEdgeLoadID);
		API_AnalyticalEdgeLoadType read;
		ASSERT_EQ (ACAPI_Analytical_GetEdgeLoadFromElement (token, element, read), NoError);
		EXPECT_EQ (read.loadCaseGuid, caseGuid);
		EXPECT_EQ (read.forceType, API_AnalyticalLoad_Moment);
		EXPECT_EQ (static_cast<int> (read.distribution), 7);
		EXPECT_DOUBLE_EQ (read.endValue.z, -2.0);
		API_ElementMemo memo {};
		ASSERT_EQ (ACAPI_Element_GetMemo (guid, &memo, 0), NoError);
		API_EdgeLoadCustomData customData;
		ASSERT_EQ (ACAPI_Analytical_SetEdgeLoadCustomDataFromMemo (token, memo, customData), NoError);
		// The memo is freed before the curves are checked, so a failed check cannot skip it. The
		// curves are read from customData afterwards, which does not need the memo any more.
		ACAPI_DisposeElemMemoHdls (&memo);
		ASSERT_EQ (customData.curves.GetSize (), 1u);
		EXPECT_EQ (customData.curves[0].type, API_AnalyticalCurve_Arc);
		ASSERT_EQ (customData.curves[0].midCoords.GetSize (), 1u);
		EXPECT_DOUBLE_EQ (customData.curves[0].midCoords[0].y, 0.5);
		// The geometry is the beam's axis in the model, not the curve the load was drawn on.
		API_EdgeLoadCustomData geometry;
		ASSERT_EQ (ACAPI_Analytical_GetEdgeLoadGeometry (token, model, guid, geometry), NoError);
		API_AnalyticalCurveMember member;
		ASSERT_EQ (ACAPI_Analytical_GetCurveMember (token, model, beam, member), NoError);
		ASSERT_EQ (geometry.curves.GetSize (), 1u);
		// Exact comparison is meant here: both coordinates are answers about the same beam, so
		// there is no separate calculation to allow a tolerance for. The drawn arc would give x =
		// 1 and 3 instead.
		EXPECT_EQ (geometry.curves[0].begNode.coord.x, member.curve.begNode.coord.x);
		EXPECT_EQ (geometry.curves[0].endNode.coord.x, member.curve.endNode.coord.x);
		EXPECT_EQ (geometry.curves[0].endNode.coord.z, member.curve.endNode.coord.z);
	}

	API_Token token = ACAPI_GetToken ();
	API_Guid  model {};
	API_Guid  beam {};
	API_Guid  groupGuid {};
	API_Guid  caseGuid {};
};

// Any error counts as absent, so the tests that care about the reason check the code themselves.
bool Exists (const API_Guid& guid)
{
	API_Element element {};
	element.header.guid = guid;
	return ACAPI_Element_Get (&element, 0) == NoError;
}

// Runs the call in a step of its own and answers the elements the step reported deleted, in order.
template <typename Call>
std::vector<API_Guid> DeletedBy (Call&& call, GSErrCode& result)
{
	std::vector<API_Guid> deleted;
	ACAPI_CallUndoableCommand ("Delete", [&] {
		// The error goes to the caller through result, and the command's own return value is not
		// used. If the body were not run, result would keep the value the caller gave it.
		result = call ();
		// The events are read inside the step, right after the call, while they are still pending.
		// Their order is the order in which the deletions were reported, and the tests compare it.
		for (const acstub::model::PendingEvent& event : acstub::model::TheSession ().pendingEvents)
			if (event.event == APINotifyElement_Delete)
				deleted.push_back (event.header.guid);
		return result;
	});
	return deleted;
}

TEST_F (AnalyticalLoadsStandInTest, AnEdgeLoadKeepsItsRecordAndCurveThroughTheFileAndItsDeletionsUndo)
{
	GS::Array<API_AnalyticalCurve> curves;
	curves.Push (Arc ());
	API_Guid made {};
	ASSERT_EQ (CreateEdgeLoad (EdgeLoad (), curves, made), NoError);
	ExpectTheEdgeLoad (made);

	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	// The same full check on the same guid, now on what was read from the file.
	ExpectTheEdgeLoad (made);

	ASSERT_EQ (InStep ([&] { return ACAPI_Element_Delete ({ made }); }), NoError);
	API_Element element {};
	element.header.guid = made;
	EXPECT_EQ (ACAPI_Element_Get (&element, 0), APIERR_BADID);
	API_AnalyticalEdgeLoadType read;
	// With the element gone, its record must not be reachable by the old guid either.
	EXPECT_EQ (ACAPI_Analytical_GetEdgeLoadFromElement (token, element, read), APIERR_BADID);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	// The undo has to restore the record and the memo's curve as well as the element, which is why
	// the full check runs a third time and not just Exists.
	ExpectTheEdgeLoad (made);
}

TEST_F (AnalyticalLoadsStandInTest, ALoadNeedsItsCaseAPartOfItsFormAndItsCurves)
{
	API_AnalyticalEdgeLoadType noCase = EdgeLoad ();
	// A beam's guid in place of a load case, and a load case's guid in place of a member below:
	// both exist in the project, but as something else, and both are bad ids.
	noCase.loadCaseGuid = beam;
	API_AnalyticalEdgeLoadType onAVertex = EdgeLoad ();
	// The beam does have this vertex, but an edge load needs an edge. The reference is good and
	// the form is wrong, so the answer is a bad parameter and not a bad id.
	onAVertex.partRef.partRefType = API_AnalyticalMemberPart_BegVertex;
	API_AnalyticalEdgeLoadType onNothing = EdgeLoad ();
	onNothing.partRef.elemGuid = caseGuid;
	GS::Array<API_AnalyticalCurve> curves;
	curves.Push (Arc ());
	API_Guid made {};
	EXPECT_EQ (CreateEdgeLoad (noCase, curves, made), APIERR_BADID);
	EXPECT_EQ (CreateEdgeLoad (onAVertex, curves, made), APIERR_BADPARS);
	EXPECT_EQ (CreateEdgeLoad (onNothing, curves, made), APIERR_BADID);
	// The record is complete here and only the list of curves is empty.
	EXPECT_EQ (CreateEdgeLoad (EdgeLoad (), {}, made), APIERR_BADPARS);

	// Without its memo step an edge load is refused at its creation.
	API_Element element {};
	element.header.type = API_ElemType (API_ExternalElemID);
	element.header.type.classID = API_AnalyticalEdgeLoadID;
	// This load is put together by hand because CreateEdgeLoad would fill in the memo. Its record
	// is accepted, so the refusal can come only from the creation with an empty memo.
	ASSERT_EQ (ACAPI_Element_GetDefaults (&element, nullptr), NoError);
	ASSERT_EQ (ACAPI_Analytical_SetElementFromEdgeLoad (token, EdgeLoad (), element), NoError);
	API_ElementMemo empty {};
	EXPECT_EQ (InStep ([&] { return ACAPI_Element_Create (&element, &empty); }), APIERR_BADPARS);

	GS::Array<API_Guid> loads;
	API_ElemType type (API_ExternalElemID);
	type.classID = API_AnalyticalEdgeLoadID;
	ASSERT_EQ (ACAPI_Element_GetElemList (type, &loads), NoError);
	// None of the five refused creations may have left an element behind.
	EXPECT_TRUE (loads.IsEmpty ());
}

TEST_F (AnalyticalLoadsStandInTest, ALoadGoesWithItsCaseAndItsGroupInTheSameStepAndComesBackWithTheUndo)
{
	GS::Array<API_AnalyticalCurve> curves;
	curves.Push (Arc ());
	API_AnalyticalLoadCase live;
	live.name = "Live";
	live.loadGroupGuid = groupGuid;
	ASSERT_EQ (InStep ([&] { return ACAPI_Analytical_CreateAnalyticalLoadCase (token, live); }), NoError);
	API_AnalyticalEdgeLoadType onLive = EdgeLoad ();
	onLive.loadCaseGuid = live.guid;
	API_Guid first {}, second {}, other {};
	// The load on the other case is made between the two on the fixture's case. A deletion that
	// took neighbours, or everything after the first match, would take it too.
	ASSERT_EQ (CreateEdgeLoad (EdgeLoad (), curves, first), NoError);
	ASSERT_EQ (CreateEdgeLoad (onLive, curves, other), NoError);
	ASSERT_EQ (CreateEdgeLoad (EdgeLoad (), curves, second), NoError);

	GSErrCode result = NoError;
	// The loads are reported deleted within the step that deletes the case, so an add-on sees them
	// and one undo covers both.
	EXPECT_EQ (DeletedBy ([&] { return ACAPI_Analytical_DeleteAnalyticalLoadCase (token, caseGuid); }, result), (std::vector<API_Guid> { first, second }));
	ASSERT_EQ (result, NoError);
	EXPECT_FALSE (Exists (first));
	EXPECT_FALSE (Exists (second));
	EXPECT_TRUE (Exists (other));
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	// The check reads the load case from each restored load and compares it with the fixture's
	// case, so the link to the case is restored too.
	ExpectTheEdgeLoad (first);
	ExpectTheEdgeLoad (second);

	// The group takes both its cases, and so all three loads.
	EXPECT_EQ (DeletedBy ([&] { return ACAPI_Analytical_DeleteAnalyticalLoadGroup (token, groupGuid); }, result),
			   (std::vector<API_Guid> { first, other, second }));
	ASSERT_EQ (result, NoError);
	for (const API_Guid& load : { first, other, second })
		EXPECT_FALSE (Exists (load));
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	for (const API_Guid& load : { first, other, second })
		EXPECT_TRUE (Exists (load));
	API_AnalyticalLoadCase read;
	EXPECT_EQ (ACAPI_Analytical_GetAnalyticalLoadCase (token, live.guid, read), NoError);

	// Saved and opened again, the loads still go with their case.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	// After opening the file, the tie between load and case has to be found from what was read.
	// Only the load on the second case goes; the two on the first are not reported.
	EXPECT_EQ (DeletedBy ([&] { return ACAPI_Analytical_DeleteAnalyticalLoadCase (token, live.guid); }, result), (std::vector<API_Guid> { other }));
}

TEST_F (AnalyticalLoadsStandInTest, ACaseWhoseLoadIsOnALockedLayerIsKeptWhole)
{
	GS::Array<API_AnalyticalCurve> curves;
	curves.Push (Arc ());
	API_Guid load {};
	ASSERT_EQ (CreateEdgeLoad (EdgeLoad (), curves, load), NoError);
	API_Element element {};
	element.header.guid = load;
	ASSERT_EQ (ACAPI_Element_Get (&element, 0), NoError);
	// Locks the layer the load was given by its tool's defaults, which is why the load is read
	// first. The beam and the case are left as they are, so the load is what stands in the way.
	acstub::SetAttributeFlags (API_LayerID, element.header.layer, APILay_Locked);

	GSErrCode result = NoError;
	// An empty list means the refusal came before any deletion was reported, not halfway through
	// with something to put back.
	EXPECT_TRUE (DeletedBy ([&] { return ACAPI_Analytical_DeleteAnalyticalLoadCase (token, caseGuid); }, result).empty ());
	EXPECT_EQ (result, APIERR_LAYERLOCKED);
	// The lock is one level further down here, on a load of a case of the group, and has to stop
	// the group's deletion just the same. The call overwrites result, so the second check does not
	// see the first code.
	EXPECT_TRUE (DeletedBy ([&] { return ACAPI_Analytical_DeleteAnalyticalLoadGroup (token, groupGuid); }, result).empty ());
	EXPECT_EQ (result, APIERR_LAYERLOCKED);
	// Load, case and group are looked up one by one, because a deletion that stopped partway could
	// have removed one and left the others.
	EXPECT_TRUE (Exists (load));
	API_AnalyticalLoadCase read;
	EXPECT_EQ (ACAPI_Analytical_GetAnalyticalLoadCase (token, caseGuid, read), NoError);
	API_AnalyticalLoadGroup group;
	EXPECT_EQ (ACAPI_Analytical_GetAnalyticalLoadGroup (token, groupGuid, group), NoError);
}

}

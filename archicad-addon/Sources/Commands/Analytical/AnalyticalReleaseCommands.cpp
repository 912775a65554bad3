// Releases of analytical members and the custom stretch of curve members.
#include "Commands/Analytical/AnalyticalCommands.hpp"
#include "Commands/Analytical/AnalyticalModelChoice.hpp"
#include "Commands/Analytical/AnalyticalPartRef.hpp"

#include "Framework/ObjectItems.hpp"

namespace {

// Reads and sets the releases of analytical elements and the additional lengths at the two ends of
// curve members. A table of member pointers ties each stiffness component to its two JSON fields,
// and both the reading and the writing of releases walk that table, so the two forms stay alike.
// The setters handle their whole list inside one undoable step and note a result per item, so a
// failed item does not end the loop. The getters change nothing and need no such step.
struct AnalyticalReleaseComponent {
	API_AnalyticalStiffnessComponent API_AnalyticalReleaseDescription::*component;
	const char* rigidityName;
	const char* stiffnessName;
};

// The row order is also the order of checking: if both uy and fiz are missing, the error names uy.
// The first string of a row is the field for the rigidity name, the second the field for the
// stiffness number. The array size is written out, so it has to grow together with the rows.
const AnalyticalReleaseComponent AnalyticalReleaseComponents[6] = {
	{ &API_AnalyticalReleaseDescription::ux, "ux", "stiffnessX" },
	{ &API_AnalyticalReleaseDescription::uy, "uy", "stiffnessY" },
	{ &API_AnalyticalReleaseDescription::uz, "uz", "stiffnessZ" },
	{ &API_AnalyticalReleaseDescription::fix, "fix", "stiffnessFix" },
	{ &API_AnalyticalReleaseDescription::fiy, "fiy", "stiffnessFiy" },
	{ &API_AnalyticalReleaseDescription::fiz, "fiz", "stiffnessFiz" }
};

GS::ObjectState ReleaseInputError (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// The first bad description fails the whole release. Descriptions read before it have already been
// pushed, so the caller must not use release after an error. Since entries are appended,
// release.releases should be empty on entry; the caller passes a fresh object for each item.
AnalyticalReadError ReadRelease (const GS::ObjectState& source, API_AnalyticalReleaseType& release)
{
	const GS::ObjectState* guid = source.GetObject ("guid");
	if (guid == nullptr)
		return ReleaseInputError ("The release has no guid.");
	release.guid = GetGuidFromObjectState (*guid);
	ObjectItems descriptions;
	if (AnalyticalReadError error = GetAnalyticalItems (source, "releaseDescriptions", descriptions); error.HasValue ())
		return error;
	for (const GS::ObjectState& item : descriptions) {
		// A new description for each item keeps a stiffness of the previous one from showing up
		// where this item gives none.
		API_AnalyticalReleaseDescription description {};
		for (const AnalyticalReleaseComponent& row : AnalyticalReleaseComponents) {
			GS::UniString name;
			if (!item.Get (row.rigidityName, name))
				return ReleaseInputError (GS::UniString ("A release description has no ") + GS::UniString (row.rigidityName) + GS::UniString ("."));
			// Binds to the member inside description, so the writes below land there directly. For
			// the row of uy, the text in "uy" goes to description.uy.rigidity and the number in
			// "stiffnessY" to description.uy.stiffness.
			API_AnalyticalStiffnessComponent& component = description.*row.component;
			if (!EnumFromString (AnalyticalRigidityTypeNames, name, component.rigidity))
				return ReleaseInputError (GS::UniString ("Unknown ") + GS::UniString (row.rigidityName) + GS::UniString (" '") + name + GS::UniString ("'."));
			// The stiffness is optional, unlike the rigidity: the result of Get is not checked,
			// and a missing number leaves the zero from the initialization.
			item.Get (row.stiffnessName, component.stiffness);
		}
		const GS::ObjectState* partRef = item.GetObject ("amPartRef");
		if (partRef == nullptr)
			return ReleaseInputError ("A release description has no amPartRef.");
		if (AnalyticalReadError error = GetAnalyticalMemberPartRefFromObjectState (*partRef, description.partRef); error.HasValue ())
			return error;
		release.releases.Push (description);
	}
	return {};
}

}

GS::ObjectState GetAnalyticalReleasesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// This function is handed over to be called with a model and an element guid. It declares no
	// return type, so its returns must all have the same type; an error is thus returned as an
	// ordinary entry.
	return GetAnalyticalElementEntries (parameters, "releases", [] (const API_Guid& model, const API_Guid& guid) {
		API_AnalyticalReleaseType release {};
		if (const GSErrCode err = ACAPI_Analytical_GetAnalyticalRelease (ACAPI_GetToken (), model, guid, release); err != NoError)
			return CreateErrorResponse (err, "Failed to get the release of the element.");
		GS::ObjectState answer;
		// out refers to an object inside answer, and the description list is nested in it in turn.
		// Everything is filled in place, and answer must outlive both.
		GS::ObjectState& out = answer.AddObject ("release");
		out.Add ("guid", CreateGuidObjectState (release.guid));
		const auto addDescription = out.AddList<GS::ObjectState> ("releaseDescriptions");
		for (const API_AnalyticalReleaseDescription& description : release.releases) {
			GS::ObjectState item;
			for (const AnalyticalReleaseComponent& row : AnalyticalReleaseComponents) {
				const API_AnalyticalStiffnessComponent& component = description.*row.component;
				AddEnumName (item, row.rigidityName, AnalyticalRigidityTypeNames, component.rigidity);
				item.Add (row.stiffnessName, component.stiffness);
			}
			item.Add ("amPartRef", CreateAnalyticalMemberPartRefObjectState (description.partRef));
			addDescription (std::move (item));
		}
		return answer;
	});
}

// Sets the releases one element at a time and answers with one execution result per item, in input
// order.
GS::ObjectState SetAnalyticalReleasesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (AnalyticalReadError error = GetAnalyticalItems (parameters, "releases", items); error.HasValue ())
		return *error;
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("executionResults");
	// The results are collected through references while the step runs. All changes of the call
	// share this step, so the user undoes them together.
	const GSErrCode err = CallUndoableStep ("Set Analytical Releases", [&] () -> GSErrCode {
		for (const GS::ObjectState& item : items) {
			const API_Guid guid = GetGuidFromArrayItem ("elementId", item);
			if (guid == APINULLGuid) {
				add (CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing"));
				continue;
			}
			const GS::ObjectState* releaseObject = item.GetObject ("release");
			if (releaseObject == nullptr) {
				add (CreateFailedExecutionResult (APIERR_BADPARS, "release is missing"));
				continue;
			}
			API_AnalyticalReleaseType release {};
			// The release is read completely before the element is touched, so a faulty
			// description never leads to a partly set release.
			if (AnalyticalReadError error = ReadRelease (*releaseObject, release); error.HasValue ()) {
				add (CreateFailedExecutionResult (*error));
				continue;
			}
			if (const GSErrCode setErr = ACAPI_Analytical_SetAnalyticalRelease (ACAPI_GetToken (), guid, release); setErr != NoError) {
				add (CreateFailedExecutionResult (setErr, "Failed to set the release of the element."));
				continue;
			}
			add (CreateSuccessfulExecutionResult ());
		}
		// Failed items are reported only in the list. Returning NoError here keeps one of them
		// from failing the step for the items that worked.
		return NoError;
	});
	// If the step itself fails, the collected item results are dropped and the caller gets this
	// single error.
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to set the releases.");
	return response;
}

// Reads both lengths with one call per element. Errors take the place of the entry, so the list
// stays in step with the input.
GS::ObjectState GetCustomCurveMemberStretchCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems elements;
	if (AnalyticalReadError error = GetAnalyticalItems (parameters, "elements", elements); error.HasValue ())
		return *error;
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("stretches");
	for (const GS::ObjectState& element : elements) {
		const API_Guid guid = GetGuidFromArrayItem ("elementId", element);
		if (guid == APINULLGuid) {
			add (CreateErrorResponse (APIERR_BADPARS, "elementId is missing"));
			continue;
		}
		double beg = 0.0, end = 0.0;
		if (const GSErrCode err = ACAPI_Analytical_GetCustomCurveMemberStretchValues (ACAPI_GetToken (), guid, beg, end); err != NoError) {
			add (CreateErrorResponse (err, "Failed to get the custom stretch of the curve member."));
			continue;
		}
		GS::ObjectState answer;
		answer.Add ("begAdditionalLength", beg);
		answer.Add ("endAdditionalLength", end);
		add (std::move (answer));
	}
	return response;
}

// Sets both ends of a member at once, which is why an item must give both lengths.
GS::ObjectState SetCustomCurveMemberStretchCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (AnalyticalReadError error = GetAnalyticalItems (parameters, "stretches", items); error.HasValue ())
		return *error;
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("executionResults");
	const GSErrCode err = CallUndoableStep ("Set Custom Curve Member Stretch", [&] () -> GSErrCode {
		for (const GS::ObjectState& item : items) {
			const API_Guid guid = GetGuidFromArrayItem ("elementId", item);
			double beg = 0.0, end = 0.0;
			// A missing length is an error and not taken as 0.0, because the call below sets both
			// ends: an item with only begAdditionalLength would otherwise set the other end to
			// zero. To leave an end without extra length, a script passes 0 for it.
			if (guid == APINULLGuid || !item.Get ("begAdditionalLength", beg) || !item.Get ("endAdditionalLength", end)) {
				add (CreateFailedExecutionResult (APIERR_BADPARS, "elementId, begAdditionalLength and endAdditionalLength are required"));
				continue;
			}
			if (const GSErrCode setErr = ACAPI_Analytical_SetCustomCurveMember (ACAPI_GetToken (), guid, beg, end); setErr != NoError) {
				add (CreateFailedExecutionResult (setErr, "Failed to set the custom stretch of the curve member."));
				continue;
			}
			add (CreateSuccessfulExecutionResult ());
		}
		// As with the releases, failed items do not fail the step.
		return NoError;
	});
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to set the custom stretches.");
	return response;
}

// The last 3D default level that each element type's defaults remember, read and set by type name.
#include "Commands/Project/Preferences/PreferencesCommands.hpp"

#include "Converters/ElementTypes.hpp"
#include "Services/ProjectSteps.hpp"

#include "ACAPI/APIProjectSettings.hpp"

namespace {

// The element types named in "elementTypes", in order; an error object for an empty list or the
// first name that is no element type.
GS::Optional<GS::ObjectState> GetLast3DDefaultLevelsElemTypes (const GS::ObjectState& parameters, GS::Array<API_ElemTypeID>& types)
{
	GS::Array<GS::UniString> names;
	parameters.Get ("elementTypes", names);
	// A missing list leaves the names empty, so it is refused here together with an empty one.
	if (names.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "elementTypes must contain at least one element type.");
	for (const GS::UniString& name : names) {
		const API_ElemTypeID type = GetElementTypeFromNonLocalizedName (name);
		if (type == API_ZombieElemID)
			return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid elementType '%T'.", name.ToPrintf ()));
		// Duplicates are kept, so position i in the types is still position i in the caller's
		// list, which is how levels are paired with types.
		types.Push (type);
	}
	return {};
}

}

GS::ObjectState GetLast3DDefaultLevelsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<API_ElemTypeID> types;
	if (const GS::Optional<GS::ObjectState> error = GetLast3DDefaultLevelsElemTypes (parameters, types); error.HasValue ())
		return *error;

	// The query takes full element type records, so each id is wrapped in one, in the same order.
	GS::Array<API_ElemType> elemTypes;
	for (API_ElemTypeID type : types)
		elemTypes.Push (API_ElemType (type));
	GS::Array<double> levels;
	if (const GSErrCode err = ACAPI_ProjectSetting_GetLast3DDefLevels (elemTypes, levels); err != NoError)
		return CreateErrorResponse (err, "Failed to get the last 3D default levels.");
	// Levels carry no type name and are matched by position alone. With a differing count no level
	// could be assigned to its type with certainty, so none is answered.
	if (levels.GetSize () != types.GetSize ())
		return CreateErrorResponse (APIERR_GENERAL, GS::UniString::Printf ("Archicad returned %u levels for %u element types.",
																		   levels.GetSize (), types.GetSize ()));

	GS::ObjectState answer;
	answer.Add ("levels", levels);
	return answer;
}

// Sets one level per named type. The error object of the shared name check is wrapped, because
// this command answers with execution results.
GS::ObjectState SetLast3DDefaultLevelsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<API_ElemTypeID> types;
	if (const GS::Optional<GS::ObjectState> error = GetLast3DDefaultLevelsElemTypes (parameters, types); error.HasValue ())
		return CreateFailedExecutionResult (*error);
	GS::Array<double> levels;
	// A missing list stays empty and fails the size check below, as at least one type is present
	// by now. Two types with one level are refused the same way.
	parameters.Get ("levels", levels);
	if (levels.GetSize () != types.GetSize ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "levels must contain one level for each of elementTypes.");

	// All levels go into a single step, so one undo covers them together.
	const GSErrCode err = CallUndoableStep ("Set Last 3D Default Levels", Last3DDefaultLevelsStep (types, levels));
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the last 3D default levels.");
	return CreateSuccessfulExecutionResult ();
}

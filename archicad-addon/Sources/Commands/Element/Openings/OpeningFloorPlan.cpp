// GetOpeningFloorPlanParameters and SetOpeningFloorPlanParameters, and the floor plan parameters'
// JSON form that the Opening tool's defaults share.
#include "Commands/Element/Openings/OpeningFloorPlan.hpp"

#include "Commands/Element/Openings/OpeningsCommands.hpp"
#include "Commands/Element/Openings/OpeningCommon.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/FieldRanges.hpp"
#include "Framework/CommandBase.hpp"

#include "ACAPI/Opening.hpp"
#include "GSRoot/ObjectState.hpp"

#include <cmath>
#include <tuple>
#include <utility>

using namespace ACAPI::Element;

namespace {

// The tables serve both directions, writing the parameters and reading them, so a name that was
// reported can be sent back. The numbers have to agree with the values of Archicad's enumerations.
constexpr OpeningEnumName OpeningDisplayModeNames[] = { { 0, "Symbolic" }, { 1, "SymbolicCut" }, { 2, "SymbolicOverhead" }, { 3, "Projected" } };
constexpr OpeningEnumName OpeningDividedModeNames[] = { { 0, "Disconnected" }, { 1, "Connected" } };
constexpr OpeningEnumName OpeningEdgeStyleNames[] = { { 0, "Hide" }, { 1, "ShowUncut" }, { 2, "ShowOverhead" } };

// Reads a value that needs no check of its own. A missing member or one of another type leaves the
// optional empty, so the setting is not changed.
template <typename T>
void OpeningFloorPlanReadPlain (const GS::ObjectState& parameters, const char* member, std::optional<T>& value)
{
	T read {};
	if (parameters.Get (member, read))
		value = read;
}

// A pen is stored in 16 bits: an integer beyond them is refused rather than cut to its low bits;
// a number that is not an integer, or another type, is not a pen and is ignored.
std::optional<GS::UniString> OpeningFloorPlanReadPen (const GS::ObjectState& parameters, const char* member, std::optional<short>& pen)
{
	const GS::ObjectState::Value* value = parameters.GetValue (member);
	if (value == nullptr)
		return std::nullopt;
	// A whole number may arrive as a real: 3.0 counts as pen 3, while 3.5 is ignored. The test for
	// finiteness is needed because truncating infinity gives infinity again and would pass as an
	// integer.
	const double* real = value->GetReal ();
	const bool isInteger = value->GetInteger () != nullptr || (real != nullptr && std::isfinite (*real) && std::trunc (*real) == *real);
	if (!isInteger)
		return std::nullopt;
	short read = 0;
	// Here the value is known to be a whole number, so a failed read means that it does not fit:
	// 70000 is refused, as a short ends at 32767.
	if (!value->Get (read))
		return OutOfRangeMessage (member);
	pen = read;
	return std::nullopt;
}

// A text that gives no guid (or the null guid) is refused; another type is ignored.
std::optional<GS::UniString> OpeningFloorPlanReadSymbol (const GS::ObjectState& parameters, const char* member, std::optional<API_Guid>& symbol)
{
	GS::String text;
	if (!parameters.Get (member, text))
		return std::nullopt;
	// Text that cannot be parsed comes out as the null guid, so one test covers both cases.
	const API_Guid guid = APIGuidFromString (text.ToCStr ());
	if (IsNullGuid (guid))
		return GS::UniString::Printf ("The '%s' is not a valid guid.", member);
	symbol = guid;
	return std::nullopt;
}

// Needs both the flag and an id; otherwise the member is left out, which tells the reader of the
// response that there is no symbol to name.
void OpeningFloorPlanAddSymbol (GS::ObjectState& object, const char* member, bool has, const std::optional<API_Guid>& libPart)
{
	if (has && libPart.has_value ())
		object.Add (member, APIGuidToString (*libPart));
}

// Calls the setter with the contained value, or not at all, so an absent member does not overwrite
// the current setting.
template <typename T, typename Setter>
void OpeningFloorPlanSet (const std::optional<T>& value, Setter&& set)
{
	if (value.has_value ())
		set (*value);
}

// The API has separate on and off functions in place of a setter with a bool. An empty optional
// calls neither, and an explicit false calls off.
template <typename On, typename Off>
void OpeningFloorPlanSwitch (const std::optional<bool>& value, On&& on, Off&& off)
{
	if (value.has_value ())
		*value ? on () : off ();
}

// A refused tested operation: its code and the message naming it; the operations before it stay.
std::optional<GS::UniString> OpeningFloorPlanRefused (const ACAPI::Result<void>& result, const char* operation, int& errorCode)
{
	// On success errorCode is not touched; it has a meaning only together with a returned message.
	if (result.IsOk ())
		return std::nullopt;
	errorCode = result.UnwrapErr ().code;
	return GS::UniString::Printf ("Failed to set %s of the opening (the changes before it were applied): ", operation) + result.UnwrapErr ().text;
}

}

// ---- the parameters' JSON form ------------------------------------------------------------------

GS::ObjectState CreateOpeningFloorPlanParametersObjectState (const OpeningFloorPlanParameters& parameters)
{
	// Suits a single set of parameters; the other overload lets the caller keep the ids object.
	OpeningAttributeIds ids;
	return CreateOpeningFloorPlanParametersObjectState (parameters, ids);
}

// The ids object comes in by reference, so a caller describing several sets of parameters can use
// one for all of them.
GS::ObjectState CreateOpeningFloorPlanParametersObjectState (const OpeningFloorPlanParameters& parameters, OpeningAttributeIds& ids)
{
	GS::ObjectState object;
	AddOpeningEnumName (object, "floorPlanDisplayMode", OpeningDisplayModeNames, parameters.GetFloorPlanDisplayMode ());
	AddOpeningEnumName (object, "dividedOpeningMode", OpeningDividedModeNames, parameters.GetDividedOpeningMode ());
	AddOpeningEnumName (object, "openEdgeStyle", OpeningEdgeStyleNames, parameters.GetOpenEdgeStyle ());
	object.Add ("showReferenceAxis", parameters.IsShowReferenceAxis ());
	object.Add ("referenceAxisPen", parameters.GetReferenceAxisPenIndex ());
	// Line types and fills are held as attribute indices, which are counted separately for each
	// attribute type; the type passed along must therefore match the getter.
	object.Add ("referenceAxisLineTypeId", ids.IdObject (API_LinetypeID, parameters.GetReferenceAxisLineTypeIndex ()));
	object.Add ("referenceAxisOverhang", parameters.GetReferenceAxisOverhang ());
	object.Add ("cutSurfacesUseLineOfCutElements", parameters.IsCutSurfacesUseLineOfCutElements ());
	object.Add ("cutSurfacesLinePen", parameters.GetCutSurfacesLinePenIndex ());
	object.Add ("cutSurfacesLineTypeId", ids.IdObject (API_LinetypeID, parameters.GetCutSurfacesLineIndex ()));
	object.Add ("outlinesUseLineOfCutElements", parameters.IsOutlinesUseLineOfCutElements ());
	object.Add ("outlinesUncutLinePen", parameters.GetOutlinesUncutLinePenIndex ());
	object.Add ("outlinesUncutLineTypeId", ids.IdObject (API_LinetypeID, parameters.GetOutlinesUncutLineIndex ()));
	object.Add ("outlinesOverheadLinePen", parameters.GetOutlinesOverheadLinePenIndex ());
	object.Add ("outlinesOverheadLineTypeId", ids.IdObject (API_LinetypeID, parameters.GetOutlinesOverheadLineIndex ()));
	object.Add ("useCoverFills", parameters.GetUseCoverFills ());
	object.Add ("coverFillsUseFillsOfCutElements", parameters.IsCoverFillsUseFillsOfCutElements ());
	object.Add ("coverFillId", ids.IdObject (API_FilltypeID, parameters.GetCoverFillsIndex ()));
	object.Add ("coverFillPen", parameters.GetCoverFillsPenIndex ());
	object.Add ("coverFillBackgroundPen", parameters.GetCoverFillsBackgroundPenIndex ());
	object.Add ("coverFillOrientation", HatchOrientationTypeToString (parameters.GetCoverFillOrientation ()));
	// The transformation is optional in the API, and the member is left out when there is none.
	if (const std::optional<API_CoverFillTransformation> transformation = parameters.GetCoverFillTransformation ())
		object.Add ("coverFillTransformation", CreateCoverFillTransformationObjectState (*transformation));
	OpeningFloorPlanAddSymbol (object, "cutSymbolLibPartId", parameters.HasCutSymbol (), parameters.GetCutSymbolLibpartId ());
	OpeningFloorPlanAddSymbol (object, "unCutSymbolLibPartId", parameters.HasUnCutSymbol (), parameters.GetUnCutSymbolLibpartId ());
	return object;
}

// Turns an attribute id object into an index. Nothing is returned both for a missing member and
// for one that was found; in the first case the index stays empty.
std::optional<GS::UniString> GetOptionalAttributeIndex (const GS::ObjectState& object, const char* name, API_AttrTypeID type,
														std::optional<API_AttributeIndex>& index)
{
	if (!object.Contains (name))
		return std::nullopt;
	const GS::ObjectState* idObject = object.GetObject (name);
	// A member that is present but not an object is looked up with the null guid, so it goes
	// through the same check as an unknown attribute instead of being skipped.
	const std::optional<API_AttributeIndex> found =
		FindOpeningAttributeIndex (type, idObject != nullptr ? GetGuidFromObjectState (*idObject) : APINULLGuid);
	if (!found.has_value ())
		return GS::UniString::Printf ("The '%s' is not an attribute of the right type in the project.", name);
	index = found;
	return std::nullopt;
}

// Collects everything the caller sent and returns the first message. Nothing is applied here, but
// the change may be partly filled when a message comes back and should then be dropped.
std::optional<GS::UniString> GetOpeningFloorPlanParametersChange (const GS::ObjectState& parameters, OpeningFloorPlanParametersChange& change)
{
	if (auto message = ReadOpeningEnumName (parameters, "floorPlanDisplayMode", OpeningDisplayModeNames, change.displayMode))
		return message;
	if (auto message = ReadOpeningEnumName (parameters, "dividedOpeningMode", OpeningDividedModeNames, change.dividedOpeningMode))
		return message;
	if (auto message = ReadOpeningEnumName (parameters, "openEdgeStyle", OpeningEdgeStyleNames, change.openEdgeStyle))
		return message;

	// The second member points into the change itself, so the loop below writes straight into it.
	// A new pen needs a row here and a setter call in ApplyOpeningFloorPlanParametersChange.
	const std::pair<const char*, std::optional<short>*> pens[] = {
		{ "referenceAxisPen", &change.referenceAxisPen },
		{ "cutSurfacesLinePen", &change.cutSurfacesLinePen },
		{ "outlinesUncutLinePen", &change.outlinesUncutLinePen },
		{ "outlinesOverheadLinePen", &change.outlinesOverheadLinePen },
		{ "coverFillPen", &change.coverFillPen },
		{ "coverFillBackgroundPen", &change.coverFillBackgroundPen },
	};
	for (const auto& [member, pen] : pens) {
		if (auto message = OpeningFloorPlanReadPen (parameters, member, *pen))
			return message;
	}
	// These six cannot produce a message: a value of the wrong type is treated like a missing one.
	OpeningFloorPlanReadPlain (parameters, "showReferenceAxis", change.showReferenceAxis);
	OpeningFloorPlanReadPlain (parameters, "referenceAxisOverhang", change.referenceAxisOverhang);
	OpeningFloorPlanReadPlain (parameters, "cutSurfacesUseLineOfCutElements", change.cutSurfacesUseLineOfCutElements);
	OpeningFloorPlanReadPlain (parameters, "outlinesUseLineOfCutElements", change.outlinesUseLineOfCutElements);
	OpeningFloorPlanReadPlain (parameters, "useCoverFills", change.useCoverFills);
	OpeningFloorPlanReadPlain (parameters, "coverFillsUseFillsOfCutElements", change.coverFillsUseFillsOfCutElements);

	// Works like the pen table, with the attribute type added so that a fill id is not accepted
	// where a line type is expected.
	const std::tuple<const char*, API_AttrTypeID, std::optional<API_AttributeIndex>*> attributes[] = {
		{ "referenceAxisLineTypeId", API_LinetypeID, &change.referenceAxisLineType },
		{ "cutSurfacesLineTypeId", API_LinetypeID, &change.cutSurfacesLineType },
		{ "outlinesUncutLineTypeId", API_LinetypeID, &change.outlinesUncutLineType },
		{ "outlinesOverheadLineTypeId", API_LinetypeID, &change.outlinesOverheadLineType },
		{ "coverFillId", API_FilltypeID, &change.coverFill },
	};
	for (const auto& [member, type, index] : attributes) {
		if (auto message = GetOptionalAttributeIndex (parameters, member, type, *index))
			return message;
	}

	GS::UniString orientation;
	if (parameters.Get ("coverFillOrientation", orientation)) {
		// Checked before the conversion, which is given API_HatchGlobal as its fallback and so
		// could not report a misspelt name. The comparison is case-sensitive: "rotated" is
		// refused.
		if (orientation != "Global" && orientation != "Rotated" && orientation != "Distorted" && orientation != "Centered")
			return GS::UniString ("The 'coverFillOrientation' must be Global, Rotated, Distorted or Centered.");
		change.coverFillOrientation = HatchOrientationTypeFromString (orientation, API_HatchGlobal);
	}
	// Anything but an object is ignored here, and the conversion has no way to return a message.
	if (const GS::ObjectState* transformation = parameters.GetObject ("coverFillTransformation"))
		change.coverFillTransformation = GetCoverFillTransformationFromObjectState (*transformation);

	// An invalid symbol id ends the reading even when the matching clear flag is set, since the
	// conflict test comes last.
	if (auto message = OpeningFloorPlanReadSymbol (parameters, "cutSymbolLibPartId", change.cutSymbol))
		return message;
	parameters.Get ("clearCutSymbol", change.clearCutSymbol);
	if (auto message = OpeningFloorPlanReadSymbol (parameters, "unCutSymbolLibPartId", change.unCutSymbol))
		return message;
	parameters.Get ("clearUnCutSymbol", change.clearUnCutSymbol);
	// Setting one symbol while clearing the other is allowed; the conflict is tested for each
	// symbol on its own.
	if ((change.cutSymbol.has_value () && change.clearCutSymbol) || (change.unCutSymbol.has_value () && change.clearUnCutSymbol))
		return GS::UniString ("A symbol cannot be set and cleared at the same time.");
	return std::nullopt;
}

// Takes a change that has already been read and checked. A returned message means that a tested
// operation was refused; errorCode then holds Archicad's code, and the operations before it have
// been carried out.
std::optional<GS::UniString> ApplyOpeningFloorPlanParametersChange (ModifiableOpeningFloorPlanParameters& p,
																	const OpeningFloorPlanParametersChange& change, int& errorCode)
{
	// The untested setters first, then the tested ones, stopping at the first that Archicad refuses.
	OpeningFloorPlanSet (change.displayMode, [&] (auto v) { p.SetFloorPlanDisplayMode (v); });
	OpeningFloorPlanSet (change.dividedOpeningMode, [&] (auto v) { p.SetDividedOpeningMode (v); });
	OpeningFloorPlanSet (change.openEdgeStyle, [&] (auto v) { p.SetOpenEdgeStyle (v); });
	// Switches go through OpeningFloorPlanSwitch and plain values through OpeningFloorPlanSet, so
	// members missing from the request call nothing.
	OpeningFloorPlanSwitch (change.showReferenceAxis, [&] { p.ShowReferenceAxisOn (); }, [&] { p.ShowReferenceAxisOff (); });
	OpeningFloorPlanSet (change.referenceAxisPen, [&] (auto v) { p.SetReferenceAxisPenIndex (v); });
	OpeningFloorPlanSet (change.referenceAxisLineType, [&] (auto v) { p.SetReferenceAxisLineTypeIndex (v); });
	OpeningFloorPlanSet (change.referenceAxisOverhang, [&] (auto v) { p.SetReferenceAxisOverhang (v); });
	OpeningFloorPlanSwitch (change.cutSurfacesUseLineOfCutElements, [&] { p.UseCutSurfacesLineOfCutElementsOn (); },
							[&] { p.UseCutSurfacesLineOfCutElementsOff (); });
	OpeningFloorPlanSet (change.cutSurfacesLinePen, [&] (auto v) { p.SetCutSurfacesLinePenIndex (v); });
	OpeningFloorPlanSet (change.cutSurfacesLineType, [&] (auto v) { p.SetCutSurfacesLineIndex (v); });
	OpeningFloorPlanSwitch (change.outlinesUseLineOfCutElements, [&] { p.UseOutlinesLineOfCutElementsOn (); },
							[&] { p.UseOutlinesLineOfCutElementsOff (); });
	OpeningFloorPlanSet (change.outlinesUncutLinePen, [&] (auto v) { p.SetOutlinesUncutLinePenIndex (v); });
	OpeningFloorPlanSet (change.outlinesUncutLineType, [&] (auto v) { p.SetOutlinesUncutLineIndex (v); });
	OpeningFloorPlanSet (change.outlinesOverheadLinePen, [&] (auto v) { p.SetOutlinesOverheadLinePenIndex (v); });
	OpeningFloorPlanSet (change.outlinesOverheadLineType, [&] (auto v) { p.SetOutlinesOverheadLineIndex (v); });
	OpeningFloorPlanSwitch (change.useCoverFills, [&] { p.UseCoverFillsOn (); }, [&] { p.UseCoverFillsOff (); });
	OpeningFloorPlanSwitch (change.coverFillsUseFillsOfCutElements, [&] { p.UseCoverFillsOfCutElementsOn (); },
							[&] { p.UseCoverFillsOfCutElementsOff (); });
	OpeningFloorPlanSet (change.coverFill, [&] (auto v) { p.SetCoverFillsIndex (v); });
	OpeningFloorPlanSet (change.coverFillPen, [&] (auto v) { p.SetCoverFillsPenIndex (v); });
	OpeningFloorPlanSet (change.coverFillBackgroundPen, [&] (auto v) { p.SetCoverFillsBackgroundPenIndex (v); });

	// From here on the API reports a result. Each step runs after the one before it was accepted,
	// so a refused orientation means that the transformation and the symbols are not tried.
	if (change.coverFillOrientation.has_value ()) {
		if (auto message = OpeningFloorPlanRefused (p.SetCoverFillOrientation (*change.coverFillOrientation), "the cover fill orientation", errorCode))
			return message;
	}
	if (change.coverFillTransformation.has_value ()) {
		if (auto message = OpeningFloorPlanRefused (p.SetCoverFillTransformation (*change.coverFillTransformation), "the cover fill transformation", errorCode))
			return message;
	}
	if (change.clearCutSymbol || change.cutSymbol.has_value ()) {
		// Clearing wins if a caller filled in both, though GetOpeningFloorPlanParametersChange
		// rejects that combination. The symbol is read only when the clear flag is off, and the
		// surrounding condition then guarantees that it has a value.
		if (auto message = OpeningFloorPlanRefused (change.clearCutSymbol ? p.ClearCutSymbol () : p.SetCutSymbol (*change.cutSymbol), "the cut symbol", errorCode))
			return message;
	}
	if (change.clearUnCutSymbol || change.unCutSymbol.has_value ()) {
		// Same choice as for the cut symbol. As the last tested step, a refusal here leaves all
		// the other changes of this call in place.
		if (auto message = OpeningFloorPlanRefused (change.clearUnCutSymbol ? p.ClearUnCutSymbol () : p.SetUnCutSymbol (*change.unCutSymbol), "the uncut symbol", errorCode))
			return message;
	}
	return std::nullopt;
}

// ---- the commands -------------------------------------------------------------------------------

GS::ObjectState GetOpeningFloorPlanParametersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// The callback adds a single member to the entry; finding the openings and building the
	// entries around it is left to the shared read command.
	return ExecuteOpeningReadCommand (parameters, OpeningEntryId::GivenGuid, [] (const Opening& opening, const API_Guid&, GS::ObjectState& entry) {
		entry.Add ("floorPlanParameters", CreateOpeningFloorPlanParametersObjectState (opening.GetFloorPlanParameters ()));
	});
}

GS::ObjectState SetOpeningFloorPlanParametersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// The third value names the object each item must bring along besides its id, the one the
	// callback below reads.
	static const OpeningChangeKind kind { "openingsWithFloorPlanParameters", "Missing 'elementId' or 'floorPlanParameters' parameter.", "floorPlanParameters" };
	return ExecuteOpeningChangeCommand (parameters, kind, [] (const Opening& opening, const GS::ObjectState& item) {
		OpeningFloorPlanParametersChange change;
		// The pointer is used without a null test, so the item has to contain this object by the
		// time the callback runs. Reading it comes before the modifier scope, so a bad value opens
		// no scope.
		if (auto message = GetOpeningFloorPlanParametersChange (*item.GetObject ("floorPlanParameters"), change))
			return CreateFailedExecutionResult (APIERR_BADPARS, *message);
		return RunOpeningModifierScope (opening, "Set Opening Floor Plan Parameters", [&change] (Opening::Modifier& modifier, OpeningChangeError& error) {
			// Receives Archicad's code when a setting is refused; both it and the message go into
			// error, which is how the scope learns of the failure.
			int code = 0;
			if (auto message = ApplyOpeningFloorPlanParametersChange (modifier.GetFloorPlanParameters (), change, code))
				error.Set (code, *message);
		});
	});
}

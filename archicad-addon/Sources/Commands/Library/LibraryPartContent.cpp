/*
 * Looks up loaded library parts by file name, turns images into base64 PNG text and runs labelled
 * changes on a part's GSM object. A command reads the name, passes it to the lookup, checks the
 * Result it gets and only then hands it to the modification, which unwraps it unchecked. Lookup
 * failures travel as ACAPI errors, encoding failures as false, and modification failures as a
 * failed execution result. Between calls only a constant message is shared.
 */
#include "Commands/Library/LibraryPartContent.hpp"

#include "Converters/Base64.hpp"
#include "Framework/CommandBase.hpp"

#include <optional>

const char* const InvalidLibraryPartNameMessage = "Invalid or missing 'name' parameter.";

bool GetLibraryPartNameParameter (const GS::ObjectState& parameters, GS::UniString& name)
{
	return parameters.Get ("name", name) && !name.IsEmpty ();
}

// Each lookup needs the one before it, so the first failure ends the chain. The text is replaced
// by one a user can act on, while Archicad's own code is kept; the commands forward both.
ACAPI::Result<ACAPI::Library::GSMObject> FindGSMObjectByName (const GS::UniString& name)
{
	ACAPI::Result<ACAPI::Library::LibraryManager> manager = ACAPI::Library::GetLibraryManager ();
	if (manager.IsErr ())
		return ACAPI::Error { manager.UnwrapErr ().code, "Failed to get the Library Manager." };
	ACAPI::Result<ACAPI::Library::LibPart> libPart = manager.Unwrap ().GetLibPartByName (name);
	if (libPart.IsErr ())
		return ACAPI::Error { libPart.UnwrapErr ().code, "No loaded library part with the name '" + name +
								  "'. Use the fileName (with extension) returned by GetAvailableLibraryParts." };
	ACAPI::Result<ACAPI::Library::GSMObject> gsmObject = manager.Unwrap ().GetGSMObjectOfLibPart (libPart.Unwrap ());
	if (gsmObject.IsErr ())
		return ACAPI::Error { gsmObject.UnwrapErr ().code, "Failed to get the GSM object of the library part '" + name + "'." };
	return gsmObject;
}

bool EncodeImageAsBase64Png (const GS::Ref<GX::Image, GS::Counter>& image, GS::UniString& text)
{
	if (image == nullptr)
		return false;
	const std::optional<GS::String> encoded = EncodeImageAsBase64 (image->ToNativeImage (1.0, false), NewDisplay::NativeImage::Encoding::PNG);
	if (!encoded.has_value ())
		return false;
	text = GS::UniString (*encoded);
	return true;
}

bool AddPictureList (GS::ObjectState& answer, const char* fieldName, const std::vector<GS::Ref<GX::Image, GS::Counter>>& images)
{
	const auto add = answer.AddList<GS::UniString> (fieldName);
	for (const GS::Ref<GX::Image, GS::Counter>& image : images) {
		GS::UniString text;
		// An empty reference fails here too, so a single missing image fails the whole list and no
		// gap is hidden in it.
		if (!EncodeImageAsBase64Png (image, text))
			return false;
		add (text);
	}
	return true;
}

namespace {

// With the name "A.gsm", the label "data" and the detail "x" the text is "Failed to modify the
// library part 'A.gsm': 'data' failed (x)." Without a label and a detail only "Failed to modify
// the library part 'A.gsm'." remains.
GS::UniString ModificationFailureMessage (const GS::UniString& name, const std::optional<GS::UniString>& failedLabel, const GS::UniString& detail)
{
	GS::UniString message = "Failed to modify the library part '" + name + "'";
	if (failedLabel.has_value ())
		message += ": '" + *failedLabel + "' failed";
	if (!detail.IsEmpty ())
		message += " (" + detail + ")";
	return message + ".";
}

}

GS::ObjectState ModifyLibraryPart (ACAPI::Result<ACAPI::Library::GSMObject>& gsmObject, const GS::UniString& name,
								   const GS::UniString& undoTitle, const std::vector<LibraryPartModifierStep>& steps)
{
	const ACAPI::Library::GSMObject& object = gsmObject.Unwrap ();
	// A failed question counts as a part that cannot be changed: nothing is tried on it.
	const ACAPI::Result<bool> editable = object.IsEditable ();
	if (editable.IsErr () || !editable.Unwrap ())
		return CreateFailedExecutionResult (APIERR_GENERAL, "The library part '" + name +
			"' is not editable, nothing was changed. Only a library part loaded from a writable file can be modified; "
			"a part of a library package or a read-only library must first be copied into a writable library.");

	// Starts as success and is overwritten from inside the step only when the modification fails.
	GS::ObjectState answer = CreateSuccessfulExecutionResult ();
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep (undoTitle, [&] () -> GSErrCode {
		// Stays without a value when Modify fails by itself and not in one of the steps; the
		// message then uses Modify's own text.
		std::optional<GS::UniString> failedLabel;
		GS::UniString stepDetail;
		const ACAPI::Result<void> modified = object.Modify ([&] (ACAPI::Library::Modifier& modifier) -> int {
			for (const LibraryPartModifierStep& step : steps) {
				const ACAPI::Result<void> result = step.second (modifier);
				if (result.IsErr ()) {
					// The callback can hand back only an integer, so the label and the text leave
					// it through these captured variables.
					failedLabel = step.first;
					stepDetail = result.UnwrapErr ().text;
					// An error that carries the code NoError would look like success to Modify, so
					// it is turned into APIERR_GENERAL.
					return result.UnwrapErr ().code != NoError ? result.UnwrapErr ().code : APIERR_GENERAL;
				}
			}
			return NoError;
		}, GS::UniString ());
		if (modified.IsErr ())
			answer = CreateFailedExecutionResult (modified.UnwrapErr ().code,
				ModificationFailureMessage (name, failedLabel, failedLabel.has_value () ? stepDetail : modified.UnwrapErr ().text));
		// The outcome is in the answer; the step itself never fails, so nothing is rolled back.
		return NoError;
	});
	if (notRun.HasValue ())
		return CreateFailedExecutionResult (*notRun);
	return answer;
}

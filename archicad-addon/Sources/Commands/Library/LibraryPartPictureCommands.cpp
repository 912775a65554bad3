// The pictures and the 2D symbol of a loaded part: reading them as PNG text, deleting them and
// copying the 2D symbol from another part.
#include "Commands/Library/LibraryCommands.hpp"
#include "Commands/Library/LibraryPartContent.hpp"

#include <array>

namespace {

using Picture = GS::Ref<GX::Image, GS::Counter>;

// A preview picture that is missing or does not encode is left out of the answer.
void AddPreviewPicture (GS::ObjectState& answer, const char* fieldName, const ACAPI::Result<Picture>& picture)
{
	GS::UniString text;
	if (picture.IsOk () && EncodeImageAsBase64Png (picture.Unwrap (), text))
		answer.Add (fieldName, text);
}

// Answers no value on success, otherwise the finished error response, which the caller has to
// return in place of its half-filled answer. A failed read keeps Archicad's code, a failed
// encoding gets APIERR_GENERAL.
std::optional<GS::ObjectState> AddGDLPictures (GS::ObjectState& answer, const char* fieldName, const ACAPI::Result<std::vector<Picture>>& pictures,
											   const GS::UniString& readFailure, const GS::UniString& encodeFailure)
{
	if (pictures.IsErr ())
		return CreateErrorResponse (pictures.UnwrapErr ().code, readFailure);
	if (!AddPictureList (answer, fieldName, pictures.Unwrap ()))
		return CreateErrorResponse (APIERR_GENERAL, encodeFailure);
	return std::nullopt;
}

// The label serves twice: as the name of the boolean parameter and as the name of the step in a
// failure message.
struct DeleteOption {
	const char* label;
	// A pointer to a member function of the modifier, so one loop can build the steps for all the
	// options.
	ACAPI::Result<void> (ACAPI::Library::Modifier::*call) ();
};

// In the order the steps run.
const std::array<DeleteOption, 5> DeleteOptions = { {
	{ "deletePreviewPicture", &ACAPI::Library::Modifier::DeletePreviewPicture },
	{ "deleteDarkPreviewPicture", &ACAPI::Library::Modifier::DeleteDarkPreviewPicture },
	{ "deleteGdlPictures", &ACAPI::Library::Modifier::DeleteGDLPictures },
	{ "deleteDarkGdlPictures", &ACAPI::Library::Modifier::DeleteDarkGDLPictures },
	{ "delete2DSymbol", &ACAPI::Library::Modifier::Delete2DVectorImage },
} };

}

// Preview pictures are optional and may silently be absent from the answer, but a GDL picture list
// that cannot be read or encoded fails the whole command, and what was collected until then is
// dropped.
GS::ObjectState GetLibraryPartPicturesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString name;
	if (!GetLibraryPartNameParameter (parameters, name))
		return CreateErrorResponse (APIERR_BADPARS, InvalidLibraryPartNameMessage);
	ACAPI::Result<ACAPI::Library::GSMObject> part = FindGSMObjectByName (name);
	if (part.IsErr ())
		return CreateErrorResponse (part.UnwrapErr ().code, part.UnwrapErr ().text);
	const ACAPI::Library::GSMObject& object = part.Unwrap ();

	GS::ObjectState answer;
	AddPreviewPicture (answer, "previewPicture", object.GetPreviewPicture ());
	if (std::optional<GS::ObjectState> error = AddGDLPictures (answer, "gdlPictures", object.GetGDLPictures (),
			"Failed to get the GDL pictures of the library part '" + name + "'.",
			"Failed to encode a GDL picture of the library part '" + name + "'."))
		return *error;
	AddPreviewPicture (answer, "darkPreviewPicture", object.GetDarkPreviewPicture ());
	if (std::optional<GS::ObjectState> error = AddGDLPictures (answer, "darkGdlPictures", object.GetDarkGDLPictures (),
			"Failed to get the dark GDL pictures of the library part '" + name + "'.",
			"Failed to encode a dark GDL picture of the library part '" + name + "'."))
		return *error;
	return answer;
}

GS::ObjectState SetLibraryPartPicturesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString name;
	if (!GetLibraryPartNameParameter (parameters, name))
		return CreateFailedExecutionResult (APIERR_BADPARS, InvalidLibraryPartNameMessage);
	std::vector<LibraryPartModifierStep> steps;
	bool delete2DSymbol = false;
	// The table, not the request, decides the order in which the deletions run.
	for (const DeleteOption& option : DeleteOptions) {
		bool given = false;
		parameters.Get (option.label, given);
		// An absent option and one given as false are treated alike.
		if (!given)
			continue;
		// The option is recognized by its function, so renaming the label does not break the
		// conflict check below.
		if (option.call == &ACAPI::Library::Modifier::Delete2DVectorImage)
			delete2DSymbol = true;
		// The step holds its own copy of the member pointer and applies it to the modifier that
		// ModifyLibraryPart passes in later.
		steps.emplace_back (GS::UniString (option.label), [call = option.call] (ACAPI::Library::Modifier& modifier) { return (modifier.*call) (); });
	}
	GS::UniString copyFrom;
	parameters.Get ("copy2DSymbolFrom", copyFrom);
	// The copy step is added after the deletions, so it would simply replace the symbol that was
	// to be deleted; the contradictory request is refused instead.
	if (delete2DSymbol && !copyFrom.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "'delete2DSymbol' and 'copy2DSymbolFrom' cannot be given together.");
	if (steps.empty () && copyFrom.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "Nothing to change: give at least one of the delete options or 'copy2DSymbolFrom'.");

	// The target is resolved before the source, so when both names are wrong the error is about
	// the target.
	ACAPI::Result<ACAPI::Library::GSMObject> target = FindGSMObjectByName (name);
	if (target.IsErr ())
		return CreateFailedExecutionResult (target.UnwrapErr ().code, target.UnwrapErr ().text);
	if (!copyFrom.IsEmpty ()) {
		ACAPI::Result<ACAPI::Library::GSMObject> source = FindGSMObjectByName (copyFrom);
		if (source.IsErr ())
			return CreateFailedExecutionResult (source.UnwrapErr ().code, source.UnwrapErr ().text);
		// The symbol is read before the target's modification starts, so a source that cannot be
		// found or read leaves the target unchanged.
		ACAPI::Result<VectorImage> symbol = source.Unwrap ().Get2DVectorImage ();
		if (symbol.IsErr ())
			return CreateFailedExecutionResult (symbol.UnwrapErr ().code, "Failed to get the 2D symbol of the library part '" + copyFrom + "'.");
		// The image is captured by value because source and symbol end with this block, while the
		// step runs only in the call after it.
		steps.emplace_back (GS::UniString ("copy2DSymbolFrom"), [image = symbol.Unwrap ()] (ACAPI::Library::Modifier& modifier) {
			return modifier.Set2DVectorImage (image);
		});
	}
	return ModifyLibraryPart (target, name, "Set Library Part Pictures", steps);
}

// GetRenderingScenes, SetCurrentRenderingScene and PhotoRender: Archicad's PhotoRendering scenes
// and rendering the 3D model into an image file.
#include "Commands/Project/Files/FilesCommands.hpp"

#include "Converters/ImageFileTypes.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIRendering.hpp"
#include "InputOutput/Location.hpp"

#include <optional>

namespace {

// No value: the scene is current now. Archicad does not tell which scene is current, so a name
// is checked against the list before it is handed over.
std::optional<GS::ObjectState> SetCurrentRenderingScene (const GS::UniString& sceneName)
{
	GS::Array<GS::UniString> names;
	// NoError is zero, so the condition holds only for a failure, and err is then the code to
	// report.
	if (GSErrCode err = ACAPI_Rendering_GetRenderingSceneNames (&names))
		return CreateErrorResponse (err, "Failed to get the rendering scenes.");
	bool listed = false;
	for (const GS::UniString& name : names)
		if (name == sceneName) {
			listed = true;
			break;
		}
	if (!listed)
		return CreateErrorResponse (APIERR_BADPARS,
									GS::UniString::Printf ("There is no rendering scene named '%T'. GetRenderingScenes lists the names.", &sceneName));
	// Reached only with a name taken from the list, so a failure here is Archicad refusing the
	// change rather than an unknown name.
	if (GSErrCode err = ACAPI_Rendering_SetCurrentRenderingScene (&sceneName))
		return CreateErrorResponse (err, "Failed to set the current rendering scene.");
	return std::nullopt;
}

}

GS::ObjectState GetRenderingScenesCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl& /*processControl*/) const
{
	GS::Array<GS::UniString> names;
	if (GSErrCode err = ACAPI_Rendering_GetRenderingSceneNames (&names))
		return CreateErrorResponse (err, "Failed to get the rendering scenes: no project is open.");
	GS::ObjectState answer;
	// The list is added before the loop, so a project without scenes still answers with an empty
	// sceneNames field.
	const auto& list = answer.AddList<GS::UniString> ("sceneNames");
	for (const GS::UniString& name : names)
		list (name);
	return answer;
}

GS::ObjectState SetCurrentRenderingSceneCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString sceneName;
	// A missing name, one of the wrong type and an empty one are refused alike, before the scene
	// list is read.
	if (!parameters.Get ("sceneName", sceneName) || sceneName.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "sceneName is missing.");
	// The helper answers with an error response, which is wrapped here into the failed execution
	// result this command returns.
	if (const std::optional<GS::ObjectState> error = SetCurrentRenderingScene (sceneName))
		return CreateFailedExecutionResult (*error);
	return CreateSuccessfulExecutionResult ();
}

// Path and format are checked before the scene is touched, so a request refused for either of them
// leaves the current scene as it was.
GS::ObjectState PhotoRenderCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString path;
	if (!parameters.Get ("imageFilePath", path) || path.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "imageFilePath is missing.");

	API_FTypeID fileType = APIFType_None;
	GS::UniString format;
	// An explicit format wins over the extension: "view.png" with format "jpg" is rendered as a
	// JPEG under the given name. An unknown format is refused and does not fall back to the
	// extension.
	if (parameters.Get ("format", format)) {
		if (!ParseImageFileType (format, fileType))
			return CreateFailedExecutionResult (APIERR_BADPARS, "format must be one of png, jpg, bmp, tiff and gif.");
	} else if (!ParseImageFileTypeFromExtension (path, fileType)) {
		return CreateFailedExecutionResult (
			APIERR_BADPARS, "format is missing and the extension of imageFilePath is not one of .png, .jpg, .jpeg, .bmp, .tif, .tiff and .gif.");
	}

	GS::UniString sceneName;
	// Without sceneName the render uses whichever scene is current. A name that is given but empty
	// is an error, not a request for the current one.
	if (parameters.Get ("sceneName", sceneName)) {
		if (sceneName.IsEmpty ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "sceneName is empty.");
		// The scene stays current even when the rendering below fails, as choosing it in the palette would.
		if (const std::optional<GS::ObjectState> error = SetCurrentRenderingScene (sceneName))
			return CreateFailedExecutionResult (*error);
	}

	IO::Location location (path);
	API_PhotoRenderPars photoPars {};
	photoPars.fileTypeID = fileType;
	// The record keeps a pointer to the local location, so location must outlive the render call.
	photoPars.file = &location;
	if (GSErrCode err = ACAPI_Rendering_PhotoRender (&photoPars, nullptr))
		return CreateFailedExecutionResult (err, "Failed to render the 3D model: no project is open, the 3D model could not be generated (open the 3D "
												 "window first), or the file cannot be written.");
	return CreateSuccessfulExecutionResult ();
}

// SaveCurrentWindowAsImage and GetCurrentViewImage: what a window shows, as an image file or as
// base64 text.
#include "Commands/Project/Files/FilesCommands.hpp"

#include "ApiLevel/ApiLevel.hpp"
#include "Converters/Base64.hpp"
#include "Converters/ImageFileTypes.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIImages.hpp"
#include "ACAPI/APIUserInput.hpp"
#include "Graphix/NativeImage.hpp"
#include "InputOutput/Location.hpp"

#include <cmath>
#include <optional>
#include <string>

namespace {

// Delivers window pictures in two ways. One command saves the current window through Archicad's
// project save with a picture record and answers the path, plus zoom and rotation for windows
// other than 3D. The other fetches the image of the 3D or PhotoRendering window into memory and
// returns it as base64 text with its size. Both refuse bad parameters before they ask Archicad for
// anything about a window.
struct WindowImageDepth {
	const char*      name;
	API_ColorDepthID depth;
};

const WindowImageDepth WindowImageDepths[] = {
	{ "blackAndWhite", APIColorDepth_BW },
	{ "16Colors", APIColorDepth_16C },
	{ "256Colors", APIColorDepth_256C },
	{ "16Grays", APIColorDepth_16G },
	{ "256Grays", APIColorDepth_256G },
	{ "trueColor", APIColorDepth_TC24 },
	{ "trueColorWithAlpha", APIColorDepth_TC32 },
};

// Names must match the table exactly, letter case included; no value tells the caller to refuse
// the request.
std::optional<API_ColorDepthID> WindowImageDepthOf (const GS::UniString& name)
{
	for (const WindowImageDepth& entry : WindowImageDepths)
		if (name == GS::UniString (entry.name))
			return entry.depth;
	return std::nullopt;
}

// A field that is absent leaves the value false, so these flags are off unless asked for.
bool WindowImageFlag (const GS::ObjectState& parameters, const char* field)
{
	bool value = false;
	parameters.Get (field, value);
	return value;
}

GS::ObjectState WindowImageZoom (const API_Box& box)
{
	GS::ObjectState zoom;
	zoom.Add ("xMin", box.xMin);
	zoom.Add ("yMin", box.yMin);
	zoom.Add ("xMax", box.xMax);
	zoom.Add ("yMax", box.yMax);
	return zoom;
}

}

GS::ObjectState SaveCurrentWindowAsImageCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString path;
	if (!parameters.Get ("imageFilePath", path) || path.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "imageFilePath is missing.");
	IO::Location location (path);

	API_FTypeID fileType = APIFType_None;
	// Tests for presence first, so a format that is there but not readable as text is refused
	// instead of being passed over in favour of the extension.
	if (parameters.Contains ("format")) {
		GS::UniString format;
		if (!parameters.Get ("format", format) || !ParseImageFileType (format, fileType))
			return CreateErrorResponse (APIERR_BADPARS, "format must be one of png, jpg, bmp, tiff and gif.");
	} else if (!ParseImageFileTypeFromExtension (path, fileType)) {
		return CreateErrorResponse (APIERR_BADPARS,
									"format is missing and the extension of imageFilePath is not one of .png, .jpg, .jpeg, .bmp, .tif, .tiff and .gif.");
	}

	API_ColorDepthID depth = APIColorDepth_TC24;
	if (parameters.Contains ("colorDepth")) {
		GS::UniString name;
		// A colorDepth that can't be read as text and one that isn't in the table both end without
		// a value and get the same answer. True colour applies only when the field is absent.
		const std::optional<API_ColorDepthID> found = parameters.Get ("colorDepth", name) ? WindowImageDepthOf (name) : std::nullopt;
		if (!found.has_value ())
			return CreateErrorResponse (APIERR_BADPARS, "colorDepth is not one of the allowed values.");
		depth = *found;
	}
	const bool dithered = WindowImageFlag (parameters, "dithered");
	const bool entireDrawing = WindowImageFlag (parameters, "entireDrawing");

	API_WindowInfo window {};
	if (GSErrCode err = ACAPI_Window_GetCurrentWindow (&window))
		return CreateErrorResponse (err, "Failed to get the current window.");
	// Has to be checked before the save, since Archicad would report no problem with the window
	// and write a different one.
	if (window.typeID == APIWind_MasterLayoutID)
		return CreateErrorResponse (APIERR_BADDATABASE,
									"The current window is a master layout, which cannot be saved as an image: Archicad would write another window "
									"instead. Activate a layout that uses this master layout and save that one (see ChangeWindow).");
	// Decides both how the picture is taken and whether the answer can carry a 2D zoom.
	const bool is3D = window.typeID == APIWind_3DModelID;

	API_SavePars_Picture picture {};
	picture.colorDepth = depth;
	picture.dithered = dithered;
	picture.view2D = !is3D;
	// The caller's flag is inverted: without entireDrawing the picture is cropped to what the
	// window shows.
	picture.crop = !entireDrawing;
	API_FileSavePars save {};
	save.fileTypeID = fileType;
	save.file = &location;
	// The file record names target and format, the picture record how the image is made; both are
	// locals that need to last only for this call.
	if (GSErrCode err = ACAPI_ProjectOperation_Save (&save, &picture))
		return CreateErrorResponse (err, "Failed to save the current window as an image: the current window cannot be saved as a picture (only "
										 "model, layout and 3D windows can), or the file cannot be written.");

	GS::ObjectState answer;
	answer.Add ("imageFilePath", path);
	if (!is3D) {
		API_Box box {};
		API_Tranmat transformation {};
		// The file is already written here, so a failed zoom query only leaves out zoom and
		// rotation and doesn't turn the answer into an error.
		if (ACAPI_View_GetZoom (&box, &transformation) == NoError) {
			answer.Add ("zoom", WindowImageZoom (box));
			// The first column of the matrix holds the cosine in tmx[0] and the sine in tmx[4], so
			// atan2 gives the angle in radians with its sign. A quarter turn has 0 and 1 there and
			// gives about 1.571.
			answer.Add ("rotation", std::atan2 (transformation.tmx[4], transformation.tmx[0]));
		}
	}
	return answer;
}

GS::ObjectState GetCurrentViewImageCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	if (BuildArchicadVersion () < 30)
		return CreateErrorResponse (APIERR_NOTSUPPORTED, "Available from Archicad 30.");

	API_ImageSource source = APIImageSource_3DWindow;
	// Used only in the error messages, and changed together with source so that they name the
	// window that was asked for.
	const char* windowName = "3D";
	if (parameters.Contains ("source")) {
		GS::UniString text;
		// The result of Get is not tested: a value that isn't text leaves the string empty, which
		// matches neither name and is refused below. The format field is handled the same way.
		parameters.Get ("source", text);
		if (text == GS::UniString ("RenderingWindow")) {
			source = APIImageSource_PhotoRendering;
			windowName = "PhotoRendering";
		} else if (text != GS::UniString ("3DWindow")) {
			return CreateErrorResponse (APIERR_BADPARS, "source must be 3DWindow or RenderingWindow.");
		}
	}
	NewDisplay::NativeImage::Encoding encoding = NewDisplay::NativeImage::Encoding::PNG;
	if (parameters.Contains ("format")) {
		GS::UniString text;
		parameters.Get ("format", text);
		if (text == GS::UniString ("jpg"))
			encoding = NewDisplay::NativeImage::Encoding::JPEG;
		else if (text != GS::UniString ("png"))
			return CreateErrorResponse (APIERR_BADPARS, "format must be png or jpg.");
	}

	NewDisplay::NativeImage image;
	if (GSErrCode err = ACAPI_View_GetCurrentImage (image, source))
		return CreateErrorResponse (err, GS::UniString ("Failed to get the image of the ") + windowName +
											 " window: the window is not open, or it has no image yet.");
	const UInt32 width = image.GetWidth ();
	const UInt32 height = image.GetHeight ();
	// The call can succeed and still leave an image without pixels, so the size is checked before
	// encoding.
	if (width == 0 || height == 0)
		return CreateErrorResponse (APIERR_GENERAL, GS::UniString ("The ") + windowName +
														" window has no image: the window is not open, or it has not been rendered yet.");

	const std::optional<GS::String> text = EncodeImageAsBase64 (image, encoding);
	// No value means the encoding failed; the answer is built only after this, so it never carries
	// a size without an image.
	if (!text.has_value ())
		return CreateErrorResponse (APIERR_GENERAL, GS::UniString ("Failed to encode the image of the ") + windowName + " window.");
	GS::ObjectState answer;
	answer.Add ("image", *text);
	// Widened from unsigned 32 bits to signed 64 bits, which holds every possible width and height
	// unchanged.
	answer.Add ("width", static_cast<Int64> (width));
	answer.Add ("height", static_cast<Int64> (height));
	return answer;
}

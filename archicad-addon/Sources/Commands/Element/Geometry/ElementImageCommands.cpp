// GetElementPreviewImage and GetRoomImage: pictures Archicad renders of one element or one zone,
// answered as one line of base64 text of a PNG or JPEG file.
#include "Commands/Element/Geometry/GeometryCommands.hpp"

#include "Converters/AttributeConverters.hpp"
#include "Converters/Base64.hpp"
#include "Converters/ImageFileTypes.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Graphix/NativeImage.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using ImageEncoding = NewDisplay::NativeImage::Encoding;

// Absent: the default; present but not "png" or "jpg": no value.
std::optional<ImageEncoding> ReadImageEncoding (const GS::ObjectState& parameters)
{
	// Contains is asked first because a failed Get alone could not tell an absent format from one
	// of the wrong type.
	if (!parameters.Contains ("format"))
		return ImageEncoding::PNG;
	GS::UniString format;
	// A format that is present but cannot be read as text, such as the number 5, ends here and is
	// refused instead of turning into PNG.
	if (!parameters.Get ("format", format))
		return std::nullopt;
	// The match is exact: "PNG" and "jpeg" both fall through to the refusal.
	if (format == "png")
		return ImageEncoding::PNG;
	if (format == "jpg")
		return ImageEncoding::JPEG;
	return std::nullopt;
}

}

GS::ObjectState GetElementPreviewImageCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// The braces zero the whole request, so drawnElements starts as null and not as garbage when
	// BMKillHandle gets it below.
	API_VisualOverriddenImage request {};
	request.view = APIImage_Model3D;
	if (parameters.Contains ("imageType")) {
		GS::UniString imageType;
		// The result of Get is not needed: an imageType that is not text leaves the string empty,
		// which matches no name and gets the error answer.
		parameters.Get ("imageType", imageType);
		if (imageType == "2D")
			request.view = APIImage_Model2D;
		else if (imageType == "Section")
			request.view = APIImage_Section;
		else if (imageType == "3D")
			request.view = APIImage_Model3D;
		else
			return CreateErrorResponse (APIERR_BADPARS, "Invalid imageType parameter.");
	}
	const std::optional<ImageEncoding> encoding = ReadImageEncoding (parameters);
	if (!encoding.has_value ())
		return CreateErrorResponse (APIERR_BADPARS, "Invalid format parameter.");
	UInt32 width = 0, height = 0;
	// A value returned here is a finished error answer, passed on as it is; both sides are settled
	// before the image is created from them.
	if (std::optional<GS::ObjectState> error = ReadImageSide (parameters, "width", 128, width))
		return *error;
	if (std::optional<GS::ObjectState> error = ReadImageSide (parameters, "height", 128, height))
		return *error;

	NewDisplay::NativeImage image (width, height, 32, nullptr, 1.0);
	if (!image.IsValid ())
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to create the preview image.");
	// The request only points to the local image, so the image must stay alive until the call has
	// drawn into it.
	request.nativeImagePtr = &image;
	const API_Guid elementGuid = GetGuidFromArrayItem ("elementId", parameters);
	const GSErrCode err = ACAPI_GraphicalOverride_GetVisualOverriddenImage (elementGuid, &request);
	// The handle is released before err is looked at, so that the failing path frees it too.
	BMKillHandle (&request.drawnElements);
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to get element preview image.");

	const std::optional<GS::String> text = EncodeImageAsBase64 (image, *encoding);
	if (!text.has_value ())
		return CreateErrorResponse (APIERR_GENERAL, "Failed to encode element preview image.");
	GS::ObjectState response;
	response.Add ("previewImage", *text);
	return response;
}

GS::ObjectState GetRoomImageCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	API_RoomImage request {};
	request.guid = GetGuidFromArrayItem ("zoneId", parameters);
	const std::optional<ImageEncoding> encoding = ReadImageEncoding (parameters);
	if (!encoding.has_value ())
		return CreateErrorResponse (APIERR_BADPARS, "Invalid format parameter.");
	UInt32 width = 0, height = 0;
	if (std::optional<GS::ObjectState> error = ReadImageSide (parameters, "width", 256, width))
		return *error;
	if (std::optional<GS::ObjectState> error = ReadImageSide (parameters, "height", 256, height))
		return *error;
	request.offset = 0.001;
	// Each optional setting gets its default first and is then read over it, so 0.001 stays when
	// no offset is given; the scale and the background colour work the same way.
	parameters.Get ("offset", request.offset);
	request.scale = 0.005;
	parameters.Get ("scale", request.scale);
	// White, with colour parts running from 0.0 to 1.0.
	request.backgroundColor = { 1.0, 1.0, 1.0 };
	GetColor (parameters, "backgroundColor", request.backgroundColor);

	NewDisplay::NativeImage image (width, height, 32, nullptr, 1.0);
	if (!image.IsValid ())
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to create the room image.");
	request.nativeImagePtr = &image;
	if (const GSErrCode err = ACAPI_Element_GetRoomImage (&request); err != NoError)
		return CreateErrorResponse (err, "Failed to get room image.");

	// Encoding comes after the error check, since only a successful call leaves a picture worth
	// answering.
	const std::optional<GS::String> text = EncodeImageAsBase64 (image, *encoding);
	if (!text.has_value ())
		return CreateErrorResponse (APIERR_GENERAL, "Failed to encode room image.");
	GS::ObjectState response;
	response.Add ("roomImage", *text);
	return response;
}

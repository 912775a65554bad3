#include "Converters/ImageFileTypes.hpp"

#include "Framework/CommandBase.hpp"

#include "ACAPI/APIErrors.hpp"

namespace {

struct ImageFileTypeName {
	const char* name;
	API_FTypeID type;
};

const ImageFileTypeName ImageFileTypeNames[] = {
	{ "png", APIFType_PNGFile },
	{ "jpg", APIFType_JPEGFile },
	{ "bmp", APIFType_BMPFile },
	{ "tiff", APIFType_TIFFFile },
	{ "gif", APIFType_GIFFile },
};

}

bool ParseImageFileType (const GS::UniString& name, API_FTypeID& type)
{
	for (const ImageFileTypeName& entry : ImageFileTypeNames)
		if (name == GS::UniString (entry.name)) {
			type = entry.type;
			return true;
		}
	return false;
}

bool ParseImageFileTypeFromExtension (const GS::UniString& path, API_FTypeID& type)
{
	USize dot = path.GetLength ();
	while (dot > 0 && path[dot - 1] != '.')
		--dot;
	if (dot == 0)
		return false;
	GS::UniString extension = path.GetSubstring (dot, path.GetLength () - dot);
	extension.ToLowerCase ();
	if (extension == GS::UniString ("jpeg"))
		extension = "jpg";
	else if (extension == GS::UniString ("tif"))
		extension = "tiff";
	return ParseImageFileType (extension, type);
}

std::optional<GS::ObjectState> ReadImageSide (const GS::ObjectState& parameters, const char* field, UInt32 defaultValue, UInt32& side)
{
	constexpr Int64 MaxImageSide = 4096;
	side = defaultValue;
	if (!parameters.Contains (field))
		return std::nullopt;
	Int64 value = 0;
	if (!parameters.Get (field, value) || value < 1 || value > MaxImageSide)
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString ("Invalid ") + field + " parameter: it must be between 1 and 4096.");
	side = static_cast<UInt32> (value);
	return std::nullopt;
}

// Zone categories: code and color, and the zone stamp with its parameter values, copied from a
// zone category of the project or, for a stamp none of them uses, from the library part, which
// must then be loaded.
#include "Commands/Attribute/Creation/CreationCommands.hpp"

#include "Commands/Attribute/Common/AttributeCreation.hpp"
#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/CharFields.hpp"

#include "ACAPI/APILibraryParts.hpp"
#include "GSRoot/Guid.hpp"
#include "InputOutput/Location.hpp"

#include <cstring>
#include <string>

namespace {

// Present only when the item names both guids of the stamp.
struct RequestedStamp {
	API_Guid      mainGuid {};
	GS::UniString revisionText;
};

GS::Optional<RequestedStamp> ReadRequestedStamp (const GS::ObjectState& item)
{
	GS::UniString mainText;
	RequestedStamp stamp;
	if (!item.Get ("stampMainGuid", mainText) || !item.Get ("stampRevGuid", stamp.revisionText))
		return GS::NoValue;
	stamp.mainGuid = GSGuid2APIGuid (GS::Guid (mainText));
	return stamp;
}

// The zone category whose stamp and parameter values a new or overwritten one starts from.
struct StampTemplate {
	API_AttributeIndex index;
	API_ZoneCatType    category;
	GS::UniString      name;
};

// A category being overwritten is its own template. A read that fails for another reason than there
// being no such category sets failed: another category's stamp must not replace its own.
GS::Optional<StampTemplate> ReadTemplateByIndex (API_AttributeIndex index, GSErrCode& failed)
{
	if (!index.IsPositive ())
		return GS::NoValue;
	AttributeRecord record;
	if (const GSErrCode err = record.ReadByIndex (API_ZoneCatID, index); err != NoError) {
		if (!IsNoSuchAttribute (err))
			failed = err;
		return GS::NoValue;
	}
	return StampTemplate { record.Index (), record.Get ().zoneCat, record.Name () };
}

// The first zone category with the requested stamp, else the first of all. A list Archicad cannot
// give sets failed: it does not show that the project has none.
GS::Optional<StampTemplate> FindTemplate (const GS::Optional<RequestedStamp>& stamp, GSErrCode& failed)
{
	GS::Array<API_Attribute> categories;
	failed = ACAPI_Attribute_GetAttributesByType (API_ZoneCatID, categories);
	if (failed != NoError || categories.IsEmpty ())
		return GS::NoValue;
	const API_Attribute* chosen = &categories[0];
	if (stamp.HasValue ())
		for (const API_Attribute& category : categories)
			if (category.zoneCat.stampMainGuid == stamp->mainGuid) {
				chosen = &category;
				break;
			}
	return StampTemplate { chosen->header.index, chosen->zoneCat, GetAttributeName (chosen->header) };
}

GS::ObjectState StampParametersError (GSErrCode code, const StampTemplate& stampTemplate)
{
	return CreateErrorResponse (code, "Failed to get the zone stamp parameters of Zone Category '" + stampTemplate.name +
										  "' to copy them (is its zone stamp in the loaded libraries?).");
}

std::string UniqueIdOf (const API_Guid& mainGuid, const API_Guid& revisionGuid)
{
	return "{" + APIGuidToString (mainGuid).ToUTF8 () + "}-{" + APIGuidToString (revisionGuid).ToUTF8 () + "}";
}

// One "{guid}" of at most 59 characters between the braces, from at; the guid, null when the text
// does not match or does not convert.
GS::Guid ReadBracedGuid (const char*& at)
{
	if (*at != '{')
		return {};
	const char* close = std::strchr (at + 1, '}');
	if (close == nullptr || close - (at + 1) > 59)
		return {};
	const GS::Guid guid (std::string (at + 1, close).c_str ());
	at = close + 1;
	return guid;
}

// The main guid of a unique id "{main}-{revision}"; the null guid when it has another form.
API_Guid MainGuidOfUniqueId (const char* uniqueId)
{
	const char* at = uniqueId;
	while (*at == ' ' || *at == '\t')
		++at;
	const GS::Guid main = ReadBracedGuid (at);
	if (main.IsNull () || *at != '-')
		return {};
	++at;
	if (ReadBracedGuid (at).IsNull ())
		return {};
	return GSGuid2APIGuid (main);
}

// The stamp as the user named it: its name when the item gave one, and its unique id.
GS::UniString StampDescription (const API_ZoneCatType& category, bool named)
{
	const GS::UniString uniqueId (UniqueIdOf (category.stampMainGuid, category.stampRevGuid).c_str (), CC_UTF8);
	return named ? "'" + FixedFieldText (category.stampName) + "' (" + uniqueId + ")" : uniqueId;
}

// The default parameter values of the zone stamp the category names, in place of the template's.
// A stamp the libraries do not hold, or whose parameters they cannot give, fails the item: the
// category would otherwise carry another stamp's parameters.
GS::Optional<GS::ObjectState> TakeLibraryPartParameters (const API_ZoneCatType& category, bool named, API_AttributeDef& definition)
{
	API_LibPart part {};
	part.typeID = APILib_ZoneID;
	const std::string uniqueId = UniqueIdOf (category.stampMainGuid, category.stampRevGuid);
	std::strncpy (part.ownUnID, uniqueId.c_str (), sizeof (part.ownUnID) - 1);
	if (named)
		std::memcpy (part.docu_UName, category.stampName, sizeof (part.docu_UName));
	const GSErrCode found = ACAPI_LibraryPart_Search (&part, false, false);
	delete part.location;
	if (found != NoError || MainGuidOfUniqueId (part.ownUnID) != category.stampMainGuid)
		return CreateErrorResponse (found != NoError ? found : APIERR_BADID,
									"The zone stamp " + StampDescription (category, named) + " is not in the loaded libraries.");
	double a = 0.0, b = 0.0;
	Int32 count = 0;
	API_AddParType** parameters = nullptr;
	if (const GSErrCode err = ACAPI_LibraryPart_GetParams (part.index, &a, &b, &count, &parameters); err != NoError) {
		if (parameters != nullptr)
			ACAPI_DisposeAddParHdl (&parameters);
		return CreateErrorResponse (err, "Failed to get the parameters of the zone stamp " + StampDescription (category, named) + ".");
	}
	if (parameters == nullptr)
		return GS::NoValue;
	ACAPI_DisposeAttrDefsHdls (&definition);
	definition.zone_addParItems = parameters;
	return GS::NoValue;
}

}

GS::Optional<GS::ObjectState> CreateZoneCategoriesCommand::SetTypeSpecificParameters (const GS::ObjectState& item, API_Attribute& attribute,
																					   API_AttributeDef& definition) const
{
	const GS::Optional<RequestedStamp> stamp = ReadRequestedStamp (item);
	GSErrCode failedRead = NoError;
	GS::Optional<StampTemplate> stampTemplate = ReadTemplateByIndex (attribute.header.index, failedRead);
	if (failedRead != NoError)
		return CreateErrorResponse (failedRead, "Failed to look up the attribute.");
	if (!stampTemplate.HasValue ())
		stampTemplate = FindTemplate (stamp, failedRead);
	if (failedRead != NoError)
		return CreateErrorResponse (failedRead, "Failed to list the Zone Categories of the project.");
	if (!stampTemplate.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, "The project has no Zone Category to copy the zone stamp and its parameters from.");

	API_ZoneCatType& category = attribute.zoneCat;
	std::memcpy (category.stampName, stampTemplate->category.stampName, sizeof (category.stampName));
	category.stampMainGuid = stampTemplate->category.stampMainGuid;
	category.stampRevGuid = stampTemplate->category.stampRevGuid;
	if (const GSErrCode err = ACAPI_Attribute_GetDef (API_ZoneCatID, stampTemplate->index, &definition); err != NoError)
		return StampParametersError (err, *stampTemplate);
	if (definition.zone_addParItems == nullptr)
		return StampParametersError (APIERR_GENERAL, *stampTemplate);

	if (stamp.HasValue ()) {
		category.stampMainGuid = stamp->mainGuid;
		category.stampRevGuid = GSGuid2APIGuid (GS::Guid (stamp->revisionText));
		const bool named = SetUCharProperty (item, "stampName", category.stampName);
		if (stamp->mainGuid != stampTemplate->category.stampMainGuid)
			if (auto error = TakeLibraryPartParameters (category, named, definition); error.HasValue ())
				return error;
	}
	SetUCharProperty (item, "categoryCode", category.catCode);
	GetColor (item, "color", category.rgb);
	return GS::NoValue;
}

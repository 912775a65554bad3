// Attribute listings: every attribute of one type in the open project, and the attributes of
// several types in a project file that is not open.
#include "Commands/Attribute/Listings/ListingsCommands.hpp"

#include "Commands/Attribute/Common/AttributeReading.hpp"
#include "Converters/AttributeConverters.hpp"
#include "ApiLevel/ApiLevel.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/Pair.hpp"
#include "InputOutput/Location.hpp"

#include <cstring>
#include <string>

namespace {

constexpr const char* CreationMethodNames[] = {
	"AddOn", "Merge", "Paste", "New", "Import", "Explode", "Duplicate", "Hotlink", "XRef", "Library", "LibraryMaster"
};

const char* CreationMethodName (Int32 method)
{
	if (method < 0 || method >= static_cast<Int32> (std::size (CreationMethodNames)))
		return "Unspecified";
	return CreationMethodNames[method];
}

GS::ObjectState InvalidTypeError (const GS::UniString& typeName)
{
	return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid attributeType '%T'.", typeName.ToPrintf ()));
}

// The header fields every listing writes; the name is left to the caller.
GS::ObjectState CreateHeaderObject (const API_Attr_Head& header, GS::UniString&& name)
{
	GS::ObjectState object;
	object.Add ("attributeId", CreateGuidObjectState (header.guid));
	object.Add ("index", header.index.ToInt32_Deprecated ());
	object.Add ("name", std::move (name));
	object.Add ("modificationTime", header.modiTime);
	return object;
}

GS::UniString LegacyName (const API_Attr_Head& header)
{
	return GS::UniString (std::string (header.name, strnlen (header.name, sizeof (header.name))).c_str (), CC_Default);
}

void AddCreationInfo (GS::ObjectState& object, API_AttrTypeID type, API_AttributeIndex index)
{
	GS::Optional<API_AttributeCreationInfo> info;
	if (ACAPI_Attribute_GetCreationInfo (type, index, info) != NoError || !info.HasValue ())
		return;
	GS::ObjectState& creation = object.AddObject ("creationInfo");
	creation.Add ("method", CreationMethodName (info->method));
	creation.Add ("methodDescription", info->methodDescription);
	creation.Add ("source", info->source);
	creation.Add ("creatorUserName", info->creatorUserName);
	creation.Add ("creationTime", static_cast<Int64> (info->creationTime));
}

// How many items ahead a listing's loop fetches the header it will read.
constexpr USize HeaderFetchDistance = 4;

// The records a listing hands out, released (a surface's texture file location) on every way out.
// The answer loop releases each record once it is answered, while it is still in the caches; the
// guard releases only those it did not reach, so a long list is not walked a second time.
class ListedAttributes {
public:
	ListedAttributes () = default;
	~ListedAttributes ()
	{
		for (USize i = released; i < attributes.GetSize (); ++i)
			ReleaseAttributeRecord (attributes[i]);
	}
	ListedAttributes (const ListedAttributes&) = delete;
	ListedAttributes& operator= (const ListedAttributes&) = delete;

	// Releases the record at the front of those not yet released.
	void ReleaseNext () { ReleaseAttributeRecord (attributes[released++]); }

	GS::Array<API_Attribute> attributes;

private:
	USize released = 0;
};

class ProjectFileAttributes {
public:
	ProjectFileAttributes () = default;
	~ProjectFileAttributes ()
	{
		for (GS::Pair<API_Attribute, API_AttributeDefExt>& pair : pairs) {
			ACAPI_DisposeAttrDefsHdlsExt (&pair.second);
			ReleaseAttributeRecord (pair.first);
		}
	}
	ProjectFileAttributes (const ProjectFileAttributes&) = delete;
	ProjectFileAttributes& operator= (const ProjectFileAttributes&) = delete;

	GS::Array<GS::Pair<API_Attribute, API_AttributeDefExt>> pairs;
};

// Archicad does not read these types from a file that is not open.
bool IsReadOnlyWhenOpen (API_AttrTypeID type)
{
	return type == API_LayerID || type == API_MaterialID || type == API_MEPSystemID || type == API_BuildingMaterialID;
}

GS::ObjectState ReadTypeFromProjectFile (const IO::Location& file, const GS::UniString& typeName)
{
	const API_AttrTypeID type = ConvertAttributeTypeStringToID (typeName);
	if (type == API_ZombieAttrID)
		return InvalidTypeError (typeName);

	ProjectFileAttributes read;
	const GSErrCode err = ACAPI_Attribute_GetAttributesFromProject (file, type, read.pairs);
	if (err != NoError)
		return CreateErrorResponse (err, GS::UniString::Printf ("Failed to read the %T attributes of the project file.", typeName.ToPrintf ()));
	if (read.pairs.IsEmpty () && IsReadOnlyWhenOpen (type))
		return CreateErrorResponse (APIERR_NOTSUPPORTED, GS::UniString::Printf (
			"Archicad returned no %T attributes from the project file. It does not read this type from a file that is not open; "
			"open the file and use GetAttributesByType instead.", typeName.ToPrintf ()));

	GS::ObjectState item;
	item.Add ("attributeType", typeName);
	const auto add = item.AddList<GS::ObjectState> ("attributes");
	for (const GS::Pair<API_Attribute, API_AttributeDefExt>& pair : read.pairs)
		add (CreateHeaderObject (pair.first.header, LegacyName (pair.first.header)));
	return item;
}

}

GS::ObjectState GetAttributesByTypeCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString typeName;
	parameters.Get ("attributeType", typeName);
	const API_AttrTypeID type = ConvertAttributeTypeStringToID (typeName);
	if (type == API_ZombieAttrID)
		return InvalidTypeError (typeName);

	ListedAttributes listed;
	// A failed listing is an error, never an empty list that reads as a type without attributes.
	if (const GSErrCode err = ACAPI_Attribute_GetAttributesByType (type, listed.attributes); err != NoError)
		return CreateErrorResponse (err, GS::UniString::Printf ("Failed to list the %T attributes.", typeName.ToPrintf ()));

	const bool readCreationInfo = BuildArchicadVersion () >= 30;
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("attributes");
	const USize count = listed.attributes.GetSize ();
	for (USize i = 0; i < count; ++i) {
		// The records lie 1.4 KB apart, written by the listing: a long list has left the caches
		// by now, so the two lines read of each header (its start, its guid and time behind the
		// name) are fetched a few items before they are read.
		if (i + HeaderFetchDistance < count) {
			const API_Attr_Head& ahead = listed.attributes[i + HeaderFetchDistance].header;
			__builtin_prefetch (&ahead);
			__builtin_prefetch (&ahead.guid);
		}
		const API_Attribute& attribute = listed.attributes[i];
		GS::ObjectState object = CreateHeaderObject (attribute.header, GetAttributeName (attribute.header));
		if (readCreationInfo)
			AddCreationInfo (object, type, attribute.header.index);
		add (std::move (object));
		listed.ReleaseNext ();
	}
	return answer;
}

GS::ObjectState GetAttributesFromProjectCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString path;
	if (parameters.GetType ("projectFilePath") != GS::ObjectState::Type::String || !parameters.Get ("projectFilePath", path) || path.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "projectFilePath is missing.");

	const IO::Location file (path);
	bool exists = false;
	if (IO::fileSystem.Contains (file, &exists) != NoError || !exists)
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("The file '%T' does not exist.", path.ToPrintf ()));

	// The names up to the first item that is not a text.
	GS::Array<GS::UniString> typeNames;
	if (const GS::ObjectState::Value* types = parameters.GetValue ("attributeTypes"); types != nullptr && types->GetList () != nullptr) {
		for (const GS::ObjectState::Value& entry : *types->GetList ()) {
			GS::UniString name;
			if (!entry.Get (name))
				break;
			typeNames.Push (std::move (name));
		}
	}

	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("attributesByType");
	for (const GS::UniString& typeName : typeNames)
		add (ReadTypeFromProjectFile (file, typeName));
	return answer;
}

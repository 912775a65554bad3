/*
 * Reads attributes through records that own the buffers Archicad fills and release what it
 * allocates. A per-type command builds a field filter and hands a writer to the item loop, which
 * reads each attribute into one reused record, writes the identifying fields and lets the writer
 * add the rest. Writers turn stored indices into id objects through a second, short-lived record,
 * so the one being answered is not disturbed. Small lookup tables link JSON names to API values.
 */
#include "Commands/Attribute/Common/AttributeReading.hpp"

#include "Framework/CommandBase.hpp"
#include "Framework/ObjectItems.hpp"
#include "Converters/AttributeConverters.hpp"

#include "ACAPI/APIErrors.hpp"

#include <cstring>
#include <string_view>

namespace {

struct AttributeTypeName {
	const char*    name;
	API_AttrTypeID type;
};

// The JSON names do not always follow the API's: "Surface" stands for API_MaterialID, while
// "BuildingMaterial" has a type of its own.
constexpr AttributeTypeName AttributeTypeNames[] = {
	{ "Layer", API_LayerID },
	{ "Line", API_LinetypeID },
	{ "Fill", API_FilltypeID },
	{ "Composite", API_CompWallID },
	{ "Surface", API_MaterialID },
	{ "LayerCombination", API_LayerCombID },
	{ "ZoneCategory", API_ZoneCatID },
	{ "Profile", API_ProfileID },
	{ "PenTable", API_PenTableID },
	{ "MEPSystem", API_MEPSystemID },
	{ "OperationProfile", API_OperationProfileID },
	{ "BuildingMaterial", API_BuildingMaterialID },
};

}

// A const array has internal linkage by default; the extern declaration in the included header is
// what makes this one visible to other sources. Its size of 10 must match there.
const TextureStatusFlag TextureStatusFlags[10] = {
	{ APITxtr_UseAlpha, "useAlphaChannel" },
	{ APITxtr_FitPict, "FitPicture" },
	{ APITxtr_FillRectNatur, "FillRectangle" },
	{ APITxtr_TransPattern, "alphaChannelChangesTransparency" },
	{ APITxtr_DiffusePattern, "alphaChannelChangesDiffuseColor" },
	{ APITxtr_SpecularPattern, "alphaChannelChangesSpecularColor" },
	{ APITxtr_AmbientPattern, "alphaChannelChangesAmbientColor" },
	{ APITxtr_SurfacePattern, "alphaChannelChangesSurfaceColor" },
	{ APITxtr_MirrorX, "mirrorX" },
	{ APITxtr_MirrorY, "mirrorY" },
};

API_AttrTypeID ConvertAttributeTypeStringToID (const GS::UniString& typeName)
{
	for (const AttributeTypeName& entry : AttributeTypeNames)
		if (typeName == GS::UniString (entry.name))
			return entry.type;
	return API_ZombieAttrID;
}

// The list is read into a local first, so the filter changes only once the whole read has
// succeeded. A list read as empty still activates it, and Allows then refuses every field.
GetFieldsFilter::GetFieldsFilter (const GS::ObjectState& parameters)
{
	GS::Array<GS::UniString> requested;
	if (parameters.IsList ("fields") && parameters.Get ("fields", requested)) {
		active = true;
		names = std::move (requested);
	}
}

bool GetFieldsFilter::Names (const char* field) const
{
	if (!active)
		return false;
	const GS::UniString wanted (field);
	for (const GS::UniString& name : names)
		if (name == wanted)
			return true;
	return false;
}

bool GetFieldsFilter::Allows (const char* field) const
{
	return !active || Names (field);
}

// Zeroing matters because the first read and the destructor both release the record, and must not
// meet stray pointers in it.
AttributeRecord::AttributeRecord () : attribute {}
{
}

AttributeRecord::~AttributeRecord ()
{
	Release ();
}

GSErrCode AttributeRecord::ReadByGuid (API_AttrTypeID type, const API_Guid& guid)
{
	// Release comes before the reset: clearing the record first would lose the pointers to what
	// the previous read allocated.
	Release ();
	attribute = {};
	attribute.header.typeID = type;
	attribute.header.guid = guid;
	return Read ();
}

GSErrCode AttributeRecord::ReadByIndex (API_AttrTypeID type, API_AttributeIndex index)
{
	Release ();
	attribute = {};
	attribute.header.typeID = type;
	attribute.header.index = index;
	return Read ();
}

// The callers have just zeroed the record, so the text pointers must be attached anew for each
// read. Clearing the buffers keeps the texts of an earlier attribute from showing up when this
// read fills none.
GSErrCode AttributeRecord::Read ()
{
	name.Clear ();
	attribute.header.uniStringNamePtr = &name;
	if (attribute.header.typeID == API_BuildingMaterialID) {
		materialId.Clear ();
		manufacturer.Clear ();
		description.Clear ();
		AttachBuildingMaterialTexts (attribute, &materialId, &manufacturer, &description);
	}
	return ACAPI_Attribute_Get (&attribute);
}

void AttributeRecord::Release ()
{
	ReleaseAttributeRecord (attribute);
}

GS::UniString GetAttributeName (const API_Attr_Head& header)
{
	API_Attribute attribute {};
	attribute.header.typeID = header.typeID;
	attribute.header.index = header.index;
	attribute.header.guid = header.guid;
	GS::UniString name;
	attribute.header.uniStringNamePtr = &name;
	const GSErrCode err = ACAPI_Attribute_Get (&attribute);
	// Released before the error check so that both ways out are covered; name is a separate buffer
	// and stays valid.
	ReleaseAttributeRecord (attribute);
	// strnlen stops at the size of the field, so a name that fills it without a terminator is not
	// read past its end. The std::string copy supplies the terminator for the conversion.
	if (err != NoError)
		return GS::UniString (std::string (header.name, strnlen (header.name, sizeof (header.name))).c_str (), CC_Default);
	return name;
}

GS::Optional<GS::ObjectState> GetAttributeIdFromIndex (API_AttrTypeID type, API_AttributeIndex index)
{
	if (index.ToInt32_Deprecated () <= 0)
		return {};
	AttributeRecord record;
	if (record.ReadByIndex (type, index) != NoError)
		return {};
	return CreateIdObjectState ("attributeId", record.Guid ());
}

// When the index does not resolve, the field is absent from the object, not null or empty.
void AddAttributeIdFromIndex (GS::ObjectState& object, const char* field, API_AttrTypeID type, API_AttributeIndex index)
{
	GS::Optional<GS::ObjectState> id = GetAttributeIdFromIndex (type, index);
	if (id.HasValue ())
		object.Add (field, std::move (*id));
}

void ReadAttributeItems (const GS::ObjectState& parameters, const char* listField, API_AttrTypeID type, GS::ObjectState& answer,
						 const char* answerField, const std::function<void (const AttributeRecord&, GS::ObjectState&)>& writeFields)
{
	const auto add = answer.AddList<GS::ObjectState> (answerField);
	ObjectItems items;
	GetObjectItems (parameters, listField, items);
	// One record serves all items and each read replaces its content. writeFields must copy what
	// it needs and keep no reference to the record.
	AttributeRecord record;
	for (const GS::ObjectState& item : items) {
		const GSErrCode err = record.ReadByGuid (type, GetGuidFromArrayItem ("attributeId", item));
		if (err != NoError) {
			add (CreateErrorResponse (err, "Failed to retrieve attribute."));
			continue;
		}
		GS::ObjectState object;
		// These three fields are written without asking a filter, so they are present in each
		// successful entry whatever "fields" says.
		object.Add ("attributeId", CreateGuidObjectState (record.Guid ()));
		object.Add ("index", record.Index ().ToInt32_Deprecated ());
		object.Add ("name", record.Name ());
		writeFields (record, object);
		add (std::move (object));
	}
}

// The read's own code takes precedence; holdsList counts only after a successful read. NoError
// with holdsList false gives APIERR_GENERAL, and NoError with true gives no value, meaning the
// caller may go on.
GS::Optional<GS::ObjectState> StartingDefinitionError (GSErrCode read, bool holdsList, const GS::UniString& message)
{
	if (read != NoError)
		return CreateErrorResponse (read, message);
	if (!holdsList)
		return CreateErrorResponse (APIERR_GENERAL, message);
	return GS::NoValue;
}

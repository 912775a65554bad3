// Attributes by index or guid, pens and fonts.
#include "Attributes/AttributeStore.hpp"
#include "Core/ProjectState.hpp"

#include "StandIn/Calls.hpp"

#include "InputOutput/Location.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

using namespace acstub::model;

namespace {

// The caller's name string survives; the rest of the header is the attribute's.
void FillHeader (const AttributeData& attribute, API_Attr_Head& head)
{
	GS::UniString* namePtr = head.uniStringNamePtr;
	head = attribute.attribute.FullHeader ();
	head.uniStringNamePtr = namePtr;
	CopyUtf8Cut (attribute.name.ToUTF8 (), head.name, sizeof (head.name));
	if (namePtr != nullptr)
		*namePtr = attribute.name;
}


}

namespace acstub::model {

// The whole record over the caller's; the caller's name and text buffers receive their texts, and a
// Surface gets a texture location of its own (the caller deletes it). The caller's record is of the
// attribute's type (a look-up by guid checks it), so its text pointers are read only for a building
// material: in a record of another type those bytes are that type's.
void FillRecord (const AttributeData& found, API_Attribute& attribute)
{
	const API_Attr_Head head = attribute.header;
	const bool material = found.attribute.header.typeID == API_BuildingMaterialID && head.typeID == API_BuildingMaterialID;
	GS::UniString* const id = material ? attribute.buildingMaterial.id : nullptr;
	GS::UniString* const manufacturer = material ? attribute.buildingMaterial.manufacturer : nullptr;
	GS::UniString* const description = material ? attribute.buildingMaterial.description : nullptr;
	found.attribute.CopyTo (attribute);
	attribute.header = head;
	FillHeader (found, attribute.header);
	if (found.attribute.header.typeID == API_BuildingMaterialID) {
		const auto give = [] (GS::UniString* target, const GS::UniString& text) {
			if (target != nullptr)
				*target = text;
		};
		give (attribute.buildingMaterial.id = id, found.bmId);
		give (attribute.buildingMaterial.manufacturer = manufacturer, found.bmManufacturer);
		give (attribute.buildingMaterial.description = description, found.bmDescription);
	}
	if (found.attribute.header.typeID == API_MaterialID)
		attribute.material.texture.fileLoc = new IO::Location (found.textureFile);
}

// A listed attribute into a fresh, all-zero element: nothing is cleared twice and no whole record
// is copied; a fresh element has no name or text buffers attached.
void ListRecord (const AttributeData& found, API_Attribute& attribute)
{
	found.attribute.WriteInto (attribute);
	CopyUtf8Cut (found.name.ToUTF8 (), attribute.header.name, sizeof (attribute.header.name));
	if (found.attribute.header.typeID == API_MaterialID)
		attribute.material.texture.fileLoc = new IO::Location (found.textureFile);
}

}

GSErrCode ACAPI_Attribute_Get (API_Attribute* attribute)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_Get", [&] { return std::string (attribute != nullptr ? AttributeHeadKey (attribute->header) : ""); }))
		return err;
	if (attribute == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_AttrTypeID type = attribute->header.typeID;
	if (type <= API_ZombieAttrID || type > API_LastAttributeID)
		return APIERR_BADPARS;
	const AttributeData* found = nullptr;
	if (GSErrCode err = FindAttributeOfHeader (session.project, attribute->header, found))
		return err;
	FillRecord (*found, *attribute);
	return NoError;
}

GSErrCode ACAPI_Attribute_Search (API_Attr_Head* attrHead)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_Search", [&] { return std::string (attrHead != nullptr ? AttributeHeadKey (*attrHead) : ""); }))
		return err;
	if (attrHead == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* found = nullptr;
	if (!IsNullGuid (attrHead->guid)) {
		found = FindAttributeByGuid (session.project, attrHead->typeID, attrHead->guid);
		if (found == nullptr)
			return APIERR_BADID;
	} else {
		found = FindAttributeByName (session.project, attrHead->typeID, RequestedName (*attrHead));
		if (found == nullptr)
			return APIERR_BADNAME;
	}
	FillHeader (*found, *attrHead);
	return NoError;
}

GSErrCode ACAPI_Attribute_GetNum (API_AttrTypeID typeID, UInt32& count)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetNum", [&] { return std::to_string (typeID); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	auto it = session.project.attributes.find (typeID);
	count = it != session.project.attributes.end () ? static_cast<UInt32> (it->second.size ()) : 0;
	return NoError;
}

GSErrCode ACAPI_Font_GetFontNum (Int32* count)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Font_GetFontNum"))
		return err;
	if (count == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	*count = static_cast<Int32> (session.project.fonts.size ());
	return NoError;
}

GSErrCode ACAPI_Font_GetFont (API_FontType* font)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Font_GetFont", [&] { return std::string (font != nullptr ? std::to_string (font->head.index.ToInt32_Deprecated ()) : ""); }))
		return err;
	if (font == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const Int32 index = font->head.index.ToInt32_Deprecated ();
	if (index < 1 || index > static_cast<Int32> (session.project.fonts.size ()))
		return APIERR_BADINDEX;
	const FontData& stored = session.project.fonts[static_cast<size_t> (index - 1)];
	font->capitalFactor = stored.capitalFactor;
	if (font->head.uniStringNamePtr != nullptr)
		*font->head.uniStringNamePtr = stored.name;
	return NoError;
}

GSErrCode ACAPI_Font_SearchFont (API_FontType& font)
{
	const GS::UniString name = RequestedName (font.head);
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Font_SearchFont", [&] { return name.ToUTF8 (); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Font indices are 16-bit: fonts beyond them cannot be named by index.
	const size_t count = std::min<size_t> (session.project.fonts.size (), std::numeric_limits<short>::max ());
	std::optional<size_t> sameButCase;
	for (size_t i = 0; i < count && !name.IsEmpty (); ++i) {
		const GS::UniString& stored = session.project.fonts[i].name;
		if (stored == name) {
			sameButCase = i;
			break;
		}
		if (!sameButCase.has_value () && stored.IsEqual (name, GS::CaseInsensitive))
			sameButCase = i;
	}
	if (!sameButCase.has_value ())
		return APIERR_BADNAME;
	font.head.index = static_cast<Int32> (*sameButCase + 1);
	font.capitalFactor = session.project.fonts[*sameButCase].capitalFactor;
	return NoError;
}

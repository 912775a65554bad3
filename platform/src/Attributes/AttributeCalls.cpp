// Attributes by index or guid, pens and fonts.
#include "Core/ProjectState.hpp"

#include "StandIn/Calls.hpp"

#include <cstring>

using namespace acstub::model;

namespace {

std::string AttributeKey (const API_Attr_Head& head)
{
	const std::string which = IsNullGuid (head.guid) ? std::to_string (head.index.ToInt32_Deprecated ()) : GuidText (head.guid);
	return std::to_string (head.typeID) + ":" + which;
}

// The caller's name string survives; the rest of the header is the attribute's.
void FillHeader (const AttributeData& attribute, API_Attr_Head& head)
{
	GS::UniString* namePtr = head.uniStringNamePtr;
	head = attribute.attribute.header;
	head.uniStringNamePtr = namePtr;
	GS::UniString name = attribute.name;
	std::string utf8 = name.ToUTF8 ();
	size_t length = std::min<size_t> (utf8.size (), API_NameLen - 1);
	while (length > 0 && length < utf8.size () && (static_cast<unsigned char> (utf8[length]) & 0xC0) == 0x80)
		--length;
	std::memset (head.name, 0, sizeof (head.name));
	std::memcpy (head.name, utf8.data (), length);
	if (namePtr != nullptr)
		*namePtr = attribute.name;
}

}

GSErrCode ACAPI_Attribute_Get (API_Attribute* attribute)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Attribute_Get", attribute != nullptr ? AttributeKey (attribute->header) : ""))
		return err;
	if (attribute == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_AttrTypeID type = attribute->header.typeID;
	if (type <= API_ZombieAttrID || type > API_LastAttributeID)
		return APIERR_BADPARS;
	const bool byGuid = !IsNullGuid (attribute->header.guid);
	const AttributeData* found = byGuid ? FindAttributeByGuid (session.project, type, attribute->header.guid)
										: FindAttribute (session.project, type, attribute->header.index);
	if (found == nullptr)
		return byGuid ? APIERR_BADID : APIERR_BADINDEX;
	API_Attr_Head head = attribute->header;
	*attribute = found->attribute;
	attribute->header = head;
	FillHeader (*found, attribute->header);
	return NoError;
}

GSErrCode ACAPI_Attribute_Search (API_Attr_Head* attrHead)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Attribute_Search", attrHead != nullptr ? AttributeKey (*attrHead) : ""))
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
		const GS::UniString name = attrHead->uniStringNamePtr != nullptr ? *attrHead->uniStringNamePtr
																		 : GS::UniString (std::string (attrHead->name, strnlen (attrHead->name, API_NameLen)));
		found = FindAttributeByName (session.project, attrHead->typeID, name);
		if (found == nullptr)
			return APIERR_BADNAME;
	}
	FillHeader (*found, *attrHead);
	return NoError;
}

GSErrCode ACAPI_Attribute_GetNum (API_AttrTypeID typeID, UInt32& count)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Attribute_GetNum", std::to_string (typeID)))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	auto it = session.project.attributes.find (typeID);
	count = it != session.project.attributes.end () ? static_cast<UInt32> (it->second.size ()) : 0;
	return NoError;
}

GSErrCode ACAPI_Attribute_GetPen (API_PenType* pen)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Attribute_GetPen", pen != nullptr ? std::to_string (pen->index) : ""))
		return err;
	if (pen == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const API_PenType& stored : session.project.pens) {
		if (stored.index == pen->index) {
			*pen = stored;
			return NoError;
		}
	}
	return APIERR_BADINDEX;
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
	if (GSErrCode err = acstub::Call ("ACAPI_Font_GetFont", font != nullptr ? std::to_string (font->head.index.ToInt32_Deprecated ()) : ""))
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

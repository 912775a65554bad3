// Deleting attributes: what the project cannot do without stays, and what referred to a deleted
// attribute falls back to the first attribute of its type that remains.
#include "Attributes/AttributeStore.hpp"

#include "GSRoot/Array.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>

using namespace acstub::model;

namespace {

// The attributes of the indices that may go, each once; the last of the type always stays.
std::vector<API_AttributeIndex> DeletableOf (const ProjectState& project, API_AttrTypeID type, const std::vector<API_AttributeIndex>& indices)
{
	// The result keeps the order of indices, so when not all of them may go, the earlier ones in
	// the request win.
	std::vector<API_AttributeIndex> deletable;
	const auto list = project.attributes.find (type);
	if (list == project.attributes.end ())
		return deletable;
	// Counts what would be left after the deletions accepted so far. With three attributes, all
	// asked for and none kept by the project, it goes 3, 2, 1 and the third is skipped.
	size_t remaining = list->second.size ();
	for (const API_AttributeIndex& index : indices) {
		const AttributeData* attribute = FindAttribute (project, type, index);
		// The null test comes first because IsKeptAttribute takes the attribute by reference.
		// Unknown, kept and repeated indices are passed over without an error, and a repeated one
		// must not lower remaining twice.
		if (attribute == nullptr || remaining <= 1 || IsKeptAttribute (project, *attribute) ||
			std::find (deletable.begin (), deletable.end (), index) != deletable.end ())
			continue;
		deletable.push_back (index);
		--remaining;
	}
	return deletable;
}

// The caller holds the session lock and leaves at least one attribute of the type out of
// deletable, because the replacement is searched among the rest.
void DeleteWithFallback (Session& session, API_AttrTypeID type, const std::vector<API_AttributeIndex>& deletable)
{
	if (deletable.empty ())
		return;
	API_AttributeIndex replacement;
	// First means list order, not lowest index. A list of 1, 2, 3 losing 1 and 3 falls back to 2.
	for (const AttributeData& attribute : session.project.attributes[type])
		if (std::find (deletable.begin (), deletable.end (), attribute.attribute.header.index) == deletable.end ()) {
			replacement = attribute.attribute.header.index;
			break;
		}
	// All deleted indices share one replacement that is not itself deleted, so no fallback leads
	// to another deleted attribute.
	std::vector<AttributeFallback> fallbacks;
	for (const API_AttributeIndex& index : deletable)
		fallbacks.push_back ({ type, index, replacement });
	RemoveAttributes (session, type, fallbacks);
}

// Type 2 with indices 4 and 7 gives "2:4,7"; an empty list gives "2:".
std::string IndexListKey (API_AttrTypeID type, const GS::Array<API_AttributeIndex>& indices)
{
	std::string key = std::to_string (type) + ":";
	for (UIndex i = 0; i < indices.GetSize (); ++i)
		key += (i == 0 ? "" : ",") + std::to_string (indices[i].ToInt32_Deprecated ());
	return key;
}

}

namespace acstub::model {

// Takes no lock itself, so the caller must already hold session.mutex. It doesn't tell which
// attributes stayed; a caller that needs to know looks at the list afterwards.
void DeleteAttributesOf (Session& session, API_AttrTypeID type, const std::vector<API_AttributeIndex>& indices)
{
	DeleteWithFallback (session, type, DeletableOf (session.project, type, indices));
}

}

GSErrCode ACAPI_Attribute_Delete (const API_Attr_Head& attrHead)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_Delete", [&] { return AttributeHeadKey (attrHead); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!IsAttributeType (attrHead.typeID))
		return APIERR_BADPARS;
	AttributeData* attribute = nullptr;
	if (GSErrCode err = FindAttributeToChange (session.project, attrHead, attribute))
		return err;
	if (GSErrCode err = CheckAttributeTypeEditable (attribute->attribute.header.typeID))
		return err;
	// A single deletion reports a kept attribute, while ACAPI_Attribute_DeleteMore skips it and
	// still answers NoError.
	if (IsKeptAttribute (session.project, *attribute))
		return APIERR_REFUSEDCMD;
	DeleteWithFallback (session, attrHead.typeID, { attribute->attribute.header.index });
	return NoError;
}

GSErrCode ACAPI_Attribute_DeleteMore (API_AttrTypeID typeID, const GS::Array<API_AttributeIndex>& attrIndexList)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_DeleteMore", [&] { return IndexListKey (typeID, attrIndexList); }))
		return err;
	if (!IsAttributeType (typeID))
		return APIERR_BADPARS;
	if (GSErrCode err = CheckAttributeTypeEditable (typeID))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<API_AttributeIndex> indices;
	for (UIndex i = 0; i < attrIndexList.GetSize (); ++i)
		indices.push_back (attrIndexList[i]);
	DeleteWithFallback (session, typeID, DeletableOf (session.project, typeID, indices));
	return NoError;
}

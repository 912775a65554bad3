// The element listings of the current database: by type, in drawing order, in creation order, section elements.
#include "Commands/Element/Listing/ElementListing.hpp"

#include "Framework/CommandBase.hpp"
#include "Commands/Element/Common/ElementFilters.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/ElementTypes.hpp"

#include <unordered_set>

namespace {

constexpr const char* IncludeSubElemObjects = "IncludeSubElemObjects";

// A list with an item that is not a text filters nothing.
void ReadFilters (const GS::ObjectState& parameters, ElementListingRequest& request)
{
	GS::Array<GS::UniString> filters;
	if (!parameters.Get ("filters", filters))
		return;
	for (const GS::UniString& filter : filters) {
		if (filter == IncludeSubElemObjects)
			request.includeSubElemObjects = true;
		else
			request.filterBits |= ConvertFilterStringToFlag (filter);
	}
}

// The element that a listed guid stands for: a readable section element's parent, any other
// guid itself. Answers whether its header could be read into header.
bool ResolveModelElement (const API_Guid& guid, API_Guid& modelElement, API_Elem_Head& header)
{
	modelElement = guid;
	if (!LoadElementHeaderByGuid (guid, header))
		return false;
	if (header.type.typeID != API_SectElemID)
		return true;
	API_Element sectionElement {};
	sectionElement.header = header;
	if (ACAPI_Element_Get (&sectionElement) != NoError)
		return true;
	modelElement = sectionElement.sectElem.parentGuid;
	return LoadElementHeaderByGuid (modelElement, header);
}

// Objects that belong to another element (zone stamps, the parts of stairs and railings) are
// listed with their owner, not on their own. header is null when it could not be read.
bool IsSubElementObject (const API_Elem_Head* header)
{
	if (header == nullptr || header->type.typeID != API_ObjectID)
		return false;
	API_Element object {};
	object.header = *header;
	if (ACAPI_Element_Get (&object) != NoError)
		return true;
	return !IsNullGuid (object.object.owner);
}

bool AppliesSubElementRule (const ElementListingRequest& request, API_ElemTypeID type)
{
	return !request.includeSubElemObjects && (type == API_ZombieElemID || type == API_ObjectID);
}

// Guid sets of the walks: a project of 100k elements must not cost a search per element.
using GuidSet = std::unordered_set<API_Guid>;

}

GS::Optional<GS::UniString> ReadElementListingRequest (const GS::ObjectState& parameters, ElementListingRequest& request)
{
	request = ElementListingRequest {};
	if (parameters.Contains ("elementType")) {
		GS::UniString typeName;
		parameters.Get ("elementType", typeName);
		request.elementType = GetElementTypeFromNonLocalizedName (typeName);
		if (request.elementType == API_ZombieElemID)
			return GS::UniString::Printf ("Invalid elementType '%T'.", typeName.ToPrintf ());
	}
	ReadFilters (parameters, request);
	return GS::NoValue;
}

API_Guid GetGuidFromDatabaseArrayItem (const GS::ObjectState& item)
{
	return GetGuidFromArrayItem ("databaseId", item);
}

GSErrCode GetElementsFromCurrentDatabase (const ElementListingRequest& request, const ElementListAdder& elements)
{
	GS::Array<API_Guid> guids;
	if (const GSErrCode err = ACAPI_Element_GetElemList (API_ElemType (request.elementType), &guids, request.filterBits, APINULLGuid); err != NoError)
		return err;

	const bool subElementRule = AppliesSubElementRule (request, request.elementType);
	// A list of one other type holds no section element to replace and no Object to test.
	if (!subElementRule && request.elementType != API_ZombieElemID && request.elementType != API_SectElemID) {
		for (const API_Guid& guid : guids)
			elements (CreateIdObjectState ("elementId", guid));
		return NoError;
	}
	for (const API_Guid& guid : guids) {
		API_Guid modelElement;
		API_Elem_Head header {};
		const bool hasHeader = ResolveModelElement (guid, modelElement, header);
		if (subElementRule && IsSubElementObject (hasHeader ? &header : nullptr))
			continue;
		// Two section elements of one model element list it twice, as Archicad's list does.
		elements (CreateIdObjectState ("elementId", modelElement));
	}
	return NoError;
}

GSErrCode GetElementsInDrawOrderFromCurrentDatabase (const ElementListingRequest& request, const ElementListAdder& elements)
{
	GuidSet walked;
	GuidSet listed;
	API_Elem_Head walkHeader {};
	for (;;) {
		if (const GSErrCode err = ACAPI_DrawOrder_DrawOrderGetNext (request.filterBits, &walkHeader); err != NoError)
			return err == APIERR_NOMORE ? NoError : err;
		// A walk that comes round to an element again has ended.
		if (IsNullGuid (walkHeader.guid) || !walked.insert (walkHeader.guid).second)
			return NoError;
		API_Guid modelElement;
		API_Elem_Head header {};
		const bool hasHeader = ResolveModelElement (walkHeader.guid, modelElement, header);
		const API_ElemTypeID type = (hasHeader ? header : walkHeader).type.typeID;
		if (request.elementType != API_ZombieElemID && type != request.elementType)
			continue;
		if (AppliesSubElementRule (request, type) && IsSubElementObject (hasHeader ? &header : nullptr))
			continue;
		if (listed.insert (modelElement).second)
			elements (CreateIdObjectState ("elementId", modelElement));
	}
}

namespace {

class CreationOrderTableDisposer {
public:
	CreationOrderTableDisposer () = default;
	~CreationOrderTableDisposer () { ACAPI_DrawOrder_DisposeCreationOrderTable (); }

	CreationOrderTableDisposer (const CreationOrderTableDisposer&) = delete;
	CreationOrderTableDisposer& operator= (const CreationOrderTableDisposer&) = delete;
};

}

GSErrCode GetElementsInCreationOrderFromCurrentDatabase (const ElementListAdder& elements)
{
	if (const GSErrCode err = ACAPI_DrawOrder_InitCreationOrderTable (nullptr); err != NoError)
		return err;
	const CreationOrderTableDisposer disposer;

	GuidSet returned;
	API_Guid previous = APINULLGuid;
	for (;;) {
		API_Guid next = APINULLGuid;
		const GSErrCode err = ACAPI_DrawOrder_CreationOrderGetNext (&previous, &next);
		if (err == APIERR_NOMORE)
			return NoError;
		if (err != NoError)
			return err;
		if (IsNullGuid (next) || !returned.insert (next).second)
			return NoError;
		elements (CreateIdObjectState ("elementId", next));
		previous = next;
	}
}

GSErrCode GetSectionElementsFromCurrentDatabase (const ElementListAdder& sectionElements)
{
	GS::Array<API_Guid> guids;
	if (const GSErrCode err = ACAPI_Element_GetElemList (API_ElemType (API_SectElemID), &guids, APIFilt_None, APINULLGuid); err != NoError)
		return err;

	for (const API_Guid& guid : guids) {
		API_Element sectionElement {};
		sectionElement.header.guid = guid;
		if (ACAPI_Element_Get (&sectionElement) != NoError)
			continue;
		const API_Guid& owner = sectionElement.sectElem.parentGuid;
		GS::ObjectState item;
		item.Add ("sectionElementId", CreateGuidObjectState (guid));
		item.Add ("ownerElementId", CreateGuidObjectState (owner));
		API_Elem_Head ownerHeader {};
		// An MEP owner is an external element, whose type has no name among the element types.
		if (LoadElementHeaderByGuid (owner, ownerHeader) && ownerHeader.type.typeID != API_ExternalElemID)
			item.Add ("ownerElementType", GetElementTypeNonLocalizedName (ownerHeader.type.typeID));
		sectionElements (std::move (item));
	}
	return NoError;
}

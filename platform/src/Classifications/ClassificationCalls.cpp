// Placeholder: every call of the classification interface refuses until the store answers it.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"

// Gives the classification functions of the interface a uniform refusal. Each one passes its own
// name to acstub::Call, hands back any nonzero error from it, and otherwise returns
// APIERR_NOTSUPPORTED. No session is opened, no argument is read and no output is written, so the
// functions share no state here and can be called in any order.
GSErrCode ACAPI_Classification_GetClassificationSystems (GS::Array<API_ClassificationSystem>& systems)
{
	// The error from Call takes precedence: the caller sees APIERR_NOTSUPPORTED only when Call
	// returned zero. The name is passed as plain text, so a renamed or copied function needs its
	// string changed by hand.
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_GetClassificationSystems"))
		return err;
	// The array keeps whatever the caller had in it; it is not cleared. An old result can
	// therefore still be there after the refusal.
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Classification_GetClassificationSystem (API_ClassificationSystem& system)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_GetClassificationSystem"))
		return err;
	// The record serves as input and output, and it comes back exactly as it was passed.
	return APIERR_NOTSUPPORTED;
}

// No guid is assigned to the record, so the caller must not take its guid field for that of a new
// system.
GSErrCode ACAPI_Classification_CreateClassificationSystem (API_ClassificationSystem& system)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_CreateClassificationSystem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Classification_ChangeClassificationSystem (const API_ClassificationSystem& system)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_ChangeClassificationSystem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

// The guid is not looked up, so a null or unknown one gets the same answer as any other.
GSErrCode ACAPI_Classification_DeleteClassificationSystem (const API_Guid& systemGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_DeleteClassificationSystem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Classification_GetClassificationSystemRootItems (const API_Guid& systemGuid, GS::Array<API_ClassificationItem>& items)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_GetClassificationSystemRootItems"))
		return err;
	return APIERR_NOTSUPPORTED;
}

// The item stays as the caller filled it, so its name and description say nothing about the
// project after this call.
GSErrCode ACAPI_Classification_GetClassificationItem (API_ClassificationItem& item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_GetClassificationItem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

// The system, parent and next guids are not checked against each other; a mismatched set gets the
// same answer as a matching one.
GSErrCode ACAPI_Classification_CreateClassificationItem (API_ClassificationItem& item, const API_Guid& systemGuid, const API_Guid& parentGuid, const API_Guid& nextGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_CreateClassificationItem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Classification_ChangeClassificationItem (const API_ClassificationItem& item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_ChangeClassificationItem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Classification_DeleteClassificationItem (const API_Guid& itemGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_DeleteClassificationItem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Classification_GetClassificationItemSystem (const API_Guid& itemGuid, API_ClassificationSystem& system)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_GetClassificationItemSystem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

// The parent record is untouched, which differs from an answer of "no parent": only the error code
// tells the caller that nothing was looked up.
GSErrCode ACAPI_Classification_GetClassificationItemParent (const API_Guid& itemGuid, API_ClassificationItem& parent)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_GetClassificationItemParent"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Classification_GetClassificationItemChildren (const API_Guid& itemGuid, GS::Array<API_ClassificationItem>& children)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Classification_GetClassificationItemChildren"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Element_GetClassificationInSystem (const API_Guid& elemGuid, const API_Guid& systemGuid, API_ClassificationItem& item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetClassificationInSystem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

// The array is left alone, so an empty one after this call does not mean that the item is unused.
GSErrCode ACAPI_Element_GetElementsWithClassification (const API_Guid& itemGuid, GS::Array<API_Guid>& elemGuids)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetElementsWithClassification"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Element_AddClassificationItem (const API_Guid& elemGuid, const API_Guid& itemGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_AddClassificationItem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Element_RemoveClassificationItem (const API_Guid& elemGuid, const API_Guid& itemGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_RemoveClassificationItem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

// The flag keeps its earlier value. A caller that never set it must test the error code before
// reading it.
GSErrCode ACAPI_Element_IsClassificationItemVisible (const API_Guid& elemGuid, const API_Guid& itemGuid, bool& visible)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_IsClassificationItemVisible"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Element_GetClassificationInSystemDefault (const API_ElemType& type, const API_Guid& systemGuid, API_ClassificationItem& item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetClassificationInSystemDefault"))
		return err;
	return APIERR_NOTSUPPORTED;
}

// The element type is not validated, so an invalid type gets the same code as a valid one.
GSErrCode ACAPI_Element_IsClassificationItemVisibleDefault (const API_ElemType& type, const API_Guid& itemGuid, bool& visible)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_IsClassificationItemVisibleDefault"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Attribute_GetClassificationItems (const API_Attr_Head& attrHead, GS::Array<GS::Pair<API_Guid, API_Guid>>& items)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Attribute_GetClassificationItems"))
		return err;
	return APIERR_NOTSUPPORTED;
}

// The attribute header is not resolved, so a header that names no attribute gets no error of its
// own.
GSErrCode ACAPI_Attribute_GetClassificationInSystem (const API_Attr_Head& attrHead, const API_Guid& systemGuid, API_ClassificationItem& item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Attribute_GetClassificationInSystem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Attribute_AddClassificationItem (const API_Attr_Head& attrHead, const API_Guid& itemGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Attribute_AddClassificationItem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

GSErrCode ACAPI_Attribute_RemoveClassificationItem (const API_Attr_Head& attrHead, const API_Guid& itemGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Attribute_RemoveClassificationItem"))
		return err;
	return APIERR_NOTSUPPORTED;
}

// As with the element calls, the flag is meaningful only after a return of zero, which this body
// never gives.
GSErrCode ACAPI_Attribute_IsClassificationItemVisible (const API_Attr_Head& attrHead, const API_Guid& itemGuid, bool& visible)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Attribute_IsClassificationItemVisible"))
		return err;
	return APIERR_NOTSUPPORTED;
}

// The tool default calls: reading and changing a tool's settings with their memo and marker, and
// the classification items and property values of the default element.
#include "Defaults/ToolDefaults.hpp"

#include "Core/PropertyValueForms.hpp"

#include "Elements/ElementAccess.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/Hierarchy.hpp"
#include "Elements/MemoParts.hpp"

#include "ACAPI/APILibraryParts.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cstring>

using namespace acstub::model;

namespace {

// Reads and changes the tool defaults kept in the session's project. The calls report themselves
// to acstub first, and an error from there ends them before any project data is read.
// ToolDefaultOf hands out a copy, or a fresh default for a tool that was never changed, and the
// work on it runs under the session mutex. Changes are made on that copy and stored by
// PutToolDefault only when all checks have passed, so a refused change leaves the project's
// default as it was.
std::string DefaultsKey (const API_ElemType& type)
{
	const ElemTypeInfo* info = FindElemTypeInfo (type.typeID);
	return info != nullptr ? info->name : std::to_string (Int32 (type.typeID));
}

// The marker entries of a call: every entry must be a kind the type's tool has.
GSErrCode CheckSubElements (const ToolDefaultData& data, UInt32 nSubElems, const API_SubElement* subElems)
{
	// A null array is accepted only with a count of 0, which is how the calls without marker
	// entries come in.
	if (nSubElems > 0 && subElems == nullptr)
		return APIERR_BADPARS;
	// The APISubElement_NoParams bit is masked out first, so a main marker passes with or without
	// it. Any entry is refused when the tool has no marker; GiveDefaults and WriteDefaults rely on
	// this when they dereference data.marker inside their loops.
	for (UInt32 i = 0; i < nSubElems; ++i)
		if ((subElems[i].subType & ~APISubElement_NoParams) != APISubElement_MainMarker || !data.marker.has_value ())
			return APIERR_BADPARS;
	return NoError;
}

// Fills the caller's record and memo; on a failed copy every memo handed out so far is freed.
GSErrCode GiveDefaults (const Session& session, const ToolDefaultData& data, API_Element& element, API_ElementMemo* memo,
						UInt32 nSubElems, API_SubElement* subElems)
{
	CopyOut (ElementData { data.element, {}, APINULLGuid }, element);
	// The story is not taken from the stored default: the caller gets the one active at the time
	// of the call.
	element.header.floorInd = session.activeStory;
	if (memo != nullptr)
		if (GSErrCode err = GiveMemoParts (data.memo, *memo, APIMemoMask_All); err != NoError)
			return err;
	for (UInt32 i = 0; i < nSubElems; ++i) {
		API_SubElement& sub = subElems[i];
		CopyOut (ElementData { data.marker->element, {}, APINULLGuid }, sub.subElem);
		sub.subElem.header.floorInd = session.activeStory;
		// A copy, because dropping the parameters for an entry with APISubElement_NoParams must
		// not touch the marker data that later entries are filled from.
		acstub::ElementMemoData markerMemo = data.marker->memo;
		if ((sub.subType & APISubElement_NoParams) != 0)
			markerMemo.params.reset ();
		if (GSErrCode err = GiveMemoParts (markerMemo, sub.memo, APIMemoMask_All); err != NoError) {
			// If the copy for entry 2 fails, the memos of entries 0 and 1 are freed here and then
			// the element's own memo.
			for (UInt32 given = 0; given < i; ++given)
				DisposeMemoParts (subElems[given].memo);
			if (memo != nullptr)
				DisposeMemoParts (*memo);
			return err;
		}
	}
	return NoError;
}

// With a mask, CopyMaskedRecord decides which fields change and the rest of the target stays.
// Without one the whole record is replaced.
void TakeDefaultRecord (const API_Element& source, const API_Element* mask, API_Element& target)
{
	if (mask != nullptr) {
		CopyMaskedRecord (source, *mask, target);
		return;
	}
	// Kept aside because the full copy overwrites the header, and the default must keep the type
	// it is stored for.
	const API_ElemType type = target.header.type;
	CopyOut (ElementData { source, {}, APINULLGuid }, target);
	target.header.type = type;
}

GSErrCode ReadDefaults (const char* function, API_Element* element, API_ElementMemo* memo, UInt32 nSubElems, API_SubElement* subElems)
{
	// The call is reported before the arguments are checked, so a null element has to be allowed
	// for while the key is built.
	if (GSErrCode err = acstub::Call (function, element != nullptr ? DefaultsKey (element->header.type) : std::string ()))
		return err;
	// This test comes before the check of the type, so external elements are served by their
	// class's hook. A request with marker entries skips the branch and goes through the ordinary
	// checks below.
	if (element != nullptr && element->header.type.typeID == API_ExternalElemID && nSubElems == 0) {
		// The tool of a class of external elements belongs to the domain that defines the class.
		const ExternalClassHooks* external = FindExternalClass (element->header.type.classID);
		if (external == nullptr || external->giveDefaults == nullptr)
			return APIERR_BADPARS;
		Session& session = TheSession ();
		// The hook runs with the session mutex already held.
		Lock lock (session.mutex);
		return external->giveDefaults (session, *element, memo);
	}
	if (element == nullptr || !IsValidElemType (element->header.type.typeID))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ToolDefaultData data = ToolDefaultOf (session.project, element->header.type);
	if (GSErrCode err = CheckSubElements (data, nSubElems, subElems); err != NoError)
		return err;
	return GiveDefaults (session, data, *element, memo, nSubElems, subElems);
}

// Merges the caller's record, memo and marker entries into a copy of the default and stores it in
// one step. Any return before PutToolDefault discards the copy.
GSErrCode WriteDefaults (const char* function, API_Element* element, API_ElementMemo* memo, const API_Element* mask, UInt32 nSubElems,
						 API_SubElement* subElems, const API_Element* subMasks)
{
	if (GSErrCode err = acstub::Call (function, element != nullptr ? DefaultsKey (element->header.type) : std::string ()))
		return err;
	if (element == nullptr || !IsValidElemType (element->header.type.typeID))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_ElemType type = element->header.type;
	ToolDefaultData data = ToolDefaultOf (session.project, type);
	if (GSErrCode err = CheckSubElements (data, nSubElems, subElems); err != NoError)
		return err;
	TakeDefaultRecord (*element, mask, data.element);
	// Checked after the merge, so it is the resulting layer that must exist, whether it came from
	// the caller or was left alone by the mask.
	if (FindAttribute (session.project, API_LayerID, data.element.header.layer) == nullptr)
		return APIERR_BADINDEX;
	// A null memo keeps the stored one. A given memo replaces it as a whole: the old parts are
	// cleared first, so none of them is carried over.
	if (memo != nullptr) {
		data.memo = {};
		TakeMemoParts (*memo, APIMemoMask_All, data.memo);
	}
	// Every entry writes to the same single marker. With two entries the second is applied on top
	// of the first, and the memo left at the end is that of the second.
	for (UInt32 i = 0; i < nSubElems; ++i) {
		SubElementData& marker = *data.marker;
		TakeDefaultRecord (subElems[i].subElem, subMasks != nullptr ? &subMasks[i] : nullptr, marker.element);
		// A marker is held as an Object element, whatever type a masked copy may have brought in
		// from the caller's record.
		marker.element.header.type = API_ElemType (API_ObjectID);
		marker.memo = {};
		TakeMemoParts (subElems[i].memo, APIMemoMask_All, marker.memo);
	}
	// PutToolDefault also sets the type again and clears the guid, so an identity in the caller's
	// header is not kept.
	PutToolDefault (session.project, type, std::move (data));
	return NoError;
}

// The shared read, change and store sequence of the classification and property calls. The passed
// function gets a copy of the default while the session mutex is held, so it can read the project
// without locking; an error from it throws the copy away.
template <typename Change>
GSErrCode ChangeToolDefault (const API_ElemType& type, Change&& change)
{
	if (!IsValidElemType (type.typeID))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ToolDefaultData data = ToolDefaultOf (session.project, type);
	if (GSErrCode err = change (data); err != NoError)
		return err;
	PutToolDefault (session.project, type, std::move (data));
	return NoError;
}

// A loaded library part by its unique id.
const LibraryPartData* FindLibraryPartByUnID (const ProjectState& project, const char* unID)
{
	// An empty id must match nothing; otherwise it would find the first part whose own id is empty
	// too.
	if (unID[0] == 0)
		return nullptr;
	for (const LibraryPartData& data : project.libraryParts)
		if (std::strncmp (unID, data.part.ownUnID, API_UnIDLen) == 0)
			return &data;
	return nullptr;
}

}

GSErrCode ACAPI_Element_GetDefaults (API_Element* element, API_ElementMemo* memo)
{
	// A count of 0 lets the null array pass CheckSubElements, and only the element and its memo
	// are filled.
	return ReadDefaults ("ACAPI_Element_GetDefaults", element, memo, 0, nullptr);
}

GSErrCode ACAPI_Element_GetDefaultsExt (API_Element* element, API_ElementMemo* memo, UInt32 nSubElems, API_SubElement* subElems)
{
	return ReadDefaults ("ACAPI_Element_GetDefaultsExt", element, memo, nSubElems, subElems);
}

GSErrCode ACAPI_Element_ChangeDefaults (API_Element* element, API_ElementMemo* memo, const API_Element* mask)
{
	return WriteDefaults ("ACAPI_Element_ChangeDefaults", element, memo, mask, 0, nullptr, nullptr);
}

GSErrCode ACAPI_Element_ChangeDefaultsExt (API_Element* element, API_ElementMemo* memo, const API_Element* mask, UInt32 nSubElems,
										   API_SubElement* subElems, const API_Element* subMasks)
{
	return WriteDefaults ("ACAPI_Element_ChangeDefaultsExt", element, memo, mask, nSubElems, subElems, subMasks);
}

GSErrCode ACAPI_Element_GetClassificationItemsDefault (const API_ElemType& type, GS::Array<GS::Pair<API_Guid, API_Guid>>& items)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetClassificationItemsDefault", DefaultsKey (type)))
		return err;
	if (!IsValidElemType (type.typeID))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Emptied only after the checks, so a refused call leaves the caller's array as it was.
	items.Clear ();
	for (const ClassificationChoice& choice : ToolDefaultOf (session.project, type).classificationItems)
		items.Push ({ choice.system, choice.item });
	return NoError;
}

GSErrCode ACAPI_Element_AddClassificationItemDefault (const API_ElemType& type, const API_Guid& itemGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_AddClassificationItemDefault", DefaultsKey (type) + " " + GuidText (itemGuid)))
		return err;
	return ChangeToolDefault (type, [&] (ToolDefaultData& data) {
		// The item takes the place of the one the default had in its system.
		const std::optional<ClassificationChoice> choice = ClassificationChoiceOf (TheSession ().project.classifications, itemGuid);
		if (!choice.has_value ())
			return APIERR_BADID;
		ChooseClassification (data.classificationItems, *choice);
		return NoError;
	});
}

GSErrCode ACAPI_Element_RemoveClassificationItemDefault (const API_ElemType& type, const API_Guid& itemGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_RemoveClassificationItemDefault", DefaultsKey (type) + " " + GuidText (itemGuid)))
		return err;
	return ChangeToolDefault (type, [&] (ToolDefaultData& data) {
		// The number of erased entries decides the result: if the default didn't hold the item,
		// APIERR_BADID is returned and nothing is stored.
		return std::erase_if (data.classificationItems, [&] (const ClassificationChoice& choice) { return choice.item == itemGuid; }) > 0 ? NoError : APIERR_BADID;
	});
}

GSErrCode ACAPI_Element_SetPropertiesOfDefaultElem (const API_ElemType& type, const GS::Array<API_Property>& properties)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_SetPropertiesOfDefaultElem", DefaultsKey (type)))
		return err;
	return ChangeToolDefault (type, [&] (ToolDefaultData& data) {
		// Every record is checked first: one refusal changes nothing.
		const ProjectState& project = TheSession ().project;
		std::vector<API_Property> checked;
		for (const API_Property& property : properties) {
			std::optional<API_PropertyDefinition> definition = FindPropertyDefinition (project, property.definition.guid);
			if (!definition.has_value ())
				return APIERR_BADID;
			// A property set back to its default is not checked for its value, since that value is
			// never stored.
			if (!property.isDefault && !PropertyValueFits (*definition, property.value))
				return APIERR_BADPARS;
			checked.push_back (property);
			// The project's own definition replaces the one the caller passed, so only the guid of
			// the caller's definition matters.
			checked.back ().definition = std::move (*definition);
		}
		for (const API_Property& property : checked) {
			// The held value goes first, so each guid is kept at most once. If the same property
			// is listed twice, with 1 and then 2, only 2 remains.
			std::erase_if (data.properties, [&] (const API_Property& held) { return held.definition.guid == property.definition.guid; });
			// Back to the definition's default: the default element holds no value of its own.
			if (!property.isDefault)
				data.properties.push_back (property);
		}
		return NoError;
	});
}

GSErrCode ACAPI_Element_GetPropertyValuesOfDefaultElem (const API_ElemType& type, const GS::Array<API_PropertyDefinition>& definitions,
														GS::Array<API_Property>& properties)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Element_GetPropertyValuesOfDefaultElem", DefaultsKey (type)))
		return err;
	if (!IsValidElemType (type.typeID))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	properties.Clear ();
	for (const API_Property& held : ToolDefaultOf (session.project, type).properties) {
		// An empty list of definitions asks for everything. Only values the default element holds
		// itself are answered: a requested property without one is left out, with no error.
		const bool asked = definitions.IsEmpty () || std::any_of (definitions.begin (), definitions.end (), [&] (const API_PropertyDefinition& definition) {
			return definition.guid == held.definition.guid;
		});
		if (asked)
			properties.Push (held);
	}
	return NoError;
}

GSErrCode ACAPI_LibraryPart_GetMarkerParent (const API_ElemType& elemType, API_LibPart& parent)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_LibraryPart_GetMarkerParent", [&] { return std::to_string (Int32 (elemType.typeID)); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ToolDefaultData tool = ToolDefaultOf (session.project, elemType);
	// Most tools have no marker and end here. Fresh window, door, section and interior elevation
	// tools do have one.
	if (!tool.marker.has_value ())
		return APIERR_BADID;
	const Int32 markerInd = tool.marker->element.object.libInd;
	const auto& parts = session.project.libraryParts;
	// The library index is 1-based: with five parts, 5 means parts[4], while 0 and 6 give no part
	// and end in APIERR_BADID.
	const LibraryPartData* marker = markerInd >= 1 && static_cast<size_t> (markerInd) <= parts.size () ? &parts[static_cast<size_t> (markerInd) - 1] : nullptr;
	// The marker's part names its parent by unique id, so the parent must itself be among the
	// loaded parts to be found.
	const LibraryPartData* found = marker != nullptr ? FindLibraryPartByUnID (session.project, marker->part.parentUnID) : nullptr;
	if (found == nullptr)
		return APIERR_BADID;
	parent = found->part;
	// The copied record would otherwise hand the caller the location pointer held by the project's
	// own part.
	parent.location = nullptr;
	return NoError;
}

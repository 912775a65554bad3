// Attribute definitions (dash items, hatch lines, skins, state tables, pen lists), listings,
// creation records, pens in effect, the current layer combination and the connection priority
// forms.
#include "Core/ProjectState.hpp"

#include "GSRoot/Array.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/Optional.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/StoredAddPar.hpp"
#include "VectorImage/ProfileVectorImage.hpp"

#include <cstring>

using namespace acstub::model;

namespace {

// Type 2 with index 5 gives "2:5".
std::string TypeIndexKey (API_AttrTypeID type, API_AttributeIndex index)
{
	return std::to_string (type) + ":" + std::to_string (index.ToInt32_Deprecated ());
}

// A handle exactly as large as the list; null for an empty list. False when the allocation fails.
template <typename T>
bool ListHandle (const std::vector<T>& list, T**& handle)
{
	// Set to null first, so that a failed allocation leaves nothing for the disposal to mistake
	// for a handle.
	handle = nullptr;
	if (list.empty ())
		return true;
	// The size matters as much as the content: HandleRecords works out the number of records from
	// it when a definition is handed back.
	GSHandle memory = BMAllocateHandle (static_cast<GSSize> (list.size () * sizeof (T)), ALLOCATE_CLEAR, 0);
	if (memory == nullptr)
		return false;
	// A bytewise copy, so T must be a plain record without owned members.
	std::memcpy (*memory, list.data (), list.size () * sizeof (T));
	handle = reinterpret_cast<T**> (memory);
	return true;
}

// BMKillHandle is given the address of a local copy, so the caller's own field has to be set to
// null separately; otherwise it would keep pointing at released memory.
template <typename T>
void KillHandle (T**& handle)
{
	GSHandle memory = reinterpret_cast<GSHandle> (handle);
	BMKillHandle (&memory);
	handle = nullptr;
}

// The reverse of the reading in ReadHandedLists: a skin that is both core and finish gets both
// bits, and one that is neither gets 0.
std::vector<API_CWallComponent> SkinRecords (const std::vector<acstub::CompositeSkin>& skins)
{
	std::vector<API_CWallComponent> records;
	records.reserve (skins.size ());
	for (const acstub::CompositeSkin& skin : skins)
		records.push_back ({ skin.buildingMaterial, skin.framePen, (skin.core ? APICWallComp_Core : 0u) | (skin.finish ? APICWallComp_Finish : 0u),
							 skin.thickness });
	return records;
}

std::vector<API_CWallLineComponent> SeparatorRecords (const std::vector<acstub::CompositeSeparator>& separators)
{
	std::vector<API_CWallLineComponent> records;
	records.reserve (separators.size ());
	for (const acstub::CompositeSeparator& separator : separators)
		records.push_back ({ separator.lineType, separator.linePen });
	return records;
}

// Layout and master layout windows use the pen table in effect for layouts; every other window
// type uses the one for the model.
bool IsLayoutWindow (API_WindowTypeID type)
{
	return type == APIWind_LayoutID || type == APIWind_MasterLayoutID;
}

const AttributeData* PenTableOfCurrentWindow (const Session& session)
{
	return PenTableInEffect (session.project, IsLayoutWindow (session.currentWindow.type));
}

// The layers' state as a layer combination holds it.
constexpr GSFlags LayerStateFlags = APILay_Hidden | APILay_Locked | APILay_ForceToWire;

// A combination matches when it has a state for each layer and all of them agree with the layers
// as they stand.
bool MatchesLayers (const AttributeData& combination, const AttributeList& layers)
{
	if (combination.layerStats.size () != layers.size ())
		return false;
	for (const auto& [index, stat] : combination.layerStats) {
		const AttributeData* layer = nullptr;
		// The binary search requires the layers in ascending index order, which is how Create
		// appends them.
		const auto found = std::lower_bound (layers.begin (), layers.end (), index,
											 [] (const AttributeData& a, API_AttributeIndex wanted) { return a.attribute.header.index < wanted; });
		if (found != layers.end () && found->attribute.header.index == index)
			layer = &*found;
		// Only the hidden, locked and wireframe bits are compared, together with the connection
		// class; a layer that differs in another flag still matches.
		if (layer == nullptr || (layer->attribute.header.flags & LayerStateFlags) != (stat.lFlags & LayerStateFlags) ||
			layer->attribute.layer.conClassId != stat.conClassId)
			return false;
	}
	return true;	// as many states as layers, each naming a different layer (the file refuses repeats)
}

constexpr Int32 UIPriorityMax = 999;

// The parameters of the category's zone stamp: the defaults of the loaded library part whose main
// guid the category names; none when no loaded part has it.
bool ZoneStampParameters (const ProjectState& project, const API_ZoneCatType& category, API_AddParType**& handle)
{
	handle = nullptr;
	// A category that names no stamp is not a failure: the handle stays null and the result is
	// true.
	if (IsNullGuid (category.stampMainGuid))
		return true;
	// Only the first braced guid of a library part's identifier is compared, as a prefix. Both
	// sides are put into lower case, so the case of the hexadecimal digits does not matter.
	const std::string prefix = "{" + GS::UniString (GuidText (category.stampMainGuid)).ToLowerCase ().ToUTF8 () + "}";
	for (const LibraryPartData& part : project.libraryParts) {
		// The identifier sits in a fixed buffer; strnlen keeps the read inside it when no
		// terminator is found.
		const std::string unId = GS::UniString (std::string (part.part.ownUnID, strnlen (part.part.ownUnID, sizeof (part.part.ownUnID)))).ToLowerCase ().ToUTF8 ();
		// The first matching part decides. False is returned only when its parameters could not be
		// turned into a handle.
		if (unId.starts_with (prefix))
			return acstub::StoredParsToHandle (part.params, &handle) == NoError;
	}
	// No loaded part matched, which also counts as success with a null handle.
	return true;
}

}

namespace acstub::model {

// Builds a definition the caller owns, with copies of the lists, and releases it through
// ACAPI_DisposeAttrDefsHdlsExt. It takes no lock itself, so data must be kept from changing by the
// caller, as ACAPI_Attribute_GetDefExt does.
GSErrCode MakeDefinitionExt (const AttributeData& data, API_AttributeDefExt& defs)
{
	// Clears every pointer without releasing what it held, so a definition from an earlier call
	// has to be disposed of first. The disposal on failure below also depends on this start.
	defs = {};
	bool allocated = true;
	switch (data.attribute.header.typeID) {
		case API_FilltypeID:
			// The chain stops at the first allocation that fails; the handles after it stay null
			// from the reset, and those before it are released below.
			allocated = ListHandle (data.hatchLines, defs.fill_lineItems) && ListHandle (data.lineLengths, defs.fill_lineLength) &&
						ListHandle (data.symbolLines, defs.sfill_Lines) && ListHandle (data.symbolArcs, defs.sfill_Arcs) &&
						ListHandle (data.hotspots, defs.sfill_HotSpots) && ListHandle (data.solidFills, defs.sfill_SolidFills) &&
						ListHandle (data.solidFillCoords, defs.sfill_SolidFillCoords) && ListHandle (data.solidFillEnds, defs.sfill_SolidFillEnds) &&
						ListHandle (data.solidFillArcs, defs.sfill_SolidFillArcs);
			break;
		case API_CompWallID:
			allocated = ListHandle (SkinRecords (data.skins), defs.cwall_compItems) && ListHandle (SeparatorRecords (data.separators), defs.cwall_compLItems);
			break;
		case API_PenTableID:
			// Unlike the handles, the array is made even when there are no pens.
			defs.penTable_Items = new GS::Array<API_Pen> ();
			for (const API_Pen& pen : data.pens)
				defs.penTable_Items->Push (pen);
			break;
		case API_ProfileID:
			// A profile without an image hands none; one with an image always hands a name table.
			if (data.profileImage != nullptr) {
				// The image and the name table are copies, so the caller may change or delete them
				// without touching the project.
				defs.profile_vectorImageItems = new ProfileVectorImage (*data.profileImage);
				defs.profile_vectorImageParameterNames = data.profileParameterNames != nullptr
															 ? new GS::HashTable<GS::Guid, GS::UniString> (*data.profileParameterNames)
															 : new GS::HashTable<GS::Guid, GS::UniString> ();
			}
			break;
		default:
			break;
	}
	if (!allocated) {
		ACAPI_DisposeAttrDefsHdlsExt (&defs);
		return APIERR_MEMFULL;
	}
	return NoError;
}

}

// Appends to the array, so records already in it stay. A valid type with no attributes is no error
// and adds nothing.
GSErrCode ACAPI_Attribute_GetAttributesByType (API_AttrTypeID typeID, GS::Array<API_Attribute>& attributes)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetAttributesByType", [&] { return std::to_string (typeID); }))
		return err;
	if (typeID <= API_ZombieAttrID || typeID > API_LastAttributeID)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const auto found = session.project.attributes.find (typeID);
	if (found == session.project.attributes.end ())
		return NoError;
	// Each element is value-initialised (cleared) in place and filled there: no temporary record.
	std::vector<API_Attribute>& items = attributes.Std ();
	// Room for the old and new records is made at once, so the array does not move its large
	// records while it grows.
	items.reserve (items.size () + found->second.size ());
	for (const AttributeData& data : found->second)
		ListRecord (data, items.emplace_back ());
	return NoError;
}

GSErrCode ACAPI_Attribute_GetDef (API_AttrTypeID typeID, API_AttributeIndex index, API_AttributeDef* defs)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetDef", [&] { return TypeIndexKey (typeID, index); }))
		return err;
	if (defs == nullptr)
		return APIERR_BADPARS;
	*defs = {};
	// The caller's definition has been cleared by now, so even an unknown index leaves it empty
	// and fit to be disposed of.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* data = FindAttribute (session.project, typeID, index);
	if (data == nullptr)
		return APIERR_BADINDEX;
	bool allocated = true;
	// At most one of these three branches applies. For any other type the result is NoError with
	// an empty definition.
	if (typeID == API_LinetypeID)
		allocated = ListHandle (data->dashItems, defs->ltype_dashItems) && ListHandle (data->lineItems, defs->ltype_lineItems);
	if (typeID == API_LayerCombID) {
		// The table is made even for a combination without states, while an empty dash or line
		// list gives a null handle.
		defs->layer_statItems = new GS::HashTable<API_AttributeIndex, API_LayerStat> ();
		for (const auto& [layer, stat] : data->layerStats)
			defs->layer_statItems->Put (layer, stat);
	}
	// Parameters stored with the category come first; only when it has none are the defaults of
	// its stamp read from the loaded library parts.
	if (typeID == API_ZoneCatID)
		allocated = data->zoneParams.has_value () ? acstub::StoredParsToHandle (*data->zoneParams, &defs->zone_addParItems) == NoError
												  : ZoneStampParameters (session.project, data->attribute.ZoneCat (), defs->zone_addParItems);
	// Whatever was already made is released before the error returns, so the caller has nothing to
	// free.
	if (!allocated) {
		ACAPI_DisposeAttrDefsHdls (defs);
		return APIERR_MEMFULL;
	}
	return NoError;
}

// Counterpart of ACAPI_Attribute_GetDef. The structure itself stays the caller's, and its fields
// end up null.
GSErrCode ACAPI_DisposeAttrDefsHdls (API_AttributeDef* defs)
{
	if (defs == nullptr)
		return APIERR_BADPARS;
	KillHandle (defs->ltype_dashItems);
	KillHandle (defs->ltype_lineItems);
	delete defs->layer_statItems;
	defs->layer_statItems = nullptr;
	acstub::DisposeAddParHandle (&defs->zone_addParItems);
	return NoError;
}

GSErrCode ACAPI_Attribute_GetDefExt (API_AttrTypeID typeID, API_AttributeIndex index, API_AttributeDefExt* defs)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetDefExt", [&] { return TypeIndexKey (typeID, index); }))
		return err;
	if (defs == nullptr)
		return APIERR_BADPARS;
	*defs = {};
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* data = FindAttribute (session.project, typeID, index);
	if (data == nullptr)
		return APIERR_BADINDEX;
	// The lists are copied while the lock is still held, so the pointer into the project is not
	// used after another call could change it.
	return MakeDefinitionExt (*data, *defs);
}

// Serves callers and also MakeDefinitionExt, which may pass a half-filled definition; fields that
// were never filled are null there.
GSErrCode ACAPI_DisposeAttrDefsHdlsExt (API_AttributeDefExt* defs)
{
	if (defs == nullptr)
		return APIERR_BADPARS;
	KillHandle (defs->fill_lineItems);
	KillHandle (defs->fill_lineLength);
	KillHandle (defs->sfill_Lines);
	KillHandle (defs->sfill_Arcs);
	KillHandle (defs->sfill_HotSpots);
	KillHandle (defs->sfill_SolidFills);
	KillHandle (defs->sfill_SolidFillCoords);
	KillHandle (defs->sfill_SolidFillEnds);
	KillHandle (defs->sfill_SolidFillArcs);
	KillHandle (defs->cwall_compItems);
	KillHandle (defs->cwall_compLItems);
	// These objects come from new in MakeDefinitionExt, so a definition filled by other means must
	// allocate them the same way to be disposed of here.
	delete defs->penTable_Items;
	defs->penTable_Items = nullptr;
	delete defs->profile_vectorImageItems;
	defs->profile_vectorImageItems = nullptr;
	delete defs->profile_vectorImageParameterNames;
	defs->profile_vectorImageParameterNames = nullptr;
	return NoError;
}

GSErrCode ACAPI_Attribute_GetCreationInfo (API_AttrTypeID typeID, API_AttributeIndex index, GS::Optional<API_AttributeCreationInfo>& info)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetCreationInfo", [&] { return TypeIndexKey (typeID, index); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* data = FindAttribute (session.project, typeID, index);
	if (data == nullptr)
		return APIERR_BADINDEX;
	// Emptied only after the attribute is found: an unknown index leaves info as it was, while an
	// attribute without a creation record gives no value and NoError.
	info = GS::NoValue;
	if (data->creation.has_value ()) {
		const acstub::AttributeCreationData& c = *data->creation;
		// The values are given by position, so they must follow the order of the structure's
		// fields.
		info = API_AttributeCreationInfo { c.method, c.methodDescription, c.source, c.creatorUserName, c.creationTime };
	}
	return NoError;
}

// The answer depends on the current window, so it can change without any change to the attributes.
// Index 0 means that no table is in effect.
GSErrCode ACAPI_Attribute_GetCurrPenSet (API_AttributeIndex* penTable)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Attribute_GetCurrPenSet"))
		return err;
	if (penTable == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* table = PenTableOfCurrentWindow (session);
	*penTable = table != nullptr ? table->attribute.header.index : API_AttributeIndex (0);
	return NoError;
}

// Counts the pens of the table that ACAPI_Attribute_GetCurrPenSet names, or gives 0 when there is
// none.
GSErrCode ACAPI_Attribute_GetPenNum (Int32* count)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Attribute_GetPenNum"))
		return err;
	if (count == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const AttributeData* table = PenTableOfCurrentWindow (session);
	*count = table != nullptr ? static_cast<Int32> (table->pens.size ()) : 0;
	return NoError;
}

// The record is both input and output: its index names the pen wanted, and the whole record is
// overwritten when that pen is found.
GSErrCode ACAPI_Attribute_GetPen (API_Pen* pen)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_GetPen", [&] { return std::string (pen != nullptr ? std::to_string (pen->index) : ""); }))
		return err;
	if (pen == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (const AttributeData* table = PenTableOfCurrentWindow (session)) {
		// The search needs the pens in ascending index order, which ReadHandedLists provides by
		// numbering them by place.
		const auto found = std::lower_bound (table->pens.begin (), table->pens.end (), pen->index,
											 [] (const API_Pen& stored, short wanted) { return stored.index < wanted; });
		if (found != table->pens.end () && found->index == pen->index) {
			*pen = *found;
			return NoError;
		}
	}
	// Reached both when no table is in effect and when the table lacks the pen.
	return APIERR_BADINDEX;
}

// The current combination is not stored but found by comparing each one with the layers' present
// state. The first match in list order wins, and 0 means that none matches.
GSErrCode ACAPI_Navigator_GetCurrLayerComb (API_AttributeIndex* layerComb)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetCurrLayerComb"))
		return err;
	if (layerComb == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	*layerComb = 0;
	const auto combinations = session.project.attributes.find (API_LayerCombID);
	if (combinations == session.project.attributes.end ())
		return NoError;
	// Gives the reference below something to bind to in a project without layers. A combination
	// with no states matches such a project.
	static const AttributeList noLayers;
	const auto layers = session.project.attributes.find (API_LayerID);
	const AttributeList& layerList = layers != session.project.attributes.end () ? layers->second : noLayers;
	for (const AttributeData& combination : combinations->second)
		if (MatchesLayers (combination, layerList)) {
			*layerComb = combination.attribute.header.index;
			break;
		}
	return NoError;
}

// Element priorities are twice the displayed ones, so only even values from 0 to 1998 can be
// converted: 1998 gives 999, while 7 is refused.
GSErrCode ACAPI_Element_Elem2UIPriority (Int32 elemPriority, Int32* uiPriority)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_Elem2UIPriority", [&] { return std::to_string (elemPriority); }))
		return err;
	if (uiPriority == nullptr || elemPriority < 0 || elemPriority > 2 * UIPriorityMax || elemPriority % 2 != 0)
		return APIERR_BADPARS;
	*uiPriority = elemPriority / 2;
	return NoError;
}

// The inverse conversion: 0 to 999 becomes 0 to 1998, so each result is accepted by
// ACAPI_Element_Elem2UIPriority. The output is left alone when the input is refused.
GSErrCode ACAPI_Element_UI2ElemPriority (Int32 uiPriority, Int32* elemPriority)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_UI2ElemPriority", [&] { return std::to_string (uiPriority); }))
		return err;
	if (elemPriority == nullptr || uiPriority < 0 || uiPriority > UIPriorityMax)
		return APIERR_BADPARS;
	*elemPriority = uiPriority * 2;
	return NoError;
}

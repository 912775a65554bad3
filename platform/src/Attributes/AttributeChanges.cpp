// Creating and changing attributes: the record and the definition's lists as the caller hands
// them, checked the way Archicad checks them, into the project's attribute lists.
#include "Attributes/AttributeStore.hpp"
#include "Core/ProjectState.hpp"
#include "Elements/ElementStore.hpp"

#include "GSRoot/Array.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cstring>
#include <ctime>

using namespace acstub;
using namespace acstub::model;

namespace {

// The whole records a handle holds (a null handle holds none).
template <typename T>
size_t HandleRecords (T** handle)
{
	// The division drops a trailing partial record: 20 bytes of 8-byte records count as 2.
	return handle != nullptr ? static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle))) / sizeof (T) : 0;
}

// Copies the records out, so the result does not depend on the caller's handle afterwards. The
// handle is dereferenced only when it holds at least one whole record; otherwise the list is
// empty.
template <typename T>
std::vector<T> HandleList (T** handle)
{
	const size_t count = HandleRecords (handle);
	return count > 0 ? std::vector<T> (*handle, *handle + count) : std::vector<T> {};
}

// A list may be longer than the count but not shorter: a count of 3 fits a list of 5 and not one
// of 2. Negative counts are refused before the cast to an unsigned type.
bool FitsList (Int32 count, size_t size)
{
	return count >= 0 && static_cast<size_t> (count) <= size;
}

// The sum is formed in size_t, where two non-negative Int32 values cannot overflow. Offset 3 with
// count 2 needs a list of at least 5, and an empty range may start right at the end of the list.
bool FitsRange (Int32 offset, Int32 count, size_t size)
{
	return offset >= 0 && count >= 0 && static_cast<size_t> (offset) + static_cast<size_t> (count) <= size;
}

// The fill to leave out is recognised by its address, so other must point into the project's own
// list; a copy of the fill would be counted as another one. Null leaves none out.
bool HasFillOfKind (const ProjectState& project, API_FillSubtypeID kind, const AttributeData* other)
{
	const auto fills = project.attributes.find (API_FilltypeID);
	if (fills == project.attributes.end ())
		return false;
	return std::any_of (fills->second.begin (), fills->second.end (), [&] (const AttributeData& fill) {
		return &fill != other && fill.attribute.Filltype ().subType == kind;
	});
}

// What a fill's lists must agree with: the record's counts for its kind, and every hatch line's and
// filled area's share of the lists after them.
bool FillListsAgree (const API_Attribute& record, const AttributeDefinitionData& data)
{
	const API_FilltypeType& fill = record.filltype;
	// The count is tested first, because the loop reads hatchLines up to linNumb. Each of those
	// lines must then find its own run of lengths inside lineLengths.
	if (fill.subType == APIFill_Vector) {
		if (!FitsList (fill.linNumb, data.hatchLines.size ()))
			return false;
		for (Int32 i = 0; i < fill.linNumb; ++i)
			if (!FitsRange (data.hatchLines[static_cast<size_t> (i)].lPartOffs, data.hatchLines[static_cast<size_t> (i)].lPartNumb, data.lineLengths.size ()))
				return false;
	}
	if (fill.subType == APIFill_Symbol &&
		(!FitsList (fill.linNumb, data.symbolLines.size ()) || !FitsList (fill.arcNumb, data.symbolArcs.size ()) ||
		 !FitsList (fill.hotNumb, data.hotspots.size ())))
		return false;
	// The filled areas are checked whatever the fill's kind, and all of them, since no count of
	// the record is consulted for them.
	for (const API_SFill_SolidFill& area : data.solidFills) {
		if (!FitsRange (area.coordOffset, area.coordCount, data.solidFillCoords.size ()) ||
			!FitsRange (area.endOffset, area.endCount, data.solidFillEnds.size ()) || !FitsRange (area.arcOffset, area.arcCount, data.solidFillArcs.size ()))
			return false;
		// The ends are numbered within the area and not within the whole coordinate list. With
		// endOffset 4 and coordCount 5, the second end is read from solidFillEnds[5] and must lie
		// between 0 and 4. The range tests above keep these reads inside the lists.
		for (Int32 i = 0; i < area.endCount; ++i) {
			const Int32 end = data.solidFillEnds[static_cast<size_t> (area.endOffset + i)];
			if (end < 0 || end >= area.coordCount)
				return false;
		}
		for (Int32 i = 0; i < area.arcCount; ++i) {
			// Arc ends follow the same rule: both are positions among the area's own coordinates.
			const API_PolyArc& arc = data.solidFillArcs[static_cast<size_t> (area.arcOffset + i)];
			if (arc.begIndex < 0 || arc.begIndex >= area.coordCount || arc.endIndex < 0 || arc.endIndex >= area.coordCount)
				return false;
		}
	}
	return true;
}

}

namespace acstub::model {

// Create and Modify call this last, while they hold the session's lock, so the revision moves only
// for a change that was really stored.
void NoteAttributeChange (Session& session)
{
	++session.project.attributeRevision;
}

// Moves the caller's lists into data without judging them; the Take functions do that afterwards.
// The extended flag alone tells which structure the untyped pointer is cast to, so the two must be
// passed as a matching pair.
void ReadHandedLists (const API_Attribute& record, const void* handed, bool extended, AttributeDefinitionData& data)
{
	const API_AttrTypeID type = record.header.typeID;
	if (!extended) {
		// With no definition handed over, an empty one is read instead, so the dash, line and
		// layer lists come out empty and do not keep what data held.
		const API_AttributeDef none {};
		const API_AttributeDef& d = handed != nullptr ? *static_cast<const API_AttributeDef*> (handed) : none;
		if (type == API_LinetypeID) {
			data.dashItems = HandleList (d.ltype_dashItems);
			data.lineItems = HandleList (d.ltype_lineItems);
		}
		if (type == API_LayerCombID) {
			data.layerStats.clear ();
			if (d.layer_statItems != nullptr)
				for (const auto& [layer, stat] : *d.layer_statItems)
					data.layerStats.emplace_back (layer, stat);
		}
		// Zone parameters are the exception: they are replaced only when some are handed over.
		// Modify starts from a copy of the stored attribute, so leaving them out there keeps the
		// earlier ones.
		if (type == API_ZoneCatID && d.zone_addParItems != nullptr)
			data.zoneParams = StoredParsFromHandle (d.zone_addParItems);
		return;
	}
	const API_AttributeDefExt none {};
	const API_AttributeDefExt& d = handed != nullptr ? *static_cast<const API_AttributeDefExt*> (handed) : none;
	if (type == API_FilltypeID) {
		data.hatchLines = HandleList (d.fill_lineItems);
		data.lineLengths = HandleList (d.fill_lineLength);
		data.symbolLines = HandleList (d.sfill_Lines);
		data.symbolArcs = HandleList (d.sfill_Arcs);
		data.hotspots = HandleList (d.sfill_HotSpots);
		data.solidFills = HandleList (d.sfill_SolidFills);
		data.solidFillCoords = HandleList (d.sfill_SolidFillCoords);
		data.solidFillEnds = HandleList (d.sfill_SolidFillEnds);
		data.solidFillArcs = HandleList (d.sfill_SolidFillArcs);
	}
	if (type == API_CompWallID) {
		data.skins.clear ();
		// The flag bits are split into two booleans, which SkinRecords joins again when the
		// definition is read out. Other bits are not kept.
		for (const API_CWallComponent& skin : HandleList (d.cwall_compItems))
			data.skins.push_back ({ skin.fillThick, skin.buildingMaterial, (skin.flagBits & APICWallComp_Core) != 0,
									(skin.flagBits & APICWallComp_Finish) != 0, skin.framePen });
		data.separators.clear ();
		for (const API_CWallLineComponent& line : HandleList (d.cwall_compLItems))
			data.separators.push_back ({ line.ltypeInd, line.linePen });
	}
	if (type == API_PenTableID) {
		data.pens.clear ();
		if (d.penTable_Items != nullptr)
			for (UIndex i = 0; i < d.penTable_Items->GetSize (); ++i) {
				// The pen is copied before it is renumbered, so the caller's table stays as it
				// was.
				API_Pen pen = (*d.penTable_Items)[i];
				// The first place becomes pen 1, whatever index the caller wrote. This also leaves
				// the stored pens in ascending order, which the binary search in
				// ACAPI_Attribute_GetPen relies on.
				pen.index = static_cast<short> (i + 1);	// a pen is its place in the table
				// Ends the text even when the caller filled the whole buffer; a full one loses its
				// last character.
				pen.description[sizeof (pen.description) - 1] = '\0';
				data.pens.push_back (pen);
			}
	}
}

}

namespace {

// The lists handed over into the stored definition, refused where they do not fit the record's
// counts or name what the project lacks.
GSErrCode TakeDefinition (const ProjectState& project, const API_AttributeDef* defs, API_Attribute& record, AttributeDefinitionData& data)
{
	ReadHandedLists (record, defs, false, data);
	switch (record.header.typeID) {
		case API_LinetypeID:
			// The record's item count is compared with the list its line type uses: dash items for
			// a dashed line, line items for a symbol line. A longer list is accepted.
			if (record.linetype.type == APILine_DashedLine && !FitsList (record.linetype.nItems, data.dashItems.size ()))
				return APIERR_BADPARS;
			if (record.linetype.type == APILine_SymbolLine && !FitsList (record.linetype.nItems, data.lineItems.size ()))
				return APIERR_BADPARS;
			break;
		case API_LayerCombID:
			for (const auto& [layer, stat] : data.layerStats)
				if (FindAttribute (project, API_LayerID, layer) == nullptr)
					return APIERR_BADINDEX;
			// The count follows the list handed over, whatever number the caller put in the
			// record.
			record.layerComb.lNumb = static_cast<Int32> (data.layerStats.size ());
			break;
		default:
			break;
	}
	return NoError;
}

GSErrCode TakeDefinitionExt (const ProjectState& project, const AttributeData* existing, const API_AttributeDefExt* defs, API_Attribute& record,
							 AttributeDefinitionData& data)
{
	// The record is the caller's working copy and may have counts settled below, so it must be
	// stored after this function returns and not before.
	ReadHandedLists (record, defs, true, data);
	switch (record.header.typeID) {
		case API_FilltypeID: {
			const API_FillSubtypeID kind = record.filltype.subType;
			// A project has one solid and one empty fill: a fill may not become a second one, but
			// one that already is of its kind stays changeable.
			const bool keepsKind = existing != nullptr && existing->attribute.Filltype ().subType == kind;
			// On creation existing is null, so a second solid or empty fill is refused. On a
			// change the fill itself is left out of the search, and a fill that keeps its kind
			// skips the search.
			if ((kind == APIFill_Solid || kind == APIFill_Empty) && !keepsKind && HasFillOfKind (project, kind, existing))
				return APIERR_BADPARS;
			if (!FillListsAgree (record, data))
				return APIERR_BADPARS;
			break;
		}
		case API_CompWallID: {
			// A composite has one separator more than it has skins, counting both outer faces.
			// With nComps 3 there must be at least 3 skins and exactly 4 separators.
			const short count = record.compWall.nComps;
			if (count < 1 || data.skins.size () < static_cast<size_t> (count) || data.separators.size () != static_cast<size_t> (count) + 1)
				return APIERR_BADPARS;
			// Skins beyond the count are dropped, so the stored list and nComps agree.
			data.skins.resize (static_cast<size_t> (count));
			record.compWall.nLines = static_cast<short> (count + 1);
			break;
		}
		case API_PenTableID:
			// A table must be complete. Handing over no pens leaves the list empty and is refused
			// too.
			if (data.pens.size () != 255)
				return APIERR_BADPARS;
			record.penTable.nPens = 255;
			break;
		case API_ProfileID:
			// Without a definition the profile keeps what data already holds: the stored image
			// when modifying, none when creating.
			if (defs != nullptr)
				return TakeProfileDefinition (*defs, data);
			break;
		default:
			break;
	}
	return NoError;
}

// Only one pen table is in effect for the model views, and one for the layouts.
void KeepOnePenTableInEffect (ProjectState& project, const AttributeData& table)
{
	// The table in effect is told apart by address, so it must be the record inside the list;
	// given a copy, the loop would switch off the stored original as well. The model and layout
	// marks are handled separately, and a table with neither mark changes nothing.
	for (AttributeData& other : project.attributes[API_PenTableID]) {
		if (&other == &table)
			continue;
		if (table.attribute.penTable.isActiveForModel)
			other.attribute.penTable.isActiveForModel = false;
		if (table.attribute.penTable.isActiveForLayout)
			other.attribute.penTable.isActiveForLayout = false;
	}
}

// Tests that need no project data, run before the session is locked. Operation profiles are
// refused although their type lies within the valid range.
GSErrCode CheckCommon (const API_Attribute& attribute)
{
	const API_AttrTypeID type = attribute.header.typeID;
	if (type <= API_ZombieAttrID || type > API_LastAttributeID || type == API_OperationProfileID)
		return APIERR_BADPARS;
	return CheckAttributeTypeEditable (type);
}

Int32 Now ()
{
	return static_cast<Int32> (std::time (nullptr));
}

using TakeLists = std::function<GSErrCode (const ProjectState&, const AttributeData*, API_Attribute&, AttributeDefinitionData&)>;

// Everything that can refuse the attribute runs before the project is touched, so an error leaves
// the lists, the marks and the revision as they were. The take function is the only part that
// differs between the short and the extended form.
GSErrCode Create (API_Attribute* attribute, const TakeLists& take, const std::optional<AttributeCreationData>& creation)
{
	if (attribute == nullptr)
		return APIERR_BADPARS;
	if (GSErrCode err = CheckCommon (*attribute))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_AttrTypeID type = attribute->header.typeID;
	GS::UniString converted;
	const GS::UniString& name = RequestedName (attribute->header, converted);
	if (name.IsEmpty ())
		return APIERR_BADNAME;
	// The same key serves the test for a duplicate and the entry in the list, so both compare
	// names alike. It is moved into the list below and must not be read after that.
	std::string key = AttributeKeys::AttributeNameKey (name);
	// The type is looked up with find, because operator[] would add an empty list even when the
	// creation is then refused.
	if (const auto listed = session.project.attributes.find (type); listed != session.project.attributes.end () && listed->second.FindByName (key) != nullptr)
		return APIERR_ATTREXIST;
	AttributeData data;
	data.name = name;
	// The lists' checks may settle counts of the record: they work on a copy of the caller's.
	API_Attribute record = *attribute;
	if (GSErrCode err = take (session.project, nullptr, record, data))
		return err;
	// Stored only now, with the counts that the checks settled in the copy.
	data.attribute = record;
	AttributeList& list = session.project.attributes[type];
	StoredAttributeHead& head = data.attribute.header;
	// The new index is one above the last: a list ending in 7 gives 8, even if lower numbers are
	// free. Appending it keeps the list ascending, which the search in MatchesLayers needs.
	head.index = list.empty () ? 1 : list.back ().attribute.header.index.ToInt32_Deprecated () + 1;
	head.guid = NewGuid ();
	head.modiTime = static_cast<GSTime> (Now ());
	data.creation = creation;
	if (data.creation.has_value ())
		data.creation->creationTime = Now ();
	if (type == API_BuildingMaterialID)
		TakeMaterialTexts (attribute->buildingMaterial, data, false);
	list.push_back (std::move (data), std::move (key));
	// The record has been moved from data, and KeepOnePenTableInEffect compares addresses, so the
	// stored one is used from here on.
	const AttributeData& stored = list.back ();
	if (type == API_PenTableID)
		KeepOnePenTableInEffect (session.project, stored);
	// Index, guid and time are the only fields written back; counts settled in the copy do not
	// reach the caller.
	attribute->header.index = stored.attribute.header.index;
	attribute->header.guid = stored.attribute.header.guid;
	attribute->header.modiTime = stored.attribute.header.modiTime;
	NoteAttributeChange (session);
	return NoError;
}

// Builds the changed attribute as a separate copy and swaps it in at the end, so a refusal at any
// check leaves the stored one whole.
GSErrCode Modify (API_Attribute* attribute, const TakeLists& take)
{
	if (attribute == nullptr)
		return APIERR_BADPARS;
	if (GSErrCode err = CheckCommon (*attribute))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_AttrTypeID type = attribute->header.typeID;
	const AttributeData* found = nullptr;
	if (GSErrCode err = FindAttributeOfHeader (session.project, attribute->header, found))
		return err;
	// A caller who gives no name keeps the present one.
	GS::UniString name = RequestedName (attribute->header);
	if (name.IsEmpty ())
		name = found->name;
	// Finding the attribute itself under the name is fine; only a name held by another attribute
	// of the type is refused.
	if (const AttributeData* named = FindAttributeByName (session.project, type, name); named != nullptr && named != found)
		return APIERR_ATTREXIST;
	// Starting from the stored data keeps what the caller does not hand over, such as the creation
	// record.
	AttributeData data = *found;
	data.name = name;
	API_Attribute record = *attribute;
	if (GSErrCode err = take (session.project, found, record, data))
		return err;
	data.attribute = record;
	StoredAttributeHead& head = data.attribute.header;
	// The caller's header came in with the record. Putting the stored one back keeps the index and
	// guid, and then only the flags and the time are renewed.
	head = found->attribute.header;
	head.flags = attribute->header.flags;
	head.modiTime = static_cast<GSTime> (Now ());
	if (type == API_BuildingMaterialID)
		TakeMaterialTexts (attribute->buildingMaterial, data, true);
	AttributeList& list = session.project.attributes[type];
	// The guid is copied out because head refers into data, which is moved away on the next line.
	const API_Guid guid = head.guid;
	list.Replace (list.PositionOf (guid), std::move (data));
	// Looked up afresh after the replacement, for the same reason as in Create: the pen table step
	// needs the record inside the list.
	const AttributeData& now = *list.Find (guid);
	if (type == API_PenTableID)
		KeepOnePenTableInEffect (session.project, now);
	attribute->header.index = now.attribute.header.index;
	attribute->header.guid = now.attribute.header.guid;
	attribute->header.modiTime = now.attribute.header.modiTime;
	// The elements of a composite are as thick as its skins.
	if (type == API_CompWallID)
		FollowCompositeChanges (session.project);
	NoteAttributeChange (session);
	return NoError;
}

// The creation time is left out here, since Create sets it once the attribute has passed its
// checks.
std::optional<AttributeCreationData> CreationRecord (Int32 method, const GS::UniString& description)
{
	AttributeCreationData creation;
	creation.method = method;
	creation.methodDescription = description;
	return creation;
}

// The function returned holds the caller's pointer and not a copy of the lists, so it must run
// while defs is still valid; here it runs within the same API call.
TakeLists ShortForm (const API_AttributeDef* defs)
{
	return [defs] (const ProjectState& project, const AttributeData*, API_Attribute& record, AttributeDefinitionData& data) {
		return TakeDefinition (project, defs, record, data);
	};
}

TakeLists ExtendedForm (const API_AttributeDefExt* defs)
{
	return [defs] (const ProjectState& project, const AttributeData* existing, API_Attribute& record, AttributeDefinitionData& data) {
		return TakeDefinitionExt (project, existing, defs, record, data);
	};
}

// The text is put together only when the returned function is called. A null attribute gives an
// empty text, and Create or Modify refuses it later.
auto ChangeKey (const API_Attribute* attribute, const void* defs, bool extended)
{
	return [=] { return attribute != nullptr ? DescribeAttributeChange (*attribute, defs, extended) : std::string (); };
}

}

GSErrCode ACAPI_Attribute_Create (API_Attribute* attribute, API_AttributeDef* defs, Int32 creationMethod, const GS::UniString& methodDescription)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_Create", ChangeKey (attribute, defs, false)))
		return err;
	return Create (attribute, ShortForm (defs), CreationRecord (creationMethod, methodDescription));
}

GSErrCode ACAPI_Attribute_Create (API_Attribute* attribute, API_AttributeDef* defs)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_Create", ChangeKey (attribute, defs, false)))
		return err;
	// Without a creation record, ACAPI_Attribute_GetCreationInfo later answers NoError with no
	// value.
	return Create (attribute, ShortForm (defs), std::nullopt);
}

GSErrCode ACAPI_Attribute_CreateExt (API_Attribute* attribute, API_AttributeDefExt* defs, Int32 creationMethod, const GS::UniString& methodDescription)
{
	// The flag must match the type of defs, which is passed on untyped.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_CreateExt", ChangeKey (attribute, defs, true)))
		return err;
	return Create (attribute, ExtendedForm (defs), CreationRecord (creationMethod, methodDescription));
}

GSErrCode ACAPI_Attribute_CreateExt (API_Attribute* attribute, API_AttributeDefExt* defs)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_CreateExt", ChangeKey (attribute, defs, true)))
		return err;
	return Create (attribute, ExtendedForm (defs), std::nullopt);
}

GSErrCode ACAPI_Attribute_Modify (API_Attribute* attribute, API_AttributeDef* defs)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_Modify", ChangeKey (attribute, defs, false)))
		return err;
	return Modify (attribute, ShortForm (defs));
}

GSErrCode ACAPI_Attribute_ModifyExt (API_Attribute* attribute, API_AttributeDefExt* defs)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Attribute_ModifyExt", ChangeKey (attribute, defs, true)))
		return err;
	return Modify (attribute, ExtendedForm (defs));
}

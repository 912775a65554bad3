// Shared steps of the element calls: copying records out and masked records in.
#include "Elements/ElementAccess.hpp"
#include "Elements/ChangeGate.hpp"
#include "Core/DesignOptionDisplay.hpp"
#include "Elements/ElementTypes.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Records/RecordFields.hpp"
#include "Core/ElementCategories.hpp"

#include "ACAPI/Opening.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace acstub::model {

namespace {

// Copies element records out of the store and masked changes into them, and answers the questions
// the element calls share: whether an element passes a filter, which element hosts it and which
// parts belong to a host. Masked copying finds the record for an element type through its binding,
// whose byte offsets become pointers here. The filters combine layer flags, editability, story,
// renovation and 3D display into one answer. Host and parts are two directions of one relation,
// and the search for parts confirms each candidate by asking for its host.
char* MemberAt (API_Element& element, size_t offset) { return reinterpret_cast<char*> (&element) + offset; }
const char* MemberAt (const API_Element& element, size_t offset) { return reinterpret_cast<const char*> (&element) + offset; }

GSFlags LayerFlags (const ProjectState& project, API_AttributeIndex layer)
{
	// A layer that cannot be found yields no flags, so its elements count as visible.
	const AttributeData* attribute = FindAttribute (project, API_LayerID, layer);
	return attribute != nullptr ? attribute->attribute.header.flags : 0;
}

bool IsIndependent (const ElementData& element)
{
	const ElemTypeInfo* info = FindElemTypeInfo (element.element.header.type.typeID);
	if (info != nullptr && info->dependent)
		return false;
	const API_ElemTypeID type = element.element.header.type.typeID;
	// Both owner members are tested for either type, so an owner found in one of them is enough to
	// make the element dependent.
	if (type == API_ObjectID || type == API_LampID)
		return IsNullGuid (element.element.object.owner) && IsNullGuid (element.element.lamp.owner);
	return true;
}

}

void CopyOut (const ElementData& data, API_Element& element)
{
	data.element.CopyTo (element);
}

namespace {

// The masked fields of source into a header and the record of the header's type.
void CopyMaskedFieldsInto (const API_Element& source, const API_Element& mask, API_Elem_Head& header, char* record)
{
	CopyMaskedFields (ElemHeadFields (), &header, &source.header, &mask.header);
	const RecordBinding* binding = FindRecordBinding (header.type.typeID);
	// Without a binding only the header is copied. This return also protects the null record that
	// CopyMaskedRecord passes in that case.
	if (binding == nullptr)
		return;
	const FieldTable& table = *binding->table;
	const char* ownMask = MemberAt (mask, binding->offset);
	// Equal offsets mean there is a single member to read, so one copy with one mask is enough.
	if (binding->maskOffset == binding->offset) {
		CopyMaskedFields (table, record, MemberAt (source, binding->offset), ownMask);
		return;
	}
	// As in a union, a field written in either member counts; the element's own member wins.
	const char* aliasMask = MemberAt (mask, binding->maskOffset);
	// Taken before either copy, so that the second one still gets the record's old bytes and not
	// the result of the first.
	const std::vector<char> stored (record, record + table.size);
	// The order gives the precedence: the alias member is copied first, and the element's own
	// member then goes over it.
	CopyMaskedFields (table, record, MemberAt (source, binding->maskOffset), ownMask, aliasMask, stored.data ());
	CopyMaskedFields (table, record, MemberAt (source, binding->offset), ownMask, aliasMask, stored.data ());
}

}

void CopyMaskedRecord (const API_Element& source, const API_Element& mask, API_Element& target)
{
	const RecordBinding* binding = FindRecordBinding (target.header.type.typeID);
	// The binding is looked up by the target's type, not the source's, and places the record
	// inside the target element. The overload below gets its record from StoredRecord instead.
	CopyMaskedFieldsInto (source, mask, target.header, binding != nullptr ? MemberAt (target, binding->offset) : nullptr);
}

void CopyMaskedRecord (const API_Element& source, const API_Element& mask, StoredRecord& target)
{
	CopyMaskedFieldsInto (source, mask, target.header, static_cast<char*> (target.Record ()));
}

std::string ElementKey (const API_Guid& guid)
{
	return GuidText (guid);
}

API_AssemblySegmentData DefaultSegment (double width, double height)
{
	// Value initialisation zeroes whatever is not set below.
	API_AssemblySegmentData segment {};
	segment.nominalWidth = width;
	segment.nominalHeight = height;
	segment.modelElemStructureType = API_BasicStructure;
	segment.buildingMaterial = 1;
	segment.isHomogeneous = true;
	return segment;
}

// Each requested bit with a row in the table must pass. No bits at all lets an element through,
// and a bit without a row is ignored, whereas PassesExternalFilter refuses bits it cannot answer.
bool PassesFilter (const Session& session, const ElementData& element, API_ElemFilterFlags filterBits, const API_Guid& renovationFilter)
{
	const API_Elem_Head& header = element.element.header;
	const GSFlags layerFlags = LayerFlags (session.project, header.layer);
	const bool layerVisible = (layerFlags & APILay_Hidden) == 0;
	const ElemTypeInfo* info = FindElemTypeInfo (header.type.typeID);
	const API_DatabaseInfo& current = CurrentDatabase (session);
	// Only worked out when asked: it reads the element's categories.
	RenovationDisplay renovation = RenovationDisplay::Show;
	if ((filterBits & (APIFilt_IsVisibleByRenovation | APIFilt_IsOverriddenByRenovation)) != 0) {
		// A null filter from the caller stands for the one that belongs to the current window.
		const API_Guid filter = IsNullGuid (renovationFilter) ? RenovationFilterOfWindow (session.project, current) : renovationFilter;
		renovation = RenovationDisplayOf (session.project, element, filter);
	}
	// Carries just the window type, so that the design options are asked about the 3D window
	// whatever database is current.
	API_DatabaseInfo window3D {};
	window3D.typeID = APIWind_3DModelID;
	// Without the 3D bit this is true at once and skips both look-ups; the row that uses it is
	// then not tested either.
	const bool shownBy3DFilter = (filterBits & APIFilt_In3D) == 0 ||
								 (RenovationDisplayOf (session.project, element, RenovationFilterOf3DWindow (session.project)) != RenovationDisplay::Hide &&
								  ShownByDesignOptions (session.project, header.guid, window3D));
	// The values are all worked out while the table is built, before any bit is looked at, which
	// is why the costly answers above are guarded by their bits. An element with a database of its
	// own passes APIFilt_OnActFloor on any story.
	const struct {
		API_ElemFilterFlags bit;
		bool                passes;
	} checks[] = {
		{ APIFilt_IsEditable, layerVisible && CheckElementEditable (session.project, element) == NoError },
		{ APIFilt_IsVisibleByLayer, layerVisible },
		{ APIFilt_OnActFloor, !IsNullGuid (element.database) || header.floorInd == session.activeStory },
		{ APIFilt_In3D, info != nullptr && info->model && layerVisible && shownBy3DFilter },
		{ APIFilt_IsIndependent, IsIndependent (element) },
		{ APIFilt_OnActLayout, current.typeID == APIWind_LayoutID && element.database == current.databaseUnId.elemSetId },
		{ APIFilt_IsVisibleByRenovation, renovation != RenovationDisplay::Hide },
		{ APIFilt_IsOverriddenByRenovation, renovation == RenovationDisplay::Override },
	};
	for (const auto& check : checks)
		if ((filterBits & check.bit) != 0 && !check.passes)
			return false;
	return true;
}

bool PassesExternalFilter (const Session& session, const ExternalElementData& external, API_ElemFilterFlags filterBits)
{
	const bool layerVisible = (LayerFlags (session.project, external.header.layer) & APILay_Hidden) == 0;
	const API_ElemFilterFlags told = APIFilt_IsEditable | APIFilt_IsVisibleByLayer | APIFilt_OnActFloor;
	// A bit outside these three rejects the element: asking for APIFilt_In3D gives false even when
	// its layer is visible.
	if ((filterBits & ~told) != 0)
		return false;
	// A hidden layer makes the element count as not editable, as in PassesFilter.
	if ((filterBits & APIFilt_IsEditable) != 0 && !(layerVisible && CheckExternalElementEditable (session.project, external) == NoError))
		return false;
	if ((filterBits & APIFilt_IsVisibleByLayer) != 0 && !layerVisible)
		return false;
	return (filterBits & APIFilt_OnActFloor) == 0 || external.header.floorInd == session.activeStory;
}

// A null guid means no host, either because the type has none or because its owner is not set.
API_Guid HostElementOf (const ElementData& data)
{
	const StoredRecord& e = data.element;
	switch (e.header.type.typeID) {
		case API_WindowID:					return e.window.owner;
		case API_DoorID:					return e.door.owner;
		case API_SkylightID:				return e.skylight.owner;
		case API_ObjectID:					return e.object.owner;
		case API_LampID:					return e.lamp.owner;
		case API_CurtainWallSegmentID:		return e.cwSegment.owner;
		case API_CurtainWallFrameID:		return e.cwFrame.owner;
		case API_CurtainWallPanelID:		return e.cwPanel.owner;
		case API_CurtainWallJunctionID:		return e.cwJunction.owner;
		case API_CurtainWallAccessoryID:	return e.cwAccessory.owner;
		case API_ColumnSegmentID:			return e.columnSegment.owner;
		case API_BeamSegmentID:				return e.beamSegment.owner;
		// An opening keeps its host in separate data and not in its record; missing data and an
		// unset parent both end as the null guid.
		case API_OpeningID:					return data.opening != nullptr && data.opening->parent.has_value () ? *data.opening->parent : APINULLGuid;
		default:							return APINULLGuid;
	}
}

std::vector<const ElementData*> PartsOf (const ProjectState& project, const API_Guid& owner, std::initializer_list<API_ElemTypeID> types)
{
	std::vector<const ElementData*> parts;
	const auto listed = project.inhabitants.find (owner);
	// A null owner has to stop here, since HostElementOf answers null for elements without a host
	// and they would match it.
	if (IsNullGuid (owner) || listed == project.inhabitants.end ())
		return parts;
	// The list may name elements gone or moved on since; a part that moved here comes last in it.
	for (const API_Guid& guid : listed->second)
		if (const ElementData* data = FindElement (project, guid); data != nullptr &&
			std::find (types.begin (), types.end (), data->element.header.type.typeID) != types.end () && !IsOpeningMarker (*data) &&
			HostElementOf (*data) == owner)
			parts.push_back (data);
	const auto earlier = [] (const ElementData* a, const ElementData* b) { return a->creationIndex < b->creationIndex; };
	// Parts are returned in creation order. The list is usually tested and left alone, but a part
	// that moved here can break the order: creation indices 4, 9, 6 become 4, 6, 9.
	if (!std::is_sorted (parts.begin (), parts.end (), earlier))
		std::sort (parts.begin (), parts.end (), earlier);
	return parts;
}

}

// Attribute indices in records are typed by their field names (buildingMaterial, composite,
// profileAttr, ...LineType, ...Fill..., ...Mat...), so every record that a field table describes
// is covered without a list per element type.
#include "Elements/ElementAttributeReferences.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace acstub::model {

namespace {

// The tests run from narrow to broad on the lower-cased name and the first match wins, so their
// order is part of the rule. A name that matches none gives API_ZombieAttrID, which
// VisitAttributeReference passes over.
API_AttrTypeID TypeOfField (const char* field)
{
	std::string name = field;
	std::transform (name.begin (), name.end (), name.begin (), [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
	const auto has = [&] (const char* part) { return name.find (part) != std::string::npos; };
	if (name == "layer")
		return API_LayerID;
	// Ahead of the "mat" test below, which "buildingmaterial" and "buildmat" would also match,
	// turning a building material into a surface.
	if (has ("buildingmaterial") || has ("buildmat"))
		return API_BuildingMaterialID;
	if (has ("composite"))
		return API_CompWallID;
	if (has ("profile"))
		return API_ProfileID;
	// Before the line types: "coverFillType" holds "ltype".
	if (has ("fill"))
		return API_FilltypeID;
	if (has ("linetype") || has ("ltype"))
		return API_LinetypeID;
	if (name == "catind")
		return API_ZoneCatID;
	// The broadest test comes last, since "mat" occurs inside names that an earlier test must
	// claim.
	if (has ("mat") || has ("surface"))
		return API_MaterialID;
	return API_ZombieAttrID;
}

// Worked out once per field: every change of an element walks its record.
API_AttrTypeID CachedTypeOfField (const char* field)
{
	// The key is the pointer, not the text, so a field name has to stay in place as long as the
	// thread runs. One map per thread needs no lock.
	thread_local std::unordered_map<const char*, API_AttrTypeID> known;
	const auto found = known.find (field);
	return found != known.end () ? found->second : known.emplace (field, TypeOfField (field)).first->second;
}

template <typename T>
void WalkList (MemoPart<std::vector<T>>& list, const FieldTable& table, const AttributeReferenceVisitor& visit)
{
	if (list.has_value ())
		for (T& entry : *list)
			ForEachRecordReference (table, &entry, visit);
}

}

void ForEachMemoReference (ElementMemoData& memo, const AttributeReferenceVisitor& visit)
{
	// The side materials and the morph's map are bare indices without a field table, so their type
	// is given here and not read from a name.
	if (memo.sideMaterials.has_value ())
		for (API_AttributeIndex& index : *memo.sideMaterials)
			VisitAttributeReference (API_MaterialID, index, visit);
	if (memo.morphMaterialMapTable.has_value ())
		for (APIOptional<API_AttributeIndex>& index : *memo.morphMaterialMapTable)
			if (index.HasValue ())
				VisitAttributeReference (API_MaterialID, index.Get (), visit);
	WalkList (memo.columnSegments, ColumnSegmentFields (), visit);
	WalkList (memo.beamSegments, BeamSegmentFields (), visit);
	WalkList (memo.cWallSegments, CWSegmentFields (), visit);
	WalkList (memo.cWallFrames, CWFrameFields (), visit);
	WalkList (memo.cWallPanels, CWPanelFields (), visit);
	WalkList (memo.railingSegments, RailingSegmentFields (), visit);
}

void VisitAttributeReference (API_AttrTypeID type, API_AttributeIndex& index, const AttributeReferenceVisitor& visit)
{
	// Zero and negative indices never reach the visitor, so it need not test for them.
	if (type != API_ZombieAttrID && index.IsPositive ())
		visit (type, index);
}

void ForEachRecordReference (const FieldTable& table, void* record, const AttributeReferenceVisitor& visit)
{
	for (const FieldDesc& field : table.fields) {
		if (field.kind != FieldKind::AttrIndex && field.kind != FieldKind::OptAttrIndex && field.kind != FieldKind::Struct)
			continue;
		// A nested struct has no type of its own: its sub-table names the fields that do.
		const API_AttrTypeID type = field.kind == FieldKind::Struct ? API_ZombieAttrID : CachedTypeOfField (field.name);
		for (size_t i = 0; i < field.count; ++i) {
			// An array field is walked entry by entry: with offset 16, stride 8 and count 3 the
			// entries lie at 16, 24 and 32.
			char* at = static_cast<char*> (record) + field.offset + i * field.stride;
			if (field.kind == FieldKind::Struct) {
				ForEachRecordReference (*field.sub, at, visit);
			} else if (field.kind == FieldKind::AttrIndex) {
				VisitAttributeReference (type, *reinterpret_cast<API_AttributeIndex*> (at), visit);
			} else {
				auto& optional = *reinterpret_cast<APIOptional<API_AttributeIndex>*> (at);
				// An optional without a value is left alone, so a visit never gives it one.
				if (optional.HasValue ())
					VisitAttributeReference (type, optional.Get (), visit);
			}
		}
	}
}

void ForEachElementReference (StoredRecord& record, ElementMemoData& memo, const AttributeReferenceVisitor& visit)
{
	VisitAttributeReference (API_LayerID, record.header.layer, visit);
	// A type without a record binding still has its layer and memo lists visited.
	if (const RecordBinding* binding = FindRecordBinding (record.header.type.typeID))
		ForEachRecordReference (*binding->table, record.Record (), visit);
	ForEachMemoReference (memo, visit);
}

}

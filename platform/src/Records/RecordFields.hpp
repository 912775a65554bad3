// Field tables of the plain records (element records, memo entries, attribute records): one
// description per field serves masked changes and the project file alike.
#pragma once

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIElementRecords.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace acstub::model {

using Json = nlohmann::ordered_json;

enum class FieldKind : UInt8 {
	Bool, Int8, UInt8, Int16, UInt16, Int32, UInt32, UInt64, Double,
	Coord, Coord3D, Guid, AttrIndex, OptShort, OptAttrIndex, RGB, Tranmat,
	UniText, Utf8Text,		// fixed arrays of UTF-16 units / bytes, zero terminated
	Struct,					// a nested record with its own table
	Pointer					// the caller's pointer (a read's output): never stored, null in the project
};

struct FieldTable;

struct FieldDesc {
	const char*       name;
	size_t            offset;
	size_t            size;		// of the whole field (all entries of an array)
	FieldKind         kind;
	size_t            count;	// entries of an array field; 1 otherwise (texts: the capacity)
	size_t            stride;
	size_t            align;
	const FieldTable* sub;		// Struct
};

struct FieldTable {
	const char*            name;
	size_t                 size;
	size_t                 align;
	std::vector<FieldDesc> fields;
	bool                   wholeWhenMarked = false;	// small value records: marking the first byte takes them whole
};

const FieldTable& ElemHeadFields ();			// the changeable header fields: floorInd, layer, drwIndex
// The entries of attribute definition lists, as the project file keeps them.
const FieldTable& DashItemFields ();
const FieldTable& LineItemFields ();
const FieldTable& FillLineFields ();
const FieldTable& SymbolFillLineFields ();
const FieldTable& SymbolFillArcFields ();
const FieldTable& SolidFillFields ();
const FieldTable& PolyArcFields ();
const FieldTable& BeamHoleFields ();
const FieldTable& ColumnSegmentFields ();
const FieldTable& BeamSegmentFields ();
const FieldTable& CWSegmentFields ();
const FieldTable& CWFrameFields ();
const FieldTable& CWPanelFields ();
const FieldTable& RailingSegmentFields ();
const FieldTable& SectionSegmentFields ();
const FieldTable& DimElemFields ();
const FieldTable& StoryFields ();
const FieldTable& AttributeRecordFields (API_AttrTypeID type);	// the type's own record

// The member of API_Element that holds a type's record, and its table; nullptr when none.
struct RecordBinding {
	size_t            offset;		// of the member in API_Element
	size_t            maskOffset;	// of the member that ACAPI_ELEMENT_MASK_SET marks for this record type
	const FieldTable* table;
};
const RecordBinding* FindRecordBinding (API_ElemTypeID type);

// Copies every leaf field whose first byte is 0xFF in mask (or in altMask, when given); with
// unchanged given, only the leaves whose source value differs from it.
void CopyMaskedFields (const FieldTable& table, void* target, const void* source, const void* mask, const void* altMask = nullptr,
					   const void* unchanged = nullptr);

// The fields that are not all zero, by name; reading starts from zero and fills what is given.
// Reading throws std::runtime_error naming the field when a value does not fit it.
Json FieldsToJson (const FieldTable& table, const void* record);
// Whether FieldsToJson leaves the field out: zero by meaning (unset optionals, empty texts).
bool IsZeroFieldAt (const FieldDesc& field, const void* at);
void FieldsFromJson (const FieldTable& table, void* record, const Json& json, const std::string& where);

// Checks that consecutive fields leave no unlisted member between them; answers the first gap.
std::string FindTableGap (const FieldTable& table);

}

// The stored attribute record: the header and the type's own record, turned from and into the
// caller's API_Attribute.
#include "Core/StoredAttributeRecord.hpp"

#include <cstddef>
#include <cstring>

namespace acstub::model {

// Room for whichever of the bulky records the attribute's type needs, kept on the heap so that
// attributes of other types don't pay for it. The union doesn't know which member is in use, so it
// is cleared and copied as raw bytes over its full size, which is right for all three.
union StoredAttributeRecord::LargeRecord {
	API_FilltypeType filltype;
	API_MaterialType material;
	API_ZoneCatType  zoneCat;

	LargeRecord () { std::memset (static_cast<void*> (this), 0, sizeof (*this)); }
	LargeRecord (const LargeRecord& other) { std::memcpy (static_cast<void*> (this), &other, sizeof (*this)); }
};

namespace {

// Where the type's record lies in API_Attribute and how long it is; an attribute type without a
// record of its own (operation profiles) has none.
struct OwnRecord {
	// Counted in bytes from the start of API_Attribute; a size of 0 marks a type that has only a
	// header.
	size_t offset = 0;
	size_t size   = 0;
	// Set when the record lives in the separately allocated LargeRecord instead of in place.
	bool   large  = false;
};

template <typename Record>
OwnRecord At (size_t offset, bool large = false)
{
	return { offset, sizeof (Record), large };
}

// Assign and WriteInto both take the offset and size from here, so a record goes back to the place
// it came from. A type added without the large flag is copied to the address of buildingMaterial
// and must fit there; one added with it needs a member in LargeRecord.
OwnRecord OwnRecordOf (API_AttrTypeID type)
{
	switch (type) {
		case API_LayerID:				return At<API_LayerType> (offsetof (API_Attribute, layer));
		case API_LinetypeID:			return At<API_LinetypeType> (offsetof (API_Attribute, linetype));
		case API_FilltypeID:			return At<API_FilltypeType> (offsetof (API_Attribute, filltype), true);
		case API_CompWallID:			return At<API_CompWallType> (offsetof (API_Attribute, compWall));
		case API_MaterialID:			return At<API_MaterialType> (offsetof (API_Attribute, material), true);
		case API_LayerCombID:			return At<API_LayerCombType> (offsetof (API_Attribute, layerComb));
		case API_ZoneCatID:				return At<API_ZoneCatType> (offsetof (API_Attribute, zoneCat), true);
		case API_ProfileID:				return At<API_ProfileAttrType> (offsetof (API_Attribute, profile));
		case API_PenTableID:			return At<API_PenTableType> (offsetof (API_Attribute, penTable));
		case API_MEPSystemID:			return At<API_MEPSystemType> (offsetof (API_Attribute, mepSystem));
		case API_BuildingMaterialID:	return At<API_BuildingMaterialType> (offsetof (API_Attribute, buildingMaterial));
		default:						return {};
	}
}

// Clears padding as well as fields. Use it only on types for which all zero bytes are a valid
// state.
template <typename T>
void Zero (T& value)
{
	std::memset (static_cast<void*> (&value), 0, sizeof (value));
}

const StoredAttributeRecord::LargeRecord* ZeroLargeRecord ();

}

// The union is cleared and copied through its largest member.
static_assert (sizeof (API_BuildingMaterialType) >= sizeof (API_LinetypeType) && sizeof (API_BuildingMaterialType) >= sizeof (API_ProfileAttrType) &&
			   sizeof (API_BuildingMaterialType) >= sizeof (API_MEPSystemType) && sizeof (API_BuildingMaterialType) >= sizeof (API_CompWallType));
static_assert (sizeof (StoredAttributeRecord) <= 160, "the stored record keeps one small record in place, not every type's");

StoredAttributeRecord::StoredAttributeRecord ()
{
	Zero (buildingMaterial);
}

StoredAttributeRecord::StoredAttributeRecord (const API_Attribute& attribute)
{
	Assign (attribute);
}

// The in-place bytes are copied without asking which member is in use. The large record is
// duplicated, so each copy owns its own, and a source without one allocates nothing.
StoredAttributeRecord::StoredAttributeRecord (const StoredAttributeRecord& other) : header (other.header)
{
	std::memcpy (static_cast<void*> (&buildingMaterial), &other.buildingMaterial, sizeof (buildingMaterial));
	if (other.large != nullptr)
		large = std::make_unique<LargeRecord> (*other.large);
}

// The source keeps its header and in-place bytes but loses its large record; const reads of that
// record then see zeros.
StoredAttributeRecord::StoredAttributeRecord (StoredAttributeRecord&& other) noexcept : header (other.header), large (std::move (other.large))
{
	std::memcpy (static_cast<void*> (&buildingMaterial), &other.buildingMaterial, sizeof (buildingMaterial));
}

StoredAttributeRecord& StoredAttributeRecord::operator= (const StoredAttributeRecord& other)
{
	// The copy is built in full before it is moved in, so a failed allocation leaves this record
	// as it was.
	if (this != &other)
		*this = StoredAttributeRecord (other);
	return *this;
}

StoredAttributeRecord& StoredAttributeRecord::operator= (StoredAttributeRecord&& other) noexcept
{
	header = other.header;
	std::memcpy (static_cast<void*> (&buildingMaterial), &other.buildingMaterial, sizeof (buildingMaterial));
	large = std::move (other.large);
	return *this;
}

StoredAttributeRecord& StoredAttributeRecord::operator= (const API_Attribute& attribute)
{
	Assign (attribute);
	return *this;
}

// Defaulted here and not in the class, because the unique_ptr can delete a LargeRecord only where
// that union is complete.
StoredAttributeRecord::~StoredAttributeRecord () = default;

void StoredAttributeRecord::Assign (const API_Attribute& attribute)
{
	// The header has to be set first: OwnRecordOf and Record () below both go by header.typeID.
	header = { attribute.header.typeID, attribute.header.index, attribute.header.flags, attribute.header.guid, attribute.header.modiTime };
	// What the previous attribute left behind goes before the new record is copied, since a
	// shorter record would not overwrite all of it.
	Zero (buildingMaterial);
	large.reset ();
	const OwnRecord own = OwnRecordOf (header.typeID);
	if (own.size == 0)
		return;
	// For a large type this call of Record () also allocates the large record, which is why the
	// switch below can use large without a null check.
	std::memcpy (Record (), reinterpret_cast<const char*> (&attribute) + own.offset, own.size);
	// The byte copy took the caller's pointers along. They are set to null, as nothing here keeps
	// the memory behind them alive.
	switch (header.typeID) {
		case API_FilltypeID:			large->filltype.texture.fileLoc = nullptr; break;
		case API_MaterialID:			large->material.texture.fileLoc = nullptr; break;
		case API_BuildingMaterialID:	buildingMaterial.id = buildingMaterial.manufacturer = buildingMaterial.description = nullptr; break;
		default:						break;
	}
}

// Allocates a zeroed record on first use, so even a read through a non-const object may allocate.
// The reference holds until the record is assigned to, moved from or destroyed.
StoredAttributeRecord::LargeRecord& StoredAttributeRecord::Large ()
{
	if (large == nullptr)
		large = std::make_unique<LargeRecord> ();
	return *large;
}

namespace {

// One zero record, shared by all const reads that find no large record, so that they need neither
// allocate nor change the object.
const StoredAttributeRecord::LargeRecord* ZeroLargeRecord ()
{
	static const StoredAttributeRecord::LargeRecord zero;
	return &zero;
}

}

// None of these accessors checks header.typeID. The three records share the same bytes, so the
// caller must ask for the one that belongs to the type.
API_FilltypeType& StoredAttributeRecord::Filltype () { return Large ().filltype; }
const API_FilltypeType& StoredAttributeRecord::Filltype () const { return (large != nullptr ? large.get () : ZeroLargeRecord ())->filltype; }
API_MaterialType& StoredAttributeRecord::Material () { return Large ().material; }
const API_MaterialType& StoredAttributeRecord::Material () const { return (large != nullptr ? large.get () : ZeroLargeRecord ())->material; }
API_ZoneCatType& StoredAttributeRecord::ZoneCat () { return Large ().zoneCat; }
const API_ZoneCatType& StoredAttributeRecord::ZoneCat () const { return (large != nullptr ? large.get () : ZeroLargeRecord ())->zoneCat; }

// The address that Assign copies to, chosen by the type in the header. A type without a record
// also gets the in-place address, so callers test the size first.
void* StoredAttributeRecord::Record ()
{
	if (OwnRecordOf (header.typeID).large)
		return &Large ();
	return &buildingMaterial;
}

const void* StoredAttributeRecord::Record () const
{
	if (OwnRecordOf (header.typeID).large)
		return large != nullptr ? large.get () : ZeroLargeRecord ();
	return &buildingMaterial;
}

// Clears the whole target first, so nothing from its earlier use remains outside the fields that
// WriteInto sets.
void StoredAttributeRecord::CopyTo (API_Attribute& attribute) const
{
	Zero (attribute);
	WriteInto (attribute);
}

// Touches only these five header fields and the type's own record; the rest of the target keeps
// what it held. The target must therefore be zeroed beforehand if it is to be a clean attribute,
// as CopyTo and Full see to.
void StoredAttributeRecord::WriteInto (API_Attribute& attribute) const
{
	attribute.header.typeID = header.typeID;
	attribute.header.index = header.index;
	attribute.header.flags = header.flags;
	attribute.header.guid = header.guid;
	attribute.header.modiTime = header.modiTime;
	const OwnRecord own = OwnRecordOf (header.typeID);
	if (own.size > 0)
		std::memcpy (reinterpret_cast<char*> (&attribute) + own.offset, Record (), own.size);
}

API_Attribute StoredAttributeRecord::Full () const
{
	API_Attribute attribute;	// made all zero
	WriteInto (attribute);
	return attribute;
}

API_Attr_Head StoredAttributeRecord::FullHeader () const
{
	API_Attr_Head head;
	// The head has more to it than the five fields set below, and clearing it keeps the remainder
	// from being indeterminate. A field added to the stored header has to be added here as well as
	// in Assign and WriteInto.
	Zero (head);
	head.typeID = header.typeID;
	head.index = header.index;
	head.flags = header.flags;
	head.guid = header.guid;
	head.modiTime = header.modiTime;
	return head;
}

}

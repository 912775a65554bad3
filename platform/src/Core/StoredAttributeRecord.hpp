// An attribute's record as the project keeps it: its header without the name (the project keeps the
// whole name beside it) and the record of its own type. The caller's API_Attribute is its header
// and the union of every type's record (1.4 KB); a layer's own record is 4 bytes. The small records
// share one union in place; the three large ones (fills, surfaces, zone categories: 0.6 to 1 KB) sit
// in a block of their own, made only for an attribute of those types. Only the attribute's own
// member holds its record, so every reader picks the member by header.typeID. The record's pointers
// (texture locations, building material texts) are never kept. Internal to acplatform.
#pragma once

#include "ACAPI/APIAttributes.hpp"

#include <memory>

namespace acstub::model {

struct StoredAttributeHead {
	API_AttrTypeID     typeID = API_ZombieAttrID;
	API_AttributeIndex index;
	GSFlags            flags = 0;
	API_Guid           guid;
	GSTime             modiTime = 0;
};

struct StoredAttributeRecord {
	StoredAttributeHead header;
	union {
		API_LayerType            layer;
		API_LinetypeType         linetype;
		API_CompWallType         compWall;
		API_LayerCombType        layerComb;
		API_ProfileAttrType      profile;
		API_PenTableType         penTable;
		API_BuildingMaterialType buildingMaterial;
		API_MEPSystemType        mepSystem;
	};

	// All zero, as a cleared API_Attribute.
	StoredAttributeRecord ();
	// The header's type, index, flags, guid and time and the record of the header's type.
	explicit StoredAttributeRecord (const API_Attribute& attribute);
	StoredAttributeRecord (const StoredAttributeRecord& other);
	StoredAttributeRecord (StoredAttributeRecord&& other) noexcept;
	StoredAttributeRecord& operator= (const StoredAttributeRecord& other);
	StoredAttributeRecord& operator= (StoredAttributeRecord&& other) noexcept;
	StoredAttributeRecord& operator= (const API_Attribute& attribute);
	~StoredAttributeRecord ();

	// The large records; the block is made (all zero) the first time a changeable one is asked
	// for, and a record never made reads as zero.
	API_FilltypeType&       Filltype ();
	const API_FilltypeType& Filltype () const;
	API_MaterialType&       Material ();
	const API_MaterialType& Material () const;
	API_ZoneCatType&        ZoneCat ();
	const API_ZoneCatType&  ZoneCat () const;

	// The bytes of the header type's record, as the record field tables read them.
	void*       Record ();
	const void* Record () const;

	// The caller's record: the header without a name, the type's record in its own member, zero
	// elsewhere.
	void          CopyTo (API_Attribute& attribute) const;
	// The same into a record that is already all zero: only the header's fields and the type's
	// record are written (a listing fills its fresh, cleared elements in place).
	void          WriteInto (API_Attribute& attribute) const;
	API_Attribute Full () const;
	// The header alone, its name empty and its name pointer null.
	API_Attr_Head FullHeader () const;

	union LargeRecord;

private:
	std::unique_ptr<LargeRecord> large;

	void Assign (const API_Attribute& attribute);
	LargeRecord& Large ();
};

}

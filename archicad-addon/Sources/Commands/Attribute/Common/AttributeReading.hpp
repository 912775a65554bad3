// Reading attributes for the attribute commands: type names, the "fields" filter of the per-type
// readers, one attribute record read with its Unicode name, and the per-item reading loop.
#pragma once

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

#include <functional>

// One of the twelve JSON type names, compared exactly; 0 for any other text.
API_AttrTypeID ConvertAttributeTypeStringToID (const GS::UniString& typeName);

// The optional "fields" parameter of the per-type readers: active only when "fields" is a list
// of texts; an inactive filter lets every field through.
class GetFieldsFilter {
public:
	explicit GetFieldsFilter (const GS::ObjectState& parameters);

	bool IsActive () const { return active; }
	// Whether the field is to be written.
	bool Allows (const char* field) const;
	// Whether the field was asked for by name (false for an inactive filter).
	bool Names (const char* field) const;

private:
	bool                     active = false;
	GS::Array<GS::UniString> names;
};

// An attribute record read from Archicad with its Unicode name attached, and, for a building
// material, its three texts. Whatever Archicad allocates in the record for the caller (the
// texture file location of a surface) is released when the read goes, on every path.
class AttributeRecord {
public:
	AttributeRecord ();
	~AttributeRecord ();
	AttributeRecord (const AttributeRecord&) = delete;
	AttributeRecord& operator= (const AttributeRecord&) = delete;

	// By guid of the given type; the index stays 0, so Archicad looks the attribute up by guid.
	GSErrCode ReadByGuid (API_AttrTypeID type, const API_Guid& guid);
	// By type and index.
	GSErrCode ReadByIndex (API_AttrTypeID type, API_AttributeIndex index);

	const API_Attribute& Get () const { return attribute; }
	const GS::UniString& Name () const { return name; }
	API_AttributeIndex   Index () const { return attribute.header.index; }
	const API_Guid&      Guid () const { return attribute.header.guid; }

	// The building material texts, filled by a read of a building material.
	const GS::UniString& MaterialId () const { return materialId; }
	const GS::UniString& Manufacturer () const { return manufacturer; }
	const GS::UniString& Description () const { return description; }

private:
	GSErrCode Read ();
	void      Release ();

	API_Attribute attribute;
	GS::UniString name;
	GS::UniString materialId;
	GS::UniString manufacturer;
	GS::UniString description;
};

// An attribute definition whose handles are released with it.
class AttributeDefinition {
public:
	AttributeDefinition () : definition {} {}
	~AttributeDefinition () { ACAPI_DisposeAttrDefsHdls (&definition); }
	AttributeDefinition (const AttributeDefinition&) = delete;
	AttributeDefinition& operator= (const AttributeDefinition&) = delete;

	GSErrCode Read (API_AttrTypeID type, API_AttributeIndex index) { return ACAPI_Attribute_GetDef (type, index, &definition); }

	API_AttributeDef definition;
};

// The same for an extended definition: whatever lists it holds when it goes are released.
class DefinitionExt {
public:
	DefinitionExt () : definition {} {}
	~DefinitionExt () { ACAPI_DisposeAttrDefsHdlsExt (&definition); }
	DefinitionExt (const DefinitionExt&) = delete;
	DefinitionExt& operator= (const DefinitionExt&) = delete;

	GSErrCode Read (API_AttrTypeID type, API_AttributeIndex index) { return ACAPI_Attribute_GetDefExt (type, index, &definition); }

	API_AttributeDefExt* operator-> () { return &definition; }
	API_AttributeDefExt* Get () { return &definition; }

	API_AttributeDefExt definition;
};

// The definition an overwrite starts from must be read: defaults written in place of one that did
// not read would lose what the attribute holds. The item's error (the read's code, 0x81060001 when
// the read holds no list) with the message, or nothing when the read serves.
GS::Optional<GS::ObjectState> StartingDefinitionError (GSErrCode read, bool holdsList, const GS::UniString& message);

// The status bits of a texture and their JSON fields, in the order the readers write them.
struct TextureStatusFlag {
	UInt16      bit;
	const char* field;
};
extern const TextureStatusFlag TextureStatusFlags[10];

// The attribute's Unicode name, read again from its type, index and guid; the header's own name
// when that read fails.
GS::UniString GetAttributeName (const API_Attr_Head& header);

// {"attributeId": {"guid"}} of the attribute of that type and index; nothing for an index of 0 or
// below (without asking Archicad) or one Archicad does not resolve.
GS::Optional<GS::ObjectState> GetAttributeIdFromIndex (API_AttrTypeID type, API_AttributeIndex index);

// Adds the field with the attribute's id object when the index resolves.
void AddAttributeIdFromIndex (GS::ObjectState& object, const char* field, API_AttrTypeID type, API_AttributeIndex index);

// The per-item step of the per-type readers: for each item of the list field (a missing list
// reads as empty), reads the attribute of the type by the item's "attributeId" and appends either
// the error item (Archicad's code, "Failed to retrieve attribute.") or the object that starts with
// "attributeId", "index" and "name" and is completed by writeFields.
void ReadAttributeItems (const GS::ObjectState& parameters, const char* listField, API_AttrTypeID type, GS::ObjectState& answer,
						 const char* answerField, const std::function<void (const AttributeRecord&, GS::ObjectState&)>& writeFields);

// Creating and overwriting attributes: the "index" rule, the attribute an item creates or
// overwrites, attribute references inside items, and Archicad's create call of this build.
#pragma once

#include "ACAPI/APIAttributes.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

// The item's "index" text as an attribute index: a whole decimal number from 0 to 2147483647
// (leading blanks and one sign allowed, nothing after the digits). False, and index untouched,
// for anything else or a missing "index".
bool GetIndexToOverwrite (const GS::ObjectState& item, int& index);

// The attribute one item of a creation command writes. The record starts zeroed with the type and
// the item's "name" attached; with "overwriteExisting" the item's "attributeId" guid and "index"
// go into the header. Archicad's read then tells whether the attribute exists (the record holds
// its values) or is to be created. What Archicad's read allocated in the record is released with
// the object. A building material's three text pointers point at buffers of the object (filled by
// the read when the material exists), so texts put there live until the write has returned.
class AttributeToWrite {
public:
	AttributeToWrite (API_AttrTypeID type, const GS::ObjectState& item, bool overwriteExisting);
	~AttributeToWrite ();
	AttributeToWrite (const AttributeToWrite&) = delete;
	AttributeToWrite& operator= (const AttributeToWrite&) = delete;

	bool           Exists () const { return exists; }
	// The item's error when Archicad's read failed for another reason than there being no such
	// attribute: whether to create or overwrite cannot then be told, so the item stops there.
	GS::Optional<GS::ObjectState> ReadFailure () const;
	API_Attribute& Record () { return attribute; }
	// The item's "name" attached again where the read put the found attribute's name in its place,
	// so the attribute is written with the item's name.
	void           AttachItemName ();

	// Modify when the attribute exists, else create (with the creation method "AddOn" where the
	// build has creation methods); the definition's handles stay the caller's.
	GSErrCode Write (API_AttributeDef* definition);
	GSErrCode WriteExt (API_AttributeDefExt* definition);

	// {"attributeId": {"guid"}} of the written attribute, or the error item with Archicad's code
	// and the message of the call that failed.
	GS::ObjectState Answer (GSErrCode err, const char* createFailed = "Failed to create.", const char* modifyFailed = "Failed to modify.") const;

private:
	const GS::ObjectState& item;
	API_Attribute          attribute;
	GS::UniString          name;
	GS::UniString          materialTexts[3];	// a building material's id, manufacturer and description
	bool                   exists = false;
	bool                   itemNameAttached = false;	// the name buffer holds the item's "name" (or the item has none)
	GSErrCode              readFailure = NoError;
};

// 0x8106012D "Already exists.": the attribute exists and the item may not overwrite it.
GS::ObjectState AttributeExistsError ();

// For a reference that names no attribute leaves unset: the index of the attribute that the
// reference under field names goes into target when it is found; target stays as it is when the
// field is absent, not an object, or names no such attribute. A read that fails otherwise answers
// the item's error with Archicad's code.
GS::Optional<GS::ObjectState> ReadReferencedAttribute (const GS::ObjectState& item, const char* field, API_AttrTypeID type,
													   API_AttributeIndex& target);

// The index of the attribute of the type that the reference under field ({"attributeId":
// {"guid"}}) names; nothing when the field is absent, not an object, or names no such attribute.
GS::Optional<API_AttributeIndex> FindReferencedAttribute (const GS::ObjectState& item, const char* field, API_AttrTypeID type);

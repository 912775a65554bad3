// The IFC side of the model as its object interface gives it: the IFC objects that stand for the
// project's stories and elements, their IFC global ids and entity types, and the IFC data that the
// preview translator would export for them or that is stored on them.
#pragma once

#include "ACAPI/APIElements.hpp"
#include "ACAPI/Result.hpp"
#include "ACAPI/UniqueID.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/HashSet.hpp"

#include <functional>
#include <optional>
#include <variant>

namespace IFCAPI {

// An IFC object of the open project: a building storey or an element; an id whose object is gone
// answers an error, never a crash.
class ObjectID {
public:
	ObjectID () = default;

	bool operator== (const ObjectID& other) const
	{
		return isElement == other.isElement && floorId == other.floorId && element == other.element && token == other.token;
	}
	bool operator!= (const ObjectID& other) const { return !(*this == other); }
	size_t Hash () const;

private:
	friend class ObjectAccessor;
	friend class PropertyAccessor;
	friend struct ObjectIDAccess;	// the model's look-up of the object behind the id
	ObjectID (short floorId, const API_Token& token) : floorId (floorId), token (token) {}
	ObjectID (const API_Guid& element, const API_Token& token) : isElement (true), element (element), token (token) {}

	bool      isElement = false;
	short     floorId = 0;	// a building storey's story, which keeps its floor id while indices renumber
	API_Guid  element;		// an element's guid
	API_Token token;
};

}

template <>
struct std::hash<IFCAPI::ObjectID> {
	size_t operator() (const IFCAPI::ObjectID& id) const { return id.Hash (); }
};

namespace IFCAPI {

class ObjectAccessor {
public:
	// For the add-on that holds the token; a token of no add-on is refused.
	static ACAPI::Result<ObjectAccessor> GetObjectAccessor (const API_Token& token);

	// The IFC building storey of the story with this index.
	ACAPI::Result<ObjectID> CreateIfcBuildingStoreyObjectID (short storyIndex) const;
	// The IFC object of the element; elements that go out as no IFC entity (drafting, views,
	// parts carried inside their owner) have none.
	ACAPI::Result<ObjectID> CreateElementObjectID (const API_Elem_Head& header) const;
	// The objects whose GlobalId or external GlobalId is the text, stories included.
	ACAPI::Result<GS::HashSet<ObjectID>> FindElementsByGlobalId (const GS::UniString& globalId) const;
	// The element's guid for an element object; none for a storey.
	std::optional<API_Guid> GetAPIElementID (const ObjectID& object) const;

	// The 22-character IFC GlobalId of the object.
	ACAPI::Result<GS::UniString> GetGlobalId (const ObjectID& object) const;
	// The GlobalId the object came with from another model (merged from an IFC file), else its own.
	ACAPI::Result<GS::UniString> GetExternalGlobalId (const ObjectID& object) const;
	// "IfcWall", and the entity of its type object, "IfcWallType".
	ACAPI::Result<GS::UniString> GetIFCType (const ObjectID& object) const;
	ACAPI::Result<GS::UniString> GetTypeObjectIFCType (const ObjectID& object) const;

private:
	explicit ObjectAccessor (const API_Token& token) : token (token) {}

	API_Token token;
};

enum class IfcLogical {
	True,
	False,
	Unknown
};

// One IFC value: an optional datum and the name of its IFC type (IfcLabel, IfcBoolean, ...).
class Value {
public:
	using AnyValue = std::variant<bool, IfcLogical, Int64, double, GS::UniString>;

	Value () = default;
	Value (GS::UniString type, std::optional<AnyValue> datum) : type (std::move (type)), datum (std::move (datum)) {}

	const std::optional<AnyValue>& GetAnyValue () const { return datum; }
	const GS::UniString&           GetType () const { return type; }

private:
	GS::UniString           type;
	std::optional<AnyValue> datum;
};

class PropertySingleValue {
public:
	explicit PropertySingleValue (Value nominal) : nominal (std::move (nominal)) {}
	const Value& GetNominalValue () const { return nominal; }

private:
	Value nominal;
};

class PropertyListValue {
public:
	explicit PropertyListValue (GS::Array<Value> values) : values (std::move (values)) {}
	const GS::Array<Value>& GetListValues () const { return values; }

private:
	GS::Array<Value> values;
};

class PropertyBoundedValue {
public:
	PropertyBoundedValue (Value lower, Value upper, Value setPoint) : lower (std::move (lower)), upper (std::move (upper)), setPoint (std::move (setPoint)) {}
	const Value& GetLowerBoundValue () const { return lower; }
	const Value& GetUpperBoundValue () const { return upper; }
	const Value& GetSetPointValue () const { return setPoint; }

private:
	Value lower, upper, setPoint;
};

class PropertyEnumeratedValue {
public:
	explicit PropertyEnumeratedValue (GS::Array<Value> values) : values (std::move (values)) {}
	const GS::Array<Value>& GetEnumerationValues () const { return values; }

private:
	GS::Array<Value> values;
};

class PropertyTableValue {
public:
	PropertyTableValue (GS::Array<Value> defining, GS::Array<Value> defined) : defining (std::move (defining)), defined (std::move (defined)) {}
	const GS::Array<Value>& GetDefiningValues () const { return defining; }
	const GS::Array<Value>& GetDefinedValues () const { return defined; }

private:
	GS::Array<Value> defining, defined;
};

using TypedProperty = std::variant<PropertySingleValue, PropertyListValue, PropertyBoundedValue, PropertyEnumeratedValue, PropertyTableValue>;

class Property {
public:
	Property (GS::UniString propertySetName, GS::UniString name, TypedProperty typed) :
		propertySetName (std::move (propertySetName)), name (std::move (name)), typed (std::move (typed)) {}

	const GS::UniString& GetPropertySetName () const { return propertySetName; }
	const GS::UniString& GetName () const { return name; }
	const TypedProperty& GetTyped () const { return typed; }

private:
	GS::UniString propertySetName, name;
	TypedProperty typed;
};

// An IFC attribute of the object's entity: Name, GlobalId, Description, ObjectType, Tag ...
class Attribute {
public:
	Attribute (GS::UniString name, GS::UniString valueType, std::optional<GS::UniString> value) :
		name (std::move (name)), valueType (std::move (valueType)), value (std::move (value)) {}

	const GS::UniString&                GetName () const { return name; }
	const GS::UniString&                GetValueType () const { return valueType; }
	const std::optional<GS::UniString>& GetValue () const { return value; }

private:
	GS::UniString                name, valueType;
	std::optional<GS::UniString> value;
};

class Classification {
public:
	Classification (GS::UniString name, std::optional<GS::UniString> source, std::optional<GS::UniString> edition) :
		name (std::move (name)), source (std::move (source)), edition (std::move (edition)) {}

	const GS::UniString&                GetName () const { return name; }
	const std::optional<GS::UniString>& GetSource () const { return source; }
	const std::optional<GS::UniString>& GetEdition () const { return edition; }

private:
	GS::UniString                name;
	std::optional<GS::UniString> source, edition;
};

class ClassificationReference {
public:
	ClassificationReference (std::optional<GS::UniString> identification, std::optional<GS::UniString> name, std::optional<GS::UniString> location,
							 std::optional<GS::UniString> description, Classification referencedSource) :
		identification (std::move (identification)), name (std::move (name)), location (std::move (location)),
		description (std::move (description)), referencedSource (std::move (referencedSource)) {}

	const std::optional<GS::UniString>& GetIdentification () const { return identification; }
	const std::optional<GS::UniString>& GetName () const { return name; }
	const std::optional<GS::UniString>& GetLocation () const { return location; }
	const std::optional<GS::UniString>& GetDescription () const { return description; }
	const Classification&               GetReferencedSource () const { return referencedSource; }

private:
	std::optional<GS::UniString> identification, name, location, description;
	Classification               referencedSource;
};

// The IFC data of one object, read afresh from the model on every call.
class PropertyAccessor {
public:
	explicit PropertyAccessor (const ObjectID& object) : object (object) {}

	ACAPI::Result<GS::Array<Property>> GetPreviewProperties () const;
	ACAPI::Result<GS::Array<Property>> GetLocalProperties () const;
	ACAPI::Result<GS::Array<Attribute>> GetAttributes () const;
	ACAPI::Result<GS::Array<ClassificationReference>> GetPreviewClassificationReferences () const;
	ACAPI::Result<GS::Array<ClassificationReference>> GetLocalClassificationReferences () const;

private:
	ObjectID object;
};

}

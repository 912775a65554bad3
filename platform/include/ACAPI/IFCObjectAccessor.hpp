// The IFC side of the model as its object interface gives it: the IFC objects that stand for the
// project's parts, and their IFC global ids.
#pragma once

#include "ACAPI/Result.hpp"
#include "ACAPI/UniqueID.hpp"

namespace IFCAPI {

// An IFC object of the open project; an id whose object is gone answers an error, never a crash.
class ObjectID {
public:
	ObjectID () = default;

private:
	friend class ObjectAccessor;
	ObjectID (short floorId, const API_Token& token) : floorId (floorId), token (token) {}

	short     floorId = 0;	// the building storey's story, which keeps its floor id while indices renumber
	API_Token token;
};

class ObjectAccessor {
public:
	// For the add-on that holds the token; a token of no add-on is refused.
	static ACAPI::Result<ObjectAccessor> GetObjectAccessor (const API_Token& token);

	// The IFC building storey of the story with this index.
	ACAPI::Result<ObjectID> CreateIfcBuildingStoreyObjectID (short storyIndex) const;
	// The 22-character IFC GlobalId of the object.
	ACAPI::Result<GS::UniString> GetGlobalId (const ObjectID& object) const;

private:
	explicit ObjectAccessor (const API_Token& token) : token (token) {}

	API_Token token;
};

}

// Ids of the object interfaces: an object's guid together with the token of the add-on asking.
#pragma once

#include "ACAPI/APIGuid.hpp"

// The add-on's API token; the null token belongs to no add-on.
struct API_Token {
	UInt64 value = 0;

	bool operator== (const API_Token& other) const { return value == other.value; }
	bool operator!= (const API_Token& other) const { return value != other.value; }
};

API_Token ACAPI_GetToken ();

namespace ACAPI {

class UniqueID {
public:
	UniqueID () = default;
	UniqueID (const API_Guid& guid, const API_Token& token) : guid (guid), token (token) {}
	UniqueID (const GS::Guid& guid, const API_Token& token) : guid (GSGuid2APIGuid (guid)), token (token) {}

	GS::Guid         GetGuid () const { return APIGuid2GSGuid (guid); }
	const API_Guid&  GetAPIGuid () const { return guid; }
	const API_Token& GetToken () const { return token; }

	bool operator== (const UniqueID& other) const { return guid == other.guid && token == other.token; }
	bool operator!= (const UniqueID& other) const { return !(*this == other); }

private:
	API_Guid  guid {};
	API_Token token {};
};

}

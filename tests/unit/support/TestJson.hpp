// The JSON shapes the add-on's answers are compared with, shared by the add-on and module suites.
#pragma once

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIGuid.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace TestJson {

using nlohmann::json;

// Archicad's codes as the answers carry them (signed 32-bit).
constexpr int BadParameters = APIERR_BADPARS;	// 0x81060068
constexpr int BadId = APIERR_BADID;				// 0x81060065

inline const API_Guid UnknownGuid = APIGuidFromString ("0badf00d-0000-4000-8000-000000000001");

inline std::string Text (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

inline json Id (const std::string& guid)
{
	return { { "guid", guid } };
}

// One item of an element list: {"elementId": {"guid": ...}}.
inline json Item (const API_Guid& guid)
{
	return { { "elementId", Id (Text (guid)) } };
}

inline json Items (const std::vector<API_Guid>& guids)
{
	json items = json::array ();
	for (const API_Guid& guid : guids)
		items.push_back (Item (guid));
	return items;
}

inline json ErrorAnswer (int code, const std::string& message)
{
	return { { "error", { { "code", code }, { "message", message } } } };
}

inline json FailedResult (int code, const std::string& message)
{
	json result = ErrorAnswer (code, message);
	result["success"] = false;
	return result;
}

inline json Success ()
{
	return { { "success", true } };
}

}

// "Host." commands for hotlink sources: what the file system cannot be made to answer here.
#include "JsonInterface/Parameters.hpp"

#include "StandIn/Hotlinks.hpp"

#include <optional>

namespace acstub::JsonInterface {

namespace {

Json SetHotlinkSourceStatus (const Json& parameters)
{
	const Json& location = ReadField (parameters, "location");
	if (!location.is_string () || location.get<std::string> ().empty ())
		ThrowInvalidParameter ("location", "a non-empty path");
	std::optional<Int32> status;
	if (parameters.contains ("status") && !parameters["status"].is_null ())
		status = ReadInteger<Int32> (parameters, "status");
	acstub::SetHotlinkSourceStatusOverride (GS::UniString (location.get<std::string> ()), status);
	return Json::object ();
}

}

std::vector<CommandRow> HostHotlinkCommandRows ()
{
	return {
		{ "Host.SetHotlinkSourceStatus", SetHotlinkSourceStatus,
		  "Makes Archicad report the given status for the hotlink source at the path, any 32-bit value, also one outside the known statuses; without a status the file itself tells again. A reset of the stand-in forgets every such status.",
		  { { "location", "string", true, "The path of the source file, as the add-on hands it over." },
			{ "status", "integer", false, "The status to report: -1 to 4 are Archicad's, others are unknown ones; omitted or null: none." } } },
	};
}

}

// "Host." commands for hotlink sources: what the file system cannot be made to answer here.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Hotlinks.hpp"

#include <algorithm>
#include <iterator>
#include <optional>

namespace acstub::JsonInterface {

namespace {

// Sets or removes the status reported for one source path. The path is tested by hand because an
// empty one is to be refused as well as one that is not text.
Json SetHotlinkSourceStatus (const Json& parameters)
{
	const Json& location = ReadField (parameters, "location");
	if (!location.is_string () || location.get<std::string> ().empty ())
		ThrowInvalidParameter ("location", "a non-empty path");
	std::optional<Int32> status;
	// A null counts the same as a field left out. The contains test has to come first, as [] on a
	// const Json requires the key to be there.
	if (parameters.contains ("status") && !parameters["status"].is_null ())
		status = ReadInteger<Int32> (parameters, "status");
	acstub::SetHotlinkSourceStatusOverride (GS::UniString (location.get<std::string> ()), status);
	return Json::object ();
}

const char* const FilterModes[] = { "MainModelOnly", "FilterByOptions", "FilterByCombination" };

Json SetHotlinkDesignOptionFilter (const Json& parameters)
{
	const API_Guid node = APIGuidFromString (ReadString (ReadObject (parameters, "hotlinkNodeId"), "guid").c_str ());
	const std::string modeName = ReadString (parameters, "filterMode");
	// The elements are plain character pointers but modeName is a std::string, so the comparison
	// is by text and not by address.
	const auto mode = std::find (std::begin (FilterModes), std::end (FilterModes), modeName);
	if (mode == std::end (FilterModes))
		ThrowInvalidParameter ("filterMode", "MainModelOnly, FilterByOptions or FilterByCombination");
	std::vector<acstub::HotlinkDesignOptionChoice> activeOptions;
	// Left out, the list stays empty. The options and the combination are read and passed on in
	// every mode; this handler does not check that they suit the chosen one.
	if (parameters.contains ("activeOptions"))
		for (const Json& item : ReadArray (parameters, "activeOptions")) {
			if (!item.is_object ())
				ThrowInvalidParameter ("activeOptions", "objects with setName and optionName");
			activeOptions.push_back ({ ReadString (item, "setName"), ReadString (item, "optionName") });
		}
	const std::string combination = ReadOptionalString (parameters, "activeCombination").value_or (std::string ());
	// Subtracting the start of the list gives the mode's number, for example 2 for
	// "FilterByCombination". Every case returns or throws, so control does not run past the
	// switch.
	switch (const GSErrCode err = acstub::SetHotlinkDesignOptionFilter (node, static_cast<Int32> (mode - std::begin (FilterModes)), activeOptions, combination)) {
		case NoError:
			return Json::object ();
		case APIERR_BADID:
			throw RequestError { err, "No hotlink node has this hotlinkNodeId." };
		case APIERR_BADNAME:
			throw RequestError { err, "The hotlink's source has no such design option set, option or combination, or a set is given twice." };
		default:
			throw RequestError { err, "The hotlink's design option filter cannot be set now." };
	}
}

}

// The mode names stand in three places: FilterModes, the error text for filterMode and the
// description here.
std::vector<CommandRow> HostHotlinkCommandRows ()
{
	return {
		{ "Host.SetHotlinkSourceStatus", SetHotlinkSourceStatus,
		  "Makes Archicad report the given status for the hotlink source at the path, any 32-bit value, also one outside the known statuses; without a status the file itself tells again. A reset of the stand-in forgets every such status.",
		  { { "location", "string", true, "The path of the source file, as the add-on hands it over." },
			{ "status", "integer", false, "The status to report: -1 to 4 are Archicad's, others are unknown ones; omitted or null: none." } } },
		{ "Host.SetHotlinkDesignOptionFilter", SetHotlinkDesignOptionFilter,
		  "Sets what a hotlink node shows of its source's design options, as a person does in the hotlink's settings: the main model only, the chosen option of each set, or the chosen combination; its instances show the chosen elements at once, in an undoable step of its own titled \"Hotlink Settings\". Names the source lacks are refused.",
		  { { "hotlinkNodeId", "object", true, "The hotlink node, {\"guid\"}." },
			{ "filterMode", "string", true, "MainModelOnly, FilterByOptions or FilterByCombination." },
			{ "activeOptions", "array", false, "The option to show of each set, [{\"setName\", \"optionName\"}], one per set at most; sets left out show none." },
			{ "activeCombination", "string", false, "The name of the combination to show; omitted: none." } } },
	};
}

}

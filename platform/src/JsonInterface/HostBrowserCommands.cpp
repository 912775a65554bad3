// "Host." commands for what a person does inside a palette's browser page.
#include "JsonInterface/Parameters.hpp"

#include "StandIn/Host.hpp"

namespace acstub::JsonInterface {

namespace {

// The user acts in the page (a click on one of its buttons, say): the expression runs there.
Json EvaluateInBrowserAsUser (const Json& parameters)
{
	const short resId = ReadInteger<short> (parameters, "resId");
	const std::string expression = ReadString (parameters, "expression");
	std::string valueJson, message;
	if (GSErrCode err = acstub::EvaluateInBrowser (resId, expression, valueJson, message))
		throw RequestError { err, message };
	Json value = Json::parse (valueJson, nullptr, false);
	return { { "value", value.is_discarded () ? Json () : value } };
}

}

std::vector<CommandRow> HostBrowserCommandRows ()
{
	return {
		{ "Host.EvaluateInBrowser", EvaluateInBrowserAsUser,
		  "Runs JavaScript in the page of a palette's browser as the user's action there (a click on a button of the page); "
		  "a promise it gives is awaited, and the add-on's handlers the page called have run when it answers {\"value\"}.",
		  { { "resId", "integer", true, "The palette's resource id." },
			{ "expression", "string", true, "The JavaScript expression; its value must be JSON-serialisable." } } },
	};
}

}

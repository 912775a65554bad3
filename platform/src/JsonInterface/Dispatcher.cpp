// The JSON interface's front door: parses the request, finds the command in one table, and
// turns every outcome, failures included, into an answer envelope.
#include "StandIn/JsonInterface.hpp"
#include "JsonInterface/JsonRequest.hpp"
#include "JsonInterface/RequestTree.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/ObjectStateJSON.hpp"

#include <stdexcept>
#include <unordered_map>

namespace acstub::JsonInterface {

Json SucceededAnswer (Json result)
{
	Json answer = Json::object ();
	answer["succeeded"] = true;
	answer["result"] = std::move (result);
	return answer;
}

Json FailedAnswer (GSErrCode code, const std::string& message)
{
	Json error = Json::object ();
	error["code"] = code;
	error["message"] = message;
	Json answer = Json::object ();
	answer["succeeded"] = false;
	answer["error"] = std::move (error);
	return answer;
}

namespace {

// Copies and validation of the request recurse; a body nested deeper than any command needs is refused.
constexpr int MaxNestingDepth = 256;

using CommandTable = std::unordered_map<std::string, CommandHandler>;

const CommandTable& Commands ()
{
	static const CommandTable table = [] {
		CommandTable result;
		for (const auto& rows : { ApiCommandRows (), HostUserCommandRows (), HostControlCommandRows (), HostProjectCommandRows (), HostSelectionCommandRows (),
								  HostModelCommandRows () })
			for (const CommandRow& row : rows)
				result.emplace (row.name, row.handler);
		return result;
	} ();
	return table;
}

Json ParseRequest (const std::string& body)
{
	auto limitDepth = [] (int depth, Json::parse_event_t, Json&) {
		if (depth > MaxNestingDepth)
			throw RequestError { APIERR_BADPARS, "The request is nested deeper than " + std::to_string (MaxNestingDepth) + " levels." };
		return true;
	};
	try {
		return Json::parse (body, limitDepth);
	} catch (const Json::parse_error& error) {
		std::string reason = error.what ();
		// Drops the library's "[json.exception.parse_error.101] " tag.
		if (auto tagEnd = reason.find ("] "); reason.starts_with ("[json.exception") && tagEnd != std::string::npos)
			reason.erase (0, tagEnd + 2);
		throw RequestError { APIERR_BADPARS, "The request is not valid JSON: " + reason };
	}
}

const Json& EmptyObject ()
{
	static const Json empty = Json::object ();
	return empty;
}

Json Dispatch (const Json& request)
{
	if (!request.is_object ())
		throw RequestError { APIERR_BADPARS, "The request must be a JSON object." };
	auto command = request.find ("command");
	if (command == request.end () || !command->is_string ())
		throw RequestError { APIERR_BADPARS, "The request has no 'command' text." };

	auto row = Commands ().find (command->get<std::string> ());
	if (row == Commands ().end ())
		throw RequestError { APIERR_BADPARS, "Unknown command: " + command->get<std::string> () };

	auto parameters = request.find ("parameters");
	if (parameters == request.end ())
		return SucceededAnswer (row->second (EmptyObject ()));
	if (!parameters->is_object ())
		throw RequestError { APIERR_BADPARS, "The request's 'parameters' must be an object." };
	return SucceededAnswer (row->second (*parameters));
}

template <typename Step>
Json AnswerOf (Step&& step)
{
	try {
		return step ();
	} catch (const RequestError& error) {
		return FailedAnswer (error.code, error.message);
	} catch (const std::exception& error) {
		return FailedAnswer (APIERR_GENERAL, std::string ("The request failed: ") + error.what ());
	} catch (...) {
		return FailedAnswer (APIERR_GENERAL, "The request failed.");
	}
}

std::string ToText (const Json& answer)
{
	return answer.dump (-1, ' ', false, Json::error_handler_t::replace);
}

Json ToJson (const GS::ObjectState& value)
{
	return Json::parse (GS::ObjectStateToJSON (value));
}

GS::ObjectState ToObjectState (const Json& answer)
{
	return ObjectStateOf (answer);
}

}

}

namespace acstub {

using namespace JsonInterface;

std::string HandleJsonRequest (const std::string& body)
{
	std::string answerText;
	Json answer = AnswerOf ([&] {
		Json request = ParseRequest (body);
		auto command = request.is_object () ? request.find ("command") : request.end ();
		auto parameters = request.is_object () ? request.find ("parameters") : request.end ();
		if (command != request.end () && *command == "API.ExecuteAddOnCommand" && parameters != request.end () && parameters->is_object ()) {
			answerText = ExecuteAddOnCommandAnswerText (*parameters);
			return Json ();
		}
		return Dispatch (request);
	});
	return answerText.empty () ? ToText (answer) : answerText;
}

GS::ObjectState HandleJsonRequest (const GS::ObjectState& request)
{
	return ToObjectState (AnswerOf ([&] { return Dispatch (ToJson (request)); }));
}

GS::ObjectState ExecuteAddOnCommand (const std::string& nameSpace, const std::string& name, const GS::ObjectState& parameters)
{
	return ToObjectState (AnswerOf ([&] {
		Json callParameters = Json::object ();
		callParameters["addOnCommandId"] = { { "commandNamespace", nameSpace }, { "commandName", name } };
		callParameters["addOnCommandParameters"] = ToJson (parameters);
		Json request = Json::object ();
		request["command"] = "API.ExecuteAddOnCommand";
		request["parameters"] = std::move (callParameters);
		return Dispatch (request);
	}));
}

}

#include "JsonInterface/AddOnCommandCall.hpp"
#include "JsonInterface/SchemaCheck.hpp"

#include "ACAPI/APIAddOnCommand.hpp"
#include "ACAPI/APIErrors.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Host.hpp"

namespace acstub::JsonInterface {

namespace {

std::optional<std::string> ToStd (const GS::Optional<GS::UniString>& text)
{
	if (!text.HasValue ())
		return std::nullopt;
	return text.Get ().ToUTF8 ();
}

std::string FullName (const API_AddOnCommand& command)
{
	return command.GetNamespace ().ToStd () + "." + command.GetName ().ToStd ();
}

std::optional<std::string> Mismatch (const API_AddOnCommand& command, const std::optional<std::string>& schema, const Json& value, const char* which)
{
	try {
		return FindSchemaMismatch (*schema, ToStd (command.GetSchemaDefinitions ()), value);
	} catch (const InvalidSchema& error) {
		throw RequestError { APIERR_GENERAL, "The " + std::string (which) + " schema of " + FullName (command) + " is unusable: " + error.what () };
	}
}

void CheckParameters (const API_AddOnCommand& command, const Json& parameters)
{
	std::optional<std::string> schema = ToStd (command.GetInputParametersSchema ());
	if (!schema.has_value ())
		return;
	if (std::optional<std::string> mismatch = Mismatch (command, schema, parameters, "input"))
		throw RequestError { APIERR_BADPARS, "Invalid parameters: " + *mismatch };
}

// Only commands that hand Archicad a response schema have their answers checked.
void CheckResponse (const API_AddOnCommand& command, const GS::ObjectState& response, const Json& answer)
{
	std::optional<std::string> schema = ToStd (command.GetResponseSchema ());
	if (!schema.has_value ())
		return;
	if (std::optional<std::string> mismatch = Mismatch (command, schema, answer, "response")) {
		command.OnResponseValidationFailed (response);
		throw RequestError { APIERR_GENERAL, "Invalid response of " + FullName (command) + ": " + *mismatch };
	}
}

GS::ObjectState ToParameters (const Json& parameters)
{
	GS::ObjectState result;
	std::string error;
	if (!GS::ObjectStateFromJSON (parameters.dump (-1, ' ', false, Json::error_handler_t::replace), result, &error))
		throw RequestError { APIERR_BADPARS, "Invalid parameters: " + error };
	return result;
}

GS::ObjectState Execute (const API_AddOnCommand& command, const GS::ObjectState& parameters)
{
	GS::ProcessControl processControl;
	try {
		return command.Execute (parameters, processControl);
	} catch (const std::exception& error) {
		throw RequestError { APIERR_GENERAL, FullName (command) + " failed with an exception: " + error.what () };
	} catch (...) {
		throw RequestError { APIERR_GENERAL, FullName (command) + " failed with an exception." };
	}
}

Json ToAnswer (const API_AddOnCommand& command, const GS::ObjectState& response)
{
	try {
		return Json::parse (GS::ObjectStateToJSON (response));
	} catch (const std::exception& error) {
		throw RequestError { APIERR_GENERAL, "The answer of " + FullName (command) + " is not valid JSON: " + error.what () };
	}
}

}

bool IsAddOnCommandRegistered (const std::string& nameSpace, const std::string& name)
{
	return FindAddOnCommand (nameSpace, name) != nullptr;
}

Json CallAddOnCommand (const std::string& nameSpace, const std::string& name, const Json& parameters)
{
	const API_AddOnCommand* command = FindAddOnCommand (nameSpace, name);
	if (command == nullptr)
		throw RequestError { APIERR_BADID, "Unknown add-on command: " + nameSpace + "." + name };
	if (IsSchemaValidationEnabled ())
		CheckParameters (*command, parameters);

	GS::ObjectState response = Execute (*command, ToParameters (parameters));
	Json answer = ToAnswer (*command, response);
	if (IsSchemaValidationEnabled ())
		CheckResponse (*command, response, answer);
	return answer;
}

std::string CallAddOnCommandAsText (const std::string& nameSpace, const std::string& name, const Json& parameters)
{
	const API_AddOnCommand* command = FindAddOnCommand (nameSpace, name);
	if (command == nullptr)
		throw RequestError { APIERR_BADID, "Unknown add-on command: " + nameSpace + "." + name };
	if (IsSchemaValidationEnabled () && command->GetResponseSchema ().HasValue ())
		return CallAddOnCommand (nameSpace, name, parameters).dump (-1, ' ', false, Json::error_handler_t::replace);
	if (IsSchemaValidationEnabled ())
		CheckParameters (*command, parameters);
	return GS::ObjectStateToJSON (Execute (*command, ToParameters (parameters)));
}

}

// One add-on command call: look-up by name, schema checks keyed by the command, Execute.
#include "JsonInterface/AddOnCommandCall.hpp"
#include "JsonInterface/RequestTree.hpp"
#include "Validation/SchemaCheck.hpp"

#include "ACAPI/APIAddOnCommand.hpp"
#include "ACAPI/APIErrors.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/State.hpp"
#include "StandIn/Windows.hpp"

#include <mutex>

namespace acstub::JsonInterface {

namespace {

// Keeps an absent text apart from an empty one: no value becomes nullopt, while an empty string
// stays a present, empty text.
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

// Hands the checker a function instead of the texts, so the command is asked for its schema only
// when that function is called. The lambda holds the command by reference and must not outlive it.
SchemaTextSource TextsOf (const API_AddOnCommand& command, SchemaUse use)
{
	return [&command, use] {
		SchemaTexts texts;
		texts.schema = ToStd (use == SchemaUse::Input ? command.GetInputParametersSchema () : command.GetResponseSchema ());
		// Definitions only matter to a schema that can refer to them, so a command without a
		// schema leaves both texts empty.
		if (texts.schema.has_value ())
			texts.definitions = ToStd (command.GetSchemaDefinitions ());
		return texts;
	};
}

// Gives the text of the mismatch, or nothing when the value fits. The key pairs the registration's
// serial with the use, which keeps one command's input and response schemas apart. A schema that
// cannot be used becomes APIERR_GENERAL, so the caller is not told that its parameters are bad.
template <typename Tree>
std::optional<std::string> Mismatch (const RegisteredCommand& found, SchemaUse use, const Tree& value)
{
	try {
		return FindSchemaMismatch ({ found.serial, use }, TextsOf (*found.command, use), value);
	} catch (const InvalidSchema& error) {
		const char* which = use == SchemaUse::Input ? "input" : "response";
		throw RequestError { APIERR_GENERAL, "The " + std::string (which) + " schema of " + FullName (*found.command) + " is unusable: " + error.what () };
	}
}

template <typename Tree>
void CheckParameters (const RegisteredCommand& found, const Tree& parameters)
{
	if (std::optional<std::string> mismatch = Mismatch (found, SchemaUse::Input, parameters))
		throw RequestError { APIERR_BADPARS, "Invalid parameters: " + *mismatch };
}

// Only commands that hand Archicad a response schema have their answers checked.
void CheckResponse (const RegisteredCommand& found, const GS::ObjectState& response, const Json& answer)
{
	if (std::optional<std::string> mismatch = Mismatch (found, SchemaUse::Response, answer)) {
		// The command hears of the refusal before the throw, which would otherwise skip this call.
		// It gets its own response tree, not the JSON that was checked.
		found.command->OnResponseValidationFailed (response);
		throw RequestError { APIERR_GENERAL, "Invalid response of " + FullName (*found.command) + ": " + *mismatch };
	}
}

// Lets AnswerText choose its path before the command runs. An unusable response schema therefore
// already fails the call here.
bool HasResponseSchema (const RegisteredCommand& found)
{
	try {
		return HasSchema ({ found.serial, SchemaUse::Response }, TextsOf (*found.command, SchemaUse::Response));
	} catch (const InvalidSchema& error) {
		throw RequestError { APIERR_GENERAL, "The response schema of " + FullName (*found.command) + " is unusable: " + error.what () };
	}
}

RegisteredCommand Find (const std::string& nameSpace, const std::string& name)
{
	std::optional<RegisteredCommand> found = FindRegisteredCommand (nameSpace, name);
	if (!found.has_value ())
		throw RequestError { APIERR_BADID, "Unknown add-on command: " + nameSpace + "." + name };
	return *found;
}

// What the last command looked up at the top level of its parameters, kept when it returns or
// throws: tests check it against the command's input schema.
std::mutex parameterNamesReadMutex;
// Guarded by the mutex above and replaced as a whole at the end of each run. If a command runs
// another one inside its Execute, the outer one finishes last and its names remain.
std::vector<std::string> parameterNamesRead;

class ParameterReadRecorder {
public:
	explicit ParameterReadRecorder (const GS::ObjectState& parameters) : probe (parameters) {}
	// The member probe is destroyed only after this body, so its names can still be read here.
	~ParameterReadRecorder ()
	{
		std::lock_guard lock (parameterNamesReadMutex);
		parameterNamesRead = probe.GetLookedUpNames ();
	}

private:
	GS::ObjectStateLookupProbe probe;
};

// When the command returns, whichever way, Archicad shows the database it left current.
class FrontWindowFollower {
public:
	FrontWindowFollower () = default;
	~FrontWindowFollower () { ShowCurrentDatabaseInFrontWindow (); }
	FrontWindowFollower (const FrontWindowFollower&) = delete;
	FrontWindowFollower& operator= (const FrontWindowFollower&) = delete;
};

// The locals are destroyed in reverse order on return and on throw: the run ends first, then the
// front window follows the current database, then the looked-up names are stored. Keep the
// declarations in this order. Exceptions leave as RequestError with the command's full name in the
// message.
GS::ObjectState Execute (const API_AddOnCommand& command, const GS::ObjectState& parameters)
{
	GS::ProcessControl processControl;
	const ParameterReadRecorder recorder (parameters);
	const FrontWindowFollower frontWindow;
	const AddOnCommandRun run;
	try {
		return command.Execute (parameters, processControl);
	} catch (const std::exception& error) {
		throw RequestError { APIERR_GENERAL, FullName (command) + " failed with an exception: " + error.what () };
	} catch (...) {
		throw RequestError { APIERR_GENERAL, FullName (command) + " failed with an exception." };
	}
}

// Writes the response tree as text and parses it again, because the response check works on the
// library's JSON tree.
Json ToAnswer (const API_AddOnCommand& command, const GS::ObjectState& response)
{
	try {
		return Json::parse (GS::ObjectStateToJSON (response));
	} catch (const Json::exception&) {
		throw RequestError { APIERR_GENERAL, "The answer of " + FullName (command) + " is not valid JSON." };
	}
}

// The parameters as Execute is handed them: a request tree as it is.
const GS::ObjectState& TreeOf (const GS::ObjectState& parameters)
{
	return parameters;
}

// Builds a new tree for Execute. As a temporary in the caller's expression it lives until Execute
// has returned, which also covers the recorder that probes it.
GS::ObjectState TreeOf (const Json& parameters)
{
	return ObjectStateOf (parameters);
}

// Refused parameters throw before Execute, so the command does not run. A refused response throws
// after it, and nothing here undoes what the command did.
template <typename Tree>
Json CheckedAnswer (const RegisteredCommand& found, const Tree& parameters)
{
	if (IsSchemaValidationEnabled ())
		CheckParameters (found, parameters);
	GS::ObjectState response = Execute (*found.command, TreeOf (parameters));
	Json answer = ToAnswer (*found.command, response);
	if (IsSchemaValidationEnabled ())
		CheckResponse (found, response, answer);
	return answer;
}

// Writes the answer text along one of two paths. With validation on and a response schema present,
// the answer is parsed, checked and dumped; otherwise it goes straight from the response tree to
// text, which spares a large answer the detour through a JSON tree.
template <typename Tree>
std::string AnswerText (const std::string& nameSpace, const std::string& name, const Tree& parameters)
{
	const RegisteredCommand found = Find (nameSpace, name);
	// The dump is compact, and its replace handler puts a replacement character where a string
	// holds invalid UTF-8 instead of throwing.
	if (IsSchemaValidationEnabled () && HasResponseSchema (found))
		return CheckedAnswer (found, parameters).dump (-1, ' ', false, Json::error_handler_t::replace);
	// This path bypasses CheckedAnswer, so the parameters need their own check before Execute.
	if (IsSchemaValidationEnabled ())
		CheckParameters (found, parameters);
	return GS::ObjectStateToJSON (Execute (*found.command, TreeOf (parameters)));
}

}

bool IsAddOnCommandRegistered (const std::string& nameSpace, const std::string& name)
{
	return FindRegisteredCommand (nameSpace, name).has_value ();
}

Json CallAddOnCommand (const std::string& nameSpace, const std::string& name, const Json& parameters)
{
	return CheckedAnswer (Find (nameSpace, name), parameters);
}

std::string CallAddOnCommandAsText (const std::string& nameSpace, const std::string& name, const Json& parameters)
{
	return AnswerText (nameSpace, name, parameters);
}

std::string CallAddOnCommandAsText (const std::string& nameSpace, const std::string& name, const GS::ObjectState& parameters)
{
	return AnswerText (nameSpace, name, parameters);
}

}

std::vector<std::string> acstub::GetParameterNamesReadByLastCommand ()
{
	// The copy that is returned is made while the lock is still held, so a command ending on
	// another thread cannot change the list midway.
	std::lock_guard lock (JsonInterface::parameterNamesReadMutex);
	return JsonInterface::parameterNamesRead;
}

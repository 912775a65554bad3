// The JSON interface's front door: parses the request, finds the command in one table, and
// turns every outcome, failures included, into an answer envelope.
#include "StandIn/JsonInterface.hpp"
#include "JsonInterface/JsonRequest.hpp"
#include "JsonInterface/RequestTree.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/MainLoop.hpp"
#include "StandIn/Project.hpp"

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace acstub::JsonInterface {

const std::vector<CommandRow>& AllCommandRows ()
{
	static const std::vector<CommandRow> rows = [] {
		std::vector<CommandRow> result;
		for (auto&& group : { ApiCommandRows (), HostControlCommandRows (), HostUserCommandRows (), HostBrowserCommandRows (), HostProjectCommandRows (), HostSelectionCommandRows (),
							  HostModelCommandRows (), HostTextCommandRows (), HostGroupCommandRows (), HostViewCommandRows (), HostUserInputCommandRows (), HostUndoCommandRows (),
							  HostCreationCommandRows (), HostElementSetCommandRows (), HostEditModeCommandRows (), HostTeamworkCommandRows (), HostHotlinkCommandRows (),
							  HostLibraryCommandRows (),
							  HostLibraryPartFileCommandRows (), HostRevisionCommandRows () })
			result.insert (result.end (), group.begin (), group.end ());
		return result;
	} ();
	return rows;
}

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

using CommandTable = std::unordered_map<std::string, CommandHandler>;

const CommandTable& Commands ()
{
	static const CommandTable table = [] {
		CommandTable result;
		for (const CommandRow& row : AllCommandRows ())
			result.emplace (row.name, row.handler);
		return result;
	} ();
	return table;
}

// A key count from which an object being read looks its keys up in a hash index.
constexpr size_t IndexedObjectSize = 16;

// Builds the request tree from the JSON library's reading events, with the nesting limit, a
// stop check and the host's error texts. The library's callback parser would check the depth
// too, but it scans the enclosing container again at the end of every object, and its ordered
// objects find a key by a linear scan: either makes a long request quadratic to read.
class RequestReader {
public:
	RequestReader (Json& root, size_t bodySize) : root (root), bodySize (bodySize) {}

	bool null () { return Place (nullptr) != nullptr; }
	bool boolean (bool value) { return Place (value) != nullptr; }
	bool number_integer (Json::number_integer_t value) { return Place (value) != nullptr; }
	bool number_unsigned (Json::number_unsigned_t value) { return Place (value) != nullptr; }
	bool number_float (Json::number_float_t value, const std::string&) { return Place (value) != nullptr; }
	bool string (std::string& value) { return Place (std::move (value)) != nullptr; }
	bool binary (Json::binary_t&) { return false; }	// only binary formats have these

	bool start_object (std::size_t)
	{
		Enter ();
		open.push_back ({ Place (Json::object ()) });
		return true;
	}
	bool key (std::string& name)
	{
		OpenContainer& object = open.back ();
		// As the plain list it is: the ordered object's own look-ups scan it.
		Json::object_t::Container& fields = object.value->get_ref<Json::object_t&> ();
		// A repeated key keeps its first place and takes the last value, as the library reads it.
		std::optional<size_t> present;
		if (fields.size () < IndexedObjectSize) {
			for (size_t i = 0; i < fields.size () && !present; ++i)
				if (fields[i].first == name)
					present = i;
		} else {
			if (object.keyPositions.empty ())
				for (size_t i = 0; i < fields.size (); ++i)
					object.keyPositions.emplace (fields[i].first, i);
			if (auto found = object.keyPositions.find (name); found != object.keyPositions.end ())
				present = found->second;
			else
				object.keyPositions.emplace (name, fields.size ());
		}
		if (!present) {
			present = fields.size ();
			fields.emplace_back (std::move (name), nullptr);
		}
		object.nextValue = &fields[*present].second;
		return true;
	}
	bool end_object ()
	{
		Leave ();
		return true;
	}
	bool start_array (std::size_t)
	{
		Enter ();
		open.push_back ({ Place (Json::array ()) });
		return true;
	}
	bool end_array ()
	{
		Leave ();
		return true;
	}

	template <class Exception>
	bool parse_error (std::size_t position, const std::string& token, const Exception&)
	{
		ThrowNotJson (position, token, std::is_same_v<Exception, nlohmann::detail::out_of_range>, bodySize);
	}

private:
	// An object or array still being read. Its address is stable: the container that holds it
	// takes no other value until it is closed.
	struct OpenContainer {
		Json*                                   value;
		Json*                                   nextValue = nullptr;	// an object's slot for the value after a key
		std::unordered_map<std::string, size_t> keyPositions;		// a large object's index
	};

	Json* Place (Json value)
	{
		if (open.empty ()) {
			root = std::move (value);
			return &root;
		}
		OpenContainer& parent = open.back ();
		if (parent.value->is_array ()) {
			Json::array_t& items = parent.value->get_ref<Json::array_t&> ();
			items.push_back (std::move (value));
			return &items.back ();
		}
		*parent.nextValue = std::move (value);
		return parent.nextValue;
	}

	void Enter () { count.Enter (open.size ()); }

	void Leave () { open.pop_back (); }

	Json&                      root;
	size_t                     bodySize;
	std::vector<OpenContainer> open;
	ContainerCount             count;
};

Json ParseRequest (const std::string& body)
{
	Json request;
	RequestReader reader (request, body.size ());
	Json::sax_parse (body, &reader);
	return request;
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
	} catch (const Json::exception&) {
		// The library's own text names its internals, not the request.
		return FailedAnswer (APIERR_GENERAL, "The request failed: a JSON value could not be read or written.");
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

namespace {

// A request during which the model checks found the model broken fails, whatever it answered,
// so that a script or test sees the fault at the request that made it.
std::optional<Json> ModelCheckFailure ()
{
	const std::vector<std::string> failures = TakeModelCheckFailures ();
	if (failures.empty ())
		return std::nullopt;
	std::string message = "The model check failed: ";
	for (size_t i = 0; i < failures.size (); ++i)
		message += (i > 0 ? "; " : "") + failures[i];
	return FailedAnswer (APIERR_GENERAL, message);
}

// The parameters of an "API.ExecuteAddOnCommand" request, or nothing for any other request.
const GS::ObjectState* AddOnCallParameters (const RequestTree& tree)
{
	const GS::ObjectState* request = tree.root.GetObject ();
	if (request == nullptr || !tree.exact)
		return nullptr;
	const GS::ObjectState::Value* command = request->GetValue ("command");
	const std::string_view* name = command != nullptr ? command->GetString () : nullptr;
	if (name == nullptr || *name != "API.ExecuteAddOnCommand")
		return nullptr;
	return request->GetObject ("parameters");
}

// An add-on command's request is read once, into the tree its Execute is handed, and its answer
// is written from the answer tree into the text. Every other request, and one whose tree would
// hold less than its text says, is read into the library's tree that the "API." and "Host."
// handlers take.
std::string HandleJsonRequestUnchecked (const std::string& body)
{
	std::string answerText;
	Json answer = AnswerOf ([&] {
		const RequestTree tree = ReadRequestTree (body);
		if (const GS::ObjectState* parameters = AddOnCallParameters (tree)) {
			answerText = ExecuteAddOnCommandAnswerText (*parameters);
			return Json ();
		}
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

}

std::string HandleJsonRequest (const std::string& body)
{
	std::string answerText = HandleJsonRequestUnchecked (body);
	if (std::optional<Json> failure = ModelCheckFailure ())
		return ToText (*failure);
	return answerText;
}

GS::ObjectState HandleJsonRequest (const GS::ObjectState& request)
{
	Json answer = AnswerOf ([&] { return Dispatch (ToJson (request)); });
	if (std::optional<Json> failure = ModelCheckFailure ())
		answer = std::move (*failure);
	return ToObjectState (answer);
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

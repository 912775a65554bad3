// "Host." commands that steer the stand-in itself: the list of commands, project events, the main
// loop's pending tasks, and the fault injection and call log of the platform calls.
#include "JsonInterface/AddOnCommandCall.hpp"
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIProjectEvents.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/ChangeOverrides.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/MainLoop.hpp"

namespace acstub::JsonInterface {

namespace {

template <typename T>
struct NamedValue {
	const char* name;
	T           value;
};

// The description of the event parameter of Host.FireProjectEvent names these same events by hand,
// so a row added here has to be added there too.
constexpr NamedValue<API_NotifyEventID> ProjectEvents[] = {
	{ "New", APINotify_New },
	{ "NewAndReset", APINotify_NewAndReset },
	{ "Open", APINotify_Open },
	{ "PreSave", APINotify_PreSave },
	{ "Save", APINotify_Save },
	{ "Close", APINotify_Close },
	{ "Quit", APINotify_Quit },
};

// Only the texts in this table are accepted for "mode"; a request without a mode does not come
// here and gets FaultMode::Next from InjectFault.
constexpr NamedValue<FaultMode> FaultModes[] = {
	{ "Next", FaultMode::Next },
	{ "Nth", FaultMode::Nth },
	{ "Always", FaultMode::Always },
};

// Walks the table from its first row and compares the whole text, case included: with
// ProjectEvents "PreSave" gives APINotify_PreSave, while "presave" matches no row. The table is
// taken by reference to an array so that its length N is deduced and a caller cannot pass a wrong
// one.
template <typename T, size_t N>
T ReadNamedValue (const Json& parameters, const std::string& field, const NamedValue<T> (&table)[N])
{
	std::string name = ReadString (parameters, field);
	for (const NamedValue<T>& entry : table)
		if (name == entry.name)
			return entry.value;
	// This call has to leave by throwing, since there is no value to return once the table has no
	// match.
	ThrowInvalidParameter (field, "one of the known names");
}

// Read from the rows the dispatcher finds its handlers in, so the list is the interface itself;
// the add-on's commands follow in a list of their own, as they come from the add-on.
Json ListCommands (const Json&)
{
	Json commands = Json::array ();
	for (const CommandRow& row : AllCommandRows ()) {
		// Made anew for each command as an array, so a command without parameters lists [] and not
		// null, and the move below leaves nothing behind that the next round would use.
		Json parameters = Json::array ();
		for (const ParameterRow& parameter : row.parameters)
			parameters.push_back ({ { "name", parameter.name }, { "type", parameter.type }, { "required", parameter.required },
									{ "description", parameter.description } });
		commands.push_back ({ { "name", row.name }, { "description", row.description }, { "parameters", std::move (parameters) } });
	}
	return { { "commands", std::move (commands) }, { "addOnCommands", ListAddOnCommands () } };
}

// The name is looked up before anything is sent, so an unknown event throws and the add-on's
// handler hears nothing.
Json FireProjectEventCommand (const Json& parameters)
{
	acstub::FireProjectEvent (ReadNamedValue (parameters, "event", ProjectEvents));
	return Json::object ();
}

Json RunPendingTasks (const Json&)
{
	return { { "tasksRun", acstub::RunPendingTasks () } };
}

Json GetCallLog (const Json& parameters)
{
	std::optional<std::string> function = ReadOptionalString (parameters, "function");
	Json calls = Json::array ();
	// With a function given only its own records are taken; without one the whole log is. A call
	// is answered with three fields, and the log itself is left as it was, so asking twice does
	// not empty it.
	for (const CallRecord& call : function.has_value () ? GetCalls (*function) : acstub::GetCallLog ())
		calls.push_back ({ { "function", call.function }, { "key", call.key }, { "result", call.result } });
	return { { "calls", calls } };
}

Json ClearCallLog (const Json&)
{
	acstub::ClearCallLog ();
	return Json::object ();
}

// The code may be given as the signed value or as its unsigned 32-bit pattern (0x81060068).
GSErrCode ReadErrorCode (const Json& parameters)
{
	const Json& value = ReadField (parameters, "code");
	// A code written as a bit pattern does not fit a signed 32-bit number, so it is taken as
	// unsigned first and then cast: 0x81060068 arrives as 2164654184 and becomes -2130313112.
	// Negative values, values above UINT32_MAX and values that are not numbers go on to ToInteger.
	if (value.is_number_unsigned () && value.get<std::uint64_t> () <= UINT32_MAX)
		return static_cast<GSErrCode> (value.get<std::uint32_t> ());
	return ToInteger<GSErrCode> (value, "code");
}

// Reads and checks every field before it hands the fault over, so a request with one bad field
// throws and sets no fault at all.
Json InjectFault (const Json& parameters)
{
	std::string function = ReadString (parameters, "function");
	GSErrCode code = ReadErrorCode (parameters);
	FaultMode mode = parameters.contains ("mode") ? ReadNamedValue (parameters, "mode", FaultModes) : FaultMode::Next;
	int nth = ReadOptionalInteger<int> (parameters, "nth", 1);
	// Checked whatever the mode is, so nth 0 is refused with mode Always as well. The count starts
	// at 1, which is also the value when nth is left out.
	if (nth < 1)
		ThrowInvalidParameter ("nth", "a positive integer");
	bool withoutEffect = false;
	if (parameters.contains ("withoutEffect")) {
		const Json& value = ReadField (parameters, "withoutEffect");
		// The type is tested before get<bool>, which would otherwise throw the JSON library's own
		// error and not name the parameter.
		if (!value.is_boolean ())
			ThrowInvalidParameter ("withoutEffect", "a boolean");
		withoutEffect = value.get<bool> ();
	}
	acstub::InjectFault (function, code, mode, nth, ReadOptionalString (parameters, "key").value_or (""), withoutEffect);
	return Json::object ();
}

Json ClearFaults (const Json&)
{
	acstub::ClearFaults ();
	return Json::object ();
}

// IsKeepableChangeField decides which names are accepted; the text of the error and the command's
// description only repeat them and have to be kept in step with it.
Json KeepFieldOnNextChange (const Json& parameters)
{
	const std::string field = ReadString (parameters, "field");
	if (!acstub::IsKeepableChangeField (field))
		ThrowInvalidParameter ("field", "height, floorIndex, bottomOffset, referenceLine or pattern");
	acstub::KeepFieldOnNextChange (field);
	return Json::object ();
}

// Takes no parameters and only switches the behaviour on; this interface has no command that
// passes false.
Json MoveFloorOnNextParameterChange (const Json&)
{
	acstub::MoveFloorOnNextParameterChange (true);
	return Json::object ();
}

}

// The handlers above sit in an unnamed namespace, so this table is how other files reach them. The
// parameter rows are what ListCommands reports; each handler still reads and checks its own
// fields, so a changed field means a change in both places.
std::vector<CommandRow> HostControlCommandRows ()
{
	return {
		{ "Host.ListCommands", ListCommands, "The commands of this interface with their parameters, then the add-on's registered commands with their group, version, parameters and input schema.", {} },
		{ "Host.FireProjectEvent", FireProjectEventCommand, "Sends a project event to the add-on's project-event handler.",
		  { { "event", "string", true, "New, NewAndReset, Open, PreSave, Save, Close or Quit." } } },
		{ "Host.RunPendingTasks", RunPendingTasks, "Runs the tasks posted to the main loop; answers how many ran.", {} },
		{ "Host.GetCallLog", GetCallLog, "The platform calls the add-on made, with their key argument and result.",
		  { { "function", "string", false, "Only the calls of this platform function." } } },
		{ "Host.ClearCallLog", ClearCallLog, "Empties the call log.", {} },
		{ "Host.InjectFault", InjectFault, "Makes a platform call fail with an error code.",
		  { { "function", "string", true, "The platform function, for example ACAPI_Element_Get." },
			{ "code", "integer", true, "The error code to answer, signed or as its 32-bit pattern. For GS::Process::Create, 1 answers an empty process instead of throwing." },
			{ "mode", "string", false, "Next (the default), Nth or Always." },
			{ "nth", "integer", false, "With mode Nth: the call that fails, counted from 1." },
			{ "key", "string", false, "Only calls whose key argument is this text." },
			{ "withoutEffect", "boolean", false, "For calls that change a setting: the call answers code (0: success) but changes nothing." } } },
		{ "Host.ClearFaults", ClearFaults, "Removes every injected fault.", {} },
		{ "Host.KeepFieldOnNextChange", KeepFieldOnNextChange, "Makes the next element change succeed but keep one field as it was, as Archicad does when it overrides a value.",
		  { { "field", "string", true, "height, floorIndex, bottomOffset, referenceLine (the memo polygon) or pattern (a curtain wall segment's patterns)." } } },
		{ "Host.MoveFloorOnNextParameterChange", MoveFloorOnNextParameterChange,
		  "Makes the next settings change (ACAPI_Element_ChangeParameters) also move the element to the story above its own, else below.", {} },
	};
}

}

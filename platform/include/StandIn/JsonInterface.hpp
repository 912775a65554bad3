// Archicad's JSON interface without the HTTP around it: archicad-host hands it each request
// body, and tests call commands through it exactly as a script's request would reach them.
//
// A request is {"command": NAME, "parameters": {...}}; the answer is
// {"succeeded": true, "result": {...}} or {"succeeded": false, "error": {"code": N, "message": TEXT}}.
// Commands: "API." (IsAlive, GetProductInfo, IsAddOnCommandAvailable, ExecuteAddOnCommand) and the
// host's own "Host." commands, which act as the person at Archicad (menus, dialogs, palettes ...).
#pragma once

#include <string>
#include <vector>

namespace GS {
class ObjectState;
}

namespace acstub {

// Answers the response body; never throws, whatever the body holds.
std::string HandleJsonRequest (const std::string& body);

// The same on value trees: the request object in, the answer envelope out.
GS::ObjectState HandleJsonRequest (const GS::ObjectState& request);

// "API.ExecuteAddOnCommand" for one add-on command: the input schema check, then Execute.
// Answers the envelope, whose "result" holds {"addOnCommandResponse": ...} on success.
GS::ObjectState ExecuteAddOnCommand (const std::string& nameSpace, const std::string& name, const GS::ObjectState& parameters);

// Whether add-on command parameters are checked against the command's input schema (on by default),
// and answers against the response schema the command gives Archicad, if any.
void SetInputSchemaValidation (bool enabled);
bool IsInputSchemaValidationEnabled ();

// Held while an add-on command's Execute runs through the JSON interface: the story changes it
// makes outside an undoable step are then one "Story Settings" step of the user's, as a person's
// change of the story settings is one, so that one Undo takes back the command's story changes.
class AddOnCommandRun {
public:
	AddOnCommandRun ();
	~AddOnCommandRun ();
	AddOnCommandRun (const AddOnCommandRun&) = delete;
	AddOnCommandRun& operator= (const AddOnCommandRun&) = delete;

private:
	unsigned long long outer;
};

// The names the last add-on command looked up at the top level of its parameters, in order:
// tests check that a command reads only what its input schema declares.
std::vector<std::string> GetParameterNamesReadByLastCommand ();

}

// Runs one add-on command as the JSON interface does: find it, check the parameters against
// its input schema, call Execute, and hand back its answer as JSON.
#pragma once

#include "JsonInterface/JsonRequest.hpp"

namespace acstub::JsonInterface {

bool IsAddOnCommandRegistered (const std::string& nameSpace, const std::string& name);

// Throws RequestError for an unknown command, refused parameters or a failing Execute.
Json CallAddOnCommand (const std::string& nameSpace, const std::string& name, const Json& parameters);

// The same answer as its JSON text. A command's answer can be large (a listing of 100k elements),
// so it is written once, straight from the value tree, when no response schema asks for a check.
std::string CallAddOnCommandAsText (const std::string& nameSpace, const std::string& name, const Json& parameters);
// The same for parameters read into the request tree: they are checked and handed to Execute as they are.
std::string CallAddOnCommandAsText (const std::string& nameSpace, const std::string& name, const GS::ObjectState& parameters);

// Every registered add-on command in registration order, as Host.ListCommands lists them: namespace,
// name, the group, version and description the add-on documents, the top-level parameters of the
// input schema and that schema as it is checked, with the definitions it reaches in its root.
Json ListAddOnCommands ();

}

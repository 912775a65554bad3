// "Host." commands on the project as a whole: save it to a file, open another one.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProjectEvents.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Ifc.hpp"
#include "StandIn/Project.hpp"

#include <filesystem>

namespace acstub::JsonInterface {

namespace {

// Only whole paths: a relative one would depend on where the host happens to run.
std::string ReadProjectPath (const Json& parameters)
{
	// On POSIX "/tmp/a.pln" passes and "a.pln" does not; on Windows a path also needs its drive or
	// share to count as absolute, so "/tmp/a.pln" is refused there. A NUL inside the text is
	// refused because a C-style file call would end the name at it and reach another file than the
	// one given.
	std::string path = ReadString (parameters, "path");
	if (path.empty () || !std::filesystem::path (path).is_absolute () || path.find ('\0') != std::string::npos)
		ThrowInvalidParameter ("path", "an absolute file path");
	return path;
}

// The path is checked before any event, so a bad parameter reaches no listener. APINotify_PreSave
// comes before the write and APINotify_Save only after SaveProjectFile succeeded; on a failure the
// throw skips the second event.
Json SaveProject (const Json& parameters)
{
	const std::string path = ReadProjectPath (parameters);
	FireProjectEvent (APINotify_PreSave);
	// The file functions report a failure as a text and success as an empty one, so the text
	// itself is the test and then becomes part of the error message.
	if (std::string problem = SaveProjectFile (path); !problem.empty ())
		throw RequestError { APIERR_GENERAL, "The project could not be saved: " + problem };
	FireProjectEvent (APINotify_Save);
	// An empty object rather than a default Json, which would be written as null.
	return Json::object ();
}

// APINotify_Close has to go out before OpenProjectFile, while the old project is still the open
// one, and APINotify_Open after it, once listeners can ask about the new one. The path is checked
// ahead of both, so a refused parameter closes nothing.
Json OpenProject (const Json& parameters)
{
	const std::string path = ReadProjectPath (parameters);
	FireProjectEvent (APINotify_Close);
	if (std::string problem = OpenProjectFile (path); !problem.empty ())
		throw RequestError { APIERR_GENERAL, "The project could not be opened: " + problem };
	FireProjectEvent (APINotify_Open);
	// Read after the load, so the answer names the project that is open now and not the one that
	// was closed.
	return { { "name", GetProjectName ().ToUTF8 () } };
}

// Save As: unlike Host.SaveProject the file becomes the project's own and its previews folder is made.
Json HostSaveProjectAs (const Json& parameters)
{
	// This handler fires the same two events in the same order as SaveProject, so listeners cannot
	// tell the two commands apart by them.
	const std::string path = ReadProjectPath (parameters);
	FireProjectEvent (APINotify_PreSave);
	if (std::string problem = acstub::SaveProjectAs (path); !problem.empty ())
		throw RequestError { APIERR_GENERAL, "The project could not be saved: " + problem };
	FireProjectEvent (APINotify_Save);
	return Json::object ();
}

// Both parameters are optional and independent: without userId an empty optional is passed on,
// without organizationIds an empty list. Everything is read before SetSignedInUser is called, so a
// bad parameter leaves the signed-in user as it was.
Json HostSetSignedInUser (const Json& parameters)
{
	std::optional<std::string> userId = ReadOptionalString (parameters, "userId");
	std::vector<std::string> organizations;
	if (parameters.contains ("organizationIds"))
		for (const Json& id : ReadArray (parameters, "organizationIds")) {
			// One wrong item refuses the whole command: ["a", 5] throws at 5, and "a" is dropped
			// with the local list.
			if (!id.is_string ())
				ThrowInvalidParameter ("organizationIds", "an array of texts");
			organizations.push_back (id.get<std::string> ());
		}
	acstub::SetSignedInUser (std::move (userId), std::move (organizations));
	return Json::object ();
}

Json HostSetPrintSettings (const Json& parameters)
{
	const Json& grid = ReadField (parameters, "grid");
	const Json& fixText = ReadField (parameters, "fixText");
	// One test serves both fields, and the message picks the one at fault: grid true with fixText
	// 1 names "fixText", while two wrong values name "grid".
	if (!grid.is_boolean () || !fixText.is_boolean ())
		ThrowInvalidParameter (grid.is_boolean () ? "fixText" : "grid", "a boolean");
	// The two integers are read as arguments, which happens before the call itself, so a bad one
	// changes no setting. C++ leaves the order of arguments open: when printArea and scale are
	// both bad, either may be the one reported.
	acstub::SetPrintSettings (ReadInteger<Int8> (parameters, "printArea"), grid.get<bool> (), fixText.get<bool> (),
							  ReadInteger<Int16> (parameters, "scale"));
	return Json::object ();
}

// Names may repeat, as Archicad lets two translators share one name. A translator given by its
// name alone writes IFC4 in metres.
Json HostSetIFCExportTranslators (const Json& parameters)
{
	// The list is built in full first and handed over in one call, so an error in the last item
	// still leaves the project's translators untouched.
	std::vector<acstub::IfcExportTranslator> translators;
	for (const Json& item : ReadArray (parameters, "translatorNames")) {
		// Made anew for each item, so a schema or unit given for one translator cannot carry over
		// to the next; fields an item leaves out keep the defaults of the type.
		acstub::IfcExportTranslator translator;
		if (item.is_string ()) {
			translator.name = item.get<std::string> ();
		} else if (item.is_object () && item.contains ("name") && item["name"].is_string ()) {
			translator.name = item["name"].get<std::string> ();
			// Each pair ties a JSON key to the member it fills, so both optional fields share one
			// check. {"name": "A", "lengthUnit": "MILLIMETRE"} sets the unit and leaves the schema
			// at its default. The first pair spells out its type because the loop deduces the
			// element type from it; the second is converted to it.
			for (const auto& [field, into] : { std::pair<const char*, std::string*> { "schema", &translator.schema }, { "lengthUnit", &translator.lengthUnit } })
				if (item.contains (field)) {
					if (!item[field].is_string ())
						ThrowInvalidParameter ("translatorNames", "texts or objects {\"name\", \"schema\", \"lengthUnit\"} of texts");
					*into = item[field].get<std::string> ();
				}
		} else {
			// Also reached by an object whose "name" is absent or not a text.
			ThrowInvalidParameter ("translatorNames", "texts or objects {\"name\", \"schema\", \"lengthUnit\"} of texts");
		}
		translators.push_back (std::move (translator));
	}
	// Up to here schema and unit are only known to be texts. What SetIfcExportTranslators objects
	// to comes back as a text and is answered as APIERR_BADPARS, unlike the general error of the
	// file commands.
	if (const std::string problem = SetIfcExportTranslators (translators); !problem.empty ())
		throw RequestError { APIERR_BADPARS, "The IFC export translators were not set: " + problem + "." };
	return Json::object ();
}

// As a person does in the IFC manager: the lists given replace the element's local data.
Json HostSetLocalIFCData (const Json& parameters)
{
	const std::string guid = ReadString (ReadObject (parameters, "elementId"), "guid");
	// A null pointer means the list was not given, which differs from an empty array: with
	// "properties": [] the callee gets a pointer to an array of no items. The pointers refer to
	// the Json that ReadArray returns by reference, so no list is copied.
	const Json* properties = parameters.contains ("properties") ? &ReadArray (parameters, "properties") : nullptr;
	const Json* references = parameters.contains ("classificationReferences") ? &ReadArray (parameters, "classificationReferences") : nullptr;
	// Filled in by SetLocalIfcData through its last argument, so that the error carries the
	// callee's own code along with its text.
	GSErrCode code = NoError;
	if (std::string problem = SetLocalIfcData (APIGuidFromString (guid.c_str ()), properties, references, &code); !problem.empty ())
		throw RequestError { code, "The IFC data could not be stored: " + problem };
	return Json::object ();
}

// The project's whole state as one text: the harness compares it before and after a command.
Json GetProjectState (const Json&)
{
	return { { "state", ProjectStateText () } };
}

}

// The handlers above have internal linkage, so these rows are how code outside reaches them.
std::vector<CommandRow> HostProjectCommandRows ()
{
	// A row holds the command name, its handler, a description and the parameters as name, type,
	// whether required, and description. The handlers read and check the parameters on their own,
	// so a parameter that changes here must change there too: "userId" is marked false and is read
	// with ReadOptionalString.
	return {
		{ "Host.SaveProject", SaveProject, "Writes a copy of the project to a file; the project itself is left as it is.",
		  { { "path", "string", true, "An absolute file path." } } },
		{ "Host.OpenProject", OpenProject, "Closes the project and opens a project file in its place.",
		  { { "path", "string", true, "An absolute file path." } } },
		{ "Host.SaveProjectAs", HostSaveProjectAs, "Saves the project as a file that becomes its own, as Save As does: the project is no longer untitled and its previews folder is made.",
		  { { "path", "string", true, "An absolute file path." } } },
		{ "Host.SetSignedInUser", HostSetSignedInUser, "Signs a user in to Archicad with a Graphisoft ID and organizations; without a userId the user is signed out.",
		  { { "userId", "string", false, "The user's Graphisoft ID." }, { "organizationIds", "array", false, "The user's organizations, in order." } } },
		{ "Host.SetPrintSettings", HostSetPrintSettings, "Sets the print settings as the user does in the Print dialog.",
		  { { "printArea", "integer", true, "0 the current view, 1 the entire drawing, 2 the marquee." }, { "grid", "boolean", true, "Print the grid." },
			{ "fixText", "boolean", true, "Keep text sizes fixed." }, { "scale", "integer", true, "The print scale in percent." } } },
		{ "Host.SetIFCExportTranslators", HostSetIFCExportTranslators, "Replaces the IFC export translators of the project, in list order; the first is the preview translator.",
		  { { "translatorNames", "array", true, "The translators, in order: each its name (IFC4 in metres) or {\"name\", \"schema\": IFC4 or IFC2X3, \"lengthUnit\": METRE, CENTIMETRE or MILLIMETRE}; a name may repeat." } } },
		{ "Host.SetLocalIFCData", HostSetLocalIFCData, "Stores local IFC properties and classification references on an element, as a person does in the IFC manager, in an undoable step of its own titled \"Edit IFC Properties\"; each list given replaces the element's own.",
		  { { "elementId", "object", true, "{\"guid\"} of an element that has an IFC entity." },
			{ "properties", "array", false, "Properties {\"propertySetName\", \"name\", \"propertyType\" (SingleValue, ListValue, BoundedValue, EnumeratedValue or TableValue) and its values: \"value\", \"values\", \"lowerBound\"/\"upperBound\"/\"setPoint\" or \"definingValues\"/\"definedValues\"}; a value is {\"type\", \"value\"?} or, for IfcLogical, {\"type\", \"logical\": True, False or Unknown}." },
			{ "classificationReferences", "array", false, "References {\"identification\"?, \"name\"?, \"location\"?, \"description\"?, \"referencedSource\": {\"name\", \"source\"?, \"edition\"?}}." } } },
		{ "Host.GetProjectState", GetProjectState, "The whole project state as one text, to compare before and after a command.", {} },
	};
}

}

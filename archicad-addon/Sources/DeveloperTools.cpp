/*
 * Writes the schemas of the add-on's commands into a chosen folder as two JavaScript files.
 * Execute builds each text, passes it to WriteIntoFolder and answers with a single success or
 * failure for both.
 */
#include "DeveloperTools.hpp"
#include "CommandRegistry.hpp"
#include "SchemaDefinitions.hpp"

GenerateDocumentationCommand::GenerateDocumentationCommand () :
	CommandBase (CommonSchema::Used)
{
}

GS::String GenerateDocumentationCommand::GetName () const
{
	return "GenerateDocumentation";
}

GS::Optional<GS::UniString> GenerateDocumentationCommand::GetInputParametersSchema () const
{
	return R"({
    "type": "object",
    "properties": {
        "destinationFolder": {
            "type": "string",
            "description": "Destination folder for the generated documentation files.",
            "minLength": 1
        }
    },
    "additionalProperties": false,
    "required": [
        "destinationFolder"
    ]
})";
}

GS::Optional<GS::UniString> GenerateDocumentationCommand::GetRawResponseSchema () const
{
	return R"({
    "$ref": "#/ExecutionResult"
})";
}

namespace {

// Returns false both when the name can't be appended to the folder and when the write fails, so
// the caller can't tell the two apart.
bool WriteIntoFolder (const GS::UniString& folder, const char* fileName, const GS::UniString& text)
{
	IO::Location location (folder);
	if (location.AppendToLocal (IO::Name (fileName)) != NoError)
		return false;
	return WriteStringToFile (location, text);
}

}

GS::ObjectState GenerateDocumentationCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString destinationFolder;
	parameters.Get ("destinationFolder", destinationFolder);

	// The definitions are wrapped as an assignment, so a page can load them as a plain script.
	GS::UniString definitionsText = GS::UniString ("var gSchemaDefinitions = ") + GetCommonSchemaDefinitions () + GS::UniString (";");
	// The second file is tried only after the first succeeds. If the second fails, the first stays
	// on disk although the answer reports failure.
	if (!WriteIntoFolder (destinationFolder, "common_schema_definitions.js", definitionsText) ||
		!WriteIntoFolder (destinationFolder, "command_definitions.js", BuildCommandDefinitionsText (gCommandGroups)))
		return CreateFailedExecutionResult (APIERR_GENERAL, "Failed to generate documentation.");

	return CreateSuccessfulExecutionResult ();
}

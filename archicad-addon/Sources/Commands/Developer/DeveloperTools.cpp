// GenerateDocumentation: the two documentation files about the registered commands.
#include "Commands/Developer/DeveloperCommands.hpp"
#include "Framework/CommandRegistry.hpp"
#include "Framework/SchemaDefinitions.hpp"

namespace {

// Writes the common schema definitions and the texts of the registered command groups as two
// script files into the folder the caller names, through one helper that appends the file name and
// saves.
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

	GS::UniString definitionsText = GS::UniString ("var gSchemaDefinitions = ") + GetCommonSchemaDefinitions () + GS::UniString (";");
	// The second file is tried only after the first was written, so a failure there leaves the new
	// first file in the folder.
	if (!WriteIntoFolder (destinationFolder, "common_schema_definitions.js", definitionsText) ||
		!WriteIntoFolder (destinationFolder, "command_definitions.js", BuildCommandDefinitionsText (gCommandGroups)))
		return CreateFailedExecutionResult (APIERR_GENERAL, "Failed to generate documentation.");

	return CreateSuccessfulExecutionResult ();
}

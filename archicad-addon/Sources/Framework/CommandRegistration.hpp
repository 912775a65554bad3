// The registration template and the rows of the registration table.
#pragma once

#include "Framework/CommandBase.hpp"
#include "Framework/CommandRegistry.hpp"

#include <memory>
#include <type_traits>

// Creates the command, records it in its group and hands it to Archicad. The record stays in
// the group also when Archicad refuses the command, so the documentation lists every row.
template <typename T>
int RegisterCommand (CommandGroup& group, const GS::UniString& version, const GS::UniString& description)
{
	static_assert (std::is_base_of_v<CommandBase, T>, "commands derive from CommandBase");

	std::unique_ptr<T> command (new T ());
	const GS::String name = command->GetName ();
	const GS::UniString uniName (name);
	GS::Optional<GS::UniString> inputSchema = command->GetInputParametersSchema ();
	GS::Optional<GS::UniString> responseSchema = command->GetRawResponseSchema ();
	group.commands.Push (CommandInfo (uniName, description, version, inputSchema, responseSchema));

	const GSErrCode result = ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler (GS::Owner<API_AddOnCommand> (command.release ()));
	if (result != NoError)
		ACAPI_WriteReport (GS::UniString ("Orvak: the %s command could not be registered (error %d).", CC_Default), false, name.ToCStr (), Int32 (result));
	return result;
}

using CommandRegistrar = int (*) (CommandGroup&, const GS::UniString&, const GS::UniString&);

struct CommandTableRow {
	CommandRegistrar registrar;
	const char*      version;
	const char*      description;
};

struct CommandTableGroup {
	const char*            name;
	const CommandTableRow* rows;
	size_t                 rowCount;
};

// The registration table: 25 groups in registration order.
const CommandTableGroup* GetCommandTable (size_t& groupCount);

// The add-on command interface through which Archicad's JSON interface reaches add-on commands.
#pragma once

#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/Owner.hpp"
#include "GSRoot/ProcessControl.hpp"
#include "GSRoot/String.hpp"
#include "GSRoot/UniString.hpp"

enum class API_AddOnCommandExecutionPolicy : Int32 {
	ScheduleForExecutionOnMainThread = 0,
	ExecuteOnMainThread              = 1
};

class API_AddOnCommand {
public:
	virtual ~API_AddOnCommand ();

	virtual GS::String                     GetName () const = 0;
	virtual GS::String                     GetNamespace () const = 0;
	virtual GS::Optional<GS::UniString>    GetSchemaDefinitions () const = 0;
	virtual GS::Optional<GS::UniString>    GetInputParametersSchema () const = 0;
	virtual GS::Optional<GS::UniString>    GetResponseSchema () const = 0;
	virtual API_AddOnCommandExecutionPolicy GetExecutionPolicy () const = 0;
	virtual bool                           IsProcessWindowVisible () const = 0;
	virtual GS::ObjectState                Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const = 0;
	virtual void                           OnResponseValidationFailed (const GS::ObjectState& response) const = 0;
};

// Archicad takes the command out of the owner when it accepts it; on refusal the owner keeps it.
GSErrCode ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler (GS::Owner<API_AddOnCommand> command);

// The port of the JSON interface.
GSErrCode ACAPI_Command_GetHttpConnectionPort (UInt16* port);

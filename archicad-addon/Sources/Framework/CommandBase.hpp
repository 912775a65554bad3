// The command base class and the result builders every command answers with.
#pragma once

#include "Framework/ObjectItems.hpp"
#include "ACAPI/ACAPinc.hpp"

// Whether the shared schema definitions are attached to a command's schemas.
enum class CommonSchema : Int32 {
	Used    = 0,
	NotUsed = 1
};

// Base of every JSON command of the add-on: one namespace, execution policy 1, no visible
// process window, and no response schema towards Archicad (so Archicad never validates an
// answer); the command's own response schema is kept for the registry and the documentation.
class CommandBase : public API_AddOnCommand {
public:
	explicit CommandBase (CommonSchema commonSchema);

	GS::String                      GetNamespace () const override;
	GS::Optional<GS::UniString>     GetSchemaDefinitions () const override;
	GS::Optional<GS::UniString>     GetInputParametersSchema () const override;
	GS::Optional<GS::UniString>     GetResponseSchema () const override;
	API_AddOnCommandExecutionPolicy GetExecutionPolicy () const override;
	bool                            IsProcessWindowVisible () const override;
	void                            OnResponseValidationFailed (const GS::ObjectState& response) const override;

	virtual GS::Optional<GS::UniString> GetRawResponseSchema () const;

private:
	CommonSchema commonSchema;
};

GS::ObjectState CreateErrorResponse (GSErrCode code, const GS::UniString& message);
GS::ObjectState CreateFailedExecutionResult (GSErrCode code, const GS::UniString& message);
GS::ObjectState CreateFailedExecutionResult (const GS::ObjectState& errorItem);
GS::ObjectState CreateSuccessfulExecutionResult ();

// Runs the body as one undoable step. When Archicad did not run the step at all, answers the
// whole-command error with Archicad's code and "Failed to open an undoable command."; otherwise
// no value, whatever the body answered (the body's own errors are the caller's to report).
GS::Optional<GS::ObjectState> RunUndoableStep (const GS::UniString& title, const std::function<GSErrCode ()>& body);
// Runs the body as one undoable step and answers the step's code for commands that report it:
// the body's own result when it ran, else Archicad's refusal, which is never 0 (a refusal without
// a code reads APIERR_GENERAL), so a step that never ran cannot pass for success.
GSErrCode CallUndoableStep (const GS::UniString& title, const std::function<GSErrCode ()>& body);
// Handles every item in order inside one undoable step and answers {"executionResults": [...]},
// one result per item; the step always reports success, so the items that succeeded stay when
// others fail. The error of RunUndoableStep when Archicad did not run the step.
GS::ObjectState RunItemsInUndoableStep (const GS::UniString& title, const ObjectItems& items,
										const std::function<GS::ObjectState (const GS::ObjectState&)>& handleItem);
// Runs the body as one undoable step that fills results (the places reserved before it, in the
// answer's order) and answers {"executionResults": results}; the step always reports success, so
// what the body wrote stays. The error of RunUndoableStep when Archicad did not run the step.
GS::ObjectState AnswerResultsOfUndoableStep (const GS::UniString& title, GS::Array<GS::ObjectState>& results, const std::function<void ()>& body);

GS::UniString DescribeDefinitionChangeError (GSErrCode code);

GS::ObjectState CreateGuidObjectState (const API_Guid& guid);
GS::ObjectState CreateGuidObjectState (const GS::Guid& guid);
GS::ObjectState CreateIdObjectState (const GS::String& name, const API_Guid& guid);

API_Guid GetGuidFromObjectState (const GS::ObjectState& idObject);
API_Guid GetGuidFromArrayItem (const GS::String& field, const GS::ObjectState& item);

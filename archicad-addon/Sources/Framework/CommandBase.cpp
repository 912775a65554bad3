// The command base class and the result builders every command answers with.
#include "Framework/CommandBase.hpp"
#include "Framework/AnswerBuilders.hpp"
#include "Framework/SchemaDefinitions.hpp"
#include "Framework/ObjectItems.hpp"

#include <array>
#include <string_view>

namespace {

constexpr const char* CommandNamespace = "OrvakCommand";

// Makes only the inner {"code", "message"} object; CreateErrorResponse puts it under "error".
GS::ObjectState CreateErrorObject (GSErrCode code, const GS::UniString& message)
{
	GS::ObjectState error;
	error.Add ("code", code);
	error.Add ("message", GS::String (message.ToCStr (CC_Default).Get ()));
	return error;
}

}

CommandBase::CommandBase (CommonSchema commonSchema) :
	commonSchema (commonSchema)
{
}

GS::String CommandBase::GetNamespace () const
{
	return CommandNamespace;
}

GS::Optional<GS::UniString> CommandBase::GetSchemaDefinitions () const
{
	// A command whose schemas contain references such as "#/ExecutionResult" must be constructed
	// with CommonSchema::Used, or those references have nothing to resolve against.
	if (commonSchema == CommonSchema::Used)
		return GetCommonSchemaDefinitions ();
	return {};
}

// An empty optional means the command declares no schema; a command that takes parameters
// overrides this.
GS::Optional<GS::UniString> CommandBase::GetInputParametersSchema () const
{
	return {};
}

GS::Optional<GS::UniString> CommandBase::GetResponseSchema () const
{
	return {};
}

API_AddOnCommandExecutionPolicy CommandBase::GetExecutionPolicy () const
{
	// Archicad's API is meant to be called from the main thread, so this is the default for every
	// command that doesn't override it.
	return API_AddOnCommandExecutionPolicy::ExecuteOnMainThread;
}

bool CommandBase::IsProcessWindowVisible () const
{
	return false;
}

void CommandBase::OnResponseValidationFailed (const GS::ObjectState&) const
{
}

GS::Optional<GS::UniString> CommandBase::GetRawResponseSchema () const
{
	return {};
}

GS::ObjectState CreateErrorResponse (GSErrCode code, const GS::UniString& message)
{
	GS::ObjectState errorItem;
	errorItem.Add ("error", CreateErrorObject (code, message));
	return errorItem;
}

GS::ObjectState CreateFailedExecutionResult (GSErrCode code, const GS::UniString& message)
{
	return CreateFailedExecutionResult (CreateErrorResponse (code, message));
}

// Works on a copy and leaves the caller's item as it was. The result holds both parts: {"error":
// {"code", "message"}, "success": false}.
GS::ObjectState CreateFailedExecutionResult (const GS::ObjectState& errorItem)
{
	GS::ObjectState result = errorItem;
	result.Add ("success", false);
	return result;
}

GS::ObjectState CreateSuccessfulExecutionResult ()
{
	GS::ObjectState result;
	result.Add ("success", true);
	return result;
}

namespace {

// The step's code and whether Archicad ran its body at all.
GSErrCode CallUndoableCommandAndTell (const GS::UniString& title, const std::function<GSErrCode ()>& body, bool& ran)
{
	// Set to true only inside the callback, so it stays false when Archicad refuses to open the
	// step.
	ran = false;
	GSErrCode bodyResult = NoError;
	const GSErrCode err = ACAPI_CallUndoableCommand (title, [&] () -> GSErrCode {
		ran = true;
		bodyResult = body ();
		return bodyResult;
	});
	// Once the body has run, its own code is the answer, whatever ACAPI_CallUndoableCommand
	// returned.
	if (ran)
		return bodyResult;
	// A body that didn't run must never look like success, so NoError becomes APIERR_GENERAL here.
	return err != NoError ? err : APIERR_GENERAL;
}

}

// Empty means that the body ran, not that it succeeded: the body's error code is dropped here. A
// caller that needs it must record it from inside the body or use CallUndoableStep.
GS::Optional<GS::ObjectState> RunUndoableStep (const GS::UniString& title, const std::function<GSErrCode ()>& body)
{
	bool ran = false;
	const GSErrCode err = CallUndoableCommandAndTell (title, body, ran);
	if (ran)
		return {};
	return CreateErrorResponse (err, "Failed to open an undoable command.");
}

// Returns the body's code, or the reason the step didn't open; the caller can't tell which of the
// two it got.
GSErrCode CallUndoableStep (const GS::UniString& title, const std::function<GSErrCode ()>& body)
{
	bool ran = false;
	return CallUndoableCommandAndTell (title, body, ran);
}

// Handles all items within one undoable step, so the user undoes them together. Results come in
// item order, one for each item, failed ones included.
GS::ObjectState RunItemsInUndoableStep (const GS::UniString& title, const ObjectItems& items,
										const std::function<GS::ObjectState (const GS::ObjectState&)>& handleItem)
{
	GS::Array<GS::ObjectState> results;
	results.SetCapacity (items.GetSize ());
	// The body fills results through a reference, and they are moved into the answer only after
	// the step has ended.
	return AnswerResultsOfUndoableStep (title, results, [&] {
		for (const GS::ObjectState& item : items)
			results.Push (handleItem (item));
	});
}

GS::ObjectState AnswerResultsOfUndoableStep (const GS::UniString& title, GS::Array<GS::ObjectState>& results, const std::function<void ()>& body)
{
	// The body reports NoError whatever happened to single items, so one failed item is told in
	// its own result and doesn't fail the whole step.
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep (title, [&] () -> GSErrCode {
		body ();
		return NoError;
	});
	// When the step didn't open, the answer is just the error object, without "executionResults".
	if (notRun.HasValue ())
		return *notRun;
	GS::ObjectState answer;
	// Moves the list out, so the caller must not rely on the contents of results afterwards.
	answer.Add ("executionResults", std::move (results));
	return answer;
}

// Texts for the codes that definition changes commonly give; any other code is shown by its
// number, so that it isn't lost.
GS::UniString DescribeDefinitionChangeError (GSErrCode code)
{
	switch (code) {
		case APIERR_BADID:			 return "an id does not refer to an existing property, group or classification item";
		case APIERR_BADPARS:		 return "inconsistent definition, for example a default value that does not match the property type";
		case APIERR_BADVALUE:		 return "an enum option or the default value is not one of the allowed options";
		case APIERR_NAMEALREADYUSED: return "the name is already used in the target group or system";
		case APIERR_NOACCESSRIGHT:	 return "no access right: in Teamwork this needs the right to modify properties or classifications";
		default:					 return GS::UniString::Printf ("Archicad refused the change (error %d)", code);
	}
}

GS::ObjectState CreateGuidObjectState (const API_Guid& guid)
{
	return CreateGuidObjectState (APIGuid2GSGuid (guid));
}

namespace {

// Listings answer one id object per element, so the text form is written straight as UTF-8
// (the same 8-4-4-4-12 upper-case text as GS::Guid::ToUniString), into a buffer of its own size:
// the answer's text value takes its bytes from there.
using GuidText = std::array<char, 36>;

// Fills 36 characters: 32 hex digits for 16 bytes and 4 dashes. The array has no terminating zero,
// so it must be read through ViewOf, which carries the length.
GuidText GuidTextOf (const GS::Guid& guid)
{
	static constexpr char Digits[] = "0123456789ABCDEF";
	GuidText text;
	// Every place starts as a dash, so the loop only has to step over the four that remain.
	text.fill ('-');
	const auto& bytes = guid.GetBytes ();
	size_t at = 0;
	for (size_t i = 0; i < bytes.size (); ++i) {
		// Before byte 4, at is 8; it moves to 9 and leaves the dash at 8. The other dashes stay at
		// 13, 18 and 23.
		if (i == 4 || i == 6 || i == 8 || i == 10)
			++at;
		// High half first: byte 0x3F gives "3", then "F".
		text[at++] = Digits[bytes[i] >> 4];
		text[at++] = Digits[bytes[i] & 0x0F];
	}
	return text;
}

// The view doesn't own the characters, so it must not outlive the text it is made from.
std::string_view ViewOf (const GuidText& text)
{
	return std::string_view (text.data (), text.size ());
}

}

GS::ObjectState CreateGuidObjectState (const GS::Guid& guid)
{
	GS::ObjectState idObject;
	// The temporary text lives until the end of this statement, which covers the call that takes
	// its bytes.
	idObject.Add ("guid", ViewOf (GuidTextOf (guid)));
	return idObject;
}

// Gives the same object as CreateGuidObjectState, but builds it inside its holder, with room for
// its single field.
void AddGuidObjectState (GS::ObjectState& object, const char* name, const API_Guid& guid)
{
	GS::ObjectState& idObject = AddObjectWithRoom (object, name, 1);
	const GuidText text = GuidTextOf (APIGuid2GSGuid (guid));
	AddReadField (idObject, "guid", GS::ObjectState::Value (ViewOf (text)));
}

// The id object is made in place in its holder: a list of many ids (creation answers) would
// otherwise build and move a small tree per id.
GS::ObjectState CreateIdObjectState (const GS::String& name, const API_Guid& guid)
{
	GS::ObjectState named;
	AddGuidObjectState (named, name.ToCStr (), guid);
	return named;
}

// Lists of ids read one guid an item: the text is parsed where the tree holds it, not copied first.
API_Guid GetGuidFromObjectState (const GS::ObjectState& idObject)
{
	// Three cases give APINULLGuid: no object field "guid", a "guid" that isn't text, and a text
	// that itself is the null guid. Callers therefore test the result for null rather than expect
	// an error.
	const GS::ObjectState::Value* value = idObject.GetValue ("guid");
	const std::string_view* guidText = value != nullptr ? value->GetString () : nullptr;
	if (guidText == nullptr)
		return APINULLGuid;
	return GSGuid2APIGuid (GS::Guid (guidText->data ()));
}

// Reads {field: {"guid": text}}, the shape that CreateIdObjectState makes. A field that is missing
// or isn't an object gives APINULLGuid, the same answer as an id object without a guid.
API_Guid GetGuidFromArrayItem (const GS::String& field, const GS::ObjectState& item)
{
	const GS::ObjectState* idObject = item.GetObject (field);
	return idObject != nullptr ? GetGuidFromObjectState (*idObject) : APINULLGuid;
}

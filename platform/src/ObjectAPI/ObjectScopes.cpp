// The shared machinery of the object interfaces: error texts, the modifier's finalize, and the
// undoable and not undoable scopes that run modifiers.
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Calls.hpp"

#include <vector>

namespace acstub::objectapi {

namespace {

// Turns error codes into texts and carries a modifier's failure to the caller that can report it.
// FinalizeModification returns nothing, so it leaves its error in the innermost open scope;
// CallUndoableModifier and CallNotUndoableModifier open such a scope around the caller's function
// and read it when that returns. The scopes form a stack shared by the process, next to a count of
// the not undoable ones that ModelChangesAllowed consults.
struct ObjectErrorText {
	GSErrCode   code;
	const char* text;
};

constexpr ObjectErrorText ObjectErrorTexts[] = {
	{ APIERR_GENERAL, "The operation failed." },
	{ APIERR_MEMFULL, "There is not enough memory for the operation." },
	{ APIERR_BADID, "The object does not exist." },
	{ APIERR_BADINDEX, "The index is out of range." },
	{ APIERR_BADNAME, "There is nothing with that name." },
	{ APIERR_BADPARS, "The given value is not valid." },
	{ APIERR_BADELEMENTTYPE, "The element is not of the right type." },
	{ APIERR_BADVALUE, "The given value is not valid." },
	{ APIERR_LAYERLOCKED, "The element is on a locked layer." },
	{ APIERR_NOACCESSRIGHT, "You have no right to change the element." },
	{ APIERR_NOTSUPPORTED, "The operation is not supported." },
	{ APIERR_REFUSEDCMD, "The command was refused." },
	{ APIERR_NOTDONE, "The operation was not done." },
	{ APIERR_NEEDSUNDOSCOPE, "The change needs an undoable command." },
};

// The results of the scopes open now, innermost last: a refused finalize marks the innermost one.
std::vector<std::optional<ACAPI::Error>> openObjectScopes;
// A count rather than a flag, because scopes can nest: when an inner one closes, 2 becomes 1 and
// changes stay allowed for the outer one.
int notUndoableDepth = 0;

// Closes the scope on every way out of its body.
class ObjectScopeGuard {
public:
	// Guards must end in the reverse order of their creation, as the destructor simply removes the
	// last entry.
	explicit ObjectScopeGuard (bool notUndoable) : notUndoable (notUndoable)
	{
		openObjectScopes.emplace_back ();
		if (notUndoable)
			++notUndoableDepth;
	}
	~ObjectScopeGuard ()
	{
		openObjectScopes.pop_back ();
		if (notUndoable)
			--notUndoableDepth;
	}
	// Valid only while this guard is the innermost. The reference points into the vector, so it
	// must be copied before the guard ends.
	const std::optional<ACAPI::Error>& Failure () const { return openObjectScopes.back (); }

private:
	bool notUndoable;
};

}

GS::UniString ErrorText (GSErrCode code)
{
	for (const ObjectErrorText& row : ObjectErrorTexts)
		if (row.code == code)
			return row.text;
	// A code without a row, such as APIERR_DELETED, still gets a full sentence.
	return "Archicad refused the operation.";
}

ACAPI::Error MakeError (GSErrCode code)
{
	return { code, ErrorText (code) };
}

ACAPI::Error MakeError (GSErrCode code, const char* text)
{
	return { code, text };
}

std::optional<ACAPI::Error> ObjectCall (const char* function, const std::string& key)
{
	// A nonzero code means refused; zero falls through to the empty result.
	if (GSErrCode err = acstub::Call (function, key))
		return MakeError (err);
	return std::nullopt;
}

bool ModelChangesAllowed (const model::Session& session)
{
	return model::InUndoScope (session) || notUndoableDepth > 0;
}

// Keeps the first error of a scope: a second failing modifier does not replace it. With no scope
// open the error is dropped. An outer scope is not marked, so its function has to pass on the
// inner call's result.
void ReportFinalizeFailure (const ACAPI::Error& error)
{
	if (!openObjectScopes.empty () && !openObjectScopes.back ().has_value ())
		openObjectScopes.back () = error;
}

bool IsValidToken (const API_Token& token)
{
	return token == ACAPI_GetToken ();
}

}

using namespace acstub;

API_Token ACAPI_GetToken ()
{
	// One add-on runs in the host: its token is fixed, and never the null token.
	return API_Token { 0x4F52564B00000001ull };
}

namespace ACAPI {

ObjectBase::~ObjectBase () = default;
ModifierBase::~ModifierBase () = default;

void ModifierBase::FinalizeModification ()
{
	if (finalized)
		return;
	// Set before anything can fail, so a modifier is applied at most once and a refused one is not
	// tried again by a later call.
	finalized = true;
	if (std::optional<Error> refused = objectapi::ObjectCall ("ACAPI::ModifierBase::FinalizeModification", LogKey ())) {
		objectapi::ReportFinalizeFailure (*refused);
		return;
	}
	Result<void> applied = Apply ();
	if (applied.IsErr ())
		objectapi::ReportFinalizeFailure (applied.UnwrapErr ());
}

// The function, the object's existence and its editability are checked before the command, so
// these failures open no undoable step.
Result<void> CallUndoableModifier (const std::function<GSErrCode ()>& fn, const ObjectBase& object, const GS::UniString& title)
{
	if (std::optional<Error> refused = objectapi::ObjectCall ("ACAPI::CallUndoableModifier", title.ToUTF8 ()))
		return *refused;
	if (!fn)
		return objectapi::MakeError (APIERR_BADPARS);
	if (GSErrCode gone = object.CheckAlive (); gone != NoError)
		return objectapi::MakeError (gone);
	if (GSErrCode refused = object.CheckEditable (); refused != NoError)
		return objectapi::MakeError (refused);
	std::optional<Error> failure;
	// Tells a failing body from a command that never started, which get different texts below.
	bool ran = false;
	const GSErrCode stepResult = ACAPI_CallUndoableCommand (title, [&] () -> GSErrCode {
		ran = true;
		objectapi::ObjectScopeGuard scope (false);
		const GSErrCode result = fn ();
		// Copied here because the guard removes its entry when the body ends.
		failure = scope.Failure ();
		// A refused finalize takes the whole step back, like a body that fails.
		if (result == NoError && failure.has_value ())
			return failure->code;
		return result;
	});
	// The modifier's error wins over the function's own code, as it names the cause.
	if (failure.has_value ())
		return *failure;
	if (stepResult != NoError)
		return ran ? objectapi::MakeError (stepResult) : Error { stepResult, "The undoable command could not be opened." };
	return Ok ();
}

// No step exists to take back, so modifiers applied before a failure keep their changes.
Result<void> CallNotUndoableModifier (const std::function<GSErrCode ()>& fn)
{
	if (std::optional<Error> refused = objectapi::ObjectCall ("ACAPI::CallNotUndoableModifier"))
		return *refused;
	if (!fn)
		return objectapi::MakeError (APIERR_BADPARS);
	// Passing true raises the count that lets modifiers change the model outside an undoable
	// command.
	objectapi::ObjectScopeGuard scope (true);
	const GSErrCode result = fn ();
	if (scope.Failure ().has_value ())
		return *scope.Failure ();
	if (result != NoError)
		return objectapi::MakeError (result);
	return Ok ();
}

}

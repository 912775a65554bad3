// The change scopes of the object interfaces: a modifier gathers changes and makes them count when
// it is finalized; the scope calls run such changes in an undoable step, or outside undo.
#pragma once

#include "ACAPI/Result.hpp"
#include "ACAPI/UniqueID.hpp"

#include <functional>

namespace ACAPI {

// An object of the interfaces: a handle onto a model object, which may be gone by now.
class ObjectBase {
public:
	virtual ~ObjectBase ();

	// NoError while the object behind the handle exists; a stale handle answers Archicad's code.
	virtual GSErrCode CheckAlive () const { return NoError; }
	// NoError while Archicad lets the object be changed (an element: not locked, held or hotlinked).
	virtual GSErrCode CheckEditable () const { return NoError; }
};

class ElementBase : public ObjectBase {
public:
	explicit ElementBase (const UniqueID& id) : id (id) {}

	const UniqueID& GetElemId () const { return id; }

protected:
	UniqueID id;
};

// Changes go into the modifier and reach the model only in FinalizeModification, once. A change
// the model refuses at that point fails the scope that runs it.
class ModifierBase {
public:
	ModifierBase () = default;
	ModifierBase (const ModifierBase&) = delete;
	ModifierBase& operator= (const ModifierBase&) = delete;
	virtual ~ModifierBase ();

	void FinalizeModification ();
	bool IsFinalized () const { return finalized; }

protected:
	// Writes the gathered changes; called once, by FinalizeModification.
	virtual Result<void> Apply () = 0;
	// The key of the call log: what the modifier changes.
	virtual std::string LogKey () const { return {}; }

private:
	bool finalized = false;
};

// Runs fn in one undoable step with the title; the step is rolled back when fn answers an error
// or a modifier finalized in it was refused. A stale object, one Archicad does not let be changed or
// a refused step does not run fn.
Result<void> CallUndoableModifier (const std::function<GSErrCode ()>& fn, const ObjectBase& object, const GS::UniString& title);

// Runs fn outside the undo history: its modifiers may change the model without a step.
Result<void> CallNotUndoableModifier (const std::function<GSErrCode ()>& fn);

// The usual frame: the change's steps on the modifier, then always FinalizeModification, in one
// undoable step. Steps that succeeded before a failing one stay in the step.
template <typename Change, typename Modifier>
Result<void> ExecuteUndoableScope (Change&& change, Modifier& modifier, const ObjectBase& object, const GS::UniString& title)
{
	return CallUndoableModifier ([&] () -> GSErrCode {
		change (modifier);
		modifier.FinalizeModification ();
		return NoError;
	}, object, title);
}

// The frame of editable objects (tables, containers, sets): the object's IsEditable error opens
// no step and is answered as it is; otherwise the modifier is built on the target and the change
// runs on it as above. Called as ExecuteUndoableScope<Kind::Modifier> (change, target, object, title).
template <typename Modifier, typename Change, typename Target>
Result<void> ExecuteUndoableScope (Change&& change, const Target& target, const ObjectBase& object, const GS::UniString& title)
{
	if (Result<void> editable = target.IsEditable (); editable.IsErr ())
		return editable;
	Modifier modifier (target);
	return ExecuteUndoableScope (change, modifier, object, title);
}

}

// "Host." commands around creating elements: the undo journal, the tool defaults and stored
// records a creation command starts from or leaves behind, and locking a layer or an element as
// the user does.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/PropertyExpressions.hpp"

namespace acstub::JsonInterface {

namespace {

// Keeps the order GetUndoSteps gives. With no steps the answer is an empty array, because the list
// starts as an array and not as null.
Json UndoStepsAnswer (const Json&)
{
	Json steps = Json::array ();
	for (const UndoStepRecord& step : GetUndoSteps ())
		steps.push_back ({ { "title", step.title }, { "result", step.result } });
	return { { "steps", std::move (steps) } };
}

Json ToolDefaultsAnswer (const Json& parameters)
{
	const std::string type = ReadString (parameters, "elementType");
	const std::string text = ToolDefaultsText (type);
	// An empty text is how ToolDefaultsText tells that it does not know the type. It has to be
	// caught before the parse below, which throws on empty input with an error that does not name
	// the parameter.
	if (text.empty ())
		ThrowInvalidParameter ("elementType", "an element type name such as \"Wall\"");
	// The record comes as JSON text and is parsed so that the answer holds its fields directly,
	// not one string with JSON inside.
	return Json::parse (text);
}

// Works as ToolDefaultsAnswer does, with an empty text for an unknown element. The error carries
// APIERR_BADID here because the parameter is well formed and it is the element that is not found.
Json ElementRecordAnswer (const Json& parameters)
{
	const std::string guid = ReadString (ReadObject (parameters, "elementId"), "guid");
	const std::string text = ElementRecordText (APIGuidFromString (guid.c_str ()));
	if (text.empty ())
		throw RequestError { APIERR_BADID, "There is no element with this guid." };
	return Json::parse (text);
}

Json PropertyExpressionFailureAnswer (const Json& parameters)
{
	const std::string element = ReadString (ReadObject (parameters, "elementId"), "guid");
	const std::string property = ReadString (ReadObject (parameters, "propertyId"), "guid");
	std::string reason;
	// The return value and the reason tell different things: false means the element or the
	// property definition was not found, and is an error; true with an empty reason is a normal
	// answer, given when there is no failure to report.
	if (!GetPropertyExpressionFailure (APIGuidFromString (element.c_str ()), APIGuidFromString (property.c_str ()), reason))
		throw RequestError { APIERR_BADID, "There is no element or no property definition with this guid." };
	return { { "reason", reason } };
}

// The name goes from the request's text to a GS::UniString before the lookup. A name that is not
// found gives an empty text, answered with APIERR_BADNAME and never parsed.
Json FavoriteAnswer (const Json& parameters)
{
	const std::string text = FavoriteText (GS::UniString (ReadString (parameters, "name")));
	if (text.empty ())
		throw RequestError { APIERR_BADNAME, "There is no Favorite with this name." };
	return Json::parse (text);
}

// Both fields are read and checked before the layer is touched, so a bad request changes nothing.
// SetLayerLocked returning false is taken to mean that no layer has the index.
Json SetLayerLockedAsUser (const Json& parameters)
{
	const Int32 index = ReadInteger<Int32> (parameters, "layerIndex");
	const Json& locked = ReadField (parameters, "locked");
	// Only true and false pass: 0, 1 and "true" are other JSON types and are refused. Without the
	// test, get<bool> would throw the library's own type error on them.
	if (!locked.is_boolean ())
		ThrowInvalidParameter ("locked", "a boolean");
	if (!SetLayerLocked (API_AttributeIndex (index), locked.get<bool> ()))
		throw RequestError { APIERR_BADINDEX, "There is no layer with this index." };
	// Repeats the values of the request once the call has succeeded; the layer is not read back.
	return { { "layerIndex", index }, { "locked", locked.get<bool> () } };
}

// Follows the steps of SetLayerLockedAsUser with the hidden state in place of the lock, so a
// change to how one of them checks its fields most likely belongs in the other too.
Json SetLayerHiddenAsUser (const Json& parameters)
{
	const Int32 index = ReadInteger<Int32> (parameters, "layerIndex");
	const Json& hidden = ReadField (parameters, "hidden");
	if (!hidden.is_boolean ())
		ThrowInvalidParameter ("hidden", "a boolean");
	if (!SetLayerHidden (API_AttributeIndex (index), hidden.get<bool> ()))
		throw RequestError { APIERR_BADINDEX, "There is no layer with this index." };
	return { { "layerIndex", index }, { "hidden", hidden.get<bool> () } };
}

// Sets the lock of one element, not that of its layer, which is SetLayerLockedAsUser's work.
Json LockElementAsUser (const Json& parameters)
{
	const std::string guid = ReadString (ReadObject (parameters, "elementId"), "guid");
	const Json& locked = ReadField (parameters, "locked");
	if (!locked.is_boolean ())
		ThrowInvalidParameter ("locked", "a boolean");
	if (!SetElementLocked (APIGuidFromString (guid.c_str ()), locked.get<bool> ()))
		throw RequestError { APIERR_BADID, "There is no element with this guid." };
	// The guid is answered as the text that came in, not formatted again from the API_Guid, so a
	// caller can compare it with what it sent.
	return { { "elementId", { { "guid", guid } } }, { "locked", locked.get<bool> () } };
}

}

// Each row ties a command name to its handler and describes the parameters in the order name,
// type, required and description. An id parameter is described as an object because the handlers
// read the "guid" field inside it.
std::vector<CommandRow> HostCreationCommandRows ()
{
	return {
		{ "Host.GetUndoSteps", UndoStepsAnswer,
		  "The undoable steps run so far, oldest first: each title and its result (non-zero: the step was rolled back).",
		  {} },
		{ "Host.GetToolDefaults", ToolDefaultsAnswer,
		  "The settings a tool's new elements start from, in the project file's form: record, memo, marker and default lists.",
		  { { "elementType", "string", true, "The element type's English name, for example Wall or Door." } } },
		{ "Host.GetElementRecord", ElementRecordAnswer,
		  "An element as the project file keeps it: type, story, layer, draw index, record and memo, and whether it is locked.",
		  { { "elementId", "object", true, "{\"guid\"} of the element." } } },
		{ "Host.GetPropertyExpressionFailure", PropertyExpressionFailureAnswer,
		  "Why an element's value of an expression-based property is not evaluated, as the element's settings show it: the reason names the expression, its property and the character where it failed; empty when the value is worked out, the property has no expression or does not apply to the element.",
		  { { "elementId", "object", true, "{\"guid\"} of the element." },
			{ "propertyId", "object", true, "{\"guid\"} of the property definition." } } },
		{ "Host.GetFavorite", FavoriteAnswer,
		  "A Favorite as the project file keeps it: type, variation (0 for none), layer, record, memo, marker, classifications, category and property values, and its folder.",
		  { { "name", "string", true, "The Favorite's name, compared exactly." } } },
		{ "Host.SetLayerLocked", SetLayerLockedAsUser,
		  "Locks or unlocks a layer as the user does; elements on a locked layer cannot be made or edited.",
		  { { "layerIndex", "integer", true, "The layer's index." },
			{ "locked", "boolean", true, "true: lock it; false: unlock it." } } },
		{ "Host.SetLayerHidden", SetLayerHiddenAsUser,
		  "Hides or shows a layer as the user does; elements on a hidden layer are not shown and cannot be edited.",
		  { { "layerIndex", "integer", true, "The layer's index." },
			{ "hidden", "boolean", true, "true: hide it; false: show it." } } },
		{ "Host.LockElement", LockElementAsUser,
		  "Locks or unlocks an element as the user does with Edit > Locking; a locked element cannot be edited.",
		  { { "elementId", "object", true, "{\"guid\"} of the element." },
			{ "locked", "boolean", true, "true: lock it; false: unlock it." } } },
	};
}

}

// Setting and deleting the GDL scripts and setting the metadata of loaded library parts, named by
// their file names, through the library manager of Archicad's library object interface.
#include "Commands/Library/LibraryCommands.hpp"

#include "ACAPI/Library.hpp"
#include "Framework/ObjectItems.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace {
// A namespace of its own: the folder's sources are compiled together.
namespace PartScriptEditing {

using ACAPI::Library::GSMObject;
using Modifier = ACAPI::Library::Modifier;
using StepResult = ACAPI::Result<void>;

// The key is the field name in "scripts", the text accepted in "deleteScripts" and the name shown
// in failure messages, so changing it changes the command's interface.
struct LibraryPartScriptSection {
	const char* key;
	// Holds a pointer to a member function; the modifier passed as the first argument becomes the
	// object it is called on.
	std::function<StepResult (Modifier&, const GS::UniString&)> set;
	std::function<StepResult (Modifier&)> remove;
};

struct LibraryPartStringMetadataField {
	const char* key;
	std::function<StepResult (Modifier&, const GS::UniString&)> set;
};

// Kept apart from the text fields because the setters take a bool, and because the value is read
// from the request with another type check.
struct LibraryPartBoolMetadataField {
	const char* key;
	std::function<StepResult (Modifier&, bool)> set;
};

// Scripts are set in this order. A new row is enough to make a script both settable and deletable.
// SetScriptsOfPart keeps pointers to the rows, so the table must not change while the program
// runs.
const std::vector<LibraryPartScriptSection> libraryPartScriptSections = {
	{ "master", &Modifier::SetMasterScript, &Modifier::DeleteMasterScript },
	{ "parameter", &Modifier::SetParameterScript, &Modifier::DeleteParameterScript },
	{ "2d", &Modifier::Set2DScript, &Modifier::Delete2DScript },
	{ "3d", &Modifier::Set3DScript, &Modifier::Delete3DScript },
	{ "properties", &Modifier::SetPropertiesScript, &Modifier::DeletePropertiesScript },
	{ "interface", &Modifier::SetInterfaceScript, &Modifier::DeleteInterfaceScript },
	{ "forwardMigration", &Modifier::SetForwardMigrationScript, &Modifier::DeleteForwardMigrationScript },
	{ "backwardMigration", &Modifier::SetBackwardMigrationScript, &Modifier::DeleteBackwardMigrationScript },
};

// These fields are applied in table order and before the boolean ones, so a failing text field
// keeps the flags from being tried.
const std::vector<LibraryPartStringMetadataField> libraryPartStringMetadata = {
	{ "author", &Modifier::SetAuthor },
	{ "keywords", &Modifier::SetKeywords },
	{ "license", &Modifier::SetLicense },
	{ "licenseVersion", &Modifier::SetLicenseVersion },
	{ "password", &Modifier::SetPassword },
};

// Only a real boolean in the request counts for these fields; BoolField passes over a value of
// another type.
const std::vector<LibraryPartBoolMetadataField> libraryPartBoolMetadata = {
	{ "placeable", &Modifier::SetPlaceable },
	{ "uiDefault", &Modifier::SetUIDefault },
	{ "isSubtype", &Modifier::SetIsSubtype },
	{ "hierarchicalPagesUsed", &Modifier::SetHierarchicalPagesUsed },
};

// What a modifier tells of the step that failed: what it was doing, and Archicad's text for it.
struct FailedStep {
	// Also the sign that a step failed at all: while it is empty, ModifyLibraryPart reports the
	// error of Modify itself.
	GS::UniString step;
	GS::UniString error;
};

using PartModifier = std::function<int (Modifier&, FailedStep&)>;

// Two character pointers cannot be joined with +, so the messages need one operand that is already
// a GS::UniString.
GS::UniString ToText (const char* text)
{
	return GS::UniString (text);
}

// Its namespace keeps it apart from the shared function of the same name. It opens no undoable
// step, because ExecuteOnLibraryParts puts one around all the items, and it unwraps the manager
// unchecked, so that must hold no error.
GS::ObjectState ModifyLibraryPart (const ACAPI::Result<ACAPI::Library::LibraryManager>& manager, const GS::UniString& name, const PartModifier& modifier)
{
	const ACAPI::Library::LibraryManager& libraryManager = manager.Unwrap ();
	const auto libPart = libraryManager.GetLibPartByName (name);
	if (libPart.IsErr ())
		return CreateFailedExecutionResult (libPart.UnwrapErr ().code, "No loaded library part with the name '" + name +
																		 "'. Use the fileName (with extension) returned by GetAvailableLibraryParts.");
	const auto gsmObject = libraryManager.GetGSMObjectOfLibPart (libPart.Unwrap ());
	if (gsmObject.IsErr ())
		return CreateFailedExecutionResult (gsmObject.UnwrapErr ().code, "Failed to get the GSM object of the library part '" + name + "'.");
	const GSMObject& object = gsmObject.Unwrap ();
	const auto editable = object.IsEditable ();
	// The error test has to come first, because the answer may be unwrapped only when there is
	// one. A failed query is treated like a part that is not editable.
	if (editable.IsErr () || !editable.Unwrap ())
		return CreateFailedExecutionResult (APIERR_GENERAL, "The library part '" + name +
																"' is not editable, nothing was changed. Only a library part loaded from a writable file can be "
																"modified; a part of a library package or a read-only library must first be copied into a writable library.");
	FailedStep failed;
	// The modifier callback gets the record by reference and fills it before it answers a code, so
	// it can be read once Modify has returned.
	const auto modified = object.Modify ([&] (Modifier& partModifier) { return modifier (partModifier, failed); }, GS::UniString ());
	if (modified.IsOk ())
		return CreateSuccessfulExecutionResult ();
	GS::UniString message = "Failed to modify the library part '" + name + "'";
	GS::UniString detail = modified.UnwrapErr ().text;
	// A failed "author" step on "A.gsm" with the text "x" gives "Failed to modify the library part
	// 'A.gsm': setting 'author' failed (x)." The step's text replaces that of Modify even when it
	// is empty; the brackets are then left out.
	if (!failed.step.IsEmpty ()) {
		message += ": " + failed.step + " failed";
		detail = failed.error;
	}
	if (!detail.IsEmpty ())
		message += " (" + detail + ")";
	message += ".";
	return CreateFailedExecutionResult (modified.UnwrapErr ().code, message);
}

// Records the failure of a step and answers its code; 0 when it went well.
int NoteStep (const StepResult& result, const GS::UniString& step, FailedStep& failed)
{
	if (result.IsOk ())
		return 0;
	failed.step = step;
	failed.error = result.UnwrapErr ().text;
	// The callers take 0 for success, so an error whose code is NoError is answered as
	// APIERR_GENERAL to keep it a failure.
	return result.UnwrapErr ().code != NoError ? static_cast<int> (result.UnwrapErr ().code) : static_cast<int> (APIERR_GENERAL);
}

// Compares the key exactly, so "2d" is found and "2D" is not. The pointer leads into the constant
// table and needs no release; nullptr stands for an unknown script.
const LibraryPartScriptSection* FindScriptSection (const GS::UniString& key)
{
	for (const LibraryPartScriptSection& section : libraryPartScriptSections)
		if (key == section.key)
			return &section;
	return nullptr;
}

// The text of the field when it is a text; none for any other value.
std::optional<GS::UniString> TextField (const GS::ObjectState* object, const char* key)
{
	// Accepting a null object lets SetScriptsOfPart ask for a script even when the item has no
	// "scripts". An empty text still counts as given, so a script can be set to nothing.
	if (object == nullptr || object->GetType (key) != GS::ObjectState::Type::String)
		return std::nullopt;
	GS::UniString text;
	object->Get (key, text);
	return text;
}

std::optional<bool> BoolField (const GS::ObjectState* object, const char* key)
{
	// The optional keeps a field given as false apart from one that is absent: the first is
	// written to the part, the second leaves it alone.
	if (object == nullptr || object->GetType (key) != GS::ObjectState::Type::Bool)
		return std::nullopt;
	bool value = false;
	object->Get (key, value);
	return value;
}

// The pointer leads into the item, so it may be used only as long as the item lives.
const GS::ObjectState* ObjectField (const GS::ObjectState& item, const char* key)
{
	return item.GetType (key) == GS::ObjectState::Type::Object ? item.GetObject (key) : nullptr;
}

GS::UniString NameOf (const GS::ObjectState& item)
{
	GS::UniString name;
	// A name of another type stays empty, and both callers refuse an empty name.
	if (item.GetType ("name") == GS::ObjectState::Type::String)
		item.Get ("name", name);
	return name;
}

// The whole item is checked before the part is looked up, so a refused item changes nothing. The
// item's result is returned and not thrown, which lets the failure be reported for this part
// alone.
GS::ObjectState SetScriptsOfPart (const ACAPI::Result<ACAPI::Library::LibraryManager>& manager, const GS::ObjectState& item)
{
	const GS::ObjectState* scripts = ObjectField (item, "scripts");
	GS::Array<GS::UniString> deleteScripts;
	// A value that is not a list, or a list that cannot be read as texts, counts as no deletions;
	// clearing also drops entries that were read before the failure.
	if (!item.IsList ("deleteScripts") || !item.Get ("deleteScripts", deleteScripts))
		deleteScripts.Clear ();
	const GS::UniString name = NameOf (item);
	if (name.IsEmpty () || (scripts == nullptr && deleteScripts.IsEmpty ()))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing 'name' parameter, or neither 'scripts' nor 'deleteScripts' is given.");

	std::vector<std::pair<const LibraryPartScriptSection*, GS::UniString>> settings;
	// Walks through the table and not through the given fields, so an unknown key or a value that
	// is not a text is passed over without an error.
	for (const LibraryPartScriptSection& section : libraryPartScriptSections)
		if (std::optional<GS::UniString> text = TextField (scripts, section.key))
			settings.emplace_back (&section, *text);
	// Reached when "scripts" is an object without a single usable text. With at least one deletion
	// the item still has something to do and goes on.
	if (scripts != nullptr && settings.empty () && deleteScripts.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "No script is given in 'scripts'.");

	std::vector<const LibraryPartScriptSection*> deletions;
	for (const GS::UniString& entry : deleteScripts) {
		const LibraryPartScriptSection* section = FindScriptSection (entry);
		// The null test must come first, since the second test reads the section's key. One bad
		// entry refuses the whole item, so that no script is both deleted and set.
		if (section == nullptr || TextField (scripts, section->key).has_value ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "The script '" + entry +
																	"' in 'deleteScripts' is unknown or is also given in 'scripts'. Nothing was changed.");
		deletions.push_back (section);
	}

	// Deletions run before settings, and the first failing step ends the callback with its code.
	// The check above keeps the two groups apart, so no script set here was deleted just before.
	// The locals are captured by reference, which works because the callback runs inside this
	// call.
	return ModifyLibraryPart (manager, name, [&] (Modifier& modifier, FailedStep& failed) -> int {
		for (const LibraryPartScriptSection* section : deletions)
			if (const int code = NoteStep (section->remove (modifier), "deleting the '" + ToText (section->key) + "' script", failed); code != 0)
				return code;
		for (const auto& [section, text] : settings)
			if (const int code = NoteStep (section->set (modifier, text), "setting the '" + ToText (section->key) + "' script", failed); code != 0)
				return code;
		return 0;
	});
}

GS::ObjectState SetMetadataOfPart (const ACAPI::Result<ACAPI::Library::LibraryManager>& manager, const GS::ObjectState& item)
{
	const GS::ObjectState* metadata = ObjectField (item, "metadata");
	const GS::UniString name = NameOf (item);
	if (name.IsEmpty () || metadata == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing 'name' or 'metadata' parameter.");

	// The values are collected first and applied later, so that a request without a usable field
	// is refused before the part is touched.
	std::vector<std::pair<const LibraryPartStringMetadataField*, GS::UniString>> texts;
	for (const LibraryPartStringMetadataField& field : libraryPartStringMetadata)
		if (std::optional<GS::UniString> text = TextField (metadata, field.key))
			texts.emplace_back (&field, *text);
	std::vector<std::pair<const LibraryPartBoolMetadataField*, bool>> flags;
	for (const LibraryPartBoolMetadataField& field : libraryPartBoolMetadata)
		if (std::optional<bool> value = BoolField (metadata, field.key))
			flags.emplace_back (&field, *value);
	// An object that holds only unknown fields or values of the wrong type ends here as well, as
	// in {"placeable": "yes"}.
	if (texts.empty () && flags.empty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "No field is given in 'metadata'.");

	// The failure message names the field only; the password itself never reaches a message.
	return ModifyLibraryPart (manager, name, [&] (Modifier& modifier, FailedStep& failed) -> int {
		// Text fields are set before the flags, and the first failure leaves the remaining fields
		// untried.
		for (const auto& [field, text] : texts)
			if (const int code = NoteStep (field->set (modifier, text), "setting '" + ToText (field->key) + "'", failed); code != 0)
				return code;
		for (const auto& [field, value] : flags)
			if (const int code = NoteStep (field->set (modifier, value), "setting '" + ToText (field->key) + "'", failed); code != 0)
				return code;
		return 0;
	});
}

// The frame of both commands, which differ only in the title and in the function that handles one
// item. A missing list or manager fails the command as a whole, while a refusal by the handler
// concerns one part.
GS::ObjectState ExecuteOnLibraryParts (const GS::ObjectState& parameters, const GS::UniString& title,
									   GS::ObjectState (*handleItem) (const ACAPI::Result<ACAPI::Library::LibraryManager>&, const GS::ObjectState&))
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "libraryParts", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'libraryParts' parameter.");
	// Fetched once and lent to each item by reference. The check below is what allows the handlers
	// to unwrap it without a test of their own.
	const auto manager = ACAPI::Library::GetLibraryManager ();
	if (manager.IsErr ())
		return CreateErrorResponse (manager.UnwrapErr ().code, "Failed to get the Library Manager.");
	// When Archicad does not run the step, the answer is its error, not an empty list of results.
	return RunItemsInUndoableStep (title, items, [&] (const GS::ObjectState& item) { return handleItem (manager, item); });
}

}
}

GS::ObjectState SetLibraryPartScriptsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The title belongs to one undoable step for all parts of the request, not to one for each
	// part.
	return PartScriptEditing::ExecuteOnLibraryParts (parameters, "Set Library Part Scripts", PartScriptEditing::SetScriptsOfPart);
}

GS::ObjectState SetLibraryPartMetadataCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return PartScriptEditing::ExecuteOnLibraryParts (parameters, "Set Library Part Metadata", PartScriptEditing::SetMetadataOfPart);
}

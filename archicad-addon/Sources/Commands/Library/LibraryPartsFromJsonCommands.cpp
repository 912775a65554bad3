// CreateLibraryParts: GDL library parts written into the embedded library from a JSON description
// of their scripts and parameters, loaded and placeable at once.
#include "Commands/Library/EmbeddedLibrary.hpp"

#include "Commands/Library/LibraryCommands.hpp"
#include "Converters/CharFields.hpp"
#include "Framework/ObjectItems.hpp"

#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/UnID.hpp"

#include <memory>

namespace {

// Pairs a JSON field name with the library part section that its text is written into.
struct ScriptSectionField {
	const char* key;
	GSType      type;
};

// The order of this table is also the writing order: CreateLibraryPart walks it to collect the
// scripts and WriteSections writes them in the order collected. Supporting another script section
// takes only a new row here.
const ScriptSectionField scriptSectionFields[] = {
	{ "masterScript", API_Sect1DScript },
	{ "script2D", API_Sect2DScript },
	{ "script3D", API_Sect3DScript },
	{ "parameterScript", API_SectVLScript },
	{ "uiScript", API_SectUIScript },
	{ "propertiesScript", API_SectPRScript },
};

// One script that will be written, with its own copy of the text. CreateLibraryPart makes these
// only for non-empty scripts, so WriteSections needs no check for empty ones.
struct ScriptSection {
	GSType        type;
	GS::UniString script;
};

// Says how the JSON value of a parameter is read and where it goes: Numeric, Switch and Boolean
// end up in value.real, Text goes to value.uStr, and None ignores a given value.
enum class ValueKind { Numeric, Switch, Text, Boolean, None };

struct ParameterTypeName {
	const char*  name;
	API_AddParID type;
	ValueKind    kind;
};

// Several GDL types share one value kind, so SetParameterValue needs a case per kind and not per
// type. A new type whose value is read like an existing kind needs only a row here.
const ParameterTypeName parameterTypes[] = {
	{ "Integer", APIParT_Integer, ValueKind::Numeric },
	{ "Length", APIParT_Length, ValueKind::Numeric },
	{ "Angle", APIParT_Angle, ValueKind::Numeric },
	{ "RealNumber", APIParT_RealNum, ValueKind::Numeric },
	{ "LightSwitch", APIParT_LightSw, ValueKind::Switch },
	{ "RGBColor", APIParT_ColRGB, ValueKind::Numeric },
	{ "Intensity", APIParT_Intens, ValueKind::Numeric },
	{ "LineType", APIParT_LineTyp, ValueKind::Numeric },
	{ "Material", APIParT_Mater, ValueKind::Numeric },
	{ "FillPattern", APIParT_FillPat, ValueKind::Numeric },
	{ "PenColor", APIParT_PenCol, ValueKind::Numeric },
	{ "String", APIParT_CString, ValueKind::Text },
	{ "Boolean", APIParT_Boolean, ValueKind::Boolean },
	{ "Separator", APIParT_Separator, ValueKind::None },
	{ "Title", APIParT_Title, ValueKind::Text },
	{ "BuildingMaterial", APIParT_BuildingMaterial, ValueKind::Numeric },
	{ "Profile", APIParT_Profile, ValueKind::Numeric },
};

// The match is exact, so "Length" is found and "length" is not. The returned pointer refers to the
// constant table above and must not be freed.
const ParameterTypeName* GDLParameterTypeFromString (const GS::UniString& text)
{
	for (const ParameterTypeName& entry : parameterTypes)
		if (text == GS::UniString (entry.name))
			return &entry;
	return nullptr;
}

// A JSON number as a double: a real, or an integer converted; false when it is neither.
bool GetNumberField (const GS::ObjectState& object, const char* key, double& number)
{
	// The output is written only on success. CreateLibraryPart relies on this: its preset a and b
	// of 1.0 survive when the field is absent or not a number.
	const GS::ObjectState::Value* value = object.GetValue (key);
	if (value == nullptr)
		return false;
	if (const double* real = value->GetReal ()) {
		number = *real;
		return true;
	}
	// A value such as 2 may be held as an integer and 2.5 as a real, so both forms are tried
	// before the field is refused.
	if (const Int64* integer = value->GetInteger ()) {
		number = static_cast<double> (*integer);
		return true;
	}
	return false;
}

// The array is taken by reference with its length in the type, so only buffers of exactly
// API_UniLibPartNameLen characters compile here.
void CopyToUCharArray (const GS::UniString& text, GS::uchar_t (&array)[API_UniLibPartNameLen])
{
	SetUCharText (array, text);
}

// The result of Get is not looked at, so callers cannot tell a missing field from an empty string;
// they treat both as not given.
GS::UniString GetStringField (const GS::ObjectState& object, const char* key)
{
	GS::UniString text;
	object.Get (key, text);
	return text;
}

GS::ObjectState ItemError (GSErrCode code, const GS::UniString& message)
{
	return CreateErrorResponse (code, message);
}

// What an item owns while it is made, released on every path.
struct ParameterHandle {
	// Stays null when the item lists no parameters, which is why the destructor tests it before
	// disposing.
	API_AddParType** handle = nullptr;
	~ParameterHandle ()
	{
		if (handle != nullptr)
			ACAPI_DisposeAddParHdl (&handle);
	}
};

// Holds the parameter section that ACAPI_LibraryPart_GetSect_ParamDef hands over. It must outlive
// the AddSection call that reads it, and is freed when WriteSections returns.
struct SectionHandle {
	GSHandle handle = nullptr;
	~SectionHandle ()
	{
		if (handle != nullptr)
			BMKillHandle (&handle);
	}
};

// Fills the parent unique id (and the type, when none was given) from "parentId" or "parentName".
GS::Optional<GS::ObjectState> FindParent (const GS::ObjectState& item, API_LibPart& libPart)
{
	const GS::UniString parentId = GetStringField (item, "parentId");
	const GS::UniString parentName = GetStringField (item, "parentName");
	// A text with "}-{" is taken as a full {main}-{revision} unique ID and copied without a
	// lookup. No part is read on this path, so the type is not taken from the parent, and
	// CreateLibraryPart falls back to the object type if the item gave none.
	if (!parentId.IsEmpty () && parentId.Contains ("}-{")) {
		SetCharText (libPart.parentUnID, parentId);
		return {};
	}
	if (!parentId.IsEmpty ()) {
		const GS::Guid guid (parentId.ToCStr ().Get ());
		// Text that yields a null GUID is refused before the library is scanned.
		if (guid.IsNull ())
			return ItemError (APIERR_BADPARS, "parentId is neither a unique ID ({main}-{revision}) nor a GUID.");
		Int32 count = 0;
		if (ACAPI_LibraryPart_GetNum (&count) != NoError)
			return ItemError (APIERR_GENERAL, "Failed to enumerate library parts.");
		// Library part indices run from 1 up to and including count. A part that cannot be read is
		// skipped and does not end the search.
		for (Int32 index = 1; index <= count; ++index) {
			API_LibPart candidate {};
			candidate.index = index;
			if (ACAPI_LibraryPart_Get (&candidate) != NoError)
				continue;
			// The API allocates the location for the caller to free. Freeing it before the
			// comparison covers both the matching and the non-matching parts.
			delete candidate.location;
			// Only the main GUID is compared, so any revision matches and the first hit wins. The
			// full unique ID of that part, revision included, becomes the parent ID.
			if (GS::UnID (candidate.ownUnID).GetMainGuid () == guid) {
				SetCharText (libPart.parentUnID, FixedCharsText (candidate.ownUnID));
				// API_ZombieLibID means that no type was chosen yet, so a type named by the item
				// is never replaced by the parent's.
				if (libPart.typeID == API_ZombieLibID)
					libPart.typeID = candidate.typeID;
				return {};
			}
		}
		return ItemError (APIERR_BADPARS, "No loaded library part has the GUID given as parentId.");
	}
	// The name is used only when parentId is empty; a parentId that fails does not fall back to
	// it.
	if (!parentName.IsEmpty ()) {
		API_LibPart parent {};
		// A name that SetUCharName does not accept gives APIERR_BADNAME and no search is run.
		const GSErrCode err = SetUCharName (parent.docu_UName, parentName) ? ACAPI_LibraryPart_Search (&parent, false, false) : APIERR_BADNAME;
		if (err != NoError)
			return ItemError (err, GS::UniString::Printf ("Not found library part with name '%T' for parentName.", parentName.ToPrintf ()));
		delete parent.location;
		SetCharText (libPart.parentUnID, FixedCharsText (parent.ownUnID));
		if (libPart.typeID == API_ZombieLibID)
			libPart.typeID = parent.typeID;
		return {};
	}
	return ItemError (APIERR_BADPARS, "Either parentId or parentName is required.");
}

// The value of one parameter record by its type's value kind; empty, or the message of a bad value.
GS::Optional<GS::UniString> SetParameterValue (const GS::ObjectState& parameter, ValueKind kind, API_AddParType& record)
{
	// A missing value is not an error for any kind: the record's value is then left as it was
	// allocated. Only a value of the wrong JSON type gives a message.
	const bool hasValue = parameter.Contains ("value");
	switch (kind) {
		case ValueKind::Numeric:
			if (hasValue && !GetNumberField (parameter, "value", record.value.real))
				return GS::UniString ("the value of a numeric parameter must be a number.");
			return {};
		case ValueKind::Switch: {
			if (!hasValue)
				return {};
			GS::UniString text;
			// Only the exact texts "On" and "Off" pass, stored as 1.0 and 0.0; a JSON true or a
			// number is refused.
			if (parameter.Get ("value", text) && (text == "On" || text == "Off")) {
				record.value.real = text == "On" ? 1.0 : 0.0;
				return {};
			}
			return GS::UniString ("the value of a LightSwitch parameter must be \"On\" or \"Off\".");
		}
		case ValueKind::Text: {
			if (!hasValue)
				return {};
			GS::UniString text;
			if (!parameter.Get ("value", text))
				return GS::UniString ("the value of a String parameter must be a string.");
			SetUCharText (record.value.uStr, text);
			return {};
		}
		case ValueKind::Boolean: {
			if (!hasValue)
				return {};
			bool flag = false;
			if (!parameter.Get ("value", flag))
				return GS::UniString ("the value of a Boolean parameter must be true or false.");
			record.value.real = flag ? 1.0 : 0.0;
			return {};
		}
		case ValueKind::None:
			return {};
	}
	return {};
}

// Builds one record per list entry, in list order. The handle belongs to the caller's
// ParameterHandle, so an error return halfway through leaves the partly filled list for that
// destructor to release.
GS::Optional<GS::ObjectState> ReadParameters (const GS::ObjectState& item, ParameterHandle& parameters)
{
	GS::Array<GS::ObjectState> list;
	item.Get ("parameters", list);
	// The handle stays null here, and WriteSections passes that null on, so a part without
	// parameters still gets its parameter section.
	if (list.IsEmpty ())
		return {};
	parameters.handle = reinterpret_cast<API_AddParType**> (BMAllocateHandle (static_cast<GSSize> (list.GetSize () * sizeof (API_AddParType)), 2, 0));
	if (parameters.handle == nullptr)
		return ItemError (APIERR_MEMFULL, "Failed to allocate the parameter list.");
	for (UIndex i = 0; i < list.GetSize (); ++i) {
		const GS::ObjectState& parameter = list[i];
		GS::UniString name;
		GS::UniString typeName;
		if (!parameter.Get ("name", name) || name.IsEmpty () || !parameter.Get ("type", typeName))
			return ItemError (APIERR_BADPARS, "Every parameter needs a name and a type.");
		const ParameterTypeName* type = GDLParameterTypeFromString (typeName);
		if (type == nullptr)
			return ItemError (APIERR_BADPARS, GS::UniString::Printf ("Unknown parameter type '%T'.", typeName.ToPrintf ()));
		API_AddParType& record = (*parameters.handle)[i];
		record.typeID = type->type;
		// Record indices start at 1 while the JSON list starts at 0: list[0] gets index 1, list[1]
		// gets 2.
		record.index = static_cast<short> (i + 1);
		record.typeMod = 0;
		SetCharText (record.name, name);
		GS::UniString description;
		if (parameter.Get ("description", description))
			SetUCharText (record.uDescname, description);
		bool hidden = false;
		if (parameter.Get ("isHidden", hidden) && hidden)
			record.flags |= API_ParFlg_Hidden;
		// SetParameterValue knows only the reason, so the parameter's name is put in front here to
		// tell the caller which entry was bad.
		if (GS::Optional<GS::UniString> message = SetParameterValue (parameter, type->kind, record); message.HasValue ())
			return ItemError (APIERR_BADPARS, GS::UniString::Printf ("Parameter '%T': %T", name.ToPrintf (), message->ToPrintf ()));
	}
	return {};
}

// Writes the sections in order; empty, or the failing call's code with its message.
GSErrCode WriteSections (const GS::Array<ScriptSection>& scripts, API_LibPart& libPart, const ParameterHandle& parameters, double a, double b,
						 GS::UniString& message)
{
	// The first script that fails ends the writing, so later scripts and the parameter section are
	// then not written either.
	for (const ScriptSection& script : scripts) {
		const API_LibPartSection header { script.type, 0 };
		if (GSErrCode err = ACAPI_LibraryPart_AddSection (&header, nullptr, &script.script)) {
			message = "Failed to write a script section of the library part.";
			return err;
		}
	}
	// Set ahead of the two calls below so that both share it. It is therefore filled on success
	// too, and callers must judge by the returned code, not by the text.
	message = "Failed to write the parameter section of the library part.";
	SectionHandle section;
	if (GSErrCode err = ACAPI_LibraryPart_GetSect_ParamDef (&libPart, parameters.handle, &a, &b, nullptr, &section.handle, nullptr))
		return err;
	const API_LibPartSection header { API_SectParamDef, 0 };
	return ACAPI_LibraryPart_AddSection (&header, section.handle, nullptr);
}

// Checks the item's fields first, then prepares the file location, then runs Create, WriteSections
// and Save in that order, and finally reads the part back. An empty return means success, and
// result is filled only then.
GS::Optional<GS::ObjectState> CreateLibraryPart (const GS::ObjectState& item, const IO::Location& embeddedLibraryFolder, bool overwriteExisting,
												 GS::ObjectState& result)
{
	GS::UniString name;
	if (!item.Get ("name", name) || name.IsEmpty ())
		return ItemError (APIERR_BADPARS, "Missing name parameter.");
	// Zeroing the structure also leaves typeID at API_ZombieLibID, the mark that FindParent and
	// the fallback below test for.
	API_LibPart libPart {};
	libPart.isPlaceable = true;
	CopyToUCharArray (name, libPart.docu_UName);

	GS::UniString typeName;
	// Leaving the type out is allowed; only a type text that is not recognised fails the item.
	if (item.Get ("type", typeName) && !LibPartTypeIdFromString (typeName, libPart.typeID))
		return ItemError (APIERR_BADPARS, "Unknown library part type.");
	if (GS::Optional<GS::ObjectState> failed = FindParent (item, libPart); failed.HasValue ())
		return failed;
	if (libPart.typeID == API_ZombieLibID)
		libPart.typeID = APILib_ObjectID;

	ParameterHandle parameters;
	if (GS::Optional<GS::ObjectState> failed = ReadParameters (item, parameters); failed.HasValue ())
		return failed;
	double a = 1.0;
	double b = 1.0;
	GetNumberField (item, "a", a);
	GetNumberField (item, "b", b);
	GS::Array<ScriptSection> scripts;
	for (const ScriptSectionField& field : scriptSectionFields) {
		const GS::UniString script = GetStringField (item, field.key);
		if (!script.IsEmpty ())
			scripts.Push ({ field.type, script });
	}

	// Without a path the file goes to the root of the embedded library under the part's name:
	// "Chair" becomes "Chair.gsm".
	GS::UniString path = GetStringField (item, "path");
	if (path.IsEmpty ())
		path = name + ".gsm";
	const GS::UniString invalidPath = "The given path is not a valid relative path.";
	IO::Location fileLocation = embeddedLibraryFolder;
	// The path is checked before it is appended to the folder, so text that is not an embedded
	// item path never reaches the file location.
	if (!IsEmbeddedItemPath (path) || fileLocation.AppendToLocal (IO::RelativeLocation (path)) != NoError)
		return ItemError (APIERR_BADPARS, invalidPath);
	if (IsFileAt (fileLocation)) {
		if (!overwriteExisting)
			return ItemError (APIERR_NAMEALREADYUSED,
							  "A library part file already exists on this path in the embedded library; set overwriteExisting to replace it.");
		// The old item has to go before the new one is created at the same location. Later steps
		// do not bring it back, so the checks of the JSON fields belong above this point.
		if (GSErrCode err = ACAPI_LibraryManagement_DeleteEmbeddedLibItem (&fileLocation, false, true))
			return ItemError (err, "Failed to delete the existing embedded library item before overwriting.");
	}
	// Dropping the last name gives the folder to create: for "Chairs/Office.gsm" that is "Chairs"
	// in the embedded library.
	IO::Location parent = fileLocation;
	if (parent.DeleteLastLocalName () != NoError || IO::fileSystem.CreateFolderTree (parent) != NoError)
		return ItemError (APIERR_BADPARS, invalidPath);

	// The unique_ptr owns the location and libPart only borrows it, so it is freed on every
	// return, including a failed Create.
	const std::unique_ptr<IO::Location> heapLocation = std::make_unique<IO::Location> (fileLocation);
	libPart.location = heapLocation.get ();
	if (GSErrCode err = ACAPI_LibraryPart_Create (&libPart))
		return ItemError (err, "Failed to create the library part.");
	GS::UniString sectionMessage;
	const GSErrCode sectionError = WriteSections (scripts, libPart, parameters, a, b, sectionMessage);
	// Save runs even after a section failed, to finish the part that Create began. Both codes are
	// kept because the message depends on which of the two failed.
	const GSErrCode saveError = ACAPI_LibraryPart_Save (&libPart);
	// Ends the borrowing, so libPart no longer points at memory that heapLocation will free.
	libPart.location = nullptr;
	if (sectionError == NoError && saveError != NoError)
		return ItemError (saveError, "Failed to save the library part.");
	if (sectionError != NoError && saveError != NoError)
		return ItemError (sectionError, sectionMessage + " Saving the incomplete library part failed too.");
	if (sectionError != NoError)
		return ItemError (sectionError,
						  sectionMessage + GS::UniString::Printf (" The library part was still saved to '%T' in the embedded library without that section: "
																  "create it again with overwriteExisting to replace it, or delete it with DeleteEmbeddedLibraryItems.",
																  path.ToPrintf ()));

	API_LibPart saved {};
	GSErrCode readError = NoError;
	// The index identifies the new part directly. The search by name serves only when libPart
	// carries no positive index.
	if (libPart.index > 0) {
		saved.index = libPart.index;
		readError = ACAPI_LibraryPart_Get (&saved);
	} else {
		CopyToUCharArray (name, saved.docu_UName);
		readError = ACAPI_LibraryPart_Search (&saved, false, false);
	}
	if (readError != NoError)
		return ItemError (readError, "The library part was saved but could not be found among the loaded library parts.");
	delete saved.location;
	const GS::UniString unId = FixedCharsText (saved.ownUnID);
	result.Add ("name", FixedFieldText (saved.docu_UName));
	result.Add ("unId", unId);
	// This main GUID is a form that parentId accepts, so a caller can name the new part as a
	// parent in a later request.
	result.Add ("guid", GS::UnID (saved.ownUnID).GetMainGuid ().ToUniString ());
	result.Add ("index", static_cast<Int32> (saved.index));
	result.Add ("path", path);
	return {};
}

}

GS::ObjectState CreateLibraryPartsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	IO::Location folder;
	if (!GetEmbeddedLibraryFolder (folder))
		return CreateErrorResponse (APIERR_GENERAL, "Failed to get embedded library folder.");
	bool overwriteExisting = false;
	// Stays false when the field is absent, so existing files are replaced only on request.
	parameters.Get ("overwriteExisting", overwriteExisting);
	GS::Array<GS::ObjectState> items;
	parameters.Get ("libraryParts", items);

	GS::ObjectState answer;
	const auto addPart = answer.AddList<GS::ObjectState> ("libraryParts");
	// Items are handled in order and each adds one entry, either its data or its error, so entry n
	// of the answer belongs to item n and a failure does not stop the rest.
	for (const GS::ObjectState& item : items) {
		GS::ObjectState created;
		GS::Optional<GS::ObjectState> failed = CreateLibraryPart (item, folder, overwriteExisting, created);
		addPart (failed.HasValue () ? std::move (*failed) : std::move (created));
	}
	return answer;
}

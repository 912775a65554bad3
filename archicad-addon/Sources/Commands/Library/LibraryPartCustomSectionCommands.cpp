// Custom sections of a loaded part: blocks of bytes by section type and index, read and written
// as base64.
#include "Commands/Library/LibraryCommands.hpp"
#include "Commands/Library/LibraryPartContent.hpp"

#include "Converters/Base64.hpp"

namespace {

// The largest value an unsigned short holds. The check against it comes before the narrowing cast,
// which would otherwise turn 65536 into section index 0.
constexpr UInt32 MaxSectionIndex = 0xFFFF;

// A number given in place of an integer of the range counts as out of it, never as 0.
bool IsGivenAsNumber (const GS::ObjectState& parameters, const char* field)
{
	// Asked only after the integer read has failed, so success here means that a number was given
	// which the integer type could not take.
	double number = 0.0;
	return parameters.Get (field, number);
}

}

bool GetCustomSectionKey (const GS::ObjectState& parameters, unsigned int& sectionId, unsigned short& index, GS::UniString& error)
{
	UInt32 id = 0;
	if (!parameters.Get ("sectionId", id)) {
		error = "Invalid or missing 'sectionId' parameter.";
		return false;
	}
	UInt32 readIndex = 0;
	const bool readable = parameters.Get ("index", readIndex);
	// 65535 passes. 65536 is readable but too large and is refused. A number that cannot be read
	// as UInt32 is caught by the second half. An absent field fails both reads, passes this check
	// and becomes 0 below.
	if ((readable && readIndex > MaxSectionIndex) || (!readable && IsGivenAsNumber (parameters, "index"))) {
		error = "The 'index' parameter must be between 0 and 65535.";
		return false;
	}
	sectionId = id;
	index = static_cast<unsigned short> (readable ? readIndex : 0);
	return true;
}

GS::ObjectState GetLibraryPartCustomSectionCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString name;
	if (!GetLibraryPartNameParameter (parameters, name))
		return CreateErrorResponse (APIERR_BADPARS, InvalidLibraryPartNameMessage);
	unsigned int sectionId = 0;
	unsigned short index = 0;
	GS::UniString keyError;
	if (!GetCustomSectionKey (parameters, sectionId, index, keyError))
		return CreateErrorResponse (APIERR_BADPARS, keyError);
	ACAPI::Result<ACAPI::Library::GSMObject> part = FindGSMObjectByName (name);
	if (part.IsErr ())
		return CreateErrorResponse (part.UnwrapErr ().code, part.UnwrapErr ().text);

	GS::ObjectState answer;
	// Asking first makes an absent section a regular answer with "exists" false; after this, a
	// failing read is reported as an error.
	if (!part.Unwrap ().HasCustomSection (sectionId, index)) {
		answer.Add ("exists", false);
		return answer;
	}
	const ACAPI::Result<ACAPI::Library::GSMSectionData> section = part.Unwrap ().GetCustomSection (sectionId, index);
	if (section.IsErr ())
		return CreateErrorResponse (section.UnwrapErr ().code, "Failed to get the custom section of the library part '" + name + "'.");
	const std::vector<std::byte>& bytes = section.Unwrap ().data;
	answer.Add ("exists", true);
	answer.Add ("dataVersion", Int32 (section.Unwrap ().dataVersion));
	answer.Add ("data", GS::UniString (EncodeBase64 (bytes.data (), bytes.size ())));
	return answer;
}

// The parameters are checked and the data is decoded before the part is looked up, so a bad
// request ends before any modification is opened.
GS::ObjectState SetLibraryPartCustomSectionCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString name;
	if (!GetLibraryPartNameParameter (parameters, name))
		return CreateFailedExecutionResult (APIERR_BADPARS, InvalidLibraryPartNameMessage);
	unsigned int sectionId = 0;
	unsigned short index = 0;
	GS::UniString keyError;
	if (!GetCustomSectionKey (parameters, sectionId, index, keyError))
		return CreateFailedExecutionResult (APIERR_BADPARS, keyError);
	bool deleteSection = false;
	parameters.Get ("delete", deleteSection);
	GS::UniString dataText;
	const bool hasData = parameters.Get ("data", dataText);
	// Equal values mean that both or neither were given: data with "delete" true is true and true,
	// an empty request is false and false. An explicit "delete" false together with data is
	// accepted.
	if (hasData == deleteSection)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Give either 'data' or 'delete': true.");
	ACAPI::Library::GSMSectionData section;
	if (hasData) {
		// Stays 0 when the field is absent. The range is checked in 32 bits because the cast to
		// Int16 below would turn 32768 into -32768.
		Int32 dataVersion = 0;
		const bool readable = parameters.Get ("dataVersion", dataVersion);
		if ((readable && (dataVersion < -32768 || dataVersion > 32767)) || (!readable && IsGivenAsNumber (parameters, "dataVersion")))
			return CreateFailedExecutionResult (APIERR_BADPARS, "The 'dataVersion' parameter must be between -32768 and 32767.");
		if (!DecodeBase64 (dataText, section.data))
			return CreateFailedExecutionResult (APIERR_BADPARS, "The 'data' parameter is not valid base64.");
		section.dataVersion = static_cast<Int16> (dataVersion);
	}

	ACAPI::Result<ACAPI::Library::GSMObject> part = FindGSMObjectByName (name);
	if (part.IsErr ())
		return CreateFailedExecutionResult (part.UnwrapErr ().code, part.UnwrapErr ().text);
	std::vector<LibraryPartModifierStep> steps;
	if (deleteSection) {
		// Deleting a section that does not exist is refused here, before an undoable step is
		// opened for it.
		if (!part.Unwrap ().HasCustomSection (sectionId, index))
			return CreateFailedExecutionResult (APIERR_BADPARS, "The library part '" + name + "' has no custom section with the given sectionId and index.");
		// The label ends up in the failure message, here as "'delete' failed".
		steps.emplace_back (GS::UniString ("delete"), [sectionId, index] (ACAPI::Library::Modifier& modifier) {
			return modifier.DeleteCustomSection (sectionId, index);
		});
	} else {
		// The section is moved into the step, which then owns the bytes until ModifyLibraryPart
		// runs it. The local section must not be read after this.
		steps.emplace_back (GS::UniString ("data"), [sectionId, index, section = std::move (section)] (ACAPI::Library::Modifier& modifier) {
			return modifier.SetCustomSection (sectionId, index, section);
		});
	}
	// The part was checked for an error above, which ModifyLibraryPart relies on.
	return ModifyLibraryPart (part, name, "Set Library Part Custom Section", steps);
}

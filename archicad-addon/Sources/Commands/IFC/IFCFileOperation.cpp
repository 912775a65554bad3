// Opening, merging and saving IFC files: through Archicad's IFC add-on, or, for a save with a
// named export translator, through Archicad's own save operation.
#include "Commands/IFC/IFCCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIAddOnCommunication.hpp"
#include "ACAPI/APIIFC.hpp"
#include "ACAPI/APIProjectOperations.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"
#include "Services/ProjectSteps.hpp"

#include <cstddef>

namespace {

// The parameter record of the IFC add-on's operation command.
struct IFCOperationRecord {
	// The checks below pin the order and widths of these fields, since the record is handed over
	// as raw memory. A change to any field must keep those offsets.
	Int16         fileType;
	Int16         method;
	Int32         saveFileType;
	// The record only borrows this location and the name below; both must outlive the call that
	// uses them.
	IO::Location* file;
	void*         reserved1;
	IO::Name*     fileName;
	Int16         one;
	char          reserved2[78];
};
// With 8-byte pointers the sizes add up without padding: 2 + 2 + 4 + 8 + 8 + 8 + 2 + 78 = 112. A
// build with another pointer size or packing stops here instead of sending a shifted record.
static_assert (sizeof (IFCOperationRecord) == 112);
static_assert (offsetof (IFCOperationRecord, fileType) == 0);
static_assert (offsetof (IFCOperationRecord, method) == 2);
static_assert (offsetof (IFCOperationRecord, saveFileType) == 4);
static_assert (offsetof (IFCOperationRecord, file) == 8);
static_assert (offsetof (IFCOperationRecord, reserved1) == 16);
static_assert (offsetof (IFCOperationRecord, fileName) == 24);
static_assert (offsetof (IFCOperationRecord, one) == 32);

constexpr API_ModulID IFCAddOnId { 1198731108, 138575850 };
constexpr GSType IFCOperationCommandId = 0x49464349;	// 'IFCI'
constexpr Int32 IFCFileTypeNumber = 35;

// One row of a table that maps a parameter's text to the number passed on to Archicad.
struct TextCode {
	const char* text;
	Int32       code;
};

// Some of these codes are also tested as bare numbers: 4 for save in the command, 1 and 3 for ifc
// and ifczip in the translator save. Changing a row means changing those tests too.
constexpr TextCode methodCodes[] { { "open", 1 }, { "merge", 2 }, { "save", 4 } };
constexpr TextCode fileTypeCodes[] { { "ifc", 1 }, { "ifcxml", 2 }, { "ifczip", 3 }, { "ifcxmlzip", 4 } };
constexpr TextCode elementsToExportCodes[] { { "EntireProject", 1 }, { "VisibleElementsOnAllStories", 2 }, { "AllElementsOnCurrentStory", 3 },
											 { "VisibleElementsOnCurrentStory", 4 }, { "SelectedElementsOnly", 5 } };

// The array size is deduced, so a table can gain rows without a change here. A text that matches
// no row gives an empty optional, which callers turn into a parameter error.
template <size_t N>
GS::Optional<Int32> CodeOfText (const TextCode (&table)[N], const GS::UniString& text)
{
	for (const TextCode& row : table)
		if (text == GS::UniString (row.text))
			return row.code;
	return {};
}

// A field that is missing or not a string reads as absent.
GS::Optional<GS::UniString> ReadIfcText (const GS::ObjectState& parameters, const char* field)
{
	GS::UniString text;
	if (!parameters.Contains (field) || !parameters.Get (field, text))
		return {};
	return text;
}

// The lister hands each translator's block to the caller.
void KillTranslatorBlocks (GS::Array<API_IFCTranslatorIdentifier>& translators)
{
	for (API_IFCTranslatorIdentifier& translator : translators)
		if (translator.innerReference != nullptr)
			BMKillHandle (&translator.innerReference);
}

}

// Validates the options, finds the translator by name, then saves with a private copy of its
// reference block. The two scope guards free the listed blocks and the copy on every return that
// follows them.
GS::ObjectState SaveProjectAsIfcWithTranslator (const GS::ObjectState& parameters, IO::Location& file, int fileTypeCode, const GS::UniString& translatorName)
{
	if (fileTypeCode != 1 && fileTypeCode != 3)
		return CreateFailedExecutionResult (APIERR_BADPARS, "translatorName needs a fileType of ifc or ifczip");
	// Without the parameter the export covers VisibleElementsOnAllStories, code 2.
	Int32 elementsToExport = 2;
	if (parameters.Contains ("elementsToExport")) {
		// The field is known to be present here, so a value that is not a string ends in the error
		// below and does not fall back to the default.
		const GS::Optional<GS::UniString> text = ReadIfcText (parameters, "elementsToExport");
		const GS::Optional<Int32> code = text.HasValue () ? CodeOfText (elementsToExportCodes, *text) : GS::Optional<Int32> ();
		if (!code.HasValue ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "elementsToExport parameter is invalid");
		elementsToExport = *code;
	}

	GS::Array<API_IFCTranslatorIdentifier> translators;
	// Set up before the list is requested, so blocks are released even when the lister reports an
	// error after filling part of the array.
	ScopeExitGuard killBlocks ([&translators] () { KillTranslatorBlocks (translators); });
	if (const GSErrCode err = ACAPI_IFC_GetIFCExportTranslatorsList (translators); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to list the IFC export translators of the project");
	// Points into the translators array, which must therefore not be changed or freed while it is
	// in use.
	const API_IFCTranslatorIdentifier* chosen = nullptr;
	GS::UniString listed;
	for (const API_IFCTranslatorIdentifier& translator : translators) {
		// The loop does not stop at a match, because it also collects every name for the error
		// message. If two translators share the name, the later one is chosen.
		if (translator.name == translatorName)
			chosen = &translator;
		if (!listed.IsEmpty ())
			listed += ", ";
		listed += "\"" + translator.name + "\"";
	}
	if (chosen == nullptr)
		return CreateFailedExecutionResult (APIERR_BADNAME, "The project has no IFC export translator named \"" + translatorName + "\". Its translators: " + listed);

	API_FileSavePars fileSavePars {};
	fileSavePars.fileTypeID = static_cast<API_FTypeID> (IFCFileTypeNumber);
	fileSavePars.file = &file;
	API_SavePars_Ifc ifcSavePars {};
	// The check at the top leaves only codes 1 and 3, so ifc gives 0 and ifczip gives 1.
	ifcSavePars.subType = fileTypeCode == 3 ? 1 : 0;
	ifcSavePars.translatorIdentifier.name = chosen->name;
	// The block is copied, not shared: the chosen translator's own block is freed by the first
	// guard, and sharing it would free the same block twice.
	if (BMHandleToHandle (chosen->innerReference, &ifcSavePars.translatorIdentifier.innerReference) != NoError)
		return CreateFailedExecutionResult (APIERR_MEMFULL, "Failed to save the project as IFC");
	// Registered only once the copy has succeeded. Guards run in reverse order, so the copy goes
	// before the listed blocks.
	ScopeExitGuard killCopy ([&ifcSavePars] () { BMKillHandle (&ifcSavePars.translatorIdentifier.innerReference); });
	ifcSavePars.elementsToExport = elementsToExport;
	if (const GSErrCode err = ACAPI_ProjectOperation_Save (&fileSavePars, &ifcSavePars, nullptr); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to save the project as IFC");
	return CreateSuccessfulExecutionResult ();
}

// The path, method and file type are checked for both routes before "translatorName" decides
// between them: a name leads to Archicad's own save, none to the IFC add-on.
GS::ObjectState IFCFileOperationCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Optional<GS::UniString> path = ReadIfcText (parameters, "ifcFilePath");
	if (!path.HasValue ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "ifcFilePath parameter is missing");
	const GS::Optional<GS::UniString> methodText = ReadIfcText (parameters, "method");
	if (!methodText.HasValue ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "method parameter is missing");
	const GS::Optional<Int32> method = CodeOfText (methodCodes, *methodText);
	if (!method.HasValue ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "method parameter is invalid");
	// A missing "fileType", or one that is not a string, leaves this at ifc. Only a string outside
	// the table is refused.
	Int32 fileType = 1;
	if (const GS::Optional<GS::UniString> fileTypeText = ReadIfcText (parameters, "fileType"); fileTypeText.HasValue ()) {
		const GS::Optional<Int32> code = CodeOfText (fileTypeCodes, *fileTypeText);
		if (!code.HasValue ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "fileType parameter is invalid");
		fileType = *code;
	}

	IO::Location file (*path);
	IO::Name fileName;
	// This both checks that the path has a last part and yields the file name the record needs.
	if (file.GetLastLocalName (&fileName) != NoError)
		return CreateFailedExecutionResult (APIERR_BADPARS, "ifcFilePath parameter is invalid");

	const GS::Optional<GS::UniString> translatorName = ReadIfcText (parameters, "translatorName");
	// An empty name counts as no name, so the call goes on to the add-on.
	if (translatorName.HasValue () && !translatorName->IsEmpty ()) {
		if (*method != 4)
			return CreateFailedExecutionResult (APIERR_BADPARS, "translatorName is only valid with the save method");
		return SaveProjectAsIfcWithTranslator (parameters, file, fileType, *translatorName);
	}
	// The add-on's record has no field for the choice of elements, so the parameter is refused
	// here and not silently dropped.
	if (parameters.Contains ("elementsToExport"))
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementsToExport is only valid together with translatorName");

	IFCOperationRecord record {};
	// The table codes run from 1 to 4, so narrowing them to Int16 loses nothing.
	record.fileType = static_cast<Int16> (fileType);
	record.method = static_cast<Int16> (*method);
	record.saveFileType = IFCFileTypeNumber;
	record.file = &file;
	record.fileName = &fileName;
	record.one = 1;
	// The handle argument is really the address of the local record, not an allocated memory
	// handle, so it must not be freed with the handle functions. The record, the location and the
	// name are all locals that live until this call returns.
	if (const GSErrCode err = ACAPI_AddOnAddOnCommunication_Call (&IFCAddOnId, IFCOperationCommandId, 1, reinterpret_cast<GSHandle> (&record), nullptr, true); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to execute the IFC operation");
	return CreateSuccessfulExecutionResult ();
}

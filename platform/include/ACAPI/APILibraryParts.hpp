// Library parts of the loaded libraries: reading a part by its index, and its default parameters.
#pragma once

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIElementTypes.hpp"

#include "GSRoot/Array.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"

constexpr Int32 API_UniLibPartNameLen = 256;
constexpr Int32 API_UnIDLen = 128;

enum API_LibTypeID : Int32 {
	API_ZombieLibID = 0,
	APILib_SpecID = 1,
	APILib_WindowID = 2,
	APILib_DoorID = 3,
	APILib_ObjectID = 4,
	APILib_LampID = 5,
	APILib_ZoneID = 6,
	APILib_PropertyID = 7,
	APILib_PlanSignID = 8,
	APILib_LabelID = 9,
	APILib_MacroID = 10,
	APILib_PictID = 11,
	APILib_ListSchemeID = 12,
	APILib_SkylightID = 13,
	APILib_OpeningSymbolID = 14,
	// The markers of windows and doors (subelements of the opening) and of views.
	APILib_WindowMarkerID = 20,
	APILib_DoorMarkerID = 21,
	APILib_SectionMarkerID = 22,
	APILib_InteriorElevationMarkerID = 23
};

struct API_LibPart {
	API_LibTypeID typeID;
	Int32         index;							// 1-based among the loaded parts
	GS::uchar_t   docu_UName[API_UniLibPartNameLen];	// the document name, zero terminated
	GS::uchar_t   file_UName[API_UniLibPartNameLen];	// the file's name with its extension
	char          parentUnID[API_UnIDLen];			// "{main guid}-{revision guid}"
	char          ownUnID[API_UnIDLen];
	IO::Location* location;			// set by ACAPI_LibraryPart_Get and _Search: the part's file; the caller deletes it
	bool          isPlaceable;
};

// Reads the part with libPart->index, with a new location of its file that the caller deletes; an
// index naming no part fails with APIERR_BADINDEX and leaves the record as it was given.
GSErrCode ACAPI_LibraryPart_Get (API_LibPart* libPart);
// The part's default sizes A and B and its parameter list (a handle of addParNum records; the
// caller frees it with ACAPI_DisposeAddParHdl).
GSErrCode ACAPI_LibraryPart_GetParams (Int32 libInd, double* a, double* b, Int32* addParNum, API_AddParType*** addPars);
GSErrCode ACAPI_DisposeAddParHdl (API_AddParType*** addPars);
// Finds a loaded part: by its document name (exact, with the kind when typeID is not zero), else
// (no name given, or no part of that name) by ownUnID. Fills the record (index, kind, names, unique ids) and gives it a new location that
// the caller deletes. APIERR_BADNAME when no part matches; createIfMissing is not supported here
// (APIERR_NOTSUPPORTED); every loaded part is placeable, so onlyPlaceable changes nothing.
GSErrCode ACAPI_LibraryPart_Search (API_LibPart* ancestor, bool createIfMissing, bool onlyPlaceable = false);
// The part that the markers of the element type's tool (windows, doors, sections, interior
// elevations) derive from: the part named by the parentUnID of the tool's marker part.
// APIERR_BADID when the tool has no marker or its parent is not loaded.
GSErrCode ACAPI_LibraryPart_GetMarkerParent (const API_ElemType& elemType, API_LibPart& parent);

// The number of loaded library parts; their indices run from 1 to it.
GSErrCode ACAPI_LibraryPart_GetNum (Int32* count);

// ---- The open parameter list ----
// One list is open at a time: the parameters of a placed instance, or the defaults of a part for a
// new element of a type. Changing a parameter runs the part's parameter script on the open list,
// which may clamp the value into its value list, refuse it (a locked parameter) or recompute
// others. The list reaches the element only through ACAPI_Element_Change with the memo's params
// (memo mask APIMemoMask_AddPars); closing drops what was not applied so.

// Whose list to open: with guid set, the element's own (libInd -1 takes the element's part); with
// the null guid, the defaults of part libInd for an element of the given type.
struct API_ParamOwnerType {
	Int32        libInd;
	API_ElemType type;
	API_Guid     guid;
};

// The open list: its parameters (a handle the caller frees with ACAPI_DisposeAddParHdl) and the
// sizes A and B that come with it.
struct API_GetParamsType {
	double           a;
	double           b;
	API_AddParType** params;
};

// One change of the open list: the parameter by name, a single value (ind1 = ind2 = 0) or the array
// item at 1-based row ind1 and column ind2; a number in realValue, or for texts uStrValue (zero
// terminated, owned by the caller).
struct API_ChangeParamType {
	char         name[32];
	Int32        ind1;
	Int32        ind2;
	double       realValue;
	GS::uchar_t* uStrValue;
};

// The kinds of an entry of a numeric value list (API_VLNumType::flags); 0 is a single value.
constexpr Int32 API_VLNumFlag_LowerLimit = 0x01;		// greater than lowerLimit
constexpr Int32 API_VLNumFlag_LowerEqual = 0x02;		// greater than or equal to lowerLimit
constexpr Int32 API_VLNumFlag_UpperLimit = 0x04;		// less than upperLimit
constexpr Int32 API_VLNumFlag_UpperEqual = 0x08;		// less than or equal to upperLimit
constexpr Int32 API_VLNumFlag_Step = 0x10;			// stepBeg + k * stepVal

struct API_VLNumType {
	Int32       flags;
	double      value;
	double      lowerLimit;
	double      upperLimit;
	double      stepBeg;
	double      stepVal;
	GS::uchar_t description[API_UniLongNameLen];
};

// The value list of the open list's parameter with the given index. nVals entries: texts in
// strValues (zero-terminated UTF-16 one after the other), or numeric entries in numValues; the
// caller frees both handles (BMKillHandle). A PenColor parameter without a list of its own reports
// nVals 255 and no entries.
struct API_GetParamValuesType {
	short           index;
	bool            locked;
	bool            canCustom;
	Int32           nVals;
	GSHandle        strValues;
	API_VLNumType** numValues;
};

// OpenParameters: APIERR_BADID for a missing element or one that places no library part,
// APIERR_BADINDEX for a part index naming no part (null guid). GetActParameters, ChangeAParameter
// and GetParamValues answer APIERR_GENERAL while no list is open. ChangeAParameter: APIERR_BADPARS
// for a name (compared exactly) that names no parameter, an array changed without an item, or an
// item outside the array; APIERR_BADVALUE for a locked parameter, which keeps its value.
// GetParamValues: APIERR_BADINDEX when no parameter has the index.
GSErrCode ACAPI_LibraryPart_OpenParameters (API_ParamOwnerType* paramOwner);
GSErrCode ACAPI_LibraryPart_GetActParameters (API_GetParamsType* getParams);
GSErrCode ACAPI_LibraryPart_ChangeAParameter (API_ChangeParamType* changeParam);
GSErrCode ACAPI_LibraryPart_GetParamValues (API_GetParamValuesType* paramValues);
GSErrCode ACAPI_LibraryPart_CloseParameters ();

// ---- Hotspots and parameter scripts ----
struct API_PrimHotspot {
	API_Coord loc;
};

// The 2D hotspots of the placed instance of part libInd: count records in a handle that the caller
// frees (BMKillHandle).
GSErrCode ACAPI_LibraryPart_GetHotspots (Int32 libInd, const API_Guid& instanceElemGuid, Int32* nHotspots, API_PrimHotspot*** hotspots);
// Runs the parameter script of the element's part on the element's own parameters, inside an
// undoable step; APIERR_BADID for an element that is no library part instance.
GSErrCode ACAPI_LibraryManagement_RunGDLParScript (const API_Elem_Head* elemHead, UInt32 mask);

// ---- The project's libraries ----
enum API_LibraryTypeID : Int32 {
	API_Undefined = 0,
	API_LocalLibrary = 1,
	API_UrlLibrary = 2,
	API_BuiltInLibrary = 3,
	API_EmbeddedLibrary = 4,
	API_OtherObject = 5,
	API_UrlOtherObject = 6,
	API_ServerLibrary = 7
};

// One library of the project's list: a folder (local, built-in, the embedded library), or a server
// or web library by its address, which the first of the two texts holds.
struct API_LibraryInfo {
	IO::Location      location;
	GS::UniString     name;
	API_LibraryTypeID libraryType = API_Undefined;
	bool              available = false;
	bool              readOnly = false;
	GS::UniString     twServerUrl;
	GS::UniString     urlWebLibrary;
};

// The list in Archicad's order; the second argument is not used (pass null). A folder that is not
// there is listed with available false.
GSErrCode ACAPI_LibraryManagement_GetLibraries (GS::Array<API_LibraryInfo>* activeLibs, Int32* embeddedLibraryIndex = nullptr);
// Replaces the list and loads the libraries anew: parts that stay loaded keep their indices, new
// ones take the next. The embedded library is always kept (first), whatever the list says.
GSErrCode ACAPI_LibraryManagement_SetLibraries (const GS::Array<API_LibraryInfo>* activeLibs);
// APIERR_GENERAL while a loaded library is missing or two loaded parts share a file name.
GSErrCode ACAPI_LibraryManagement_CheckLibraries ();
// Back to the libraries a new project starts with (the embedded and built-in ones), loaded anew.
GSErrCode ACAPI_LibraryManagement_ResetLibraries ();
// Loads the libraries of the list anew from their folders.
GSErrCode ACAPI_ProjectOperation_ReloadLibraries ();

// ---- Looking at loaded parts ----
// Where the part was copied from into the embedded library, else its own file. APIERR_BADINDEX for
// an index that names no loaded part.
GSErrCode ACAPI_LibraryManagement_GetLibPartOrigLocation (const Int32* libInd, IO::Location* location);
// NoError when the text can stand in a GDL string literal: no control character, and not both
// quote characters (a literal is quoted with one of them and cannot hold the other); else
// APIERR_BADNAME.
GSErrCode ACAPI_LibraryManagement_UsableGDLString (const GS::UniString& text);

struct API_OpenLibPartInfo {
	IO::Location  location;
	GS::uchar_t   docuname[API_UniLibPartNameLen];
};
// Opens the part of the location (a loaded part's file) in a library part editor window, which
// Host.GetLibraryPartEditors lists; APIERR_BADPARS for a file that is no loaded part.
GSErrCode ACAPI_LibraryManagement_OpenLibraryPart (const API_OpenLibPartInfo* info);

// ---- Writing parts and the embedded library's files ----
// A section of a part being written: its four-character type code and sub-identifier.
struct API_LibPartSection {
	GSType sectType;
	short  subIdent;
};

// The four-character code of a section type, first character highest.
constexpr GSType LibPartSectionCode (const char (&code)[5])
{
	return (GSType (UInt8 (code[0])) << 24) | (GSType (UInt8 (code[1])) << 16) | (GSType (UInt8 (code[2])) << 8) | GSType (UInt8 (code[3]));
}

constexpr GSType API_Sect1DScript = LibPartSectionCode ("1DSC");	// the master script
constexpr GSType API_Sect2DScript = LibPartSectionCode ("2DSC");
constexpr GSType API_Sect3DScript = LibPartSectionCode ("3DSC");
constexpr GSType API_SectVLScript = LibPartSectionCode ("VLSC");	// the parameter script
constexpr GSType API_SectUIScript = LibPartSectionCode ("UISC");
constexpr GSType API_SectPRScript = LibPartSectionCode ("PRSC");
constexpr GSType API_SectParamDef = LibPartSectionCode ("PARD");

// Loads the file at the record's location as a part (a part file, or a PNG image as a picture
// part) when it lies in a loaded library; fills the record (index, kind from the file, names, unique
// ids) and keeps its location. APIERR_BADID when there is no file, APIERR_BADPARS for a file that is
// neither, APIERR_REFUSEDCMD when no loaded library holds it.
GSErrCode ACAPI_LibraryPart_Register (API_LibPart* libPart);
// Opens a new part for writing at the record's location (its folder must exist): kind, document
// name, parent unique id and placeable flag from the record, a new own unique id; one part is open at
// a time. APIERR_REFUSEDCMD while another is open; APIERR_BADPARS for a record without a location,
// a kind or a document name.
GSErrCode ACAPI_LibraryPart_Create (const API_LibPart* libPart);
// Adds a section to the open part: a script by its text (or handle), or the parameter section
// 'PARD' from a handle that ACAPI_LibraryPart_GetSect_ParamDef built. APIERR_GENERAL while no part
// is open, APIERR_BADPARS for an unknown section type or a parameter handle that does not read.
GSErrCode ACAPI_LibraryPart_AddSection (const API_LibPartSection* section, GSConstHandle sectionHandle, const GS::UniString* sectionText);
// Builds the parameter section of the open part from the parameter list (null: none), A and B; the
// handle is the caller's to free (BMKillHandle). The 2D drawing and the password are not used here.
GSErrCode ACAPI_LibraryPart_GetSect_ParamDef (const API_LibPart* libPart, API_AddParType** addPars, double* a, double* b, GSConstHandle sect2DDrawHdl,
											  GSHandle* sectionHandle, const GS::UniString* password = nullptr);
// Closes the open part and writes its file; a file in a loaded library is loaded at once, and the
// record takes its index (placeable right away). The part is closed also when the write fails.
GSErrCode ACAPI_LibraryPart_Save (API_LibPart* libPart);

// Deletes a file or folder of the embedded library, and the parts it held from the loaded ones
// (their indices stay taken). APIERR_BADPARS outside the embedded library, APIERR_BADNAME when
// nothing is there. The two flags are taken as given and change nothing here.
GSErrCode ACAPI_LibraryManagement_DeleteEmbeddedLibItem (const IO::Location* location, bool keepGSMFile, bool silentMode);
// The same for several items in one operation: all are checked first, then all are deleted.
GSErrCode ACAPI_LibraryManagement_DeleteEmbeddedLibItems (const GS::Array<IO::Location>* locations, bool keepGSMFile, bool silentMode);
// Creates one folder inside the embedded library (its parent must exist; an existing folder is no
// error). APIERR_BADPARS outside the embedded library.
GSErrCode ACAPI_LibraryManagement_CreateFolderInLibrary (const IO::Location* folder);
// Copies each file, keeping its name, into the folder of the embedded library and loads the parts
// among them, each remembering the file it came from. Everything is checked before anything is
// copied: APIERR_BADPARS for a folder outside the embedded library or a missing file,
// APIERR_NAMEALREADYUSED for a name taken in the folder without overwrite.
GSErrCode ACAPI_LibraryManagement_CopyFilesIntoLibrary (const IO::Location* folder, const GS::Array<IO::Location>* files, const bool* overwriteIfExists);

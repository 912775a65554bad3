// Opening, starting, closing and saving projects, and writing module files. The records are
// zeroed by the caller, who sets only the fields named here; the locations stay the caller's.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIFileTypes.hpp"
#include "GSRoot/Array.hpp"

namespace IO { class Location; }

struct API_FileOpenPars {
	API_FTypeID   fileTypeID;
	bool          libGiven;
	bool          useStoredLib;		// take the libraries the project itself names
	bool          enableSaveAlert;
	IO::Location* file;
};

struct API_NewProjectPars {
	bool newAndReset;				// also reset the working environment to the template's
	bool enableSaveAlert;
	bool resetAll;
};

// What an archive holds beside the project.
struct API_SavePars_PlanDump {
	bool asAutoRecover;
	bool inclTextures;
	bool inclBackgroundPicture;
	bool inclProperties;
	bool inclLibraryParts;
};

// Archicad asks to save changes first when enableSaveAlert is set; a script's open does not.
GSErrCode ACAPI_ProjectOperation_Open (const API_FileOpenPars* openPars);
GSErrCode ACAPI_ProjectOperation_NewProject (const API_NewProjectPars* newProjectPars);
// APIERR_NOPLAN when no project is open.
GSErrCode ACAPI_ProjectOperation_Close ();
// In place: refused (APIERR_REFUSEDCMD) while the project is untitled.
GSErrCode ACAPI_ProjectOperation_Save ();
// Save As: the file becomes the project's own. An archive needs its options.
GSErrCode ACAPI_ProjectOperation_Save (const API_FileSavePars* fileSavePars);
GSErrCode ACAPI_ProjectOperation_Save (const API_FileSavePars* fileSavePars, const API_SavePars_PlanDump* planDumpPars);
// An IFC file (APIFType_IfcFile) written with the given translator; the project keeps its own file.
struct API_SavePars_Ifc;
struct API_IFCRelationshipData;
GSErrCode ACAPI_ProjectOperation_Save (const API_FileSavePars* fileSavePars, const API_SavePars_Ifc* ifcPars, API_IFCRelationshipData* relationshipData);
// The given elements, or the selection when elemHeads is null, from a model window only
// (floor plan, section, elevation, interior elevation, detail, worksheet, 3D).
GSErrCode ACAPI_ProjectOperation_SaveAsModuleFile (const IO::Location* file, const GS::Array<API_Elem_Head>* elemHeads);

// Prints from the current window with the given settings (API_PrintPars of APIApplicationInfo.hpp).
// A marquee print is refused (APIERR_REFUSEDCMD) while no marquee is drawn.
struct API_PrintPars;
GSErrCode ACAPI_ProjectOperation_Print (const API_PrintPars* printPars);

// Publishing a publisher set (a tree of the publisher sets map, API_PublisherSets): one small PDF
// file per published item, named after the item, into the set's output folder or the given path
// (made when missing). Selected items (of the set's tree; a folder stands for everything below it)
// publish instead of the whole set. APIERR_BADID for a guid that is no set's root, APIERR_BADPARS
// for a selected item outside the set or a set without a folder, APIERR_GENERAL for a folder or
// file that cannot be written (what was written before stays).
struct API_PublishPars {
	API_Guid      guid;		// the root item of the set
	IO::Location* path;		// null: the set's own folder
};

GSErrCode ACAPI_ProjectOperation_Publish (const API_PublishPars* publishPars, const GS::Array<API_Guid>* selectedLinks = nullptr);

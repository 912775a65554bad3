// What the running Archicad tells about itself: its release, its window caption, the print and
// plot settings, its special folders, the open project's file, and quitting.
#pragma once

#include "GSRoot/UniString.hpp"

namespace IO { class Location; }

struct API_ServerApplicationInfo {
	UInt16 mainVersion    = 0;
	Int16  releaseVersion = 0;
	Int32  buildNum       = 0;
};

GSErrCode ACAPI_GetReleaseNumber (API_ServerApplicationInfo* serverApplicationInfo);

// The caption is single-byte text in the default code page.
struct API_MiscAppInfo {
	char caption[256];
};

GSErrCode ACAPI_ProjectOperation_GetMiscAppInfo (API_MiscAppInfo* appInfo);

// printArea: 0 the current view, 1 the entire drawing, 2 the marquee.
struct API_PrintPars {
	Int8  printArea;
	bool  grid;
	bool  fixText;
	Int16 scale;
};

struct API_MiscPrinterInfo {
	char printerName[128];
	bool orientation;		// true: portrait
};

struct API_MiscPlotterInfo {
	char plotterName[128];
	char model[128];
};

GSErrCode ACAPI_ProjectOperation_GetPrinterPars (API_PrintPars* printPars);
GSErrCode ACAPI_ProjectOperation_GetMiscPrinterInfo (API_MiscPrinterInfo* printerInfo);
GSErrCode ACAPI_ProjectOperation_GetMiscPlotterInfo (API_MiscPlotterInfo* plotterInfo);

enum API_SpecFolderID : Int32 {
	API_ApplicationPrefsFolderID              = 1,
	API_GraphisoftPrefsFolderID               = 2,
	API_GraphisoftHomeFolderID                = 3,
	API_CacheFolderID                         = 4,
	API_DataFolderID                          = 5,
	API_UserDocumentsFolderID                 = 6,
	API_TemporaryFolderID                     = 7,
	API_ApplicationFolderID                   = 8,
	API_DefaultsFolderID                      = 9,
	API_WebObjectsFolderID                    = 10,
	API_TemplatesFolderID                     = 11,
	API_HelpFolderID                          = 12,
	API_EmbeddedProjectLibraryFolderID        = 13,
	API_EmbeddedProjectLibraryHotlinkFolderID = 14
};

GSErrCode ACAPI_ProjectSettings_GetSpecFolder (API_SpecFolderID* specFolderID, IO::Location* location);

// The open project. Archicad allocates the locations and texts; the caller deletes them.
struct API_ProjectInfo {
	bool           untitled;
	bool           teamwork;
	IO::Location*  location;		// the project file; null when untitled or shared
	IO::Location*  location_team;	// a shared project's location; null otherwise
	GS::UniString* projectPath;
	GS::UniString* projectName;
	short          userId;			// the signed-in Teamwork member; 0 in a solo project
};

GSErrCode ACAPI_ProjectOperation_Project (API_ProjectInfo* projectInfo);

// Asks Archicad to quit: it does so once the running command has answered.
GSErrCode ACAPI_ProjectOperation_Quit ();

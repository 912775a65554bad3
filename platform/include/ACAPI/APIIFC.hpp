// The IFC export translators of the project and the parameters of saving as IFC.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/Definitions.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/UniString.hpp"

struct API_Guid;

// The inner reference is Archicad's block for the translator; the lister's caller owns it
// (BMKillHandle) and any copy made of it.
struct API_IFCTranslatorIdentifier {
	GSHandle      innerReference;
	GS::UniString name;
};

// 1 entire project, 2 visible elements on all stories, 3 all on the current story, 4 visible on
// the current story, 5 the selection.
struct API_SavePars_Ifc {
	Int32                        subType;		// 0 .ifc, 1 .ifczip
	API_IFCTranslatorIdentifier  translatorIdentifier;
	Int32                        elementsToExport;
	bool                         includeBoundingBoxGeometry;
	const GS::Array<API_Guid>*   elementsSet;
};

// How the IFC objects of an export relate, by GlobalId, in the order the export writes them.
struct API_IFCRelationshipData {
	// An object's GlobalId: that of the spatial structure or the object that holds it (an element
	// its storey, a storey its building, the building the site, the site the project).
	GS::HashTable<GS::UniString, GS::UniString> containmentTable;
	// A window's or door's GlobalId: that of the element its opening voids.
	GS::HashTable<GS::UniString, GS::UniString> fillingTable;
};

// The project's translators in Archicad's list order, the preview translator first.
GSErrCode ACAPI_IFC_GetIFCExportTranslatorsList (GS::Array<API_IFCTranslatorIdentifier>& translators);
// The relationships of the model as the translator would export the entire project.
GSErrCode ACAPI_IFC_GetIFCRelationshipData (const API_IFCTranslatorIdentifier& translator, API_IFCRelationshipData& relationshipData);

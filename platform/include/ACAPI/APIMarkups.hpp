// The Issue Manager's markups: issues in a tree, their comments and the elements attached to them
// in one of four roles, and their exchange with BCF 2.1 files and the markup annotations of PDF
// files. Changes need an undoable step.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIIFC.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/UniString.hpp"

namespace IO { class Location; }

struct API_MarkUpType {
	API_Guid      guid;						// set by ACAPI_Markup_Create
	GS::UniString name;
	API_Guid      parentGuid;				// null: a top-level issue
	Int32         creaTime = 0;				// seconds since 1970, as the stand-in keeps them
	Int32         modiTime = 0;
	GS::UniString tagText;
	API_Guid      tagTextElemGuid;			// the label that shows the tag text; null: none
	bool          isTagTextElemVisible = true;
};

enum API_MarkUpCommentStatusID {
	APIComment_Error   = 0,
	APIComment_Warning = 1,
	APIComment_Info    = 2,
	APIComment_Unknown = 3
};

struct API_MarkUpCommentType {
	API_Guid                  guid;			// set by ACAPI_Markup_AddComment
	GS::UniString             author;
	GS::UniString             text;
	API_MarkUpCommentStatusID status = APIComment_Unknown;
	Int32                     creaTime = 0;
};

enum API_MarkUpComponentTypeID {
	APIMarkUpComponent_Creation     = 0,
	APIMarkUpComponent_Highlight    = 1,
	APIMarkUpComponent_Deletion     = 2,
	APIMarkUpComponent_Modification = 3
};

// Fills the record's guid.
GSErrCode ACAPI_Markup_Create (API_MarkUpType& markup);
// Removes the issue with its comments and attachments; its sub-issues move up to its parent.
GSErrCode ACAPI_Markup_Delete (const API_Guid& markupId, bool acceptAllElements = false);
// The null guid lists every issue; an element's guid the issues it is attached to (isElemInMarkup:
// whether there are any).
GSErrCode ACAPI_Markup_GetList (const API_Guid& elemGuid, GS::Array<API_MarkUpType>* markupList, bool* isElemInMarkup = nullptr);
GSErrCode ACAPI_Markup_AddComment (const API_Guid& markupId, API_MarkUpCommentType& comment);
GSErrCode ACAPI_Markup_GetComments (const API_Guid& markupId, GS::Array<API_MarkUpCommentType>* comments);
// An element has one role per issue: attaching it again moves it to the new role. The table of
// copies Archicad makes for hotlinked elements stays empty: the stand-in attaches the elements themselves.
GSErrCode ACAPI_Markup_AttachElements (const API_Guid& markupId, const GS::Array<API_Guid>& elemList, API_MarkUpComponentTypeID type,
									   GS::HashTable<API_Guid, API_Guid>* table = nullptr);
GSErrCode ACAPI_Markup_DetachElements (const API_Guid& markupId, const GS::Array<API_Guid>& elemList);
GSErrCode ACAPI_Markup_GetAttachedElements (const API_Guid& markupId, API_MarkUpComponentTypeID type, GS::Array<API_Guid>& elemList);

// The table the BCF import hands its callback to fill: IFC relationship data by the GlobalId of
// the IFC project it describes.
using API_IFCRelationshipTable = GS::HashTable<GS::UniString, API_IFCRelationshipData>;
using APIIFCRelationshipDataProc = GSErrCode (API_IFCRelationshipTable* relationshipTable, void* context);

// Writes a BCF 2.1 zip: one topic per listed issue (in the project's order; an empty list writes
// none), its viewpoint listing the attached elements by their own IFC GlobalIds or, with
// useExternalId, by the GlobalIds they were merged from.
GSErrCode ACAPI_Markup_ExportToBCF (const IO::Location& bcfFile, const GS::Array<API_Guid>& markupIds, bool useExternalId,
									bool alignBySurveyPoint);
// Reads a BCF zip and makes one issue per topic with its comments, the components whose GlobalId
// names an element attached to it. The callback is called once, before any issue is made.
GSErrCode ACAPI_Markup_ImportFromBCF (const IO::Location& bcfFile, bool silentMode, APIIFCRelationshipDataProc* ifcRelationshipDataProc,
									  void* par1, bool openMarkupPalette, bool alignBySurveyPoint);
// Makes one issue per markup annotation of the PDF file's pages, named by its text or, without
// one, by its kind.
GSErrCode ACAPI_Markup_ImportFromPDF (const IO::Location& pdfFile, bool silentMode, bool openMarkupPalette);

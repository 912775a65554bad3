// Revision management: revision issues with their custom fields, the changes of the documentation
// (attached to elements and layouts), and the document revisions of layouts that issuing makes.
#pragma once

#include "ACAPI/APIDatabases.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/GSTime.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/UniString.hpp"

// Custom field key → value, or key → field name in a scheme; in the order the fields were made.
using API_RVMCustomTable = GS::HashTable<API_Guid, GS::UniString>;

struct API_RVMIssue {
	API_Guid           guid;
	GS::UniString      id;
	GS::UniString      description;
	GSTime             issueTime = 0;		// 0 until issued
	GS::UniString      issuedByUser;
	bool               overrideRevisionIDOfAllIncludedLayouts = false;
	bool               createNewRevisionInAllIncludedLayouts = true;
	Int16              markersVisibleSinceIndex = 0;
	bool               isIssued = false;
	API_RVMCustomTable customSchemeData;
};

struct API_RVMChange {
	GS::UniString      id;		// the change's identity
	GS::UniString      description;
	GSTime             lastModifiedTime = 0;
	GS::UniString      modifiedByUser;
	bool               isIssued = false;
	bool               isArchived = false;
	API_RVMCustomTable customSchemeData;
};

struct API_RVMLayoutInfo {
	GS::UniString      id;
	API_DatabaseUnId   dbId {};
	GS::UniString      name;
	GS::UniString      masterLayoutName;
	double             width = 0.0;
	double             height = 0.0;
	GS::UniString      subsetId;
	GS::UniString      subsetName;
	short              ownerId = 0;		// Teamwork user; 0 in a solo project
	API_RVMCustomTable customSchemeData;
};

enum API_RVMDocumentRevisionStatusID : Int32 {
	API_RVMDocumentRevisionStatusActual = 0,	// the open revision of an issue not issued yet
	API_RVMDocumentRevisionStatusIssued = 1
};

struct API_RVMDocumentRevision {
	API_Guid                       guid;
	GS::UniString                  id;
	GS::UniString                  finalId;
	short                          ownerId = 0;
	API_RVMDocumentRevisionStatusID status = API_RVMDocumentRevisionStatusActual;
	API_RVMLayoutInfo              layoutInfo;
};

// Every revision issue, in the order they were made.
GSErrCode ACAPI_Revision_GetRVMIssues (GS::Array<API_RVMIssue>* issues);
// The document revisions the issue made (or, not issued yet, holds open), one per included layout.
GSErrCode ACAPI_Revision_GetRVMIssueDocumentRevisions (const API_Guid* issueGuid, GS::Array<API_RVMDocumentRevision>* revisions);
GSErrCode ACAPI_Revision_GetRVMIssueCustomScheme (API_RVMCustomTable* scheme);
// Stores the ID, description, custom values and settings of the issue with the record's guid; the
// time, user and issued state are Archicad's own and not taken. Needs an undoable step. An issued
// issue refuses a new ID (APIERR_NOACCESSRIGHT); an empty ID or a custom key that is no field of
// the issue scheme is refused (APIERR_BADPARS); an unknown guid APIERR_BADID.
GSErrCode ACAPI_Revision_ChangeRVMIssue (const API_RVMIssue* issue);

GSErrCode ACAPI_Revision_GetRVMChanges (GS::Array<API_RVMChange>* changes);
// The issue whose document revision first took the change; a null guid when none has yet.
GSErrCode ACAPI_Revision_GetRVMChangeFirstIssue (const GS::UniString* changeId, API_RVMIssue* issue);
GSErrCode ACAPI_Revision_GetRVMChangeCustomScheme (API_RVMCustomTable* scheme);

GSErrCode ACAPI_Revision_GetRVMDocumentRevisions (GS::Array<API_RVMDocumentRevision>* revisions);
GSErrCode ACAPI_Revision_GetRVMDocumentRevisionChanges (const API_Guid* revisionGuid, GS::Array<API_RVMChange>* changes);
// The changes of the layout that no issued revision of it holds yet: those of its current revision.
// APIERR_BADDATABASE for a database that is no layout.
GSErrCode ACAPI_Revision_GetRVMLayoutCurrentRevisionChanges (const API_DatabaseUnId* layoutDbId, GS::Array<API_RVMChange>* changes);
// The ids of the changes attached to the element; APIERR_BADID for no element of the guid.
GSErrCode ACAPI_Revision_GetRVMElemChangeIds (const API_Guid* elemGuid, GS::Array<GS::UniString>* changeIds);
// The changes of the ids that name one, in the order given.
GSErrCode ACAPI_Revision_GetRVMChangesFromChangeIds (const GS::Array<GS::UniString>* changeIds, GS::Array<API_RVMChange>* changes);

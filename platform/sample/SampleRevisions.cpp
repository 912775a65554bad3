// The sample project's revision management: custom fields of issues and changes, the issued
// revision issue "R1" of the "Sections" layout with the change on a wall it issued, and the issue
// "R2", not issued yet, whose open revision of the layout shows a newer change.
#include "SampleParts.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "StandIn/Revisions.hpp"

using namespace acstub;

namespace {

constexpr UInt64 SampleRevisionGuidSeed = 0x5245564953494F4EULL;
constexpr GSTime ChangeTime = 1767268800;	// 2026-01-01 12:00:00 UTC
constexpr GSTime IssueTime = 1767355200;	// 2026-01-02 12:00:00 UTC
constexpr GSTime LaterChangeTime = 1767614400;	// 2026-01-05 12:00:00 UTC

API_Guid LayoutNamed (const GS::UniString& name)
{
	GS::Array<API_DatabaseInfo> databases;
	ACAPI_Database_GetDatabaseInfos (&databases);
	for (const API_DatabaseInfo& database : databases)
		if (database.typeID == APIWind_LayoutID && GS::UniString (database.name) == name)
			return database.databaseUnId.elemSetId;
	return APINULLGuid;
}

}

void AddSampleRevisions ()
{
	GS::Guid::SeedGenerator (SampleRevisionGuidSeed);
	const API_Guid approvedBy = AddRevisionIssueCustomField ("Approved by");
	AddRevisionIssueCustomField ("Transmittal");
	const API_Guid requestedBy = AddRevisionChangeCustomField ("Requested by");
	const API_Guid priority = AddRevisionChangeCustomField ("Priority");

	const API_Guid sections = LayoutNamed ("Sections");
	const API_Guid wall = SampleExteriorWalls ().front ();

	RevisionIssueRequest tender;
	tender.id = "R1";
	tender.description = "Tender issue";
	tender.layouts = { sections };
	tender.customValues = { { approvedBy, "M. Lind" } };
	const API_Guid tenderIssue = CreateRevisionIssue (tender).guid;

	RevisionChangeRequest wallMoved;
	wallMoved.id = "C-01";
	wallMoved.description = "South wall moved 100 mm outwards";
	wallMoved.elements = { wall };
	wallMoved.layouts = { sections };
	wallMoved.customValues = { { requestedBy, "Client" }, { priority, "High" } };
	wallMoved.time = ChangeTime;
	wallMoved.user = "A. Orvak";
	CreateRevisionChange (wallMoved);
	IssueRevisionIssue (tenderIssue, IssueTime, GS::UniString ("A. Orvak"));

	RevisionIssueRequest construction;
	construction.id = "R2";
	construction.description = "Construction issue";
	construction.layouts = { sections };
	CreateRevisionIssue (construction);

	RevisionChangeRequest noteAdded;
	noteAdded.id = "C-02";
	noteAdded.description = "Section note added";
	noteAdded.layouts = { sections };
	noteAdded.time = LaterChangeTime;
	noteAdded.user = "M. Lind";
	CreateRevisionChange (noteAdded);
}

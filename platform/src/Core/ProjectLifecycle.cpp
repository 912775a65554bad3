// The project as a whole: starting afresh, the fresh project of every test and new host session
// (each domain adds its share), its name and its undo journal.
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"

namespace acstub {

using namespace model;

namespace model {

void StartFreshProject (ProjectState& project)
{
	project = ProjectState ();
	project.name = "Untitled";
	API_DatabaseInfo floorPlan {};
	floorPlan.typeID = APIWind_FloorPlanID;
	API_DatabaseInfo model3D {};
	model3D.typeID = APIWind_3DModelID;
	model3D.index = 1;
	const std::u16string floorPlanName = u"Floor Plan";
	const std::u16string modelName = u"3D";
	floorPlanName.copy (floorPlan.name, floorPlanName.size ());
	modelName.copy (model3D.name, modelName.size ());
	project.databases = { floorPlan, model3D };
}

}

void ClearProject ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	StartFreshProject (session.project);
	ResetSession (session);
}

void ResetProject ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ClearProject ();
	ApplyDomainDefaults (session);
	ResetSession (session);
}

void ResetProjectStandIn ()
{
	ResetProject ();
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ResetDomains (session, ResetDepth::WholeStandIn);
}

std::vector<UndoStepRecord> GetUndoSteps ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.undoSteps;
}

bool IsInUndoStep ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return InUndoScope (session);
}

GS::UniString GetProjectName ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.project.name;
}

void SetProjectName (const GS::UniString& name)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.name = name;
	for (API_NavigatorItem& item : session.project.navigator)
		if (item.itemType == API_ProjectNavItem)
			CopyToFixedText (item.uName, name);
}

}

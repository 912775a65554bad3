// The drawing domain's project setting: the height of the floor-plan cut plane above each story.
// The file carries it only when it differs from the default, so older files read as before.
#include "Core/DomainHooks.hpp"

#include "StandIn/Drawing.hpp"

#include <cmath>

namespace acstub {

namespace model {

namespace {

constexpr const char* CutPlaneKey = "floorPlanCutPlane";

void SaveFloorPlanCutPlane (const ProjectState& project, short, Json& file)
{
	if (project.floorPlanCutPlaneHeight != DefaultFloorPlanCutPlaneHeight)
		file[CutPlaneKey] = { { "height", project.floorPlanCutPlaneHeight } };
}

void LoadFloorPlanCutPlane (const Json& file, ProjectState& project, short&)
{
	if (!file.contains (CutPlaneKey))
		return;
	const double height = ReadNumber (Member (file[CutPlaneKey], "height", CutPlaneKey), std::string (CutPlaneKey) + ".height");
	if (!std::isfinite (height))
		throw std::runtime_error (std::string (CutPlaneKey) + ".height: expected a finite number");
	project.floorPlanCutPlaneHeight = height;
}

const DomainRegistration DrawingDomain ({ "drawing", 450, nullptr, nullptr, SaveFloorPlanCutPlane, LoadFloorPlanCutPlane, nullptr });

}

}

double GetFloorPlanCutPlaneHeight ()
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	return session.project.floorPlanCutPlaneHeight;
}

void SetFloorPlanCutPlaneHeight (double height)
{
	model::Session& session = model::TheSession ();
	model::Lock lock (session.mutex);
	session.project.floorPlanCutPlaneHeight = height;
}

}

// Collision detection between two groups of elements, on the bodies the 3D model generates for
// them. No element of the stand-in has a clearance zone, so no clearance ever collides.
#include "ACAPI/APIPlacement.hpp"

#include "Placement/BodyOverlap.hpp"
#include "StandIn/Calls.hpp"

#include <unordered_map>
#include <unordered_set>

using namespace acstub::model;

namespace {

// Each unordered pair of elements once, under the key of the smaller guid text first.
std::string CollisionPairKey (const API_Guid& a, const API_Guid& b)
{
	const std::string first = GuidText (a), second = GuidText (b);
	return first < second ? first + second : second + first;
}

// The touching area of each pair of the model's elements, under that pair's key.
std::unordered_map<std::string, double> TouchingAreas (const Model3DData& model)
{
	GS::HashSet<API_Guid> all;
	for (const ModelElement& element : model.elements)
		all.Add (element.guid);
	std::unordered_map<std::string, double> areas;
	for (const ElementConnection& connection : ConnectionsOf (model, all)) {
		double& area = areas[CollisionPairKey (connection.first, connection.second)];
		for (const TouchingSurface& surface : connection.surfaces)
			area += TouchingArea (surface);
	}
	return areas;
}

}

GSErrCode ACAPI_Element_GetCollisions (const GS::Array<API_Guid>& group1, const GS::Array<API_Guid>& group2,
									   GS::Array<GS::Pair<API_CollisionElem, API_CollisionElem>>& result,
									   const API_CollisionDetectionSettings& settings)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetCollisions", [&] {
			return std::to_string (group1.GetSize ()) + " x " + std::to_string (group2.GetSize ()) + " volume " +
				   std::to_string (settings.volumeTolerance) + (settings.performSurfaceCheck ? " surface " + std::to_string (settings.surfaceTolerance) : "");
		}))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	GS::Array<API_Guid> both = group1;
	for (const API_Guid& guid : group2)
		both.Push (guid);
	const std::shared_ptr<const Model3DData> model = GenerateModel (session.project, both);
	const std::unordered_map<std::string, double> touching =
		settings.performSurfaceCheck ? TouchingAreas (*model) : std::unordered_map<std::string, double> {};

	std::unordered_set<std::string> reported;
	for (const API_Guid& first : group1) {
		const auto a = model->indexOf.find (first);
		if (a == model->indexOf.end ())
			continue;
		for (const API_Guid& second : group2) {
			const auto b = model->indexOf.find (second);
			if (b == model->indexOf.end () || first == second)
				continue;
			const std::string key = CollisionPairKey (first, second);
			if (reported.contains (key))
				continue;
			bool collides = OverlapVolume (model->elements[a->second], model->elements[b->second]) > settings.volumeTolerance;
			if (!collides && settings.performSurfaceCheck) {
				const auto area = touching.find (key);
				collides = area != touching.end () && area->second > settings.surfaceTolerance;
			}
			if (!collides)
				continue;
			reported.insert (key);
			result.Push ({ API_CollisionElem { first, true, false }, API_CollisionElem { second, true, false } });
		}
	}
	return NoError;
}

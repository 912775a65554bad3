// Collision detection between two groups of elements, on the bodies the 3D model generates for
// them; a curtain wall or segment collides through the bodies of its parts. No element of the
// stand-in has a clearance zone, so no clearance ever collides.
#include "ACAPI/APIPlacement.hpp"

#include "Placement/BodyOverlap.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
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
	// Each element by the elements that hold its bodies.
	std::unordered_map<API_Guid, std::vector<API_Guid>> holders;
	GS::Array<API_Guid> asked;
	GS::HashSet<API_Guid> inModel;
	const auto hold = [&] (const GS::Array<API_Guid>& group) {
		for (const API_Guid& guid : group) {
			if (holders.contains (guid))
				continue;
			const ElementData* data = FindElement (session.project, guid);
			std::vector<API_Guid>& held = holders[guid] = data != nullptr ? BodyHoldersOf (session.project, *data) : std::vector<API_Guid> { guid };
			for (const API_Guid& holder : held)
				if (!inModel.Contains (holder)) {
					inModel.Add (holder);
					asked.Push (holder);
				}
		}
	};
	hold (group1);
	hold (group2);
	const std::shared_ptr<const Model3DData> model = GenerateModel (session.project, asked);
	const std::unordered_map<std::string, double> touching =
		settings.performSurfaceCheck ? TouchingAreas (*model) : std::unordered_map<std::string, double> {};

	std::unordered_set<std::string> reported;
	for (const API_Guid& first : group1) {
		const std::vector<API_Guid>& firstHolders = holders[first];
		for (const API_Guid& second : group2) {
			if (first == second)
				continue;
			const std::string key = CollisionPairKey (first, second);
			if (reported.contains (key))
				continue;
			const std::vector<API_Guid>& secondHolders = holders[second];
			// A curtain wall and one of its own parts or segments are one element.
			const bool sharesParts = std::any_of (firstHolders.begin (), firstHolders.end (), [&] (const API_Guid& a) {
				return std::find (secondHolders.begin (), secondHolders.end (), a) != secondHolders.end ();
			});
			if (sharesParts)
				continue;
			double volume = 0.0;
			double area = 0.0;
			bool bothHaveBodies = false;
			for (const API_Guid& a : firstHolders) {
				const auto ia = model->indexOf.find (a);
				if (ia == model->indexOf.end ())
					continue;
				for (const API_Guid& b : secondHolders) {
					const auto ib = model->indexOf.find (b);
					if (ib == model->indexOf.end ())
						continue;
					bothHaveBodies = true;
					volume += OverlapVolume (model->elements[ia->second], model->elements[ib->second]);
					if (const auto touched = touching.find (CollisionPairKey (a, b)); touched != touching.end ())
						area += touched->second;
				}
			}
			if (!bothHaveBodies)
				continue;
			const bool collides = volume > settings.volumeTolerance || (settings.performSurfaceCheck && area > settings.surfaceTolerance);
			if (!collides)
				continue;
			reported.insert (key);
			result.Push ({ API_CollisionElem { first, true, false }, API_CollisionElem { second, true, false } });
		}
	}
	return NoError;
}

// The calls that cut a body of the selected sight's model by a plane and that list where the
// model's elements touch, handing the touching surfaces out as element memo polygons.
#include "Model3D/ModelBodies.hpp"

#include "Elements/MemoParts.hpp"
#include "Geometry/Polygon2D.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace {

// Coordinates from index 1, each contour closed by a copy of its first corner.
acstub::ElementMemoData PolygonMemoOf (const TouchingSurface& surface, API_Polygon& counts)
{
	// Builds the memo's 1-based arrays side by side. An outline of 4 corners gives 6 coords (slot
	// 0, 4 corners, the closing copy) and ends { 0, 5 }; a hole of 3 corners then adds 4 coords
	// and the end 9.
	acstub::ElementMemoData data;
	std::vector<API_Coord> coords { API_Coord { 0.0, 0.0 } };
	std::vector<Int32> ends { 0 };
	for (const std::vector<API_Coord>& contour : surface.contours) {
		// front () below needs at least one corner, and an empty contour must not add an end entry
		// of its own.
		if (contour.empty ())
			continue;
		coords.insert (coords.end (), contour.begin (), contour.end ());
		coords.push_back (contour.front ());
		ends.push_back (static_cast<Int32> (coords.size ()) - 1);
	}
	// Slot 0 of both arrays is left out of the counts: the outline and hole above give 9
	// coordinates, 2 contours and no arcs.
	counts = { static_cast<Int32> (coords.size ()) - 1, static_cast<Int32> (ends.size ()) - 1, 0 };
	data.coords = std::move (coords);
	data.pends = std::move (ends);
	data.parcs = std::vector<API_PolyArc> {};
	return data;
}

// Frees the memo handles of every polygon in the table, but leaves the entries in place, so the
// caller has to empty the table afterwards.
void DisposeTable (API_ConnectionTable& table)
{
	for (auto& entry : table)
		for (API_PolygonExt& polygon : entry.second)
			DisposeMemoParts (polygon.memo);
}

}

GSErrCode ACAPI_CuttingPlane_GetCutPolygonInfo_New (Int32 elementIndex, Int32 bodyIndex, const API_Plane3D& plane,
													GS::Array<Geometry::CustomMultiPolygon2D>& polygons, double* area)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_CuttingPlane_GetCutPolygonInfo_New",
											 [&] { return std::to_string (elementIndex) + " " + std::to_string (bodyIndex); }))
		return err;
	if (area == nullptr)
		return APIERR_BADPARS;
	Lock lock (TheSession ().mutex);
	const ModelBody* body = SelectedSightBody (elementIndex, bodyIndex);
	if (body == nullptr)
		return APIERR_BADINDEX;
	// Outputs are reset only after all checks have passed, so a call that fails leaves the
	// caller's polygons and area as they were.
	polygons.Clear ();
	*area = 0.0;
	CutBody (*body, plane, polygons, *area);
	return NoError;
}

GSErrCode ACAPI_ModelAccess_GetConnectionTable (const GS::HashSet<API_Guid>& elements, API_ConnectionTable& table)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_ModelAccess_GetConnectionTable",
											 [&] { return std::to_string (elements.GetSize ()) + " elements"; }))
		return err;
	// Collected under the lock and turned into memos after it is released. Without a model the
	// list stays empty, and the call succeeds with the table unchanged.
	std::vector<ElementConnection> connections;
	{
		Lock lock (TheSession ().mutex);
		const std::shared_ptr<const Model3DData> model = SelectedSightModel ();
		if (model != nullptr)
			connections = ConnectionsOf (*model, elements);
	}
	for (const ElementConnection& connection : connections) {
		GS::Array<API_PolygonExt> polygons;
		for (const TouchingSurface& surface : connection.surfaces) {
			API_PolygonExt polygon {};
			polygon.plane = surface.plane;
			const acstub::ElementMemoData data = PolygonMemoOf (surface, polygon.polygon);
			// The polygons finished for this pair are not in the table yet, so they are freed
			// separately before the table's own. Entries the table held before the call go too.
			if (GSErrCode err = GiveMemoParts (data, polygon.memo, APIMemoMask_Polygon)) {
				for (API_PolygonExt& given : polygons)
					DisposeMemoParts (given.memo);
				DisposeTable (table);
				table = {};
				return err;
			}
			polygons.Push (polygon);
		}
		table.Put ({ connection.first, connection.second }, polygons);
	}
	return NoError;
}

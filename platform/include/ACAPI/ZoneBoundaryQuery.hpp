// What bounds each zone: the query over all zones of the project, its update, and its answers.
#pragma once

#include "ACAPI/ModifierBase.hpp"
#include "GSRoot/ProcessControl.hpp"
#include "ModelerAPI/Model.hpp"

#include <map>
#include <memory>
#include <vector>

namespace ACAPI {

// One boundary of a zone: the element along it, what lies beyond, and its vertical surface.
class ZoneBoundary {
public:
	ZoneBoundary (const UniqueID& element, bool external, const UniqueID& neighbour, double area,
				  const ModelerAPI::MeshBody& body, const ModelerAPI::Polygon& polygon);

	const UniqueID&      GetElemId () const { return element; }
	bool                 IsExternal () const { return external; }
	// A null guid when the boundary is external.
	const UniqueID&      GetNeighbouringZoneId () const { return neighbour; }
	double               GetArea () const { return area; }
	ModelerAPI::MeshBody GetBody () const { return body; }
	ModelerAPI::Polygon  GetPolygon () const { return polygon; }

private:
	UniqueID             element;
	bool                 external;
	UniqueID             neighbour;
	double               area;
	ModelerAPI::MeshBody body;
	ModelerAPI::Polygon  polygon;
};

// Answers the boundaries found by its last Update; a query never updated knows no zone.
class ZoneBoundaryQuery : public ObjectBase {
public:
	class Modifier;

	explicit ZoneBoundaryQuery (const API_Token& token);

	Result<std::vector<ZoneBoundary>> GetZoneBoundaries (const API_Guid& zone) const;

private:
	API_Token token;
	std::shared_ptr<const std::map<API_Guid, std::vector<ZoneBoundary>>> boundaries;
};

class ZoneBoundaryQuery::Modifier : public ModifierBase {
public:
	explicit Modifier (ZoneBoundaryQuery& query) : query (query) {}

	// Finds the boundaries of every zone now; only inside a modifier scope.
	Result<void> Update (GS::ProcessControl& processControl);

protected:
	Result<void> Apply () override { return Ok (); }
	std::string  LogKey () const override { return "ZoneBoundaryQuery"; }

private:
	ZoneBoundaryQuery& query;
};

}

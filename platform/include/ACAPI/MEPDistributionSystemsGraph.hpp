// The distribution systems of the project as Archicad derives them: the MEP elements joined
// through connected ports, one system for each MEP system and domain. The graph is a snapshot
// taken when it is created.
#pragma once

#include "ACAPI/MEPEnums.hpp"
#include "ACAPI/Result.hpp"

#include <vector>

namespace ACAPI::MEP {

class DistributionSystem {
public:
	Result<Domain>                GetMEPDomain () const;
	// The MEP system attribute (type 10) that the system's elements belong to.
	Result<API_AttributeIndex>    GetSystemCategory () const;
	Result<std::vector<UniqueID>> GetElements () const;

private:
	friend class DistributionSystemsGraph;
	DistributionSystem () = default;

	Domain                domain = Domain::Ventilation;
	API_AttributeIndex    category;
	std::vector<UniqueID> elements;
};

class DistributionSystemsGraph {
public:
	static Result<DistributionSystemsGraph> Create (const API_Token& token);

	const std::vector<DistributionSystem>& GetSystems () const { return systems; }
	// The ports of the systems' elements, system by system.
	const std::vector<UniqueID>& GetPorts () const { return ports; }

private:
	DistributionSystemsGraph () = default;

	std::vector<DistributionSystem> systems;
	std::vector<UniqueID>           ports;
};

}

// The MEP tools' settings as value objects: each Create hands out a copy of the tool's settings
// for a domain, so changing the copy (through its Modifier, finalized) changes nothing else.
// Place lays out a new route or component of the copy's settings in the caller's undoable step.
#pragma once

#include "ACAPI/MEPEnums.hpp"
#include "ACAPI/ModifierBase.hpp"

#include <map>
#include <optional>
#include <vector>

namespace ACAPI::MEP {

class ElbowDefault {
public:
	class Modifier;

	Result<double>   GetFactorRadius () const;
	// An error when the elbows take their size from no table.
	Result<UniqueID> GetPreferenceTable () const;

private:
	friend class RoutingNodeDefault;
	friend class RoutingElementDefault;
	friend struct RoutingParameterObjects;
	explicit ElbowDefault (const API_Token& token) : token (token) {}

	API_Token             token;
	std::optional<double> factorRadius = 1.0;	// none: Archicad gives no radius factor
	std::optional<API_Guid> table;
};

class ElbowDefault::Modifier : public ModifierBase {
public:
	explicit Modifier (ElbowDefault& target) : target (target), pending (target) {}
	// A radius factor must be positive; a table must be one of the project's.
	Result<void> SetFactorRadius (double factor);
	Result<void> SetPreferenceTable (const UniqueID& table);

protected:
	Result<void> Apply () override;

private:
	ElbowDefault& target;
	ElbowDefault  pending;
};

class TransitionDefault {
public:
	class Modifier;

	Result<double>   GetAngle () const;
	double           GetOffsetY () const { return offsetY; }
	double           GetOffsetZ () const { return offsetZ; }
	Result<UniqueID> GetPreferenceTable () const;

private:
	friend class RoutingNodeDefault;
	friend class RoutingElementDefault;
	friend struct RoutingParameterObjects;
	explicit TransitionDefault (const API_Token& token) : token (token) {}

	API_Token               token;
	std::optional<double>   angle = 45.0;
	double                  offsetY = 0.0;
	double                  offsetZ = 0.0;
	std::optional<API_Guid> table;
};

class TransitionDefault::Modifier : public ModifierBase {
public:
	explicit Modifier (TransitionDefault& target) : target (target), pending (target) {}
	Result<void> SetPreferenceTable (const UniqueID& table);

protected:
	Result<void> Apply () override;

private:
	TransitionDefault& target;
	TransitionDefault  pending;
};

class RoutingNodeDefault {
public:
	class Modifier;

	PreferredTransitionPlacement GetPreferredTransitionPlacement () const { return placement; }
	ElbowDefault      GetElbowDefault () const { return elbow; }
	TransitionDefault GetTransitionDefault () const { return transition; }

private:
	friend class RoutingElementDefault;
	friend struct RoutingParameterObjects;
	explicit RoutingNodeDefault (const API_Token& token) : elbow (token), transition (token) {}

	PreferredTransitionPlacement placement = PreferredTransitionPlacement::SmallToLarge;
	ElbowDefault      elbow;
	TransitionDefault transition;
};

class RoutingNodeDefault::Modifier : public ModifierBase {
public:
	explicit Modifier (RoutingNodeDefault& target) : target (target), pending (target) {}
	Result<void> SetElbowDefault (const ElbowDefault& elbow);
	Result<void> SetTransitionDefault (const TransitionDefault& transition);

protected:
	Result<void> Apply () override;

private:
	RoutingNodeDefault& target;
	RoutingNodeDefault  pending;
};

class RoutingSegmentDefault {
public:
	class Modifier;

	ConnectorShape GetCrossSectionShape () const { return shape; }
	double         GetCrossSectionWidth () const { return width; }
	double         GetCrossSectionHeight () const { return height; }
	Result<UInt32> GetCrossSectionReferenceId () const;
	UniqueID       GetPreferenceTableId () const { return UniqueID (table, token); }
	API_AnchorID   GetAnchor () const { return anchor; }
	double         GetReferenceLineOffsetX () const { return referenceLineOffsetX; }
	double         GetReferenceLineOffsetY () const { return referenceLineOffsetY; }
	double         GetWallThickness () const { return wallThickness; }
	std::optional<double> GetFlangeSize () const { return flangeSize; }
	ConnectionStyle GetConnectionStyle () const { return connectionStyle; }

private:
	friend class RoutingElementDefault;
	friend struct RoutingParameterObjects;
	RoutingSegmentDefault (const API_Token& token, Domain domain) : token (token), domain (domain) {}

	API_Token             token;
	Domain                domain;
	ConnectorShape        shape = ConnectorShape::Rectangular;
	double                width = 0.3;
	double                height = 0.2;
	std::optional<UInt32> referenceId;
	API_Guid              table {};
	double                wallThickness = 0.001;
	API_AnchorID          anchor = APIAnc_MM;
	double                referenceLineOffsetX = 0.0;
	double                referenceLineOffsetY = 0.0;
	std::optional<double> flangeSize;
	ConnectionStyle       connectionStyle = ConnectionStyle::SimpleBody;
};

class RoutingSegmentDefault::Modifier : public ModifierBase {
public:
	explicit Modifier (RoutingSegmentDefault& target) : target (target), pending (target) {}
	// A table of the segment's domain; a shape of the four; a size above zero; a reference id that
	// is a row of the table set before it (or the copy's), which then sizes a circular section.
	Result<void> SetPreferenceTableId (const UniqueID& table);
	Result<void> SetCrossSectionShape (ConnectorShape shape);
	Result<void> SetCrossSectionWidth (double width);
	Result<void> SetCrossSectionHeight (double height);
	Result<void> SetCrossSectionReferenceId (UInt32 referenceId);

protected:
	Result<void> Apply () override;

private:
	RoutingSegmentDefault& target;
	RoutingSegmentDefault  pending;
};

class RoutingElementDefault {
public:
	class Modifier;

	static Result<RoutingElementDefault> Create (const API_Token& token, Domain domain);

	RoutingNodeDefault    GetRoutingNodeDefault () const { return node; }
	RoutingSegmentDefault GetRoutingSegmentDefault () const { return segment; }
	API_AttributeIndex    GetMEPSystem () const { return mepSystem; }

	// Lays a route through the points: n points give n nodes and n-1 segments of one rigid
	// segment each, an elbow at each inner node where the direction turns, a transition where two
	// neighbouring sections differ, and a port at each end. A section map names, by segment index,
	// the sections that differ from the default's. In the caller's undoable step.
	Result<UniqueID> Place (const std::vector<API_Coord3D>& points, const std::map<UInt32, std::pair<double, double>>& rectangularSections,
							const std::map<UInt32, double>& circularSections, const std::optional<API_Guid>& guid) const;

private:
	RoutingElementDefault (const API_Token& token, Domain domain) : token (token), domain (domain), node (token), segment (token, domain) {}

	API_Token             token;
	Domain                domain;
	API_AttributeIndex    mepSystem;
	RoutingNodeDefault    node;
	RoutingSegmentDefault segment;
};

class RoutingElementDefault::Modifier : public ModifierBase {
public:
	explicit Modifier (RoutingElementDefault& target) : target (target), pending (target) {}
	Result<void> SetRoutingSegmentDefault (const RoutingSegmentDefault& segment);
	Result<void> SetRoutingNodeDefault (const RoutingNodeDefault& node);
	// An index that names no MEP system attribute is refused.
	Result<void> SetMEPSystem (API_AttributeIndex index);

protected:
	Result<void> Apply () override;

private:
	RoutingElementDefault& target;
	RoutingElementDefault  pending;
};

// The settings of a component tool: its library part, its insulation.
class ElementDefault {
public:
	class Modifier;

	API_Guid              GetObjectId () const { return libraryPart; }
	std::optional<double> GetInsulationThickness () const { return insulation; }
	// The electrical tools' placement settings; zero sizes: the part's own.
	double                GetObjectXSize () const { return xSize; }
	double                GetObjectYSize () const { return ySize; }
	double                GetBaseRotation () const { return baseRotation; }
	bool                  GetReflected () const { return reflected; }

protected:
	enum class Kind { Terminal, Accessory, Equipment, Fitting, ElectricalPanel, ElectricalDevice };
	ElementDefault (const API_Token& token, Kind kind, Domain domain) : token (token), kind (kind), domain (domain) {}
	// The new component's id; a port of the domain for each port of its kind.
	Result<UniqueID> PlaceComponent (const API_Coord3D& position, const Orientation& orientation, const std::optional<API_Guid>& guid) const;

	API_Token             token;
	Kind                  kind;
	Domain                domain;
	API_Guid              libraryPart {};
	std::optional<double> insulation;
	double                xSize = 0.0;
	double                ySize = 0.0;
	double                baseRotation = 0.0;
	bool                  reflected = false;
};

class ElementDefault::Modifier : public ModifierBase {
public:
	explicit Modifier (ElementDefault& target) : target (target), pending (target) {}
	void         RemoveInsulation ();
	// A negative thickness is refused.
	Result<void> SetInsulationThickness (double thickness);
	// A part id that names no loaded library part leaves the part as it is.
	void         SetObjectId (const API_Guid& libraryPart);
	// A size must be above zero.
	Result<void> SetObjectXSize (double size);
	Result<void> SetObjectYSize (double size);
	void         SetBaseRotation (double rotation);
	void         SetReflected (bool reflected);

protected:
	Result<void> Apply () override;

private:
	ElementDefault& target;
	ElementDefault  pending;
};

#define ORVAK_MEP_COMPONENT_DEFAULT(Name)                                                                                   \
	class Name##Default : public ElementDefault {                                                                           \
	public:                                                                                                                 \
		Result<UniqueID> Place (const API_Coord3D& position, const Orientation& orientation, const std::optional<API_Guid>& guid) const \
		{                                                                                                                   \
			return PlaceComponent (position, orientation, guid);                                                            \
		}                                                                                                                   \
                                                                                                                            \
	private:                                                                                                                \
		friend struct ComponentDefaults;                                                                                    \
		Name##Default (const API_Token& token, Domain domain) : ElementDefault (token, Kind::Name, domain) {}               \
                                                                                                                            \
	public:                                                                                                                 \
		static Result<Name##Default> Create (const API_Token& token, Domain domain);                                        \
	};

ORVAK_MEP_COMPONENT_DEFAULT (Terminal)
ORVAK_MEP_COMPONENT_DEFAULT (Accessory)
ORVAK_MEP_COMPONENT_DEFAULT (Fitting)
#undef ORVAK_MEP_COMPONENT_DEFAULT

// Equipment belongs to no domain of its own: its ports are Piping ports.
class EquipmentDefault : public ElementDefault {
public:
	static Result<EquipmentDefault> Create (const API_Token& token);
	Result<UniqueID> Place (const API_Coord3D& position, const Orientation& orientation, const std::optional<API_Guid>& guid) const
	{
		return PlaceComponent (position, orientation, guid);
	}

private:
	explicit EquipmentDefault (const API_Token& token) : ElementDefault (token, Kind::Equipment, Domain::Piping) {}
};

}

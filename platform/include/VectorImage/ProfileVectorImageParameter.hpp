// The parameters of a profile (its modifiers' setups) and its stretch zones.
#pragma once

#include "VectorImage/ProfileAnchors.hpp"

#include <optional>

namespace PVI {

// A modifier that moves edges by the length of a dimension control tool.
class EdgeOffsetParameter {
public:
	EdgeOffsetParameter () = default;
	explicit EdgeOffsetParameter (const DimensionControlToolID& tool) : tool (tool) {}
	const DimensionControlToolID& GetDimControlToolID () const { return tool; }

private:
	DimensionControlToolID tool;
};

class ProfileVectorImageParameter {
public:
	enum Type : Int32 { Undefined = 0, Stretch = 1, EdgeOffset = 2 };

	ProfileVectorImageParameter () = default;
	explicit ProfileVectorImageParameter (const EdgeOffsetParameter& edgeOffset) : type (EdgeOffset), edgeOffset (edgeOffset) {}
	static ProfileVectorImageParameter OfType (Type type) { ProfileVectorImageParameter p; p.type = type; return p; }

	Type                       GetType () const { return type; }
	const EdgeOffsetParameter& GetEdgeOffsetParameter () const { return edgeOffset; }

private:
	Type                type = Undefined;
	EdgeOffsetParameter edgeOffset;
};

// The stretch zones: the band of x (horizontal zone) and of y (vertical zone) that stretches.
class StretchData {
public:
	struct Zone {
		double min = 0.0;
		double max = 0.0;
	};

	void SetHorizontalZone (std::optional<Zone> zone) { horizontal = zone; }
	void SetVerticalZone (std::optional<Zone> zone) { vertical = zone; }
	const std::optional<Zone>& GetHorizontalZone () const { return horizontal; }
	const std::optional<Zone>& GetVerticalZone () const { return vertical; }

	bool   HasHorizontalZone () const { return horizontal.has_value (); }
	bool   HasVerticalZone () const { return vertical.has_value (); }
	double GetStretchZoneWidth () const { return horizontal ? horizontal->max - horizontal->min : 0.0; }
	double GetStretchZoneHeight () const { return vertical ? vertical->max - vertical->min : 0.0; }

private:
	std::optional<Zone> horizontal;
	std::optional<Zone> vertical;
};

}

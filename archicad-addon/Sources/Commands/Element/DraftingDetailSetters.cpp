// SetDetailsOfElements' fields of walls, zones, hatches, lines, polylines, arcs, circles, splines and hotspots.
#include "Commands/Element/TypeSpecificDetails.hpp"

// Answers GS::NoValue for walls, zones, hatches, lines, polylines, arcs, circles, splines and
// hotspots alike: the setters leave their parameters unnamed, so they read no field from the
// request, change neither of the two elements passed in and record nothing in the
// TypeSpecificChange, and a caller may call them in whatever order it likes.
GS::Optional<GS::ObjectState> SetWallTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&)
{
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> SetZoneTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&)
{
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> SetHatchTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&)
{
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> SetLineTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&)
{
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> SetPolyLineTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&)
{
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> SetArcCircleTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&)
{
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> SetSplineTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&)
{
	return GS::NoValue;
}

GS::Optional<GS::ObjectState> SetHotspotTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&)
{
	return GS::NoValue;
}

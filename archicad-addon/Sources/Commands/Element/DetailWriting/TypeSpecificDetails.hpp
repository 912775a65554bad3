// The "typeSpecificDetails" of SetDetailsOfElements: each writer sets the fields it is given in the
// element record, marks them in the change mask and prepares the memo parts the change passes.
#pragma once

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"

// What the writers prepare beside the record and the mask. The memo is the caller's: it disposes
// it (ACAPI_DisposeElemMemoHdls) on every path, whatever the writer answered.
struct TypeSpecificChange {
	API_ElementMemo      memo {};
	UInt64               memoMask = 0;			// the memo parts to pass; 0: no memo
	GS::Optional<double> requestedDrawingScale;	// a drawing's "drawingScale", for the check after the change
};

// An error item ({"error": {"code", "message"}}) ends the item; no value: applied. Types without
// fields of their own ignore the object.
using TypeSpecificDetailsWriter = GS::Optional<GS::ObjectState> (*) (const GS::ObjectState& details, API_Element& element,
																	   API_Element& mask, TypeSpecificChange& change);

GS::Optional<GS::ObjectState> ApplyTypeSpecificDetails (const GS::ObjectState& details, API_Element& element, API_Element& mask,
														TypeSpecificChange& change);

// Walls, zones, hatches, lines, polylines, arcs, circles, splines, hotspots.
GS::Optional<GS::ObjectState> SetWallTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&);
GS::Optional<GS::ObjectState> SetZoneTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&);
GS::Optional<GS::ObjectState> SetHatchTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&);
GS::Optional<GS::ObjectState> SetLineTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&);
GS::Optional<GS::ObjectState> SetPolyLineTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&);
GS::Optional<GS::ObjectState> SetArcCircleTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&);
GS::Optional<GS::ObjectState> SetSplineTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&);
GS::Optional<GS::ObjectState> SetHotspotTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&);
// Texts, labels, drawings.
GS::Optional<GS::ObjectState> SetTextTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&);
GS::Optional<GS::ObjectState> SetLabelTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&);
GS::Optional<GS::ObjectState> SetDrawingTypeSpecificDetails (const GS::ObjectState&, API_Element&, API_Element&, TypeSpecificChange&);

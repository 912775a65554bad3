// The drawing-primitive collector: Archicad's 2D primitives of a drawing turned into JSON objects.
#pragma once

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APIDrawingPrimitives.hpp"
#include "Converters/PolygonConverters.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"

// What one collection run gathers; a new one serves each element and each story control drawing.
struct DrawingPrimitiveCollectorContext {
	struct CachedAttributeGuid {
		API_AttrTypeID     type;
		API_AttributeIndex index;
		API_Guid           guid;	// null when Archicad knows no such attribute, or cannot read it
	};

	GS::Array<GS::ObjectState>     collectedPrimitives;
	GS::Array<CachedAttributeGuid> attributeGuidCache;
	// The first attribute read that failed other than for an attribute that does not exist: the run
	// answers it, since a primitive without its layer or line type would read as having none.
	GSErrCode                      failedAttributeRead = NoError;

	// Reads each attribute from Archicad once per run; a read that finds none is cached as the null guid.
	API_Guid GetAttributeGuid (API_AttrTypeID type, const API_AttributeIndex& index);
	// Archicad's code of the drawing call, else that of a failed attribute read.
	GSErrCode RunResult (GSErrCode drawResult) const { return drawResult != NoError ? drawResult : failedAttributeRead; }
};

// The run in progress (commands run on the main thread, one at a time): Archicad's primitive
// callback carries no user data.
extern DrawingPrimitiveCollectorContext* tl_drawingPrimitiveCtx;

// The callback of ACAPI_DrawingPrimitive_ShapePrimsExt and ACAPI_DrawingPrimitive_DrawStoryControl:
// appends one drawing primitive object per call to the current run. Always 0, so that Archicad
// goes on drawing.
GSErrCode CollectDrawingPrimitives (const API_PrimElement* primitive, const void* par1, const void* par2, const void* par3);

// Writes "lineType" when the line type resolves to an attribute.
void AddLineTypeToObjectState (GS::ObjectState& object, const API_AttributeIndex& lineTypeIndex, DrawingPrimitiveCollectorContext& context);

// Appends coordinates[first] to coordinates[last], both included; nothing when last is below first.
template <typename ListAdder>
void AddCoordinatesToList (const ListAdder& listAdder, const API_Coord* coordinates, int first, int last)
{
	for (int i = first; i <= last; ++i)
		listAdder (Create2DCoordinateObjectState (coordinates[i]));
}

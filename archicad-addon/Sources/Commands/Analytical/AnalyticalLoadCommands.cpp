// Analytical point, edge and surface loads: read with their custom data and geometry, and created
// from the same JSON less the geometry.
#include "Commands/Analytical/AnalyticalCommands.hpp"
#include "Commands/Analytical/AnalyticalElementCreation.hpp"
#include "Commands/Analytical/AnalyticalGeometry.hpp"
#include "Commands/Analytical/AnalyticalModelChoice.hpp"
#include "Commands/Analytical/AnalyticalPartRef.hpp"

#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// One table serves both directions: AddEnumName writes these names when a load is read, and
// GetEnumField looks them up when one is created. The trapezoidal value is spelled "Trapezoid" in
// the JSON, unlike its constant. The bound is written out, so a third pair needs the 2 raised as
// well.
const EnumName<API_AnalyticalLoad_DistributionType> AnalyticalLoadDistributionTypeNames[2] = {
	{ API_AnalyticalLoad_Uniform, "Uniform" },
	{ API_AnalyticalLoad_Trapezoidal, "Trapezoid" }
};

// Every mask bit but the one of the element's own parts lists.
constexpr UInt64 LoadMemoMask = 0x3FFFFFFFBFFFFFFFull;

// Gives every input refused in this namespace's own checks the code APIERR_BADPARS. The result is
// used in two ways: the Create functions return it as their answer, and the readers return it as a
// filled AnalyticalReadError.
GS::ObjectState BadLoadInput (const GS::UniString& message)
{
	return CreateErrorResponse (APIERR_BADPARS, message);
}

// Binds the add-on's token and passes the API's code through unchanged, so the caller can test it
// against NoError like the direct calls.
int ORVAK_GetEdgeLoadGeometry (const API_Guid& model, const API_Guid& elem, API_EdgeLoadCustomData& geometry)
{
	return ACAPI_Analytical_GetEdgeLoadGeometry (ACAPI_GetToken (), model, elem, geometry);
}

// ---- reading ------------------------------------------------------------------------------------

GS::ObjectState CreateAnalyticalPointLoadObjectState (const API_AnalyticalPointLoadType& load)
{
	// The field names written here are the ones CreatePointLoad reads back, so a rename on one
	// side alone breaks the round trip. The load case is given by its id, not by its data.
	GS::ObjectState settings;
	settings.Add ("loadCaseId", CreateGuidObjectState (load.loadCaseGuid));
	AddEnumName (settings, "loadForceType", AnalyticalLoadForceTypeNames, load.forceType);
	AddEnumName (settings, "coordinateSystemType", AnalyticalCoordSysDirectionNames, load.direction);
	settings.Add ("xValue", load.x);
	settings.Add ("yValue", load.y);
	settings.Add ("zValue", load.z);
	GS::ObjectState state;
	state.Add ("loadSettings", std::move (settings));
	state.Add ("loadedMemberPartRef", CreateAnalyticalMemberPartRefObjectState (load.partRef));
	return state;
}

// Unlike a point load, an edge load has a distribution and a vector at each end. Both startValue
// and endValue are written whatever the distribution, so a uniform load carries them too, and
// CreateEdgeLoad asks for both in return.
GS::ObjectState CreateAnalyticalEdgeLoadObjectState (const API_AnalyticalEdgeLoadType& load)
{
	GS::ObjectState settings;
	settings.Add ("loadCaseId", CreateGuidObjectState (load.loadCaseGuid));
	AddEnumName (settings, "loadForceType", AnalyticalLoadForceTypeNames, load.forceType);
	AddEnumName (settings, "loadDistributionType", AnalyticalLoadDistributionTypeNames, load.distribution);
	AddEnumName (settings, "coordinateSystemType", AnalyticalCoordSysDirectionNames, load.direction);
	settings.Add ("startValue", CreateVector3DObjectState (load.startValue));
	settings.Add ("endValue", CreateVector3DObjectState (load.endValue));
	GS::ObjectState state;
	state.Add ("loadSettings", std::move (settings));
	state.Add ("loadedMemberPartRef", CreateAnalyticalMemberPartRefObjectState (load.partRef));
	return state;
}

// There is no loadForceType here, and CreateSurfaceLoad does not ask for one; the three components
// and the coordinate system are the whole of the settings besides the load case.
GS::ObjectState CreateAnalyticalSurfaceLoadObjectState (const API_AnalyticalSurfaceLoadType& load)
{
	GS::ObjectState settings;
	settings.Add ("loadCaseId", CreateGuidObjectState (load.loadCaseGuid));
	AddEnumName (settings, "coordinateSystemType", AnalyticalCoordSysDirectionNames, load.direction);
	settings.Add ("xValue", load.x);
	settings.Add ("yValue", load.y);
	settings.Add ("zValue", load.z);
	GS::ObjectState state;
	state.Add ("loadSettings", std::move (settings));
	state.Add ("loadedMemberPartRef", CreateAnalyticalMemberPartRefObjectState (load.partRef));
	return state;
}

// Wraps a curve list in an object of its own, under "curve" for edge loads and "contour" for
// surface loads. That is the shape GetLoadCurvesFromObjectState expects of customData, so the key
// passed here must match the list name used on creation.
GS::ObjectState CurvesObject (const char* key, const GS::Array<API_AnalyticalCurve>& curves)
{
	GS::ObjectState state;
	AddAnalyticalCurves (state, key, curves);
	return state;
}

// Joins two sources: the settings come from the element already fetched by the caller, the
// coordinate from the given analytical model. If either call fails the answer is that error alone,
// never a load without its geometry.
GS::ObjectState GetPointLoadOfElement (const API_Guid& model, const API_Element& element)
{
	API_AnalyticalPointLoadType load {};
	if (const GSErrCode err = ACAPI_Analytical_GetPointLoadFromElement (ACAPI_GetToken (), element, load); err != NoError)
		return CreateErrorResponse (err, "Failed to get the point load of the element.");
	API_AnalyticalPointLoadGeometry geometry {};
	if (const GSErrCode err = ACAPI_Analytical_GetAnalyticalPointLoadGeometry (ACAPI_GetToken (), model, element.header.guid, geometry); err != NoError)
		return CreateErrorResponse (err, "Failed to get the geometry of the point load in the Structural Analytical Model.");
	GS::ObjectState answer;
	answer.Add ("pointLoad", CreateAnalyticalPointLoadObjectState (load));
	// The single coordinate is nested under "geometry" so that a point load's answer has the same
	// outer layout as the other two kinds, where that object holds curves.
	answer.AddObject ("geometry").Add ("coordinate", Create3DCoordinateObjectState (geometry.coordinate));
	return answer;
}

// Reads from three sources: settings from the element, custom curves from its memo, and the
// resulting geometry from the model. The memo stays the caller's and is only read here. A failure
// at any stage drops what was read before it and returns the error.
GS::ObjectState GetEdgeLoadOfElement (const API_Guid& model, const API_Element& element, const API_ElementMemo& memo)
{
	API_AnalyticalEdgeLoadType load {};
	if (const GSErrCode err = ACAPI_Analytical_GetEdgeLoadFromElement (ACAPI_GetToken (), element, load); err != NoError)
		return CreateErrorResponse (err, "Failed to get the edge load of the element.");
	// Despite the "Set" in the call's name, the memo is the input here and customData is what gets
	// filled.
	API_EdgeLoadCustomData customData;
	if (const GSErrCode err = ACAPI_Analytical_SetEdgeLoadCustomDataFromMemo (ACAPI_GetToken (), memo, customData); err != NoError)
		return CreateErrorResponse (err, "Failed to get the custom data of the edge load.");
	// The geometry has the same type as the custom data but needs its own variable: both curve
	// lists go into the answer, and reusing customData would mix or overwrite them.
	API_EdgeLoadCustomData geometry;
	if (const GSErrCode err = ORVAK_GetEdgeLoadGeometry (model, element.header.guid, geometry); err != NoError)
		return CreateErrorResponse (err, "Failed to get the geometry of the edge load in the Structural Analytical Model.");
	GS::ObjectState answer;
	answer.Add ("edgeLoad", CreateAnalyticalEdgeLoadObjectState (load));
	answer.Add ("customData", CurvesObject ("curve", customData.curves));
	answer.Add ("geometry", CurvesObject ("curve", geometry.curves));
	return answer;
}

// Follows the same three stages as GetEdgeLoadOfElement, with the surface calls and the key
// "contour" in place of "curve". The memo must be filled before this is called.
GS::ObjectState GetSurfaceLoadOfElement (const API_Guid& model, const API_Element& element, const API_ElementMemo& memo)
{
	API_AnalyticalSurfaceLoadType load {};
	if (const GSErrCode err = ACAPI_Analytical_GetSurfaceLoadFromElement (ACAPI_GetToken (), element, load); err != NoError)
		return CreateErrorResponse (err, "Failed to get the surface load of the element.");
	API_SurfaceLoadCustomData customData;
	if (const GSErrCode err = ACAPI_Analytical_SetSurfaceLoadCustomDataFromMemo (ACAPI_GetToken (), memo, customData); err != NoError)
		return CreateErrorResponse (err, "Failed to get the custom data of the surface load.");
	API_SurfaceLoadCustomData geometry;
	if (const GSErrCode err = ACAPI_Analytical_GetSurfaceLoadGeometry (ACAPI_GetToken (), model, element.header.guid, geometry); err != NoError)
		return CreateErrorResponse (err, "Failed to get the geometry of the surface load in the Structural Analytical Model.");
	GS::ObjectState answer;
	answer.Add ("surfaceLoad", CreateAnalyticalSurfaceLoadObjectState (load));
	answer.Add ("customData", CurvesObject ("contour", customData.curves));
	answer.Add ("geometry", CurvesObject ("contour", geometry.curves));
	return answer;
}

// Reads one requested load and picks the reader by class. The class is checked before the memo is
// fetched, so an element of another kind, a wall for instance, is turned away with APIERR_BADID at
// the cost of a single element read.
GS::ObjectState GetAnalyticalLoadOfElement (const API_Guid& model, const API_Guid& guid)
{
	API_Element element {};
	// ACAPI_Element_Get finds the element by the guid in its header, so this must be set first;
	// the rest of the structure starts zeroed.
	element.header.guid = guid;
	if (const GSErrCode err = ACAPI_Element_Get (&element, 0); err != NoError)
		return CreateErrorResponse (err, "Failed to get the element.");
	const API_Guid& classId = element.header.type.classID;
	const bool isPoint = classId == API_AnalyticalPointLoadID;
	const bool isEdge = classId == API_AnalyticalEdgeLoadID;
	if (!isPoint && !isEdge && classId != API_AnalyticalSurfaceLoadID)
		return CreateErrorResponse (APIERR_BADID, "The element is not an analytical point, edge or surface load.");
	// Leaves before the memo is fetched, since a point load has no custom data to take from it.
	if (isPoint)
		return GetPointLoadOfElement (model, element);
	API_ElementMemo memo {};
	// Declared before the fetch so that it covers each way out from here on: a failed fetch as
	// well as either reader's return. The readers take the memo by reference and build their
	// answers before it goes out of scope.
	const ElementMemoGuard releaseMemo (memo);
	if (const GSErrCode err = ACAPI_Element_GetMemo (guid, &memo, LoadMemoMask); err != NoError)
		return CreateErrorResponse (err, "Failed to get the memo of the load.");
	// The class check above leaves only two kinds at this point, so "not an edge load" means a
	// surface load.
	return isEdge ? GetEdgeLoadOfElement (model, element, memo) : GetSurfaceLoadOfElement (model, element, memo);
}

// ---- creating -----------------------------------------------------------------------------------

AnalyticalReadError GetLoadSettingsAndPartRefFromObjectState (const GS::ObjectState& load, const GS::ObjectState*& settings, API_AnalyticalMemberPartRef& partRef)
{
	// The shared first stage of the three Create functions. settings comes back as a pointer to
	// the nested object, so the caller's load has to outlive its use. After an error neither
	// output may be used, which is why the callers return at once.
	if (AnalyticalReadError error = GetObjectField (load, "The load", "loadSettings", settings); error.HasValue ())
		return error;
	const GS::ObjectState* partRefObject = nullptr;
	if (AnalyticalReadError error = GetObjectField (load, "The load", "loadedMemberPartRef", partRefObject); error.HasValue ())
		return error;
	return GetAnalyticalMemberPartRefFromObjectState (*partRefObject, partRef);
}

// Reads one end of a curve. nodeName is used twice: first as the field to find in the curve, then
// as the owner named when coord is missing, so the error can tell a bad begNode from a bad
// endNode.
AnalyticalReadError GetLoadCurveNodeFromObjectState (const GS::ObjectState& curve, const char* nodeName, API_AnalyticalNode& node)
{
	const GS::ObjectState* nodeObject = nullptr;
	if (AnalyticalReadError error = GetObjectField (curve, "A curve", nodeName, nodeObject); error.HasValue ())
		return error;
	const GS::ObjectState* coord = nullptr;
	if (AnalyticalReadError error = GetObjectField (*nodeObject, nodeName, "coord", coord); error.HasValue ())
		return error;
	// The range is checked before the value is read into a 32-bit field: a nodeId of 3000000000 is
	// above the Int32 maximum of 2147483647 and has to be refused rather than squeezed in.
	if (AnalyticalReadError error = CheckFieldRanges<Int32> (*nodeObject, { "nodeId" }); error.HasValue ())
		return error;
	// nodeId is optional. The result of Get is ignored on purpose of this default: without the
	// field the node keeps id 0.
	node.nodeId = 0;
	nodeObject->Get ("nodeId", node.nodeId);
	node.coord = Get3DCoordinateFromObjectState (*coord);
	return {};
}

// Reads the whole list or reports the first fault. Curves pushed before a faulty one stay in the
// output, so it is only usable when no error is returned; both callers give up on an error before
// creating anything.
AnalyticalReadError GetLoadCurvesFromObjectState (const GS::ObjectState& customData, const char* listName, GS::Array<API_AnalyticalCurve>& curves)
{
	ObjectItems items;
	// A missing, unreadable or empty list gets the same answer. For the list name "curve" it reads
	// "customData.curve is required and must not be empty."
	if (!GetObjectItems (customData, listName, items) || items.IsEmpty ())
		return BadLoadInput (GS::UniString ("customData.") + GS::UniString (listName) + GS::UniString (" is required and must not be empty."));
	curves.Clear ();
	curves.SetCapacity (items.GetSize ());
	for (const GS::ObjectState& item : items) {
		API_AnalyticalCurve curve {};
		GS::UniString type;
		// The type may be left out, in which case the curve keeps its zero-initialised type. Only
		// a name that is given and not in the table is an error.
		if (item.Get ("type", type) && !EnumFromString (AnalyticalCurveTypeNames, type, curve.type))
			return BadLoadInput (GS::UniString ("Unknown curve type '") + type + GS::UniString ("'."));
		if (AnalyticalReadError error = GetLoadCurveNodeFromObjectState (item, "begNode", curve.begNode); error.HasValue ())
			return error;
		if (AnalyticalReadError error = GetLoadCurveNodeFromObjectState (item, "endNode", curve.endNode); error.HasValue ())
			return error;
		// Mid coordinates are optional: a curve without the field simply has an empty list. Given
		// ones are kept in the caller's order.
		if (item.Contains ("midCoords")) {
			// A list read only in part would move the curve's shape: refuse it whole.
			ObjectItems midCoords;
			if (!GetObjectItems (item, "midCoords", midCoords))
				return BadLoadInput ("midCoords holds an item that is not an object.");
			for (const GS::ObjectState& coord : midCoords)
				curve.midCoords.Push (Get3DCoordinateFromObjectState (coord));
		}
		curves.Push (std::move (curve));
	}
	return {};
}

// Takes the whole item besides its pointLoad only to notice a customData next to it. Refusing it
// tells the caller that the curves would have had no effect.
GS::ObjectState CreatePointLoad (const GS::ObjectState& item, const GS::ObjectState& pointLoad)
{
	if (item.Contains ("customData"))
		return BadLoadInput ("A point load has no customData.");
	API_AnalyticalPointLoadType load {};
	const GS::ObjectState* settings = nullptr;
	if (AnalyticalReadError error = GetLoadSettingsAndPartRefFromObjectState (pointLoad, settings, load.partRef); error.HasValue ())
		return *error;
	// From here one error variable runs through the fields, and each read is skipped once it is
	// filled. The caller therefore hears of the first bad field only: with loadForceType and
	// xValue both missing, the answer is about loadForceType.
	AnalyticalReadError error = GetGuidIdField (*settings, "loadSettings", "loadCaseId", load.loadCaseGuid);
	if (!error.HasValue ())
		error = GetEnumField (*settings, "loadSettings", "loadForceType", AnalyticalLoadForceTypeNames, load.forceType);
	if (!error.HasValue ())
		error = GetEnumField (*settings, "loadSettings", "coordinateSystemType", AnalyticalCoordSysDirectionNames, load.direction);
	if (!error.HasValue ())
		error = GetNumberField (*settings, "loadSettings", "xValue", load.x);
	if (!error.HasValue ())
		error = GetNumberField (*settings, "loadSettings", "yValue", load.y);
	if (!error.HasValue ())
		error = GetNumberField (*settings, "loadSettings", "zValue", load.z);
	if (error.HasValue ())
		return *error;
	// The null last argument stands where the other two kinds pass a memo filler, as a point load
	// has nothing to store in the memo.
	return CreateAnalyticalElementWithMemo (API_AnalyticalPointLoadID, "analytical point load",
		[&] (API_Element& element) { return ACAPI_Analytical_SetElementFromPointLoad (ACAPI_GetToken (), load, element); }, nullptr);
}

// Both parts must be read in full before the element is created: the settings fill the element and
// the curves fill its memo. The order of the reads decides only which fault is reported.
GS::ObjectState CreateEdgeLoad (const GS::ObjectState& edgeLoad, const GS::ObjectState& customData)
{
	API_AnalyticalEdgeLoadType load {};
	const GS::ObjectState* settings = nullptr;
	if (AnalyticalReadError error = GetLoadSettingsAndPartRefFromObjectState (edgeLoad, settings, load.partRef); error.HasValue ())
		return *error;
	AnalyticalReadError error = GetGuidIdField (*settings, "loadSettings", "loadCaseId", load.loadCaseGuid);
	if (!error.HasValue ())
		error = GetEnumField (*settings, "loadSettings", "loadForceType", AnalyticalLoadForceTypeNames, load.forceType);
	if (!error.HasValue ())
		error = GetEnumField (*settings, "loadSettings", "loadDistributionType", AnalyticalLoadDistributionTypeNames, load.distribution);
	if (!error.HasValue ())
		error = GetEnumField (*settings, "loadSettings", "coordinateSystemType", AnalyticalCoordSysDirectionNames, load.direction);
	if (!error.HasValue ())
		error = GetVector3DField (*settings, "loadSettings", "startValue", load.startValue);
	if (!error.HasValue ())
		error = GetVector3DField (*settings, "loadSettings", "endValue", load.endValue);
	// Declared outside the reading step because the memo lambda below refers to it by reference
	// while the element is being created.
	API_EdgeLoadCustomData curves;
	if (!error.HasValue ())
		error = GetLoadCurvesFromObjectState (customData, "curve", curves.curves);
	if (error.HasValue ())
		return *error;
	// The two lambdas reverse what GetEdgeLoadOfElement does: one writes the settings into the
	// element, the other turns the curves into memo data.
	return CreateAnalyticalElementWithMemo (
		API_AnalyticalEdgeLoadID, "analytical edge load",
		[&] (API_Element& element) { return ACAPI_Analytical_SetElementFromEdgeLoad (ACAPI_GetToken (), load, element); },
		[&] (API_ElementMemo& memo) { return ACAPI_Analytical_SetMemoFromEdgeLoadCustomData (ACAPI_GetToken (), curves, memo); });
}

// Works as CreateEdgeLoad does, with fewer settings: no force type and no distribution, and one
// set of x, y and z values for the whole surface. Its curves are looked up under "contour".
GS::ObjectState CreateSurfaceLoad (const GS::ObjectState& surfaceLoad, const GS::ObjectState& customData)
{
	API_AnalyticalSurfaceLoadType load {};
	const GS::ObjectState* settings = nullptr;
	if (AnalyticalReadError error = GetLoadSettingsAndPartRefFromObjectState (surfaceLoad, settings, load.partRef); error.HasValue ())
		return *error;
	AnalyticalReadError error = GetGuidIdField (*settings, "loadSettings", "loadCaseId", load.loadCaseGuid);
	if (!error.HasValue ())
		error = GetEnumField (*settings, "loadSettings", "coordinateSystemType", AnalyticalCoordSysDirectionNames, load.direction);
	if (!error.HasValue ())
		error = GetNumberField (*settings, "loadSettings", "xValue", load.x);
	if (!error.HasValue ())
		error = GetNumberField (*settings, "loadSettings", "yValue", load.y);
	if (!error.HasValue ())
		error = GetNumberField (*settings, "loadSettings", "zValue", load.z);
	API_SurfaceLoadCustomData contour;
	if (!error.HasValue ())
		error = GetLoadCurvesFromObjectState (customData, "contour", contour.curves);
	if (error.HasValue ())
		return *error;
	return CreateAnalyticalElementWithMemo (
		API_AnalyticalSurfaceLoadID, "analytical surface load",
		[&] (API_Element& element) { return ACAPI_Analytical_SetElementFromSurfaceLoad (ACAPI_GetToken (), load, element); },
		[&] (API_ElementMemo& memo) { return ACAPI_Analytical_SetMemoFromSurfaceLoadCustomData (ACAPI_GetToken (), contour, memo); });
}

// Handles one item of the "loads" list. The kind is told by which object is present, not by a type
// field.
GS::ObjectState CreateAnalyticalLoad (const GS::ObjectState& item)
{
	const GS::ObjectState* pointLoad = item.GetObject ("pointLoad");
	const GS::ObjectState* edgeLoad = item.GetObject ("edgeLoad");
	const GS::ObjectState* surfaceLoad = item.GetObject ("surfaceLoad");
	// Each comparison counts as 0 or 1, so the sum is the number of kinds given. A pointLoad
	// together with an edgeLoad makes 1 + 1 + 0 = 2 and is refused, as is an item with none, which
	// makes 0.
	if ((pointLoad != nullptr) + (edgeLoad != nullptr) + (surfaceLoad != nullptr) != 1)
		return BadLoadInput ("Each load needs exactly one of pointLoad, edgeLoad and surfaceLoad.");
	if (pointLoad != nullptr)
		return CreatePointLoad (item, *pointLoad);
	// customData is demanded only after the point load has left, since that kind must not have it.
	const GS::ObjectState* customData = nullptr;
	if (AnalyticalReadError error = GetObjectField (item, "An edge or a surface load", "customData", customData); error.HasValue ())
		return *error;
	// Exactly one kind is present and it is not a point load, so surfaceLoad cannot be null when
	// edgeLoad is.
	return edgeLoad != nullptr ? CreateEdgeLoad (*edgeLoad, *customData) : CreateSurfaceLoad (*surfaceLoad, *customData);
}

}

// Hands the walk over the "loads" list to the shared reader, which needs just the function that
// reads one element in one model.
GS::ObjectState GetAnalyticalLoadsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return GetAnalyticalElementEntries (parameters, "loads", GetAnalyticalLoadOfElement);
}

// The shared step gets CreateAnalyticalLoad as its per-item function, so the checks on an item run
// as part of the step named by the undo title.
GS::ObjectState CreateAnalyticalLoadsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return CreateAnalyticalElementsInStep (parameters, "loads", "Create Analytical Loads", "Failed to create the loads.", CreateAnalyticalLoad);
}

// Analytical point, edge and surface loads: type-150 elements that put a force or moment of a load
// case on a member part. Their record is filled by the SetElementFrom... calls before creation; an
// edge load keeps its curve and a surface load its contour in the memo. Their geometry follows the
// member part as the model stands: a point load's vertex, an edge load's edge, a surface load's
// contour; a custom edge or surface is the load's own curves.
#include "Analytical/AnalyticalElements.hpp"

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIErrors.hpp"

#include <stdexcept>

using namespace acstub::model;

namespace {

// ---- the kinds ------------------------------------------------------------------------------------

void PointLoadDefaults (AnalyticalElementRecord& record)
{
	record.pointLoad = {};
	record.pointLoad.forceType = API_AnalyticalLoad_Force;
	record.pointLoad.direction = API_AnalyticalCoordSys_Global;
}

void EdgeLoadDefaults (AnalyticalElementRecord& record)
{
	record.edgeLoad = {};
	record.edgeLoad.forceType = API_AnalyticalLoad_Force;
	record.edgeLoad.distribution = API_AnalyticalLoad_Uniform;
	record.edgeLoad.direction = API_AnalyticalCoordSys_Global;
}

void SurfaceLoadDefaults (AnalyticalElementRecord& record)
{
	record.surfaceLoad = {};
	record.surfaceLoad.direction = API_AnalyticalCoordSys_Global;
}

// A load belongs to a load case of the project and sits on a part of a member in the model, of the
// form the load needs (a point load a vertex, an edge load an edge, a surface load a surface).
GSErrCode CheckLoad (const ProjectState& project, const API_Guid& loadCase, const API_AnalyticalMemberPartRef& partRef,
					 bool (*fits) (API_AnalyticalMemberPartRefType))
{
	if (!HoldsAnalyticalLoadCase (project, loadCase))
		return APIERR_BADID;
	AnalyticalPartPlace place;
	if (GSErrCode err = PlaceOfMemberPart (GeneratedAnalyticalModelOf (project), partRef, place); err != NoError)
		return err;
	return fits (partRef.partRefType) ? NoError : APIERR_BADPARS;
}

GSErrCode CheckPointLoad (const ProjectState& project, const AnalyticalElementRecord& record)
{
	return CheckLoad (project, record.pointLoad.loadCaseGuid, record.pointLoad.partRef, IsVertexPart);
}

GSErrCode CheckEdgeLoad (const ProjectState& project, const AnalyticalElementRecord& record)
{
	return CheckLoad (project, record.edgeLoad.loadCaseGuid, record.edgeLoad.partRef, IsEdgePart);
}

GSErrCode CheckSurfaceLoad (const ProjectState& project, const AnalyticalElementRecord& record)
{
	return CheckLoad (project, record.surfaceLoad.loadCaseGuid, record.surfaceLoad.partRef, IsSurfacePart);
}

// An edge or surface load is made with its curves; a memo without them is refused.
GSErrCode TakeLoadCurves (const API_ElementMemo* memo, AnalyticalElementRecord& record)
{
	if (memo == nullptr || memo->analyticalLoadCurves == nullptr || memo->analyticalLoadCurves->IsEmpty ())
		return APIERR_BADPARS;
	record.curves.assign (memo->analyticalLoadCurves->begin (), memo->analyticalLoadCurves->end ());
	return NoError;
}

GSErrCode GiveLoadCurves (const AnalyticalElementRecord& record, API_ElementMemo& memo)
{
	delete memo.analyticalLoadCurves;
	memo.analyticalLoadCurves = new GS::Array<API_AnalyticalCurve> ();
	for (const API_AnalyticalCurve& curve : record.curves)
		memo.analyticalLoadCurves->Push (curve);
	return NoError;
}

// ---- the project file -------------------------------------------------------------------------------

Json NodeJson (const API_AnalyticalNode& node)
{
	return Json::array ({ node.nodeId, AnalyticalCoordJson (node.coord) });
}

API_AnalyticalNode ReadNodeJson (const Json& json, const std::string& where)
{
	if (!json.is_array () || json.size () != 2)
		throw std::runtime_error (where + ": expected [nodeId, [x, y, z]]");
	return { ReadIntegerValue<Int32> (json[0], where + "[0]"), ReadAnalyticalCoordJson (json[1], where + "[1]") };
}

Json CurvesJson (const std::vector<API_AnalyticalCurve>& curves)
{
	Json list = Json::array ();
	for (const API_AnalyticalCurve& curve : curves) {
		Json mids = Json::array ();
		for (const API_Coord3D& mid : curve.midCoords)
			mids.push_back (AnalyticalCoordJson (mid));
		list.push_back ({ { "type", static_cast<int> (curve.type) }, { "beg", NodeJson (curve.begNode) }, { "end", NodeJson (curve.endNode) },
						  { "mids", std::move (mids) } });
	}
	return list;
}

std::vector<API_AnalyticalCurve> ReadCurvesJson (const Json& json, const std::string& where)
{
	std::vector<API_AnalyticalCurve> curves;
	ForEachListed (json, "curves", [&] (const Json& item, const std::string& at) {
		const std::string place = where + "." + at;
		API_AnalyticalCurve curve;
		curve.type = static_cast<API_AnalyticalCurveType> (ReadIntegerValue<Int32> (Member (item, "type", place), place + ".type"));
		curve.begNode = ReadNodeJson (Member (item, "beg", place), place + ".beg");
		curve.endNode = ReadNodeJson (Member (item, "end", place), place + ".end");
		ForEachListed (item, "mids", [&] (const Json& mid, const std::string& midAt) { curve.midCoords.Push (ReadAnalyticalCoordJson (mid, place + "." + midAt)); });
		curves.push_back (std::move (curve));
	});
	if (curves.empty ())
		throw std::runtime_error (where + ".curves: an edge or surface load needs its curves");
	return curves;
}

Json SavePointLoad (const AnalyticalElementRecord& record)
{
	const API_AnalyticalPointLoadType& l = record.pointLoad;
	return { { "loadCase", GuidText (l.loadCaseGuid) }, { "forceType", static_cast<int> (l.forceType) }, { "direction", static_cast<int> (l.direction) },
			 { "value", AnalyticalCoordJson ({ l.x, l.y, l.z }) }, { "partRef", AnalyticalPartRefJson (l.partRef) } };
}

void LoadPointLoad (const Json& json, const std::string& where, AnalyticalElementRecord& record)
{
	API_AnalyticalPointLoadType& l = record.pointLoad;
	l = {};
	l.loadCaseGuid = ReadGuid (Member (json, "loadCase", where), where + ".loadCase");
	l.forceType = static_cast<API_AnalyticalLoad_LoadForceType> (ReadIntegerValue<Int16> (Member (json, "forceType", where), where + ".forceType"));
	l.direction = static_cast<API_AnalyticalCoordSysDirection> (ReadIntegerValue<Int16> (Member (json, "direction", where), where + ".direction"));
	const API_Coord3D value = ReadAnalyticalCoordJson (Member (json, "value", where), where + ".value");
	l.x = value.x;
	l.y = value.y;
	l.z = value.z;
	l.partRef = ReadAnalyticalPartRefJson (Member (json, "partRef", where), where + ".partRef");
}

Json SaveEdgeLoad (const AnalyticalElementRecord& record)
{
	const API_AnalyticalEdgeLoadType& l = record.edgeLoad;
	return { { "loadCase", GuidText (l.loadCaseGuid) }, { "forceType", static_cast<int> (l.forceType) },
			 { "distribution", static_cast<int> (l.distribution) }, { "direction", static_cast<int> (l.direction) },
			 { "startValue", AnalyticalCoordJson (l.startValue) }, { "endValue", AnalyticalCoordJson (l.endValue) },
			 { "partRef", AnalyticalPartRefJson (l.partRef) }, { "curves", CurvesJson (record.curves) } };
}

void LoadEdgeLoad (const Json& json, const std::string& where, AnalyticalElementRecord& record)
{
	API_AnalyticalEdgeLoadType& l = record.edgeLoad;
	l = {};
	l.loadCaseGuid = ReadGuid (Member (json, "loadCase", where), where + ".loadCase");
	l.forceType = static_cast<API_AnalyticalLoad_LoadForceType> (ReadIntegerValue<Int16> (Member (json, "forceType", where), where + ".forceType"));
	l.distribution =
		static_cast<API_AnalyticalLoad_DistributionType> (ReadIntegerValue<Int16> (Member (json, "distribution", where), where + ".distribution"));
	l.direction = static_cast<API_AnalyticalCoordSysDirection> (ReadIntegerValue<Int16> (Member (json, "direction", where), where + ".direction"));
	l.startValue = ReadAnalyticalCoordJson (Member (json, "startValue", where), where + ".startValue");
	l.endValue = ReadAnalyticalCoordJson (Member (json, "endValue", where), where + ".endValue");
	l.partRef = ReadAnalyticalPartRefJson (Member (json, "partRef", where), where + ".partRef");
	record.curves = ReadCurvesJson (json, where);
}

Json SaveSurfaceLoad (const AnalyticalElementRecord& record)
{
	const API_AnalyticalSurfaceLoadType& l = record.surfaceLoad;
	return { { "loadCase", GuidText (l.loadCaseGuid) }, { "direction", static_cast<int> (l.direction) },
			 { "value", AnalyticalCoordJson ({ l.x, l.y, l.z }) }, { "partRef", AnalyticalPartRefJson (l.partRef) },
			 { "curves", CurvesJson (record.curves) } };
}

void LoadSurfaceLoad (const Json& json, const std::string& where, AnalyticalElementRecord& record)
{
	API_AnalyticalSurfaceLoadType& l = record.surfaceLoad;
	l = {};
	l.loadCaseGuid = ReadGuid (Member (json, "loadCase", where), where + ".loadCase");
	l.direction = static_cast<API_AnalyticalCoordSysDirection> (ReadIntegerValue<Int16> (Member (json, "direction", where), where + ".direction"));
	const API_Coord3D value = ReadAnalyticalCoordJson (Member (json, "value", where), where + ".value");
	l.x = value.x;
	l.y = value.y;
	l.z = value.z;
	l.partRef = ReadAnalyticalPartRefJson (Member (json, "partRef", where), where + ".partRef");
	record.curves = ReadCurvesJson (json, where);
}

// Edge and surface loads keep their curves in the memo.
const bool LoadKindsRegistered = [] {
	RegisterAnalyticalElementKind ({ .classId = API_AnalyticalPointLoadID, .name = "pointLoad", .defaults = PointLoadDefaults, .check = CheckPointLoad,
									 .save = SavePointLoad, .load = LoadPointLoad });
	RegisterAnalyticalElementKind ({ .classId = API_AnalyticalEdgeLoadID, .name = "edgeLoad", .defaults = EdgeLoadDefaults, .check = CheckEdgeLoad,
									 .takeMemo = TakeLoadCurves, .giveMemo = GiveLoadCurves, .save = SaveEdgeLoad, .load = LoadEdgeLoad });
	RegisterAnalyticalElementKind ({ .classId = API_AnalyticalSurfaceLoadID, .name = "surfaceLoad", .defaults = SurfaceLoadDefaults, .check = CheckSurfaceLoad,
									 .takeMemo = TakeLoadCurves, .giveMemo = GiveLoadCurves, .save = SaveSurfaceLoad, .load = LoadSurfaceLoad });
	return true;
}();

// ---- the calls' shared steps ---------------------------------------------------------------------------

const API_AnalyticalMemberPartRef& LoadPartRef (const AnalyticalElementRecord& record)
{
	if (record.classId == API_AnalyticalPointLoadID)
		return record.pointLoad.partRef;
	return record.classId == API_AnalyticalEdgeLoadID ? record.edgeLoad.partRef : record.surfaceLoad.partRef;
}

// A created load of the class and the place of its member part in the model as it stands. The
// caller holds the session's lock.
GSErrCode LoadInModel (const API_Guid& analyticalModelGuid, const API_Guid& elemGuid, const API_Guid& classId, const AnalyticalElementRecord*& record,
					   AnalyticalPartPlace& place)
{
	if (analyticalModelGuid != AnalyticalModelGuid)
		return APIERR_BADID;
	Session& session = TheSession ();
	const auto found = AnalyticalOf (session.project).elements.find (elemGuid);
	if (found == AnalyticalOf (session.project).elements.end () || found->second.classId != classId)
		return APIERR_BADID;
	record = &found->second;
	return PlaceOfMemberPart (GeneratedAnalyticalModelOf (session.project), LoadPartRef (*record), place);
}

// A created load's geometry in the model: the curves of its member part, or, for a custom edge or
// surface, its own.
GSErrCode LoadCurvesInModel (const API_Guid& analyticalModelGuid, const API_Guid& elemGuid, const API_Guid& classId,
							 GS::Array<API_AnalyticalCurve>& geometry)
{
	Lock lock (TheSession ().mutex);
	const AnalyticalElementRecord* record = nullptr;
	AnalyticalPartPlace place;
	if (GSErrCode err = LoadInModel (analyticalModelGuid, elemGuid, classId, record, place); err != NoError)
		return err;
	const API_AnalyticalMemberPartRefType type = LoadPartRef (*record).partRefType;
	const bool custom = type == API_AnalyticalMemberPart_CustomEdge || type == API_AnalyticalMemberPart_CustomSurface;
	geometry.Clear ();
	for (const API_AnalyticalCurve& curve : custom ? record->curves : place.curves)
		geometry.Push (curve);
	return NoError;
}

GSErrCode CurvesFromMemo (const char* function, const API_Token& token, const API_ElementMemo& memo, GS::Array<API_AnalyticalCurve>& curves)
{
	if (GSErrCode err = EnterAnalyticalElementCall (function, token, ""); err != NoError)
		return err;
	if (memo.analyticalLoadCurves == nullptr)
		return APIERR_BADPARS;
	curves = *memo.analyticalLoadCurves;
	return NoError;
}

GSErrCode CurvesToMemo (const char* function, const API_Token& token, const GS::Array<API_AnalyticalCurve>& curves, API_ElementMemo& memo)
{
	if (GSErrCode err = EnterAnalyticalElementCall (function, token, std::to_string (curves.GetSize ())); err != NoError)
		return err;
	if (curves.IsEmpty ())
		return APIERR_BADPARS;
	delete memo.analyticalLoadCurves;
	memo.analyticalLoadCurves = new GS::Array<API_AnalyticalCurve> (curves);
	return NoError;
}

template <typename Load>
GSErrCode FillLoadDraft (const char* function, const API_Token& token, API_Element& element, const API_Guid& classId, const Load& load,
						 Load AnalyticalElementRecord::*member, GSErrCode (*check) (const ProjectState&, const AnalyticalElementRecord&))
{
	if (GSErrCode err = EnterAnalyticalElementCall (function, token, GuidText (load.partRef.elemGuid)); err != NoError)
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	AnalyticalElementRecord probe;
	probe.classId = classId;
	probe.*member = load;
	if (GSErrCode err = check (session.project, probe); err != NoError)
		return err;
	AnalyticalElementRecord* record = nullptr;
	if (GSErrCode err = EditAnalyticalDraft (element, classId, record); err != NoError)
		return err;
	record->*member = load;
	return NoError;
}

std::string ModelAndElement (const API_Guid& model, const API_Guid& elem)
{
	return GuidText (model) + " " + GuidText (elem);
}

}

// ---- reading -------------------------------------------------------------------------------------------

GSErrCode ACAPI_Analytical_GetPointLoadFromElement (const API_Token& token, const API_Element& element, API_AnalyticalPointLoadType& load)
{
	return ReadAnalyticalElement ("ACAPI_Analytical_GetPointLoadFromElement", token, nullptr, element.header.guid, API_AnalyticalPointLoadID, [&] (const ProjectState&, const AnalyticalElementRecord& record) {
		load = record.pointLoad;
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_GetAnalyticalPointLoadGeometry (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
														   API_AnalyticalPointLoadGeometry& geometry)
{
	if (GSErrCode err = EnterAnalyticalElementCall ("ACAPI_Analytical_GetAnalyticalPointLoadGeometry", token, ModelAndElement (analyticalModelGuid, elemGuid));
		err != NoError)
		return err;
	Lock lock (TheSession ().mutex);
	const AnalyticalElementRecord* record = nullptr;
	AnalyticalPartPlace place;
	if (GSErrCode err = LoadInModel (analyticalModelGuid, elemGuid, API_AnalyticalPointLoadID, record, place); err != NoError)
		return err;
	if (place.points.empty ())
		return APIERR_BADPARS;
	geometry.coordinate = place.points.front ();
	return NoError;
}

GSErrCode ACAPI_Analytical_GetEdgeLoadFromElement (const API_Token& token, const API_Element& element, API_AnalyticalEdgeLoadType& load)
{
	return ReadAnalyticalElement ("ACAPI_Analytical_GetEdgeLoadFromElement", token, nullptr, element.header.guid, API_AnalyticalEdgeLoadID, [&] (const ProjectState&, const AnalyticalElementRecord& record) {
		load = record.edgeLoad;
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_SetEdgeLoadCustomDataFromMemo (const API_Token& token, const API_ElementMemo& memo, API_EdgeLoadCustomData& customData)
{
	return CurvesFromMemo ("ACAPI_Analytical_SetEdgeLoadCustomDataFromMemo", token, memo, customData.curves);
}

GSErrCode ACAPI_Analytical_GetEdgeLoadGeometry (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid, API_EdgeLoadCustomData& geometry)
{
	if (GSErrCode err = EnterAnalyticalElementCall ("ACAPI_Analytical_GetEdgeLoadGeometry", token, ModelAndElement (analyticalModelGuid, elemGuid)); err != NoError)
		return err;
	return LoadCurvesInModel (analyticalModelGuid, elemGuid, API_AnalyticalEdgeLoadID, geometry.curves);
}

GSErrCode ACAPI_Analytical_GetSurfaceLoadFromElement (const API_Token& token, const API_Element& element, API_AnalyticalSurfaceLoadType& load)
{
	return ReadAnalyticalElement ("ACAPI_Analytical_GetSurfaceLoadFromElement", token, nullptr, element.header.guid, API_AnalyticalSurfaceLoadID, [&] (const ProjectState&, const AnalyticalElementRecord& record) {
		load = record.surfaceLoad;
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_SetSurfaceLoadCustomDataFromMemo (const API_Token& token, const API_ElementMemo& memo, API_SurfaceLoadCustomData& customData)
{
	return CurvesFromMemo ("ACAPI_Analytical_SetSurfaceLoadCustomDataFromMemo", token, memo, customData.curves);
}

GSErrCode ACAPI_Analytical_GetSurfaceLoadGeometry (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
												   API_SurfaceLoadCustomData& geometry)
{
	if (GSErrCode err = EnterAnalyticalElementCall ("ACAPI_Analytical_GetSurfaceLoadGeometry", token, ModelAndElement (analyticalModelGuid, elemGuid)); err != NoError)
		return err;
	return LoadCurvesInModel (analyticalModelGuid, elemGuid, API_AnalyticalSurfaceLoadID, geometry.curves);
}

// ---- filling ---------------------------------------------------------------------------------------------

GSErrCode ACAPI_Analytical_SetElementFromPointLoad (const API_Token& token, const API_AnalyticalPointLoadType& load, API_Element& element)
{
	return FillLoadDraft ("ACAPI_Analytical_SetElementFromPointLoad", token, element, API_AnalyticalPointLoadID, load, &AnalyticalElementRecord::pointLoad,
						  CheckPointLoad);
}

GSErrCode ACAPI_Analytical_SetElementFromEdgeLoad (const API_Token& token, const API_AnalyticalEdgeLoadType& load, API_Element& element)
{
	return FillLoadDraft ("ACAPI_Analytical_SetElementFromEdgeLoad", token, element, API_AnalyticalEdgeLoadID, load, &AnalyticalElementRecord::edgeLoad,
						  CheckEdgeLoad);
}

GSErrCode ACAPI_Analytical_SetElementFromSurfaceLoad (const API_Token& token, const API_AnalyticalSurfaceLoadType& load, API_Element& element)
{
	return FillLoadDraft ("ACAPI_Analytical_SetElementFromSurfaceLoad", token, element, API_AnalyticalSurfaceLoadID, load, &AnalyticalElementRecord::surfaceLoad,
						  CheckSurfaceLoad);
}

GSErrCode ACAPI_Analytical_SetMemoFromEdgeLoadCustomData (const API_Token& token, const API_EdgeLoadCustomData& customData, API_ElementMemo& memo)
{
	return CurvesToMemo ("ACAPI_Analytical_SetMemoFromEdgeLoadCustomData", token, customData.curves, memo);
}

GSErrCode ACAPI_Analytical_SetMemoFromSurfaceLoadCustomData (const API_Token& token, const API_SurfaceLoadCustomData& customData, API_ElementMemo& memo)
{
	return CurvesToMemo ("ACAPI_Analytical_SetMemoFromSurfaceLoadCustomData", token, customData.curves, memo);
}

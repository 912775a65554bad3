// The analytical model's calls: the model of the current view and its settings, the generated
// members, their part references and coordinate systems, releases and stretches. Every call is
// one line of the call log (the token first) and open to faults; a token not the caller's own
// (the null token or another add-on's) is refused.
#include "Analytical/AnalyticalModel.hpp"
#include "Analytical/AnalyticalStore.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Core/FileValues.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>

using namespace acstub::model;

namespace {

// Answers the analytical API calls from one generated model and from the analytical settings kept
// in the project. Each call first passes one of the two entry macros, which can end it with an
// error before it reads or changes anything. Reads of the model run under the session's lock and
// copy their results out; changes go through ChangeInStep, which also wants an open undo scope.
// Releases and stretches are stored in the project by element guid, apart from the generated
// model, which here only decides whether the element has a curve member to carry them.
#define ANALYTICAL_CALL(function, token, rest)                                          \
	if (GSErrCode err = EnterAnalyticalCall (function, token, rest); err != NoError)     \
		return err;

// Declares takesEffect in the calling function itself, so the macro fits once per function and
// must stand ahead of the lambda that captures the flag. When the flag comes back false, the call
// still runs its checks and reports their errors, but then answers NoError without changing
// anything.
#define ANALYTICAL_CHANGE(function, token, rest)                                                      \
	bool takesEffect = true;                                                                          \
	if (GSErrCode err = EnterAnalyticalChange (function, token, rest, takesEffect); err != NoError)    \
		return err;

// Only the floor plan and the 3D window count; with another window current, the lookup of the
// current model answers APIERR_BADDATABASE and leaves the caller's guid alone.
bool IsCurrentModelWindow (const Session& session)
{
	return session.currentWindow.type == APIWind_FloorPlanID || session.currentWindow.type == APIWind_3DModelID;
}

API_Coord3D Sub (const API_Coord3D& a, const API_Coord3D& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
API_Coord3D Cross (const API_Coord3D& a, const API_Coord3D& b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }
double Length (const API_Coord3D& a) { return std::sqrt (a.x * a.x + a.y * a.y + a.z * a.z); }
// A vector of zero length comes back unchanged instead of being divided by zero, so code that
// needs a true direction must test the length first, as MemberLCS does for its y axis. For
// example, (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
API_Coord3D Unit (const API_Coord3D& a)
{
	const double l = Length (a);
	return l > 0 ? API_Coord3D { a.x / l, a.y / l, a.z / l } : a;
}

// Contour 0 is the outline and contour n is holeContours[n - 1], so with two holes the valid
// indices are 0, 1 and 2. An index out of range gives nullptr, which the callers turn into
// APIERR_BADPARS. The result points into the member, so it must not be kept after the lock on the
// model is released.
const API_AnalyticalCurve* SurfaceEdge (const API_AnalyticalSurfaceMember& member, const API_InternalAnalyticalMemberPartId& part)
{
	const GS::Array<API_AnalyticalCurve>* contour = nullptr;
	if (part.contourIndex == 0)
		contour = &member.contour;
	else if (part.contourIndex > 0 && static_cast<USize> (part.contourIndex) <= member.holeContours.GetSize ())
		contour = &member.holeContours[part.contourIndex - 1];
	if (contour == nullptr || part.edgeOrVertexIndex < 0 || static_cast<USize> (part.edgeOrVertexIndex) >= contour->GetSize ())
		return nullptr;
	return &(*contour)[part.edgeOrVertexIndex];
}

// The member's coordinate system: a curve member's x along its axis, a surface member's z along its normal.
GSErrCode MemberLCS (const GeneratedAnalyticalModel& model, const API_Guid& elem, API_CoordinateSystem& lcs)
{
	// Curve members are tried first; the surface branch is reached only when the guid names no
	// curve member.
	if (const auto curve = model.curves.find (elem); curve != model.curves.end ()) {
		const API_AnalyticalCurve& axis = curve->second.curve;
		lcs.origo = axis.begNode.coord;
		lcs.xAxis = Unit (Sub (axis.endNode.coord, axis.begNode.coord));
		// Crossing the world's vertical with the axis gives a horizontal y, so the z that follows
		// leans upward. An axis along (1, 0, 0) gives y (0, 1, 0) and z (0, 0, 1).
		API_Coord3D y = Cross ({ 0.0, 0.0, 1.0 }, lcs.xAxis);
		// A vertical axis makes the cross product vanish, and without a substitute there would be
		// no second direction to build on. For an axis along (0, 0, 1) the fixed y leads to z (-1,
		// 0, 0).
		if (Length (y) < 1e-9)
			y = { 0.0, 1.0, 0.0 };
		lcs.yAxis = Unit (y);
		lcs.zAxis = Unit (Cross (lcs.xAxis, lcs.yAxis));
		return NoError;
	}
	if (const auto surface = model.surfaces.find (elem); surface != model.surfaces.end ()) {
		const API_AnalyticalSurfaceMember& member = surface->second.member;
		lcs.origo = member.planeSurface.basePoint;
		lcs.zAxis = Unit (member.planeSurface.normalVector);
		lcs.xAxis = Unit (member.lcsXVector);
		// The order of the factors keeps the system right-handed: z (0, 0, 1) and x (1, 0, 0) give
		// y (0, 1, 0).
		lcs.yAxis = Unit (Cross (lcs.zAxis, lcs.xAxis));
		return NoError;
	}
	return APIERR_BADID;
}

std::string GuidKey (const API_Guid& guid)
{
	return GuidText (guid);
}

// A read of the generated model the guid names (the one model there is), under the session's lock.
template <typename Read>
GSErrCode ReadModel (const API_Guid& analyticalModelGuid, Read&& read)
{
	if (analyticalModelGuid != AnalyticalModelGuid)
		return APIERR_BADID;
	// The callback runs with the lock held, and the model reference it gets is meant for that time
	// only. Callbacks therefore copy what they hand back and must not let pointers into the model
	// escape.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return read (GeneratedAnalyticalModelOf (session.project), session.project);
}

// A change of the analytical settings, under the session's lock, inside an undoable step.
template <typename Change>
GSErrCode ChangeInStep (Change&& change)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The scope is tested under the same lock as the change, so the two cannot drift apart. It
	// also comes before the callback's own checks: outside a scope, a wrong guid still gives
	// APIERR_NEEDSUNDOSCOPE and not APIERR_BADID.
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	return change (session.project);
}

void CopyGuids (const std::vector<API_Guid>& guids, GS::Array<API_Guid>& copy)
{
	// Without this, guids from an earlier call would stay in the caller's array ahead of the new
	// ones.
	copy.Clear ();
	for (const API_Guid& guid : guids)
		copy.Push (guid);
}

// Builds the answer for a curve member that has no stored release: two descriptions, the beginning
// vertex and then the end vertex, each with its six components rigid. The element's guid doubles
// as the release's guid, the same fallback that ACAPI_Analytical_SetAnalyticalRelease uses.
API_AnalyticalReleaseType DefaultRelease (const API_Guid& elem)
{
	API_AnalyticalReleaseType release;
	release.guid = elem;
	for (API_AnalyticalMemberPartRefType end : { API_AnalyticalMemberPart_BegVertex, API_AnalyticalMemberPart_EndVertex }) {
		API_AnalyticalReleaseDescription d;
		for (API_AnalyticalStiffnessComponent* c : { &d.ux, &d.uy, &d.uz, &d.fix, &d.fiy, &d.fiz })
			c->rigidity = API_AnalyticalRigidity_Rigid;
		d.partRef.elemGuid = elem;
		d.partRef.partRefType = end;
		release.releases.Push (d);
	}
	return release;
}

}

// ---- model and settings --------------------------------------------------------------------------

GSErrCode ACAPI_Analytical_GetCurrentAnalyticalModel (const API_Token& token, API_Guid& analyticalModelGuid)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetCurrentAnalyticalModel", token, "");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!IsCurrentModelWindow (session))
		return APIERR_BADDATABASE;
	analyticalModelGuid = AnalyticalModelGuid;
	return NoError;
}

GSErrCode ACAPI_Analytical_UpdateAnalyticalModel (const API_Token& token, const API_Guid& analyticalModelGuid)
{
	ANALYTICAL_CHANGE ("ACAPI_Analytical_UpdateAnalyticalModel", token, GuidKey (analyticalModelGuid));
	return ChangeInStep ([&] (ProjectState&) {
		if (analyticalModelGuid != AnalyticalModelGuid)
			return APIERR_BADID;
		// Only the generated model is dropped. No project data is edited here, which is why the
		// callback leaves its project argument unnamed.
		if (takesEffect)
			ForgetGeneratedAnalyticalModel ();
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_SetGenerationSettingsToNoRule (const API_Token& token)
{
	ANALYTICAL_CHANGE ("ACAPI_Analytical_SetGenerationSettingsToNoRule", token, "");
	return ChangeInStep ([&] (ProjectState& project) {
		// EditAnalytical is called only when the flag would really change, so a repeated call
		// leaves the analytical data untouched.
		if (takesEffect && !AnalyticalOf (project).generationNoRule)
			EditAnalytical (project).generationNoRule = true;
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_GetModelCheckTypeId (const API_Token& token, API_Guid& modelCheckTypeId)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetModelCheckTypeId", token, "");
	// A fixed guid that depends on no session state, so no lock is taken.
	modelCheckTypeId = AnalyticalModelCheckTypeGuid;
	return NoError;
}

GSErrCode ACAPI_Analytical_GetAnalyticalModelVariation (const API_Token& token, const API_Guid& analyticalModelGuid, API_AnalyticalModelVariation& variation)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetAnalyticalModelVariation", token, GuidKey (analyticalModelGuid));
	if (analyticalModelGuid != AnalyticalModelGuid)
		return APIERR_BADID;
	// The model and its variation lead to each other through fixed guids;
	// ACAPI_Analytical_GetAnalyticalModel goes the opposite way and refuses a different variation.
	variation.amVariationGuid = AnalyticalVariationGuid;
	return NoError;
}

GSErrCode ACAPI_Analytical_GetAnalyticalModel (const API_Token& token, const API_AnalyticalModelVariation& variation, API_Guid& analyticalModelGuid)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetAnalyticalModel", token, GuidKey (variation.amVariationGuid));
	if (variation.amVariationGuid != AnalyticalVariationGuid)
		return APIERR_BADID;
	analyticalModelGuid = AnalyticalModelGuid;
	return NoError;
}

GSErrCode ACAPI_Analytical_GetVisibilitySettings (const API_Token& token, API_AM_VisibilitySettings& settings)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetVisibilitySettings", token, "");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	settings = AnalyticalOf (session.project).visibility;
	return NoError;
}

GSErrCode ACAPI_Analytical_SetVisibilitySettings (const API_Token& token, const API_AM_VisibilitySettings& settings)
{
	ANALYTICAL_CHANGE ("ACAPI_Analytical_SetVisibilitySettings", token, "");
	return ChangeInStep ([&] (ProjectState& project) {
		if (takesEffect)
			EditAnalytical (project).visibility = settings;
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_GetComplementaryProjectMemberType (const API_Token& token, const API_Guid& elemGuid, API_AnalyticalMemberType& memberType)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetComplementaryProjectMemberType", token, GuidKey (elemGuid));
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Looks among the project's elements and not in the generated model, so an element can have a
	// member type here even if no member was generated for it. The answer follows from the
	// element's type alone.
	const ElementData* data = FindElement (session.project, elemGuid);
	if (data == nullptr)
		return APIERR_BADID;
	memberType = AnalyticalMemberTypeOf (data->element.header.type.typeID);
	return NoError;
}

// ---- members -----------------------------------------------------------------------------------

GSErrCode ACAPI_Analytical_GetCurveElements (const API_Token& token, const API_Guid& analyticalModelGuid, GS::Array<API_Guid>& elemGuids)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetCurveElements", token, GuidKey (analyticalModelGuid));
	return ReadModel (analyticalModelGuid, [&] (const GeneratedAnalyticalModel& model, const ProjectState&) {
		CopyGuids (model.curveElements, elemGuids);
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_GetSurfaceElements (const API_Token& token, const API_Guid& analyticalModelGuid, GS::Array<API_Guid>& elemGuids)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetSurfaceElements", token, GuidKey (analyticalModelGuid));
	return ReadModel (analyticalModelGuid, [&] (const GeneratedAnalyticalModel& model, const ProjectState&) {
		CopyGuids (model.surfaceElements, elemGuids);
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_GetCurveMember (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid, API_AnalyticalCurveMember& member)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetCurveMember", token, GuidKey (analyticalModelGuid) + " " + GuidKey (elemGuid));
	return ReadModel (analyticalModelGuid, [&] (const GeneratedAnalyticalModel& model, const ProjectState&) {
		// The guid must be a key of the curve map; an element held only among the surfaces is
		// refused, and the surface call mirrors this.
		const auto found = model.curves.find (elemGuid);
		if (found == model.curves.end ())
			return APIERR_BADID;
		member = found->second;
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_GetSurfaceMember (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid, API_AnalyticalSurfaceMember& member,
											 API_ExportIdMappingType& idMapping)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetSurfaceMember", token, GuidKey (analyticalModelGuid) + " " + GuidKey (elemGuid));
	return ReadModel (analyticalModelGuid, [&] (const GeneratedAnalyticalModel& model, const ProjectState&) {
		const auto found = model.surfaces.find (elemGuid);
		if (found == model.surfaces.end ())
			return APIERR_BADID;
		member = found->second.member;
		idMapping = found->second.idMapping;
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_GetSegmentedSurfaceMember (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
													  GS::Array<API_AnalyticalSurfaceMember>& segments, double segmentationCentralAngle,
													  API_ExportIdMappingType& idMapping)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetSegmentedSurfaceMember", token,
					 GuidKey (analyticalModelGuid) + " " + GuidKey (elemGuid) + " " + std::to_string (segmentationCentralAngle));
	return ReadModel (analyticalModelGuid, [&] (const GeneratedAnalyticalModel& model, const ProjectState&) {
		// The negated comparison refuses a NaN angle together with zero and negative ones, and the
		// second test catches infinity. The angle is judged before the element, so a bad angle
		// with an unknown guid gives APIERR_BADPARS.
		if (!(segmentationCentralAngle > 0.0) || !std::isfinite (segmentationCentralAngle))
			return APIERR_BADPARS;
		const auto found = model.surfaces.find (elemGuid);
		if (found == model.surfaces.end ())
			return APIERR_BADID;
		// Cleared only after both checks, so a refused call leaves the caller's segments as they
		// were.
		segments.Clear ();
		// The model is const here, so nextNodeId is passed along without being advanced in it, and
		// asking for segments leaves the generated model unchanged.
		for (API_AnalyticalSurfaceMember& segment : SegmentSurfaceMember (found->second, segmentationCentralAngle, model.nextNodeId))
			segments.Push (std::move (segment));
		idMapping = found->second.idMapping;
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_GetAnalyticalMemberConnections (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid,
														   GS::HashSet<API_Guid>& connections)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetAnalyticalMemberConnections", token, GuidKey (analyticalModelGuid) + " " + GuidKey (elemGuid));
	return ReadModel (analyticalModelGuid, [&] (const GeneratedAnalyticalModel& model, const ProjectState&) {
		// Tells an unknown guid from a member that touches nothing: the first is an error, while
		// the second may lack an entry in the connection map and gives an empty set with NoError.
		if (!model.curves.contains (elemGuid) && !model.surfaces.contains (elemGuid))
			return APIERR_BADID;
		connections.Clear ();
		if (const auto found = model.connections.find (elemGuid); found != model.connections.end ())
			for (const API_Guid& other : found->second)
				connections.Add (other);
		return NoError;
	});
}

// ---- part references ---------------------------------------------------------------------------

GSErrCode ACAPI_Analytical_GetLCSOfAnalyticalMember (const API_Token& token, const API_AnalyticalMemberPartRef& partRef, API_CoordinateSystem& lcs)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetLCSOfAnalyticalMember", token, GuidKey (partRef.elemGuid));
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Only the reference's elemGuid counts. The parts of a member share its one system, whatever
	// part type or part id the reference carries.
	return MemberLCS (GeneratedAnalyticalModelOf (session.project), partRef.elemGuid, lcs);
}

GSErrCode ACAPI_Analytical_GetLCSOfAnalyticalMemberInIntersection (const API_Token& token, const API_AnalyticalMemberPartRef& partRef,
																   const API_AnalyticalMemberPartRef& intersectingPartRef, API_CoordinateSystem& lcs)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetLCSOfAnalyticalMemberInIntersection", token, GuidKey (partRef.elemGuid) + " " + GuidKey (intersectingPartRef.elemGuid));
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const GeneratedAnalyticalModel& model = GeneratedAnalyticalModelOf (session.project);
	// Both systems are worked out before lcs is written, so an unknown element on either side
	// leaves the caller's value unchanged.
	API_CoordinateSystem first {}, second {};
	if (GSErrCode err = MemberLCS (model, partRef.elemGuid, first); err != NoError)
		return err;
	if (GSErrCode err = MemberLCS (model, intersectingPartRef.elemGuid, second); err != NoError)
		return err;
	// The first part's x axis, turned into the plane that both x axes span.
	lcs = first;
	const API_Coord3D normal = Cross (first.xAxis, second.xAxis);
	// With unit x axes this length is the sine of the angle between them. Parallel axes span no
	// plane, and then the first member's own system stands. For x axes (1, 0, 0) and (0, 0, 1) the
	// normal is (0, -1, 0), which becomes z, and y turns to (0, 0, 1), inside the shared plane.
	if (Length (normal) > 1e-9) {
		lcs.zAxis = Unit (normal);
		lcs.yAxis = Unit (Cross (lcs.zAxis, lcs.xAxis));
	}
	return NoError;
}

GSErrCode ACAPI_Analytical_GetAnalyticalMemberPartRefCoord (const API_Token& token, const API_Guid& analyticalModelGuid, const API_AnalyticalMemberPartRef& partRef,
															API_AnalyticalNode& node)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetAnalyticalMemberPartRefCoord", token, GuidKey (analyticalModelGuid) + " " + GuidKey (partRef.elemGuid));
	return ReadModel (analyticalModelGuid, [&] (const GeneratedAnalyticalModel& model, const ProjectState&) {
		// Both maps are searched before the part type is looked at, so an unknown element gives
		// APIERR_BADID even when its part type would be refused too.
		const auto curve = model.curves.find (partRef.elemGuid);
		const auto surface = model.surfaces.find (partRef.elemGuid);
		if (curve == model.curves.end () && surface == model.surfaces.end ())
			return APIERR_BADID;
		switch (partRef.partRefType) {
			case API_AnalyticalMemberPart_CustomVertex:
				// The coordinate comes straight from the reference, and the zero takes the place
				// of a node id because the point is no node of the model.
				node = { 0, partRef.customVertexCoord };
				return NoError;
			case API_AnalyticalMemberPart_BegVertex:
			case API_AnalyticalMemberPart_EndVertex: {
				const bool beg = partRef.partRefType == API_AnalyticalMemberPart_BegVertex;
				// A curve member has a single axis, so the reference's part id is not consulted.
				if (curve != model.curves.end ()) {
					node = beg ? curve->second.curve.begNode : curve->second.curve.endNode;
					return NoError;
				}
				// A surface member's vertex: the start or end of the named contour edge.
				const API_AnalyticalCurve* edge = SurfaceEdge (surface->second.member, partRef.partId);
				if (edge == nullptr)
					return APIERR_BADPARS;
				node = beg ? edge->begNode : edge->endNode;
				return NoError;
			}
			// Edge and surface parts have no single point to return.
			default:
				return APIERR_BADPARS;
		}
	});
}

GSErrCode ACAPI_Analytical_GetAnalyticalMemberPartRefCurve (const API_Token& token, const API_Guid& analyticalModelGuid, const API_AnalyticalMemberPartRef& partRef,
															API_AnalyticalCurve& curve)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetAnalyticalMemberPartRefCurve", token, GuidKey (analyticalModelGuid) + " " + GuidKey (partRef.elemGuid));
	return ReadModel (analyticalModelGuid, [&] (const GeneratedAnalyticalModel& model, const ProjectState&) {
		const auto curveMember = model.curves.find (partRef.elemGuid);
		const auto surface = model.surfaces.find (partRef.elemGuid);
		if (curveMember == model.curves.end () && surface == model.surfaces.end ())
			return APIERR_BADID;
		if (partRef.partRefType != API_AnalyticalMemberPart_Edge && partRef.partRefType != API_AnalyticalMemberPart_RatioEdge &&
			partRef.partRefType != API_AnalyticalMemberPart_CustomEdge)
			return APIERR_BADPARS;
		// The surface iterator is followed only when the element is no curve member, and the check
		// above ensures that it is valid then.
		const API_AnalyticalCurve* edge = curveMember != model.curves.end () ? &curveMember->second.curve : SurfaceEdge (surface->second.member, partRef.partId);
		if (edge == nullptr)
			return APIERR_BADPARS;
		// The whole edge is copied first, so a ratio part keeps the edge's type and has only its
		// two end nodes replaced.
		curve = *edge;
		if (partRef.partRefType == API_AnalyticalMemberPart_RatioEdge) {
			// The part of a straight edge between the two ratios; its ends are no nodes of the model.
			if (edge->type != API_AnalyticalCurve_Line || partRef.ratioStart < 0.0 || partRef.ratioEnd > 1.0 || partRef.ratioStart > partRef.ratioEnd)
				return APIERR_BADPARS;
			// Ratios are measured from the beginning node. On an edge from (0, 0, 0) to (10, 0,
			// 0), ratios 0.25 and 0.75 put the ends at x 2.5 and 7.5; equal ratios give a part of
			// no length.
			const API_Coord3D a = edge->begNode.coord, d = Sub (edge->endNode.coord, a);
			curve.begNode = { 0, { a.x + d.x * partRef.ratioStart, a.y + d.y * partRef.ratioStart, a.z + d.z * partRef.ratioStart } };
			curve.endNode = { 0, { a.x + d.x * partRef.ratioEnd, a.y + d.y * partRef.ratioEnd, a.z + d.z * partRef.ratioEnd } };
		}
		return NoError;
	});
}

// ---- releases and stretches ------------------------------------------------------------------------

GSErrCode ACAPI_Analytical_GetAnalyticalRelease (const API_Token& token, const API_Guid& analyticalModelGuid, const API_Guid& elemGuid, API_AnalyticalReleaseType& release)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetAnalyticalRelease", token, GuidKey (analyticalModelGuid) + " " + GuidKey (elemGuid));
	return ReadModel (analyticalModelGuid, [&] (const GeneratedAnalyticalModel& model, const ProjectState& project) {
		// A release is answered only while the element has a curve member, even if one is still
		// stored under its guid.
		if (!model.curves.contains (elemGuid))
			return APIERR_BADID;
		const AnalyticalData& data = AnalyticalOf (project);
		const auto found = data.releases.find (elemGuid);
		release = found != data.releases.end () ? found->second : DefaultRelease (elemGuid);
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_SetAnalyticalRelease (const API_Token& token, const API_Guid& elemGuid, const API_AnalyticalReleaseType& release)
{
	ANALYTICAL_CHANGE ("ACAPI_Analytical_SetAnalyticalRelease", token, GuidKey (elemGuid));
	return ChangeInStep ([&] (ProjectState& project) {
		if (!GeneratedAnalyticalModelOf (project).curves.contains (elemGuid))
			return APIERR_BADID;
		// The components are checked before the edit, so one bad value stores nothing. The test
		// relies on Free being the lowest rigidity and CustomTensionOnly the highest; a kind added
		// after it would be refused until this bound is moved.
		for (const API_AnalyticalReleaseDescription& d : release.releases)
			for (const API_AnalyticalStiffnessComponent* c : { &d.ux, &d.uy, &d.uz, &d.fix, &d.fiy, &d.fiz })
				if (c->rigidity < API_AnalyticalRigidity_Free || c->rigidity > API_AnalyticalRigidity_CustomTensionOnly)
					return APIERR_BADPARS;
		if (!takesEffect)
			return NoError;
		AnalyticalData& data = EditAnalytical (project);
		API_AnalyticalReleaseType stored = release;
		// The lookup follows EditAnalytical because its iterator is used to write, and the old
		// guid has to be read before the old release is overwritten.
		const auto found = data.releases.find (elemGuid);
		// The release keeps its identity: a record without a guid takes the one it had.
		if (IsNullGuid (stored.guid))
			stored.guid = found != data.releases.end () ? found->second.guid : elemGuid;
		if (found != data.releases.end ())
			found->second = std::move (stored);
		else {
			// The order list takes the guid only on a first insertion. A later release for the
			// same element replaces the record and keeps its place in the order.
			data.releases.emplace (elemGuid, std::move (stored));
			data.releaseOrder.push_back (elemGuid);
		}
		return NoError;
	});
}

GSErrCode ACAPI_Analytical_GetCustomCurveMemberStretchValues (const API_Token& token, const API_Guid& elemGuid, double& begStretch, double& endStretch)
{
	ANALYTICAL_CALL ("ACAPI_Analytical_GetCustomCurveMemberStretchValues", token, GuidKey (elemGuid));
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!GeneratedAnalyticalModelOf (session.project).curves.contains (elemGuid))
		return APIERR_BADID;
	const AnalyticalData& data = AnalyticalOf (session.project);
	const auto found = data.stretches.find (elemGuid);
	// A curve member with no stored entry reads as unstretched, 0.0 at both ends.
	begStretch = found != data.stretches.end () ? found->second.beg : 0.0;
	endStretch = found != data.stretches.end () ? found->second.end : 0.0;
	return NoError;
}

GSErrCode ACAPI_Analytical_SetCustomCurveMember (const API_Token& token, const API_Guid& elemGuid, double begStretch, double endStretch)
{
	ANALYTICAL_CHANGE ("ACAPI_Analytical_SetCustomCurveMember", token, GuidKey (elemGuid));
	return ChangeInStep ([&] (ProjectState& project) {
		if (!GeneratedAnalyticalModelOf (project).curves.contains (elemGuid))
			return APIERR_BADID;
		// Refuses NaN and infinity; negative stretches pass.
		if (!std::isfinite (begStretch) || !std::isfinite (endStretch))
			return APIERR_BADPARS;
		if (!takesEffect)
			return NoError;
		AnalyticalData& data = EditAnalytical (project);
		// An existing entry makes emplace report false and change nothing, so its values are then
		// assigned. Setting 0.5 and 0.0, then 0.2 and 0.1, leaves the second pair stored and the
		// guid once in stretchOrder.
		if (data.stretches.emplace (elemGuid, AnalyticalStretch { begStretch, endStretch }).second)
			data.stretchOrder.push_back (elemGuid);
		else
			data.stretches[elemGuid] = { begStretch, endStretch };
		return NoError;
	});
}

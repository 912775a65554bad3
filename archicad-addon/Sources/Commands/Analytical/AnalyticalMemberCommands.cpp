// The members of a model: the elements of its curve and surface members, and each member's
// record with its connections.
#include "Commands/Analytical/AnalyticalCommands.hpp"
#include "Commands/Analytical/AnalyticalGeometry.hpp"
#include "Commands/Analytical/AnalyticalModelChoice.hpp"

#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

#include <unordered_set>

namespace {

// Answers two read-only queries on a structural analytical model: which elements are its curve and
// surface members, and the full record of each requested element. Both commands settle the model
// first and then fetch the two member lists, and a failure in either step replaces the whole
// answer. The details command turns those lists into sets to decide which API call fits an
// element, converts the result to JSON and appends the connections. From there on a failure
// concerns one element: it takes that element's place in the answer and the loop goes on.
const char* CurveListMessage = "Failed to get the curve members of the Structural Analytical Model.";
const char* SurfaceListMessage = "Failed to get the surface members of the Structural Analytical Model.";

// Only converts: it makes no ACAPI call of its own, so the member has to be filled in by a
// successful read beforehand.
GS::ObjectState CreateCurveMemberObjectState (const API_AnalyticalCurveMember& member)
{
	GS::ObjectState state;
	AddEnumName (state, "analyticalMemberType", AnalyticalMemberTypeNames, member.memberType);
	state.Add ("elemGuid", CreateGuidObjectState (member.elemGuid));
	state.Add ("crossSection", CreateAnalyticalCrossSectionObjectState (member.crossSection));
	state.Add ("curve", CreateAnalyticalCurveObjectState (member.curve));
	AddAnalyticalNodes (state, "internalNodes", member.internalNodes);
	state.Add ("rotationAngle", member.rotationAngle);
	state.Add ("ey", member.ey);
	state.Add ("eyVector", CreateVector3DObjectState (member.eyVector));
	state.Add ("ez", member.ez);
	state.Add ("ezVector", CreateVector3DObjectState (member.ezVector));
	state.Add ("layerAttrIndex", member.layerAttrIndex);
	AddEnumName (state, "FEMType", Analytical1DFEMTypeNames, member.FEMType);
	const auto addSegment = state.AddList<GS::ObjectState> ("varyingSegmentList");
	for (const API_AnalyticalVaryingSegment& segment : member.varyingSegmentList) {
		GS::ObjectState item;
		item.Add ("begProfile", CreateAnalyticalCrossSectionObjectState (segment.begProfile));
		// The end profile is optional, and Get is reached only once HasValue confirms it. A
		// segment without one has no "endProfile" key at all, so readers must test for the key.
		if (segment.endProfile.HasValue ())
			item.Add ("endProfile", CreateAnalyticalCrossSectionObjectState (segment.endProfile.Get ()));
		item.Add ("span", segment.span);
		addSegment (std::move (item));
	}
	return state;
}

GS::ObjectState CreateIdMappingObjectState (const API_ExportIdMappingType& mapping)
{
	GS::ObjectState state;
	state.Add ("edges", CreateExportMappingTableObjectState (mapping.edges));
	state.Add ("vertices", CreateExportMappingTableObjectState (mapping.vertices));
	return state;
}

// Both lists, or the whole-answer error.
AnalyticalReadError GetMemberLists (const API_Guid& model, GS::Array<API_Guid>& curves, GS::Array<API_Guid>& surfaces)
{
	// The arrays are meaningful only when the returned error is empty. If the surface call fails,
	// curves is already filled, but the callers drop it and answer with the error.
	if (const GSErrCode err = ACAPI_Analytical_GetCurveElements (ACAPI_GetToken (), model, curves); err != NoError)
		return CreateErrorResponse (err, CurveListMessage);
	if (const GSErrCode err = ACAPI_Analytical_GetSurfaceElements (ACAPI_GetToken (), model, surfaces); err != NoError)
		return CreateErrorResponse (err, SurfaceListMessage);
	return {};
}

}

// Serves both a whole surface member and each piece of a segmented one, so a key changed here
// changes both answers. It stands outside the anonymous namespace, which lets other source files
// link to it.
GS::ObjectState CreateAnalyticalSurfaceMemberObjectState (const API_AnalyticalSurfaceMember& member)
{
	GS::ObjectState state;
	AddEnumName (state, "analyticalMemberType", AnalyticalMemberTypeNames, member.memberType);
	state.Add ("elemGuid", CreateGuidObjectState (member.elemGuid));
	// AddObject returns a reference to the nested object, so what is added to surface, plane and
	// cylinder lands directly in state and needs no closing Add.
	GS::ObjectState& surface = state.AddObject ("surface");
	AddEnumName (surface, "surfaceType", AnalyticalSurfaceTypeNames, member.surfaceType);
	GS::ObjectState& plane = surface.AddObject ("planeSurface");
	plane.Add ("basePoint", Create3DCoordinateObjectState (member.planeSurface.basePoint));
	plane.Add ("normalVector", CreateVector3DObjectState (member.planeSurface.normalVector));
	// Plane and cylinder are both written whatever surfaceType holds. The record keeps one shape,
	// and a reader has to consult surfaceType before using either.
	GS::ObjectState& cylinder = surface.AddObject ("cylinderSurface");
	cylinder.Add ("basePoint", Create3DCoordinateObjectState (member.cylinderSurface.basePoint));
	cylinder.Add ("axisDirection", CreateVector3DObjectState (member.cylinderSurface.axisDirection));
	cylinder.Add ("referenceRay", CreateVector3DObjectState (member.cylinderSurface.referenceRay));
	AddAnalyticalCurves (state, "contour", member.contour);
	// Each hole is wrapped in an object with its own "contour" list, which keeps the holes apart:
	// holes of 4 and 1 curves give two entries, not one list of 5 curves.
	const auto addHole = state.AddList<GS::ObjectState> ("holeContours");
	for (const GS::Array<API_AnalyticalCurve>& hole : member.holeContours) {
		GS::ObjectState item;
		AddAnalyticalCurves (item, "contour", hole);
		addHole (std::move (item));
	}
	AddAnalyticalNodes (state, "internalNodes", member.internalNodes);
	state.Add ("thickness", member.thickness);
	state.Add ("lcsXVector", CreateVector3DObjectState (member.lcsXVector));
	state.Add ("ez", member.ez);
	state.Add ("ezVector", CreateVector3DObjectState (member.ezVector));
	state.Add ("materialAttrIndex", member.materialAttrIndex);
	state.Add ("layerAttrIndex", member.layerAttrIndex);
	AddEnumName (state, "FEMType", Analytical2DFEMTypeNames, member.FEMType);
	state.Add ("groupId", CreateGuidObjectState (member.groupGuid));
	return state;
}

GS::ObjectState GetAnalyticalMembersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_Guid model = APINULLGuid;
	if (AnalyticalReadError error = GetAnalyticalModelGuidFromParameters (parameters, model); error.HasValue ())
		return *error;
	GS::Array<API_Guid> curves, surfaces;
	if (AnalyticalReadError error = GetMemberLists (model, curves, surfaces); error.HasValue ())
		return *error;
	// Built only after both lists have been read, so an answer never carries curve members beside
	// a surface error.
	GS::ObjectState response;
	const auto addCurve = response.AddList<GS::ObjectState> ("curveMembers");
	for (const API_Guid& guid : curves)
		addCurve (CreateElementIdObjectState (guid));
	const auto addSurface = response.AddList<GS::ObjectState> ("surfaceMembers");
	for (const API_Guid& guid : surfaces)
		addSurface (CreateElementIdObjectState (guid));
	return response;
}

// Gives one entry per requested element, in request order. For a curve member, an item without an
// id and an element outside the model, the list holds a record, an APIERR_BADPARS error and an
// APIERR_BADID error.
GS::ObjectState GetAnalyticalMemberDetailsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_Guid model = APINULLGuid;
	ObjectItems elements;
	if (AnalyticalReadError error = GetAnalyticalModelAndItems (parameters, "elements", model, elements); error.HasValue ())
		return *error;
	double centralAngle = 0.0;
	// Whether the angle was given decides the mode, not its value: an explicit 0.0 still asks for
	// segmentation, while an absent angle leaves centralAngle unused.
	const bool segmented = parameters.Get ("segmentationCentralAngle", centralAngle);
	GS::Array<API_Guid> curves, surfaces;
	if (AnalyticalReadError error = GetMemberLists (model, curves, surfaces); error.HasValue ())
		return *error;
	// Two hash look-ups classify an element, whatever the size of the model.
	const std::unordered_set<API_Guid> curveSet (curves.begin (), curves.end ());
	const std::unordered_set<API_Guid> surfaceSet (surfaces.begin (), surfaces.end ());

	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("analyticalMembers");
	for (const GS::ObjectState& element : elements) {
		const API_Guid guid = GetGuidFromArrayItem ("elementId", element);
		// The nil guid stands for an absent id. Adding an error before continuing keeps entry and
		// request positions aligned.
		if (guid == APINULLGuid) {
			add (CreateErrorResponse (APIERR_BADPARS, "elementId is missing"));
			continue;
		}
		// Collected locally and added only at the end of the pass, so a later failure leaves no
		// half-filled record in the answer.
		GS::ObjectState item;
		// Curve membership is tested first, and segmentationCentralAngle has no effect in this
		// branch.
		if (curveSet.contains (guid)) {
			API_AnalyticalCurveMember member {};
			if (const GSErrCode err = ACAPI_Analytical_GetCurveMember (ACAPI_GetToken (), model, guid, member); err != NoError) {
				add (CreateErrorResponse (err, "Failed to get the curve member of the element."));
				continue;
			}
			item.Add ("curveMember", CreateCurveMemberObjectState (member));
		} else if (surfaceSet.contains (guid)) {
			// Declared ahead of the branch because either surface call fills it and it is written
			// once after both.
			API_ExportIdMappingType mapping {};
			if (segmented) {
				// One element may yield several pieces, hence a list under its own key instead of
				// the single "surfaceMember" object. All pieces share the one mapping.
				GS::Array<API_AnalyticalSurfaceMember> segments;
				if (const GSErrCode err = ACAPI_Analytical_GetSegmentedSurfaceMember (ACAPI_GetToken (), model, guid, segments, centralAngle, mapping); err != NoError) {
					add (CreateErrorResponse (err, "Failed to get the segmented surface member of the element."));
					continue;
				}
				const auto addSegment = item.AddList<GS::ObjectState> ("segmentedSurfaceMembers");
				for (const API_AnalyticalSurfaceMember& segment : segments)
					addSegment (CreateAnalyticalSurfaceMemberObjectState (segment));
			} else {
				API_AnalyticalSurfaceMember member {};
				if (const GSErrCode err = ACAPI_Analytical_GetSurfaceMember (ACAPI_GetToken (), model, guid, member, mapping); err != NoError) {
					add (CreateErrorResponse (err, "Failed to get the surface member of the element."));
					continue;
				}
				item.Add ("surfaceMember", CreateAnalyticalSurfaceMemberObjectState (member));
			}
			item.Add ("idMapping", CreateIdMappingObjectState (mapping));
		} else {
			add (CreateErrorResponse (APIERR_BADID, "The element is not a member of the Structural Analytical Model."));
			continue;
		}
		// Read for curve and surface members alike. The result is a hash set, so the order of
		// "connections" carries no meaning. An error here discards the member record already read.
		GS::HashSet<API_Guid> connections;
		if (const GSErrCode err = ACAPI_Analytical_GetAnalyticalMemberConnections (ACAPI_GetToken (), model, guid, connections); err != NoError) {
			add (CreateErrorResponse (err, "Failed to get the connections of the analytical member."));
			continue;
		}
		const auto addConnection = item.AddList<GS::ObjectState> ("connections");
		for (const API_Guid& connection : connections)
			addConnection (CreateGuidObjectState (connection));
		add (std::move (item));
	}
	return response;
}

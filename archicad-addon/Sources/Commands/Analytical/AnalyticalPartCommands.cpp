// Member part references, the local coordinate systems of member parts and their nodes and curves.
#include "Commands/Analytical/AnalyticalCommands.hpp"
#include "Commands/Analytical/AnalyticalGeometry.hpp"
#include "Commands/Analytical/AnalyticalModelChoice.hpp"
#include "Commands/Analytical/AnalyticalPartRef.hpp"

#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

// Reads and writes member part references as JSON and answers two batch queries that are built on
// them. Both Execute methods first read their item list, and a failure there replaces the whole
// response. After that each item adds one entry, in input order: either its result or an error
// object in the same place, so a caller can match answers to items by position. The name table
// serves both directions, so a kind is read and written under the same word.
const EnumName<API_AnalyticalMemberPartRefType> AnalyticalMemberPartRefTypeNames[8] = {
	{ API_AnalyticalMemberPart_BegVertex, "BegVertex" }, { API_AnalyticalMemberPart_EndVertex, "EndVertex" },
	{ API_AnalyticalMemberPart_CustomVertex, "CustomVertex" }, { API_AnalyticalMemberPart_Edge, "Edge" },
	{ API_AnalyticalMemberPart_RatioEdge, "RatioEdge" }, { API_AnalyticalMemberPart_Surface, "Surface" },
	{ API_AnalyticalMemberPart_CustomSurface, "CustomSurface" }, { API_AnalyticalMemberPart_CustomEdge, "CustomEdge" }
};

// Only elemGuid and a known partRefType are required. An empty return value means success. On an
// error out may already be partly filled, for example with elemGuid set and partRefType not, so
// callers must drop it.
AnalyticalReadError GetAnalyticalMemberPartRefFromObjectState (const GS::ObjectState& source, API_AnalyticalMemberPartRef& out)
{
	const GS::ObjectState* elem = source.GetObject ("elemGuid");
	if (elem == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "The member part reference has no elemGuid.");
	out.elemGuid = GetGuidFromObjectState (*elem);
	GS::UniString kind;
	if (!source.Get ("partRefType", kind))
		return CreateErrorResponse (APIERR_BADPARS, "The member part reference has no partRefType.");
	if (!EnumFromString (AnalyticalMemberPartRefTypeNames, kind, out.partRefType))
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString ("Unknown partRefType '") + kind + GS::UniString ("'."));
	// Resets the ids before reading, so an out that was used before carries nothing over. The
	// results of Get are ignored on purpose: a partId holding only contourIdx 2 sets contourIndex
	// to 2 and leaves the other two at their initial value.
	out.partId = {};
	if (const GS::ObjectState* partId = source.GetObject ("partId")) {
		partId->Get ("contourIdx", out.partId.contourIndex);
		partId->Get ("edgeOrVertexIdx", out.partId.edgeOrVertexIndex);
		partId->Get ("edgeFragmentIndex", out.partId.edgeFragmentIndex);
	}
	out.customVertexCoord = {};
	if (const GS::ObjectState* custom = source.GetObject ("customVertexData"))
		if (const GS::ObjectState* coord = custom->GetObject ("customVertexCoord"))
			out.customVertexCoord = Get3DCoordinateFromObjectState (*coord);
	// Both ratios start at 0.0 and each is read on its own. With ratioEnd 0.5 alone the reference
	// holds 0.0 and 0.5; without ratioEdgeData it holds 0.0 and 0.0.
	out.ratioStart = out.ratioEnd = 0.0;
	if (const GS::ObjectState* ratio = source.GetObject ("ratioEdgeData")) {
		ratio->Get ("ratioStart", out.ratioStart);
		ratio->Get ("ratioEnd", out.ratioEnd);
	}
	return {};
}

// Writes all the blocks whatever the kind is, so a vertex reference also carries ratioEdgeData.
// The top level field names are those the reader above takes, which lets a script pass a reference
// it received back in.
GS::ObjectState CreateAnalyticalMemberPartRefObjectState (const API_AnalyticalMemberPartRef& ref)
{
	GS::ObjectState state;
	state.Add ("elemGuid", CreateGuidObjectState (ref.elemGuid));
	AddEnumName (state, "partRefType", AnalyticalMemberPartRefTypeNames, ref.partRefType);
	state.Add ("partId", CreateInternalAnalyticalMemberPartIdObjectState (ref.partId));
	state.AddObject ("customVertexData").Add ("customVertexCoord", Create3DCoordinateObjectState (ref.customVertexCoord));
	GS::ObjectState& ratio = state.AddObject ("ratioEdgeData");
	ratio.Add ("ratioStart", ref.ratioStart);
	ratio.Add ("ratioEnd", ref.ratioEnd);
	return state;
}

// The coordinate system is asked for per item, so one bad reference does not stop the others.
GS::ObjectState GetLCSOfAnalyticalMembersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (AnalyticalReadError error = GetAnalyticalItems (parameters, "memberParts", items); error.HasValue ())
		return *error;
	GS::ObjectState response;
	// The adder appends to the list held inside response, so response has to stay alive for as
	// long as add is used.
	const auto add = response.AddList<GS::ObjectState> ("localCoordinateSystems");
	for (const GS::ObjectState& item : items) {
		const GS::ObjectState* refObject = item.GetObject ("memberPartRef");
		if (refObject == nullptr) {
			add (CreateErrorResponse (APIERR_BADPARS, "memberPartRef is missing"));
			continue;
		}
		API_AnalyticalMemberPartRef ref {};
		if (AnalyticalReadError error = GetAnalyticalMemberPartRefFromObjectState (*refObject, ref); error.HasValue ()) {
			add (*error);
			continue;
		}
		API_CoordinateSystem lcs {};
		GSErrCode err = NoError;
		// The mere presence of intersectingMemberPartRef selects the intersection call. If it is
		// present but unreadable, the item fails; it does not fall back to the plain coordinate
		// system, which would answer a different question.
		if (const GS::ObjectState* intersecting = item.GetObject ("intersectingMemberPartRef")) {
			API_AnalyticalMemberPartRef other {};
			if (AnalyticalReadError error = GetAnalyticalMemberPartRefFromObjectState (*intersecting, other); error.HasValue ()) {
				add (*error);
				continue;
			}
			err = ACAPI_Analytical_GetLCSOfAnalyticalMemberInIntersection (ACAPI_GetToken (), ref, other, lcs);
		} else {
			err = ACAPI_Analytical_GetLCSOfAnalyticalMember (ACAPI_GetToken (), ref, lcs);
		}
		if (err != NoError) {
			add (CreateErrorResponse (err, "Failed to get the local coordinate system of the member part."));
			continue;
		}
		GS::ObjectState answer;
		GS::ObjectState& system = answer.AddObject ("localCoordinateSystem");
		system.Add ("xVector", CreateVector3DObjectState (lcs.xAxis));
		system.Add ("yVector", CreateVector3DObjectState (lcs.yAxis));
		add (std::move (answer));
	}
	return response;
}

// One model is chosen for the whole call and used for each reference. The kind of the reference
// decides whether the entry holds a node or a curve.
GS::ObjectState GetAnalyticalMemberPartGeometriesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_Guid model = APINULLGuid;
	ObjectItems refs;
	if (AnalyticalReadError error = GetAnalyticalModelAndItems (parameters, "memberPartRefs", model, refs); error.HasValue ())
		return *error;
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("geometries");
	for (const GS::ObjectState& refObject : refs) {
		API_AnalyticalMemberPartRef ref {};
		if (AnalyticalReadError error = GetAnalyticalMemberPartRefFromObjectState (refObject, ref); error.HasValue ()) {
			add (*error);
			continue;
		}
		GS::ObjectState answer;
		// Inside this switch, break leads to the add after it, while continue goes on with the
		// next reference. A branch that adds an error must therefore use continue, or the
		// reference would get two entries and shift the ones behind it.
		switch (ref.partRefType) {
			case API_AnalyticalMemberPart_BegVertex:
			case API_AnalyticalMemberPart_EndVertex:
			case API_AnalyticalMemberPart_CustomVertex: {
				API_AnalyticalNode node {};
				if (const GSErrCode err = ACAPI_Analytical_GetAnalyticalMemberPartRefCoord (ACAPI_GetToken (), model, ref, node); err != NoError) {
					add (CreateErrorResponse (err, "Failed to get the node of the member part."));
					continue;
				}
				answer.Add ("node", CreateAnalyticalNodeObjectState (node));
				break;
			}
			case API_AnalyticalMemberPart_Edge:
			case API_AnalyticalMemberPart_RatioEdge:
			case API_AnalyticalMemberPart_CustomEdge: {
				API_AnalyticalCurve curve {};
				if (const GSErrCode err = ACAPI_Analytical_GetAnalyticalMemberPartRefCurve (ACAPI_GetToken (), model, ref, curve); err != NoError) {
					add (CreateErrorResponse (err, "Failed to get the curve of the member part."));
					continue;
				}
				answer.Add ("curve", CreateAnalyticalCurveObjectState (curve));
				break;
			}
			// Surface and CustomSurface end up here: they are valid names for the reader, but
			// neither of the two calls above is made for them.
			default:
				add (CreateErrorResponse (APIERR_BADPARS, "Only vertices and edges have a node or a curve."));
				continue;
		}
		add (std::move (answer));
	}
	return response;
}

// The cut planes of the 3D window (its 3D cutaway): whether the cut is on, whether the custom cut
// settings are used, and the planes, each by the four coefficients of its equation.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Converters/MemoHandles.hpp"

#include "ACAPI/APIView3D.hpp"

#include <iterator>
#include <limits>

namespace {

// The record's plane count is 16-bit: more planes than it holds are refused, never wrapped.
constexpr USize MaxCutPlaneCount = std::numeric_limits<short>::max ();

constexpr const char* CutPlaneFields[] = { "pa", "pb", "pc", "pd" };
constexpr double API_3DCutShapeType::* CutPlaneMembers[] = { &API_3DCutShapeType::pa, &API_3DCutShapeType::pb,
															  &API_3DCutShapeType::pc, &API_3DCutShapeType::pd };

// A plane list, Archicad's or our own, freed when the guard goes, on every path.
class CutPlaneList {
public:
	explicit CutPlaneList (API_3DCutShapeType** shapes) : shapes (shapes) {}
	~CutPlaneList () { KillMemoArray (shapes); }
	CutPlaneList (const CutPlaneList&) = delete;
	CutPlaneList& operator= (const CutPlaneList&) = delete;

private:
	API_3DCutShapeType** shapes;
};

GSErrCode ApplyCutPlanes (const GS::Array<GS::ObjectState>& planes)
{
	API_3DCutPlanesInfo info {};
	if (const GSErrCode err = ACAPI_View_Get3DCuttingPlanes (&info); err != NoError)
		return err;
	KillMemoArray (info.shapes);

	info.useCustom = false;
	info.nShapes = static_cast<short> (planes.GetSize ());
	if (planes.IsEmpty ()) {
		info.isCutPlanes = false;
		return ACAPI_View_Change3DCuttingPlanes (&info);
	}

	info.isCutPlanes = true;
	info.shapes = AllocateMemoArray<API_3DCutShapeType> (planes.GetSize ());
	if (info.shapes == nullptr)
		return APIERR_MEMFULL;
	const CutPlaneList owned (info.shapes);
	for (USize i = 0; i < planes.GetSize (); ++i) {
		API_3DCutShapeType& shape = (*info.shapes)[i];
		for (size_t field = 0; field < std::size (CutPlaneFields); ++field)
			planes[i].Get (CutPlaneFields[field], shape.*CutPlaneMembers[field]);
	}
	return ACAPI_View_Change3DCuttingPlanes (&info);
}

}

GS::ObjectState Set3DCutPlanesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::ObjectState> planes;
	if (!parameters.Get ("cutPlanes", planes) || planes.GetSize () > MaxCutPlaneCount)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid parameter: cutPlanes.");

	if (const GSErrCode err = CallUndoableStep ("Set3DCutPlanesCommand", [&] { return ApplyCutPlanes (planes); }); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set 3D cut planes.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState Get3DCutPlanesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_3DCutPlanesInfo info {};
	if (const GSErrCode err = ACAPI_View_Get3DCuttingPlanes (&info); err != NoError)
		return CreateErrorResponse (err, "Failed to get 3D cut planes.");
	const CutPlaneList owned (info.shapes);

	GS::ObjectState answer;
	answer.Add ("isCutPlanes", info.isCutPlanes);
	answer.Add ("useCustom", info.useCustom);
	const auto addPlane = answer.AddList<GS::ObjectState> ("cutPlanes");
	// As many planes as the list holds, whatever the count says.
	const USize count = BoundedHandleCount (info.shapes, info.nShapes);
	for (USize i = 0; i < count; ++i) {
		const API_3DCutShapeType& shape = (*info.shapes)[i];
		GS::ObjectState plane;
		for (size_t field = 0; field < std::size (CutPlaneFields); ++field)
			plane.Add (CutPlaneFields[field], shape.*CutPlaneMembers[field]);
		addPlane (plane);
	}
	return answer;
}

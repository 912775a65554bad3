// The value objects of Opening elements: extrusion and floor plan parameters and the geometry, with
// the checks their setters make.
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"

#include <cmath>
#include <cstring>

namespace ACAPI::Element {

namespace {

using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

// Logs a tested setter and answers its injected refusal or the setter's own check.
Result<void> OpeningSetterCheck (const char* function, bool valid, const char* refusal)
{
	// The injected refusal wins over the value check, and a call with an invalid value is still
	// logged. Nothing is stored here: each setter writes its value after an Ok answer, so a
	// refused call leaves the old one.
	if (std::optional<Error> refused = ObjectCall (function))
		return *refused;
	if (!valid)
		return MakeError (APIERR_BADPARS, refusal);
	return Ok ();
}

// NaN and infinity fail the first test, zero and negative sizes the second.
bool OpeningPositiveSize (double value)
{
	return std::isfinite (value) && value > 0.0;
}

// Covers the 3x3 part of the row-major 3x4 matrix; entries 3, 7 and 11 are the translation and do
// not count. A uniform scale by 2 gives 8, a mirror in one axis gives -1.
double OpeningDeterminant (const API_Tranmat& m)
{
	const double* t = m.tmx;
	return t[0] * (t[5] * t[10] - t[6] * t[9]) - t[1] * (t[4] * t[10] - t[6] * t[8]) + t[2] * (t[4] * t[9] - t[5] * t[8]);
}

// Applies the 3x3 part without the translation. That is right for directions as it stands; for a
// point the caller adds entries 3, 7 and 11.
API_Coord3D OpeningTurned (const API_Tranmat& m, const API_Coord3D& v)
{
	const double* t = m.tmx;
	return { t[0] * v.x + t[1] * v.y + t[2] * v.z, t[4] * v.x + t[5] * v.y + t[6] * v.z, t[8] * v.x + t[9] * v.y + t[10] * v.z };
}

// (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A zero vector is returned unchanged, which
// avoids dividing by zero.
API_Coord3D OpeningUnit (const API_Coord3D& v)
{
	const double length = std::sqrt (v.x * v.x + v.y * v.y + v.z * v.z);
	return length > 0.0 ? API_Coord3D { v.x / length, v.y / length, v.z / length } : v;
}

API_Coord3D OpeningTip (const API_Coord3D& from, const API_Coord3D& axis)
{
	return { from.x + axis.x, from.y + axis.y, from.z + axis.z };
}

// A null guid finds no part and is refused like an unknown one, so a symbol is removed through the
// Clear calls and not by setting a null id.
Result<void> OpeningSymbolCheck (const char* function, const API_Guid& libPart)
{
	if (std::optional<Error> refused = ObjectCall (function, acstub::model::GuidText (libPart)))
		return *refused;
	acstub::model::Session& session = acstub::model::TheSession ();
	acstub::model::Lock lock (session.mutex);
	if (acstub::objectapi::FindSymbolPart (session.project, libPart) == nullptr)
		return MakeError (APIERR_BADID, "The library part of the symbol is not in the project's library.");
	return Ok ();
}

// Needs an id that OpeningSymbolCheck has just accepted, because the lookup result is dereferenced
// without a test. The parameters are replaced by the part's own defaults, so values set for an
// earlier symbol are lost.
void OpeningTakeSymbol (const API_Guid& libPart, OpeningSymbolValues& symbol)
{
	acstub::model::Session& session = acstub::model::TheSession ();
	acstub::model::Lock lock (session.mutex);
	symbol.libPart = libPart;
	symbol.parameters = acstub::objectapi::SymbolParametersOf (*acstub::objectapi::FindSymbolPart (session.project, libPart));
}

// A set given for a symbol must be the symbol's own list, value changes aside.
bool OpeningSameParameterList (const GDL::Parameters& given, const GDL::Parameters& symbol)
{
	// The counts are compared first because the loop below runs over one list and indexes the
	// other with the same i.
	if (given.GetParameterCount () != symbol.GetParameterCount ())
		return false;
	const auto& a = given.GetData ().pars;
	const auto& b = symbol.GetData ().pars;
	// Order matters, since entries are compared by position. Changing A from 1.0 to 2.0 passes;
	// swapping two differently named entries or turning a 2 by 3 array into 3 by 2 does not.
	// strncmp stops at the size of the name field, so a name that fills it is handled too.
	for (size_t i = 0; i < a.size (); ++i)
		if (std::strncmp (a[i].name, b[i].name, sizeof (a[i].name)) != 0 || a[i].typeID != b[i].typeID || a[i].typeMod != b[i].typeMod ||
			a[i].dim1 != b[i].dim1 || a[i].dim2 != b[i].dim2)
			return false;
	return true;
}

// Shared by the cut and uncut symbol; missing is the message for an opening that has no such
// symbol. The given set replaces the stored one as a whole, and a refusal leaves that one
// untouched.
Result<void> OpeningSetSymbolParameters (const char* function, const char* missing, OpeningSymbolValues& symbol, const GDL::Parameters& parameters)
{
	if (std::optional<Error> refused = ObjectCall (function))
		return *refused;
	if (IsNullGuid (symbol.libPart))
		return MakeError (APIERR_BADPARS, missing);
	if (!OpeningSameParameterList (parameters, symbol.parameters))
		return MakeError (APIERR_BADPARS, "The parameters are not those of the symbol.");
	symbol.parameters = parameters;
	return Ok ();
}

}

// ---- extrusion ----------------------------------------------------------------------------------

std::optional<LinkedStatus> OpeningExtrusionParameters::GetLinkedStatus () const
{
	// Linking ties width to height, so it is answered for rectangles alone. The stored status
	// stays for other shapes and appears again when the shape becomes rectangular.
	if (values.shapeType != ShapeType::Rectangular)
		return std::nullopt;
	return values.linkedStatus;
}

std::optional<double> OpeningExtrusionParameters::GetWidth () const
{
	// Width is answered for each shape except a polygon, while height is answered for a rectangle
	// alone. A shape that is neither thus has its size given by the width.
	if (values.shapeType == ShapeType::Polygonal)
		return std::nullopt;
	return values.width;
}

std::optional<double> OpeningExtrusionParameters::GetHeight () const
{
	if (values.shapeType != ShapeType::Rectangular)
		return std::nullopt;
	return values.height;
}

std::optional<double> OpeningExtrusionParameters::GetFiniteBodyLength () const
{
	// A length set earlier stays stored while the limit is not finite; it is just not answered.
	if (values.limitType != LimitType::Finite)
		return std::nullopt;
	return values.finiteBodyLength;
}

Result<void> ModifiableOpeningExtrusionParameters::SetConstraint (Constraint value)
{
	// An enum parameter can hold a number outside its named values after a cast, so the raw number
	// is tested: 3 passes, 4 and -1 are refused.
	const Int32 raw = static_cast<Int32> (value);
	Result<void> checked = OpeningSetterCheck ("ACAPI::Element::ModifiableOpeningExtrusionParameters::SetConstraint", raw >= 0 && raw <= 3,
											   "The constraint is not one of the opening's constraints.");
	if (checked.IsOk ())
		values.constraint = value;
	return checked;
}

void ModifiableOpeningExtrusionParameters::SetLimitType (LimitType value)
{
	values.limitType = value;
}

// Linking does not make the sizes equal at once. A width of 2 and a height of 1 stay so until the
// next SetWidth or SetHeight.
Result<void> ModifiableOpeningExtrusionParameters::SetLinkedStatus (LinkedStatus value)
{
	const Int32 raw = static_cast<Int32> (value);
	Result<void> checked = OpeningSetterCheck ("ACAPI::Element::ModifiableOpeningExtrusionParameters::SetLinkedStatus", raw == 0 || raw == 1,
											   "The linked status is not valid.");
	if (checked.IsOk ())
		values.linkedStatus = value;
	return checked;
}

// Sizes and link status are left alone, so a switch to polygonal and back to rectangular brings
// the earlier width and height back.
void ModifiableOpeningExtrusionParameters::SetShapeType (ShapeType value)
{
	values.shapeType = value;
}

Result<void> ModifiableOpeningExtrusionParameters::SetWidth (double value)
{
	Result<void> checked = OpeningSetterCheck ("ACAPI::Element::ModifiableOpeningExtrusionParameters::SetWidth", OpeningPositiveSize (value),
											   "The width of the opening must be greater than zero.");
	if (checked.IsOk ()) {
		values.width = value;
		// With a linked width of 1 and height of 2, SetWidth (1.5) makes both 1.5. The link acts
		// whatever the shape type is, so set the status to unlinked before giving two different
		// sizes; otherwise the later call decides both.
		if (values.linkedStatus == LinkedStatus::Linked)
			values.height = value;
	}
	return checked;
}

Result<void> ModifiableOpeningExtrusionParameters::SetHeight (double value)
{
	Result<void> checked = OpeningSetterCheck ("ACAPI::Element::ModifiableOpeningExtrusionParameters::SetHeight", OpeningPositiveSize (value),
											   "The height of the opening must be greater than zero.");
	if (checked.IsOk ()) {
		values.height = value;
		// Mirrors SetWidth: SetWidth (1) followed by SetHeight (2) on linked sizes ends with 2 by
		// 2.
		if (values.linkedStatus == LinkedStatus::Linked)
			values.width = value;
	}
	return checked;
}

void ModifiableOpeningExtrusionParameters::SetAnchor (API_AnchorID value)
{
	// The call has no result to report through, so a value outside the range is ignored and the
	// old anchor stays.
	if (value >= APIAnc_LT && value <= APIAnc_RB)
		values.anchor = value;
}

// Zero and negative altitudes are accepted; NaN and infinity are refused.
Result<void> ModifiableOpeningExtrusionParameters::SetAnchorAltitude (double value)
{
	Result<void> checked = OpeningSetterCheck ("ACAPI::Element::ModifiableOpeningExtrusionParameters::SetAnchorAltitude", std::isfinite (value),
											   "The anchor altitude is not a number.");
	if (checked.IsOk ())
		values.anchorAltitude = value;
	return checked;
}

Result<void> ModifiableOpeningExtrusionParameters::SetExtrusionStartOffset (double value)
{
	Result<void> checked = OpeningSetterCheck ("ACAPI::Element::ModifiableOpeningExtrusionParameters::SetExtrusionStartOffset", std::isfinite (value),
											   "The extrusion start offset is not a number.");
	if (checked.IsOk ())
		values.extrusionStartOffset = value;
	return checked;
}

Result<void> ModifiableOpeningExtrusionParameters::SetFiniteBodyLength (double value)
{
	// The limit type plays no part here, so the length may be set before or after switching to a
	// finite body.
	Result<void> checked = OpeningSetterCheck ("ACAPI::Element::ModifiableOpeningExtrusionParameters::SetFiniteBodyLength", OpeningPositiveSize (value),
											   "The length of the opening's body must be greater than zero.");
	if (checked.IsOk ())
		values.finiteBodyLength = value;
	return checked;
}

// The switch and the surface index are stored apart: turning the override off keeps the index for
// when it is turned on again.
void ModifiableOpeningExtrusionParameters::SetExtrusionSurfaceAttributeOverridden (bool value)
{
	values.extrusionSurfaceOverridden = value;
}

void ModifiableOpeningExtrusionParameters::SetOverriddenExtrusionSurfaceAttributeIndex (API_AttributeIndex value)
{
	values.extrusionSurface = value;
	// The link works in one direction. Setting the extrusion surface also sets the end surface,
	// but SetOverriddenEndSurfaceAttributeIndex changes the end surface alone, even while they are
	// linked.
	if (values.surfacesLinked)
		values.endSurface = value;
}

void ModifiableOpeningExtrusionParameters::SetEndSurfaceAttributeOverridden (bool value)
{
	values.endSurfaceOverridden = value;
}

void ModifiableOpeningExtrusionParameters::SetOverriddenEndSurfaceAttributeIndex (API_AttributeIndex value)
{
	values.endSurface = value;
}

// Switching the link on copies nothing. The end surface follows at the next call that sets the
// extrusion surface, so link first and set the index afterwards.
void ModifiableOpeningExtrusionParameters::SetOverriddenSurfaceAttributesLinked (bool value)
{
	values.surfacesLinked = value;
}

// ---- floor plan -----------------------------------------------------------------------------------

std::optional<API_CoverFillTransformation> OpeningFloorPlanParameters::GetCoverFillTransformation () const
{
	// A global orientation answers no transformation, though a stored one is kept and shows again
	// under another orientation.
	if (values.coverFillOrientation == API_HatchGlobal)
		return std::nullopt;
	return values.coverFillTransformation;
}

std::optional<API_Guid> OpeningFloorPlanParameters::GetCutSymbolLibpartId () const
{
	return HasCutSymbol () ? std::optional<API_Guid> (values.cutSymbol.libPart) : std::nullopt;
}

std::optional<API_Guid> OpeningFloorPlanParameters::GetUnCutSymbolLibpartId () const
{
	return HasUnCutSymbol () ? std::optional<API_Guid> (values.unCutSymbol.libPart) : std::nullopt;
}

std::optional<GDL::Parameters> OpeningFloorPlanParameters::GetCutSymbolParameters () const
{
	return HasCutSymbol () ? std::optional<GDL::Parameters> (values.cutSymbol.parameters) : std::nullopt;
}

std::optional<GDL::Parameters> OpeningFloorPlanParameters::GetUnCutSymbolParameters () const
{
	return HasUnCutSymbol () ? std::optional<GDL::Parameters> (values.unCutSymbol.parameters) : std::nullopt;
}

Result<void> ModifiableOpeningFloorPlanParameters::SetCoverFillOrientation (API_HatchOrientationTypeID value)
{
	// Testing the two ends suffices only while the enumerators between them are consecutive. The
	// transformation is not touched by a change of orientation.
	Result<void> checked = OpeningSetterCheck ("ACAPI::Element::ModifiableOpeningFloorPlanParameters::SetCoverFillOrientation",
											   value >= API_HatchGlobal && value <= API_HatchCentered, "The cover fill orientation is not valid.");
	if (checked.IsOk ())
		values.coverFillOrientation = value;
	return checked;
}

Result<void> ModifiableOpeningFloorPlanParameters::SetCoverFillTransformation (const API_CoverFillTransformation& value)
{
	// The cross product is the area spanned by the axes: (1, 0) and (0, 2) give 2 and pass, (1, 1)
	// and (2, 2) give 0 and are refused. A NaN or infinite axis component makes it non-finite as
	// well, so the four need no tests of their own; the origin does.
	const double cross = value.xAxis.x * value.yAxis.y - value.xAxis.y * value.yAxis.x;
	const bool valid = std::isfinite (cross) && std::fabs (cross) > 1e-12 && std::isfinite (value.origo.x) && std::isfinite (value.origo.y);
	Result<void> checked = OpeningSetterCheck ("ACAPI::Element::ModifiableOpeningFloorPlanParameters::SetCoverFillTransformation", valid,
											   "The cover fill transformation is singular.");
	if (checked.IsOk ())
		values.coverFillTransformation = value;
	return checked;
}

Result<void> ModifiableOpeningFloorPlanParameters::SetCutSymbol (const API_Guid& libPart)
{
	Result<void> checked = OpeningSymbolCheck ("ACAPI::Element::ModifiableOpeningFloorPlanParameters::SetCutSymbol", libPart);
	// Runs after the check alone, as OpeningTakeSymbol requires. Choosing a symbol, even the same
	// one again, resets its parameters, so SetCutSymbolParameters belongs after this call.
	if (checked.IsOk ())
		OpeningTakeSymbol (libPart, values.cutSymbol);
	return checked;
}

Result<void> ModifiableOpeningFloorPlanParameters::ClearCutSymbol ()
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Element::ModifiableOpeningFloorPlanParameters::ClearCutSymbol"))
		return *refused;
	// Library part and parameters are reset together, so no parameters remain without the symbol
	// they belong to.
	values.cutSymbol = {};
	return Ok ();
}

Result<void> ModifiableOpeningFloorPlanParameters::SetUnCutSymbol (const API_Guid& libPart)
{
	Result<void> checked = OpeningSymbolCheck ("ACAPI::Element::ModifiableOpeningFloorPlanParameters::SetUnCutSymbol", libPart);
	if (checked.IsOk ())
		OpeningTakeSymbol (libPart, values.unCutSymbol);
	return checked;
}

Result<void> ModifiableOpeningFloorPlanParameters::ClearUnCutSymbol ()
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::Element::ModifiableOpeningFloorPlanParameters::ClearUnCutSymbol"))
		return *refused;
	values.unCutSymbol = {};
	return Ok ();
}

// The set must come from the current symbol's own list, for example one read with
// GetCutSymbolParameters and then changed in its values.
Result<void> ModifiableOpeningFloorPlanParameters::SetCutSymbolParameters (const GDL::Parameters& parameters)
{
	return OpeningSetSymbolParameters ("ACAPI::Element::ModifiableOpeningFloorPlanParameters::SetCutSymbolParameters",
									   "The opening has no cut symbol.", values.cutSymbol, parameters);
}

Result<void> ModifiableOpeningFloorPlanParameters::SetUnCutSymbolParameters (const GDL::Parameters& parameters)
{
	return OpeningSetSymbolParameters ("ACAPI::Element::ModifiableOpeningFloorPlanParameters::SetUnCutSymbolParameters",
									   "The opening has no uncut symbol.", values.unCutSymbol, parameters);
}

// ---- geometry ---------------------------------------------------------------------------------------

API_Coord3D OpeningGeometry::GetVectorX () const
{
	return OpeningTip (values.anchor, values.xAxis);
}

API_Coord3D OpeningGeometry::GetVectorY () const
{
	return OpeningTip (values.anchor, values.yAxis);
}

API_Coord3D OpeningGeometry::GetExtrusionDirection () const
{
	return OpeningTip (values.anchor, values.extrusion);
}

// Moves the anchor and turns the three axes. The polygon is left alone, since its points are
// measured from the anchor along those axes and so follow the frame.
Result<void> ModifiableOpeningGeometry::Transform (const API_Tranmat& matrix)
{
	bool finite = true;
	for (double value : matrix.tmx)
		finite = finite && std::isfinite (value);
	// A matrix with a non-finite entry is given determinant 0, so it ends in the same refusal as a
	// singular one. The absolute value lets mirrors through.
	const double determinant = finite ? OpeningDeterminant (matrix) : 0.0;
	Result<void> checked = OpeningSetterCheck ("ACAPI::Element::ModifiableOpeningGeometry::Transform", std::fabs (determinant) > 1e-12,
											   "The transformation is singular.");
	if (checked.IsErr ())
		return checked;
	// Turned first, then shifted. A quarter turn about z with translation (10, 0, 0) takes anchor
	// (1, 2, 3) to (-2, 1, 3) and then to (8, 1, 3), while x axis (1, 0, 0) becomes (0, 1, 0)
	// without the shift.
	const API_Coord3D moved = OpeningTurned (matrix, values.anchor);
	values.anchor = { moved.x + matrix.tmx[3], moved.y + matrix.tmx[7], moved.z + matrix.tmx[11] };
	// The frame stays one of unit axes; a scale of the matrix is not the opening's size.
	values.xAxis = OpeningUnit (OpeningTurned (matrix, values.xAxis));
	values.yAxis = OpeningUnit (OpeningTurned (matrix, values.yAxis));
	// The extrusion is turned like the other axes, not derived from them, so under a mirror it
	// goes where the matrix sends it. Unit length matters to GetConnectedOpenings, which reads the
	// dot product of two extrusions as the cosine of their angle.
	values.extrusion = OpeningUnit (OpeningTurned (matrix, values.extrusion));
	return checked;
}

}

// GetOpeningDetails, SetOpeningDetails and GetOpeningTransformations: the placement, the cut
// elements, the shape and the extrusion of Opening elements, and where openings of every kind sit.
#include "Commands/Element/Openings/OpeningsCommands.hpp"

#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Commands/Element/Openings/OpeningCommon.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/PolygonConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <array>
#include <cmath>

namespace {

using namespace ACAPI::Element;

API_Coord3D OpeningDetailsSub (const API_Coord3D& a, const API_Coord3D& b)
{
	return { a.x - b.x, a.y - b.y, a.z - b.z };
}

// Right-handed: (1, 0, 0) crossed with (0, 1, 0) gives (0, 0, 1). Swapping the arguments reverses
// the sign.
API_Coord3D OpeningDetailsCross (const API_Coord3D& a, const API_Coord3D& b)
{
	return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

// Archicad gives the frame as the tips X, Y and E of the axes and the extrusion direction; their
// common start point O follows from them, and the axes are the tips less O.
struct OpeningDetailsFrame {
	// A point, taken over as Archicad gives it; the three members below are directions, relative
	// to the common start point.
	API_Coord3D anchor;
	API_Coord3D xAxis;
	API_Coord3D yAxis;
	API_Coord3D extrusion;
};

// Recovers O from the three tips. This holds for unit axes at right angles with the extrusion
// opposite to x × y: turn then equals minus the sum of the three axes, which cancels them out of X
// + Y + E and leaves 3 O. With X (6, 0, 0), Y (5, 1, 0) and E (5, 0, -1), turn is (-1, -1, 1), the
// sum is (15, 0, 0) and O is (5, 0, 0).
OpeningDetailsFrame OpeningDetailsFrameOf (const OpeningGeometry& geometry)
{
	const API_Coord3D x = geometry.GetVectorX ();
	const API_Coord3D y = geometry.GetVectorY ();
	const API_Coord3D e = geometry.GetExtrusionDirection ();
	const API_Coord3D turn = OpeningDetailsCross (OpeningDetailsSub (y, x), OpeningDetailsSub (e, x));
	const API_Coord3D start { (x.x + y.x + e.x + turn.x) / 3.0, (x.y + y.y + e.y + turn.y) / 3.0, (x.z + y.z + e.z + turn.z) / 3.0 };
	return { geometry.GetAnchorPoint (), OpeningDetailsSub (x, start), OpeningDetailsSub (y, start), OpeningDetailsSub (e, start) };
}

GS::ObjectState OpeningDetailsGeometry (const OpeningGeometry& geometry)
{
	const OpeningDetailsFrame frame = OpeningDetailsFrameOf (geometry);
	GS::ObjectState object;
	object.Add ("anchorPoint", Create3DCoordinateObjectState (frame.anchor));
	object.Add ("extrusionDirection", Create3DCoordinateObjectState (frame.extrusion));
	object.Add ("xAxis", Create3DCoordinateObjectState (frame.xAxis));
	object.Add ("yAxis", Create3DCoordinateObjectState (frame.yAxis));
	// An opening without a custom polygon gets no "polygon" member at all.
	if (const std::optional<Geometry::CustomPolygon2D> polygon = geometry.GetPolygon (); polygon.has_value ()) {
		const auto addVertex = object.AddList<GS::ObjectState> ("polygon");
		// The vertices of all contours go into the one list, contour after contour.
		for (UIndex c = 0; c < polygon->GetContourCount (); ++c)
			for (const Geometry::Point2D& vertex : polygon->GetContour (c).GetVertices ())
				addVertex (Create2DCoordinateObjectState (API_Coord { vertex.x, vertex.y }));
	}
	return object;
}

void AddOpeningDetailsIds (GS::ObjectState& entry, const char* member, const std::vector<ACAPI::UniqueID>& ids)
{
	// The list is added before the loop, so the member is there even when no ids follow.
	const auto addId = entry.AddList<GS::ObjectState> (member);
	for (const ACAPI::UniqueID& id : ids)
		addId (CreateIdObjectState ("elementId", id.GetAPIGuid ()));
}

// Fills one opening's entry for GetOpeningDetails. The parent is left out when there is none,
// while the cut elements, geometry and extrusion parameters are written in every case.
void WriteOpeningDetails (const Opening& opening, const API_Guid& givenGuid, GS::ObjectState& entry)
{
	entry.Add ("exists", opening.Exists ());
	if (const std::optional<ACAPI::UniqueID> parent = opening.GetParentElement (); parent.has_value ())
		entry.Add ("parentElementId", CreateGuidObjectState (parent->GetAPIGuid ()));
	AddOpeningDetailsIds (entry, "cutElements", opening.GetCutElements ());
	// Connected openings that cannot be read are left out, without an error.
	const ACAPI::Result<std::vector<ACAPI::UniqueID>> connected = Opening::GetConnectedOpenings (MakeOpeningUniqueID (givenGuid), ACAPI_GetToken ());
	if (connected.IsOk ())
		AddOpeningDetailsIds (entry, "connectedOpenings", connected.Unwrap ());
	entry.Add ("geometry", OpeningDetailsGeometry (opening.GetOpeningGeometry ()));
	entry.Add ("extrusionParameters", CreateOpeningExtrusionParametersObjectState (opening.GetExtrusionParameters ()));
}

// ---- SetOpeningDetails --------------------------------------------------------------------------

// One item's values, read and checked before anything changes.
struct OpeningDetailsChange {
	// An empty optional or an empty list means that this part of the opening stays as it is.
	std::optional<ACAPI::UniqueID>                  parent;
	std::vector<ACAPI::UniqueID>                    addCutElements;
	std::vector<ACAPI::UniqueID>                    removeCutElements;
	std::optional<Geometry::CustomPolygon2D>        polygon;
	std::optional<API_Tranmat>                      transformation;
	std::optional<OpeningExtrusionParametersChange> extrusion;
};

// Returns a message for a bad polygon and nothing otherwise, both when it was read and when the
// item has none; change.polygon tells those two apart.
std::optional<GS::UniString> ReadOpeningDetailsPolygon (const GS::ObjectState& item, OpeningDetailsChange& change)
{
	ObjectItems points;
	if (!GetObjectItems (item, "polygon", points))
		return std::nullopt;
	if (points.GetSize () < 3)
		return GS::UniString ("The 'polygon' must have at least 3 vertices.");
	std::vector<Geometry::Point2D> vertices;
	vertices.reserve (points.GetSize ());
	for (const GS::ObjectState& point : points) {
		const API_Coord coord = Get2DCoordinateFromObjectState (point);
		vertices.push_back ({ coord.x, coord.y });
	}
	// The outline may come back as several polygons, of which the largest is kept, or as none,
	// which is reported as invalid.
	Geometry::CustomMultiPolygon2D polygons = Geometry::CustomPolygon2D::Create (vertices, 0);
	if (polygons.IsEmpty ())
		return GS::UniString ("The 'polygon' is not a valid polygon.");
	change.polygon = polygons.PopLargest ();
	return std::nullopt;
}

// A "transformation" holding anything but numbers counts as absent.
std::optional<GS::UniString> ReadOpeningDetailsTransformation (const GS::ObjectState& item, OpeningDetailsChange& change)
{
	const GS::ObjectState::Value* value = item.GetValue ("transformation");
	// A missing member and one that is not a list both end up as a null pointer here and are
	// ignored.
	const GS::ObjectState::List* list = value != nullptr ? value->GetList () : nullptr;
	if (list == nullptr)
		return std::nullopt;
	std::vector<double> numbers;
	for (const GS::ObjectState::Value& entry : *list) {
		double number = 0.0;
		const GS::ObjectState::Type type = entry.GetType ();
		// Returning here leaves the change without a transformation and gives no message. Twelve
		// entries with one text among them are therefore ignored, while eleven plain numbers are
		// refused below.
		if ((type != GS::ObjectState::Type::Real && type != GS::ObjectState::Type::Integer) || !entry.Get (number))
			return std::nullopt;
		numbers.push_back (number);
	}
	if (numbers.size () != 12)
		return GS::UniString ("The 'transformation' must have 12 numbers.");
	API_Tranmat matrix {};
	// The numbers are taken in storage order, three rows of four with the translation at indices
	// 3, 7 and 11.
	for (size_t i = 0; i < 12; ++i)
		matrix.tmx[i] = numbers[i];
	change.transformation = matrix;
	return std::nullopt;
}

// Reads every part of the item and stops at the first message. The change may be half filled by
// then, so it must not be applied after a failure.
std::optional<GS::UniString> ReadOpeningDetailsChange (const GS::ObjectState& item, OpeningDetailsChange& change)
{
	if (const GS::ObjectState* parent = item.GetObject ("parentElementId"))
		change.parent = MakeOpeningUniqueID (GetGuidFromObjectState (*parent));
	change.addCutElements = GetUniqueIDsFromElementsArray (item, "addCutElements");
	change.removeCutElements = GetUniqueIDsFromElementsArray (item, "removeCutElements");
	if (std::optional<GS::UniString> message = ReadOpeningDetailsPolygon (item, change))
		return message;
	if (std::optional<GS::UniString> message = ReadOpeningDetailsTransformation (item, change))
		return message;
	if (const GS::ObjectState* extrusion = item.GetObject ("extrusionParameters")) {
		// The optional needs a value before the reader can fill it through the reference.
		change.extrusion.emplace ();
		if (std::optional<GS::UniString> message = GetOpeningExtrusionParametersChange (*extrusion, *change.extrusion))
			return message;
	}
	return std::nullopt;
}

// Applies the parts in a fixed order and stops at the first refusal, leaving code and text in
// error for RunOpeningModifierScope.
void ApplyOpeningDetailsChange (Opening::Modifier& modifier, const OpeningDetailsChange& change, OpeningChangeError& error)
{
	const GS::UniString cutElements ("Failed to set the cut elements of the opening: ");
	if (change.parent.has_value () &&
		!error.Check (modifier.ChangeParentElement (*change.parent), "Failed to set the parent element of the opening: "))
		return;
	// Removals come before additions, so an element named in both lists ends up among the cut
	// elements.
	for (const ACAPI::UniqueID& id : change.removeCutElements)
		if (!error.Check (modifier.RemoveCutElement (id), cutElements))
			return;
	for (const ACAPI::UniqueID& id : change.addCutElements)
		if (!error.Check (modifier.AddCutElement (id), cutElements))
			return;
	if (change.extrusion.has_value ()) {
		// Filled by the call below together with the message, and passed on so that the result
		// carries both.
		int code = 0;
		if (std::optional<GS::UniString> message = ApplyOpeningExtrusionParametersChange (modifier.GetExtrusionParameters (), *change.extrusion, code)) {
			error.Set (code, *message);
			return;
		}
	}
	// Leaves before the modifiable geometry is requested when there is nothing to change in it.
	if (!change.polygon.has_value () && !change.transformation.has_value ())
		return;
	ModifiableOpeningGeometry& geometry = modifier.GetOpeningGeometry ();
	// The polygon is set first, so the transformation acts on a geometry that already has the new
	// outline.
	if (change.polygon.has_value ())
		geometry.SetPolygon (*change.polygon);
	if (change.transformation.has_value ())
		error.Check (geometry.Transform (*change.transformation), "Failed to set the transformation of the opening: ");
}

// The item is read and checked completely before the modifier scope is opened, so bad input
// changes nothing.
GS::ObjectState SetOneOpeningDetails (const Opening& opening, const GS::ObjectState& item)
{
	OpeningDetailsChange change;
	if (std::optional<GS::UniString> message = ReadOpeningDetailsChange (item, change))
		return CreateFailedExecutionResult (APIERR_BADPARS, *message);
	return RunOpeningModifierScope (opening, "Set Opening Details", [&] (Opening::Modifier& modifier, OpeningChangeError& error) {
		ApplyOpeningDetailsChange (modifier, change, error);
	});
}

// ---- GetOpeningTransformations -------------------------------------------------------------------

void AddTranmat (GS::ObjectState& object, const GS::String& name, const API_Tranmat& matrix)
{
	// Writes the 12 numbers in the same row order that ReadOpeningDetailsTransformation accepts.
	const auto addNumber = object.AddList<double> (name);
	for (double value : matrix.tmx)
		addNumber (value);
}

// Columns x, y and z = x × y of the opening's frame, the anchor point as the translation.
API_Tranmat OpeningDetailsLocalToGlobal (const OpeningGeometry& geometry)
{
	const OpeningDetailsFrame frame = OpeningDetailsFrameOf (geometry);
	const API_Coord3D& x = frame.xAxis;
	const API_Coord3D& y = frame.yAxis;
	// Computed rather than taken from the extrusion, which points the other way. The determinant
	// of such a matrix is the squared length of x × y and so not negative, which means an Opening
	// element is not reported as mirrored.
	const API_Coord3D z = OpeningDetailsCross (x, y);
	const API_Coord3D& a = frame.anchor;
	return { { x.x, y.x, z.x, a.x, x.y, y.y, z.y, a.y, x.z, y.z, z.z, a.z } };
}

// Expands the 3 by 3 part along its first row; the translation at 3, 7 and 11 plays no role. The
// identity gives 1, and reversing one axis gives -1.
double OpeningDetailsDeterminant (const API_Tranmat& t)
{
	const double* m = t.tmx;
	return m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) + m[2] * (m[4] * m[9] - m[5] * m[8]);
}

// The adjugate over d for the 3 by 3 part; the translation is minus that applied to the matrix's.
API_Tranmat OpeningDetailsInverse (const API_Tranmat& t, double d)
{
	// Divides by d without a test, so the caller must have ruled out a determinant of zero.
	const double* m = t.tmx;
	const std::array<double, 9> inv {
		(m[5] * m[10] - m[6] * m[9]) / d, (m[2] * m[9] - m[1] * m[10]) / d, (m[1] * m[6] - m[2] * m[5]) / d,
		(m[6] * m[8] - m[4] * m[10]) / d, (m[0] * m[10] - m[2] * m[8]) / d, (m[2] * m[4] - m[0] * m[6]) / d,
		(m[4] * m[9] - m[5] * m[8]) / d, (m[1] * m[8] - m[0] * m[9]) / d, (m[0] * m[5] - m[1] * m[4]) / d
	};
	API_Tranmat result {};
	for (int row = 0; row < 3; ++row) {
		// Moves from rows of three to rows of four: inv[5], row 1 and column 2, lands in tmx[6].
		for (int col = 0; col < 3; ++col)
			result.tmx[row * 4 + col] = inv[row * 3 + col];
		// From p = R q + t follows q = R⁻¹ p - R⁻¹ t. With an identity rotation and the
		// translation (5, 0, 2) the inverse translation is (-5, 0, -2).
		result.tmx[row * 4 + 3] = -(inv[row * 3] * m[3] + inv[row * 3 + 1] * m[7] + inv[row * 3 + 2] * m[11]);
	}
	return result;
}

// The element's local-to-global matrix, or the item's error.
std::optional<GS::ObjectState> OpeningDetailsMatrixOf (const API_Guid& guid, API_Tranmat& matrix)
{
	// The header is loaded first because the element type decides where the matrix comes from.
	API_Elem_Head header {};
	if (!LoadElementHeaderByGuid (guid, header))
		return CreateErrorResponse (APIERR_BADID, "Element not found");
	switch (header.type.typeID) {
		case API_WindowID:
		case API_DoorID:
		case API_SkylightID:
			// For these three types Archicad supplies the matrix itself; for an Opening element it
			// is built from the geometry below.
			if (const GSErrCode err = ACAPI_Element_GetOpeningTransformation (guid, &matrix); err != NoError)
				return CreateErrorResponse (err, "Failed to get the transformation of the opening");
			return std::nullopt;
		// The braces are needed: without them the jump to default would pass the initialization of
		// opening, which does not compile.
		case API_OpeningID: {
			ACAPI::Result<Opening> opening = LoadOpening (guid);
			if (opening.IsErr ())
				return CreateErrorResponse (opening.UnwrapErr ().code, "Failed to read the geometry of the opening");
			matrix = OpeningDetailsLocalToGlobal (opening.Unwrap ().GetOpeningGeometry ());
			return std::nullopt;
		}
		default:
			return CreateErrorResponse (APIERR_BADID, "Element is not an Opening, Window, Door or Skylight");
	}
}

// Builds the entry for one element, or an error in its place, so that the response keeps one entry
// per requested element.
GS::ObjectState OpeningTransformationEntry (const GS::ObjectState& item)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "elementId is missing");
	const API_Guid guid = GetGuidFromObjectState (*elementId);
	API_Tranmat matrix {};
	if (std::optional<GS::ObjectState> error = OpeningDetailsMatrixOf (guid, matrix))
		return *error;
	const double d = OpeningDetailsDeterminant (matrix);
	// The negated comparison also catches a determinant that is not a number, which a test for <=
	// 1e-12 would let through. The absolute value lets mirrored matrices with a negative
	// determinant pass.
	if (!(std::fabs (d) > 1e-12))
		return CreateErrorResponse (APIERR_GENERAL, "The transformation of the opening cannot be inverted");
	const double* m = matrix.tmx;
	GS::ObjectState entry;
	entry.Add ("elementId", CreateGuidObjectState (guid));
	AddTranmat (entry, "globalToLocal", OpeningDetailsInverse (matrix, d));
	AddTranmat (entry, "localToGlobal", matrix);
	// Origin and axes are the columns of the matrix, hence the steps of four between the indices.
	entry.Add ("origin", Create3DCoordinateObjectState ({ m[3], m[7], m[11] }));
	entry.Add ("xAxis", Create3DCoordinateObjectState ({ m[0], m[4], m[8] }));
	entry.Add ("yAxis", Create3DCoordinateObjectState ({ m[1], m[5], m[9] }));
	entry.Add ("zAxis", Create3DCoordinateObjectState ({ m[2], m[6], m[10] }));
	entry.Add ("determinant", d);
	// A negative determinant means that the three axes form a left-handed system.
	entry.Add ("isMirrored", d < 0.0);
	return entry;
}

}

GS::ObjectState GetOpeningDetailsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ExecuteOpeningReadCommand (parameters, OpeningEntryId::OwnId, WriteOpeningDetails);
}

GS::ObjectState SetOpeningDetailsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The braces give the name of the array to read and the message for an item without its id;
	// SetOneOpeningDetails then handles a single opening.
	return ExecuteOpeningChangeCommand (parameters, { "openingsWithDetails", "Missing 'elementId' parameter." }, SetOneOpeningDetails);
}

GS::ObjectState GetOpeningTransformationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	// The return value is not used: when no items are read, the response still carries its list,
	// without entries.
	GetObjectItems (parameters, "elements", items);
	GS::ObjectState response;
	const auto addEntry = response.AddList<GS::ObjectState> ("openingTransformations");
	for (const GS::ObjectState& item : items)
		addEntry (OpeningTransformationEntry (item));
	return response;
}

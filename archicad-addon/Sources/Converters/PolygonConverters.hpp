// Coordinates, polygon arcs and polygons between Archicad's records and memos and their JSON
// shapes. JSON arc indices are 0-based within their own contour; memo arc indices are 1-based
// over the whole coordinate array. Polygons written out carry each contour's closing coordinate.
#pragma once

#include "Framework/ObjectItems.hpp"
#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/String.hpp"
#include "GSRoot/UniString.hpp"

class ReadCheck;

// Coordinates closer than this on every axis are the same point.
constexpr double CoordinateTolerance = 0.001;

bool IsSame2DCoordinate (const API_Coord& a, const API_Coord& b);
bool IsSame2DCoordinate (const GS::ObjectState& a, const GS::ObjectState& b);
bool IsSame3DCoordinate (const API_Coord3D& a, const API_Coord3D& b);
bool IsSame3DCoordinate (const GS::ObjectState& a, const GS::ObjectState& b);

// A missing axis reads as 0.
API_Coord   Get2DCoordinateFromObjectState (const GS::ObjectState& object);
API_Coord3D Get3DCoordinateFromObjectState (const GS::ObjectState& object);

GS::ObjectState Create2DCoordinateObjectState (const API_Coord& coord);
GS::ObjectState Create3DCoordinateObjectState (const API_Coord3D& coord);
// The record's indices are 1-based within their contour; JSON's are 0-based.
GS::ObjectState CreatePolyArcObjectState (const API_PolyArc& arc);

// One contour of a polygon read from a memo.
struct PolygonData {
	GS::Array<API_Coord>   coordinates;	// closing coordinate included
	GS::Array<API_PolyArc> arcs;		// 1-based within this contour
	GS::Array<double>      zValues;		// parallel to coordinates when heights were asked for
};

// The outline first, then the holes. An unreadable memo gives an empty list; a memo whose
// contour ends run past its coordinates or do not increase gives the contours before the fault.
GS::Array<PolygonData> GetPolygonsFromMemoCoords (const API_Guid& element, bool withZ);
// As above; a memo that cannot be read is noted in reads.
GS::Array<PolygonData> GetPolygonsFromMemoCoords (const API_Guid& element, bool withZ, ReadCheck& reads);

void AddPolygonFromMemoCoords (const API_Guid& element, GS::ObjectState& target, const GS::String& coordinatesField,
							   const GS::Optional<GS::String>& arcsField);
void AddPolygonFromMemoCoords (const API_Guid& element, GS::ObjectState& target, const GS::String& coordinatesField,
							   const GS::Optional<GS::String>& arcsField, ReadCheck& reads);

void AddPolygonWithHolesFromMemoCoords (const API_Guid& element, GS::ObjectState& target,
										const GS::String& coordinatesField, const GS::Optional<GS::String>& arcsField,
										const GS::String& holesField, const GS::String& holeCoordinatesField,
										const GS::Optional<GS::String>& holeArcsField, bool withZ);
void AddPolygonWithHolesFromMemoCoords (const API_Guid& element, GS::ObjectState& target,
										const GS::String& coordinatesField, const GS::Optional<GS::String>& arcsField,
										const GS::String& holesField, const GS::String& holeCoordinatesField,
										const GS::Optional<GS::String>& holeArcsField, bool withZ, ReadCheck& reads);

// Reads "polygonCoordinates" (or else "polygonOutline") and "polygonArcs", and drops a last
// coordinate equal to the first. False when neither outline field is a list of objects.
bool GetHoleGeometry (const GS::ObjectState& hole, ObjectItems& outline, ObjectItems& arcs);
// The same into arrays of their own, for a hole that may not outlive them.
bool GetHoleGeometry (const GS::ObjectState& hole, GS::Array<GS::ObjectState>& outline, GS::Array<GS::ObjectState>& arcs);

// The message of the first arc whose begIndex or endIndex is not a whole number from 0 to
// coordinateCount (the index that names the closing coordinate). Arcs lacking a field are not
// looked at: they are skipped when the polygon is built.
GS::Optional<GS::UniString> ValidatePolygonArcs (const ObjectItems& arcs, USize coordinateCount,
												 const GS::String& arcsField);

// The message of the first invalid hole (not readable, under 3 coordinates, or an arc outside it).
GS::Optional<GS::UniString> ValidateHoles (const ObjectItems& holes);

// Fills polygon and the memo's coordinate, contour-end, arc and vertex-id arrays. Holes and arcs
// that the validators above refuse are left out. Answers false when an array cannot be allocated;
// then polygon and memo are left as they were.
bool BuildHatchPolygonMemo (const ObjectItems& outline, const ObjectItems& outlineArcs,
							const ObjectItems& holes, API_Polygon& polygon, API_ElementMemo& memo);

// One record per arc object with an integer "begIndex" and "endIndex" and a numeric "arcAngle",
// in input order, with offset added to both indices; other objects are skipped, as are arcs
// whose shifted indices leave the 32-bit range.
GS::Array<API_PolyArc> GetPolyArcs (const ObjectItems& arcs, Int32 offset);

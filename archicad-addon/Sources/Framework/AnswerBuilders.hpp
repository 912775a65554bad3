// Builders that make an answer's objects where they end up: an object or list made at its final
// size in the list or field that holds it, instead of a small tree built on its own and moved in.
// For answers of hundreds of thousands of small objects (vertices, faces, coordinates).
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/ObjectState.hpp"

#include <string>

// A new field holding an empty object or list with room for that many members; the object or
// list stays where it is while its holder lives, however many fields the holder gets later.
inline GS::ObjectState& AddObjectWithRoom (GS::ObjectState& object, const char* name, USize fieldCount)
{
	return *AddReadField (object, name, GS::ObjectState::Value::ObjectWithRoom (fieldCount)).GetObject ();
}

inline GS::ObjectState::List& AddListWithRoom (GS::ObjectState& object, const char* name, USize itemCount)
{
	return *AddReadField (object, name, GS::ObjectState::Value::ListWithRoom (itemCount)).GetList ();
}

// A new member of a list: an empty object with room for that many fields.
inline GS::ObjectState& AppendObjectWithRoom (GS::ObjectState::List& list, USize fieldCount)
{
	return *list.emplace_back (GS::ObjectState::Value::ObjectWithRoom (fieldCount)).GetObject ();
}

// {"x","y"} and {"x","y","z"} appended to a list, as Create2DCoordinateObjectState and
// Create3DCoordinateObjectState make them.
inline void Append2DCoordinate (GS::ObjectState::List& list, double x, double y)
{
	GS::ObjectState& coordinate = AppendObjectWithRoom (list, 2);
	AddReadField (coordinate, "x", GS::ObjectState::Value (x));
	AddReadField (coordinate, "y", GS::ObjectState::Value (y));
}

inline void Append3DCoordinate (GS::ObjectState::List& list, const API_Coord3D& coord)
{
	GS::ObjectState& coordinate = AppendObjectWithRoom (list, 3);
	AddReadField (coordinate, "x", GS::ObjectState::Value (coord.x));
	AddReadField (coordinate, "y", GS::ObjectState::Value (coord.y));
	AddReadField (coordinate, "z", GS::ObjectState::Value (coord.z));
}

// {name: {"guid": text}} added to the object, as CreateGuidObjectState makes the id object.
void AddGuidObjectState (GS::ObjectState& object, const char* name, const API_Guid& guid);

// The grid mesh of a curtain wall segment and the grid-id table of a panel, as the element memo
// hands them out. Positions lie in the segment's own grid plane.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/HashTable.hpp"

// A reference to a grid line: lineID in the first line table when table is 1, else in the second.
struct API_GridLineRef {
	UInt64 lineID;
	Int32  table;
};

// A grid record: the grid ids it is made of (two lists) and the two lines it runs along.
struct API_GridElem {
	GS::Array<UInt64> ids1;
	GS::Array<UInt64> ids2;
	API_GridLineRef   line1;
	API_GridLineRef   line2;
};

struct API_GridEdge {
	UInt64 begVertexID;
	UInt64 endVertexID;
};

struct API_GridMesh {
	GS::HashTable<UInt64, API_GridElem> meshPolygons;		// grid records by grid id
	GS::HashTable<UInt64, API_GridEdge> meshLinesTable1;
	GS::HashTable<UInt64, API_GridEdge> meshLinesTable2;
	GS::HashTable<UInt64, API_Coord>    meshVertices;
};

// For a panel guid, the grid ids the panel covers.
struct API_PanelGridIDTable : GS::HashTable<API_Guid, GS::Array<UInt64>> {};

// A curtain wall segment's grid mesh and a panel's grid ids in the project file.
#include "Elements/MemoFile.hpp"
#include "Elements/CurtainWallPatternMemo.hpp"

#include <stdexcept>

namespace acstub::model {

namespace {

// Turns a curtain wall segment's grid mesh and a panel's table of grid ids into JSON and back.
// Writers and readers come in pairs that must agree on key names and on the order inside short
// lists. Hash tables become lists of objects that carry the table key as a field of their own.
// Readers pass a path along that grows by field and index, so that an error can name the exact
// place. The two functions at the end handle two optional parts themselves and hand the rest to
// the curtain wall pattern functions.
Json GridIdList (const GS::Array<UInt64>& ids)
{
	Json list = Json::array ();
	for (UInt64 id : ids)
		list.push_back (id);
	return list;
}

GS::Array<UInt64> GridIdListFromJson (const Json& json, const std::string& where)
{
	if (!json.is_array ())
		throw std::runtime_error (where + ": expected a list");
	GS::Array<UInt64> ids;
	// Each id is read under its own index: the third id of a list at "a.ids1" has the path
	// "a.ids1[2]".
	for (size_t i = 0; i < json.size (); ++i)
		ids.Push (ReadIntegerValue<UInt64> (json[i], where + "[" + std::to_string (i) + "]"));
	return ids;
}

// The position carries the meaning here: GridLineRefFromJson reads entry 0 as lineID and entry 1
// as table, so the order can only change in both.
Json GridLineRefToJson (const API_GridLineRef& ref) { return Json::array ({ ref.lineID, ref.table }); }

API_GridLineRef GridLineRefFromJson (const Json& json, const std::string& where)
{
	// The size is checked before the entries are read, and a list longer than two is refused as
	// well.
	if (!json.is_array () || json.size () != 2)
		throw std::runtime_error (where + ": expected [lineID, table]");
	return { ReadIntegerValue<UInt64> (json[0], where), ReadIntegerValue<Int32> (json[1], where) };
}

Json GridLinesToJson (const GS::HashTable<UInt64, API_GridEdge>& lines)
{
	Json list = Json::array ();
	// The table key goes into the list as "id", because a list entry has no key of its own to
	// restore the table from.
	for (const auto& [id, line] : lines)
		list.push_back ({ { "id", id }, { "beg", line.begVertexID }, { "end", line.endVertexID } });
	return list;
}

void GridLinesFromJson (const Json& json, const std::string& where, GS::HashTable<UInt64, API_GridEdge>& lines)
{
	if (!json.is_array ())
		throw std::runtime_error (where + ": expected a list");
	for (size_t i = 0; i < json.size (); ++i) {
		const std::string place = where + "[" + std::to_string (i) + "]";
		const API_GridEdge line { ReadIntegerValue<UInt64> (Member (json[i], "beg", place), place + ".beg"),
								  ReadIntegerValue<UInt64> (Member (json[i], "end", place), place + ".end") };
		// The line enters the table once its id and both ends have been read, so a bad entry is
		// never stored half filled.
		lines.Put (ReadIntegerValue<UInt64> (Member (json[i], "id", place), place + ".id"), line);
	}
}

Json GridMeshToJson (const API_GridMesh& mesh)
{
	Json polygons = Json::array ();
	for (const auto& [id, grid] : mesh.meshPolygons)
		polygons.push_back ({ { "id", id }, { "ids1", GridIdList (grid.ids1) }, { "ids2", GridIdList (grid.ids2) },
							  { "line1", GridLineRefToJson (grid.line1) }, { "line2", GridLineRefToJson (grid.line2) } });
	Json vertices = Json::array ();
	for (const auto& [id, position] : mesh.meshVertices)
		vertices.push_back ({ { "id", id }, { "x", position.x }, { "y", position.y } });
	return { { "meshPolygons", std::move (polygons) }, { "meshLinesTable1", GridLinesToJson (mesh.meshLinesTable1) },
			 { "meshLinesTable2", GridLinesToJson (mesh.meshLinesTable2) }, { "meshVertices", std::move (vertices) } };
}

API_GridMesh GridMeshFromJson (const Json& json, const std::string& where)
{
	if (!json.is_object ())
		throw std::runtime_error (where + ": expected an object");
	API_GridMesh mesh;
	ForEachListed (json, "meshPolygons", [&] (const Json& item, const std::string& place) {
		API_GridElem grid;
		grid.ids1 = GridIdListFromJson (Member (item, "ids1", place), place + ".ids1");
		grid.ids2 = GridIdListFromJson (Member (item, "ids2", place), place + ".ids2");
		grid.line1 = GridLineRefFromJson (Member (item, "line1", place), place + ".line1");
		grid.line2 = GridLineRefFromJson (Member (item, "line2", place), place + ".line2");
		mesh.meshPolygons.Put (ReadIntegerValue<UInt64> (Member (item, "id", place), place + ".id"), grid);
	});
	// Both line tables may be missing when read, which leaves them empty, although GridMeshToJson
	// writes both. A key that is present must hold a list, or GridLinesFromJson throws.
	if (json.contains ("meshLinesTable1"))
		GridLinesFromJson (json["meshLinesTable1"], where + ".meshLinesTable1", mesh.meshLinesTable1);
	if (json.contains ("meshLinesTable2"))
		GridLinesFromJson (json["meshLinesTable2"], where + ".meshLinesTable2", mesh.meshLinesTable2);
	ForEachListed (json, "meshVertices", [&] (const Json& item, const std::string& place) {
		const API_Coord position { ReadNumber (Member (item, "x", place), place + ".x"), ReadNumber (Member (item, "y", place), place + ".y") };
		mesh.meshVertices.Put (ReadIntegerValue<UInt64> (Member (item, "id", place), place + ".id"), position);
	});
	return mesh;
}

Json PanelGridIdsToJson (const API_PanelGridIDTable& table)
{
	Json list = Json::array ();
	for (const auto& [panel, ids] : table)
		list.push_back ({ { "panel", APIGuidToString (panel).ToUTF8 () }, { "gridIDs", GridIdList (ids) } });
	return list;
}

API_PanelGridIDTable PanelGridIdsFromJson (const Json& json, const std::string& where)
{
	if (!json.is_array ())
		throw std::runtime_error (where + ": expected a list");
	API_PanelGridIDTable table;
	for (size_t i = 0; i < json.size (); ++i) {
		const std::string place = where + "[" + std::to_string (i) + "]";
		// The guid travels as text in "panel" and is the table key again here.
		table.Put (ReadGuid (Member (json[i], "panel", place), place + ".panel"),
				   GridIdListFromJson (Member (json[i], "gridIDs", place), place + ".gridIDs"));
	}
	return table;
}

}

void CurtainWallPartsToJson (const ElementMemoData& memo, Json& json)
{
	// An unset part writes no key, while a mesh that is set but empty is still written, so the
	// file keeps the two apart.
	if (memo.cWSegGridMesh.has_value ())
		json["cWSegGridMesh"] = GridMeshToJson (*memo.cWSegGridMesh);
	if (memo.cWSegPanelGridIDTable.has_value ())
		json["cWSegPanelGridIDTable"] = PanelGridIdsToJson (*memo.cWSegPanelGridIDTable);
	CurtainWallPatternPartsToJson (memo, json);
}

bool CurtainWallPartFromJson (const std::string& name, const Json& json, ElementMemoData& memo, const std::string& where)
{
	if (name == "cWSegGridMesh") {
		// The mesh is built completely before it is assigned, so a throw while reading leaves the
		// memo's earlier mesh in place.
		memo.cWSegGridMesh = GridMeshFromJson (json, where);
		return true;
	}
	if (name == "cWSegPanelGridIDTable") {
		memo.cWSegPanelGridIDTable = PanelGridIdsFromJson (json, where);
		return true;
	}
	// The answer for a name unknown here comes from the pattern parts. False lets
	// ObjectPartFromJson go on to the next group.
	return CurtainWallPatternPartFromJson (name, json, memo, where);
}

}

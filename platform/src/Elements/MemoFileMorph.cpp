// A morph's body in the project file, every list whole, so the file gives the body back as it was.
#include "Elements/MemoFile.hpp"

namespace acstub::model {

namespace {

// Writes a morph's body to JSON and reads it back, with one constant naming the part for both
// directions. Vertices and edges are stored as short lists whose positions carry the meaning,
// polygons as objects with two integer lists. The reader demands all four members of the body and
// throws with the path of the entry that does not fit. The memo is touched only after the whole
// body has been read.
constexpr const char* MorphBodyKey = "morphBody";

// Fetches a member that must be a list, so the loops in MorphBodyFromJson can index it without
// checking its kind again.
const Json& MorphList (const Json& json, const char* name, const std::string& where)
{
	const Json& list = Member (json, name, where);
	if (!list.is_array ())
		throw std::runtime_error (where + "." + name + ": expected a list");
	return list;
}

std::vector<Int32> MorphIntegers (const Json& json, const std::string& where)
{
	if (!json.is_array ())
		throw std::runtime_error (where + ": expected a list");
	std::vector<Int32> values;
	for (size_t i = 0; i < json.size (); ++i)
		values.push_back (ReadIntegerValue<Int32> (json[i], where + "[" + std::to_string (i) + "]"));
	return values;
}

Json MorphBodyToJson (const Modeler::MeshBody& body)
{
	Json vertices = Json::array ();
	for (const Modeler::MeshBodyVertex& v : body.vertices)
		vertices.push_back (Json::array ({ v.x, v.y, v.z }));
	Json edges = Json::array ();
	// The order of these five values is the format: MorphBodyFromJson reads them back by index,
	// and its error text lists them in the same order.
	for (const Modeler::MeshBodyEdge& e : body.edges)
		edges.push_back (Json::array ({ e.vert1, e.vert2, e.pgon1, e.pgon2, e.status }));
	Json polygons = Json::array ();
	// Both members are integer lists that the JSON type takes over directly; MorphIntegers is the
	// way back.
	for (const Modeler::MeshBodyPolygon& p : body.polygons)
		polygons.push_back ({ { "vertices", p.vertices }, { "holeStarts", p.holeStarts } });
	return { { "vertices", std::move (vertices) }, { "edges", std::move (edges) }, { "polygons", std::move (polygons) },
			 { "status", body.status } };
}

Modeler::MeshBody MorphBodyFromJson (const Json& json, const std::string& where)
{
	if (!json.is_object ())
		throw std::runtime_error (where + ": expected an object");
	Modeler::MeshBody body;
	const Json& vertices = MorphList (json, "vertices", where);
	for (size_t i = 0; i < vertices.size (); ++i) {
		const std::string place = where + ".vertices[" + std::to_string (i) + "]";
		const Json& v = vertices[i];
		// The exact length is required before v[0] to v[2] are read, so [1, 2] and [1, 2, 3, 4]
		// both throw.
		if (!v.is_array () || v.size () != 3)
			throw std::runtime_error (place + ": expected [x, y, z]");
		body.vertices.push_back ({ ReadNumber (v[0], place), ReadNumber (v[1], place), ReadNumber (v[2], place) });
	}
	const Json& edges = MorphList (json, "edges", where);
	for (size_t i = 0; i < edges.size (); ++i) {
		const std::string place = where + ".edges[" + std::to_string (i) + "]";
		const Json& e = edges[i];
		if (!e.is_array () || e.size () != 5)
			throw std::runtime_error (place + ": expected [vert1, vert2, pgon1, pgon2, status]");
		// The four references are read as signed integers and the status as an unsigned one, each
		// under the path of the whole edge.
		body.edges.push_back ({ ReadIntegerValue<Int32> (e[0], place), ReadIntegerValue<Int32> (e[1], place),
								ReadIntegerValue<Int32> (e[2], place), ReadIntegerValue<Int32> (e[3], place),
								ReadIntegerValue<UInt32> (e[4], place) });
	}
	const Json& polygons = MorphList (json, "polygons", where);
	for (size_t i = 0; i < polygons.size (); ++i) {
		const std::string place = where + ".polygons[" + std::to_string (i) + "]";
		body.polygons.push_back ({ MorphIntegers (Member (polygons[i], "vertices", place), place + ".vertices"),
								   MorphIntegers (Member (polygons[i], "holeStarts", place), place + ".holeStarts") });
	}
	body.status = ReadIntegerValue<UInt32> (Member (json, "status", where), where + ".status");
	return body;
}

}

void MorphPartsToJson (const ElementMemoData& memo, Json& json)
{
	// Without a body no key is written, so the file tells a missing body from an empty one.
	if (memo.morphBody.has_value ())
		json[MorphBodyKey] = MorphBodyToJson (*memo.morphBody);
}

bool MorphPartFromJson (const std::string& name, const Json& json, ElementMemoData& memo, const std::string& where)
{
	// False means the name belongs to another group and leaves the memo as it was; a body that
	// does not read throws instead.
	if (name != MorphBodyKey)
		return false;
	memo.morphBody = MorphBodyFromJson (json, where);
	return true;
}

}

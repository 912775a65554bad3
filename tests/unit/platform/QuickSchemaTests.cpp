// The quick look at request values must never pass a value that the full checker refuses, and
// should pass what it accepts: every schema here is checked against every value with both. It
// reads the request tree a command is handed as it reads the library's tree.
#include "Validation/QuickSchema.hpp"
#include "Validation/SchemaCheck.hpp"

#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
// As the stand-in's checker builds it: valijson's inline code must be the same in both.
#define VALIJSON_USE_EXCEPTIONS 1
#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <valijson/schema.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validator.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using acstub::JsonInterface::QuickSchema;

// Compiles the schema anew on each call and judges the value with valijson. The null results
// argument asks for the verdict alone, so no error texts are gathered. Its answer is the yardstick
// the quick look is measured against.
bool FullCheckerAccepts (const nlohmann::json& schemaRoot, const nlohmann::json& value)
{
	valijson::Schema schema;
	valijson::SchemaParser parser;
	// The whole root goes to the parser, as references such as "#/Wall" are looked up from there.
	valijson::adapters::NlohmannJsonAdapter schemaAdapter (schemaRoot);
	parser.populateSchema (schemaAdapter, schema);
	valijson::Validator validator;
	valijson::adapters::NlohmannJsonAdapter valueAdapter (value);
	return validator.validate (schema, valueAdapter, nullptr);
}

// Definitions sit beside the keywords of the root, as the command's definitions are merged in.
const char* const Schemas[] = {
	R"({"type": "object", "properties": {"walls": {"type": "array", "minItems": 1, "maxItems": 2, "items": {"$ref": "#/Wall"}}},
	    "required": ["walls"], "additionalProperties": false,
	    "Wall": {"type": "object", "properties": {"beg": {"$ref": "#/Coordinate2D", "type": "string"}, "height": {"type": "number", "exclusiveMinimum": 0},
	             "floorIndex": {"type": "integer", "minimum": -2, "maximum": 3}, "kind": {"type": "string", "enum": ["Basic", "Composite"]}},
	             "required": ["beg"], "additionalProperties": false},
	    "Coordinate2D": {"type": "object", "properties": {"x": {"type": "number"}, "y": {"type": "number"}}, "required": ["x", "y"], "additionalProperties": false}})",
	R"({"type": "object", "properties": {"id": {"oneOf": [{"$ref": "#/Guid"}, {"type": "object", "properties": {"guid": {"$ref": "#/Guid"}}, "required": ["guid"]}]}},
	    "Guid": {"type": "string", "pattern": "^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"}})",
	R"({"type": "object", "properties": {"n": {"oneOf": [{"type": "number"}, {"type": "integer"}]}, "name": {"type": "string", "minLength": 2, "maxLength": 3, "pattern": "^a"}},
	    "additionalProperties": {"type": ["boolean", "null"]}})",
	R"({"anyOf": [{"type": "array", "items": false}, {"not": {"type": "object", "required": ["x"]}}], "allOf": [{"maximum": 5}, {"exclusiveMaximum": 4.5}]})",
	// Records of typed members and lists of typed items, which the quick look checks on a short path.
	R"({"type": "object", "properties": {"vertices": {"type": "array", "items": {"$ref": "#/Coordinate3D"}},
	    "polygons": {"type": "array", "items": {"type": "object", "properties": {"vertexIds": {"type": "array", "items": {"type": "integer"}}},
	                 "required": ["vertexIds"], "additionalProperties": false}},
	    "tag": {"type": "object", "properties": {"n": {"type": "integer", "description": "no keyword"}, "s": {"type": ["string", "null"]}}, "required": ["n"]}},
	    "additionalProperties": false,
	    "Coordinate3D": {"type": "object", "properties": {"x": {"type": "number"}, "y": {"type": "number"}, "z": {"type": "number"}},
	                     "required": ["x", "y", "z"], "additionalProperties": false}})",
	R"({"type": "object", "properties": {"tree": {"$ref": "#/Tree"}},
	    "Tree": {"type": "object", "properties": {"children": {"type": "array", "items": {"$ref": "#/Tree"}}}, "additionalProperties": false}})",
};

// Each value meets each schema, not just the one it was written for: {"walls": []} breaks minItems
// in the first, but is an unnamed and allowed member in the second. Some pairs pin finer points.
// For n, 1.5 fits only the number branch of oneOf, while 2 fits both branches and so must be
// refused. 4.5 passes maximum 5 but not exclusiveMaximum 4.5. The beg property has a type beside
// its $ref, and beg is given both as an object and as a text, so the checkers must treat that
// neighbour alike.
const char* const Values[] = {
	R"({"walls": [{"beg": {"x": 1, "y": 2.5}}]})",
	R"({"walls": [{"beg": {"x": 1, "y": 2}, "height": 3, "floorIndex": 3, "kind": "Basic"}, {"beg": {"x": 0, "y": 0}}]})",
	R"({"walls": []})",
	R"({"walls": [{"beg": {"x": 1}}]})",
	R"({"walls": [{"beg": {"x": 1, "y": 2}, "height": 0}]})",
	R"({"walls": [{"beg": {"x": 1, "y": 2}, "floorIndex": 1.0}]})",
	R"({"walls": [{"beg": {"x": 1, "y": 2}, "floorIndex": 4}]})",
	R"({"walls": [{"beg": {"x": 1, "y": 2}, "kind": "Other"}]})",
	R"({"walls": [{"beg": {"x": 1, "y": 2, "z": 0}}]})",
	R"({"walls": [{"beg": "1,2"}]})",
	R"({"walls": [{"beg": {"x": 1, "y": 2}}], "more": 1})",
	R"({"id": "6a2f4c1e-0b3d-4e5f-8a9b-0c1d2e3f4a5b"})",
	R"({"id": {"guid": "6A2F4C1E-0B3D-4E5F-8A9B-0C1D2E3F4A5B"}})",
	R"({"id": "6a2f4c1e-0b3d-4e5f-8a9b-0c1d2e3f4a5"})",
	R"({"id": {"guid": 5}})",
	R"({"n": 1.5})",
	R"({"n": 2})",
	R"({"name": "ab", "flag": true, "none": null})",
	R"({"name": "a", "flag": 1})",
	R"({"name": "abcd"})",
	R"({"name": "b1"})",
	R"({"name": "aé"})",
	R"({"name": "a\u0000b"})",
	R"([])",
	R"([1])",
	R"({"x": 1})",
	R"({"y": 1})",
	R"(4.4)",
	R"(4.5)",
	R"(6)",
	R"({"tree": {"children": [{"children": []}, {}]}})",
	R"({"tree": {"children": [{"leaf": 1}]}})",
	R"("text")",
	R"(null)",
	R"({"vertices": [{"x": 1, "y": 2.5, "z": -3}, {"z": 0, "y": 0, "x": 0}], "polygons": [{"vertexIds": [0, 1, 2]}, {"vertexIds": []}]})",
	R"({"vertices": [{"x": 1, "y": 2}]})",
	R"({"vertices": [{"x": 1, "y": "2", "z": 3}]})",
	R"({"vertices": [{"x": 1, "y": 2, "z": 3, "w": 4}]})",
	R"({"vertices": [[1, 2, 3]]})",
	R"({"polygons": [{"vertexIds": [0, 1.5, 2]}]})",
	R"({"polygons": [{"vertexIds": [0, 1, "2"]}]})",
	R"({"polygons": [{"vertexIds": [0, 1, 2], "filled": true}]})",
	R"({"tag": {"n": 1, "s": null, "more": [1]}})",
	R"({"tag": {"n": 1, "s": 2}})",
	R"({"tag": {"s": "a"}})",
};

// Two rules are checked for each pair: a value the quick look passes must be accepted by valijson,
// and one it does not pass must be refused, except where the text marks it as undecided. The
// verdict over the library's tree is then held against the verdict over the JSON.
TEST (QuickSchemaTest, NeverPassesWhatTheFullCheckerRefusesAndPassesWhatItAccepts)
{
	for (const char* schemaText : Schemas) {
		const nlohmann::json root = nlohmann::json::parse (schemaText);
		// Compiled once per schema and then used for the whole list, so a verdict that leaned on
		// an earlier value would show up as a mismatch.
		const std::unique_ptr<QuickSchema> quick = QuickSchema::Compile (root);
		// A null here means the schema was not taken on. The assert ends the test, since quick is
		// dereferenced below.
		ASSERT_NE (quick, nullptr) << schemaText;
		for (const char* valueText : Values) {
			// The ordered form keeps members as written, while nlohmann::json sorts them by name.
			// The vertex {"z": 0, "y": 0, "x": 0} therefore reaches the quick look in an order
			// other than the schema's.
			const nlohmann::ordered_json value = nlohmann::ordered_json::parse (valueText);
			const bool accepted = FullCheckerAccepts (root, nlohmann::json::parse (valueText));
			const bool fits = quick->Fits (value);
			// Strings beyond plain ASCII are left to the full checker when their length counts.
			const std::string text (valueText);
			const bool undecided = text.find ("é") != std::string::npos || text.find ("\\u0000") != std::string::npos;
			// A pass is compared even for an undecided text, because a wrong pass is never
			// excused. Only a quick "no" on such a text goes unchecked.
			if (fits || !undecided) {
				EXPECT_EQ (fits, accepted) << schemaText << "\n  value: " << valueText;
			}
			GS::ObjectState tree;
			// Values the conversion does not take are skipped. The tree is compared with fits, not
			// with accepted, so an undecided string must get the same answer in both forms.
			if (GS::ObjectStateFromJSON (valueText, tree)) {
				EXPECT_EQ (quick->Fits (tree), fits) << schemaText << "\n  value as a tree: " << valueText;
			}
		}
	}
}

// Compile answers null for a schema it does not take on, and one such spot is enough wherever it
// sits: format is refused inside a property too. The list covers unread keywords, known keywords
// in other forms (items as a list, minimum as a text), an unknown type name and references that
// lead outside the root or to nothing. A description, as on n in the schemas above, does not count
// as such a spot.
TEST (QuickSchemaTest, LeavesSchemasWithKeywordsItDoesNotReadToTheFullChecker)
{
	for (const char* schemaText : {
			 R"({"type": "array", "uniqueItems": true})",
			 R"({"properties": {"day": {"type": "string", "format": "date"}}})",
			 R"({"items": [{"type": "number"}]})",
			 R"({"$ref": "other.json#/Thing"})",
			 R"({"properties": {"a": {"$ref": "#/Missing"}}})",
			 R"({"type": "decimal"})",
			 R"({"minimum": "3"})",
		 })
		EXPECT_EQ (QuickSchema::Compile (nlohmann::json::parse (schemaText)), nullptr) << schemaText;
}

// A large body as CreateMorphs takes it: a fault deep in one of its long lists is worded by the full
// checker with its place, whichever path the quick look took over the rest.
std::string MorphsRequestText (size_t vertexCount, const std::function<std::string (size_t)>& vertex,
							   const std::function<std::string (size_t)>& polygon)
{
	// The callbacks get the index of the entry they write, so a caller can put a fault at a known
	// place.
	std::string text = R"({"morphsData": [{"basePoint": {"x": 0, "y": 0, "z": 0}, "body": {"vertices": [)";
	for (size_t i = 0; i < vertexCount; ++i)
		text += (i == 0 ? "" : ", ") + vertex (i);
	text += R"(], "polygons": [)";
	// Twice as many polygons as vertices: 5000 vertices give polygons 0 to 9999.
	for (size_t i = 0; i < 2 * vertexCount; ++i)
		text += (i == 0 ? "" : ", ") + polygon (i);
	// Closes the polygon list, the body, the morph, the list of morphs and the request, in that
	// order.
	return text + "]}}]}";
}

// Goes through FindSchemaMismatch with a converted request, so both the verdict and the wording
// with its place are checked on a body of 5000 vertices and 10000 polygons.
TEST (QuickSchemaTest, AFaultDeepInALargeBodyIsNamedWithItsPlace)
{
	const std::string schema = R"({"type": "object", "properties": {"morphsData": {"type": "array", "items": {"type": "object",
		"properties": {"basePoint": {"$ref": "#/Coordinate3D"}, "body": {"$ref": "#/MorphBody"}}, "required": ["basePoint"],
		"additionalProperties": false}}}, "required": ["morphsData"], "additionalProperties": false})";
	// Kept apart from the schema, as the lookup takes two texts. The references carry no prefix,
	// so they resolve only once these names stand at the root of the schema.
	const std::string definitions = R"({"Coordinate3D": {"type": "object", "properties": {"x": {"type": "number"}, "y": {"type": "number"},
		"z": {"type": "number"}}, "required": ["x", "y", "z"], "additionalProperties": false},
		"MorphBody": {"type": "object", "properties": {"vertices": {"type": "array", "items": {"$ref": "#/Coordinate3D"}},
		"polygons": {"type": "array", "items": {"type": "object", "properties": {"vertexIds": {"type": "array", "items": {"type": "integer"}}},
		"required": ["vertexIds"], "additionalProperties": false}}}}})";
	// The cases share one key and one pair of texts, so only the request can change the outcome.
	const acstub::JsonInterface::SchemaKey key { 0xFFFF0097u, acstub::JsonInterface::SchemaUse::Input };
	// Captures both strings by reference, so they must outlive the calls in the loop.
	const auto texts = [&] { return acstub::JsonInterface::SchemaTexts { schema, definitions }; };
	constexpr size_t Vertices = 5000;
	const auto goodVertex = [] (size_t i) { return R"({"x": )" + std::to_string (i) + R"(.5, "y": 1, "z": -2.25})"; };
	const auto goodPolygon = [] (size_t i) {
		// The indices stay within the vertex list: for i = 9999 they are 4999, (4999 + 1) % 5000 =
		// 0 and 7.
		return R"({"vertexIds": [)" + std::to_string (i / 2) + ", " + std::to_string ((i / 2 + 1) % Vertices) + ", 7]}";
	};
	const auto vertexAt = [&] (size_t at, const std::string& fault) {
		// The position and the fault are copied because the returned function outlives this call
		// and the string made for its argument. goodVertex can stay a reference, as it lives to
		// the end of the test.
		return [&, at, fault] (size_t i) { return i == at ? fault : goodVertex (i); };
	};
	const auto polygonAt = [&] (size_t at, const std::string& fault) {
		return [&, at, fault] (size_t i) { return i == at ? fault : goodPolygon (i); };
	};
	const std::string place = "<root>[morphsData][0][body]";
	// Each faulty case swaps a single entry of a good body. The places lie near the start (7),
	// deep inside (3750) and on the last entry of either list (4999 and 9999), so a check that
	// stops short of the end is noticed.
	const struct {
		std::string                         what;
		std::function<std::string (size_t)> vertex, polygon;
		// Empty when the request fits, otherwise the exact message, place included.
		std::optional<std::string>          mismatch;
	} cases[] = {
		{ "fits", goodVertex, goodPolygon, std::nullopt },
		{ "a text for a number", vertexAt (3750, R"({"x": 1, "y": "1", "z": 0})"), goodPolygon,
		  place + "[vertices][3750][y]: Expected a number, got a string." },
		{ "a coordinate without z", vertexAt (Vertices - 1, R"({"x": 1, "y": 1})"), goodPolygon,
		  place + "[vertices][4999]: Missing required property 'z'." },
		{ "a member no coordinate has", vertexAt (7, R"({"x": 1, "y": 1, "z": 1, "w": 1})"), goodPolygon,
		  place + "[vertices][7]: Object contains a property that could not be validated using 'properties' or 'additionalProperties' constraints: 'w'." },
		{ "a real for a vertex index", goodVertex, polygonAt (2 * Vertices - 1, R"({"vertexIds": [1, 2, 2.5]})"),
		  place + "[polygons][9999][vertexIds][2]: Expected an integer, got a number." },
	};
	for (const auto& item : cases) {
		GS::ObjectState request;
		ASSERT_TRUE (GS::ObjectStateFromJSON (MorphsRequestText (Vertices, item.vertex, item.polygon), request)) << item.what;
		EXPECT_EQ (acstub::JsonInterface::FindSchemaMismatch (key, texts, request), item.mismatch) << item.what;
	}
}

}

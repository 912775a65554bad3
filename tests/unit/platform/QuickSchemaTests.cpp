// The quick look at request values must never pass a value that the full checker refuses, and
// should pass what it accepts: every schema here is checked against every value with both. It
// reads the request tree a command is handed as it reads the library's tree.
#include "Validation/QuickSchema.hpp"

#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
// As the stand-in's checker builds it: valijson's inline code must be the same in both.
#define VALIJSON_USE_EXCEPTIONS 1
#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <valijson/schema.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validator.hpp>

#include <string>
#include <vector>

namespace {

using acstub::JsonInterface::QuickSchema;

bool FullCheckerAccepts (const nlohmann::json& schemaRoot, const nlohmann::json& value)
{
	valijson::Schema schema;
	valijson::SchemaParser parser;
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
	R"({"type": "object", "properties": {"tree": {"$ref": "#/Tree"}},
	    "Tree": {"type": "object", "properties": {"children": {"type": "array", "items": {"$ref": "#/Tree"}}}, "additionalProperties": false}})",
};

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
};

TEST (QuickSchemaTest, NeverPassesWhatTheFullCheckerRefusesAndPassesWhatItAccepts)
{
	for (const char* schemaText : Schemas) {
		const nlohmann::json root = nlohmann::json::parse (schemaText);
		const std::unique_ptr<QuickSchema> quick = QuickSchema::Compile (root);
		ASSERT_NE (quick, nullptr) << schemaText;
		for (const char* valueText : Values) {
			const nlohmann::ordered_json value = nlohmann::ordered_json::parse (valueText);
			const bool accepted = FullCheckerAccepts (root, nlohmann::json::parse (valueText));
			const bool fits = quick->Fits (value);
			// Strings beyond plain ASCII are left to the full checker when their length counts.
			const std::string text (valueText);
			const bool undecided = text.find ("é") != std::string::npos || text.find ("\\u0000") != std::string::npos;
			if (fits || !undecided) {
				EXPECT_EQ (fits, accepted) << schemaText << "\n  value: " << valueText;
			}
			GS::ObjectState tree;
			if (GS::ObjectStateFromJSON (valueText, tree)) {
				EXPECT_EQ (quick->Fits (tree), fits) << schemaText << "\n  value as a tree: " << valueText;
			}
		}
	}
}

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

}

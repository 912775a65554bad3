// Each schema is a fixed text with markers (@TableId@, @RowKey@, @RowValues@) where a shared piece
// goes; the piece is laid out at the depth of the marker's line, so the documentation reads like
// the others.
#include "Commands/MEPExtended/MEPPreferenceTableRowSchemas.hpp"

#include <string>

namespace MEPPreferenceTableRows {

namespace {

// The pieces start with their brace right after the opening delimiter and end without a line
// break. Both matter, because a piece takes the place of a marker in the middle of a line: a final
// line break would push the comma that follows the marker onto a line of its own. The lines are
// written as if the piece stood at column 0; Assemble adds the depth.
const char* const TableIdSchema = R"schema({
    "type": "object",
    "description": "The guid of a preference table, as returned by GetMEPPreferenceTables (the branch, elbow and transition tables with includeFittingTables): a pipe or circular duct segment table, a branch or elbow table of the Piping or Ventilation domain, or, from Archicad 29, a transition table. Rectangular duct and cable carrier segment tables are found too, but their rows have no key. Archicad 27: any preference table, as returned by GetMEPPreferenceTableContainers.",
    "properties": {
        "guid": {
            "$ref": "#/Guid"
        }
    },
    "additionalProperties": false,
    "required": [
        "guid"
    ]
})schema";

// One schema serves the keys of all kinds, so it has no required list and cannot tell which fields
// belong together. A key with referenceId and angle fits it for a segment table too, and is
// refused only by ParsePreferenceTableRowKey. The nine properties are the names in
// PreferenceTableRowKeyNames; a field added to one list needs adding to the other, since
// additionalProperties refuses unlisted names here.
const char* const RowKeySchema = R"schema({
    "type": "object",
    "description": "The key of a row. Segment tables: referenceId. Elbow tables: referenceId and angle. Branch tables: mainAxisReferenceId, branchAxisReferenceId and branchAxisAngle. Transition tables: beginReferenceId and endReferenceId. The angles are as GetMEPPreferenceTables returns them; Archicad 28 finds the rows by their reference ids only and rejects a key with an angle. Archicad 27: shape and index (AddMEPPreferenceTableRows: shape only).",
    "properties": {
        "shape": {
            "type": "string",
            "enum": [
                "Circular",
                "Rectangular"
            ],
            "description": "Archicad 27 only: the shape whose list of values the row is in."
        },
        "index": {
            "type": "integer",
            "minimum": 0,
            "description": "Archicad 27 only: the index of the row in the list of its shape, from 0."
        },
        "referenceId": {
            "type": "integer",
            "minimum": 0
        },
        "angle": {
            "type": "number",
            "description": "Elbow tables: the angle of the elbow, in degrees."
        },
        "mainAxisReferenceId": {
            "type": "integer",
            "minimum": 0
        },
        "branchAxisReferenceId": {
            "type": "integer",
            "minimum": 0
        },
        "branchAxisAngle": {
            "type": "number",
            "description": "Branch tables: the angle between the main axis and the branch axis, in degrees."
        },
        "beginReferenceId": {
            "type": "integer",
            "minimum": 0
        },
        "endReferenceId": {
            "type": "integer",
            "minimum": 0
        }
    },
    "additionalProperties": false
})schema";

// The properties are the twelve names of PreferenceTableRowValueNames and "description". None is
// required, so an empty object fits, and so does a mix of fields from different kinds;
// CheckPreferenceTableRowValues refuses such a mix later, when the kind of the table is known.
const char* const RowValuesSchema = R"schema({
    "type": "object",
    "description": "The values of a row, lengths in meters. Segment tables: diameter, wallThickness and description. Elbow tables: diameter, radius and description. Branch tables: mainAxisDiameter, branchAxisDiameter, length, branchOffset, connectionLength and description. Pipe transition tables: beginDiameter, endDiameter, length and description. Duct transition tables: beginDiameter, endDiameter, angle and description. Archicad 27: value and description.",
    "properties": {
        "value": {
            "type": "number",
            "description": "Archicad 27 only: the value of the row."
        },
        "diameter": {
            "type": "number"
        },
        "wallThickness": {
            "type": "number"
        },
        "radius": {
            "type": "number"
        },
        "mainAxisDiameter": {
            "type": "number"
        },
        "branchAxisDiameter": {
            "type": "number"
        },
        "length": {
            "type": "number"
        },
        "branchOffset": {
            "type": "number"
        },
        "connectionLength": {
            "type": "number"
        },
        "beginDiameter": {
            "type": "number"
        },
        "endDiameter": {
            "type": "number"
        },
        "angle": {
            "type": "number"
        },
        "description": {
            "type": "string"
        }
    },
    "additionalProperties": false
})schema";

// Replaces each marker with its piece, every line of the piece after the first indented as the
// marker's line is.
GS::UniString Assemble (const char* text)
{
	// No piece contains a marker itself, so the order of the entries does not affect the result. A
	// piece that held the marker of an earlier entry would keep it unreplaced, because the pass
	// for that marker is over by then.
	static const struct {
		const char* marker;
		const char* piece;
	} Pieces[] = { { "@TableId@", TableIdSchema }, { "@RowKey@", RowKeySchema }, { "@RowValues@", RowValuesSchema } };

	std::string result (text);
	for (const auto& [marker, piece] : Pieces) {
		// Each search goes on from where the last replacement ended, so a marker can occur several
		// times in one text. A text without the marker skips the loop and stays as it is.
		for (size_t at = result.find (marker); at != std::string::npos; at = result.find (marker, at)) {
			const size_t lineStart = result.rfind ('\n', at) + 1;	// npos + 1 is the text's start
			// The number of spaces that open the marker's line. For the line of "tableId" in the
			// input schemas it is 8, so the piece's "type" line, indented by 4 itself, ends up at
			// 12 and its closing brace at 8. Only spaces count: a line indented with tabs would
			// give 0. The search cannot fail, as the marker itself is not a space.
			const size_t column = result.find_first_not_of (' ', lineStart) - lineStart;
			std::string indented;
			for (const char* c = piece; *c != '\0'; ++c) {
				// The line break is copied first and the spaces follow it, so the piece's first
				// line gets none and continues the marker's line.
				indented += *c;
				if (*c == '\n')
					indented.append (column, ' ');
			}
			result.replace (at, std::char_traits<char>::length (marker), indented);
			// Steps over the inserted text. Without this the search would run through the piece
			// again, and a piece that contained its own marker would be replaced without end.
			at += indented.size ();
		}
	}
	return GS::UniString (result.c_str ());
}

}

// The items of "keys" are bare keys with no "key" object around them, which is the form
// ParsePreferenceTableRowInput reads when withValues is false. Wrapping them here would need that
// flag changed as well, or the reader would look for the reference ids at the wrong level.
GS::UniString GetPreferenceTableRowsInputSchema ()
{
	// Both markers stand in the middle of a line, "@TableId@" at a depth of 8 and "@RowKey@" at
	// 12, and the comma or line break after each of them stays in place behind the inserted piece.
	return Assemble (R"schema({
    "type": "object",
    "properties": {
        "tableId": @TableId@,
        "keys": {
            "type": "array",
            "description": "The keys of the rows to get.",
            "items": @RowKey@
        }
    },
    "additionalProperties": false,
    "required": [
        "tableId",
        "keys"
    ]
})schema");
}

// Errors can appear at two levels: an ErrorItem in place of the whole answer, or one in place of a
// single row. The second keeps the rows aligned with the keys, so that the entry at position 2
// answers the key at position 2 even if the one at position 1 failed.
GS::UniString GetPreferenceTableRowsResponseSchema ()
{
	// "exists" and "rows" are both required, so an answer with "exists" false still has to carry a
	// "rows" array. "name" and "sizes" are left out of the required list because they are
	// documented for Archicad 27 only. The key and values pieces sit at a depth of 36 here, which
	// is why Assemble measures the depth for each marker instead of using a fixed one.
	return Assemble (R"schema({
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "exists": {
                    "type": "boolean",
                    "description": "Whether the table exists."
                },
                "name": {
                    "type": "string",
                    "description": "Archicad 27 only: the name of the table."
                },
                "sizes": {
                    "type": "object",
                    "description": "Archicad 27 only: the number of rows of each shape.",
                    "properties": {
                        "Circular": {
                            "type": "integer"
                        },
                        "Rectangular": {
                            "type": "integer"
                        }
                    },
                    "additionalProperties": false
                },
                "rows": {
                    "type": "array",
                    "description": "The rows in the order of the keys.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "key": @RowKey@,
                                    "valid": {
                                        "type": "boolean",
                                        "description": "Whether the row is valid. Archicad 27: whether the list of the shape has a row with the index."
                                    },
                                    "values": @RowValues@
                                },
                                "additionalProperties": false,
                                "required": [
                                    "key",
                                    "valid",
                                    "values"
                                ]
                            },
                            {
                                "$ref": "#/ErrorItem"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "exists",
                "rows"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
})schema");
}

// Each row is an object with "key" and "values", the two names ParsePreferenceTableRowInput looks
// up when withValues is true; renaming one here means renaming it there.
GS::UniString SetPreferenceTableRowsInputSchema ()
{
	// The schema is stricter than the reader: "values" is required here, while the reader takes a
	// missing one as empty. An empty "values" object passes both, and SetPreferenceTableRowValues
	// then calls no setter and reports no failure.
	return Assemble (R"schema({
    "type": "object",
    "properties": {
        "tableId": @TableId@,
        "rows": {
            "type": "array",
            "description": "The rows to change. Only the given values are set.",
            "items": {
                "type": "object",
                "properties": {
                    "key": @RowKey@,
                    "values": @RowValues@
                },
                "additionalProperties": false,
                "required": [
                    "key",
                    "values"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "tableId",
        "rows"
    ]
})schema");
}

// The list is named "executionResults", the same name CreateFailedPreferenceTableRowResults
// writes, so an answer made of failures only has the same outer form as a mixed one.
GS::UniString SetPreferenceTableRowsResponseSchema ()
{
	// The one-value enum limits this alternative to a "success" of true, so that an entry with
	// false has to fit FailedExecutionResult. The alternatives of a oneOf must not overlap,
	// because a value that fits two of them is refused. "index" is not required, as it is given
	// for Archicad 27 only.
	return Assemble (R"schema({
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "type": "array",
                    "description": "One result per row, in the order of the rows.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "success": {
                                        "type": "boolean",
                                        "enum": [
                                            true
                                        ]
                                    },
                                    "index": {
                                        "type": "integer",
                                        "description": "Archicad 27 only: the index of the row after the call, which can differ from the index of its key when setting a value moves rows. The keys are the indices before the call."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "success"
                                ]
                            },
                            {
                                "$ref": "#/FailedExecutionResult"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
})schema");
}

// Differs from the input for changing rows in that only "key" is required. A row without "values"
// reaches the reader with input.values left empty, passes the check of the values and has nothing
// to set.
GS::UniString AddPreferenceTableRowsInputSchema ()
{
	// The key piece is shared with the other commands, so it still offers "index" although its own
	// text says that adding takes the shape only; the schema alone does not refuse an index here.
	return Assemble (R"schema({
    "type": "object",
    "properties": {
        "tableId": @TableId@,
        "rows": {
            "type": "array",
            "description": "The rows to add, with their key and optionally their values. Branch tables from Archicad 28, elbow and transition tables from Archicad 29. Segment tables have a row for each reference id, so no row can be added to them. Archicad 27: the key has the shape only, the table gives the index.",
            "items": {
                "type": "object",
                "properties": {
                    "key": @RowKey@,
                    "values": @RowValues@
                },
                "additionalProperties": false,
                "required": [
                    "key"
                ]
            }
        }
    },
    "additionalProperties": false,
    "required": [
        "tableId",
        "rows"
    ]
})schema");
}

// Unlike the answer for changed rows, a success here must carry "index". Code that builds a
// success entry for an added row has to fill it in, or the entry fits neither alternative of the
// oneOf.
GS::UniString AddPreferenceTableRowsResponseSchema ()
{
	return Assemble (R"schema({
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "type": "array",
                    "description": "One result per row, in the order of the rows.",
                    "items": {
                        "oneOf": [
                            {
                                "type": "object",
                                "properties": {
                                    "success": {
                                        "type": "boolean",
                                        "enum": [
                                            true
                                        ]
                                    },
                                    "index": {
                                        "type": "integer",
                                        "description": "The index of the new row in the table. Archicad 27: in the list of its shape, after the call."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "success",
                                    "index"
                                ]
                            },
                            {
                                "$ref": "#/FailedExecutionResult"
                            }
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
})schema");
}

// Takes the same form as the input for getting rows, a table id and a list of bare keys, so the
// keys are again read with withValues false. Only the descriptions differ, and they carry the rule
// that some tables empty a row instead of removing it.
GS::UniString DeletePreferenceTableRowsInputSchema ()
{
	return Assemble (R"schema({
    "type": "object",
    "properties": {
        "tableId": @TableId@,
        "keys": {
            "type": "array",
            "description": "The keys of the rows to delete. Segment tables, and the elbow tables of Archicad 28, have a row for each reference id, which is emptied instead. Archicad 27: the indices are those before the call; the rows are deleted from the highest index down.",
            "items": @RowKey@
        }
    },
    "additionalProperties": false,
    "required": [
        "tableId",
        "keys"
    ]
})schema");
}

// A success has nothing to add here, so the list is the shared ExecutionResults definition and not
// one spelled out as for changed and added rows.
GS::UniString DeletePreferenceTableRowsResponseSchema ()
{
	// This text has no marker, so Assemble returns it unchanged; the call only turns it into a
	// GS::UniString the way the other schemas are.
	return Assemble (R"schema({
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "executionResults": {
                    "$ref": "#/ExecutionResults"
                }
            },
            "additionalProperties": false,
            "required": [
                "executionResults"
            ]
        },
        {
            "$ref": "#/ErrorItem"
        }
    ]
})schema");
}

}

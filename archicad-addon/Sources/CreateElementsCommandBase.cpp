/*
 * Gives element creation commands their name and a shared response schema, and turns JSON arc
 * objects into API records. The constructor asks for the common definitions because the schema
 * refers to one of them.
 */
#include "CreateElementsCommandBase.hpp"

#include <limits>

namespace {

// Takes 64 bits so that a sum can be tested before it is narrowed.
bool FitsInt32 (Int64 value)
{
	return value >= std::numeric_limits<Int32>::min () && value <= std::numeric_limits<Int32>::max ();
}

}

CreateElementsCommandBase::CreateElementsCommandBase (const GS::String& commandName, API_ElemTypeID elemType,
													  const GS::String& arrayFieldName) :
	CommandBase (CommonSchema::Used),
	commandName (commandName),
	elemType (elemType),
	arrayFieldName (arrayFieldName)
{
}

GS::String CreateElementsCommandBase::GetName () const
{
	return commandName;
}

GS::Optional<GS::UniString> CreateElementsCommandBase::GetRawResponseSchema () const
{
	return R"({
    "type": "object",
    "properties": {
        "elements": {
            "$ref": "#/ElementIdsOrErrors"
        }
    },
    "additionalProperties": false,
    "required": [
        "elements"
    ]
})";
}

GS::Array<API_PolyArc> GetPolyArcs (const GS::Array<GS::ObjectState>& arcs, Int32 offset)
{
	GS::Array<API_PolyArc> records;
	for (const GS::ObjectState& arc : arcs) {
		Int32 begIndex = 0;
		Int32 endIndex = 0;
		double arcAngle = 0.0;
		if (!arc.Get ("begIndex", begIndex) || !arc.Get ("endIndex", endIndex) || !arc.Get ("arcAngle", arcAngle))
			continue;
		// Widened before adding: begIndex 2147483647 with offset 1 gives 2147483648, which
		// FitsInt32 refuses, where a 32-bit sum would overflow.
		const Int64 shiftedBeg = static_cast<Int64> (begIndex) + offset;
		const Int64 shiftedEnd = static_cast<Int64> (endIndex) + offset;
		// Either index out of range drops the whole arc, so the result can be shorter than the
		// input.
		if (!FitsInt32 (shiftedBeg) || !FitsInt32 (shiftedEnd))
			continue;
		records.Push ({ static_cast<Int32> (shiftedBeg), static_cast<Int32> (shiftedEnd), arcAngle });
	}
	return records;
}

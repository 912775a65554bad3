// The object parts of memos in the project file: each group of parts files its own.
#include "Elements/MemoFile.hpp"

namespace acstub::model {

void ObjectPartsToJson (const ElementMemoData& memo, Json& json)
{
	TextPartsToJson (memo, json);
	CurtainWallPartsToJson (memo, json);
	MorphPartsToJson (memo, json);
	SubelementPartsToJson (memo, json);
}

bool ObjectPartFromJson (const std::string& name, const Json& json, ElementMemoData& memo, const std::string& where)
{
	return TextPartFromJson (name, json, memo, where) || CurtainWallPartFromJson (name, json, memo, where) ||
		   MorphPartFromJson (name, json, memo, where) || SubelementPartFromJson (name, json, memo, where);
}

}

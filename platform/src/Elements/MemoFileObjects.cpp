// The object parts of memos in the project file: paragraphs, a segment's grid mesh, a panel's
// grid ids and a morph's body, each under its own name.
#include "Elements/MemoFile.hpp"

namespace acstub::model {

void ObjectPartsToJson (const ElementMemoData&, Json&)
{
}

bool ObjectPartFromJson (const std::string&, const Json&, ElementMemoData&, const std::string&)
{
	return false;
}

}

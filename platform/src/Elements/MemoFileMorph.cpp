// The memo's a morph's body in the project file.
#include "Elements/MemoFile.hpp"

namespace acstub::model {

void MorphPartsToJson (const ElementMemoData&, Json&)
{
}

bool MorphPartFromJson (const std::string&, const Json&, ElementMemoData&, const std::string&)
{
	return false;
}

}

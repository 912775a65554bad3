// The memo's paragraphs of a text's content in the project file.
#include "Elements/MemoFile.hpp"

namespace acstub::model {

void TextPartsToJson (const ElementMemoData&, Json&)
{
}

bool TextPartFromJson (const std::string&, const Json&, ElementMemoData&, const std::string&)
{
	return false;
}

}

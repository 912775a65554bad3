// Autotexts in text contents: how GetMemo shows a content while the autotext flag is on or off.
#include "Elements/MemoParts.hpp"

#include "ACAPI/APIErrors.hpp"

namespace acstub::model {

GS::UniString ShownTextContent (const ElementMemoData& data)
{
	return data.textContent.value_or (GS::UniString ());
}

std::vector<ParagraphData> ShownParagraphs (const ElementMemoData& data)
{
	return data.paragraphs.value_or (std::vector<ParagraphData> {});
}

}

GSErrCode ACAPI_AutoText_GetAutoTextFlag (bool* autoTextFlag)
{
	if (autoTextFlag == nullptr)
		return APIERR_BADPARS;
	*autoTextFlag = true;
	return NoError;
}

GSErrCode ACAPI_AutoText_ChangeAutoTextFlag (bool*)
{
	return NoError;
}

// Texts and labels in JSON: the style, content, leader line and symbol style objects that the
// details, creation and modification commands share.
#pragma once

#include "ACAPI/APIElementRecords.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

namespace TextLabelDetails {

// "fontName" when Archicad knows a font of the index; nothing otherwise.
void AddFontName (GS::ObjectState& details, short fontIndex);

// The style object of a text (or of a text label's text); the box fields only with withBox.
void AddTextStyleDetails (GS::ObjectState& style, const API_TextType& text, bool withBox);

// "text", "rawText", "paragraphCount" and "runs" of the element's content. Answers Archicad's
// error of the content read, having written nothing, or NoError.
GSErrCode AddTextContent (GS::ObjectState& details, const API_Guid& element);

// The content as read with autotexts shown as their placeholders; empty when the autotext flag
// could not be read or switched, or the content could not be read.
GS::Optional<GS::UniString> GetRawTextContent (const API_Guid& element);

void AddLabelLeaderLineDetails (GS::ObjectState& leader, const API_LabelType& label);
void AddLabelSymbolStyleDetails (GS::ObjectState& style, const API_LabelType& label);

}

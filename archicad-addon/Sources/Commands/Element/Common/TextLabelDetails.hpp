// Texts and labels in JSON: the style, content, leader line and symbol style objects that the
// details, creation and modification commands share.
#pragma once

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIElementRecords.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

class ReadCheck;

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

// A line type that Archicad fails to read is noted in reads.
void AddLabelLeaderLineDetails (GS::ObjectState& leader, const API_LabelType& label, ReadCheck& reads);
void AddLabelSymbolStyleDetails (GS::ObjectState& style, const API_LabelType& label);

// "fontName" (resolved, or the error item when no font has the name) before "fontIndex"; with
// neither, font is left as it was.
GS::Optional<GS::ObjectState> GetFontIndexFromDetails (const GS::ObjectState& details, GS::Optional<short>& font);

// The element's present content as "text" and "runs" that carry the style laid over every run,
// ready for ApplyTextContent. A content with an autotext run is refused.
GS::Optional<GS::ObjectState> ReadContentForStyleOnlyModify (const API_Guid& element, const GS::ObjectState& style, GS::ObjectState& content);

// Applies the style keys that are given to text, marking each applied member in mask (the mask
// record's text settings) when there is one. On an error the keys before it may have been applied.
GS::Optional<GS::ObjectState> ApplyTextStyleSettableDetails (const GS::ObjectState& style, API_TextType& text, API_TextType* mask, bool unused = false);

// True when the style holds a key that runs carry too, so that the content must be rebuilt.
bool StyleNeedsContentRebuild (const GS::ObjectState& style);

// Gives a created or rebuilt text (or text label) these factors again: Archicad lays a new content
// out at its own. Archicad's code; NoError for other elements or factors already equal.
GSErrCode KeepTextFactors (const API_Guid& element, double widthFactor, double charSpaceFactor);

GS::Optional<GS::ObjectState> ApplyLabelLeaderLineSettableDetails (const GS::ObjectState& leader, API_LabelType& label, API_LabelType* mask);
GS::Optional<GS::ObjectState> ApplyLabelSymbolStyleSettableDetails (const GS::ObjectState& style, API_LabelType& label, API_LabelType* mask);

// The error item for a field present as a number that is not an integer of the 16-bit range.
GS::Optional<GS::ObjectState> CheckShortField (const GS::ObjectState& object, const char* field);

// Builds the content from "runs" or "text" of source into the memo (content, one paragraph) and
// updates the settings that follow from it. On an error nothing of memo or text has changed.
GS::Optional<GS::ObjectState> ApplyTextContent (API_ElementMemo& memo, API_TextType& text, const GS::ObjectState& source);

}

// Every CR LF, then every remaining lone CR, as LF.
GS::UniString NormalizeLineBreaks (const GS::UniString& text);

// Plain text as the memo's content with one paragraph and one run from the text's settings.
// Answers APIERR_MEMFULL, having changed nothing, when its lists cannot be allocated.
GSErrCode SetTextContentAndParagraphs (API_ElementMemo& memo, API_TextType& text, const GS::UniString& content);

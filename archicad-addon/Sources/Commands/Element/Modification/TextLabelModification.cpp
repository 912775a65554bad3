// ModifyTexts and ModifyLabels: the position, style, content and leader of existing texts and
// labels, changed field by field; a content is rebuilt only when a run-level field changes.
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"

#include "Commands/Element/Common/TextLabelDetails.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// Changes texts and labels through one shared core. Each command loads its element, checks the
// item against the element's kind, writes position or leader fields into the record and mask, and
// then hands the text settings to ModifyTextSettings. That step applies the style, rebuilds the
// content when needed and makes the change. Symbol labels have no such settings and are changed
// directly. The mask given here covers the memo parts sent with a rebuilt content.
constexpr UInt64 TextModifyContentMemoMask = APIMemoMask_TextContent | APIMemoMask_Paragraph;

// Runs one undoable step over the items with the autotext flag off, one result per item.
GS::ObjectState TextModifyItems (const GS::UniString& title, const GS::ObjectState& parameters, const char* listField,
								 const std::function<GS::ObjectState (const GS::ObjectState&)>& handleItem)
{
	ObjectItems items;
	GetObjectItems (parameters, listField, items);
	// A named local, so that it lasts until the step has run and its result is built. As an
	// unnamed temporary it would end on this very line.
	const AutoTextOffScope autoTextOff;
	return RunItemsInUndoableStep (title, items, handleItem);
}

// The element of the item's "elementId", of the given type; the failed result otherwise.
GS::Optional<GS::ObjectState> TextModifyLoad (const GS::ObjectState& item, API_ElemTypeID type, const char* typeName, API_Element& element)
{
	if (GS::Optional<GS::ObjectState> failed = LoadElementOfItem (item, element); failed.HasValue ())
		return failed;
	if (element.header.type.typeID != type)
		return CreateFailedExecutionResult (APIERR_BADID, GS::UniString::Printf ("Element is not a %s.", typeName));
	return GS::NoValue;
}

// Style, content and the change of a text's settings (a Text's own or a text label's), steps
// shared by both commands. Answers the failed result, or the code of the change.
struct TextModifyOutcome {
	// When this is set the item was turned down before the change was tried, and err says nothing.
	// Otherwise err is the outcome of the change, which the caller pairs with its own failure
	// text.
	GS::Optional<GS::ObjectState> refused;
	GSErrCode                     err = NoError;
};

TextModifyOutcome ModifyTextSettings (const GS::ObjectState& item, API_Element& element, API_Element& mask, API_TextType& text,
									  API_TextType& textMask)
{
	const GS::ObjectState* style = item.GetObject ("style");
	bool rebuild = false;
	if (style != nullptr) {
		if (GS::Optional<GS::ObjectState> error = TextLabelDetails::ApplyTextStyleSettableDetails (*style, text, &textMask); error.HasValue ())
			return { CreateFailedExecutionResult (*error) };
		// Some style members take effect only through the content itself. For those the content
		// must be rebuilt even though the item gives no new one.
		rebuild = TextLabelDetails::StyleNeedsContentRebuild (*style);
	}
	// Judged by the type of the value, so a "text" that is a number or a "runs" that is no list
	// counts as not given.
	const bool contentGiven = item.GetType ("text") == GS::ObjectState::Type::String || item.GetType ("runs") == GS::ObjectState::Type::List;
	OwnedElementMemo memo;
	if (contentGiven || rebuild) {
		// A copy, because the style-only case fills in the element's present content, and the
		// caller's item must stay as it came. After that both cases take the same path through
		// ApplyTextContent.
		GS::ObjectState source = item;
		if (!contentGiven) {
			if (GS::Optional<GS::ObjectState> error = TextLabelDetails::ReadContentForStyleOnlyModify (element.header.guid, *style, source); error.HasValue ())
				return { CreateFailedExecutionResult (*error) };
		}
		if (GS::Optional<GS::ObjectState> error = TextLabelDetails::ApplyTextContent (memo.memo, text, source); error.HasValue ())
			return { CreateFailedExecutionResult (*error) };
		// The new content brings new layout values in the text record, and a field not marked in
		// the mask would not be written. The members differ in type, so they are reached as bytes
		// and the first byte of each is set.
		for (char* member : { reinterpret_cast<char*> (&textMask.nLine), reinterpret_cast<char*> (&textMask.width),
							  reinterpret_cast<char*> (&textMask.height), reinterpret_cast<char*> (&textMask.nonBreaking),
							  reinterpret_cast<char*> (&textMask.useEolPos) })
			member[0] = static_cast<char> (0xFF);
	}
	const bool rebuilt = contentGiven || rebuild;
	// Copied before the change, while the record still holds the wanted values. They are applied
	// again after a rebuilt content has been written, and a failure to do so counts as a failure
	// of the item.
	const double widthFactor = text.widthFactor;
	const double charSpaceFactor = text.charSpaceFactor;
	// Without new content no memo is passed, so the existing runs and paragraphs are left alone.
	GSErrCode err = rebuilt ? ACAPI_Element_Change (&element, &mask, &memo.memo, TextModifyContentMemoMask, true)
							: ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
	if (err == NoError && rebuilt)
		err = TextLabelDetails::KeepTextFactors (element.header.guid, widthFactor, charSpaceFactor);
	return { GS::NoValue, err };
}

GS::ObjectState TextModifyResult (const TextModifyOutcome& outcome, const char* failure)
{
	if (outcome.refused.HasValue ())
		return *outcome.refused;
	if (outcome.err != NoError)
		return CreateFailedExecutionResult (outcome.err, failure);
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState ModifyOneText (const GS::ObjectState& item, const StoryMap& stories)
{
	API_Element element {};
	if (GS::Optional<GS::ObjectState> refused = TextModifyLoad (item, API_TextID, "Text", element); refused.HasValue ())
		return *refused;
	// Checked before either branch reads the index, so an unusable story is refused while the
	// record is untouched.
	if (!IsStoryIndexFieldValid (item, "floorIndex"))
		return CreateFailedExecutionResult (CreateOutOfRangeError ("floorIndex"));
	API_Element mask {};
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	short floorIndex = 0;
	if (const GS::ObjectState* coordinate = item.GetObject ("coordinate")) {
		const API_Coord3D position = Get3DCoordinateFromObjectState (*coordinate);
		element.text.loc = { position.x, position.y };
		// The height z selects the story together with "floorIndex". Just the story is taken from
		// the answer, as the location written here has x and y alone.
		element.header.floorInd = ResolveFloorIndexAndOffset (item, "floorIndex", position.z, stories).first;
		ACAPI_ELEMENT_MASK_SET (mask, API_TextType, loc);
		ACAPI_ELEMENT_MASK_SET (mask, API_Elem_Head, floorInd);
	} else if (item.Get ("floorIndex", floorIndex)) {
		// Without a coordinate the text changes story and keeps its place in plan.
		element.header.floorInd = floorIndex;
		ACAPI_ELEMENT_MASK_SET (mask, API_Elem_Head, floorInd);
	}
	return TextModifyResult (ModifyTextSettings (item, element, mask, element.text, mask.text), "Failed to modify the Text.");
}

GS::ObjectState ModifyOneLabel (const GS::ObjectState& item)
{
	API_Element element {};
	if (GS::Optional<GS::ObjectState> refused = TextModifyLoad (item, API_LabelID, "Label", element); refused.HasValue ())
		return *refused;
	API_LabelType& label = element.label;
	const bool isSymbol = label.labelClass == APILblClass_Symbol;
	const GS::ObjectState* symbolStyle = item.GetObject ("symbolStyle");
	// Members that belong to the other class of label are refused, not ignored. Both tests come
	// before any field is written, so a mixed item changes nothing.
	if (!isSymbol && symbolStyle != nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "symbolStyle applies to a Symbol label only; this is a Text label.");
	if (isSymbol && (item.GetType ("text") == GS::ObjectState::Type::String || item.GetType ("runs") == GS::ObjectState::Type::List ||
					 item.GetObject ("style") != nullptr))
		return CreateFailedExecutionResult (APIERR_BADPARS, "text, runs and style apply to a Text label only; this is a Symbol label.");
	API_Element mask {};
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	// The leader line is common to both classes, so it is applied before the paths part. Its
	// fields sit in the same record and mask and go out with the one change made further down.
	if (const GS::ObjectState* leader = item.GetObject ("leaderLine")) {
		if (GS::Optional<GS::ObjectState> error = TextLabelDetails::ApplyLabelLeaderLineSettableDetails (*leader, label, &mask.label); error.HasValue ())
			return CreateFailedExecutionResult (*error);
	}
	// A text label keeps its text settings in label.u, so the core used for texts works on that
	// member and on its counterpart in the mask.
	if (!isSymbol)
		return TextModifyResult (ModifyTextSettings (item, element, mask, label.u, mask.label.u), "Failed to modify the Label.");
	if (symbolStyle != nullptr) {
		if (GS::Optional<GS::ObjectState> error = TextLabelDetails::ApplyLabelSymbolStyleSettableDetails (*symbolStyle, label, &mask.label); error.HasValue ())
			return CreateFailedExecutionResult (*error);
	}
	// A symbol label has no content to rebuild, so the change goes out without a memo.
	if (const GSErrCode err = ACAPI_Element_Change (&element, &mask, nullptr, 0, true); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to modify the Label.");
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState ModifyTextsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Read once and shared by the items; the lambda may refer to it because the batch ends before
	// this function returns. Labels are not moved between stories here, so their command needs no
	// such list.
	const StoryMap stories = GetStories ();
	return TextModifyItems ("ModifyTexts", parameters, "textsWithDetails", [&] (const GS::ObjectState& item) { return ModifyOneText (item, stories); });
}

GS::ObjectState ModifyLabelsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return TextModifyItems ("ModifyLabels", parameters, "labelsWithDetails", ModifyOneLabel);
}

// Texts and labels: what Archicad settles on a new or rebuilt text, where a label at its default
// position goes, and the Text and Label tools of a fresh project.
#include "Elements/ElementAccess.hpp"
#include "Elements/LabelText.hpp"
#include "Elements/MemoParts.hpp"

#include <optional>

namespace acstub::model {

// ElementBounds.cpp (Drawing): the box of an element's geometry, where a label's parent is.
std::optional<API_Box3D> ElementBoundsOf (const ProjectState& project, const ElementData& data);

namespace {

// Up and to the right of the begin point, as Archicad draws a label at its default position.
constexpr API_Coord TextLabelDefaultMidOffset { 0.5, 0.5 };
constexpr API_Coord TextLabelDefaultEndOffset { 1.5, 0.5 };

// The text settings a text carries: its own, or those of a text label.
API_TextType* TextSettingsOf (StoredRecord& element)
{
	if (element.header.type.typeID == API_TextID)
		return &element.text;
	if (element.header.type.typeID == API_LabelID && element.label.labelClass == APILblClass_Text)
		return &element.label.u;
	return nullptr;
}

// Archicad lays a new or rebuilt content out at its natural width and spacing.
void ResetTextFactors (ElementData& data)
{
	if (API_TextType* text = TextSettingsOf (data.element)) {
		text->widthFactor = 1.0;
		text->charSpaceFactor = 1.0;
	}
}

API_Coord TextLabelOffset (const API_Coord& from, const API_Coord& by)
{
	return { from.x + by.x, from.y + by.y };
}

void PlaceLabelAtDefaultPosition (const ProjectState& project, API_LabelType& label)
{
	if (!IsNullGuid (label.parent)) {
		if (const ElementData* parent = FindElement (project, label.parent)) {
			if (const std::optional<API_Box3D> box = ElementBoundsOf (project, *parent))
				label.begC = { (box->xMin + box->xMax) / 2.0, (box->yMin + box->yMax) / 2.0 };
		}
	}
	label.midC = TextLabelOffset (label.begC, TextLabelDefaultMidOffset);
	label.endC = TextLabelOffset (label.begC, TextLabelDefaultEndOffset);
}

void FreshTextStyle (API_TextType& text)
{
	text.size = 2.5;
	text.pen = 1;
	text.font = 1;
	text.spacing = 1.0;
	text.anchor = APIAnc_LT;
	text.just = APIJust_Left;
	text.nLine = 1;
	text.widthFactor = 1.0;
	text.charSpaceFactor = 1.0;
	text.contourPen = 1;
	text.fillPen = 1;
	text.nonBreaking = true;
	text.useEolPos = true;
}

}

API_Coord LabelTextPosition (const API_LabelType& label)
{
	return label.hasLeaderLine ? label.endC : label.begC;
}

void SettleLabelTextPosition (ElementData& data)
{
	API_LabelType& label = data.element.label;
	if (data.element.header.type.typeID == API_LabelID && label.labelClass == APILblClass_Text)
		label.u.loc = LabelTextPosition (label);
}

void SettleNewTextOrLabel (const ProjectState& project, ElementData& data)
{
	const API_ElemTypeID type = data.element.header.type.typeID;
	if (type != API_TextID && type != API_LabelID)
		return;
	ResetTextFactors (data);
	KeepWrittenAutoTexts (data.memo);
	if (type == API_LabelID && data.element.label.createAtDefaultPosition)
		PlaceLabelAtDefaultPosition (project, data.element.label);
	SettleLabelTextPosition (data);
}

void SettleRebuiltTextContent (ElementData& data, UInt64 memoMask)
{
	if ((memoMask & APIMemoMask_TextContent) != 0) {
		ResetTextFactors (data);
		KeepWrittenAutoTexts (data.memo);
	}
}

// A fresh project's text tool writes 2.5 mm text in pen 1 and font 1; its label tool makes text
// labels with a leader line.
void FreshTextOrLabelDefault (API_Element& element)
{
	if (element.header.type.typeID == API_TextID) {
		FreshTextStyle (element.text);
		return;
	}
	if (element.header.type.typeID != API_LabelID)
		return;
	API_LabelType& label = element.label;
	label.labelClass = APILblClass_Text;
	FreshTextStyle (label.u);
	label.hasLeaderLine = true;
	label.pen = 1;
	label.ltypeInd = 1;
	label.arrowData = { 0, 1, 2.0, false };
	label.textSize = 2.5;
	label.font = 1;
	label.fillBgPen = 1;
}

}

// The sample project's texts, labels and a level dimension.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

namespace {

// Rewrites the stored title text so that it shows the project's name, then adds a wall label, a
// symbol label and a level dimension. The stored elements are the shared state: the title text and
// a wall are found by type, so both must be in the project before AddSampleAnnotations runs. Text
// content is stored together with a paragraph whose runs, counted in characters, cover all of it.
constexpr UInt16 ProtectedRun = 0x200;

// Takes the first match in the order of GetAllElementGuids, so a change in that order changes
// which text or wall is used. Returns APINULLGuid if there is none.
API_Guid FirstStoredOfType (API_ElemTypeID type)
{
	for (const API_Guid& guid : GetAllElementGuids ()) {
		API_Element element {};
		if (GetStoredElement (guid, element) && element.header.type.typeID == type)
			return guid;
	}
	return APINULLGuid;
}

API_RunType SampleRun (Int32 from, Int32 range, const API_TextType& style, UInt16 effectBits = 0)
{
	return { from, range, style.pen, style.faceBits, style.font, effectBits, style.size };
}

// One paragraph over the whole content, one line.
ParagraphData SampleParagraph (Int32 length, std::vector<API_RunType> runs)
{
	// The line ends at the index of the last character, so the length must be at least 1: "South
	// Wall" has 10 characters and ends at 9.
	return { 0, length, APIJust_Left, std::move (runs), { length - 1 } };
}

// The title text shows the project's name through an autotext.
void PutProjectNameIntoTitle ()
{
	API_Element title {};
	ElementMemoData memo;
	if (!GetStoredElement (FirstStoredOfType (API_TextID), title, &memo))
		return;
	const GS::UniString placeholder ("<PROJECTNAME>");
	const GS::UniString rest (" - Ground Floor");
	const Int32 placeholderLength = static_cast<Int32> (placeholder.GetLength ());
	const Int32 length = placeholderLength + static_cast<Int32> (rest.GetLength ());
	memo.textContent = placeholder + rest;
	// The two runs must meet without a gap: 13 characters of placeholder from 0, then 15 from 13,
	// 28 in all. Only the first carries ProtectedRun.
	memo.paragraphs = std::vector<ParagraphData> { SampleParagraph (length, {
		SampleRun (0, placeholderLength, title.text, ProtectedRun),
		SampleRun (placeholderLength, length - placeholderLength, title.text) }) };
	title.text.multiStyle = true;
	SetStoredElement (title, memo);
}

API_TextType SampleLabelText ()
{
	API_TextType text {};
	text.size = 2.5;
	text.pen = 1;
	text.font = 1;
	text.anchor = APIAnc_LM;
	text.just = APIJust_Left;
	text.nLine = 1;
	text.widthFactor = 1.0;
	text.charSpaceFactor = 1.0;
	text.nonBreaking = true;
	text.useEolPos = true;
	return text;
}

void AddWallLabel ()
{
	API_Element label = MakeElement (API_LabelID, 0);
	label.header.layer = 4;
	API_LabelType& l = label.label;
	l.labelClass = APILblClass_Text;
	l.parent = FirstStoredOfType (API_WallID);
	l.parentType = API_WallID;
	l.begC = { 5, 0 };
	l.midC = { 5.5, -1.5 };
	l.endC = { 7, -1.5 };
	l.hasLeaderLine = true;
	l.u = SampleLabelText ();
	// Set after the whole text style is assigned, since that assignment would reset the location
	// to zero.
	l.u.loc = l.endC;
	l.pen = 1;
	l.ltypeInd = 1;
	l.anchorPoint = 2;
	l.arrowData = { 6, 1, 2.0, true };
	ElementMemoData memo;
	const GS::UniString content ("South Wall");
	const Int32 length = static_cast<Int32> (content.GetLength ());
	memo.textContent = content;
	memo.paragraphs = std::vector<ParagraphData> { SampleParagraph (length, { SampleRun (0, length, l.u) }) };
	AddElement (label, memo);
}

void AddSymbolLabel ()
{
	API_Element label = MakeElement (API_LabelID, 0);
	label.header.layer = 4;
	API_LabelType& l = label.label;
	l.labelClass = APILblClass_Symbol;
	l.libInd = AddLibraryPart (APILib_LabelID, "Label Marker 30", 0.0, 0.0, {});
	l.begC = { 3, 4 };
	l.midC = { 3.5, 5 };
	l.endC = { 4.5, 5 };
	l.hasLeaderLine = true;
	l.pen = 1;
	l.ltypeInd = 1;
	l.leaderShape = 1;
	l.arrowData = { 2, 1, 1.5, true };
	l.textWay = 1;
	l.font = 1;
	l.faceBits = 0x01;
	l.textSize = 2.0;
	l.useBgFill = true;
	l.fillBgPen = 1;
	AddElement (label);
}

void AddFloorLevelDimension ()
{
	API_Element dimension = MakeElement (API_LevelDimensionID, 0);
	dimension.header.layer = 4;
	API_LevelDimensionType& d = dimension.levelDimension;
	d.loc = { 2, 2 };
	d.dimForm = 1;
	d.needPlus = true;
	d.pen = 1;
	d.textHeight = 2.5;
	d.textPen = 1;
	d.markerSize = 2.5;
	d.origin = APIDimOrigin_ProjectZero;
	AddElement (dimension);
}

}

void AddSampleAnnotations ()
{
	PutProjectNameIntoTitle ();
	AddWallLabel ();
	AddSymbolLabel ();
	AddFloorLevelDimension ();
}

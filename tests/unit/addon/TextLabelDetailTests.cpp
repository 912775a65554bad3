// The details of texts, labels and level dimensions: content and autotexts, the autotext flag
// restored whatever fails, run lists that do not hold together, and the names of their settings.
#include "Commands/Element/Details/ElementDetailWriters.hpp"
#include "Commands/Element/Common/TextLabelDetails.hpp"
#include "Converters/EnumerationNames.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DetailWriterRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The bit that reads back as effectProtected; it is set on the run that holds the autotext.
constexpr UInt16 Protected = 0x200;

// The members are filled by position, so a new order in API_RunType would put these values into
// the wrong ones. The start is counted from the beginning of the paragraph, not of the whole
// content.
API_RunType StyleRun (Int32 from, Int32 range, UInt16 effects = 0, short font = 1)
{
	return { from, range, 2, 0, font, effects, 3.5 };
}

// Text and paragraphs are stored as given, with no check that they fit together. Tests rely on
// this to build run lists that contradict their content.
acstub::ElementMemoData Content (const char* text, std::vector<acstub::ParagraphData> paragraphs)
{
	acstub::ElementMemoData memo;
	memo.textContent = GS::UniString (text);
	memo.paragraphs = std::move (paragraphs);
	return memo;
}

// The element's own pen 3 and size 2.5 differ from the 2 and 3.5 that StyleRun uses, so the two
// sources can be told apart in an answer. The memo may be empty, as in the test of the z
// coordinate.
API_Guid AddText (const acstub::ElementMemoData& memo, short floorInd = 0)
{
	API_Element text = acstub::MakeElement (API_TextID, floorInd);
	text.text.size = 2.5;
	text.text.pen = 3;
	text.text.font = 1;
	text.text.just = APIJust_Right;
	text.text.nLine = 1;
	return acstub::AddElement (text, memo);
}

class TextLabelDetailTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// This name is what the <PROJECTNAME> placeholder turns into when autotexts are shown, so
		// the expected texts below depend on it.
		acstub::SetProjectName ("Harbour Hall");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Runs the writer without a ReadCheck. A test that has to see a failed read calls
	// RunDetailWriter itself and passes one.
	json Details (const API_Guid& guid, ElementDetailWriter writer) { return RunDetailWriter (guid, writer); }

	json TextDetails (const API_Guid& guid) { return Details (guid, AddTextDetails); }

	// "<PROJECTNAME>" in a protected run between two plain ones.
	API_Guid AddAutoText ()
	{
		// The positions fit the placeholder, not its value: "By " takes 0 to 2, the 13 characters
		// of <PROJECTNAME> start at 3, and " now" takes the last four from 16, 20 in all.
		return AddText (Content ("By <PROJECTNAME> now", { { 0, 20, APIJust_Left, { StyleRun (0, 3), StyleRun (3, 13, Protected), StyleRun (16, 4) }, { 19 } } }));
	}
};

// Names are read from the object state itself because nlohmann's json sorts its keys by default,
// and the order of writing would be lost there.
std::vector<std::string> FieldNamesOf (const GS::ObjectState& state)
{
	std::vector<std::string> names;
	for (UIndex i = 0; i < state.GetFieldCount (); ++i)
		names.push_back (state.GetFieldName (i));
	return names;
}

// An answer without "runs" gives an empty list, so a comparison fails in the normal way instead of
// throwing.
std::vector<std::string> RunTexts (const json& details)
{
	std::vector<std::string> texts;
	for (const json& run : details.value ("runs", json::array ()))
		texts.push_back (run["text"]);
	return texts;
}

TEST_F (TextLabelDetailTest, AnAutotextReadsAsItsValueAndItsPlaceholder)
{
	// The placeholder has 13 characters and the value 12, so the text shrinks from 20 to 19 and
	// the last run starts at 15 instead of 16. Cut at the stored positions, it would lose its
	// leading space.
	const json details = TextDetails (AddAutoText ());
	EXPECT_EQ (details["text"], "By Harbour Hall now");
	EXPECT_EQ (details["rawText"], "By <PROJECTNAME> now");
	EXPECT_EQ (details["paragraphCount"], 1);
	// The run after the autotext starts where the value ends.
	EXPECT_EQ (RunTexts (details), (std::vector<std::string> { "By ", "Harbour Hall", " now" }));
	EXPECT_EQ (details["runs"][1]["effectProtected"], true);
	// Reading the raw text switches the flag off for a while, so it has to be on again afterwards.
	EXPECT_TRUE (acstub::GetAutoTextFlag ());
}

TEST_F (TextLabelDetailTest, WithAutotextsHiddenBothReadsHoldThePlaceholderAndTheFlagIsLeftAlone)
{
	acstub::SetAutoTextFlag (false);
	const API_Guid text = AddAutoText ();
	// The log is emptied after the setup, so the check below sees what reading the details calls
	// and nothing earlier.
	acstub::ClearCallLog ();
	const json details = TextDetails (text);
	EXPECT_EQ (details["text"], "By <PROJECTNAME> now");
	EXPECT_EQ (details["rawText"], "By <PROJECTNAME> now");
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_AutoText_ChangeAutoTextFlag").empty ());
	EXPECT_FALSE (acstub::GetAutoTextFlag ());
}

TEST_F (TextLabelDetailTest, AFailedFlagOrSecondReadDropsOnlyTheRawTextAndTheFlagComesBackOn)
{
	// Each case names a function and which of its calls fails. The first two fail before the flag
	// goes off; the third fails while it is off, so there the reader must still switch it back on.
	struct Case {
		const char* function;
		int         nth;
	};
	// The second content read is the raw one, made while the flag is off.
	for (const Case& c : { Case { "ACAPI_AutoText_GetAutoTextFlag", 1 }, Case { "ACAPI_AutoText_ChangeAutoTextFlag", 1 },
						   Case { "ACAPI_Element_GetMemo", 2 } }) {
		// The text is added before the fault is set, and the faults are cleared at the end of the
		// pass, so one case cannot disturb the next.
		const API_Guid text = AddAutoText ();
		acstub::InjectFault (c.function, APIERR_GENERAL, acstub::FaultMode::Nth, c.nth);
		const json details = TextDetails (text);
		EXPECT_EQ (details["text"], "By Harbour Hall now") << c.function;
		EXPECT_FALSE (details.contains ("rawText")) << c.function;
		EXPECT_EQ (details["paragraphCount"], 1) << c.function;
		// Text, paragraph count and runs come from the first read, so all three runs are there
		// even when the raw text is missing.
		EXPECT_EQ (RunTexts (details).size (), 3u) << c.function;
		EXPECT_TRUE (acstub::GetAutoTextFlag ()) << c.function;
		acstub::ClearFaults ();
	}
}

// Content that cannot be read is a failed read of the element, never an empty text.
TEST_F (TextLabelDetailTest, ContentThatCannotBeReadIsAFailedRead)
{
	const API_Guid text = AddAutoText ();
	acstub::InjectFault ("ACAPI_Element_GetMemo", APIERR_MEMFULL);
	// The writer reports the error code through this object. The answer itself shows the failure
	// merely by the absence of its keys.
	ReadCheck reads;
	const json details = RunDetailWriter (text, AddTextDetails, nullptr, &reads);
	EXPECT_EQ (reads.Failure (), APIERR_MEMFULL);
	EXPECT_FALSE (details.contains ("text"));
	EXPECT_FALSE (details.contains ("paragraphCount"));
	// The memo of the second read is never fetched when the first fails.
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_AutoText_GetAutoTextFlag").empty ());
}

TEST_F (TextLabelDetailTest, AddTextContentAnswersTheReadErrorAndWritesNothing)
{
	// Called directly, the function returns the error code to its caller. The object must stay
	// empty, so that no half-written content is taken for a real one.
	const API_Guid text = AddAutoText ();
	acstub::InjectFault ("ACAPI_Element_GetMemo", APIERR_BADID);
	GS::ObjectState details;
	EXPECT_EQ (TextLabelDetails::AddTextContent (details, text), APIERR_BADID);
	EXPECT_TRUE (details.IsEmpty ());
}

// Traced on "abcdef": the first run is pulled from 2 back to 0 and ends at 4, giving "abcd". The
// second starts at 4 and its range of 30 is cut at 6, giving "ef". The third starts at 50 and is
// empty. The second paragraph adds no run but still counts as a paragraph.
TEST_F (TextLabelDetailTest, RunsAreCutToTheContentAndReadOnlyAsFarAsTheirLists)
{
	// Runs that start past the content, a paragraph claiming more than the content, a paragraph
	// with no runs; the first run always starts at 0.
	const API_Guid text = AddText (Content ("abcdef", {
		{ 0, 40, APIJust_Left, { StyleRun (2, 2), StyleRun (4, 30), StyleRun (50, 1) }, { 5 } },
		{ 6, 0, APIJust_Left, {}, {} },
		{ 3, 3, APIJust_Left, { StyleRun (-9, 1) }, {} } }));
	const json details = TextDetails (text);
	EXPECT_EQ (details["paragraphCount"], 3);
	// The last span starts at 3 - 9 read as unsigned: past the content, so it is empty.
	EXPECT_EQ (RunTexts (details), (std::vector<std::string> { "abcd", "ef", "", "" }));
}

TEST_F (TextLabelDetailTest, ContentWithoutParagraphsHasNoRuns)
{
	// The paragraphs are left unset, not set to an empty list. The count is still written, as 0,
	// while "runs" is left out altogether.
	acstub::ElementMemoData memo;
	memo.textContent = GS::UniString ("plain");
	const json details = TextDetails (AddText (memo));
	EXPECT_EQ (details["text"], "plain");
	EXPECT_EQ (details["rawText"], "plain");
	EXPECT_EQ (details["paragraphCount"], 0);
	EXPECT_FALSE (details.contains ("runs"));
}

TEST_F (TextLabelDetailTest, PositionsCountUtf16Units)
{
	// "é" is one unit, the clef two: the second run starts after three units.
	const API_Guid text = AddText (Content ("\xC3\xA9\xF0\x9D\x84\x9E" "x", { { 0, 4, APIJust_Left, { StyleRun (0, 3), StyleRun (3, 1) }, { 3 } } }));
	// The first run covers 3 units, one plus two. Counted in code points, 3 would take in the "x"
	// as well; counted in UTF-8 bytes, it would cut the clef apart.
	EXPECT_EQ (RunTexts (TextDetails (text)), (std::vector<std::string> { "\xC3\xA9\xF0\x9D\x84\x9E", "x" }));
}

TEST_F (TextLabelDetailTest, FontNamesAppearOnlyForKnownFonts)
{
	// Font 99 has no name in the project. The index is still written, so the run keeps its font
	// number although the name is left out.
	const API_Guid text = AddText (Content ("ab", { { 0, 2, APIJust_Left, { StyleRun (0, 1, 0, 1), StyleRun (1, 1, 0, 99) }, { 1 } } }));
	const json details = TextDetails (text);
	EXPECT_EQ (details["style"]["fontName"], "Arial");
	EXPECT_EQ (details["runs"][0]["fontName"], "Arial");
	EXPECT_FALSE (details["runs"][1].contains ("fontName"));
	EXPECT_EQ (details["runs"][1]["fontIndex"], 99);
}

TEST_F (TextLabelDetailTest, TheZCoordinateIsTheHomeStorysLevel)
{
	acstub::SetStory (1, 3.0, "First Floor");
	// Neither text has content. Story 7 does not exist, and its text answers 0.0 instead of
	// failing.
	EXPECT_EQ (TextDetails (AddText ({}, 1))["zCoordinate"], 3.0);
	EXPECT_EQ (TextDetails (AddText ({}, 7))["zCoordinate"], 0.0);
}

TEST_F (TextLabelDetailTest, TheTextStyleWritesItsFieldsInOrderWithTheBoxLast)
{
	// Faces 0x05 are bold 0x01 and underline 0x04, without italic 0x02. Effects 0x220 are
	// strikeout 0x20 and protected 0x200. One flag of each kind left unset shows that false is
	// written out too.
	API_TextType text {};
	text.font = 2;
	text.faceBits = 0x05;
	text.effectBits = 0x220;
	text.anchor = APIAnc_RB;
	text.textFrameShape = 3;
	text.nLine = 2;
	GS::ObjectState style;
	TextLabelDetails::AddTextStyleDetails (style, text, true);
	const json answer = json::parse (GS::ObjectStateToJSON (style));
	// The last three names are there because the third argument is true. They depend on it as a
	// group, so the second call below looks for one of them.
	EXPECT_EQ (FieldNamesOf (style), (std::vector<std::string> {
		"penIndex", "fontIndex", "fontName", "bold", "italic", "underline", "justification", "height", "spacing", "angle",
		"effectStrikeout", "effectSuperscript", "effectSubscript", "effectProtected", "widthFactor", "charSpaceFactor",
		"fixedSize", "usedContour", "usedFill", "contourPenIndex", "fillPenIndex", "anchor", "fixedAngle", "contourOffset",
		"flipEnabled", "textFrameShape", "textFrameSizeFixed", "textFrameFixedWidth", "textFrameFixedHeight",
		"lineCount", "boxWidth", "boxHeight" }));
	EXPECT_EQ (answer["fontName"], "Helvetica");
	EXPECT_EQ (answer["bold"], true);
	EXPECT_EQ (answer["italic"], false);
	EXPECT_EQ (answer["underline"], true);
	EXPECT_EQ (answer["effectStrikeout"], true);
	EXPECT_EQ (answer["effectProtected"], true);
	EXPECT_EQ (answer["effectSuperscript"], false);
	EXPECT_EQ (answer["anchor"], "RightBottom");
	EXPECT_EQ (answer["textFrameShape"], "Pill");
	GS::ObjectState withoutBox;
	TextLabelDetails::AddTextStyleDetails (withoutBox, text, false);
	EXPECT_FALSE (withoutBox.Contains ("lineCount"));
}

TEST_F (TextLabelDetailTest, SettingsOutsideTheirTablesReadAsTheCatchAllName)
{
	// One number is sent through all the name tables, which differ in length: 3 is a Pill frame
	// but has no leader shape, and 4 is an origin but no text way.
	struct Case {
		Int32       id;
		const char* anchor;
		const char* frame;
		const char* anchorPoint;
		const char* leaderShape;
		const char* arrow;
		const char* textWay;
		const char* justification;
		const char* origin;
	};
	// The catch-all is the name that 0 has, so an unknown number cannot be told from 0 in the
	// answer. The arrow table ends at 30; 31 and -1 lie just outside it on either side.
	const Case cases[] = {
		{ 0, "LeftTop", "Rectangle", "Middle", "Segmented", "EmptyCircle", "Parallel", "Left", "ProjectZero" },
		{ 1, "MiddleTop", "Circle", "Top", "Splinear", "CrossCircle", "Horizontal", "Center", "ReferenceLevel1" },
		{ 2, "RightTop", "RoundedRectangle", "Bottom", "SquareRoot", "FullCircle", "Vertical", "Right", "ReferenceLevel2" },
		{ 3, "LeftMiddle", "Pill", "Underlined", "Segmented", "SlashLine15", "General", "Full", "StoredOrigin" },
		{ 4, "MiddleMiddle", "Rectangle", "Middle", "Segmented", "OpenArrow15", "Parallel", "Left", "Altitude" },
		{ 18, "LeftTop", "Rectangle", "Middle", "Segmented", "FullArrow60", "Parallel", "Left", "ProjectZero" },
		{ 30, "LeftTop", "Rectangle", "Middle", "Segmented", "SlashLine75", "Parallel", "Left", "ProjectZero" },
		{ 31, "LeftTop", "Rectangle", "Middle", "Segmented", "EmptyCircle", "Parallel", "Left", "ProjectZero" },
		{ -1, "LeftTop", "Rectangle", "Middle", "Segmented", "EmptyCircle", "Parallel", "Left", "ProjectZero" },
	};
	for (const Case& c : cases) {
		API_TextType text {};
		text.anchor = static_cast<API_AnchorID> (c.id);
		text.textFrameShape = c.id;
		GS::ObjectState style;
		TextLabelDetails::AddTextStyleDetails (style, text, false);
		API_LabelType label {};
		label.anchorPoint = c.id;
		label.leaderShape = c.id;
		label.arrowData.arrowType = c.id;
		label.textWay = c.id;
		GS::ObjectState leader;
		// The label has line type index 0, and writing its leader line must not count as a failed
		// read.
		ReadCheck reads;
		TextLabelDetails::AddLabelLeaderLineDetails (leader, label, reads);
		EXPECT_FALSE (reads.Failed ()) << c.id;
		GS::ObjectState symbol;
		TextLabelDetails::AddLabelSymbolStyleDetails (symbol, label);
		const json s = json::parse (GS::ObjectStateToJSON (style));
		const json l = json::parse (GS::ObjectStateToJSON (leader));
		const json y = json::parse (GS::ObjectStateToJSON (symbol));
		EXPECT_EQ (s["anchor"], c.anchor) << c.id;
		EXPECT_EQ (s["textFrameShape"], c.frame) << c.id;
		EXPECT_EQ (l["anchorPoint"], c.anchorPoint) << c.id;
		EXPECT_EQ (l["leaderShape"], c.leaderShape) << c.id;
		EXPECT_EQ (l["arrowType"], c.arrow) << c.id;
		EXPECT_EQ (y["textWay"], c.textWay) << c.id;
		// Justification and origin are checked through their converters directly, with the number
		// cast to the enumeration even where it has no member for it.
		EXPECT_EQ (JustificationToString (static_cast<API_JustID> (c.id)).ToUTF8 (), c.justification) << c.id;
		EXPECT_EQ (DimensionOriginToString (static_cast<API_DimOriginID> (c.id)).ToUTF8 (), c.origin) << c.id;
	}
}

// ---- labels --------------------------------------------------------------------------------

API_Guid AddLabel (Int32 labelClass, const API_Guid& parent, API_ElemTypeID parentType, Int32 libInd = 0)
{
	// Symbol labels get the "Note" content as well, so a missing text in their answer comes from
	// the class and not from an empty memo.
	API_Element label = acstub::MakeElement (API_LabelID);
	label.label.labelClass = labelClass;
	label.label.parent = parent;
	label.label.parentType = parentType;
	label.label.libInd = libInd;
	label.label.begC = { 1, 2 };
	label.label.ltypeInd = 1;
	// A label carries two fonts: the text style reads u.font, index 1, and answers Arial, while
	// the symbol style reads font, index 3, and answers Times New Roman. Different numbers show
	// which one was used.
	label.label.u.font = 1;
	label.label.font = 3;
	// The symbol style reads these as italic and subscript.
	label.label.faceBits = 0x02;
	label.label.effectsBits = 0x80;
	return acstub::AddElement (label, Content ("Note", { { 0, 4, APIJust_Left, { StyleRun (0, 4) }, { 3 } } }));
}

TEST_F (TextLabelDetailTest, ATextLabelOnAWallAnswersItsStyleAndContentAndAnEmptyLibraryPart)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	const json details = Details (AddLabel (APILblClass_Text, wall, API_WallID), AddLabelDetails);
	// A text label has no library part, but the key is still written, with an empty name and the
	// null guid, so a client can read it in either case.
	EXPECT_EQ (details["libPart"]["name"], "");
	EXPECT_EQ (details["libPart"]["ownUnID"]["guid"], "00000000-0000-0000-0000-000000000000");
	EXPECT_EQ (details["ownerElementId"]["guid"], APIGuidToString (wall).ToCStr ().Get ());
	EXPECT_EQ (details["ownerElementType"], "Wall");
	EXPECT_EQ (details["labelClass"], "Text");
	EXPECT_EQ (details["leaderLine"]["begCoordinate"], json ({ { "x", 1.0 }, { "y", 2.0 } }));
	// The line type index set in AddLabel resolves to a real attribute, so a null guid here would
	// mean that the lookup failed.
	EXPECT_NE (details["leaderLine"]["lineTypeId"]["guid"], "00000000-0000-0000-0000-000000000000");
	EXPECT_EQ (details["style"]["fontName"], "Arial");
	EXPECT_EQ (details["text"], "Note");
	EXPECT_EQ (RunTexts (details), (std::vector<std::string> { "Note" }));
	EXPECT_FALSE (details.contains ("symbolStyle"));
}

TEST_F (TextLabelDetailTest, ASymbolLabelAnswersItsLibraryPartAndSymbolStyleOnly)
{
	// The parent is the null guid, so the answer must leave the owner out instead of naming a null
	// element.
	const Int32 part = acstub::AddLibraryPart (APILib_LabelID, "Marker 30", 0.0, 0.0, {});
	const json details = Details (AddLabel (APILblClass_Symbol, APINULLGuid, API_ZombieElemID, part), AddLabelDetails);
	EXPECT_EQ (details["libPart"]["name"], "Marker 30");
	EXPECT_FALSE (details.contains ("ownerElementId"));
	EXPECT_EQ (details["labelClass"], "Symbol");
	EXPECT_EQ (details["symbolStyle"]["fontName"], "Times New Roman");
	EXPECT_EQ (details["symbolStyle"]["italic"], true);
	EXPECT_EQ (details["symbolStyle"]["effectSubscript"], true);
	for (const char* absent : { "style", "text", "rawText", "runs", "paragraphCount" })
		EXPECT_FALSE (details.contains (absent)) << absent;
}

TEST_F (TextLabelDetailTest, TheLabelledElementsTypeComesFromItsHeaderWhenNotStored)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	// The label knows its parent but not the parent's type, so the type has to be read from the
	// wall's header.
	const API_Guid label = AddLabel (APILblClass_Text, wall, API_ZombieElemID);
	EXPECT_EQ (Details (label, AddLabelDetails)["ownerElementType"], "Wall");
	// The fault is set after the first check, so the same label is read once with and once without
	// a readable header. Without one the type is answered as "Unknown" and the rest of the details
	// is still written.
	acstub::InjectFault ("ACAPI_Element_GetHeader", APIERR_BADID, acstub::FaultMode::Always);
	EXPECT_EQ (Details (label, AddLabelDetails)["ownerElementType"], "Unknown");
}

TEST_F (TextLabelDetailTest, ALabelClassThatIsNeitherAnswersTextAndASymbolStyle)
{
	// Class 0 is neither Text nor Symbol. Its name falls back to "Text", yet the style block
	// follows the other branch and is the symbol one, so the name alone does not tell which block
	// to expect. Library part index 1 is passed so that the empty name cannot come from a missing
	// index.
	const json details = Details (AddLabel (0, APINULLGuid, API_ZombieElemID, 1), AddLabelDetails);
	EXPECT_EQ (details["labelClass"], "Text");
	EXPECT_EQ (details["libPart"]["name"], "") << "only symbol labels read their library part";
	EXPECT_TRUE (details.contains ("symbolStyle"));
	EXPECT_FALSE (details.contains ("style"));
}

TEST_F (TextLabelDetailTest, ALineTypeThatCannotBeReadAnswersTheNullGuid)
{
	// A failed attribute lookup leaves the lineTypeId key in place with the null guid, so the
	// shape of the answer does not change.
	const API_Guid label = AddLabel (APILblClass_Symbol, APINULLGuid, API_ZombieElemID);
	acstub::InjectFault ("ACAPI_Attribute_Get", APIERR_BADINDEX, acstub::FaultMode::Always);
	EXPECT_EQ (Details (label, AddLabelDetails)["leaderLine"]["lineTypeId"]["guid"], "00000000-0000-0000-0000-000000000000");
}

// ---- level dimensions ------------------------------------------------------------------------

TEST_F (TextLabelDetailTest, ALevelDimensionNamesItsOwnerOnlyWithBothTypeAndGuid)
{
	const API_Guid slab = acstub::AddSlab ({ { { 0, 0 }, { 4, 0 }, { 4, 4 } } }, 0.2, 0.0);
	// The owner needs both halves: a guid without a type, or a type without a guid, must leave out
	// both keys, not just the one that is missing.
	struct Case {
		API_ElemTypeID type;
		API_Guid       guid;
		bool           owner;
	};
	for (const Case& c : { Case { API_SlabID, slab, true }, Case { API_ZombieElemID, slab, false }, Case { API_SlabID, APINULLGuid, false } }) {
		API_Element dimension = acstub::MakeElement (API_LevelDimensionID);
		dimension.levelDimension.parentType = c.type;
		dimension.levelDimension.parentGuid = c.guid;
		dimension.levelDimension.origin = APIDimOrigin_StoredOrigin;
		const json details = Details (acstub::AddElement (dimension), AddLevelDimensionDetails);
		EXPECT_EQ (details.contains ("ownerElementId"), c.owner);
		EXPECT_EQ (details.contains ("ownerElementType"), c.owner);
		// The type is read only where it is expected, since looking up a missing key with [] on a
		// const json is undefined.
		if (c.owner) {
			EXPECT_EQ (details["ownerElementType"], "Slab");
		}
		// The origin does not depend on the owner and is written in all three cases.
		EXPECT_EQ (details["origin"], "StoredOrigin");
	}
}

}

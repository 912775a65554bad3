// Texts and labels written from JSON: the style, leader and symbol style appliers with their marks
// and refusals, and what CreateTexts, CreateLabels, ModifyTexts and ModifyLabels leave in the project.
#include "Commands/Element/Creation/CreationCommands.hpp"
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Common/TextLabelDetails.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DirectExecution.hpp"
#include "TestJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace TestJson;

// The guid is fixed so that a test can name this line type in its JSON. SetUp registers the
// attribute under the same guid and keeps the index it gets back in lineType for comparison.
const API_Guid TextLabelTestLineType = APIGuidFromString ("7e170000-0000-4000-8000-0000000000b1");

// The JSON travels as dumped text into the object state that the appliers take. A failed
// conversion fails the test and prints the JSON, but the object is still returned and the calling
// test runs on.
GS::ObjectState TextLabelObject (const json& value)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (value.dump (), object)) << value.dump ();
	return object;
}

// An applier answers an empty optional on success, which becomes 0 here. Otherwise the number is
// "code" inside the nested "error" object, so a refusal can be compared directly with an APIERR
// constant.
Int64 TextLabelCode (const GS::Optional<GS::ObjectState>& error)
{
	Int64 code = 0;
	if (error.HasValue ())
		error->GetObject ("error")->Get ("code", code);
	return code;
}

// A marked mask field is filled with 0xFF bytes. The check reads raw memory because a double made
// of 0xFF bytes is a NaN and would equal nothing when compared as a value. It looks at the first
// byte, so for a struct such as arrowData it says nothing about the later members.
template <typename Record, typename Member>
bool IsMarked (const Record& mask, Member Record::*member)
{
	return reinterpret_cast<const unsigned char*> (&(mask.*member))[0] == 0xFF;
}

// at() throws when "elementId" or "guid" is missing, which is why CreateOne tests for "elementId"
// before it calls this.
API_Guid GuidOf (const json& item)
{
	return APIGuidFromString (item.at ("elementId").at ("guid").get<std::string> ().c_str ());
}

struct StoredText {
	API_Element     element {};
	acstub::ElementMemoData memo;
};

// A guid that is not in the project fails the test here, yet a StoredText still comes back. The
// element starts zeroed, so the expectations that follow compare against defined values.
StoredText Stored (const API_Guid& guid)
{
	StoredText stored;
	EXPECT_TRUE (acstub::GetStoredElement (guid, stored.element, &stored.memo));
	return stored;
}

// Reads the first paragraph and answers an empty list when the memo has no paragraphs. Callers
// that index a run therefore assert the size first. The runs are copied out, so they outlive a
// temporary such as RunsOf (Stored (text)).
std::vector<API_RunType> RunsOf (const StoredText& stored)
{
	return stored.memo.paragraphs.has_value () && !stored.memo.paragraphs->empty () ? stored.memo.paragraphs->front ().runs : std::vector<API_RunType> {};
}

class TextLabelCreationTest : public ::testing::Test {
protected:
	// The story, font and line type are added after the reset, so a test starts from the same
	// project whatever ran before it. Story 1 at level 3.0 is what the z values in the tests are
	// measured against.
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::SetStory (1, 3.0, "First Floor");
		font = acstub::AddFont ("Harbour Sans");
		lineType = acstub::AddAttribute (API_LinetypeID, "Text Label Dashed", nullptr, 0, TextLabelTestLineType);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Sends one item and answers the guid of the new element. The command name picks both the list
	// key and the command class; a name other than "CreateTexts" is treated as labels. On a
	// refusal the test is marked as failed and the null guid is returned.
	API_Guid CreateOne (const char* command, const json& item)
	{
		// Wrapping the name in std::string makes this a comparison of characters; two const char
		// pointers would compare by address.
		const json parameters = { { command == std::string ("CreateTexts") ? "textsData" : "labelsData", json::array ({ item }) } };
		const json answer = command == std::string ("CreateTexts") ? ExecuteDirectly<CreateTextsCommand> (parameters)
																	: ExecuteDirectly<CreateLabelsCommand> (parameters);
		EXPECT_TRUE (answer["elements"][0].contains ("elementId")) << answer.dump ();
		return answer["elements"][0].contains ("elementId") ? GuidOf (answer["elements"][0]) : APINULLGuid;
	}

	// Hands back the first entry of "elements" as it is, without checking that it holds an error.
	// The caller compares the whole entry, message included, so a label created by mistake shows
	// up as a difference.
	json CreateError (const json& item)
	{
		return ExecuteDirectly<CreateLabelsCommand> ({ { "labelsData", json::array ({ item }) } })["elements"][0];
	}

	short              font = 0;
	API_AttributeIndex lineType;
};

TEST_F (TextLabelCreationTest, StyleKeysSetOnlyWhatIsGivenAndMarkIt)
{
	// The starting bits mix known and foreign flags. Faces begin as 0x0D: italic adds 0x02, bold
	// 0x01 and underline 0x04 stay, 0x08 is dropped, which gives 0x07. Effects begin as 0x21:
	// protected adds 0x200, strikeout 0x20 stays, 0x01 is dropped, which gives 0x220.
	API_TextType text {};
	text.faceBits = 0x01 | 0x04 | 0x08;
	text.effectBits = 0x20 | 0x01;
	API_TextType mask {};
	const auto error = TextLabelDetails::ApplyTextStyleSettableDetails (
		TextLabelObject ({ { "italic", true }, { "effectProtected", true }, { "justification", "center" }, { "anchor", "RightBottom" },
						   { "textFrameShape", "Pill" }, { "widthFactor", 0.7 } }),
		text, &mask);
	ASSERT_FALSE (error.HasValue ());
	// The flags not given keep their bits; bits outside the three faces and four effects go.
	EXPECT_EQ (text.faceBits, 0x07);
	EXPECT_EQ (text.effectBits, 0x220);
	EXPECT_EQ (text.just, APIJust_Left);		// names are compared exactly
	// Anchors are numbered from 0 at LeftTop, row by row with three to a row, so RightBottom is 8.
	EXPECT_EQ (text.anchor, 8);
	EXPECT_EQ (text.textFrameShape, 3);
	EXPECT_DOUBLE_EQ (text.widthFactor, 0.7);
	// One flag marks its whole field: "italic" alone marks faceBits, which bold and underline
	// share. That is why the bits of flags not given have to be kept. The justification is marked
	// too, although its name was not recognised and fell back to Left.
	for (bool marked : { IsMarked (mask, &API_TextType::faceBits), IsMarked (mask, &API_TextType::effectBits), IsMarked (mask, &API_TextType::just),
						 IsMarked (mask, &API_TextType::anchor), IsMarked (mask, &API_TextType::widthFactor) })
		EXPECT_TRUE (marked);
	for (bool marked : { IsMarked (mask, &API_TextType::pen), IsMarked (mask, &API_TextType::size), IsMarked (mask, &API_TextType::font),
						 IsMarked (mask, &API_TextType::charSpaceFactor) })
		EXPECT_FALSE (marked);

	// The anchor starts in the middle because a zeroed struct already reads as LeftTop. Only from
	// another value can the test show that an unknown name writes the default instead of leaving
	// the field alone.
	API_TextType unknown {};
	unknown.anchor = APIAnc_MM;
	TextLabelDetails::ApplyTextStyleSettableDetails (TextLabelObject ({ { "anchor", "Nowhere" } }), unknown, nullptr);
	EXPECT_EQ (unknown.anchor, APIAnc_LT);
}

TEST_F (TextLabelCreationTest, AnUnknownFontStopsTheStyleAfterThePen)
{
	// Settings are written one after another, and a refusal does not undo the earlier ones. Pen 5
	// is already in when the font name fails, while bold comes later and is not applied. The valid
	// fontIndex beside the unknown name does not rescue the call.
	API_TextType text {};
	text.font = font;
	const auto error = TextLabelDetails::ApplyTextStyleSettableDetails (
		TextLabelObject ({ { "penIndex", 5 }, { "fontName", "Nowhere" }, { "fontIndex", font }, { "bold", true } }), text, nullptr);
	EXPECT_EQ (TextLabelCode (error), APIERR_BADNAME);
	EXPECT_EQ (text.pen, 5);
	EXPECT_EQ (text.faceBits, 0);
}

TEST_F (TextLabelCreationTest, OnlyRunLevelKeysNeedAContentRebuild)
{
	// Height, font, faces and effects are stored in the runs, so changing them means rewriting the
	// content; angle, width factor and anchor belong to the text as a whole. The key's presence
	// decides, not its value: "underline" set to false still asks for a rebuild.
	const std::vector<std::pair<json, bool>> cases = {
		{ json::object (), false }, { { { "angle", 1 } }, false }, { { { "widthFactor", 1 } }, false }, { { { "anchor", "LeftTop" } }, false },
		{ { { "height", 3 } }, true }, { { { "fontName", "x" } }, true }, { { { "underline", false } }, true }, { { { "effectSubscript", true } }, true },
	};
	for (const auto& [style, rebuild] : cases)
		EXPECT_EQ (TextLabelDetails::StyleNeedsContentRebuild (TextLabelObject (style)), rebuild) << style.dump ();
}

TEST_F (TextLabelCreationTest, LeaderLineNamesArrowAndLineType)
{
	API_LabelType label {};
	// Arrow type 3 is not zero, so a type that is kept can be told from one that was reset while
	// the size goes from 1.0 to 2.5.
	label.arrowData = { 3, 2, 1.0, false };
	label.begC = { 4, 4 };
	API_LabelType mask {};
	ASSERT_FALSE (TextLabelDetails::ApplyLabelLeaderLineSettableDetails (
		TextLabelObject ({ { "arrowSize", 2.5 }, { "anchorPoint", "Underlined" }, { "leaderShape", "SquareRoot" },
						   { "lineTypeId", Id (Text (TextLabelTestLineType)) }, { "begCoordinate", { { "x", 9 }, { "y", 9 } } } }),
		label, &mask).HasValue ());
	// The arrow changes whole: type, pen and visibility go along as they are.
	EXPECT_TRUE (IsMarked (mask, &API_LabelType::arrowData));
	EXPECT_EQ (label.arrowData.arrowType, 3);
	EXPECT_DOUBLE_EQ (label.arrowData.arrowSize, 2.5);
	EXPECT_EQ (label.anchorPoint, 3);
	EXPECT_EQ (label.leaderShape, 2);
	EXPECT_EQ (label.ltypeInd, lineType);
	// The leader line applier leaves coordinates alone: begCoordinate asks for 9, but the start
	// point stays at 4.
	EXPECT_DOUBLE_EQ (label.begC.x, 4.0);

	// The same label goes through all three passes. It enters the last one with type 30, so the 0
	// found afterwards was written by the applier for a name whose case does not match.
	for (const auto& [name, id] : std::vector<std::pair<std::string, Int32>> { { "FullArrow60", 18 }, { "SlashLine75", 30 }, { "fullarrow60", 0 } }) {
		TextLabelDetails::ApplyLabelLeaderLineSettableDetails (TextLabelObject ({ { "arrowType", name } }), label, nullptr);
		EXPECT_EQ (label.arrowData.arrowType, id) << name;
	}

	// The pen is applied before the line type is looked up, and framed after it. The refusal
	// therefore leaves pen 4 in the struct and framed still false. An unknown line type answers
	// APIERR_BADPARS, unlike an unknown font name, which answers APIERR_BADNAME.
	API_LabelType refused {};
	const auto error = TextLabelDetails::ApplyLabelLeaderLineSettableDetails (
		TextLabelObject ({ { "penIndex", 4 }, { "lineTypeId", Id (Text (UnknownGuid)) }, { "framed", true } }), refused, nullptr);
	EXPECT_EQ (TextLabelCode (error), APIERR_BADPARS);
	EXPECT_EQ (refused.pen, 4);
	EXPECT_FALSE (refused.framed);
}

TEST_F (TextLabelCreationTest, SymbolStyleRefusesAnUnknownFontAfterTheTextWay)
{
	// Italic 0x02 is set beforehand and bold adds 0x01, giving 0x03. The text way has no key in
	// this request, so it must stay unmarked.
	API_LabelType label {};
	label.faceBits = 0x02;
	API_LabelType mask {};
	ASSERT_FALSE (TextLabelDetails::ApplyLabelSymbolStyleSettableDetails (
		TextLabelObject ({ { "bold", true }, { "textSize", 3.5 }, { "useBackgroundFill", true }, { "effectStrikeout", true } }), label, &mask).HasValue ());
	EXPECT_EQ (label.faceBits, 0x03);
	EXPECT_EQ (label.effectsBits, 0x20);
	EXPECT_TRUE (IsMarked (mask, &API_LabelType::useBgFill));
	EXPECT_FALSE (IsMarked (mask, &API_LabelType::textWay));

	// This call goes on with the label from above. Vertical is written as 2 before the font name
	// is refused. Had the italic key been reached, faceBits would have dropped from 0x03 to 0x01.
	const auto error = TextLabelDetails::ApplyLabelSymbolStyleSettableDetails (
		TextLabelObject ({ { "textWay", "Vertical" }, { "fontName", "Nowhere" }, { "italic", false } }), label, nullptr);
	EXPECT_EQ (TextLabelCode (error), APIERR_BADNAME);
	EXPECT_EQ (label.textWay, 2);
	EXPECT_EQ (label.faceBits, 0x03);
}

TEST_F (TextLabelCreationTest, CreatedTextsTakeTheirOwnFieldsOverTheStyleAndKeepTheirFactors)
{
	// Height is given twice on purpose: the item's own 2 must beat the 5 inside "style", in the
	// element and in its run. The angle has no field of its own here and so comes from the style.
	// Layer index 0 leaves the layer of the tool's default.
	const API_Guid text = CreateOne ("CreateTexts", { { "coordinate", { { "x", 1 }, { "y", 2 }, { "z", 3.0 } } }, { "text", "Hall" },
											 { "style", { { "height", 5 }, { "widthFactor", 0.8 }, { "angle", 0.5 } } }, { "height", 2 }, { "layerIndex", 0 } });
	const StoredText stored = Stored (text);
	EXPECT_DOUBLE_EQ (stored.element.text.size, 2.0);
	EXPECT_DOUBLE_EQ (stored.element.text.angle, 0.5);
	EXPECT_EQ (stored.element.header.floorInd, 1);	// z on the story's level
	EXPECT_EQ (stored.element.header.layer, acstub::GetToolDefault (API_ElemType (API_TextID)).header.layer);
	// Archicad lays a new text out at factor 1; the given factor is put back.
	EXPECT_DOUBLE_EQ (stored.element.text.widthFactor, 0.8);
	ASSERT_EQ (RunsOf (stored).size (), 1u);
	EXPECT_DOUBLE_EQ (RunsOf (stored)[0].size, 2.0);

	// A z of -5.0 lies below story 1 and below zero. It is not refused; the text lands on story 0.
	const API_Guid below = CreateOne ("CreateTexts", { { "coordinate", { { "x", 0 }, { "y", 0 }, { "z", -5.0 } } }, { "text", "Cellar" } });
	EXPECT_EQ (Stored (below).element.header.floorInd, 0);
}

TEST_F (TextLabelCreationTest, LabelsOnParentsStartAtTheParentsCentre)
{
	API_Element wall = acstub::MakeElement (API_WallID);
	wall.wall.begC = { 0, 0 };
	wall.wall.endC = { 4, 0 };
	wall.wall.thickness = 0.2;
	wall.wall.height = 3.0;
	// With the reference line in the middle, the wall's body is centred on y = 0, so its centre is
	// (2, 0). On a face of this 0.2 thick wall the body would sit 0.1 to one side.
	wall.wall.referenceLineLocation = APIWallRefLine_Center;
	const API_Guid wallGuid = acstub::AddElement (wall);
	// A slab without a polygon in its memo.
	const API_Guid slabGuid = acstub::AddElement (acstub::MakeElement (API_SlabID));

	const API_Guid onWall = CreateOne ("CreateLabels", { { "parentElementId", Id (Text (wallGuid)) }, { "text", "Wall" },
												  { "midCoordinate", { { "x", 7 }, { "y", 7 } } } });
	// Binding the reference to a member of the returned temporary keeps the whole StoredText alive
	// to the end of the scope, so the label can be read below.
	const API_LabelType& label = Stored (onWall).element.label;
	EXPECT_TRUE (label.createAtDefaultPosition);	// a middle point without an end point counts for nothing
	EXPECT_NEAR (label.begC.x, 2.0, 1e-9);
	EXPECT_NEAR (label.begC.y, 0.0, 1e-9);
	EXPECT_GT (label.midC.x, label.begC.x);
	EXPECT_GT (label.midC.y, label.begC.y);
	EXPECT_EQ (label.parentType, API_WallID);

	// With no outline to take a centre from, the label is still created and its leader starts at
	// the origin.
	const API_Guid onSlab = CreateOne ("CreateLabels", { { "parentElementId", Id (Text (slabGuid)) }, { "text", "Slab" }, { "floorInd", 1 } });
	const StoredText slabLabel = Stored (onSlab);
	EXPECT_DOUBLE_EQ (slabLabel.element.label.begC.x, 0.0);
	EXPECT_DOUBLE_EQ (slabLabel.element.label.begC.y, 0.0);
	EXPECT_EQ (slabLabel.element.header.floorInd, 0);	// the parent's story wins

	// All three points are given and there is no parent, so the default position is switched off
	// and the end point is stored as sent.
	const API_Guid placed = CreateOne ("CreateLabels", { { "begCoordinate", { { "x", 1 }, { "y", 1 } } }, { "midCoordinate", { { "x", 2 }, { "y", 2 } } },
												  { "endCoordinate", { { "x", 3 }, { "y", 2 } } }, { "text", "Free" } });
	const API_LabelType& free = Stored (placed).element.label;
	EXPECT_FALSE (free.createAtDefaultPosition);
	EXPECT_DOUBLE_EQ (free.endC.x, 3.0);
}

TEST_F (TextLabelCreationTest, SymbolLabelsNeedASymbolDefaultAndLoseDictionaryParameters)
{
	// The dictionary parameter stands between two ordinary ones, so the final list shows that it
	// alone is left out and that its neighbours keep their order.
	const Int32 tagPart = acstub::AddLibraryPart (APILib_LabelID, "Test Tag", 0, 0,
		{ acstub::MakeAddPar ("gs_text", APIParT_CString, 0, "A"), acstub::MakeAddPar ("gs_dict", APIParT_Dictionary, 0),
		  acstub::MakeAddPar ("gs_size", APIParT_Length, 0.5) });
	constexpr Int32 bare = 999;	// no such part
	acstub::FavoriteSpec textFavorite;
	textFavorite.name = "Plain Note";
	textFavorite.element = acstub::GetToolDefault (API_ElemType (API_LabelID), &textFavorite.memo);
	acstub::AddFavorite (textFavorite);
	// Both favorites are symbol labels and differ in their library part: one names the part just
	// added, the other an index that cannot be read.
	for (const auto& [name, part] : { std::pair { "Tag", tagPart }, std::pair { "Bare", bare } }) {
		acstub::FavoriteSpec symbol;
		symbol.name = name;
		symbol.element = acstub::GetToolDefault (API_ElemType (API_LabelID), &symbol.memo);
		symbol.element.label.labelClass = APILblClass_Symbol;
		symbol.element.label.libInd = part;
		acstub::AddFavorite (symbol);
	}
	const json begin = { { "x", 1 }, { "y", 1 } };

	// Asking for the Symbol class is not enough, because the part to draw has to come from the
	// defaults or the favorite, and this favorite is a Text label.
	EXPECT_EQ (CreateError ({ { "begCoordinate", begin }, { "labelClass", "Symbol" }, { "favoriteName", "Plain Note" } }),
			   ErrorAnswer (BadParameters, "labelClass 'Symbol' needs a symbol library part, but the favorite 'Plain Note' is a Text label - apply a "
										   "Symbol label favorite (favoriteName) or set the Label tool to a symbol label first."));
	// No labelClass is sent here. The favorite itself makes the label a symbol, so the request
	// gets as far as reading the part, and index 999 fails there.
	EXPECT_EQ (CreateError ({ { "begCoordinate", begin }, { "favoriteName", "Bare" } }),
			   ErrorAnswer (APIERR_BADINDEX, "Failed to read the parameters of the symbol label's library part. The Label tool defaults do not name a "
											 "valid symbol library part - apply a Symbol label favorite (favoriteName) or set the Label tool to a symbol label first."));

	// A "text" key on a symbol label is accepted and does not turn it into a text label.
	const API_Guid tag = CreateOne ("CreateLabels", { { "begCoordinate", begin }, { "favoriteName", "Tag" }, { "text", "ignored" } });
	const StoredText stored = Stored (tag);
	EXPECT_EQ (stored.element.label.labelClass, APILblClass_Symbol);
	ASSERT_TRUE (stored.memo.params.has_value ());
	std::vector<std::string> names;
	for (const API_AddParType& param : *stored.memo.params)
		names.push_back (param.name);
	EXPECT_EQ (names, (std::vector<std::string> { "A", "B", "gs_text", "gs_size" }));
}

TEST_F (TextLabelCreationTest, AStyleOnlyChangeKeepsRunsAndCharacters)
{
	// The three runs differ in pen, size, font and face, so a change that flattened them to one
	// style would show in at least one comparison below. The line break inside the second run
	// checks that the characters survive too.
	const API_Guid text = CreateOne ("CreateTexts", { { "coordinate", { { "x", 0 }, { "y", 0 }, { "z", 0 } } }, { "runs", {
		{ { "text", "One " }, { "penIndex", 2 }, { "heightOverride", 4.0 } },
		{ { "text", "two\n" }, { "italic", true } },
		{ { "text", "three" }, { "fontIndex", font }, { "underline", true } } } } });
	// The runs are taken from the project, not from the request, so the comparison starts from
	// what creation really stored.
	const std::vector<API_RunType> before = RunsOf (Stored (text));
	acstub::ClearCallLog ();

	const json answer = ExecuteDirectly<ModifyTextsCommand> ({ { "textsWithDetails", {
		{ { "elementId", Id (Text (text)) }, { "style", { { "bold", true }, { "widthFactor", 0.9 } } } } } } });
	EXPECT_EQ (answer, json::parse (R"({"executionResults": [{"success": true}]})"));
	const StoredText after = Stored (text);
	EXPECT_EQ (after.memo.textContent.value_or (GS::UniString ()), GS::UniString ("One two\nthree"));
	const std::vector<API_RunType> runs = RunsOf (after);
	ASSERT_EQ (runs.size (), before.size ());
	for (size_t i = 0; i < runs.size (); ++i) {
		EXPECT_EQ (runs[i].from, before[i].from);
		EXPECT_EQ (runs[i].range, before[i].range);
		EXPECT_EQ (runs[i].pen, before[i].pen);
		EXPECT_EQ (runs[i].font, before[i].font);
		EXPECT_DOUBLE_EQ (runs[i].size, before[i].size);
		// Bold is added to what a run already has: the italic run's 0x02 becomes 0x03 instead of
		// being replaced by 0x01.
		EXPECT_EQ (runs[i].faceBits, before[i].faceBits | 0x01);
	}
	EXPECT_DOUBLE_EQ (after.element.text.widthFactor, 0.9);

	// An angle needs no content rebuild, and the three runs stay. RunsOf reads the first
	// paragraph, so all three are found there despite the line break.
	ExecuteDirectly<ModifyTextsCommand> ({ { "textsWithDetails", { { { "elementId", Id (Text (text)) }, { "style", { { "angle", 1 } } } } } } });
	const StoredText turned = Stored (text);
	EXPECT_DOUBLE_EQ (turned.element.text.angle, 1.0);
	EXPECT_EQ (RunsOf (turned).size (), 3u);
}

TEST_F (TextLabelCreationTest, ContentAndPlaceChangesOfTexts)
{
	// Two runs are replaced by one plain text, so a single run must remain, with the new height 3.
	// The pair \r\n counts as one break, giving two lines. A z of 4 is above level 3.0 and moves
	// the text to story 1.
	const API_Guid text = CreateOne ("CreateTexts", { { "coordinate", { { "x", 0 }, { "y", 0 }, { "z", 0 } } }, { "runs", {
		{ { "text", "a" } }, { { "text", "b" }, { "bold", true } } } } });
	const json answer = ExecuteDirectly<ModifyTextsCommand> ({ { "textsWithDetails", {
		{ { "elementId", Id (Text (text)) }, { "style", { { "height", 3 } } }, { "text", "New\r\nline" }, { "coordinate", { { "x", 5 }, { "y", 6 }, { "z", 4 } } } } } } });
	EXPECT_EQ (answer["executionResults"][0], json ({ { "success", true } })) << answer.dump ();
	const StoredText rebuilt = Stored (text);
	ASSERT_EQ (RunsOf (rebuilt).size (), 1u);
	EXPECT_DOUBLE_EQ (RunsOf (rebuilt)[0].size, 3.0);
	EXPECT_EQ (rebuilt.element.text.nLine, 2);
	EXPECT_DOUBLE_EQ (rebuilt.element.text.loc.x, 5.0);
	EXPECT_EQ (rebuilt.element.header.floorInd, 1);

	// A floorIndex without a coordinate changes the story and leaves the position where the
	// previous call put it.
	ExecuteDirectly<ModifyTextsCommand> ({ { "textsWithDetails", { { { "elementId", Id (Text (text)) }, { "floorIndex", 0 } } } } });
	const StoredText moved = Stored (text);
	EXPECT_EQ (moved.element.header.floorInd, 0);
	EXPECT_DOUBLE_EQ (moved.element.text.loc.x, 5.0);
}

TEST_F (TextLabelCreationTest, ModifiedLabelsKeepTheirClass)
{
	const Int32 part = acstub::AddLibraryPart (APILib_LabelID, "Test Tag", 0, 0, { acstub::MakeAddPar ("gs_text", APIParT_CString, 0, "A") });
	acstub::FavoriteSpec symbol;
	symbol.name = "Tag";
	symbol.element = acstub::GetToolDefault (API_ElemType (API_LabelID), &symbol.memo);
	symbol.element.label.labelClass = APILblClass_Symbol;
	symbol.element.label.libInd = part;
	acstub::AddFavorite (symbol);
	const API_Guid tag = CreateOne ("CreateLabels", { { "begCoordinate", { { "x", 1 }, { "y", 1 } } }, { "favoriteName", "Tag" } });
	const API_Guid note = CreateOne ("CreateLabels", { { "begCoordinate", { { "x", 1 }, { "y", 1 } } }, { "text", "Note" } });

	// One call changes a symbol label and a text label, with the style key that suits the class of
	// each. Neither item names a class, so the symbol label has to keep its own.
	const json answer = ExecuteDirectly<ModifyLabelsCommand> ({ { "labelsWithDetails", {
		{ { "elementId", Id (Text (tag)) }, { "leaderLine", { { "arrowType", "FullArrow60" } } }, { "symbolStyle", { { "textSize", 4 } } } },
		{ { "elementId", Id (Text (note)) }, { "style", { { "underline", true } } } } } } });
	EXPECT_EQ (answer, json::parse (R"({"executionResults": [{"success": true}, {"success": true}]})"));
	EXPECT_EQ (Stored (tag).element.label.arrowData.arrowType, 18);
	EXPECT_DOUBLE_EQ (Stored (tag).element.label.textSize, 4.0);
	EXPECT_EQ (Stored (tag).element.label.labelClass, APILblClass_Symbol);
	ASSERT_EQ (RunsOf (Stored (note)).size (), 1u);
	// The expression masks out the underline bit, so the other face bits of the run are left open.
	EXPECT_EQ (RunsOf (Stored (note))[0].faceBits & 0x04, 0x04);
}

}

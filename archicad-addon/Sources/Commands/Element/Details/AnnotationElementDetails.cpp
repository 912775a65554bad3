// The "details" of level dimensions, texts and labels.
#include "Commands/Element/Details/ElementDetailWriters.hpp"

#include "Commands/Element/Common/TextLabelDetails.hpp"
#include "Converters/ElementTypes.hpp"
#include "Converters/EnumerationNames.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"

namespace {

// The style object with its box fields, then the content; content that cannot be read is a
// failed read.
void AddTextStyleAndContent (GS::ObjectState& details, const API_TextType& text, const API_Guid& element, ReadCheck& reads)
{
	// The style comes from the record the caller already holds, while the content is fetched by
	// the element's guid. Only the second step can fail here, so its result alone goes to reads.
	TextLabelDetails::AddTextStyleDetails (details.AddObject ("style"), text, true);
	reads.Note (TextLabelDetails::AddTextContent (details, element));
}

}

void AddLevelDimensionDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck&)
{
	const API_LevelDimensionType& dimension = element.levelDimension;
	details.Add ("position", Create2DCoordinateObjectState (dimension.loc));
	details.Add ("level", dimension.level);
	details.Add ("staticLevel", dimension.staticLevel);
	// The owner is named only when both its type and its guid are set. Otherwise both fields are
	// left out, and readers have to expect them to be missing.
	if (dimension.parentType != API_ZombieElemID && dimension.parentGuid != APINULLGuid) {
		details.Add ("ownerElementId", CreateGuidObjectState (dimension.parentGuid));
		details.Add ("ownerElementType", GetElementTypeNonLocalizedName (dimension.parentType));
	}
	details.Add ("dimForm", static_cast<Int32> (dimension.dimForm));
	details.Add ("needPlus", dimension.needPlus);
	details.Add ("pen", static_cast<Int32> (dimension.pen));
	details.Add ("textHeight", dimension.textHeight);
	details.Add ("textPen", static_cast<Int32> (dimension.textPen));
	details.Add ("markerSize", dimension.markerSize);
	details.Add ("angle", dimension.angle);
	details.Add ("origin", DimensionOriginToString (dimension.origin));
}

void AddTextDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_TextType& text = element.text;
	details.Add ("position", Create2DCoordinateObjectState (text.loc));
	details.Add ("angle", text.angle);
	details.Add ("height", text.size);
	details.Add ("pen", static_cast<Int32> (text.pen));
	details.Add ("justification", JustificationToString (text.just));
	// The offset passed is 0.0, so this is the height of the text's home story.
	details.Add ("zCoordinate", GetZPos (element.header.floorInd, 0.0, stories));
	AddTextStyleAndContent (details, text, element.header.guid, reads);
}

// Writes the fields shared by both kinds of label first, then the part that depends on the class.
// A text label gets "style" and its content, through the same helper as a text element; another
// label gets "symbolStyle". The two objects do not appear together.
void AddLabelDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck& reads)
{
	const API_LabelType& label = element.label;
	const bool isSymbol = label.labelClass == APILblClass_Symbol;
	// Only a symbol label passes on its library part index. For the others -1 stands in, so that
	// the value of libInd in the record is not used.
	AddLibPartBasedElementDetails (details, isSymbol ? label.libInd : -1, label.parent, label.parentType, reads);
	details.Add ("begCoordinate", Create2DCoordinateObjectState (label.begC));
	details.Add ("midCoordinate", Create2DCoordinateObjectState (label.midC));
	details.Add ("endCoordinate", Create2DCoordinateObjectState (label.endC));
	details.Add ("hasLeaderLine", label.hasLeaderLine);
	details.Add ("labelClass", isSymbol ? "Symbol" : "Text");
	TextLabelDetails::AddLabelLeaderLineDetails (details.AddObject ("leaderLine"), label, reads);
	// The guid passed is the label's own, since its text has no separate element to fetch the
	// content from.
	if (label.labelClass == APILblClass_Text)
		AddTextStyleAndContent (details, label.u, element.header.guid, reads);
	else
		TextLabelDetails::AddLabelSymbolStyleDetails (details.AddObject ("symbolStyle"), label);
}

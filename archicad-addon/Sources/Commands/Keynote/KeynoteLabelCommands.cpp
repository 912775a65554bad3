// Keynote labels: free text labels from the Label tool defaults whose text is the autotext tokens
// of a keynote item's fields, one per line, all of a request in one undoable step.
#include "Commands/Keynote/KeynoteCommands.hpp"
#include "Commands/Keynote/KeynoteAccess.hpp"

#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"

using namespace KeynoteAccess;

namespace {

using Selector = KeynoteManager::AutoTextTokenSelector;

struct KeynoteField {
	const char* name;
	Selector    selector;
};

constexpr KeynoteField KeynoteFields[] = {
	{ "Key", Selector::Key },
	{ "Title", Selector::Title },
	{ "Description", Selector::Description },
	{ "Reference", Selector::Reference },
};

GS::Array<GS::UniString> ChosenFieldNames (const GS::ObjectState& element)
{
	GS::Array<GS::UniString> names;
	if (element.Get ("contentFields", names) && !names.IsEmpty ())
		return names;
	names.Clear ();
	for (const KeynoteField& field : KeynoteFields)
		names.Push (field.name);
	return names;
}

// The tokens of the named fields joined by line feeds; none when a name is not a field's (names
// are matched exactly) or Archicad gives no token.
GS::Optional<GS::UniString> BuildLabelText (const KeynoteManager& manager, const GS::Guid& item, const GS::Array<GS::UniString>& names)
{
	GS::UniString text;
	for (const GS::UniString& name : names) {
		const KeynoteField* field = nullptr;
		for (const KeynoteField& candidate : KeynoteFields)
			if (name == candidate.name)
				field = &candidate;
		if (field == nullptr)
			return GS::NoValue;
		ACAPI::Result<GS::UniString> token = manager.GetAutoTextTokenFor (item, field->selector);
		if (token.IsErr ())
			return GS::NoValue;
		if (!text.IsEmpty ())
			text.Append ("\n");
		text.Append (token.Unwrap ());
	}
	return text;
}

// The defaults' text layout kept, its first paragraph and first run spanning the whole text.
void SpanFirstParagraph (API_ElementMemo& memo, const GS::UniString& text)
{
	if (MemoHandleCount (memo.paragraphs) == 0)
		return;
	// Positions and ranges of a text layout count the content's UTF-16 units.
	const Int32 length = static_cast<Int32> (text.GetLength ());
	API_ParagraphType& paragraph = (*memo.paragraphs)[0];
	paragraph.from = 0;
	paragraph.range = length;
	if (paragraph.run != nullptr) {
		paragraph.run[0].from = 0;
		paragraph.run[0].range = length;
	}
}

GS::ObjectState CreateKeynoteLabel (const KeynoteManager& manager, const GS::ObjectState& element)
{
	const GS::ObjectState* itemId = element.GetObject ("keynoteItemId");
	const GS::ObjectState* position = element.GetObject ("position");
	if (itemId == nullptr || position == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Missing 'keynoteItemId' or 'position' parameter.");
	const GS::Guid item = ToGSGuid (GetGuidFromObjectState (*itemId));
	const GS::Optional<GS::UniString> text = BuildLabelText (manager, item, ChosenFieldNames (element));
	if (!text.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, "Failed to get autotext tokens for the keynote item.");

	API_Element label {};
	API_ElementMemo memo {};
	label.header.type = API_ElemType (API_LabelID);
	if (const GSErrCode err = ACAPI_Element_GetDefaults (&label, &memo); err != NoError) {
		ACAPI_DisposeElemMemoHdls (&memo);
		return CreateErrorResponse (err, "Failed to get the default label.");
	}
	const API_Coord at = Get2DCoordinateFromObjectState (*position);
	label.label.labelClass = APILblClass_Text;
	label.label.parent = APINULLGuid;
	label.label.begC = at;
	label.label.midC = { at.x + 1.0, at.y + 0.5 };
	label.label.endC = { at.x + 3.0, at.y + 0.5 };
	label.label.createAtDefaultPosition = false;
	delete memo.textContent;
	memo.textContent = new GS::UniString (text.Get ());
	SpanFirstParagraph (memo, text.Get ());

	const GSErrCode err = ACAPI_Element_Create (&label, &memo);
	ACAPI_DisposeElemMemoHdls (&memo);
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to create the label.");
	return CreateIdObjectState ("elementId", label.header.guid);
}

}

GS::ObjectState CreateKeynoteLabelsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	std::optional<KeynoteManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager); error.HasValue ())
		return error.Get ();
	ObjectItems elements;
	if (GS::Optional<GS::ObjectState> error = GetListParameter (parameters, "labelsData", elements); error.HasValue ())
		return error.Get ();

	GS::Array<GS::ObjectState> results;
	results.SetCapacity (elements.GetSize ());
	// Labels already made stay when a later one fails; a step Archicad did not run is the error.
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("Create Keynote Labels", [&] () -> GSErrCode {
		for (const GS::ObjectState& element : elements)
			results.Push (CreateKeynoteLabel (*manager, element));
		return NoError;
	});
	if (notRun.HasValue ())
		return notRun.Get ();
	GS::ObjectState response;
	response.Add ("elements", std::move (results));
	return response;
}

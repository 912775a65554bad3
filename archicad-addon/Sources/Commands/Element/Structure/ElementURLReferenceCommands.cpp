// GetURLReferencesOfElements and SetURLReferencesOfElements: the web link of an element, a URL
// with a description (Element Information > Link).
#include "Commands/Element/Structure/StructureCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIURLReferences.hpp"
#include "GSRoot/CH.hpp"
#include "Framework/ObjectItems.hpp"

#include <cstring>

namespace {

// Sizes of the record's text fields with the closing zero included, so a URL has room for 511
// bytes and a description for 255. CHTruncate writes up to these sizes, so they must not exceed
// the real fields of API_ElementURLRef.
constexpr Int32 URLFieldSize = 512;
constexpr Int32 URLDescriptionFieldSize = 256;

// A missing field stops at Contains; a false answer from here makes both commands refuse the whole
// request instead of returning a list.
bool GetURLReferenceList (const GS::ObjectState& parameters, const char* field, ObjectItems& items)
{
	return parameters.Contains (field) && GetObjectItems (parameters, field, items);
}

// strnlen keeps the read inside the field even when the text fills it without a closing zero. The
// std::string copy then supplies the zero that the UniString constructor relies on, and lives
// until that constructor is done.
GS::UniString URLReferenceField (const char* buffer, size_t size)
{
	return GS::UniString (std::string (buffer, strnlen (buffer, size)).c_str (), CC_UTF8);
}

// Copies the text into the record's field; a text that does not fit whole is the item's failure,
// counted in bytes of UTF-8 and checked before the element is looked up.
GS::Optional<GS::ObjectState> CopyURLReferenceField (const GS::UniString& text, const char* name, char* field, Int32 fieldSize)
{
	// Kept in a named variable because bytes.Get () points into it and is still needed for the
	// copy below.
	const GS::UniString::CStr bytes = text.ToCStr (CC_UTF8);
	// Equality is refused too, since the closing zero needs a byte: 511 bytes fit in a field of
	// 512, while 512 do not. Letters outside ASCII take more than one byte, so 300 times "é" makes
	// 600 bytes and is refused.
	if (bytes.GetLength () >= static_cast<USize> (fieldSize))
		return CreateFailedExecutionResult (APIERR_BADPARS, GS::UniString::Printf ("%s is longer than %d bytes in UTF-8 (%d bytes).", name,
																					fieldSize - 1, static_cast<Int32> (bytes.GetLength ())));
	CHTruncate (bytes.Get (), field, fieldSize, CC_UTF8);
	return {};
}

// An item that fails gives an error object in its own place, so urlReferences keeps one entry per
// item in the order of the request.
GS::ObjectState URLReferenceEntry (const GS::ObjectState& item)
{
	const GS::ObjectState* id = item.GetObject ("elementId");
	if (id == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "elementId is missing");
	API_Elem_Head header {};
	header.guid = GetGuidFromObjectState (*id);
	// Only the guid is known so far; this call fills in the rest of the header and also sorts out
	// unknown elements before the link is asked for.
	if (const GSErrCode err = ACAPI_Element_GetHeader (&header); err != NoError)
		return CreateErrorResponse (err, "Failed to find element in Archicad");
	API_ElementURLRef urlRef {};
	// Having no link at all is told apart from being an element type that cannot have one, since
	// the caller can act on the first by setting a link.
	switch (const GSErrCode err = ACAPI_Element_GetElementURLRef (&header, &urlRef)) {
		case NoError: break;
		case APIERR_BADID:		return CreateErrorResponse (err, "The element cannot hold a URL reference.");
		case APIERR_NOUSERDATA: return CreateErrorResponse (err, "The element does not hold a URL reference.");
		default:				return CreateErrorResponse (err, "Failed to get the URL reference of the element.");
	}
	GS::ObjectState entry;
	entry.Add ("url", URLReferenceField (urlRef.urlLink, sizeof (urlRef.urlLink)));
	entry.Add ("description", URLReferenceField (urlRef.description, sizeof (urlRef.description)));
	return entry;
}

GS::ObjectState SetOneURLReference (const GS::ObjectState& item)
{
	const GS::ObjectState* id = item.GetObject ("elementId");
	if (id == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	GS::UniString url;
	// The type is tested before the value is read, so a url given as a number or an object is
	// answered as missing and not converted.
	if (item.GetType ("url") != GS::ObjectState::Type::String || !item.Get ("url", url))
		return CreateFailedExecutionResult (APIERR_BADPARS, "url is missing");
	// Optional: without it the link is stored with an empty description.
	GS::UniString description;
	item.Get ("description", description);
	// The record is completed before the element is touched, so a text that is too long leaves the
	// element as it was.
	API_ElementURLRef urlRef {};
	if (auto failure = CopyURLReferenceField (url, "url", urlRef.urlLink, URLFieldSize); failure.HasValue ())
		return *failure;
	if (auto failure = CopyURLReferenceField (description, "description", urlRef.description, URLDescriptionFieldSize); failure.HasValue ())
		return *failure;
	API_Elem_Head header {};
	header.guid = GetGuidFromObjectState (*id);
	if (const GSErrCode err = ACAPI_Element_GetHeader (&header); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to find element in Archicad");
	// An existing link is not overwritten here: Archicad's APIERR_LINKEXIST is passed on as this
	// item's failure.
	switch (const GSErrCode err = ACAPI_Element_SetElementURLRef (&header, &urlRef)) {
		case NoError:			return CreateSuccessfulExecutionResult ();
		case APIERR_BADID:		return CreateFailedExecutionResult (err, "The element cannot hold a URL reference.");
		case APIERR_LINKEXIST:	return CreateFailedExecutionResult (err, "The element already holds a URL reference.");
		default:				return CreateFailedExecutionResult (err, "Failed to set the URL reference of the element.");
	}
}

}

GS::ObjectState GetURLReferencesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetURLReferenceList (parameters, "elements", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'elements' parameter.");
	GS::ObjectState response;
	// From here on failures are per entry; only the missing list above replaces the whole
	// response.
	const auto add = response.AddList<GS::ObjectState> ("urlReferences");
	for (const GS::ObjectState& item : items)
		add (URLReferenceEntry (item));
	return response;
}

// Archicad's refusal to run the step is the whole answer, never an empty list.
GS::ObjectState SetURLReferencesOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetURLReferenceList (parameters, "elementsWithURLReferences", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'elementsWithURLReferences' parameter.");
	return RunItemsInUndoableStep ("SetURLReferencesOfElements", items, SetOneURLReference);
}

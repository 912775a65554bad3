// The web links of elements: one per element, of the kinds whose settings have Element
// Information > Link; kept in the project (saved with it, undone with its step) and gone with
// their element.
#include "ACAPI/APIURLReferences.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "Elements/ChangeGate.hpp"
#include "Elements/ElementAccess.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cstring>

namespace acstub::model {

namespace {

// Annotations, markers and views have no Element Information to hold a link.
constexpr API_ElemTypeID TypesWithoutURLReference[] = {
	API_DimensionID, API_RadialDimensionID, API_LevelDimensionID, API_AngleDimensionID, API_LabelID, API_HotspotID,
	API_CutPlaneID, API_ElevationID, API_InteriorElevationID, API_DetailID, API_WorksheetID, API_ChangeMarkerID,
	API_SectElemID, API_CameraID, API_CamSetID, API_DrawingID
};

// The list names the types that are refused, so an element type absent from it is taken as able to
// hold a link. Loading a file and both calls below ask here, which keeps the three in agreement.
bool CanHoldURLReference (const ElementData& element)
{
	const API_ElemTypeID type = element.element.header.type.typeID;
	return std::find (std::begin (TypesWithoutURLReference), std::end (TypesWithoutURLReference), type) == std::end (TypesWithoutURLReference);
}

// A text of the record up to its first 0 byte, never past the buffer.
template <size_t N>
std::string URLReferenceText (const char (&buffer)[N])
{
	// Stopping at N - 1 means a buffer without a 0 byte still gives a bounded text: a char[4]
	// filled with "abcd" yields "abc".
	return std::string (buffer, strnlen (buffer, N - 1));
}

template <size_t N>
void CopyURLReferenceText (const std::string& text, char (&buffer)[N])
{
	// One byte stays free for the closing 0, which memcpy does not add. A text of 5 bytes going
	// into a char[4] is cut to its first 3.
	const size_t length = std::min (text.size (), N - 1);
	std::memcpy (buffer, text.data (), length);
	buffer[length] = 0;
}

// A link is found only while its element lives; the file keeps the links of living elements.
const URLReferenceData* LivingURLReference (const ProjectState& project, const API_Guid& guid)
{
	// An entry whose element is no longer found counts as no link. Readers should come through
	// here instead of searching the map themselves, or they could meet the link of a deleted
	// element.
	if (FindElement (project, guid) == nullptr)
		return nullptr;
	const auto found = project.urlReferences.find (guid);
	return found == project.urlReferences.end () ? nullptr : &found->second;
}

void SaveURLReferences (const ProjectState& project, short, Json& file)
{
	Json links = Json::array ();
	// Walking the element order, not the link map, writes the links in the order of their elements
	// and passes over entries without a living element.
	for (const API_Guid& guid : project.elementOrder)
		if (const URLReferenceData* link = LivingURLReference (project, guid))
			links.push_back ({ { "element", GuidText (guid) }, { "url", link->url }, { "description", link->description } });
	// A project without links gets no "urlReferences" key at all.
	if (!links.empty ())
		file["urlReferences"] = std::move (links);
}

void LoadURLReferences (const Json& file, ProjectState& project, short&)
{
	// Each guid is looked up among the elements already in the project, so these must be loaded
	// first. A link without its element, or on a type that holds none, stops the load with an
	// exception.
	ForEachListed (file, "urlReferences", [&] (const Json& json, const std::string& where) {
		const API_Guid guid = ReadGuid (Member (json, "element", where), where + ".element");
		const ElementData* element = FindElement (project, guid);
		if (element == nullptr)
			throw std::runtime_error (where + ": the link names no element");
		if (!CanHoldURLReference (*element))
			throw std::runtime_error (where + ": the element cannot hold a link");
		URLReferenceData link { ReadText (Member (json, "url", where), where + ".url"),
								json.contains ("description") ? ReadText (json["description"], where + ".description") : std::string () };
		// Lengths count bytes, not characters. A url of 511 bytes passes and one of 512 throws;
		// nothing is shortened here.
		if (link.url.size () > 511 || link.description.size () > 255)
			throw std::runtime_error (where + ": the url is longer than 511 bytes or the description longer than 255");
		// If the file lists an element twice, the later link replaces the earlier one.
		project.urlReferences[guid] = std::move (link);
	});
}

// After the elements that links belong to.
const DomainRegistration URLReferencesDomain ({ "urlReferences", 472, nullptr, nullptr, SaveURLReferences, LoadURLReferences, nullptr });

}

}

using namespace acstub::model;

GSErrCode ACAPI_Element_GetElementURLRef (API_Elem_Head* head, API_ElementURLRef* urlRef)
{
	// The key is built before the pointers are checked, so the lambda must cope with a null head
	// itself.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetElementURLRef", [&] { return head == nullptr ? std::string () : ElementKey (head->guid); }))
		return err;
	if (head == nullptr || urlRef == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	// Held until the return, because link below points into the project's own map while its texts
	// are copied.
	Lock lock (session.mutex);
	const ElementData* element = FindElement (session.project, head->guid);
	if (element == nullptr || !CanHoldURLReference (*element))
		return APIERR_BADID;
	const URLReferenceData* link = LivingURLReference (session.project, head->guid);
	// An element that could hold a link but has none answers differently from an unknown or
	// unsuitable one. On each of these errors urlRef stays as the caller left it.
	if (link == nullptr)
		return APIERR_NOUSERDATA;
	*urlRef = API_ElementURLRef {};
	CopyURLReferenceText (link->url, urlRef->urlLink);
	CopyURLReferenceText (link->description, urlRef->description);
	return NoError;
}

GSErrCode ACAPI_Element_SetElementURLRef (API_Elem_Head* head, API_ElementURLRef* urlRef)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SetElementURLRef", [&] {
			return head == nullptr || urlRef == nullptr ? std::string ()
														: ElementKey (head->guid) + " " + URLReferenceText (urlRef->urlLink);
		}))
		return err;
	if (head == nullptr || urlRef == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Tested before the element is looked up, so a call outside an undo scope gets this code even
	// when its guid is wrong.
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	const ElementData* element = FindElement (session.project, head->guid);
	if (element == nullptr || !CanHoldURLReference (*element))
		return APIERR_BADID;
	if (GSErrCode refused = CheckElementEditable (session.project, *element); refused != NoError)
		return refused;
	// This call only adds: an existing link is neither changed nor replaced.
	if (LivingURLReference (session.project, head->guid) != nullptr)
		return APIERR_LINKEXIST;
	session.project.urlReferences[head->guid] = { URLReferenceText (urlRef->urlLink), URLReferenceText (urlRef->description) };
	return NoError;
}

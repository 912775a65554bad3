// Changing a navigator item's own fields: its name, ID and flags.
#include "Navigator/NavigatorTree.hpp"
#include "Core/FixedText.hpp"

#include "StandIn/Calls.hpp"

using namespace acstub::model;

GSErrCode ACAPI_Navigator_ChangeNavigatorItem (API_NavigatorItem* item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_ChangeNavigatorItem", item != nullptr ? GuidText (item->guid) : ""))
		return err;
	if (item == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	API_NavigatorItem* stored = session.project.navigator.Find (item->guid);
	if (stored == nullptr)
		return APIERR_BADID;
	// Archicad accepts some changes without applying them (a schedule is named by its scheme).
	if (NavigatorQuirksOf (session.project, item->guid).ignoresChanges)
		return NoError;
	// A field the caller filled to its end is read up to its last unit and cut on a character
	// boundary, as Archicad's own fields are.
	const GS::uchar_t* nameEnd = std::find (std::begin (item->uName), std::end (item->uName), GS::uchar_t (0));
	CopyToFixedText (stored->uName, GS::UniString (std::u16string (std::cbegin (item->uName), nameEnd)));
	const char* idEnd = std::find (std::begin (item->uiId), std::end (item->uiId), '\0');
	CopyToFixedChars (stored->uiId, GS::UniString (std::string (std::cbegin (item->uiId), idEnd).c_str ()));
	stored->customName = item->customName;
	stored->customUiId = item->customUiId;
	stored->isIndependent = item->isIndependent;
	return NoError;
}

// The View Map's own items: clones of Project Map viewpoints, independent views made from source
// items, and folders. The two view commands refuse the View Map root as the parent: Archicad leaves
// an item cloned straight onto it impossible to delete or move afterwards.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Converters/CharFields.hpp"
#include "Framework/ObjectItems.hpp"

#include "ACAPI/APIViewOptions.hpp"

#include <algorithm>

namespace {

struct ViewCommandTexts {
	const char* parentMissing;
	const char* parentIsRoot;
};

const ViewCommandTexts CloneTexts {
	"parentNavigatorItemId is missing. Cloning to the View Map root is refused because Archicad's API leaves such a clone impossible to delete or move afterwards - target a real View Map folder instead.",
	"parentNavigatorItemId is the View Map root itself. Cloning directly onto it is refused because Archicad's API leaves such a clone impossible to delete or move afterwards - target a real folder instead."
};

const ViewCommandTexts CreateTexts {
	"parentNavigatorItemId is missing. Creating the view directly at the View Map root is refused because it becomes impossible to delete or move afterwards - target a real View Map folder instead.",
	"parentNavigatorItemId is the View Map root itself. Creating a view directly at it is refused because it becomes impossible to delete or move afterwards - target a real folder instead."
};

// The root of the View Map; null when its set cannot be read, and then no parent is refused.
API_Guid ViewMapRoot ()
{
	API_NavigatorSet set {};
	set.mapId = API_PublicViewMap;
	Int32 index = 0;
	return ACAPI_Navigator_GetNavigatorSet (&set, &index) == NoError ? set.rootGuid : APINULLGuid;
}

struct ViewRequest {
	API_Guid source;
	API_Guid parent;
};

// The source and the parent of the input object, or the object's error item.
GS::Optional<GS::ObjectState> ReadViewRequest (const GS::ObjectState& entry, const API_Guid& root, const ViewCommandTexts& texts, ViewRequest& request)
{
	if (!entry.Contains ("navigatorItemId"))
		return CreateErrorResponse (APIERR_BADPARS, "navigatorItemId is missing.");
	request.source = GetGuidFromArrayItem ("navigatorItemId", entry);
	if (request.source == APINULLGuid)
		return CreateErrorResponse (APIERR_BADPARS, "navigatorItemId is corrupt or missing.");
	if (!entry.Contains ("parentNavigatorItemId"))
		return CreateErrorResponse (APIERR_BADPARS, texts.parentMissing);
	request.parent = GetGuidFromArrayItem ("parentNavigatorItemId", entry);
	if (request.parent == APINULLGuid)
		return CreateErrorResponse (APIERR_BADPARS, "parentNavigatorItemId is corrupt or missing.");
	if (root != APINULLGuid && request.parent == root)
		return CreateErrorResponse (APIERR_BADPARS, texts.parentIsRoot);
	return {};
}

GS::ObjectState CloneOne (const GS::ObjectState& entry, const API_Guid& root)
{
	ViewRequest request;
	if (GS::Optional<GS::ObjectState> error = ReadViewRequest (entry, root, CloneTexts, request); error.HasValue ())
		return *error;
	API_Guid newItem = APINULLGuid;
	if (const GSErrCode err = ACAPI_Navigator_CloneProjectMapItemToViewMap (&request.source, &request.parent, &newItem); err != NoError)
		return CreateErrorResponse (err, "Failed to clone navigator item to view map.");
	return CreateIdObjectState ("navigatorItemId", newItem);
}

// The new view goes again when it cannot be made what was asked, so no half-made view stays.
GS::ObjectState DropNewView (const API_Guid& newItem, GSErrCode code, const char* message)
{
	const bool deleteSettings = true;
	ACAPI_Navigator_DeleteNavigatorView (&newItem, &deleteSettings);
	return CreateErrorResponse (code, message);
}

// The view's own settings, copied from the source view onto the new one; the first failed call's code.
GSErrCode CopyViewSettings (API_NavigatorItem source, API_NavigatorItem& target)
{
	source.mapId = API_PublicViewMap;
	API_NavigatorView view {};
	GSErrCode err = ACAPI_Navigator_GetNavigatorView (&source, &view);
	if (err == NoError)
		err = ACAPI_Navigator_ChangeNavigatorView (&target, &view);
	return err;
}

GS::ObjectState CreateOne (const GS::ObjectState& entry, const API_Guid& root)
{
	ViewRequest request;
	if (GS::Optional<GS::ObjectState> error = ReadViewRequest (entry, root, CreateTexts, request); error.HasValue ())
		return *error;
	// A View Map view is made from its Project Map source, then given the view's own name, ID and settings.
	API_NavigatorItem sourceItem {};
	const bool fromView = ACAPI_Navigator_GetNavigatorItem (&request.source, &sourceItem) == NoError && sourceItem.sourceGuid != APINULLGuid;
	const API_Guid toClone = fromView ? sourceItem.sourceGuid : request.source;
	API_Guid newGuid = APINULLGuid;
	if (const GSErrCode err = ACAPI_Navigator_CloneProjectMapItemToViewMap (&toClone, &request.parent, &newGuid); err != NoError)
		return CreateErrorResponse (err, fromView ? "Failed to clone the Project Map item behind the source view to view map."
												 : "Failed to clone navigator item to view map.");
	API_NavigatorItem newItem {};
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&newGuid, &newItem); err != NoError)
		return DropNewView (newGuid, err, "Failed to read created navigator item.");
	newItem.mapId = API_PublicViewMap;
	newItem.isIndependent = true;
	if (fromView) {
		SetUCharText (newItem.uName, FixedFieldText (sourceItem.uName));
		newItem.customName = sourceItem.customName;
		SetCharText (newItem.uiId, FixedCharsText (sourceItem.uiId));
		newItem.customUiId = sourceItem.customUiId;
	}
	if (GS::UniString name; entry.Get ("name", name) && !name.IsEmpty ()) {
		SetUCharProperty (entry, "name", newItem.uName);
		newItem.customName = true;
	}
	if (const GSErrCode err = ACAPI_Navigator_ChangeNavigatorItem (&newItem); err != NoError)
		return DropNewView (newGuid, err, "Failed to make the new view independent and give it its name and ID.");
	if (fromView)
		if (const GSErrCode err = CopyViewSettings (sourceItem, newItem); err != NoError)
			return DropNewView (newGuid, err, "Failed to copy the view settings of the source view onto the new view.");
	return CreateIdObjectState ("navigatorItemId", newGuid);
}

// {"navigatorItems": one answer per object of viewsData} (none when it is missing).
GS::ObjectState AnswerEachView (const GS::ObjectState& parameters, GS::ObjectState (*handle) (const GS::ObjectState&, const API_Guid&))
{
	ObjectItems entries;
	if (parameters.Contains ("viewsData") && !GetObjectItems (parameters, "viewsData", entries))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'viewsData' parameter.");
	const API_Guid root = entries.IsEmpty () ? APINULLGuid : ViewMapRoot ();
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("navigatorItems");
	for (const GS::ObjectState& entry : entries)
		add (handle (entry, root));
	return answer;
}

}

GS::ObjectState CloneProjectMapItemToViewMapCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachView (parameters, CloneOne);
}

GS::ObjectState CreateViewsInViewMapCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return AnswerEachView (parameters, CreateOne);
}

GS::ObjectState CreateViewMapFolderCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString folderName;
	if (!parameters.Get ("folderName", folderName) || folderName.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "folderName is required and must not be empty.");
	GS::Optional<GS::Guid> parent;
	if (parameters.Contains ("parentNavigatorItemId"))
		parent = APIGuid2GSGuid (GetGuidFromArrayItem ("parentNavigatorItemId", parameters));
	API_NavigatorItem folder {};
	folder.mapId = API_PublicViewMap;
	folder.itemType = API_FolderNavItem;
	folder.customName = true;
	SetUCharProperty (parameters, "folderName", folder.uName);
	if (const GSErrCode err = ACAPI_Navigator_NewNavigatorView (&folder, nullptr, parent.HasValue () ? &*parent : nullptr, nullptr); err != NoError)
		return CreateErrorResponse (err, GS::UniString::Printf ("Failed to create View Map folder (code %d).", static_cast<int> (err)));
	return CreateIdObjectState ("navigatorItemId", folder.guid);
}

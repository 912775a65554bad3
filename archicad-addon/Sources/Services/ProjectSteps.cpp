#include "Services/ProjectSteps.hpp"

#include "ACAPI/APIStories.hpp"

std::function<void ()> ActiveStoryRestorer (const bool& moved, const short& storyIndex)
{
	return [&moved, &storyIndex] () {
		if (!moved)
			return;
		API_StoryCmdType command {};
		command.action = APIStory_GoTo;
		command.index = storyIndex;
		// Nothing to report from here: the command's answer is already made.
		ACAPI_ProjectSetting_ChangeStorySettings (&command);
	};
}

std::function<void ()> WindowRestorer (const bool& switched, const API_WindowInfo& previousWindow)
{
	return [&switched, &previousWindow] () {
		if (!switched)
			return;
		API_WindowInfo window = previousWindow;
		ACAPI_Window_ChangeWindow (&window);
	};
}

std::function<GSErrCode ()> GeoLocationStep (const GeoLocationChange& change, GS::UniString& message)
{
	return [&change, &message] () -> GSErrCode {
		const auto failed = [&message] (GSErrCode code, const char* text) {
			message = text;
			return code;
		};
		if (change.lockGiven && !change.locked) {
			bool locked = false;
			if (GSErrCode err = ACAPI_SurveyPoint_SetSurveyPointLocked (&locked))
				return failed (err, "Failed to unlock the survey point.");
		}
		if (change.locationChanged) {
			API_GeoLocation location = change.location;
			if (GSErrCode err = ACAPI_GeoLocation_SetGeoLocation (&location))
				return failed (err, "Failed to set geolocation.");
		}
		if (change.visibilityGiven) {
			bool visible = change.visible;
			if (GSErrCode err = ACAPI_SurveyPoint_SetSurveyPointVisibility (&visible))
				return failed (err, "Failed to set the survey point visibility.");
		}
		if (change.lockGiven && change.locked) {
			bool locked = true;
			if (GSErrCode err = ACAPI_SurveyPoint_SetSurveyPointLocked (&locked))
				return failed (err, "Failed to lock the survey point.");
		}
		return NoError;
	};
}

std::function<GSErrCode ()> ProjectNotesStep (const API_ProjectNoteInfo& notes)
{
	return [&notes] () {
		API_ProjectNoteInfo record = notes;
		return ACAPI_ProjectSetting_ChangeProjectNotes (&record);
	};
}

std::function<GSErrCode ()> Last3DDefaultLevelsStep (const GS::Array<API_ElemTypeID>& types, const GS::Array<double>& levels)
{
	return [&types, &levels] () { return ORVAK_ProjectSetting_SetLast3DDefLevels (types, levels); };
}

GSErrCode ORVAK_ProjectSetting_SetLast3DDefLevels (const GS::Array<API_ElemTypeID>& types, const GS::Array<double>& levels)
{
	GS::Array<API_ElemType> elemTypes;
	for (API_ElemTypeID type : types)
		elemTypes.Push (API_ElemType (type));
	GS::Array<double> levelsCopy;
	for (double level : levels)
		levelsCopy.Push (level);
	return ACAPI_ProjectSetting_SetLast3DDefLevels (elemTypes, levelsCopy);
}

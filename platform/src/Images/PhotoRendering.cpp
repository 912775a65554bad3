// PhotoRendering: the project's rendering scenes (kept in the project file under
// "renderingScenes" and "currentRenderingScene") and rendering the 3D model with the current
// scene into an image file of the scene's size, which the PhotoRendering window then shows.
#include "Images/PictureFiles.hpp"
#include "Images/RenderedImage.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIRendering.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/FileValues.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/ViewAndRendering.hpp"

#include <algorithm>

using namespace acstub::model;
using acstub::RenderingSceneRecord;

namespace {

constexpr UInt32 RenderWhite = 0xFFFFFFFFu;

// Serves as the new project's list, as the list a file is compared with on saving and as the one
// assumed on loading. Since an unchanged list is not written, editing it also changes what such
// files load as.
std::vector<RenderingSceneRecord> NewProjectScenes ()
{
	return {
		{ "Exterior Daylight", 1600, 1200, "Medium" },
		{ "Interior Daylight", 1600, 1200, "Medium" },
		{ "White Model", 1024, 768, "Low" },
		{ "Exterior Night", 1920, 1080, "High" },
	};
}

// Has to name an entry of NewProjectScenes, or loading a file with neither key would be refused.
const char* const NewProjectCurrentScene = "Exterior Daylight";

bool SameRenderingScenes (const std::vector<RenderingSceneRecord>& a, const std::vector<RenderingSceneRecord>& b)
{
	// The form with both ends compares the lengths too, so neither list is read past its end. The
	// order of the scenes counts.
	return std::equal (a.begin (), a.end (), b.begin (), b.end (), [] (const RenderingSceneRecord& x, const RenderingSceneRecord& y) {
		return x.name == y.name && x.width == y.width && x.height == y.height && x.quality == y.quality;
	});
}

// The pointer leads into the project's own vector, so it holds just as long as the session stays
// locked and the list unchanged. With duplicate names the first one is found.
const RenderingSceneRecord* FindRenderingScene (const ProjectState& project, const std::string& name)
{
	for (const RenderingSceneRecord& scene : project.renderingScenes)
		if (scene.name == name)
			return &scene;
	return nullptr;
}

void ApplyRenderingDefaults (Session& session)
{
	session.project.renderingScenes = NewProjectScenes ();
	session.project.currentRenderingScene = NewProjectCurrentScene;
}

void SaveRenderingScenes (const ProjectState& project, short, Json& file)
{
	if (!SameRenderingScenes (project.renderingScenes, NewProjectScenes ())) {
		// Assigned before the loop so that an empty list is written as an empty array. Were the
		// key left out, loading would bring back the default scenes.
		Json& list = file["renderingScenes"] = Json::array ();
		for (const RenderingSceneRecord& scene : project.renderingScenes)
			list.push_back ({ { "name", scene.name }, { "width", scene.width }, { "height", scene.height }, { "quality", scene.quality } });
	}
	if (project.currentRenderingScene != NewProjectCurrentScene)
		file["currentRenderingScene"] = project.currentRenderingScene;
}

// Throws with the path of the value when it lies outside 1 to MaxRenderingSceneSide. Zero has to
// be kept out because NativeImage refuses a zero side.
UInt32 ReadSceneSide (const Json& item, const char* name, const std::string& where)
{
	const UInt32 side = ReadIntegerValue<UInt32> (Member (item, name, where), where + "." + name);
	if (side < 1 || side > acstub::MaxRenderingSceneSide)
		throw std::runtime_error (where + "." + name + ": expected 1 to " + std::to_string (acstub::MaxRenderingSceneSide) + " pixels");
	return side;
}

// A file from before the scenes were kept has the new project's scenes.
void LoadRenderingScenes (const Json& file, ProjectState& project, short&)
{
	std::vector<RenderingSceneRecord> scenes = NewProjectScenes ();
	if (file.contains ("renderingScenes")) {
		// The listed scenes replace the defaults rather than adding to them.
		scenes.clear ();
		ForEachListed (file, "renderingScenes", [&] (const Json& item, const std::string& where) {
			RenderingSceneRecord scene;
			scene.name = ReadText (Member (item, "name", where), where + ".name");
			scene.width = ReadSceneSide (item, "width", where);
			scene.height = ReadSceneSide (item, "height", where);
			scene.quality = ReadText (Member (item, "quality", where), where + ".quality");
			scenes.push_back (std::move (scene));
		});
	}
	// Moved in after the whole list has been read, so a bad entry throws before the project's
	// scenes change. The check of the current name has to come later, as it searches this list.
	project.renderingScenes = std::move (scenes);
	project.currentRenderingScene = file.contains ("currentRenderingScene") ? ReadText (file["currentRenderingScene"], "currentRenderingScene")
																			: std::string (NewProjectCurrentScene);
	// An empty name means no current scene and is accepted; SetRenderingScenes stores it along
	// with an empty list. Saving writes it out because it differs from the default name.
	if (!project.currentRenderingScene.empty () && FindRenderingScene (project, project.currentRenderingScene) == nullptr)
		throw std::runtime_error ("currentRenderingScene: names no scene of renderingScenes");
}

// Hands the functions above to the project's domain handling as a side effect of constructing this
// constant; nothing else here calls them.
const DomainRegistration RenderingDomain ({ "rendering", 930, ApplyRenderingDefaults, nullptr, SaveRenderingScenes, LoadRenderingScenes, nullptr,
											nullptr });

// Describes the request by file type and path. It is used before the parameters are checked, so it
// copes with null: no parameters give "-", and no file leaves the part after the colon empty.
std::string RenderKey (const API_PhotoRenderPars* pars)
{
	if (pars == nullptr)
		return "-";
	GS::UniString path;
	if (pars->file != nullptr)
		pars->file->ToPath (&path);
	return std::to_string (pars->fileTypeID) + ":" + path.ToUTF8 ();
}

}

GSErrCode ACAPI_Rendering_GetRenderingSceneNames (GS::Array<GS::UniString>* sceneNames)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Rendering_GetRenderingSceneNames"))
		return err;
	if (sceneNames == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// Cleared after the checks have passed, so an error leaves the caller's array as it was.
	sceneNames->Clear ();
	for (const RenderingSceneRecord& scene : session.project.renderingScenes)
		sceneNames->Push (GS::UniString (scene.name.c_str (), CC_UTF8));
	return NoError;
}

GSErrCode ACAPI_Rendering_SetCurrentRenderingScene (const GS::UniString* sceneName)
{
	// The key is made ahead of the null check below, so the lambda needs its own.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Rendering_SetCurrentRenderingScene",
											 [&] { return sceneName != nullptr ? sceneName->ToUTF8 () : std::string ("-"); }))
		return err;
	if (sceneName == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	const std::string name = sceneName->ToUTF8 ();
	// An unknown name is refused and the current scene stays. This keeps the rule that a non-empty
	// current name can be found in the list.
	if (FindRenderingScene (session.project, name) == nullptr)
		return APIERR_BADNAME;
	session.project.currentRenderingScene = name;
	return NoError;
}

GSErrCode ACAPI_Rendering_PhotoRender (const API_PhotoRenderPars* photoPars, const API_PrintPars* printPars)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Rendering_PhotoRender", [&] { return RenderKey (photoPars); }))
		return err;
	// Print parameters are not accepted: passing any is a bad parameter, just like a missing file
	// or a type that is no picture.
	if (photoPars == nullptr || photoPars->file == nullptr || printPars != nullptr || !acstub::images::IsPictureFileType (photoPars->fileTypeID))
		return APIERR_BADPARS;
	// Declared outside the block so that the lock covers just the drawing. Encoding and writing
	// the file then run without holding up other users of the session, and the scene pointer is
	// not used after the unlock.
	NewDisplay::NativeImage image;
	{
		Session& session = TheSession ();
		Lock lock (session.mutex);
		if (!session.projectOpen)
			return APIERR_NOPLAN;
		const RenderingSceneRecord* scene = FindRenderingScene (session.project, session.project.currentRenderingScene);
		// Reached when the project has no current scene, as with an empty list.
		if (scene == nullptr)
			return APIERR_GENERAL;
		if (GSErrCode err = acstub::images::DrawModelPicture (session, scene->width, scene->height, RenderWhite, image))
			return err;
	}
	std::vector<unsigned char> bytes;
	// Drawn in 24-bit colour without dithering; for a GIF, EncodePicture goes down to 256 colours
	// by itself. Whatever makes it fail is reported as lack of memory.
	if (!acstub::images::EncodePicture (image, APIColorDepth_TC24, false, photoPars->fileTypeID, bytes))
		return APIERR_MEMFULL;
	if (GSErrCode err = acstub::images::WritePictureFile (*photoPars->file, bytes))
		return err;
	// Stored last, so a picture that could not be encoded or written does not replace the one
	// stored before.
	acstub::images::StorePhotoRenderingImage (image);
	return NoError;
}

// The copy is made while the lock is still held, so the caller can read it freely.
std::vector<RenderingSceneRecord> acstub::GetRenderingScenes ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.project.renderingScenes;
}

// Turns the stored empty name back into no value, the counterpart of what SetRenderingScenes does.
std::optional<std::string> acstub::GetCurrentRenderingScene ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (session.project.currentRenderingScene.empty ())
		return std::nullopt;
	return session.project.currentRenderingScene;
}

bool acstub::SetRenderingScenes (const std::vector<RenderingSceneRecord>& scenes, const std::optional<std::string>& current)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return false;
	// Without a given name the first scene becomes current: scenes A and B make it A.
	const std::string currentName = current.value_or (scenes.empty () ? std::string () : scenes.front ().name);
	const bool found = std::any_of (scenes.begin (), scenes.end (), [&] (const RenderingSceneRecord& scene) { return scene.name == currentName; });
	// A name missing from the list is refused, except that an empty list goes with an empty name.
	// This comes before the assignments, so false means that nothing was changed.
	if (!found && !(scenes.empty () && currentName.empty ()))
		return false;
	session.project.renderingScenes = scenes;
	session.project.currentRenderingScene = currentName;
	return true;
}

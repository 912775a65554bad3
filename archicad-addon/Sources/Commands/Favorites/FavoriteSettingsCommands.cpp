// The settings Favorites store: reading them (library part, GDL parameters, marker, sub-elements),
// and creating or changing Favorites from another Favorite's settings or the Opening tool's.
#include "Commands/Favorites/FavoriteFolders.hpp"
#include "Commands/Favorites/FavoritesCommands.hpp"

#include "Converters/ElementTypes.hpp"
#include "Converters/GDLParameters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIFavorites.hpp"
#include "ACAPI/Favorite.hpp"

#include <memory>

using ACAPI::ElementDefault;
using ACAPI::Favorite::Favorite;
using ACAPI::Favorite::FavoriteFolder;
using ACAPI::Favorite::FavoriteManager;

namespace {

// ---- reading the stored settings ----------------------------------------------------------------

// A favorite record with every part GetFavoriteSettings reads; the memos Archicad hands out (the
// Favorite's, its marker's and each sub-element's) are freed when the record goes, on every path.
class SettingsRecord {
public:
	// Giving the optional parts a value before the call tells ACAPI_Favorite_Get which parts to
	// fill. The memos start zeroed, so the destructor finds no stray handles in them when the call
	// fails.
	explicit SettingsRecord (const GS::UniString& name)
	{
		favorite.name = name;
		favorite.memo = API_ElementMemo {};
		favorite.markerElem = API_Element {};
		favorite.markerMemo = API_ElementMemo {};
		favorite.folder = GS::Array<GS::UniString> ();
		favorite.subElements = GS::Array<API_SubElement> ();
	}
	// Frees the handles inside the memos, which the memo structs do not release themselves.
	// Anything read from the record, such as a params handle, must be used before the record goes
	// out of scope.
	~SettingsRecord ()
	{
		if (favorite.memo.HasValue ())
			ACAPI_DisposeElemMemoHdls (&favorite.memo.Get ());
		if (favorite.markerMemo.HasValue ())
			ACAPI_DisposeElemMemoHdls (&favorite.markerMemo.Get ());
		if (favorite.subElements.HasValue ())
			for (API_SubElement& sub : favorite.subElements.Get ())
				ACAPI_DisposeElemMemoHdls (&sub.memo);
	}
	// A copy would hold the same memo handles, and both destructors would free them.
	SettingsRecord (const SettingsRecord&) = delete;
	SettingsRecord& operator= (const SettingsRecord&) = delete;

	API_Favorite favorite;
};

// The library part an element of the type places; 0 for the types that place none.
Int32 LibPartIndexOf (const API_Element& element)
{
	// API_Element is a union, so only the member that matches typeID may be read. Windows, doors
	// and skylights keep the index in their opening base, the others directly in their own struct.
	switch (element.header.type.typeID) {
		case API_WindowID: return element.window.openingBase.libInd;
		case API_DoorID: return element.door.openingBase.libInd;
		case API_SkylightID: return element.skylight.openingBase.libInd;
		case API_ObjectID: return element.object.libInd;
		case API_LampID: return element.lamp.libInd;
		case API_ZoneID: return element.zone.libInd;
		default: return 0;
	}
}

// The handle still belongs to the memo; the caller must neither free it nor keep it beyond the
// record's life. Null stands for a memo that is absent or has no parameters.
API_AddParType** ParamsOf (const GS::Optional<API_ElementMemo>& memo)
{
	return memo.HasValue () ? memo.Get ().params : nullptr;
}

// Turns a filled record into the answer for one Favorite. It takes no ownership: the parameter
// handles it passes on stay with the SettingsRecord of the caller, which must outlive this call.
GS::ObjectState FavoriteSettings (const GS::UniString& name, const API_Favorite& favorite)
{
	const API_ElemTypeID type = favorite.element.header.type.typeID;
	GS::ObjectState settings;
	settings.Add ("favorite", name);
	settings.Add ("elementType", GetElementTypeNonLocalizedName (type));
	const auto addFolder = settings.AddList<GS::UniString> ("folder");
	if (favorite.folder.HasValue ())
		for (const GS::UniString& folderName : favorite.folder.Get ())
			addFolder (folderName);
	AddLibPartAndGDLParameters (settings, LibPartIndexOf (favorite.element), ParamsOf (favorite.memo));

	if ((type == API_WindowID || type == API_DoorID) && favorite.markerElem.HasValue () && favorite.markerMemo.HasValue ()) {
		// The marker is an object: its part is the object's.
		const Int32 markerLibInd = favorite.markerElem.Get ().object.libInd;
		API_AddParType** markerParams = favorite.markerMemo.Get ().params;
		// Either half is enough to report a marker: index 0 with a parameter handle still gives
		// one, while index 0 with a null handle leaves the "marker" field out.
		if (markerLibInd > 0 || markerParams != nullptr) {
			GS::ObjectState marker;
			AddLibPartAndGDLParameters (marker, markerLibInd, markerParams);
			settings.Add ("marker", marker);
		}
	}

	const auto addSubElement = settings.AddList<GS::ObjectState> ("subElements");
	if (favorite.subElements.HasValue ())
		for (const API_SubElement& sub : favorite.subElements.Get ()) {
			GS::ObjectState item;
			// subType is tested as a bit set, so a main marker is recognised even when further
			// bits are set beside that flag.
			item.Add ("subType", GS::UniString ((sub.subType & APISubElement_MainMarker) != 0 ? "MainMarker" : "Other"));
			item.Add ("elementType", GetElementTypeNonLocalizedName (sub.subElem.header.type.typeID));
			AddLibPartAndGDLParameters (item, LibPartIndexOf (sub.subElem), sub.memo.params);
			addSubElement (item);
		}
	return settings;
}

// ---- settings sources ----------------------------------------------------------------------------

// The settings "source" names, read when the step needs them; message says why when it fails.
GSErrCode ReadSourceSettings (const FavoriteManager& manager, const GS::ObjectState& source, std::unique_ptr<ElementDefault>& settings,
							  GS::UniString& message)
{
	const bool fromFavorite = source.Contains ("favoriteName");
	const bool fromTool = source.Contains ("toolDefault");
	// Equal flags mean both fields or neither: true/true and false/false are refused, true/false
	// goes on to the Favorite and false/true to the tool.
	if (fromFavorite == fromTool) {
		message = "The source must have exactly one of favoriteName and toolDefault.";
		return APIERR_BADPARS;
	}
	if (fromFavorite) {
		GS::UniString name;
		source.Get ("favoriteName", name);
		ACAPI::Result<Favorite> favorite = manager.GetFavoriteByName (name);
		if (favorite.IsErr ()) {
			message = GS::UniString::Printf ("The source Favorite '%T' was not found.", name.ToPrintf ());
			return favorite.UnwrapErr ().code;
		}
		ACAPI::Result<ACAPI::Favorite::FavoriteElementDefault> stored = favorite.Unwrap ().GetElementDefault ();
		if (stored.IsErr ()) {
			message = GS::UniString::Printf ("Failed to get the settings of the source Favorite '%T': %T", name.ToPrintf (),
											 stored.UnwrapErr ().text.ToPrintf ());
			return stored.UnwrapErr ().code;
		}
		// The two sources give different concrete types, so the result is kept behind a pointer to
		// their base, ElementDefault, and callers need not know which source was named.
		settings = std::make_unique<ACAPI::Favorite::FavoriteElementDefault> (std::move (stored).Unwrap ());
		return NoError;
	}
	GS::UniString tool;
	source.Get ("toolDefault", tool);
	// The comparison is exact, so "opening" is refused as well as any other tool name.
	if (tool != "Opening") {
		message = GS::UniString::Printf ("Invalid toolDefault '%T'.", tool.ToPrintf ());
		return APIERR_BADPARS;
	}
	ACAPI::Result<ACAPI::Element::OpeningDefault> opening = ACAPI::Element::OpeningDefault::Create (ACAPI_GetToken ());
	if (opening.IsErr ()) {
		message = GS::UniString::Printf ("Failed to get the Opening tool default: %T", opening.UnwrapErr ().text.ToPrintf ());
		return opening.UnwrapErr ().code;
	}
	settings = std::make_unique<ACAPI::Element::OpeningDefault> (std::move (opening).Unwrap ());
	return NoError;
}

// Shared by ChangeFavorite and the OverwriteExisting policy. The source is read in full before the
// Favorite is touched, so a bad source leaves it unchanged. Must run inside an undoable step,
// which both callers open.
GSErrCode ChangeToSourceSettings (const FavoriteManager& manager, const Favorite& favorite, const GS::ObjectState& source, GS::UniString& message)
{
	std::unique_ptr<ElementDefault> settings;
	if (const GSErrCode err = ReadSourceSettings (manager, source, settings, message); err != NoError)
		return err;
	// Dereferencing is sound here because ReadSourceSettings sets the pointer on each path that
	// returns NoError.
	ACAPI::Result<void> changed = manager.ChangeFavorite (favorite, *settings);
	if (changed.IsErr ()) {
		message = GS::UniString::Printf ("Failed to change the Favorite: %T", changed.UnwrapErr ().text.ToPrintf ());
		return changed.UnwrapErr ().code;
	}
	return NoError;
}

// ---- CreateFavorite ------------------------------------------------------------------------------

enum class ConflictPolicy { Error, Skip, OverwriteExisting, RenameNew };

// Matches the whole text with its case: "Skip" gives a policy, "skip" gives nullopt, which the
// command answers as a bad parameter.
std::optional<ConflictPolicy> ConflictPolicyOf (const GS::UniString& text)
{
	static const std::pair<const char*, ConflictPolicy> Names[] = { { "Error", ConflictPolicy::Error },
																	{ "Skip", ConflictPolicy::Skip },
																	{ "OverwriteExisting", ConflictPolicy::OverwriteExisting },
																	{ "RenameNew", ConflictPolicy::RenameNew } };
	for (const auto& [name, policy] : Names)
		if (text == name)
			return policy;
	return std::nullopt;
}

// RenameNew tries "Name (2)" up to "Name (9999)".
constexpr UInt32 LastRenameNumber = 9999;

// The checked input of CreateFavorite. The step reads it and does not change it; a name altered by
// RenameNew goes to CreateOutcome instead.
struct CreateRequest {
	GS::UniString            name;
	GS::Array<GS::UniString> folder;
	GS::ObjectState          source;
	ConflictPolicy           policy = ConflictPolicy::Error;
};

// What the step hands back to Execute. On success, favorite holds the created, skipped or
// overwritten one, from which the answer's folder is read; on failure, message holds the reason if
// the step found one.
struct CreateOutcome {
	GS::UniString           name;
	const char*             outcome = "Created";
	std::optional<Favorite> favorite;
	GS::UniString           message;
};

bool NameIsTaken (const FavoriteManager& manager, const GS::UniString& name)
{
	// A failed look-up counts as a free name; Archicad refuses a taken one when it creates.
	return manager.GetFavoriteByName (name).IsOk ();
}

// Creates under outcome.name, not request.name, so the caller must have set it: Execute presets
// the requested name and RenameNew replaces it. Folder and source are both resolved first, so a
// failure in either creates nothing.
GSErrCode CreateNewFavorite (const FavoriteManager& manager, const CreateRequest& request, CreateOutcome& outcome)
{
	std::optional<FavoriteFolder> folder;
	if (const GSErrCode err = FindFavoriteFolderOfPath (manager, request.folder, folder, outcome.message); err != NoError)
		return err;
	std::unique_ptr<ElementDefault> settings;
	if (const GSErrCode err = ReadSourceSettings (manager, request.source, settings, outcome.message); err != NoError)
		return err;
	ACAPI::Result<Favorite> created = manager.CreateFavorite (outcome.name, *folder, *settings);
	if (created.IsErr ()) {
		outcome.message = GS::UniString::Printf ("Failed to create the Favorite: %T", created.UnwrapErr ().text.ToPrintf ());
		return created.UnwrapErr ().code;
	}
	outcome.favorite = created.Unwrap ();
	return NoError;
}

GSErrCode CreateFavoriteStep (const CreateRequest& request, CreateOutcome& outcome)
{
	const FavoriteManager manager (ACAPI_GetToken ());
	ACAPI::Result<Favorite> existing = manager.GetFavoriteByName (request.name);
	// The policy matters only when the name is found. A failed look-up of any kind goes on to
	// plain creation, where Archicad has the last word on the name.
	if (existing.IsErr ())
		return CreateNewFavorite (manager, request, outcome);
	switch (request.policy) {
		case ConflictPolicy::Error:
			outcome.message = GS::UniString::Printf ("A Favorite named '%T' already exists.", request.name.ToPrintf ());
			return APIERR_NAMEALREADYUSED;
		// Neither the source nor the folder of the request is looked at here, so a source that
		// could not be read does not make a skipped call fail.
		case ConflictPolicy::Skip:
			outcome.outcome = "Skipped";
			outcome.favorite = existing.Unwrap ();
			return NoError;
		// Only the settings are replaced. The requested folder is not used, and the answer reports
		// the folder the existing Favorite is in.
		case ConflictPolicy::OverwriteExisting:
			outcome.outcome = "Overwritten";
			outcome.favorite = existing.Unwrap ();
			return ChangeToSourceSettings (manager, existing.Unwrap (), request.source, outcome.message);
		case ConflictPolicy::RenameNew:
			// Counting starts at 2 because the bare name counts as the first. With "Wall" and
			// "Wall (2)" taken, i = 3 gives "Wall (3)". The number is appended to the name as
			// requested, so a taken "Wall (2)" leads to "Wall (2) (2)".
			for (UInt32 i = 2; i <= LastRenameNumber; ++i) {
				const GS::UniString candidate = GS::UniString::Printf ("%T (%u)", request.name.ToPrintf (), i);
				if (!NameIsTaken (manager, candidate)) {
					outcome.name = candidate;
					return CreateNewFavorite (manager, request, outcome);
				}
			}
			outcome.message = GS::UniString::Printf ("Found no free name for the Favorite '%T'.", request.name.ToPrintf ());
			return APIERR_NAMEALREADYUSED;
	}
	// Each policy returns within its case; this line serves a value outside the enum and gives the
	// function a result on every path.
	return APIERR_GENERAL;
}

}

GS::ObjectState GetFavoriteSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::Array<GS::UniString> names;
	parameters.Get ("favorites", names);
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("favoriteSettings");
	for (const GS::UniString& name : names) {
		// One record per name, so the memos of one Favorite are freed before the next is read. A
		// name that fails puts an error object in its place in the list and the loop goes on,
		// which keeps answers in the order of the names.
		SettingsRecord record (name);
		if (const GSErrCode err = ACAPI_Favorite_Get (&record.favorite); err != NoError)
			add (CreateErrorResponse (err, GS::UniString::Printf ("Failed to get favorite '%T'.", name.ToPrintf ())));
		else
			add (FavoriteSettings (name, record.favorite));
	}
	return answer;
}

GS::ObjectState CreateFavoriteCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// All checks of the input come before CallUndoableStep, so a refused request never opens a
	// step.
	CreateRequest request;
	parameters.Get ("name", request.name);
	if (request.name.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "name is required.");
	parameters.Get ("folder", request.folder);
	const GS::ObjectState* source = parameters.GetObject ("source");
	if (source == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "source is required.");
	request.source = *source;
	// This default stands when the field is absent, since the Get below then leaves the text as it
	// is.
	GS::UniString policyText = "Error";
	parameters.Get ("conflictPolicy", policyText);
	const std::optional<ConflictPolicy> policy = ConflictPolicyOf (policyText);
	if (!policy.has_value ())
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid conflictPolicy '%T'.", policyText.ToPrintf ()));
	request.policy = *policy;

	CreateOutcome outcome;
	// CreateNewFavorite creates under this name, so it has to be set before the step runs.
	outcome.name = request.name;
	const GSErrCode err = CallUndoableStep ("CreateFavorite", [&] { return CreateFavoriteStep (request, outcome); });
	// The step can fail without having written a message, and the general text then takes its
	// place.
	if (err != NoError)
		return CreateErrorResponse (err, outcome.message.IsEmpty () ? GS::UniString ("Failed to create the Favorite.") : outcome.message);

	GS::ObjectState answer;
	answer.Add ("name", outcome.name);
	answer.Add ("outcome", GS::UniString (outcome.outcome));
	// The Favorite exists by now, so trouble in reading its folder does not turn the call into an
	// error; the answer just lacks the "folder" field.
	if (outcome.favorite.has_value ()) {
		ACAPI::Result<FavoriteFolder> folder = outcome.favorite->GetParentFolder ();
		GS::Array<GS::UniString> path;
		GS::UniString message;
		if (folder.IsOk () && GetPathOfFavoriteFolder (folder.Unwrap (), path, message) == NoError) {
			const auto addName = answer.AddList<GS::UniString> ("folder");
			for (const GS::UniString& name : path)
				addName (name);
		}
	}
	return answer;
}

GS::ObjectState ChangeFavoriteCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString name;
	parameters.Get ("favoriteName", name);
	// Points into parameters, which outlives the step below, so the lambda can use it without a
	// copy.
	const GS::ObjectState* source = parameters.GetObject ("source");
	if (source == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "source is required.");

	GS::UniString message;
	const GSErrCode err = CallUndoableStep ("ChangeFavorite", [&] () -> GSErrCode {
		const FavoriteManager manager (ACAPI_GetToken ());
		// An absent favoriteName is looked up as the empty name, and a failed look-up ends the
		// step before the source is read.
		ACAPI::Result<Favorite> favorite = manager.GetFavoriteByName (name);
		if (favorite.IsErr ()) {
			message = GS::UniString::Printf ("The Favorite '%T' was not found.", name.ToPrintf ());
			return favorite.UnwrapErr ().code;
		}
		return ChangeToSourceSettings (manager, favorite.Unwrap (), *source, message);
	});
	if (err != NoError)
		return CreateFailedExecutionResult (err, message.IsEmpty () ? GS::UniString ("Failed to change the Favorite.") : message);
	return CreateSuccessfulExecutionResult ();
}

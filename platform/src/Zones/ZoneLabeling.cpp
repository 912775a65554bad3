// The automatic labeling of new zones through its object interface, kept with the project and in
// its file ("zoneLabeling").
#include "ACAPI/ZoneLabelingSettings.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "Defaults/ToolDefaults.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"
#include "StandIn/Calls.hpp"

#include <stdexcept>

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace ACAPI {

// The two values are copied under the session's lock, so this object is a snapshot: a later change
// to the project's labeling does not show in it, unless a modifier on this same object applies it.
ZoneLabelingSettings::ZoneLabelingSettings (const API_Token& /*token*/)
{
	acstub::Call ("ACAPI::ZoneLabelingSettings::ZoneLabelingSettings");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	automatic = session.project.zoneLabeling.automatic;
	favorite = session.project.zoneLabeling.favorite;
}

// Answers from the snapshot, so it needs no lock. Having no Favorite chosen is an error, not an
// empty name.
Result<GS::UniString> ZoneLabelingSettings::GetSelectedFavoriteName () const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::ZoneLabelingSettings::GetSelectedFavoriteName"))
		return *refused;
	if (!favorite.has_value ())
		return MakeError (APIERR_GENERAL, "No Favorite is selected for the automatic labeling of Zones.");
	return *favorite;
}

// Starts from the target's current values, so that setting one of the two and applying leaves the
// other as the target had it.
ZoneLabelingSettings::Modifier::Modifier (ZoneLabelingSettings& target) :
	target (target),
	automatic (target.automatic),
	favorite (target.favorite)
{
}

// The name must belong to a Label Favorite in the project at the time of the call. A refused name
// returns before the assignment, so an earlier choice stands. The accepted one waits in the
// modifier until Apply.
Result<void> ZoneLabelingSettings::Modifier::SetSelectedFavorite (const GS::UniString& name)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::ZoneLabelingSettings::Modifier::SetSelectedFavorite", name.ToUTF8 ()))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (session.project.favorites.empty ())
		return MakeError (APIERR_GENERAL, "The project has no Favorites.");
	const FavoriteData* chosen = FindFavorite (session.project, name);
	if (chosen == nullptr)
		return MakeError (APIERR_BADNAME, "There is no Favorite with this name.");
	if (chosen->element.header.type.typeID != API_LabelID)
		return MakeError (APIERR_UNHANDLEDELEMKIND, "The Favorite is not a Label Favorite.");
	favorite = name;
	return Ok ();
}

// Changes the modifier alone; the project and the target keep their value until Apply.
Result<void> ZoneLabelingSettings::Modifier::SetAutomaticLabeling (bool on)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::ZoneLabelingSettings::Modifier::SetAutomaticLabeling", on ? "true" : "false"))
		return *refused;
	automatic = on;
	return Ok ();
}

// Labeling is a setting of the project, not a model change: it needs no undoable step.
Result<void> ZoneLabelingSettings::Modifier::Apply ()
{
	// Both values go to the project under one lock, then to the target, which would otherwise keep
	// answering with the old Favorite. Of two modifiers applied in turn, the later one decides
	// both values.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.zoneLabeling.automatic = automatic;
	session.project.zoneLabeling.favorite = favorite;
	target.automatic = automatic;
	target.favorite = favorite;
	return Ok ();
}

}

namespace acstub::model {

namespace {

// A project with labeling off and no Favorite writes no section at all, and the loader takes a
// missing section to mean just that.
void SaveZoneLabeling (const ProjectState& project, short, Json& file)
{
	const ZoneLabelingData& labeling = project.zoneLabeling;
	if (!labeling.automatic && !labeling.favorite.has_value ())
		return;
	Json json = { { "automaticLabeling", labeling.automatic } };
	if (labeling.favorite.has_value ())
		json["favorite"] = labeling.favorite->ToUTF8 ();
	file["zoneLabeling"] = std::move (json);
}

// Without the section the project keeps the values it has. A value that is not a boolean throws
// with its path in the text, and a null favorite leaves the choice untouched.
void LoadZoneLabeling (const Json& file, ProjectState& project, short&)
{
	if (!file.contains ("zoneLabeling"))
		return;
	const Json& json = file["zoneLabeling"];
	const Json& automatic = Member (json, "automaticLabeling", "zoneLabeling");
	if (!automatic.is_boolean ())
		throw std::runtime_error ("zoneLabeling.automaticLabeling: expected true or false");
	project.zoneLabeling.automatic = automatic.get<bool> ();
	if (const Json& favorite = Member (json, "favorite", "zoneLabeling"); !favorite.is_null ())
		project.zoneLabeling.favorite = GS::UniString (ReadText (favorite, "zoneLabeling.favorite"));
}

}

// After the favorites it names.
const DomainRegistration ZoneLabelingDomain ({ "zoneLabeling", 530, nullptr, nullptr, SaveZoneLabeling, LoadZoneLabeling, nullptr });

}

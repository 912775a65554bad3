// The automatic labeling of new zones: whether it is on, and the Label Favorite it places.
#pragma once

#include "ACAPI/ModifierBase.hpp"

#include <optional>

namespace ACAPI {

// A copy of the project's settings as they were when it was made.
class ZoneLabelingSettings : public ObjectBase {
public:
	class Modifier;

	explicit ZoneLabelingSettings (const API_Token& token);

	bool                  IsAutomaticLabelingOn () const { return automatic; }
	// An error when no Favorite is selected.
	Result<GS::UniString> GetSelectedFavoriteName () const;

private:
	bool                         automatic = false;
	std::optional<GS::UniString> favorite;
};

// The changes reach the project's settings in FinalizeModification.
class ZoneLabelingSettings::Modifier : public ModifierBase {
public:
	explicit Modifier (ZoneLabelingSettings& target);

	// 0x81060001 when the project has no Favorites, 0x81060067 when none has this name,
	// 0x81060071 when that one is not a Label Favorite.
	Result<void> SetSelectedFavorite (const GS::UniString& name);
	Result<void> SetAutomaticLabeling (bool on);

protected:
	Result<void> Apply () override;
	std::string  LogKey () const override { return "ZoneLabelingSettings"; }

private:
	ZoneLabelingSettings&        target;
	bool                         automatic;
	std::optional<GS::UniString> favorite;
};

}

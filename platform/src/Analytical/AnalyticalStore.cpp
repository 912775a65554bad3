// The Analytical domain's store: the "analytical" key of the project file and the domain's invariants.
#include "Analytical/AnalyticalStore.hpp"
#include "Analytical/AnalyticalElements.hpp"
#include "Analytical/AnalyticalModel.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"

namespace acstub::model {

// Holds the analytical settings, releases and stretches in one block that project states share by
// pointer, and converts that block to and from JSON. Reading goes through AnalyticalOf, which
// stands in defaults for a null pointer; changing goes through EditAnalytical, which copies a
// shared block before handing it out. The registration at the end ties the save, load, check,
// reset, restore and compare functions to the project's life cycle. Loading, resetting and
// restoring also drop the generated model, since it is derived from state that has just been
// replaced.
const API_Guid AnalyticalModelGuid = APIGuidFromString ("A7E1C2D0-5B3F-4E8A-9C10-2F6D8E4A1001");
const API_Guid AnalyticalVariationGuid = APIGuidFromString ("A7E1C2D0-5B3F-4E8A-9C10-2F6D8E4A1002");
const API_Guid AnalyticalModelCheckTypeGuid = APIGuidFromString ("A7E1C2D0-5B3F-4E8A-9C10-2F6D8E4A1003");

API_AM_VisibilitySettings DefaultAnalyticalVisibility ()
{
	API_AM_VisibilitySettings settings;
	settings.visibilityMode = API_AM_AnalyticalModelOnly;
	settings.isAnalyticalModelVisible = true;
	settings.areNodesVisible = true;
	settings.areReleasesVisible = true;
	settings.loadVisibilityMode = API_AM_LoadFilterByActive;
	return settings;
}

namespace {

AnalyticalData MakeDefaults ()
{
	AnalyticalData data;
	data.visibility = DefaultAnalyticalVisibility ();
	return data;
}

}

const AnalyticalData& AnalyticalOf (const ProjectState& project)
{
	// Built once, on the first call, and then shared by every project whose pointer is null, so
	// nothing may write through the returned reference. Changes have to go through EditAnalytical,
	// which gives the project a block of its own.
	static const AnalyticalData defaults = MakeDefaults ();
	return project.analytical != nullptr ? *project.analytical : defaults;
}

AnalyticalData& EditAnalytical (ProjectState& project)
{
	// A use count of 1 means that this project is the block's sole owner, so it is edited in
	// place. Once a second state holds it the count is 2 and the copy below is made, leaving the
	// other state's data as it was. The const_cast is legal because the blocks are created as
	// non-const objects, here and in LoadAnalytical.
	if (project.analytical != nullptr && project.analytical.use_count () == 1)
		return const_cast<AnalyticalData&> (*project.analytical);
	auto copy = std::make_shared<AnalyticalData> (AnalyticalOf (project));
	// Taken before the move, which leaves copy null; the block itself stays where it is. Fetch the
	// reference anew for each change rather than keeping it: once another state shares the block,
	// writing through an old reference would alter both.
	AnalyticalData& data = *copy;
	project.analytical = std::move (copy);
	return data;
}

std::string AnalyticalKey (const API_Token& token, const std::string& rest)
{
	// Token value 7 with rest "abc" gives "token 7 abc"; with an empty rest it gives "token 7",
	// without a trailing space.
	std::string key = "token " + std::to_string (token.value);
	if (!rest.empty ())
		key += " " + rest;
	return key;
}

bool IsAnalyticalCaller (const API_Token& token)
{
	// The zero test is needed beside the comparison: if the current token were itself zero,
	// equality alone would accept the null token.
	return token.value != 0 && token == ACAPI_GetToken ();
}

GSErrCode EnterAnalyticalCall (const char* function, const API_Token& token, const std::string& rest)
{
	// An error from the call frame wins over the token check, so a wrong token yields
	// APIERR_BADPARS only when the frame returned NoError.
	if (GSErrCode err = acstub::Call (function, AnalyticalKey (token, rest)); err != NoError)
		return err;
	return IsAnalyticalCaller (token) ? NoError : APIERR_BADPARS;
}

GSErrCode EnterAnalyticalChange (const char* function, const API_Token& token, const std::string& rest, bool& takesEffect)
{
	// The result does not reflect takesEffect: NoError can come back with the flag cleared, so the
	// caller has to test both before it changes the model.
	if (GSErrCode err = acstub::Call (function, AnalyticalKey (token, rest), takesEffect); err != NoError)
		return err;
	return IsAnalyticalCaller (token) ? NoError : APIERR_BADPARS;
}

namespace {

Json ComponentJson (const API_AnalyticalStiffnessComponent& c)
{
	return Json::array ({ static_cast<int> (c.rigidity), c.stiffness });
}

API_AnalyticalStiffnessComponent ReadComponentJson (const Json& json, const std::string& where)
{
	if (!json.is_array () || json.size () != 2)
		throw std::runtime_error (where + ": expected [rigidity, stiffness]");
	return { static_cast<API_AnalyticalRigidityType> (ReadIntegerValue<Int16> (json[0], where + "[0]")), ReadNumber (json[1], where + "[1]") };
}

// Index i here and in Components must mean the same component, as saving and loading pair the two
// by position.
constexpr const char* ComponentKeys[6] = { "ux", "uy", "uz", "fix", "fiy", "fiz" };

// Points into d, so the result lasts only as long as d does, and i must be below 6. The parameter
// is non-const because loading writes through the pointer.
API_AnalyticalStiffnessComponent* Components (API_AnalyticalReleaseDescription& d, size_t i)
{
	API_AnalyticalStiffnessComponent* all[6] = { &d.ux, &d.uy, &d.uz, &d.fix, &d.fiy, &d.fiz };
	return all[i];
}

void SaveAnalytical (const ProjectState& project, short, Json& file)
{
	// A project without a block writes no key, and LoadAnalytical turns a missing key back into a
	// null pointer, so the defaults are not frozen into the file.
	if (project.analytical == nullptr)
		return;
	const AnalyticalData& data = *project.analytical;
	const API_AM_VisibilitySettings& v = data.visibility;
	Json out = Json::object ();
	// The flags are stored by position alone; their order must match the targets array in
	// LoadAnalytical, or settings would silently swap on reading.
	out["visibility"] = { { "visibilityMode", static_cast<int> (v.visibilityMode) },
						  { "flags", Json::array ({ v.isAnalyticalModelVisible, v.areMembersTransparent, v.areSymbolsTransparent, v.areNodesVisible,
													v.areReleasesVisible, v.areCrossSectionsVisible, v.areCoordinationProfilesVisible,
													v.areLocalCoordSystemsVisible }) },
						  { "loadVisibilityMode", static_cast<int> (v.loadVisibilityMode) } };
	out["generationNoRule"] = data.generationNoRule;
	Json& releases = out["releases"] = Json::array ();
	// Walks the order list because an unordered_map has no dependable iteration order. A listed
	// element without a release makes at throw.
	for (const API_Guid& elem : data.releaseOrder) {
		// A copy, since Components needs a mutable description while the stored data is const.
		API_AnalyticalReleaseType release = data.releases.at (elem);
		Json descriptions = Json::array ();
		for (API_AnalyticalReleaseDescription& d : release.releases) {
			Json item = Json::object ();
			for (size_t i = 0; i < 6; ++i)
				item[ComponentKeys[i]] = ComponentJson (*Components (d, i));
			item["partRef"] = AnalyticalPartRefJson (d.partRef);
			descriptions.push_back (std::move (item));
		}
		releases.push_back ({ { "elem", GuidText (elem) }, { "guid", GuidText (release.guid) }, { "descriptions", std::move (descriptions) } });
	}
	Json& stretches = out["stretches"] = Json::array ();
	for (const API_Guid& elem : data.stretchOrder) {
		const AnalyticalStretch& s = data.stretches.at (elem);
		stretches.push_back ({ { "elem", GuidText (elem) }, { "beg", s.beg }, { "end", s.end } });
	}
	file["analytical"] = std::move (out);
}

void LoadAnalytical (const Json& file, ProjectState& project, short&)
{
	// Cleared first so that AnalyticalOf below yields the defaults instead of the previous data.
	// It also means that a throw during parsing leaves the project with no block rather than a
	// half-read one.
	project.analytical = nullptr;
	const auto found = file.find ("analytical");
	if (found == file.end ())
		return;
	const Json& in = *found;
	const std::string where = "analytical";
	// Starting from the defaults lets an absent "visibility" or "generationNoRule" keep its
	// default value.
	auto data = std::make_shared<AnalyticalData> (AnalyticalOf (project));
	if (const auto v = in.find ("visibility"); v != in.end ()) {
		const std::string at = where + ".visibility";
		data->visibility.visibilityMode = static_cast<API_AM_VisibilityMode> (ReadIntegerValue<Int32> (Member (*v, "visibilityMode", at), at + ".visibilityMode"));
		data->visibility.loadVisibilityMode =
			static_cast<API_AM_LoadVisibilityMode> (ReadIntegerValue<Int32> (Member (*v, "loadVisibilityMode", at), at + ".loadVisibilityMode"));
		const Json& flags = Member (*v, "flags", at);
		if (!flags.is_array () || flags.size () != 8)
			throw std::runtime_error (at + ".flags: expected eight booleans");
		bool* targets[8] = { &data->visibility.isAnalyticalModelVisible, &data->visibility.areMembersTransparent, &data->visibility.areSymbolsTransparent,
							 &data->visibility.areNodesVisible, &data->visibility.areReleasesVisible, &data->visibility.areCrossSectionsVisible,
							 &data->visibility.areCoordinationProfilesVisible, &data->visibility.areLocalCoordSystemsVisible };
		for (size_t i = 0; i < 8; ++i) {
			if (!flags[i].is_boolean ())
				throw std::runtime_error (at + ".flags: expected eight booleans");
			*targets[i] = flags[i].get<bool> ();
		}
	}
	if (const auto g = in.find ("generationNoRule"); g != in.end ()) {
		if (!g->is_boolean ())
			throw std::runtime_error (where + ".generationNoRule: expected true or false");
		data->generationNoRule = g->get<bool> ();
	}
	ForEachListed (in, "releases", [&] (const Json& json, const std::string& at) {
		const std::string place = where + "." + at;
		const API_Guid elem = ReadGuid (Member (json, "elem", place), place + ".elem");
		API_AnalyticalReleaseType release;
		release.guid = ReadGuid (Member (json, "guid", place), place + ".guid");
		ForEachListed (json, "descriptions", [&] (const Json& item, const std::string& it) {
			API_AnalyticalReleaseDescription d;
			for (size_t i = 0; i < 6; ++i)
				*Components (d, i) = ReadComponentJson (Member (item, ComponentKeys[i], place + "." + it), place + "." + it + "." + ComponentKeys[i]);
			d.partRef = ReadAnalyticalPartRefJson (Member (item, "partRef", place + "." + it), place + "." + it + ".partRef");
			release.releases.Push (d);
		});
		// emplace reports false for an element already present, so a duplicate is refused instead
		// of overwriting the first. The order list grows only after a successful insert, which
		// keeps it in step with the map.
		if (IsNullGuid (elem) || !data->releases.emplace (elem, release).second)
			throw std::runtime_error (place + ".elem: one release per member element");
		data->releaseOrder.push_back (elem);
	});
	ForEachListed (in, "stretches", [&] (const Json& json, const std::string& at) {
		const std::string place = where + "." + at;
		const API_Guid elem = ReadGuid (Member (json, "elem", place), place + ".elem");
		AnalyticalStretch s { ReadNumber (Member (json, "beg", place), place + ".beg"), ReadNumber (Member (json, "end", place), place + ".end") };
		if (IsNullGuid (elem) || !data->stretches.emplace (elem, s).second)
			throw std::runtime_error (place + ".elem: one stretch per member element");
		data->stretchOrder.push_back (elem);
	});
	// Attached only after everything has been read. The move leaves the project as sole owner, so
	// the first edit needs no copy.
	project.analytical = std::move (data);
	ForgetGeneratedAnalyticalModel ();
}

void CheckAnalytical (const ProjectState& project, std::vector<std::string>& broken)
{
	if (project.analytical == nullptr)
		return;
	const AnalyticalData& data = *project.analytical;
	// Problems are collected, not thrown, so one pass can report several. With the order [A, B]
	// and a release for A alone, both the size message and the one naming B appear.
	if (data.releaseOrder.size () != data.releases.size ())
		broken.push_back ("the analytical releases' order does not list each release once");
	for (const API_Guid& elem : data.releaseOrder)
		if (!data.releases.contains (elem))
			broken.push_back ("the analytical release order names " + GuidText (elem) + ", which has no release");
	if (data.stretchOrder.size () != data.stretches.size ())
		broken.push_back ("the analytical stretches' order does not list each stretch once");
	for (const API_Guid& elem : data.stretchOrder)
		if (!data.stretches.contains (elem))
			broken.push_back ("the analytical stretch order names " + GuidText (elem) + ", which has no stretch");
}

void ResetAnalytical (Session&, ResetDepth)
{
	ForgetGeneratedAnalyticalModel ();
}

void RestoreAnalytical (ProjectState&, ProjectState&)
{
	ForgetGeneratedAnalyticalModel ();
}

// The file part follows the analytical store alone.
bool SameAnalyticalStore (const ProjectState& a, const ProjectState& b)
{
	// Compares pointers, not contents. That is enough to notice a change because EditAnalytical
	// never writes to a block two states share; a copy with equal values still counts as
	// different.
	return a.analytical == b.analytical;
}

// The hooks are matched by position, with nullptr in the slots this domain does not fill.
// Constructing this namespace-scope object is what registers them, so no other code here refers to
// it.
const DomainRegistration AnalyticalDomain ({ "analytical", 900, nullptr, ResetAnalytical, SaveAnalytical, LoadAnalytical, nullptr, nullptr,
										CheckAnalytical, RestoreAnalytical, SameAnalyticalStore });

}

}

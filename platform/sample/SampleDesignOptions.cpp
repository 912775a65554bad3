// Two design option sets, two combinations and a column in one of the options, made through the
// design option interface as a person makes them in the Design Option Manager.
#include "SampleParts.hpp"

#include "ACAPI/APIUndo.hpp"
#include "ACAPI/DesignOptions.hpp"
#include "GSRoot/Guid.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/SegmentElements.hpp"

#include <stdexcept>

namespace {

using namespace ACAPI::DesignOptions;

// The sample is built from known calls: one that fails is a fault of the builder.
template <typename T>
T Must (ACAPI::Result<T> result)
{
	if (result.IsErr ())
		throw std::runtime_error ("the sample's design options: " + result.UnwrapErr ().text.ToUTF8 ());
	return std::move (result).Unwrap ();
}

void Must (const ACAPI::Result<void>& result)
{
	if (result.IsErr ())
		throw std::runtime_error ("the sample's design options: " + result.UnwrapErr ().text.ToUTF8 ());
}

}

void AddSampleDesignOptions ()
{
	// The design options' guids do not depend on what the builders before made.
	GS::Guid::SeedGenerator (0x44534F5054494F4Eull);
	// The entrance canopy's post, in front of the south facade.
	const API_Guid post = acstub::AddColumn ({ 7, -1.5 }, 0.2, 0.2, 2.6, 0);
	acstub::AddMissingSegmentElements ();
	const GSErrCode err = ACAPI_CallUndoableCommand ("Sample Design Options", [&] () -> GSErrCode {
		const DesignOptionManager manager = Must (DesignOptionManager::Create (ACAPI_GetToken ()));
		const DesignOptionSet entrance = Must (manager.CreateDesignOptionSet (std::nullopt, "Entrance"));
		const DesignOption canopyA = Must (manager.CreateDesignOption (entrance, std::nullopt, "Canopy A", "E-A"));
		const DesignOption canopyB = Must (manager.CreateDesignOption (entrance, std::nullopt, "Canopy B", "E-B"));
		const DesignOptionSet roof = Must (manager.CreateDesignOptionSet (std::nullopt, "Roof"));
		const DesignOption greenRoof = Must (manager.CreateDesignOption (roof, std::nullopt, "Green Roof", "R-G"));
		const DesignOptionCombination first = Must (manager.CreateDesignOptionCombination ("Scheme 1"));
		Must (manager.SetActiveOptionsInCombination (first, { canopyA, greenRoof }));
		const DesignOptionCombination second = Must (manager.CreateDesignOptionCombination ("Scheme 2"));
		Must (manager.SetActiveOptionsInCombination (second, { canopyB }));
		Must (manager.RelinkElementToDesignOption (APIGuid2GSGuid (post), canopyA));
		return NoError;
	});
	if (err != NoError)
		throw std::runtime_error ("the sample's design options could not be made");
}

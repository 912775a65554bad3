// What the object interfaces share inside the stand-in: error texts, the open change scopes, the
// list behind GDL::Parameters and the Opening elements' data. Internal to acplatform.
#pragma once

#include "ACAPI/Opening.hpp"
#include "Core/FileValues.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/StoredAddPar.hpp"

namespace GDL {

struct Parameters::Data {
	acstub::StoredAddPars pars;
};

}

namespace acstub::model {

// The project file's form of an opening's data or of the Opening tool's settings.
Json OpeningStateJson (const ACAPI::Element::OpeningState& state);
ACAPI::Element::OpeningState OpeningStateRead (const Json& json, const std::string& where);

}

namespace acstub::objectapi {

// A plain sentence for each code the object calls answer.
GS::UniString ErrorText (GSErrCode code);
ACAPI::Error  MakeError (GSErrCode code);
ACAPI::Error  MakeError (GSErrCode code, const char* text);
// Logs the object call and answers the injected refusal, if any.
std::optional<ACAPI::Error> ObjectCall (const char* function, const std::string& key = {});

// A modifier finalized outside every scope cannot change the model; one inside a scope that the
// model refuses fails that scope.
bool ModelChangesAllowed (const model::Session& session);
void ReportFinalizeFailure (const ACAPI::Error& error);

bool IsValidToken (const API_Token& token);

// ---- Opening elements -----------------------------------------------------------------------

// The Opening tool's settings of a fresh project.
ACAPI::Element::OpeningState DefaultOpeningSettings ();
// The opening's data, or null for an element that is not an opening (or has lost its data).
std::shared_ptr<const ACAPI::Element::OpeningState> OpeningStateOf (const model::ElementData& element);
// Whether an opening may cut the element: a 3D element that is not an opening, a zone or part of another element.
bool CanBeCut (const model::ElementData& element);
// The loaded part whose unique id has this main guid; null when none.
const model::LibraryPartData* FindSymbolPart (const model::ProjectState& project, const API_Guid& libPart);
GDL::Parameters SymbolParametersOf (const model::LibraryPartData& part);

}

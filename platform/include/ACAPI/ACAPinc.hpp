// The Archicad API as the add-on sees it.
#pragma once

#include "GSRoot/GSRoot.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIAddOnCommand.hpp"
#include "ACAPI/APIEnvir.hpp"
#include "ACAPI/APIMenu.hpp"
#include "ACAPI/APIReport.hpp"
#include "ACAPI/APIResources.hpp"
#include "ACAPI/APIProjectEvents.hpp"
#include "ACAPI/APIPalettes.hpp"
#include "DG/DGAlert.hpp"

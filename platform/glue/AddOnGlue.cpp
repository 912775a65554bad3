// The glue that hands the add-on's entry points to Archicad: plain C symbols that the host
// finds in the loaded module, and the same table for programs that link the add-on directly.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"

int BuildArchicadVersion ();

Int32     CheckEnvironment (API_EnvirParams* envir);
GSErrCode RegisterInterface ();
GSErrCode Initialize ();
GSErrCode FreeData ();

extern "C" const acstub::ResourceEntry ACStandIn_ResourceEntries[];
extern "C" const size_t ACStandIn_ResourceEntryCount;

#define ACSTANDIN_EXPORT extern "C" __attribute__ ((visibility ("default")))

ACSTANDIN_EXPORT Int32 ACStandIn_CheckEnvironment (API_EnvirParams* envir) { return CheckEnvironment (envir); }
ACSTANDIN_EXPORT GSErrCode ACStandIn_RegisterInterface () { return RegisterInterface (); }
ACSTANDIN_EXPORT GSErrCode ACStandIn_Initialize () { return Initialize (); }
ACSTANDIN_EXPORT GSErrCode ACStandIn_FreeData () { return FreeData (); }
ACSTANDIN_EXPORT int ACStandIn_APIVersion () { return BuildArchicadVersion (); }

acstub::AddOnEntryPoints acstub::LinkedAddOn ()
{
	AddOnEntryPoints addOn;
	addOn.checkEnvironment = &ACStandIn_CheckEnvironment;
	addOn.registerInterface = &ACStandIn_RegisterInterface;
	addOn.initialize = &ACStandIn_Initialize;
	addOn.freeData = &ACStandIn_FreeData;
	addOn.resources = ACStandIn_ResourceEntries;
	addOn.resourceCount = ACStandIn_ResourceEntryCount;
	addOn.apiVersion = BuildArchicadVersion ();
	return addOn;
}

// Loads an add-on module and runs its entry points in Archicad's order.
#include "StandIn/State.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/MainLoop.hpp"
#include "InputOutput/Location.hpp"

#include <dlfcn.h>
#include <link.h>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace acstub {

namespace {

template <typename T>
T FindSymbol (void* library, const char* name)
{
	void* symbol = dlsym (library, name);
	if (symbol == nullptr)
		throw std::runtime_error (std::string ("The add-on module lacks ") + name);
	return reinterpret_cast<T> (symbol);
}

// The libraries the module brought with it stay loaded when the module goes: what such a library
// allocates once per process (RE2's shared empty values) is kept, not lost with its mapping, where
// LeakSanitizer would count it as leaked. The module itself still unloads.
void KeepLibrariesOfModule (void* library)
{
	link_map* module = nullptr;
	if (dlinfo (library, RTLD_DI_LINKMAP, &module) != 0 || module == nullptr)
		return;
	// Objects a load maps are appended after the module; those loaded before it are held anyway.
	for (link_map* dependency = module->l_next; dependency != nullptr; dependency = dependency->l_next) {
		if (dependency->l_name != nullptr && dependency->l_name[0] != '\0')
			dlopen (dependency->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
	}
}

}

AddOnEntryPoints LoadAddOnModule (const std::string& path)
{
	void* library = dlopen (path.c_str (), RTLD_NOW | RTLD_LOCAL);
	if (library == nullptr)
		throw std::runtime_error (std::string ("Cannot load the add-on module: ") + dlerror ());
	KeepLibrariesOfModule (library);
	AddOnEntryPoints addOn;
	addOn.libraryHandle = library;
	std::error_code ec;
	const std::filesystem::path absolute = std::filesystem::absolute (path, ec);
	addOn.modulePath = ec ? path : absolute.lexically_normal ().string ();
	addOn.checkEnvironment = FindSymbol<Int32 (*) (API_EnvirParams*)> (library, "ACStandIn_CheckEnvironment");
	addOn.registerInterface = FindSymbol<GSErrCode (*) ()> (library, "ACStandIn_RegisterInterface");
	addOn.initialize = FindSymbol<GSErrCode (*) ()> (library, "ACStandIn_Initialize");
	addOn.freeData = FindSymbol<GSErrCode (*) ()> (library, "ACStandIn_FreeData");
	addOn.apiVersion = FindSymbol<int (*) ()> (library, "ACStandIn_APIVersion") ();
	addOn.resources = FindSymbol<const ResourceEntry*> (library, "ACStandIn_ResourceEntries");
	addOn.resourceCount = *FindSymbol<const size_t*> (library, "ACStandIn_ResourceEntryCount");
	return addOn;
}

void UnloadAddOnModule (AddOnEntryPoints& addOn)
{
	if (addOn.libraryHandle != nullptr)
		dlclose (addOn.libraryHandle);
	addOn = AddOnEntryPoints ();
}

AddOnRunState StartAddOn (const AddOnEntryPoints& addOn)
{
	RegisterResources (addOn.resources, addOn.resourceCount);
	{
		std::lock_guard lock (TheApp ().mutex);
		TheApp ().entryPoints = addOn;
	}

	API_EnvirParams envir;
	envir.serverInfo.mainVersion = GetMainVersion ();
	AddOnRunState state;
	state.addOnType = addOn.checkEnvironment (&envir);
	state.name = envir.addOnInfo.name.ToUTF8 ();
	state.description = envir.addOnInfo.description.ToUTF8 ();
	{
		// The add-on's name keys its preferences record, which its initialization may read already.
		std::lock_guard lock (TheApp ().mutex);
		TheApp ().addOn.name = state.name;
	}
	if (state.addOnType != APIAddon_DontRegister) {
		state.registerResult = addOn.registerInterface ();
		state.initializeResult = addOn.initialize ();
		state.running = true;
	}
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().addOn = state;
	return state;
}

GSErrCode StopAddOn ()
{
	AddOnEntryPoints addOn;
	{
		std::lock_guard lock (TheApp ().mutex);
		if (!TheApp ().addOn.running)
			return NoError;
		addOn = TheApp ().entryPoints;
	}
	GSErrCode result = addOn.freeData != nullptr ? addOn.freeData () : NoError;
	// Tasks the add-on posted and nobody ran are dropped with it, while its code is still loaded.
	ResetMainLoop ();
	// The command objects' code lives in the module: they go before it may be unloaded.
	std::vector<std::unique_ptr<API_AddOnCommand>> commands;
	{
		std::lock_guard lock (TheApp ().mutex);
		commands.swap (TheApp ().commands);
		TheApp ().commandIndex.clear ();
		TheApp ().menus.clear ();
		TheApp ().projectEventHandler.reset ();
		TheApp ().modelessWindows.clear ();
		TheApp ().addOn.running = false;
	}
	commands.clear ();
	return result;
}

const AddOnRunState& GetAddOnState ()
{
	return TheApp ().addOn;
}

}

namespace {

// The file that holds the running add-on's code: the module it was loaded from, or, for an
// add-on linked into the program, the program's own file.
std::string OwnModuleFile ()
{
	std::lock_guard lock (acstub::TheApp ().mutex);
	const acstub::AddOnEntryPoints& addOn = acstub::TheApp ().entryPoints;
	if (!addOn.modulePath.empty ())
		return addOn.modulePath;
	if (addOn.freeData == nullptr)
		return {};
	std::error_code ec;
	const std::filesystem::path program = std::filesystem::read_symlink ("/proc/self/exe", ec);
	return ec ? std::string () : program.string ();
}

}

GSErrCode ACAPI_GetOwnLocation (IO::Location* location)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GetOwnLocation"))
		return err;
	if (location == nullptr)
		return APIERR_BADPARS;
	const std::string file = OwnModuleFile ();
	if (file.empty ())
		return APIERR_GENERAL;
	*location = IO::Location (GS::UniString (file));
	return NoError;
}

// The stand-in's control surface: what archicad-host and the tests use to run an add-on,
// act as the user at Archicad, and read back what the add-on did. The add-on never includes this.
#pragma once

#include "GSRoot/Definitions.hpp"
#include "GSRoot/Guid.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class API_AddOnCommand;
struct API_EnvirParams;
struct API_MenuParams;
enum API_NotifyEventID : Int32;

namespace acstub {

// ---- the add-on module ------------------------------------------------------------------

struct ResourceEntry {
	const char*          name;
	const unsigned char* data;
	size_t               size;
};

struct AddOnEntryPoints {
	Int32 (*checkEnvironment) (API_EnvirParams*) = nullptr;
	GSErrCode (*registerInterface) () = nullptr;
	GSErrCode (*initialize) () = nullptr;
	GSErrCode (*freeData) () = nullptr;
	const ResourceEntry* resources = nullptr;
	size_t resourceCount = 0;
	int apiVersion = 0;			// the Archicad main version the module is built for
	void* libraryHandle = nullptr;
	std::string modulePath;		// the module file, absolute; empty for the add-on linked into the program
};

// dlopen's a module and reads its entry points; throws std::runtime_error when it cannot.
AddOnEntryPoints LoadAddOnModule (const std::string& path);
// The entry points of the add-on linked into this program (unit tests).
AddOnEntryPoints LinkedAddOn ();
// dlclose's a loaded module; its statics go with it.
void UnloadAddOnModule (AddOnEntryPoints& addOn);

struct AddOnRunState {
	bool        running = false;
	Int32       addOnType = 0;
	std::string name;
	std::string description;
	GSErrCode   registerResult = 0;
	GSErrCode   initializeResult = 0;
};

// Calls CheckEnvironment, RegisterInterface and Initialize, in Archicad's order.
AddOnRunState StartAddOn (const AddOnEntryPoints& addOn);
// Calls FreeData, destroys the command objects Archicad holds and forgets the handlers.
GSErrCode StopAddOn ();
const AddOnRunState& GetAddOnState ();

// ---- the application ----------------------------------------------------------------------

// Forgets every registration, journal, scripted answer and fault: a fresh Archicad.
void ResetStandIn ();

void SetMainVersion (UInt16 mainVersion);
UInt16 GetMainVersion ();
void SetHttpPort (std::optional<UInt16> port);	// empty: the JSON interface has no port

// The data folder under which special folders and the preferences store live.
void SetDataFolder (const std::string& path);
std::string GetDataFolder ();
std::string GetSpecialFolder (const std::string& name);	// "Temporary", "UserData", "Preferences" ...
// The folder where the stand-in looks up the macOS tools the add-on starts by absolute path
// ("/usr/bin/open" -> <folder>/open); empty: those tools do not exist.
void SetToolFolder (const std::string& path);
std::string GetToolFolder ();
// Removes the add-on's stored preferences record from the data folder (tests start without one).
void ClearPreferences ();

// ---- the running application --------------------------------------------------------------

// The application file itself (special location 1), under the data folder.
std::string GetApplicationFile ();
// The build number the running Archicad reports.
Int32 GetBuildNumber ();
// Signs a user in with a Graphisoft ID and organizations; no value signs the user out.
void SetSignedInUser (std::optional<std::string> userId, std::vector<std::string> organizationIds = {});
// The print settings: printArea 0 the current view, 1 the entire drawing, 2 the marquee.
void SetPrintSettings (Int8 printArea, bool grid, bool fixText, Int16 scale);
// Archicad was asked to quit; the host shuts down once the running command has answered.
bool IsQuitRequested ();

// ---- resources ----------------------------------------------------------------------------

void RegisterResources (const ResourceEntry* entries, size_t count);

// ---- the report window --------------------------------------------------------------------

std::vector<std::string> GetReportLines ();
void ClearReport ();
void SetReportSink (std::function<void (const std::string&)> sink);

// ---- alerts and dialogs -------------------------------------------------------------------

struct AlertRecord {
	short       kind;
	std::string title, message, detail, button1, button2, button3;
	short       answer;
};
std::vector<AlertRecord> GetAlerts ();
void ClearAlerts ();
void ScriptAlertAnswer (short button);		// answers the next alert (queue); default 1

struct PopUpEntryRecord {
	std::string text;
	bool        separator = false;
};
struct DialogItemRecord {
	short       index;
	std::string type;
	std::string text;
	bool        enabled = true;
	std::vector<PopUpEntryRecord> entries;	// popups only
	short       selection = 0;				// popups only: the selected entry, 0 when none
};
struct FileFilterRecord {
	std::string name;
	std::vector<std::string> extensions;
};
struct DialogRecord {
	std::string kind;		// "modal", "palette" or "file"
	short       resId;
	std::string title;
	std::vector<DialogItemRecord> items;	// as they stood when the dialog closed
	short       response = 0;				// file dialogs: 1 chosen, 2 cancelled
	// File dialogs only.
	short       fileDialogType = 0;
	std::string okButtonText;
	std::vector<FileFilterRecord> filters;
	std::vector<std::string> chosenPaths;
};
std::vector<DialogRecord> GetDialogs ();
void ClearDialogs ();

// A scripted user action on the next modal dialog with this resource id (0: any dialog):
// click the listed items in order. With no script a modal dialog gets its item 1 clicked.
void ScriptDialogClicks (short resId, std::vector<short> itemIndices);
// Sets the text of an item before the scripted clicks run (edit fields).
void ScriptDialogText (short resId, short itemIndex, const std::string& text);
// The whole turn of the scripted user on the next modal dialog with this resource id (0: any):
// popup picks {item, entry from 1}, then texts typed, then clicks; each pick and text fires its event.
void ScriptDialogTurn (short resId, std::vector<short> clicks, std::vector<std::pair<short, std::string>> texts,
					   std::vector<std::pair<short, short>> selections);
// Answers the next file dialog (queue): the chosen paths, or no value to cancel. Unscripted
// file dialogs are cancelled.
void ScriptFileDialog (std::optional<std::vector<std::string>> paths);
// The user opens (or closes) one of Archicad's own modal dialogs and leaves it open meanwhile.
void SetUserModalDialogOpen (bool open);
// Whether a modal dialog is open: that one, or one the add-on is showing.
bool IsModalDialogOpen ();

struct PaletteRecord {
	std::string guid;
	short       resId;
	bool        visible;
	std::vector<DialogItemRecord> items;
	std::string title;
	short       clientWidth = 0;
	short       clientHeight = 0;
	short       growType = 0;
};
std::vector<PaletteRecord> GetPalettes ();
// Clicks an item of a live palette; false when there is no such palette or item.
bool ClickPaletteItem (short resId, short itemIndex);
// Picks entry value (from 1) of a popup item of a live palette and fires its change event.
// Answers 0, or the error code with a message; nothing fires on an error.
GSErrCode SelectPalettePopUpItem (short resId, short itemIndex, short value, std::string& message);
// Presses the close box of a live palette; false when there is no such palette.
bool ClosePalette (short resId);
// Drags the corner of a live, visible palette to the given client size, as the user does; the
// grow type must allow each direction that changes. Answers 0, or the error with its message.
GSErrCode ResizePalette (short resId, short clientWidth, short clientHeight, std::string& message);
std::optional<GS::Guid> FindLivePaletteGuid (short resId);
// Calls the control callback registered for the palette guid; no value when none is registered.
std::optional<GSErrCode> SendPaletteMessage (const GS::Guid& guid, Int32 message, std::intptr_t param);
// Runs the expression in the page of the browser item of live palette resId as the user's action there,
// awaits a promise it returns and gives its value as JSON text; the main loop's pending tasks (the page's
// calls of the add-on's objects) have run when it answers. Answers 0, or the error with its message.
GSErrCode EvaluateInBrowser (short resId, const std::string& expression, std::string& valueJson, std::string& message);
// The Chromium the stand-in's browser runs (ORVAK_CHROMIUM, else Debian's); empty when there is none.
std::string FindBrowserProgram ();

// ---- menus --------------------------------------------------------------------------------

struct MenuRecord {
	short   menuResId;
	short   promptResId;
	Int32   menuCode;
	GSFlags flags;
	bool    hasHandler;
	std::vector<std::string> items;	// the items' current texts: the resource file's captions unless the add-on set others
};
std::vector<MenuRecord> GetMenus ();
// Chooses a menu item as the user does; answers the handler's result, or an error when none.
GSErrCode ChooseMenuItem (short menuResId, Int32 itemIndex);
bool IsMenuItemChecked (short menuResId, Int32 itemIndex);
GSFlags GetMenuItemFlags (short menuResId, Int32 itemIndex);	// 0 for an unknown menu or item

// ---- add-on commands ----------------------------------------------------------------------

API_AddOnCommand* FindAddOnCommand (const std::string& nameSpace, const std::string& name);
std::vector<API_AddOnCommand*> GetAddOnCommands ();

// ---- palettes and project events ----------------------------------------------------------

struct ModelessWindowRecord {
	Int32    referenceId;
	GSFlags  flags;
	GS::Guid guid;
};
std::vector<ModelessWindowRecord> GetModelessWindows ();

// ---- the process window ------------------------------------------------------------------

struct ProcessPhaseRecord {
	std::string text;
	Int32       maxValue = 0;
	bool        showPercent = false;
};
struct ProcessWindowRecord {
	std::string title;
	Int32       phaseCount = 0;
	Int32       controlType = 0;
	std::vector<ProcessPhaseRecord> phases;
	std::vector<Int32> values;		// every value set, in order
	bool        canceled = false;	// the window answered that the user cancelled
	bool        closed = false;
};
std::vector<ProcessWindowRecord> GetProcessWindows ();
void ClearProcessWindows ();
// The user presses the cancel button: the next IsProcessCanceled (in this window or the next one
// to open) answers APIERR_CANCEL, and so does every later one until that window closes.
// While a window is open, each IsProcessCanceled first runs the main loop's pending tasks (the
// JSON requests waiting, posted tasks), as Archicad keeps events flowing under its process window.
void CancelProcessWindow ();
// Fires a project event at the handlers whose mask covers it.
void FireProjectEvent (API_NotifyEventID event);

}

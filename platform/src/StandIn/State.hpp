// The in-memory Archicad application state behind the stand-in's calls. Internal to acplatform.
#pragma once

#include "StandIn/Host.hpp"
#include "ACAPI/ACAPinc.hpp"
#include "DG/DGDialog.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

namespace acstub {

struct ResourceRect {
	short x = 0, y = 0, width = 0, height = 0;
};

struct ResourceDialog {
	std::string title;
	std::vector<DialogItemRecord> items;
	short width = 0, height = 0;		// client size; 0 x 0 when the resource gives none
	std::map<short, ResourceRect> itemRects;	// by item index, for the items that give one
};

struct ResourceMenu {
	std::string title;
	std::vector<std::string> items;
};

struct Resources {
	bool loaded = false;
	std::map<short, std::vector<std::string>> stringLists;
	std::map<short, ResourceMenu> menus;
	std::map<short, ResourceDialog> dialogs;
	std::map<short, std::string> icons;
	std::map<std::pair<GSType, short>, std::string> files;
};

struct MenuState {
	short   menuResId = 0;
	short   promptResId = 0;
	Int32   menuCode = 0;
	GSFlags flags = 0;
	APIMenuCommandProc* handler = nullptr;
	std::map<Int32, GSFlags> itemFlags;
	std::map<Int32, std::string> itemTexts;		// texts the add-on set, by item
};

struct ProjectEventHandler {
	GSFlags mask;
	APIProjectEventHandlerProc* handler;
};

struct ModelessWindow {
	Int32 referenceId;
	APIPaletteControlCallBackProc* callBack;
	GSFlags flags;
	GS::Guid guid;
};

struct ScriptedDialog {
	short resId;
	std::vector<short> clicks;
	std::vector<std::pair<short, std::string>> texts;
	std::vector<std::pair<short, short>> selections;	// popup item, entry from 1
};

// A command as Archicad holds it; the serial number is never used twice in one process, so what
// is cached for a command is never mistaken for a later command at the same address.
struct RegisteredCommand {
	API_AddOnCommand* command = nullptr;
	UInt64            serial = 0;
};

struct App {
	std::recursive_mutex mutex;

	UInt16 mainVersion = 30;
	std::optional<UInt16> httpPort;
	std::string dataFolder;
	bool autoClose = false;

	Resources resources;
	AddOnRunState addOn;
	AddOnEntryPoints entryPoints;

	std::vector<std::string> report;
	std::function<void (const std::string&)> reportSink;

	std::vector<AlertRecord> alerts;
	std::deque<short> alertAnswers;
	std::vector<DialogRecord> dialogs;
	std::deque<ScriptedDialog> scriptedDialogs;
	std::deque<std::optional<std::vector<std::string>>> fileDialogAnswers;	// no value: cancel
	std::vector<DG::Panel*> livePalettes;
	int  modalDialogsOpen = 0;		// the add-on's modal dialogs on screen now (Invoke running)
	bool userModalDialogOpen = false;	// one of Archicad's own, which the user holds open

	std::vector<MenuState> menus;
	std::vector<std::unique_ptr<API_AddOnCommand>> commands;
	std::unordered_map<std::string, RegisteredCommand> commandIndex;	// by CommandIndexKey
	UInt64 lastCommandSerial = 0;
	// Archicad keeps one project-event handler per add-on: a later installation replaces it.
	std::optional<ProjectEventHandler> projectEventHandler;
	std::vector<ModelessWindow> modelessWindows;

	std::vector<ProcessWindowRecord> processWindows;	// the last one is the open one while processWindowOpen
	bool processWindowOpen = false;
	bool processCancelPending = false;
};

App& TheApp ();

std::string CommandIndexKey (const std::string& nameSpace, const std::string& name);
std::optional<RegisteredCommand> FindRegisteredCommand (const std::string& nameSpace, const std::string& name);

std::string ToStd (const GS::UniString& text);

}

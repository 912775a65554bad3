// Test control and observation of printing and PhotoRendering: the print jobs Archicad was
// handed, and the project's rendering scenes as the user sets them up.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <optional>
#include <string>
#include <vector>

namespace acstub {

struct PrintJobRecord {
	Int8  printArea;		// 0 the current view, 1 the entire drawing, 2 the marquee
	bool  grid;
	bool  fixText;
	Int16 scale;
	Int32 windowType;		// the window printed from
};

// Every print since the stand-in was reset, oldest first.
std::vector<PrintJobRecord> GetPrintJobs ();

struct RenderingSceneRecord {
	std::string name;
	UInt32      width = 1600;		// pixels of the rendered image
	UInt32      height = 1200;
	std::string quality = "Medium";
};

// The most pixels a scene's image may have a side.
constexpr UInt32 MaxRenderingSceneSide = 8192;

std::vector<RenderingSceneRecord> GetRenderingScenes ();
std::optional<std::string> GetCurrentRenderingScene ();
// Replaces the open project's scenes; current names one of them (none: the first). False when no
// project is open, or when current names no scene.
bool SetRenderingScenes (const std::vector<RenderingSceneRecord>& scenes, const std::optional<std::string>& current);

}

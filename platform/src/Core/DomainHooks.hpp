// The table of domain hooks: each domain of the model adds its own row from its own file, and the
// project file, ResetProject, ResetSession and ResetStandIn walk the rows, so a new domain edits no
// central list. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

#include <string>
#include <vector>

namespace acstub::model {

// How much a reset forgets: what belongs to the open project, or also what the add-on installed.
enum class ResetDepth {
	OpenedProject,
	WholeStandIn
};

// Every hook may be null. Saving and loading see only the project (and the active story), never
// the live session, so that a file that does not read leaves the open project untouched.
struct DomainHooks {
	const char* name;
	// Rows run in ascending rank: a domain loads after the domains its data refers to, and its
	// top-level keys follow theirs in the file.
	int rank;
	void (*defaults) (Session& session);
	void (*reset) (Session& session, ResetDepth depth);
	void (*save) (const ProjectState& project, short activeStory, Json& file);
	// Throws std::runtime_error naming the place in the file that does not read.
	void (*load) (const Json& file, ProjectState& project, short& activeStory);
	// Whether the project already holds an object of the domain with this guid.
	bool (*holdsGuid) (const ProjectState& project, const API_Guid& guid);
	// What the open project shows beside its file (the selection, the current window): the part
	// of the project state that a command may change without changing the file.
	void (*describe) (const Session& session, Json& state);
	// The domain's invariants of a project: one line for each that does not hold, naming it and the
	// object that breaks it. The model checks run these after every undoable step, undo and redo.
	void (*check) (const ProjectState& project, std::vector<std::string>& broken);
	// What an undo or redo does beyond putting the copy back: the domain's state that lives outside
	// the project (files on disk) follows the restored copy, or the copy takes it from the current.
	void (*restore) (ProjectState& restored, ProjectState& current) = nullptr;
	// Whether what save writes is surely the same for both projects, told from the identity of the
	// stores it reads alone (stores shared with the copies of the project and copied on change):
	// then neither is written to compare them. Only a domain whose save reads nothing else has it.
	bool (*sameFile) (const ProjectState& a, const ProjectState& b) = nullptr;
};

// Rows are added during static initialization, in whatever order the linker chose; the table is a
// function-local static so that it exists before the first row arrives, and it is sorted by rank
// when first read. Nothing reads it before main.
class DomainRegistration {
public:
	explicit DomainRegistration (const DomainHooks& hooks);
};

const std::vector<DomainHooks>& Domains ();

void ApplyDomainDefaults (Session& session);
void ResetDomains (Session& session, ResetDepth depth);
void DescribeDomains (const Session& session, Json& state);
// Every domain's broken invariants of the project, in rank order; empty when all hold.
std::vector<std::string> CheckDomains (const ProjectState& project);

}

// The model's checks of itself: the project's invariants, run after every undoable step, undo and
// redo while the checks are on. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <string>
#include <vector>

namespace acstub::model {

// How the project came to be what it is: a step hands out fresh stamps to what it changes, while
// an undo or redo puts back records with the stamps they had.
enum class ModelChange {
	Step,
	UndoOrRedo
};

// The broken invariants of the move from before to after: the core's and every domain's.
std::vector<std::string> CheckModel (const ProjectState& before, const ProjectState& after, ModelChange change);

// Runs the checks when they are on. False when an invariant is broken: each broken one was
// printed on stderr naming the step, recorded for TakeModelCheckFailures and handed to the reporter.
bool PassesModelChecks (const std::string& step, const ProjectState& before, const ProjectState& after, ModelChange change);

}
